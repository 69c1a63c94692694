// The list fills of the preparation lists: one separator rule for every list, the rows each list
// shows for a detection's arrays, and the sorts of the supplements.
#include "preparations/list_fills.h"

#include <gtest/gtest.h>

#include <array>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogues/findings_catalogues.h"
#include "catalogues/product_catalogues.h"
#include "core/catalogue.h"

namespace {

using preparations::FillOptions;
using preparations::rowTexts;
using Lines = std::vector<std::string>;

// Every row of a list with marks starts with one of these two prefixes, followed by the score.
const std::string kUnmarked = "    ";  // the mark prefix of an unmarked row
const std::string kMarked = "•  ";

// Scores in list order, and the index of the row the separator goes before, or nothing for no
// separator.
struct SeparatorCase {
  std::vector<int> scores;
  std::optional<std::size_t> at;
};

// With limit 80, the separator goes after the last score at or above the limit, provided a lower
// score follows. In `{90, 70, 85, 60}`, the last score at or above is 85, so the separator sits at
// index 3.
TEST(SeparatorTest, StandsWhereTheLimitIsCrossed) {
  const SeparatorCase cases[] = {
      {{95, 85, 80, 79, 60}, 3},  // after the last score at or above the limit
      {{70, 60}, 0},              // at the top when the first is below
      {{90, 85}, std::nullopt},   // none when nothing below follows
      {{80}, std::nullopt},       // the limit itself is above
      {{79}, 0},
      {{}, std::nullopt},
      {{90, 70, 85, 60}, 3},  // an unranked list: after the last score above
  };
  for (const SeparatorCase& c : cases)
    EXPECT_EQ(preparations::separatorPosition(c.scores, 80), c.at) << ::testing::PrintToString(c.scores);
}

// Each member takes slot 0 of the record's arrays by reference. `record` is declared first, so it
// is built before the references bind to it.
class FillTest : public ::testing::Test {
 protected:
  std::unique_ptr<records::Vysledkyklient> record = std::make_unique<records::Vysledkyklient>();
  preparations::PreparationSlot& prep = record->Vprep[0];
  preparations::FindingSlot& zat = record->VZAT[0];
  preparations::LinePickSlot& picks = record->VBach[0];
  // The options hold the language, the limit 80, the mark flag and the text source name that the
  // expectations pass to `core::FATisk`.
  FillOptions czech{0, 80, true, "Unit5"};
  FillOptions english{1, 80, true, "Unit5"};

