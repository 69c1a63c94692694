/*
 * Tests the protocol output. `summaryLines` either starts a summary with the client header or
 * appends a new block to existing lines. `protocolLines` builds the full protocol and reports
 * whether a zero Q Informatika score was read as 95. `programsBlock` renders the follow-up and
 * POWER program lines. `takeDetection` and `applyToDetection` move one detection between the
 * inputs and a `records::ResultsStore`. `detection()` builds a baseline input and
 * `fullDetection()` adds every preparation section, and each test compares exact line vectors
 * against them.
 */
#include "output/protocols.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogues/findings_catalogues.h"
#include "catalogues/product_catalogues.h"
#include "catalogues/result_names.h"
#include "sys/numbers.h"

namespace {

using Lines = std::vector<std::string>;

// Language indices stored in `in.language` and passed to the catalogue lookups; the expected texts
// show 0 giving Czech labels and 1 giving English ones.
constexpr int kCzech = 0;
constexpr int kEnglish = 1;

// The 43-underscore rule closes the client header and every summary block; the 29-underscore rule
// appears in the protocol under the Koruvela, own-preparation and Instert Test headings.
const std::string kRule43(43, '_');
const std::string kRule29(29, '_');

// Entry e, field c of findings list l, as the detection numbers them (1-based).
void setFinding(output::ProtocolInputs& in, int l, int e, int c, int value) {
  // Converts the 1-based list, entry and field to array indices and truncates the value to a byte;
  // e.g. `setFinding(in, 3, 51, 1, 40)` writes `findings[2][50][0] = 40`.
  in.findings[l - 1][e - 1][c - 1] = static_cast<std::uint8_t>(value);
}

// Writes entries from the top of list `l`, with the number in field 1 and the score in field 2,
// and stores the entry count in field 1 of entry 53.
void setRanked(output::ProtocolInputs& in, int l, const std::vector<std::pair<int, int>>& items) {
  for (std::size_t e = 0; e < items.size(); ++e) {
    in.findings[l - 1][e][0] = static_cast<std::uint8_t>(items[e].first);
    in.findings[l - 1][e][1] = static_cast<std::uint8_t>(items[e].second);
  }
  // The count is what the protocol reads as the list length; e.g. `{{1, 80}, {2, 60}, {3, 40}}`
  // stores 3 here.
  in.findings[l - 1][52][0] = static_cast<std::uint8_t>(items.size());
}

// Each row is a frequency and minutes pair. Row 71 (index 70) holds the row count and the time
// shown for the list.
void setPrograms(output::ProtocolInputs& in, int l, double minutes,
                 const std::vector<std::pair<double, double>>& rows) {
  auto& list = in.programs[l - 1];
  for (std::size_t e = 0; e < rows.size(); ++e) list[e] = {rows[e].first, rows[e].second};
  // E.g. list 1 with two rows and 7 minutes stores `{2, 7}` here, which the summary renders as
  // "Nelvo Komplex: Čas: 7 min.".
  list[70] = {static_cast<double>(rows.size()), minutes};
}

// A detection with a body detail, follow-up 5 and Power 2.
output::ProtocolInputs detection(int language) {
  // The expected lines below trace these fields. The Q Informatika score is entry 49 field 3 (87,
  // printed as "87 %"). The follow-up program is entry 52 field 1 (5, "SolfeggQ") and the POWER
  // program is entry 52 field 2 (2, "Infekce"), both in list 3.
  output::ProtocolInputs in;
  in.language = language;
  in.Jmeno = "Jana";
  in.Prijmeni = "Nováková";
  in.JmenoFix = "1";
  in.birthDay = "3";
  in.birthMonth = "4";
  in.birthYear = "1970";
  in.Bydliste1 = "Praha";
  in.Bydliste2 = "Vinohrady";
  in.Poznamka1 = "a";
  in.Poznamka2 = "b";
  in.Telefon = "777";
  in.Email = "j@x.cz";
  in.date = "13.12.2026 10:15";
  in.detailName = "Krk";
  // Scores at or above this limit sit above the underscore rule in the ranked preparation list, so
  // 50 counts as above (see `RulesUnderTheLastValueAtTheLimit`).
  in.limit = 50;
  setFinding(in, 3, 51, 1, 40);
  setFinding(in, 3, 51, 2, 55);
  setFinding(in, 3, 53, 2, 4);
  setFinding(in, 3, 49, 3, 87);
  setFinding(in, 3, 52, 1, 5);
  setFinding(in, 3, 52, 2, 2);
  setPrograms(in, 1, 7, {{1.234, 3}, {613.825, 4}});
  // Matches the overall time "Celkový čas: 12 min." in every expected Czech output.
  in.programs[0][72][0] = 12;
  setPrograms(in, 2, 2.5, {{10.5, 2.5}});
  // A nonzero value here is what makes the body-detail sections appear;
  // `NoDetailLinesWithoutABodyDetail` zeroes it and the detail disappears.
  in.programs[1][72][0] = 2;
  setPrograms(in, 3, 3, {{0.09, 3}});
  return in;
}

// The six client lines: name with `JmenoFix`, birth date as day.month.year, the two residence
// parts joined by a space, the two notes, phone and email.
Lines czechHeader() {
  return {"Jana Nováková 1", "Datum narození: 3.4.1970", "Praha Vinohrady", "a b", "777", "j@x.cz"};
}

// The summary block of `detection(kCzech)` with path "/p/Jana.txt". Index 8 is the detail line,
// and index 11 is where the programs block begins, which later tests rely on.
Lines czechBlock() {
  return {"Protokol: /p/Jana.txt",
          "Datum: 13.12.2026 10:15",
          "Akcelerace: 15",
          "Čakra: zelená  GREEN",
          "",
          "N e l v o    T h e r a p y",
          "Celkový čas: 12 min.",
          "Nelvo Komplex: Čas: 7 min.",
          "Detail: Krk: Čas: 2 min.",
          "Nelvo small: Čas: 3 min.",
          "",
          "Následný program v FQ Tirsel Quantum Harmony:",
          "SolfeggQ",
          "Následný program v FQ Tirsel Quantum Harmony z POWER:",
          "Infekce",
          kRule43};
}

// Joins several line vectors in order, so expectations can be built from shared pieces.
Lines concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// True when the exact line occurs anywhere; a partial match does not count.
bool contains(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The decimal separator is global state in `sys`. Each test starts with '.', and `TearDown`
// restores the saved value so a test that sets ',' cannot leak into later tests.
class ProtocolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = sys::decimalSeparator();
    sys::setDecimalSeparator('.');
  }
  void TearDown() override { sys::setDecimalSeparator(saved_); }
  char saved_ = '.';
};

