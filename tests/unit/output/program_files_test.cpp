/*
 * Tests the writing of therapy program files from a detection's three lists: a bracketed batch
 * text, an Elzap file of millihertz lines and a CSV. Each is written in the Bracket, X or Sigma
 * grouping and for variant I, F or M, and the edited-list versions are written from
 * records::Export. The Detection builder fills the program array the writers read: frequency and
 * minutes per entry, each variant's count in entries 70 to 72, and the detail choice in entry 73
 * of list 2. List 1 and the detail list are written in kHz and list 3 in Hz. Pricist raises batch
 * minutes, while PlusRife raises Elzap and CSV times.
 */
#include "output/program_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "sys/numbers.h"

namespace {

using output::Grouping;
using output::Variant;
using Lines = std::vector<std::string>;

// NaN is placed in frequencies, counts and choices to show how each writer treats a value that is
// not a number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Program {
  double frequency;
  double minutes;
};

// A detection whose lists hold the programs given, every variant's count the number of them.
struct Detection {
  // Indexed as [list - 1][entry - 1][field], and zero-initialised, so any count not set is 0.
  output::DetectionPrograms programs{};

  // Programs are written from the first entry on. Entries 70, 71 and 72 are then set to how many
  // were given, so every variant writes all of them. Calling it again overwrites from entry 1 but
  // leaves later entries as they were.
  Detection& list(int list, std::initializer_list<Program> entries) {
    int e = 0;
    for (const Program& p : entries) {
      programs[list - 1][e][0] = p.frequency;
      programs[list - 1][e][1] = p.minutes;
      ++e;
    }
    for (int entry : {70, 71, 72}) count(list, entry, e);
    return *this;
  }
  // Writes field 0 of a one-based entry. It serves both for the variant counts and for the detail
  // choice.
  Detection& count(int list, int entry, double value) {
    programs[list - 1][entry - 1][0] = value;
    return *this;
  }
  Detection& detail(double choice) { return count(2, 73, choice); }
};

// The detail name and the day text "11" show up in the batch group names and in the CSV block
// name.
output::ProgramOptions options(Grouping grouping, int pricist = 0, int plusRife = 0) {
  output::ProgramOptions o;
  o.grouping = grouping;
  o.pricistPercent = pricist;
  o.plusRifePercent = plusRife;
  o.detailName = "Žlučník";
  o.dayText = "11";
  return o;
}

// Main 12.345 kHz 4 min and 1 kHz 2 min, detail 613.825 kHz 6 min, small 0.09 Hz 3 min.
Detection fullDetection() {
  Detection d;
  d.list(1, {{12.345, 4}, {1, 2}}).list(2, {{613.825, 6}}).list(3, {{0.09, 3}}).detail(3);
  return d;
}

const std::string kCsvHeader =
    "BlockName;FreqName;FreqType;FreqValueFrom;FreqValueTo;FreqValueStep;FreqValueTime";

TEST(ProgramFilesTest, BatchFileInEachGroupingMode) {
  const Detection d = fullDetection();
  const Lines bracket = {
      "[Nelvo Komplex]",
      "Nelvo1\t\t12.345\t0\tkHz\t0\t5\t0",
      "Nelvo2\t\t1.000\t0\tkHz\t0\t2\t0",
      "[Nelvo Žlučník]",
      "Nelvo Žlučník1\t\t613.825\t0\tkHz\t0\t8\t0",
      "[Nelvo small]",
      "Nelvo sml1\t\t0.090\t0\tHz\t0\t4\t0",
      "[STOP]",
  };
  EXPECT_EQ(output::batchFile(d.programs, Variant::F, options(Grouping::Bracket, 25), {}), bracket);
  Lines single = bracket;
  std::erase(single, "[Nelvo Žlučník]");
  std::erase(single, "[Nelvo small]");
  for (Grouping g : {Grouping::X, Grouping::Sigma})
    EXPECT_EQ(output::batchFile(d.programs, Variant::F, options(g, 25), {}), single);
}