  // Each entry is number, score and mark, written from row 0.
  void supplements(const std::vector<std::array<int, 3>>& entries) {
    for (std::size_t l = 0; l < entries.size(); ++l)
      prep[l] = {static_cast<std::uint16_t>(entries[l][0]), static_cast<std::uint16_t>(entries[l][1]),
                 static_cast<std::uint16_t>(entries[l][2])};
  }
  // Same layout for a findings list, with the count in field 1 of entry 53, which the fills read
  // as the list length.
  void findings(int list, const std::vector<std::array<int, 3>>& entries) {
    for (std::size_t k = 0; k < entries.size(); ++k)
      zat[list][k] = {static_cast<std::uint8_t>(entries[k][0]), static_cast<std::uint8_t>(entries[k][1]),
                      static_cast<std::uint8_t>(entries[k][2])};
    zat[list][52][0] = static_cast<std::uint8_t>(entries.size());
  }
  // Product lines are the product-line findings list, with no marks.
  void productLines(const std::vector<std::array<int, 2>>& lines) {
    std::vector<std::array<int, 3>> entries;
    for (const auto& l : lines) entries.push_back({l[0], l[1], 0});
    findings(preparations::kProductLineList, entries);
  }
  // Lines are 1-based; slot values fill from slot 1.
  void pick(int line, std::vector<int> slots) {
    for (std::size_t s = 0; s < slots.size(); ++s) picks[line - 1][s] = static_cast<std::uint8_t>(slots[s]);
  }
};

TEST_F(FillTest, SupplementRowsCarryMarkScoreAndNameWithTheSeparator) {
  // The zero score shows no row. The separator falls before 79, the first score below 80.
  supplements({{31, 95, 1}, {32, 85, 0}, {33, 0, 0}, {34, 79, 0}});
  const auto rows = preparations::supplementRows(prep, czech);
  EXPECT_EQ(rowTexts(rows), (Lines{kMarked + " 95 %  OxyActin", kUnmarked + " 85 %  Angel Wings",
                                   std::string(29, '_'), kUnmarked + " 79 %  Colon Cleanser"}));
  // `entry` is the 1-based position in `prep`, so the separator row does not shift it; entry 4 is
  // the fourth stored supplement.
  EXPECT_EQ(rows[0].entry, 1);
  EXPECT_EQ(rows[0].number, 31);
  EXPECT_FALSE(rows[2].clickable());
  EXPECT_EQ(rows[3].entry, 4);
}

TEST_F(FillTest, WithoutMarksARowIsScoreAndName) {
  supplements({{31, 95, 1}});
  FillOptions main{0, 80, false, "Unit1"};
  EXPECT_EQ(rowTexts(preparations::supplementRows(prep, main)), Lines{"95 %  OxyActin"});
}

TEST_F(FillTest, TheThousandthSupplementIsNeverShown) {
  // Index 999 is outside what any fill shows.
  prep[999] = {31, 99, 0};
  EXPECT_TRUE(preparations::supplementRows(prep, czech).empty());
}

// Number order lists by number; the working list is left in score order with equal scores by
// number, whatever order the scan stored them in.
TEST_F(FillTest, NumberOrderThenScoreOrderWithTiesByNumber) {
  // Stored out of order. The number order lists 31, 32, 33; the expectations also show the working
  // array re-sorted in place by score, with the two 80s by number.
  supplements({{33, 80, 0}, {31, 90, 0}, {32, 80, 0}});
  const auto rows = preparations::supplementRowsByNumber(prep, czech);
  EXPECT_EQ(rowTexts(rows), (Lines{kUnmarked + " 90 %  OxyActin", kUnmarked + " 80 %  Angel Wings",
                                   kUnmarked + " 80 %  IMMUNO 150"}));
  EXPECT_EQ(prep[0][0], 31);
  EXPECT_EQ(prep[1][0], 32);
  EXPECT_EQ(prep[2][0], 33);
  // No extra entry appears after the three that were sorted.
  EXPECT_EQ(prep[3][1], 0);
}

// The entry the score order never shows stays out of the number order too, and the highest
// number is not pushed out in its place.
TEST_F(FillTest, NumberOrderShowsWhatScoreOrderShows) {
  supplements({{35, 90, 0}, {31, 85, 0}});
  // The entry at index 999 stays out of both orders and keeps its place in the array.
  prep[999] = {34, 99, 0};
  EXPECT_EQ(rowTexts(preparations::supplementRowsByNumber(prep, czech)),
            (Lines{kUnmarked + " 85 %  OxyActin", kUnmarked + " 90 %  Cardio D Plaq"}));
  EXPECT_EQ(prep[999][0], 34);
}

TEST_F(FillTest, VitaminsUpToTheirCount) {
  findings(preparations::kVitaminList, {{1, 70, 1}, {2, 60, 0}});
  // Entries beyond the stored count of 2 are ignored even with a high score.
  zat[4][2] = {3, 99, 0};  // beyond the count
  // Both scores are below 80, so the separator stands at the top.
  EXPECT_EQ(rowTexts(preparations::vitaminRows(zat, english)),
            (Lines{std::string(29, '_'), kMarked + " 70 %  " + catalogues::FAVimMin(1, 1),
                   kUnmarked + " 60 %  " + catalogues::FAVimMin(2, 1)}));
}

TEST_F(FillTest, ProductLineColumnsBeginWithAnEmptyRowAndQInformatika) {
  productLines({{3, 90}, {4, 0}, {5, 70}});
  // With a zero score, Q Informatics shows as 95 %.
  zat[2][49][2] = 1;  // the Q Informatika mark; its score 0 reads as 95
  const auto c = preparations::productLineColumns(zat, english);
  EXPECT_EQ(rowTexts(c.names), (Lines{"", kMarked + "Q Informatics", kUnmarked + "Joalis",
                                      std::string(18, '_'), kUnmarked + "Nadeje"}));
  EXPECT_EQ(rowTexts(c.percents), (Lines{"", "95 %", "90 %", "____", "70 %"}));
  EXPECT_TRUE(c.names[1].clickable());
  EXPECT_TRUE(c.names[1].qInformatika);
  EXPECT_EQ(c.names[4].entry, 3);
  EXPECT_FALSE(c.names[0].clickable());
}

TEST_F(FillTest, TheHerbalGroupClosesWithAnEmptyRowEvenWithoutExtracts) {
  productLines({{9, 90}});
  // With no herbal picks, only the closing empty row remains.
  EXPECT_EQ(rowTexts(preparations::productGroupRows(zat, picks, czech)), Lines{""});
  pick(9, {1, 0, 3});
  EXPECT_EQ(rowTexts(preparations::productGroupRows(zat, picks, czech)),
            (Lines{"Bylinné extrakty:", catalogues::FAHerbalExtracts(1, 0),
                   catalogues::FAHerbalExtracts(3, 0), ""}));
}

struct DiochiCase {
  int language;
  Lines rows;
};

TEST_F(FillTest, DiochiSubHeadingsOnlyInCzech) {
  productLines({{10, 90}});
  pick(10, {1, 0, 2});
  // Language 2 gets the same rows as English; only Czech adds the sub-headings.
  const DiochiCase cases[] = {
      {0, {"DIOCHI:", "Regenerace ve Sféře:", "    Intocel", "Bioinformační čaje:", "    Uncaria", ""}},
      {1, {"DIOCHI:", "    Intocel", "    Uncaria", ""}},
      {2, {"DIOCHI:", "    Intocel", "    Uncaria", ""}},
  };
  for (const DiochiCase& c : cases) {
    FillOptions o{c.language, 80, true, "Unit5"};
    EXPECT_EQ(rowTexts(preparations::productGroupRows(zat, picks, o)), c.rows) << "language " << c.language;
  }
}

TEST_F(FillTest, GroupsFollowTheLinesAndTheirConditions) {
  // Joalis without any product shows nothing; Bach with its extension; Bioligo with dosages.
  productLines({{3, 95}, {2, 90}, {6, 85}, {1, 0}});
  pick(1, {1});
  pick(2, {3, 1, 0, 5, 2});
  pick(6, {1, 1, 3, 2});
  zat[2][49] = {3, 1, 0};
  // Bioligo pairs each `FABiol` slot with the following `FABioldav` slot, each pair followed by an
  // empty row.
  const Lines expected = {catalogues::FAQInf(3, 0), core::FATisk("Unit5", 22, 0), "",
                          // Bach
                          core::FATisk("Unit5", 6, 0), catalogues::FABachTextcakra1(3, 0),
                          catalogues::FABachTextcakra2(3, 0), catalogues::FABachText(3, 1), "",
                          "     " + core::FATisk("Unit5", 7, 0), catalogues::FABachTextcakra1(5, 0),
                          catalogues::FABachTextcakra2(5, 0), catalogues::FABachText(5, 2), "",
                          // Bioligo
                          "BIOLIGO:", catalogues::FABiol(1, 0), catalogues::FABioldav(1, 0), "",
                          catalogues::FABiol(3, 0), catalogues::FABioldav(2, 0), ""};
  EXPECT_EQ(rowTexts(preparations::productGroupRows(zat, picks, czech)), expected);
}

TEST_F(FillTest, CompactViewOfADetectionWithoutProductLines) {
  zat[2][49] = {2, 1, 0};
  // A zero Q Informatika score shows as 95 % in the compact view, and the indented text follows
  // it.
  zat[2][48][2] = 0;
  EXPECT_EQ(rowTexts(preparations::pckPrepRows(zat, picks, czech, true)),
            (Lines{"95 %  " + catalogues::FAQInf(2, 0), "          " + core::FATisk("Unit5", 22, 0)}));
}

TEST_F(FillTest, CompactViewRowsNameTheirLineAndSeparateTheGroups) {
  productLines({{3, 90}, {8, 70}, {4, 60}});
  pick(3, {1, 2});
  pick(8, {1});
  pick(4, {0, 1});
  zat[2][48][2] = 88;
  // Each row carries its line name after a slash. The 36-underscore rule stands before 70, the
  // first score below 80.
  const Lines expected = {"88 %  " + catalogues::FAQInf(0, 0),
                          "90 % LiverDren /Joalis",
                          "90 % Cutidren /Joalis",
                          std::string(36, '_'),
                          "70 % Alpine Mint Bush /Australské květové esence",
                          "60 % Grepofit /Energy"};
  EXPECT_EQ(rowTexts(preparations::pckPrepRows(zat, picks, czech, true)), expected);
  const auto plain = preparations::pckPrepRows(zat, picks, czech, false);
  // With the flag false, the line name suffix is dropped.
  EXPECT_EQ(plain[1].text, "90 % LiverDren");
}

TEST_F(FillTest, BurdensWithAndWithoutPercentages) {
  // The zero score is skipped, but the rule stands before 70.
  findings(preparations::kBurdenList, {{1, 90, 0}, {2, 0, 0}, {3, 70, 0}});
  const auto with = preparations::burdenColumns(zat, czech, true);
  EXPECT_EQ(rowTexts(with.names),
            (Lines{catalogues::FAZateze(1, 0), std::string(18, '_'), catalogues::FAZateze(3, 0)}));
  EXPECT_EQ(rowTexts(with.percents), (Lines{"90 %", "____", "70 %"}));
  const auto without = preparations::burdenColumns(zat, czech, false);
  // Without percentages no rule is written either.
  EXPECT_EQ(rowTexts(without.names), (Lines{catalogues::FAZateze(1, 0), catalogues::FAZateze(3, 0)}));
  EXPECT_TRUE(without.percents.empty());
  // Count 0 in entry 53 yields no rows at all.
  zat[0][52][0] = 0;  // the detection has no burdens
  EXPECT_TRUE(preparations::burdenColumns(zat, czech, true).names.empty());
}

// An entry naming line 0 or a line beyond its names file has an empty name; the fill goes on.
TEST_F(FillTest, NamesOutsideTheirFileAreEmpty) {
  auto pathogens = std::make_unique<records::Vysledkyklientpatog>();
  auto& own = pathogens->Vnatog[0];
  own[0] = {2, 90, 1};
  own[1] = {0, 85, 0};
  own[2] = {9, 60, 0};
  own[3] = {1, 55, 0};
  const Lines names = {"First", "Second"};
  EXPECT_EQ(rowTexts(preparations::ownPreparationRows(own, names, czech)),
            (Lines{kMarked + " 90 %  Second", kUnmarked + " 85 %  ", std::string(29, '_'),
                   kUnmarked + " 60 %  ", kUnmarked + " 55 %  First"}));
  auto& found = pathogens->Vpatog[0];
  found[0] = {2, 500, 0};
  found[1] = {7, 400, 0};
  EXPECT_EQ(preparations::pathogenRows(found, names), (Lines{"Second", ""}));
  EXPECT_EQ(preparations::namedLine(names, 0), "");
  EXPECT_EQ(preparations::namedLine(names, 3), "");
}

TEST_F(FillTest, VegetotestItemsHaveNoSeparator) {
  findings(preparations::kVegetotestList, {{2, 70, 1}, {1, 60, 0}});
  const Lines names = {"Item A", "Item B"};
  // Both scores are below 80, yet no separator row is written.
  EXPECT_EQ(rowTexts(preparations::vegetotestRows(zat, names, czech)),
            (Lines{kMarked + " 70 %  Item B", kUnmarked + " 60 %  Item A"}));
}

}  // namespace