TEST_F(ProtocolsTest, FirstSummaryStartsWithTheClientHeader) {
  // With no existing lines, the summary is the header, a 43-underscore rule, then the block.
  const Lines lines = output::summaryLines(std::nullopt, detection(kCzech), "/p/Jana.txt");
  Lines expected = czechHeader();
  expected.push_back(kRule43);
  EXPECT_EQ(lines, concat({expected, czechBlock()}));
}

// When existing lines are given, no header is written and the block follows them directly.
TEST_F(ProtocolsTest, SummaryOfANewDetectionIsAppendedToTheExistingLines) {
  const Lines existing{"old 1", "old 2", kRule43};
  EXPECT_EQ(output::summaryLines(existing, detection(kCzech), "/p/Jana.txt"),
            concat({existing, czechBlock()}));
}

TEST_F(ProtocolsTest, SummaryInEnglish) {
  output::ProtocolInputs in = detection(kEnglish);
  // The detail name is an input text, so the English run needs its own.
  in.detailName = "Neck";
  const Lines expected{"Jana Nováková 1",
                       "Birthdate: 3.4.1970",
                       "Praha Vinohrady",
                       "a b",
                       "777",
                       "j@x.cz",
                       kRule43,
                       "Protocol: /p/Jana.txt",
                       "Date: 13.12.2026 10:15",
                       "Akceleration: 15",
                       "Chakra: GREEN",
                       "",
                       "N e l v o    T h e r a p y",
                       "Oweral time: 12 min.",
                       "Nelvo Komplex: Time: 7 min.",
                       "Detail: Neck: Time: 2 min.",
                       "Nelvo small: Time: 3 min.",
                       "",
                       "Next program in FQ Tirsel Quantum Harmony:",
                       "SolfeggQ",
                       "Next program in FQ Tirsel Quantum Harmony from POWER:",
                       "Infektion",
                       kRule43};
  EXPECT_EQ(output::summaryLines(std::nullopt, in, "/p/Jana.txt"), expected);
}