// With a choice of 0, list 2 is left out of every file and its count is 0.
TEST(ProgramFilesTest, DetectionWithoutDetailWritesNoDetailAnywhere) {
  Detection d = fullDetection();
  d.detail(0);
  const auto o = options(Grouping::Bracket);
  EXPECT_EQ(output::batchFile(d.programs, Variant::F, o, {}),
            (Lines{"[Nelvo Komplex]", "Nelvo1\t\t12.345\t0\tkHz\t0\t4\t0", "Nelvo2\t\t1.000\t0\tkHz\t0\t2\t0",
                   "[Nelvo small]", "Nelvo sml1\t\t0.090\t0\tHz\t0\t3\t0", "[STOP]"}));
  // Each Elzap program line carries its index in the group, the frequency in millihertz (12.345
  // kHz is 12345000) and the minutes. The group line gives the group number, its name and how many
  // lines follow.
  EXPECT_EQ(output::elzapFile(d.programs, Variant::F, o).lines,
            (Lines{"0,NelvoTherapy,2", "#,0,12345000,12345000,4,0,10,0,0", "#,1,1000000,1000000,2,0,10,0,0",
                   "1,NelvoSmall,1", "#,0,90,90,3,0,10,0,0"}));
  // The CSV has one block for every list, times in seconds, and list 3's 0.09 Hz clamped to
  // 10.000.
  EXPECT_EQ(output::csvFile(d.programs, Variant::F, o),
            (Lines{kCsvHeader, "0 NelvoTherapy 11;17;kHz;12.345;12.345;0.000;240;",
                   "0 NelvoTherapy 11;17;kHz;1.000;1.000;0.000;120;",
                   "0 NelvoTherapy 11;17;Hz;10.000;10.000;0.000;180;"}));
  EXPECT_EQ(output::programCount(d.programs, 2, Variant::F), 0);
  // A negative or NaN Detail choice is no detail either.
  for (double choice : {-1.0, 0.5, kNaN}) {
    d.detail(choice);
    EXPECT_EQ(output::detailChoice(d.programs), 0) << choice;
    EXPECT_EQ(output::programCount(d.programs, 2, Variant::M), 0) << choice;
  }
}

// Bracket writes the small group line, and Elzap writes the small group with a count of 0, even
// when list 3 is empty. Without a detail, the small group is number 1.
TEST(ProgramFilesTest, SmallGroupLineEvenWithoutSmallPrograms) {
  Detection d;
  d.list(1, {{5, 1}});
  EXPECT_EQ(output::batchFile(d.programs, Variant::F, options(Grouping::Bracket), {}),
            (Lines{"[Nelvo Komplex]", "Nelvo1\t\t5.000\t0\tkHz\t0\t1\t0", "[Nelvo small]", "[STOP]"}));
  EXPECT_EQ(output::elzapFile(d.programs, Variant::F, options(Grouping::Bracket)).lines,
            (Lines{"0,NelvoTherapy,1", "#,0,5000000,5000000,1,0,10,0,0", "1,NelvoSmall,0"}));
}

