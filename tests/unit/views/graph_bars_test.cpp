// The graph window's plain functions: the graph's paddings, the bands of the bars and columns, the
// bar pictures by best rank and the Hz bar, the rank values and the frequency order the drawing
// leaves in the working copy, the columns' rows with and without the percent column, the header.
#include "views/graph_bars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/text_helpers.h"

namespace {

using Lines = std::vector<std::string>;
using views::graph::DetectionLists;
using views::graph::View;
using views::zk::kDetailList;
using views::zk::kMainList;
using views::zk::kSecondList;

// A list of programs (frequency, minutes), `shown` of them shown.
void setList(DetectionLists& lists, int list, std::initializer_list<double> frequencies, int shown) {
  auto& l = lists[static_cast<std::size_t>(list)];
  int e = 0;
  for (double f : frequencies) l[static_cast<std::size_t>(e++)] = {f, 5};
  // Entry 70 holds the shown count and five minutes for each shown program, and entry 71's first
  // value holds how many programs were written. For example, bandsDetection writes fourteen
  // frequencies with 13 shown, which gives {13, 65} and 14.
  l[70] = {static_cast<double>(shown), 5.0 * shown};
  l[71][0] = e;
}

TEST(GraphPaddingTest, TwoBlanksPerMissingCharacterAtMostTwelve) {
  // Padding brings a text up to seven characters, with two blanks for each missing one. 9.999 is
  // two short and gets four; 20.500 is one short and gets two. The empty text would need fourteen
  // but is capped at twelve, the same as 7. čížek, five characters, pads like 9.999.
  const std::pair<const char*, const char*> cases[] = {
      {"", "            "},   {"7", "            7"},   {"9.999", "    9.999"}, {"20.500", "  20.500"},
      {"613.800", "613.800"}, {"1234.567", "1234.567"}, {"čížek", "    čížek"},  // characters, not bytes
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(core::FaMezeraG(in), out) << in;
}

TEST(GraphPaddingTest, PercentPaddingOnlyForOneOrTwoCharacters) {
  // Only texts of one or two characters are padded, with four and two blanks. The empty text and
  // texts of three or more characters come back unchanged, and ž counts as one character.
  const std::pair<const char*, const char*> cases[] = {{"", ""},       {"7", "    7"}, {"12", "  12"},
                                                       {"9.9", "9.9"}, {"ž", "    ž"}, {"613.8", "613.8"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(core::FaMezeraGProc(in), out) << in;
}

TEST(GraphBandsTest, BarOfAFrequency) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Below 1, NaN included, is bar 0. From 1 to 599.99 the bar is the frequency's tens plus one, so
  // 105.5 gives 11 and 599.99 gives 60. 600 to 609.99 is bar 61, and from 610 up is bar 62.
  const std::pair<double, int> cases[] = {
      {-5, 0},      {0, 0},    {0.999, 0},  {1, 1},    {9.999, 1},   {10, 2},
      {19.999, 2},  {20, 3},   {105.5, 11}, {108, 11}, {599.99, 60}, {600, 61},
      {609.99, 61}, {610, 62}, {613.8, 62}, {1e9, 62}, {nan, 0},
  };
  for (const auto& [f, bar] : cases) EXPECT_EQ(views::graph::barOf(f), bar) << f;
}

TEST(GraphBandsTest, ColumnOfAFrequency) {
  // After column 0, which takes zero and below, columns are 50 wide. 600 is twelve fifties plus
  // one, so column 13, and everything from 650 up goes to column 14.
  const std::pair<double, int> cases[] = {
      {0, 0},   {-1, 0},   {0.001, 1},   {49.999, 1}, {50, 2},     {99.99, 2},
      {100, 3}, {600, 13}, {649.99, 13}, {650, 14},   {10000, 14},
  };
  for (const auto& [f, column] : cases) EXPECT_EQ(views::graph::columnOf(f), column) << f;
}

TEST(GraphBarsTest, PictureFileOfARank) {
  // The rank is clamped to 0..10 and written in two digits, so -1 shows 00 and 69 shares picture
  // 10.
  const std::pair<int, const char*> cases[] = {{-1, "00"}, {0, "00"},  {1, "01"}, {9, "09"},
                                               {10, "10"}, {11, "10"}, {69, "10"}};
  for (const auto& [n, digits] : cases)
    EXPECT_EQ(views::graph::FAFRDR(n), std::string("C:\\WooFqDaz9\\PicWnvt\\FrFscan") + digits + ".jpg") << n;
}

// Ranks 1..13 of the main list: 613.8, 600, 105.5 (rank 3) with 108 (rank 12) in one band, 9.999,
// 350.25 alone at rank 11, 0.5 below every bar; rank 14 (120) is generated, not shown.
DetectionLists bandsDetection() {
  DetectionLists lists{};
  setList(lists, kMainList, {613.8, 600, 105.5, 9.999, 20.5, 33, 250, 301, 455.5, 500, 350.25, 108, 0.5, 120},
          13);
  return lists;
}

TEST(GraphBarsTest, EachBandShowsItsBestRank) {
  const auto bars = views::graph::barPictures(bandsDetection(), View::Main);
  // Bar 11 shows rank 3 of 105.5, not rank 12 of 108. Bar 36 holds rank 11, clamped to picture 10.
  // Bar 13, where the unshown 120 would fall, stays empty. Bar 0 is the Hz bar with no second
  // list, so it shows picture 5, not the 0.5 of the main list.
  const std::pair<int, int> cases[] = {
      {62, 1}, {61, 2},  {11, 3},  {1, 4}, {3, 5},  {4, 6},  {26, 7}, {31, 8},
      {46, 9}, {51, 10}, {36, 10}, {2, 0}, {13, 0}, {12, 0}, {0, 5},
  };
  for (const auto& [bar, picture] : cases) EXPECT_EQ(bars[static_cast<std::size_t>(bar)], picture) << bar;
  int drawn = 0;
  for (int picture : bars) drawn += picture > 0;
  EXPECT_EQ(drawn, 12);  // eleven bands and the Hz bar
}

TEST(GraphBarsTest, HzBarByTheNumberOfProgramsInHz) {
  // The picture is five less the second list's shown count, but never below 2. The detail view
  // leaves bar 0 at 0.
  const std::pair<int, int> cases[] = {{0, 5}, {1, 4}, {2, 3}, {3, 2}, {4, 2}, {69, 2}};
  for (const auto& [shown, picture] : cases) {
    DetectionLists lists{};
    setList(lists, kSecondList, {1, 2, 3, 4}, shown);
    EXPECT_EQ(views::graph::barPictures(lists, View::Main)[0], picture) << shown;
    EXPECT_EQ(views::graph::barPictures(lists, View::Detail)[0], 0) << shown;
  }
}

TEST(GraphBarsTest, DetailViewDrawsTheDetailList) {
  DetectionLists lists = bandsDetection();
  // 55 (rank 1) and 57.5 (rank 3) share bar 6, which shows 1, and 250 is bar 26 with 2. 400 is not
  // shown, and the main list's bands draw nothing in this view.
  setList(lists, kDetailList, {55, 250, 57.5, 400}, 3);
  const auto bars = views::graph::barPictures(lists, View::Detail);
  std::vector<std::pair<int, int>> drawn;
  for (int k = 0; k < views::graph::kBars; ++k)
    if (bars[static_cast<std::size_t>(k)] > 0) drawn.emplace_back(k, bars[static_cast<std::size_t>(k)]);
  EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{6, 1}, {26, 2}}));
}