// With `koruvela` set, the block has only the path, the date and the edition line before the
// closing rule.
TEST_F(ProtocolsTest, KoruvelaSummaryHasOnlyTheEditionLine) {
  output::ProtocolInputs in = detection(kEnglish);
  in.koruvela = true;
  const Lines existing{"x"};
  EXPECT_EQ(
      output::summaryLines(existing, in, "/p/J.txt"),
      (Lines{"x", "Protocol: /p/J.txt", "Date: 13.12.2026 10:15", "Measurement NVT Koruvela", kRule43}));
}

TEST_F(ProtocolsTest, NoDetailLinesWithoutABodyDetail) {
  output::ProtocolInputs in = detection(kCzech);
  // Zeroing the detail's marker value removes the detail line at index 8 of the summary block and
  // its whole section from the protocol.
  in.programs[1][72][0] = 0;
  const Lines summary = output::summaryLines(Lines{}, in, "/p/Jana.txt");
  Lines expected = czechBlock();
  expected.erase(expected.begin() + 8);
  EXPECT_EQ(summary, expected);

  const Lines protocol = output::protocolLines(in).lines;
  EXPECT_FALSE(contains(protocol, "Detail: Krk"));
  EXPECT_FALSE(contains(protocol, " 10.500\t\t\t2.5"));
  // The small programs follow the large ones directly.
  const auto small = std::find(protocol.begin(), protocol.end(), "Nelvo small");
  ASSERT_NE(small, protocol.end());
  // Two lines before "Nelvo small" is the last large-program row, because one empty line separates
  // the sections.
  EXPECT_EQ(*(small - 2), "613.825\t\t\t4");
}

TEST_F(ProtocolsTest, ProgramsBlockCases) {
  const std::string next = "Následný program v FQ Tirsel Quantum Harmony:";
  const std::string power = "Následný program v FQ Tirsel Quantum Harmony z POWER:";
  // The extension text for value 3, which follows the POWER program lines.
  const std::string extension = catalogues::FAPrgPwR(3, kCzech);
  struct Case {
    int followUp, power, extension;
    Lines summary, protocol;
  };
  // Columns are follow-up, power, extension, then summary and protocol lines. With neither program
  // nothing is written, even with an extension. A single program still brings the POWER heading
  // and the extension. With both programs and extension 0 there is no extension line. Protocol
  // lines start with an empty line.
  const Case cases[] = {
      {0, 0, 3, {}, {}},
      {5, 0, 3, {next, "SolfeggQ", power, extension}, {"", next, "SolfeggQ", power, extension}},
      {0, 2, 3, {power, "Infekce", extension}, {"", power, "Infekce", extension}},
      {5, 2, 0, {next, "SolfeggQ", power, "Infekce"}, {"", next, "SolfeggQ", "", power, "Infekce"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.followUp) + " " + std::to_string(c.power) + " " +
                 std::to_string(c.extension));
    output::ProtocolInputs in = detection(kCzech);
    setFinding(in, 3, 52, 1, c.followUp);
    setFinding(in, 3, 52, 2, c.power);
    in.extension = c.extension;
    // The flag chooses between the protocol form (true) and the summary form (false).
    EXPECT_EQ(output::programsBlock(in, false), c.summary);
    EXPECT_EQ(output::programsBlock(in, true), c.protocol);

    // In the summary the block stands between the empty line and the underscore line.
    const Lines summary = output::summaryLines(Lines{}, in, "p");
    EXPECT_EQ(Lines(summary.begin() + 11, summary.end()), concat({c.summary, {kRule43}}));
    // In the protocol between the small programs and the empty line before the preparations.
    const Lines protocol = output::protocolLines(in).lines;
    // The single small-program row written by `setPrograms(in, 3, ...)` in `detection`.
    const auto small = std::find(protocol.begin(), protocol.end(), "  0.090\t\t\t3");
    const auto preparations = std::find(protocol.begin(), protocol.end(), "Přípravky:");
    ASSERT_LT(small, preparations);
    EXPECT_EQ(Lines(small + 1, preparations), concat({c.protocol, {""}}));
  }
}