TEST(ProgramFilesTest, EachFileTakesItsOwnPercentage) {
  Detection d;
  d.list(1, {{10, 2}, {10, 4}, {10, 6}});
  // pricist 25 % for the batch file only; PlusRife 0 % for the Elzap and CSV files.
  const auto o = options(Grouping::X, 25, 0);
  const Lines batch = output::batchFile(d.programs, Variant::F, o, {});
  const Lines elzap = output::elzapFile(d.programs, Variant::F, o).lines;
  const Lines csv = output::csvFile(d.programs, Variant::F, o);
  // Each file's lines are its header, the three programs, and for the batch file [STOP].
  ASSERT_EQ(batch.size(), 5u);
  ASSERT_EQ(elzap.size(), 4u);
  ASSERT_EQ(csv.size(), 4u);
  const struct {
    const char* batch;
    const char* elzap;
    const char* csv;
  } rows[] = {{"\t2\t0", ",2,0,10,0,0", ";120;"},
              {"\t5\t0", ",4,0,10,0,0", ";240;"},
              {"\t8\t0", ",6,0,10,0,0", ";360;"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(batch[i + 1].ends_with(rows[i].batch)) << batch[i + 1];
    EXPECT_TRUE(elzap[i + 1].ends_with(rows[i].elzap)) << elzap[i + 1];
    EXPECT_TRUE(csv[i + 1].ends_with(rows[i].csv)) << csv[i + 1];
  }
  // PlusRife 25 %: 5 minutes are 6 (halves to even from 6.25) and 375 seconds.
  Detection five;
  five.list(1, {{12.345, 5}});
  const auto rife = options(Grouping::X, 0, 25);
  // Elzap writes whole minutes, while the CSV keeps the exact 375 seconds.
  EXPECT_EQ(output::elzapFile(five.programs, Variant::F, rife).lines[1], "#,0,12345000,12345000,6,0,10,0,0");
  EXPECT_EQ(output::csvFile(five.programs, Variant::F, rife)[1],
            "0 NelvoTherapy 11;17;kHz;12.345;12.345;0.000;375;");
}

// In the CSV, a kHz value below 1, or NaN, becomes 1.000. In list 3, an Hz value below 1, or NaN,
// becomes 10.000, and 1 Hz and above are kept.
TEST(ProgramFilesTest, CsvClampsLowFrequenciesPerList) {
  Detection d;
  d.list(1, {{0.5, 1}, {kNaN, 1}, {1, 1}, {613.825, 1}})
      .list(2, {{0.999, 1}})
      .list(3, {{0.09, 1}, {kNaN, 1}, {1, 1}, {7.83, 1}})
      .detail(1);
  EXPECT_EQ(
      output::csvFile(d.programs, Variant::F, options(Grouping::X)),
      (Lines{
          kCsvHeader, "0 NelvoTherapy 11;17;kHz;1.000;1.000;0.000;60;",
          "0 NelvoTherapy 11;17;kHz;1.000;1.000;0.000;60;", "0 NelvoTherapy 11;17;kHz;1.000;1.000;0.000;60;",
          "0 NelvoTherapy 11;17;kHz;613.825;613.825;0.000;60;",
          "0 NelvoTherapy 11;17;kHz;1.000;1.000;0.000;60;", "0 NelvoTherapy 11;17;Hz;10.000;10.000;0.000;60;",
          "0 NelvoTherapy 11;17;Hz;10.000;10.000;0.000;60;", "0 NelvoTherapy 11;17;Hz;1.000;1.000;0.000;60;",
          "0 NelvoTherapy 11;17;Hz;7.830;7.830;0.000;60;"}));
}

// Output is built under ',' and then again under '.', so the same 37.5 seconds appear in both
// forms. The separator is put back to '.' before the later checks.
TEST(ProgramFilesTest, CsvSecondsUseTheSystemsDecimalSeparator) {
  Detection d;
  d.list(1, {{12.345, 0.5}});
  const auto o = options(Grouping::X, 0, 25);  // 0.5 min + 25 % = 37.5 s
  sys::setDecimalSeparator(',');
  const Lines comma = output::csvFile(d.programs, Variant::F, o);
  // The edited batch file writes seconds too, so it must be built while ',' is still set.
  const Lines edited = [] {
    records::Export e{};
    e.VHL[0] = {12.345, 0.5, 1};
    e.PC[0] = 1;
    return output::editedBatchFile(e, options(Grouping::X, 0, 25));
  }();
  sys::setDecimalSeparator('.');
  EXPECT_EQ(comma[1], "0 NelvoTherapy 11;17;kHz;12.345;12.345;0.000;37,5;");
  EXPECT_EQ(edited[1], "Nelvo1\t\t12.345\t0\tkHz\t0\t37,5\t0");
  EXPECT_EQ(output::csvFile(d.programs, Variant::F, o)[1],
            "0 NelvoTherapy 11;17;kHz;12.345;12.345;0.000;37.5;");
}

// Bracket numbers three groups 0, 1 and 2, and names the detail group by its plain-letter form. X
// and Sigma put all four programs into group 0 with running indices. PlusRife 25 % gives 4 → 5, 2
// → 2, 6 → 8 and 3 → 4 minutes.
TEST(ProgramFilesTest, ElzapInEachGroupingMode) {
  const Detection d = fullDetection();
  const struct {
    Grouping grouping;
    Lines lines;
  } cases[] = {
      {Grouping::Bracket,
       {"0,NelvoTherapy,2", "#,0,12345000,12345000,5,0,10,0,0", "#,1,1000000,1000000,2,0,10,0,0",
        "1,Zlucnik,1", "#,0,613825000,613825000,8,0,10,0,0", "2,NelvoSmall,1", "#,0,90,90,4,0,10,0,0"}},
      {Grouping::X,
       {"0,NelvoTherapy,4", "#,0,12345000,12345000,5,0,10,0,0", "#,1,1000000,1000000,2,0,10,0,0",
        "#,2,613825000,613825000,8,0,10,0,0", "#,3,90,90,4,0,10,0,0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.grouping));
    const output::ElzapFile file = output::elzapFile(d.programs, Variant::F, options(c.grouping, 0, 25));
    EXPECT_EQ(file.lines, c.lines);
    EXPECT_TRUE(file.skipped.empty());
  }
  EXPECT_EQ(output::elzapFile(d.programs, Variant::F, options(Grouping::Sigma, 0, 25)).lines, cases[1].lines);
}

// kHz values are rounded to whole hertz before becoming millihertz: 613.8254 kHz gives 613825 Hz,
// 0.5 Hz halves to 0, and 1.5 Hz to 2. Hz values are rounded to whole millihertz, so 7.8304 Hz
// gives 7830.
TEST(ProgramFilesTest, ElzapRoundsKilohertzToWholeHertz) {
  Detection d;
  d.list(1, {{613.8254, 1}, {0.0005, 1}, {0.0015, 1}}).list(3, {{7.8304, 1}, {0.0004, 1}});
  EXPECT_EQ(output::elzapFile(d.programs, Variant::F, options(Grouping::X)).lines,
            (Lines{"0,NelvoTherapy,5", "#,0,613825000,613825000,1,0,10,0,0", "#,1,0,0,1,0,10,0,0",
                   "#,2,2000,2000,1,0,10,0,0", "#,3,7830,7830,1,0,10,0,0", "#,4,0,0,1,0,10,0,0"}));
}

// The millihertz field holds at most 2147483647. So 2147.483 kHz fits and 2147.484 kHz does not,
// while 2147483.647 Hz fits exactly and .648 does not. Group counts and indices count only the
// lines written.
TEST(ProgramFilesTest, ElzapLeavesOutFrequenciesBeyondItsField) {
  Detection d;
  d.list(1, {{2147.483, 1}, {2147.484, 2}, {kNaN, 3}, {-2147.484, 4}, {-2147.483, 5}})
      .list(2, {{1e12, 6}, {10, 7}})
      .list(3, {{2147483.647, 8}, {2147483.648, 9}, {INFINITY, 10}})
      .detail(2);
  const struct {
    Grouping grouping;
    Lines lines;
  } cases[] = {
      {Grouping::Bracket,
       {"0,NelvoTherapy,2", "#,0,2147483000,2147483000,1,0,10,0,0", "#,1,-2147483000,-2147483000,5,0,10,0,0",
        "1,Zlucnik,1", "#,0,10000000,10000000,7,0,10,0,0", "2,NelvoSmall,1",
        "#,0,2147483647,2147483647,8,0,10,0,0"}},
      {Grouping::Sigma,
       {"0,NelvoTherapy,4", "#,0,2147483000,2147483000,1,0,10,0,0", "#,1,-2147483000,-2147483000,5,0,10,0,0",
        "#,2,10000000,10000000,7,0,10,0,0", "#,3,2147483647,2147483647,8,0,10,0,0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.grouping));
    const output::ElzapFile file = output::elzapFile(d.programs, Variant::F, options(c.grouping));
    EXPECT_EQ(file.lines, c.lines);
    // Skipped values are reported in list order with their units, whichever grouping is used.
    ASSERT_EQ(file.skipped.size(), 6u);
    EXPECT_EQ(file.skipped[0], 2147.484);
    EXPECT_TRUE(std::isnan(file.skipped[1]));
    EXPECT_EQ(file.skipped[2], -2147.484);
    EXPECT_EQ(file.skipped[3], 1e12);
    EXPECT_EQ(file.skipped[4], 2147483.648);
    EXPECT_EQ(file.skipped[5], INFINITY);
    EXPECT_EQ(file.skippedUnits, (Lines{"kHz", "kHz", "kHz", "kHz", "Hz", "Hz"}));
  }
}

// Power, extension and follow-up lines go after the detection's programs and before [STOP]. Sigma
// drops lines holding '[' from power and extension only, so even "x[y" is lost there. Follow-up
// lines are kept whole.
TEST(ProgramFilesTest, SigmaDropsGroupLinesOfPowerAndExtensionOnly) {
  const Detection d = [] {
    Detection x;
    x.list(1, {{1, 1}});
    return x;
  }();
  output::AppendedFiles appended;
  appended.power = Lines{"[Power 3]", "Power1\t\t2.000", "x[y"};
  appended.extension = Lines{"[Ext]", "Ext1\t\t3.000"};
  appended.followUp = Lines{"[Tirsel]", "Tir1\t\t4.000", ""};
  const Lines head = {"[Nelvo Komplex]", "Nelvo1\t\t1.000\t0\tkHz\t0\t1\t0"};
  const auto with = [&](Lines middle) {
    Lines all = head;
    all.insert(all.end(), middle.begin(), middle.end());
    all.push_back("[STOP]");
    return all;
  };
  const Lines whole = {"[Power 3]",     "Power1\t\t2.000", "x[y",           "[Ext]",
                       "Ext1\t\t3.000", "[Tirsel]",        "Tir1\t\t4.000", ""};
  EXPECT_EQ(output::batchFile(d.programs, Variant::F, options(Grouping::X), appended), with(whole));
  EXPECT_EQ(output::batchFile(d.programs, Variant::F, options(Grouping::Sigma), appended),
            with({"Power1\t\t2.000", "Ext1\t\t3.000", "[Tirsel]", "Tir1\t\t4.000", ""}));
  Lines bracket = with(whole);
  bracket.insert(bracket.begin() + 2, "[Nelvo small]");
  EXPECT_EQ(output::batchFile(d.programs, Variant::F, options(Grouping::Bracket), appended), bracket);
  // Missing files are left out; an empty one adds nothing.
  output::AppendedFiles some;
  some.extension = Lines{};
  some.followUp = Lines{"[Tirsel]"};
  EXPECT_EQ(output::batchFile(d.programs, Variant::F, options(Grouping::Sigma), some), with({"[Tirsel]"}));
}

// Counts are rounded half to even: I's 1.5 and F's 2.5 both give 2, and M's 4.5 gives 4. The batch
// file then has the count plus four lines, the CSV the count plus three, and the Elzap group
// counts the detail and small program too.
TEST(ProgramFilesTest, EachVariantTakesItsCount) {
  Detection d = fullDetection();
  d.list(1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
  d.count(1, 70, 1.5).count(1, 71, 2.5).count(1, 72, 4.5);  // I, F, M: halves to even
  const struct {
    Variant variant;
    int count;
  } cases[] = {{Variant::I, 2}, {Variant::F, 2}, {Variant::M, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.variant));
    EXPECT_EQ(output::programCount(d.programs, 1, c.variant), c.count);
    const Lines batch = output::batchFile(d.programs, c.variant, options(Grouping::X), {});
    ASSERT_EQ(batch.size(), static_cast<std::size_t>(c.count + 4));
    EXPECT_TRUE(batch[c.count].starts_with("Nelvo" + std::to_string(c.count) + "\t")) << batch[c.count];
    EXPECT_EQ(output::csvFile(d.programs, c.variant, options(Grouping::X)).size(),
              static_cast<std::size_t>(c.count + 3));
    EXPECT_EQ(output::elzapFile(d.programs, c.variant, options(Grouping::X)).lines[0],
              "0,NelvoTherapy," + std::to_string(c.count + 2));
  }
  // Counts beyond the 69 programs, negative or not a number.
  const std::pair<double, int> limits[] = {{69, 69}, {69.5, 69}, {70, 69}, {1e300, 69},
                                           {-3, 0},  {0.5, 0},   {kNaN, 0}};
  for (const auto& [value, count] : limits) {
    d.count(3, 71, value);
    EXPECT_EQ(output::programCount(d.programs, 3, Variant::F), count) << value;
  }
  // 69 small programs still end in [STOP]. The CSV has the header, 2 list-1 programs, 1 detail and
  // 69 small ones.
  d.count(3, 71, 1e300);
  EXPECT_EQ(output::batchFile(d.programs, Variant::F, options(Grouping::X), {}).back(), "[STOP]");
  EXPECT_EQ(output::csvFile(d.programs, Variant::F, options(Grouping::X)).size(), 1u + 2 + 1 + 69);
}

TEST(ProgramFilesTest, VariantICondition) {
  const struct {
    double all;    // list 1 [72][1]
    double ideal;  // list 1 [70][1]
    bool written;
  } cases[] = {
      {69.9, 1, true}, {70, 1, false},   {12, 0.5, false},  {12, 0.6, true}, {12, 0, false},
      {12, 1.5, true}, {kNaN, 1, false}, {12, kNaN, false}, {80, 5, false},  {-1, 5, true},
  };
  for (const auto& c : cases) {
    Detection d;
    d.count(1, 72, c.all).count(1, 70, c.ideal);
    EXPECT_EQ(output::variantIWritten(d.programs), c.written) << c.all << " " << c.ideal;
  }
}

// Each VHL entry is a frequency, minutes and a unit code: 1 is kHz and 2 is Hz. PC[0] gives how
// many entries are written. Batch and CSV write seconds raised by PlusRife (4 min → 300 s), and
// pricist is ignored. The batch file always has one EDIT group. Elzap rounds 2.5 minutes to 2, and
// in the CSV both 0.09 Hz and 0.5 kHz become 1.000.
TEST(ProgramFilesTest, EditedListFiles) {
  records::Export e{};
  e.VHL[0] = {12.345, 4, 1};
  e.VHL[1] = {0.09, 2, 2};
  e.VHL[2] = {5, 1, 0};    // unknown code: still Hz
  e.VHL[3] = {0.5, 1, 1};  // kHz again, clamped in the CSV
  e.VHL[4] = {2.5, 2, 7};  // unknown code: still kHz
  e.VHL[5] = {99, 99, 1};  // beyond the count
  e.PC = {5, 10, -3};
  const auto o = options(Grouping::Bracket, 50, 25);  // pricist does not apply
  EXPECT_EQ(output::editedBatchFile(e, o),
            (Lines{"[Nelvo EDIT]", "Nelvo1\t\t12.345\t0\tkHz\t0\t300\t0", "Nelvo2\t\t0.090\t0\tHz\t0\t150\t0",
                   "Nelvo3\t\t5.000\t0\tHz\t0\t75\t0", "Nelvo4\t\t0.500\t0\tkHz\t0\t75\t0",
                   "Nelvo5\t\t2.500\t0\tkHz\t0\t150\t0", "[STOP]"}));
  const output::ElzapFile elzap = output::editedElzapFile(e, o);
  EXPECT_EQ(elzap.lines, (Lines{"0,NelvoTherapy,5", "#,0,12345000,12345000,5,0,10,0,0",
                                "#,1,90,90,2,0,10,0,0", "#,2,5000,5000,1,0,10,0,0",
                                "#,3,500000,500000,1,0,10,0,0", "#,4,2500000,2500000,2,0,10,0,0"}));
  EXPECT_TRUE(elzap.skipped.empty());
  EXPECT_EQ(output::editedCsvFile(e, o),
            (Lines{kCsvHeader, "0 NelvoTherapy 11;17;kHz;12.345;12.345;0.000;300;",
                   "0 NelvoTherapy 11;17;Hz;1.000;1.000;0.000;150;",
                   "0 NelvoTherapy 11;17;Hz;5.000;5.000;0.000;75;",
                   "0 NelvoTherapy 11;17;kHz;1.000;1.000;0.000;75;",
                   "0 NelvoTherapy 11;17;kHz;2.500;2.500;0.000;150;"}));
}

// Edited counts are kept to 0 through 70. The first entry of 3000 kHz is 3 × 10⁹ millihertz, so
// Elzap skips it, counts one line fewer and keeps its indices consecutive.
TEST(ProgramFilesTest, EditedListCountsAndOversizedFrequencies) {
  records::Export e{};
  for (auto& entry : e.VHL) entry = {1, 1, 1};
  e.VHL[0] = {3000, 1, 1};  // does not fit in millihertz
  const std::pair<int, std::size_t> counts[] = {{-3, 0}, {0, 0}, {1, 1}, {70, 70}, {500, 70}};
  for (const auto& [count, entries] : counts) {
    SCOPED_TRACE(count);
    e.PC[0] = count;
    EXPECT_EQ(output::editedBatchFile(e, options(Grouping::X)).size(), entries + 2);
    EXPECT_EQ(output::editedCsvFile(e, options(Grouping::X)).size(), entries + 1);
    const output::ElzapFile elzap = output::editedElzapFile(e, options(Grouping::X));
    const std::size_t written = entries > 0 ? entries - 1 : 0;
    EXPECT_EQ(elzap.lines.front(), "0,NelvoTherapy," + std::to_string(written));
    EXPECT_EQ(elzap.lines.size(), written + 1);
    EXPECT_EQ(elzap.skipped, entries > 0 ? std::vector<double>{3000} : std::vector<double>{});
    EXPECT_EQ(elzap.skippedUnits, entries > 0 ? Lines{"kHz"} : Lines{});
    if (written > 0) {
      EXPECT_TRUE(elzap.lines.back().starts_with("#," + std::to_string(written - 1) + ","));
    }
  }
}

// Only Bracket, with Elzap on and CSV off, gives the plain-letter form used as the Elzap group
// name. Every other case keeps the given name.
TEST(ProgramFilesTest, DetailNameForTheProtocols) {
  const struct {
    Grouping grouping;
    bool elzap, csv;
    const char* name;
  } cases[] = {
      {Grouping::Bracket, true, false, "Zlucnik"},  {Grouping::Bracket, true, true, "Žlučník"},
      {Grouping::Bracket, false, false, "Žlučník"}, {Grouping::X, true, false, "Žlučník"},
      {Grouping::Sigma, true, false, "Žlučník"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(output::protocolDetailName("Žlučník", c.grouping, c.elzap, c.csv), c.name)
        << static_cast<int>(c.grouping) << c.elzap << c.csv;
}

}  // namespace