TEST(GraphRankValuesTest, EveryProgramOfTheThreeListsTakesHundredLessItsPosition) {
  DetectionLists lists{};
  for (auto& list : lists)
    for (auto& entry : list) entry = {1, 7};
  views::graph::setRankValues(lists);
  for (int list = 0; list < 5; ++list)
    for (int e = 1; e <= 73; ++e) {
      // Only the first 69 entries of lists 0 to 2 change: position e gets 100 - e, from 99 down to
      // 31. Lists 3 and 4 and entries from 70 on keep 7, and no frequency changes.
      const double expected = list < 3 && e <= 69 ? 100 - e : 7;
      EXPECT_EQ(lists[static_cast<std::size_t>(list)][static_cast<std::size_t>(e - 1)][1], expected)
          << list << " " << e;
      EXPECT_EQ(lists[static_cast<std::size_t>(list)][static_cast<std::size_t>(e - 1)][0], 1);
    }
}

TEST(GraphSortTest, ShownProgramsByFrequencyLargestFirstWithTheirValues) {
  struct Case {
    std::vector<double> frequencies;
    int count;
    std::vector<std::pair<double, double>> sorted;  // frequency, value
  };
  const Case cases[] = {
      {{3, 1, 2, 9}, 3, {{3, 99}, {2, 97}, {1, 98}, {9, 96}}},  // the fourth is not shown
      {{1, 2, 3, 4, 5, 6}, 6, {{6, 94}, {5, 95}, {4, 96}, {3, 97}, {2, 98}, {1, 99}}},
      {{2, 5, 2}, 3, {{5, 98}, {2, 99}, {2, 97}}},  // equal frequencies keep their order
      {{1, 5}, 1, {{1, 99}, {5, 98}}},
      {{1, 5}, 0, {{1, 99}, {5, 98}}},
  };
  for (const Case& c : cases) {
    views::graph::ProgramList list{};
    for (std::size_t e = 0; e < c.frequencies.size(); ++e)
      list[e] = {c.frequencies[e], 99.0 - static_cast<double>(e)};
    views::graph::sortByFrequency(list, c.count);
    std::vector<std::pair<double, double>> got;
    for (std::size_t e = 0; e < c.sorted.size(); ++e) got.emplace_back(list[e][0], list[e][1]);
    EXPECT_EQ(got, c.sorted) << c.count;
  }
}