// Everything of a full detection in Czech.
output::ProtocolInputs fullDetection(int language) {
  output::ProtocolInputs in = detection(language);
  // Ranked product lines with scores 80, 60 and 40; against limit 50 the rule falls between 60 and
  // 40 in the expected protocol.
  setRanked(in, 2, {{1, 80}, {2, 60}, {3, 40}});
  in.qInformatika = 2;
  in.qInformPurple = true;
  in.picks[9][0] = 1;  // Diochi
  in.picks[1][0] = 1;  // Bach group and essence
  in.picks[1][1] = 2;
  in.picks[8][1] = 1;  // a herbal extract without the first pick
  setRanked(in, 5, {{1, 40}});
  in.preparations[0] = {1, 70, 0};
  in.preparations[1] = {2, 30, 0};
  setRanked(in, 1, {{1, 90}});
  in.pathogenFileExists = true;
  in.ownPreparationNames = Lines{"Own A", "Own B"};
  in.ownPreparations[0] = {2, 60, 1};
  in.pathogenNames = Lines{"P1", "P2", "P3", "P4", "P5", "P6", "P7"};
  // Twenty pathogen entries with line numbers 1 to 20 but only seven names, so the name list sets
  // how many are shown.
  for (int e = 0; e < 20; ++e) in.pathogens[e] = {static_cast<std::uint16_t>(e + 1), 10, 0};
  // Line number 0 prints as an empty line, which is why "P2" is missing from the expected output.
  in.pathogens[1][0] = 0;  // no line: an empty one
  in.vegetotestNames = Lines{"V1", "V2"};
  setRanked(in, 4, {{2, 45}, {1, 30}});
  // Marks the second vegetotest entry, which shows as "•   30 % V1" while the first prints
  // unmarked.
  setFinding(in, 4, 2, 3, 1);
  return in;
}

TEST_F(ProtocolsTest, FullProtocolInCzech) {
  const output::Protocol protocol = output::protocolLines(fullDetection(kCzech));
  const Lines findings{"Datum: 13.12.2026 10:15",
                       "",
                       "Akcelerace: 15",
                       "",
                       "Čakra: zelená  GREEN",
                       "",
                       "Celkový čas: 12 min.",
                       "Nelvo Komplex",
                       "Čas: 7 min.",
                       "Kmitočet v kHz:\tČas v min.:",
                       "  1.234\t\t\t3",
                       "613.825\t\t\t4",
                       "",
                       "Detail: Krk",
                       "Čas: 2 min.",
                       "Kmitočet v kHz:\tČas v min.:",
                       " 10.500\t\t\t2.5",
                       "",
                       "Nelvo small",
                       "Čas: 3 min.",
                       "Kmitočet  v Hz:\tČas v min.:",
                       "  0.090\t\t\t3",
                       "",
                       "Následný program v FQ Tirsel Quantum Harmony:",
                       "SolfeggQ",
                       "",
                       "Následný program v FQ Tirsel Quantum Harmony z POWER:",
                       "Infekce",
                       "",
                       "Přípravky:",
                       "",
                       "87 % \tQ Informatika",
                       "80 % \tSchüsslerovy soli",
                       "60 % \tDr.Bach esence",
                       std::string(24, '_'),
                       "40 % \tJoalis",
                       "",
                       "Doporučená Q Informatika:",
                       "Q Informatika  ORANGE",
                       "Následně 1 dávku PURPLE",
                       "",
                       "Diochi:",
                       "Regenerace ve Sféře:",
                       "    Intocel",
                       "",
                       "Dr. Bach esence:",
                       "",
                       catalogues::FABachTextcakra1(1, kCzech),
                       catalogues::FABachTextcakra2(1, kCzech),
                       catalogues::FABachText(1, 2),
                       "",
                       catalogues::FAHerbalExtracts(1, kCzech),
                       "Koruvela:",
                       kRule29,
                       " 40 %  Vitamin A",
                       "",
                       "Doplňky:",
                       "",
                       " 70 % \tOřešák",
                       std::string(18, '_'),
                       " 30 % \t" + catalogues::FADoplnky(2, kCzech),
                       "",
                       "",
                       "Zátěže:",
                       "",
                       "90 % \tDisharm System  ",
                       "____ \t________________",
                       "",
                       "Preparat own / vlastni:",
                       "•   60 % Own B",
                       kRule29,
                       "",
                       "Patogen:",
                       "P1",
                       "",
                       "P3",
                       "P4",
                       "P5",
                       "P6",
                       "P7",
                       "",
                       "Instert Test:",
                       kRule29,
                       "     45 % V2",
                       "•   30 % V1"};
  // In the protocol the header is followed by the findings directly, with no underscore rule.
  EXPECT_EQ(protocol.lines, concat({czechHeader(), findings}));
  // The Q Informatika score is 87, so nothing was read as 95.
  EXPECT_FALSE(protocol.qInformatikaRead95);
}

TEST_F(ProtocolsTest, DiochiSubHeadingsOnlyInCzech) {
  output::ProtocolInputs in = fullDetection(kEnglish);
  // Slot 1 holds 1 and slot 3 holds 2; the expectations show them as `FADiochi1(1)` and
  // `FADiochi3(2)`.
  in.picks[9] = {1, 0, 2, 0};
  const Lines lines = output::protocolLines(in).lines;
  const auto diochi = std::find(lines.begin(), lines.end(), "Diochi:");
  ASSERT_NE(diochi, lines.end());
  EXPECT_EQ(Lines(diochi, diochi + 4), (Lines{"Diochi:", "    " + catalogues::FADiochi1(1, kEnglish),
                                              "    " + catalogues::FADiochi3(2, kEnglish), ""}));
  in.language = kCzech;
  const Lines czech = output::protocolLines(in).lines;
  const auto heading = std::find(czech.begin(), czech.end(), "Diochi:");
  ASSERT_NE(heading, czech.end());
  // Czech adds a sub-heading before each of the two picks; English lists only the indented items.
  EXPECT_EQ(Lines(heading, heading + 6),
            (Lines{"Diochi:", "Regenerace ve Sféře:", "    " + catalogues::FADiochi1(1, kCzech),
                   "Bioinformační čaje:", "    " + catalogues::FADiochi3(2, kCzech), ""}));
}

TEST_F(ProtocolsTest, PathogensLimitedByTheNameFile) {
  struct Case {
    int nameLines;
    std::size_t shown;
  };
  // With 7 names 7 lines are shown, with 25 names the 20 entries cap the count at 20, and with no
  // names none are shown.
  for (const Case& c : {Case{7, 7}, Case{25, 20}, Case{0, 0}}) {
    SCOPED_TRACE(c.nameLines);
    output::ProtocolInputs in = fullDetection(kCzech);
    // Removing the vegetotest names makes the pathogen section the last one, so the lines after
    // its heading count its rows.
    in.vegetotestNames.reset();
    Lines names;
    for (int i = 1; i <= c.nameLines; ++i) names.push_back(std::string("P").append(std::to_string(i)));
    in.pathogenNames = names;
    const Lines lines = output::protocolLines(in).lines;
    const auto heading = std::find(lines.begin(), lines.end(), "Patogen:");
    ASSERT_NE(heading, lines.end());
    EXPECT_EQ(static_cast<std::size_t>(lines.end() - heading - 1), c.shown);
  }
}

TEST_F(ProtocolsTest, OptionalSourcesLeaveTheirSectionsOut) {
  output::ProtocolInputs in = fullDetection(kCzech);
  // Without the pathogen file, both the pathogen and the own-preparation sections are dropped.
  // With vegetotest also gone, the burden rule ends the protocol.
  in.pathogenFileExists = false;
  in.vegetotestNames.reset();
  Lines lines = output::protocolLines(in).lines;
  EXPECT_EQ(lines.back(), "____ \t________________");
  EXPECT_FALSE(contains(lines, "Patogen:"));
  EXPECT_FALSE(contains(lines, "Preparat own / vlastni:"));

  in = fullDetection(kCzech);
  // Missing name lists drop the two sections even when the file exists; the vegetotest section
  // stays.
  in.ownPreparationNames.reset();
  in.pathogenNames.reset();
  lines = output::protocolLines(in).lines;
  EXPECT_FALSE(contains(lines, "Patogen:"));
  EXPECT_FALSE(contains(lines, "Preparat own / vlastni:"));
  EXPECT_TRUE(contains(lines, "Instert Test:"));
}

TEST_F(ProtocolsTest, KoruvelaProtocolLeavesOutProgramsBurdensAndVegetotest) {
  output::ProtocolInputs in = fullDetection(kEnglish);
  in.koruvela = true;
  const Lines lines = output::protocolLines(in).lines;
  // Straight from the date to the preparations.
  EXPECT_EQ(lines[6], "Date: 13.12.2026 10:15");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "Preparations:");
  for (const char* left : {"Akceleration: 15", "Nelvo Komplex", "Nelvo small", "Load:", "Instert Test:"})
    EXPECT_FALSE(contains(lines, left)) << left;
  EXPECT_FALSE(contains(lines, "____ \t________________"));
  for (const char* kept : {"Koruvela:", "Supplements:", "Patogen:", "Preparat own / vlastni:"})
    EXPECT_TRUE(contains(lines, kept)) << kept;
}