TEST(GraphRowsTest, DecimalsAndPaddingWithAndWithoutPercent) {
  struct Case {
    double frequency;
    const char* hertz;
    const char* hertzPercent;
    const char* band;
    const char* bandPercent;
  };
  // Without percent, both rows write three decimals with the graph padding. With percent, the
  // padding goes: bandRow keeps one decimal, and hertzRow keeps three below 10, two below 100 and
  // one from 100 up.
  const Case cases[] = {
      {0.125, "    0.125", "0.125 |97", "    0.125", "0.1 |97"},
      {9.999, "    9.999", "9.999 |97", "    9.999", "10.0 |97"},
      {12.5, "  12.500", "12.50 |97", "  12.500", "12.5 |97"},
      {150.75, "150.750", "150.8 |97", "150.750", "150.8 |97"},
      {1234.5, "1234.500", "1234.5 |97", "1234.500", "1234.5 |97"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(views::graph::hertzRow(c.frequency, 97, false), c.hertz);
    EXPECT_EQ(views::graph::hertzRow(c.frequency, 97, true), c.hertzPercent);
    EXPECT_EQ(views::graph::bandRow(c.frequency, 97, false), c.band);
    EXPECT_EQ(views::graph::bandRow(c.frequency, 97, true), c.bandPercent);
  }
}

TEST(GraphDrawTest, MainViewColumnsFromTheLowestFrequency) {
  DetectionLists lists = bandsDetection();
  setList(lists, kSecondList, {9.5, 120.25, 3.75, 1000, 0.125}, 4);
  const DetectionLists stored = lists;
  // draw gives the rank values, sorts each shown list from the largest frequency, and reads each
  // column from the list's end, so rows run from the lowest frequency up.
  const views::graph::Drawing d = views::graph::draw(lists, View::Main, false);
  // The bars by the ranks as stored, before the drawing sorts.
  EXPECT_EQ(d.bars, views::graph::barPictures(stored, View::Main));
  EXPECT_EQ(d.bars[0], 2);
  // The Hz heading opens column 0, followed by the second list's four shown programs; the fifth,
  // 0.125, is left out. The main list's 0.5 still lands in column 1, and 120 is in no column.
  EXPECT_EQ(d.columns[0], (Lines{"  Hz", "    3.750", "    9.500", "120.250", "1000.000"}));
  EXPECT_EQ(d.columns[1], (Lines{"    0.500", "    9.999", "  20.500", "  33.000"}));
  EXPECT_EQ(d.columns[3], (Lines{"105.500", "108.000"}));
  EXPECT_EQ(d.columns[8], (Lines{"350.250"}));
  EXPECT_EQ(d.columns[13], (Lines{"600.000", "613.800"}));
  EXPECT_EQ(d.columns[14], Lines{});
  // The working copy keeps the order and the values the drawing gave it.
  EXPECT_EQ(lists[kMainList][0][0], 613.8);
  EXPECT_EQ(lists[kMainList][0][1], 99);
  EXPECT_EQ(lists[kMainList][12][0], 0.5);
  // Rank 13 gives 0.5 the value 100 - 13 = 87.
  EXPECT_EQ(lists[kMainList][12][1], 87);
  EXPECT_EQ(lists[kMainList][13][0], 120);  // generated, not sorted
  EXPECT_EQ(lists[kSecondList][0][0], 1000);
  EXPECT_EQ(lists[kSecondList][0][1], 96);
}

TEST(GraphDrawTest, PercentRowsCarryHundredLessTheRank) {
  DetectionLists lists{};
  setList(lists, kMainList, {105.5, 101.25, 140, 9.999}, 4);
  setList(lists, kSecondList, {0.125, 12.5}, 2);
  const views::graph::Drawing d = views::graph::draw(lists, View::Main, true);
  // The Hz column uses hertzRow, so 12.5 reads 12.50. The bands use bandRow, so 9.999 reads 10.0,
  // with its fourth-place value 96.
  EXPECT_EQ(d.columns[0], (Lines{"  Hz", "0.125 |99", "12.50 |98"}));
  EXPECT_EQ(d.columns[1], Lines{"10.0 |96"});
  EXPECT_EQ(d.columns[3], (Lines{"101.3 |98", "105.5 |99", "140.0 |97"}));
}

TEST(GraphDrawTest, DetailViewLeavesTheHzColumnEmptyAndTheDetailListUnsorted) {
  DetectionLists lists{};
  setList(lists, kMainList, {12, 300}, 2);
  setList(lists, kSecondList, {7.25}, 1);
  setList(lists, kDetailList, {55, 250, 57.5, 400}, 3);
  const views::graph::Drawing d = views::graph::draw(lists, View::Detail, false);
  EXPECT_EQ(d.bars[0], 0);
  EXPECT_EQ(d.columns[0], Lines{});
  EXPECT_EQ(d.columns[1], Lines{});
  // The detail list is read from its end without sorting, so 57.5 comes before 55. Its unshown 400
  // would be in column 9, and the main list's 12 is not drawn in column 1.
  EXPECT_EQ(d.columns[2], (Lines{"  57.500", "  55.000"}));
  EXPECT_EQ(d.columns[6], Lines{"250.000"});
  EXPECT_EQ(d.columns[9], Lines{});
  // The main list is sorted all the same.
  EXPECT_EQ(lists[kMainList][0][0], 300);
  EXPECT_EQ(lists[kDetailList][0][0], 55);
}

TEST(GraphHeaderTest, TextsOfBothViews) {
  const views::graph::HeaderTexts texts{"Data z detekce", "ze dne: ", "Komplex", "Detail"};
  EXPECT_EQ(views::graph::dateLine(texts, "10.12.2026"), "Data z detekce ze dne: 10.12.2026");
  // The main line is its label after seven blanks. The detail line is three blanks, the label, a
  // colon and two blanks before the name, which the main view ignores.
  EXPECT_EQ(views::graph::viewLine(texts, View::Main, "Krk"), "       Komplex");
  EXPECT_EQ(views::graph::viewLine(texts, View::Detail, "Krk"), "   Detail:  Krk");
  EXPECT_EQ(views::graph::switchCaption(texts, View::Main), ">>   Detail     ");
  EXPECT_EQ(views::graph::switchCaption(texts, View::Detail), ">>   Komplex     ");
}

}  // namespace