TEST_F(ProtocolsTest, RulesUnderTheLastValueAtTheLimit) {
  struct Case {
    std::vector<std::pair<int, int>> items;
    Lines expected;
  };
  const std::string rule(24, '_');
  const std::string a = "% \t" + catalogues::FAPreptech(1, kEnglish);
  const std::string b = "% \t" + catalogues::FAPreptech(2, kEnglish);
  const std::string c = "% \t" + catalogues::FAPreptech(3, kEnglish);
  // The rule goes under the last score at or above the limit 50. With nothing at the limit there
  // is no rule. A zero score prints nothing but counts as below, so the 80 and the later 60 each
  // get a rule after them.
  const Case cases[] = {
      {{{1, 80}, {2, 60}, {3, 40}}, {"80 " + a, "60 " + b, rule, "40 " + c}},
      {{{1, 50}, {2, 49}}, {"50 " + a, rule, "49 " + b}},
      {{{1, 40}, {2, 30}}, {"40 " + a, "30 " + b}},
      {{{1, 80}, {2, 60}}, {"80 " + a, "60 " + b, rule}},
      // A zero value writes nothing and is below the limit.
      {{{1, 80}, {2, 0}, {3, 60}}, {"80 " + a, rule, "60 " + c, rule}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.expected.front());
    output::ProtocolInputs in = detection(kEnglish);
    setRanked(in, 2, k.items);
    const Lines lines = output::protocolLines(in).lines;
    const auto q = std::find(lines.begin(), lines.end(), "87 % \tQ Informatics");
    ASSERT_NE(q, lines.end());
    // The expected rows plus the empty line that ends the list.
    EXPECT_EQ(Lines(q + 1, q + 1 + static_cast<long>(k.expected.size()) + 1), concat({k.expected, {""}}));
  }
}

TEST_F(ProtocolsTest, EnglishProtocolHeadWithTheSystemsDecimalSeparator) {
  // The minutes 2.5 print with the system separator, while the frequencies keep '.' in every
  // expected row.
  sys::setDecimalSeparator(',');
  output::ProtocolInputs in = detection(kEnglish);
  in.detailName = "Neck";
  // POWER 0 leaves only the follow-up program in the block.
  setFinding(in, 3, 52, 2, 0);
  const Lines lines = output::protocolLines(in).lines;
  const Lines expected{"Jana Nováková 1",
                       "Birthdate: 3.4.1970",
                       "Praha Vinohrady",
                       "a b",
                       "777",
                       "j@x.cz",
                       "Date: 13.12.2026 10:15",
                       "",
                       "Akceleration: 15",
                       "",
                       "Chakra: GREEN",
                       "",
                       "Oweral time: 12 min.",
                       "Nelvo Komplex",
                       "Time: 7 min.",
                       "Frequency in kHz:\tTime in min.:",
                       "  1.234\t\t\t3",
                       "613.825\t\t\t4",
                       "",
                       "Detail: Neck",
                       "Time: 2 min.",
                       "Frequency in kHz:\tTime in min.:",
                       " 10.500\t\t\t2,5",
                       "",
                       "Nelvo small",
                       "Time: 3 min.",
                       "Frequency  in Hz\tTime in min.:",
                       "  0.090\t\t\t3",
                       "",
                       "Next program in FQ Tirsel Quantum Harmony:",
                       "SolfeggQ",
                       "",
                       "Preparations:",
                       "",
                       "87 % \tQ Informatics",
                       "",
                       "Koruvela:",
                       "",
                       "Supplements:",
                       "",
                       "",
                       ""};
  EXPECT_EQ(lines, expected);
}

TEST_F(ProtocolsTest, ProductLinePickGroups) {
  using catalogues::FAAustralske1, catalogues::FAAustralske2, catalogues::FABiol, catalogues::FABioldav;
  using catalogues::FAdoTERRA1, catalogues::FAdoTERRA2, catalogues::FAdoTERRA3, catalogues::FAEnergy1;
  using catalogues::FAEnergy2, catalogues::FAJoal1, catalogues::FAJoal2, catalogues::FANadeje;
  using catalogues::FASchuss1, catalogues::FASchuss2;
  const int en = kEnglish;
  struct Case {
    int group;
    std::vector<int> picks;
    Lines expected;
  };
  // Each case is a group, the slot values and the expected lines. Joalis prints `FAJoal1` for slot
  // 1 and `FAJoal2` for the others. Bioligo alternates `FABiol` and `FABioldav` and stops at the
  // first zero slot. Some groups print nothing when slot 1 is zero. The herbal heading comes from
  // `FAPreptech(9)`.
  const Case cases[] = {
      {3, {0, 2, 0, 3}, {"JOALIS:", FAJoal2(2, en), FAJoal2(3, en), ""}},
      {3, {1, 2, 3, 4}, {"JOALIS:", FAJoal1(1, en), FAJoal2(2, en), FAJoal2(3, en), FAJoal2(4, en), ""}},
      {4, {0, 0, 2}, {"ENERGY:", FAEnergy2(2, en), ""}},
      {4, {1, 2}, {"ENERGY:", FAEnergy1(1, en), FAEnergy2(2, en), ""}},
      {5, {1, 0, 3, 0, 5}, {"NADEJE:", FANadeje(1, en), FANadeje(3, en), FANadeje(5, en), ""}},
      {5, {0, 2}, {}},
      {6, {1, 2, 3, 4}, {"BIOLIGO:", FABiol(1, en), FABioldav(2, en), FABiol(3, en), FABioldav(4, en), ""}},
      {6, {1, 2, 0, 4}, {"BIOLIGO:", FABiol(1, en), FABioldav(2, en), ""}},
      {7, {0, 0, 1}, {"dōTERRA:", FAdoTERRA3(1, en), ""}},
      {7, {1, 2, 3}, {"dōTERRA:", FAdoTERRA1(1, en), FAdoTERRA2(2, en), FAdoTERRA3(3, en), ""}},
      {8, {1, 2}, {"Australian flower essences:", FAAustralske1(1, en), FAAustralske2(2, en), ""}},
      {8, {0, 2}, {}},
      {1, {2, 3}, {"Schüsslers salts:", FASchuss1(2, en), FASchuss2(3, en), ""}},
      {1, {0, 3}, {}},
      {9,
       {1, 0, 2},
       {catalogues::FAPreptech(9, en) + ":", catalogues::FAHerbalExtracts(1, en),
        catalogues::FAHerbalExtracts(2, en), ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    output::ProtocolInputs in = detection(kEnglish);
    // Zeroing the follow-up and POWER programs keeps the programs block out of the way.
    setFinding(in, 3, 52, 1, 0);
    setFinding(in, 3, 52, 2, 0);
    for (std::size_t k = 0; k < c.picks.size(); ++k)
      in.picks[static_cast<std::size_t>(c.group - 1)][k] = static_cast<std::uint8_t>(c.picks[k]);
    const Lines lines = output::protocolLines(in).lines;
    const auto q = std::find(lines.begin(), lines.end(), "87 % \tQ Informatics");
    const auto vitamins = std::find(lines.begin(), lines.end(), "Koruvela:");
    ASSERT_LT(q, vitamins);
    // `q + 2` skips the empty line that follows the Q Informatika row.
    EXPECT_EQ(Lines(q + 2, vitamins), c.expected);
  }
}

TEST_F(ProtocolsTest, BachGroupsWithTheExtension) {
  output::ProtocolInputs in = detection(kCzech);
  in.picks[1] = {3, 0, 4, 5, 6};
  const Lines lines = output::protocolLines(in).lines;
  const auto bach = std::find(lines.begin(), lines.end(), "Dr. Bach esence:");
  const auto vitamins = std::find(lines.begin(), lines.end(), "Koruvela:");
  ASSERT_LT(bach, vitamins);
  // A second pair of picks adds an indented "Rozšíření:" heading and its own three texts.
  EXPECT_EQ(Lines(bach, vitamins),
            (Lines{"Dr. Bach esence:", "", catalogues::FABachTextcakra1(3, kCzech),
                   catalogues::FABachTextcakra2(3, kCzech), catalogues::FABachText(3, 4), "",
                   "     Rozšíření:", catalogues::FABachTextcakra1(5, kCzech),
                   catalogues::FABachTextcakra2(5, kCzech), catalogues::FABachText(5, 6), ""}));
}

TEST_F(ProtocolsTest, QInformatikaOfZeroIsReadAs95) {
  output::ProtocolInputs in = detection(kCzech);
  setFinding(in, 3, 49, 3, 0);
  const output::Protocol protocol = output::protocolLines(in);
  EXPECT_TRUE(protocol.qInformatikaRead95);
  // A stored score of 0 prints as 95 % and sets `qInformatikaRead95`.
  EXPECT_TRUE(contains(protocol.lines, "95 % \tQ Informatika"));
}

TEST_F(ProtocolsTest, DetectionTakenFromTheStoreAndTheRead95CarriedBack) {
  auto store = std::make_unique<records::ResultsStore>();
  const output::ProtocolInputs source = fullDetection(kCzech);
  // Store index 4 holds detection 5, since `takeDetection` and `applyToDetection` take a 1-based
  // number.
  store->vysledky[4] = source.programs;
  store->VVZAT[4] = source.findings;
  store->VVprep[4] = source.preparations;
  store->Bachovy[4] = source.picks;
  store->Vnatog[4] = source.ownPreparations;
  store->Vpatog[4] = source.pathogens;
  // The store counterpart of `setFinding(in, 3, 49, 3, 0)`: the Q Informatika score is zeroed.
  store->VVZAT[4][2][48][2] = 0;

  output::ProtocolInputs in = fullDetection(kCzech);
  in.programs = {};
  in.findings = {};
  in.preparations = {};
  in.picks = {};
  in.ownPreparations = {};
  in.pathogens = {};
  // Fills the cleared arrays from the store, so the protocol matches one built from inputs with
  // the zero score.
  output::takeDetection(in, *store, 5);
  const output::Protocol protocol = output::protocolLines(in);
  output::ProtocolInputs expected = fullDetection(kCzech);
  setFinding(expected, 3, 49, 3, 0);
  EXPECT_EQ(protocol.lines, output::protocolLines(expected).lines);

  // The read-as-95 flag carries 95 back into the store.
  output::applyToDetection(protocol, *store, 5);
  EXPECT_EQ(store->VVZAT[4][2][48][2], 95);
  store->VVZAT[4][2][48][2] = 60;
  // A protocol whose flag is false, because the source score is 87, leaves the stored 60
  // untouched.
  output::applyToDetection(output::protocolLines(source), *store, 5);
  EXPECT_EQ(store->VVZAT[4][2][48][2], 60);
}

TEST_F(ProtocolsTest, LineNumbersOutsideTheListGiveEmptyLines) {
  output::ProtocolInputs in = detection(kCzech);
  in.pathogenFileExists = true;
  in.pathogenNames = Lines{"P1", "P2", "P3"};
  // Line numbers 0 and 9 fall outside the three names and print empty; 2 prints "P2".
  in.pathogens[0] = {0, 10, 0};
  in.pathogens[1] = {2, 10, 0};
  in.pathogens[2] = {9, 10, 0};
  in.ownPreparationNames = Lines{"Own A"};
  in.ownPreparations[0] = {0, 60, 0};
  in.ownPreparations[1] = {1, 55, 0};
  const Lines lines = output::protocolLines(in).lines;
  const auto own = std::find(lines.begin(), lines.end(), "Preparat own / vlastni:");
  ASSERT_NE(own, lines.end());
  EXPECT_EQ(Lines(own, lines.end()), (Lines{"Preparat own / vlastni:", "     60 % ", "     55 % Own A",
                                            kRule29, "", "Patogen:", "", "P2", ""}));
}

TEST_F(ProtocolsTest, CountsBeyondTheListsStayInside) {
  output::ProtocolInputs in = detection(kCzech);
  // Counts far beyond the arrays are clamped. The program count of 1e9 yields 69 rows, and the
  // list counts of 255 stay within the 53 entries.
  in.programs[0][70][0] = 1e9;
  setFinding(in, 2, 53, 1, 255);
  setFinding(in, 1, 53, 1, 255);
  const Lines lines = output::protocolLines(in).lines;
  // 69 program rows at most, of which only the first two hold programs.
  const auto first = std::find(lines.begin(), lines.end(), "  1.234\t\t\t3");
  ASSERT_NE(first, lines.end());
  // Rows past the two stored programs print as zero frequency and time.
  EXPECT_EQ(*(first + 68), "  0.000\t\t\t0");
  EXPECT_EQ(*(first + 69), "");
}

}  // namespace
