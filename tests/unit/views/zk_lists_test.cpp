// The ZK window's plain functions: the rows of a list with and without the percent column, the
// count buttons' conditions, the minute sums and total time they keep, "Max." and the side picture.
#include "views/zk_lists.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using views::zk::DetectionLists;
using views::zk::kDetailList;
using views::zk::kMainList;
using views::zk::kSecondList;
using views::zk::Step;

const views::zk::ColumnTexts kTexts{"Frequency:", "Time:", "Perc:"};
constexpr const char* kRule = "__________________";

// A list of programs (frequency, minutes) with `shown` of them shown and all generated.
void setList(DetectionLists& lists, int list, std::initializer_list<std::pair<double, double>> programs,
             double shown) {
  auto& l = lists[static_cast<std::size_t>(list)];
  int e = 0;
  double minutes = 0;
  for (const auto& [frequency, time] : programs) {
    l[static_cast<std::size_t>(e)] = {frequency, time};
    if (e < shown) minutes += time;
    ++e;
  }
  l[69][0] = shown;
  l[70] = {shown, minutes};
  l[71][0] = e;
}

// Main list 5 + 2 generated, second list 2 + 1, detail list 3 + 3 with detail `detail`; the
// total as a scan stores it.
DetectionLists detection(double detail) {
  DetectionLists lists{};
  setList(lists, kMainList,
          {{1.1, 1}, {22.22, 2}, {333.333, 3}, {4444.4444, 4}, {123456789, 5}, {7, 6}, {8, 7}}, 5);
  setList(lists, kSecondList, {{0.1, 10}, {9.99, 11}, {12, 12}}, 2);
  setList(lists, kDetailList, {{70, 5}, {71, 6}, {72, 7}, {73, 8}, {74, 9}, {75, 10}}, 3);
  lists[kDetailList][72][0] = detail;
  lists[kMainList][72][0] = 15 + 21 + (detail > 0 ? 18 : 0);
  return lists;
}

TEST(ZkListRowsTest, MainListWithoutPercentColumn) {
  EXPECT_EQ(views::zk::listRows(detection(0), kMainList, "Nelvo Komplex", kTexts, false),
            (Lines{"Nelvo Komplex", "", "Frequency:       Time:", "kHz                  min.", kRule,
                   "      1.100           1", "    22.220           2", "  333.333           3",
                   "  4444.444           4", "  123456789.000           5", kRule, "      7.000           6",
                   "      8.000           7", ""}));
}

// With the percent column the n-th program carries 100 - n; the main list puts its percentages
// five blanks after the minutes, the other lists seven.
TEST(ZkListRowsTest, PercentColumn) {
  const DetectionLists lists = detection(4);
  const Lines main = views::zk::listRows(lists, kMainList, "Nelvo Komplex", kTexts, true);
  EXPECT_EQ(main[2], "Frequency: Time: Perc:");
  EXPECT_EQ(main[3], "kHz            min.      %");
  EXPECT_EQ(main[5], "      1.100       1     99");
  EXPECT_EQ(main[9], "  123456789.000       5     95");
  EXPECT_EQ(main[11], "      7.000       6     94");

  const Lines second = views::zk::listRows(lists, kSecondList, "Nelvo small", kTexts, true);
  EXPECT_EQ(second, (Lines{"Nelvo small", "", "Frequency: Time: Perc:", "Hz              min.      %", kRule,
                           "      0.100       10       99", "      9.990       11       98", kRule,
                           "    12.000       12       97", ""}));
  const Lines detail = views::zk::listRows(lists, kDetailList, "Detail: Thorax", kTexts, true);
  EXPECT_EQ(detail[3], "kHz            min.      %");
  EXPECT_EQ(detail[7], "    72.000       7       97");
}

TEST(ZkListRowsTest, SecondListWithoutPercentColumnUsesHertz) {
  const Lines rows = views::zk::listRows(detection(0), kSecondList, "Nelvo small", kTexts, false);
  EXPECT_EQ(rows[3], "Hz                   min.");
  EXPECT_EQ(rows[5], "      0.100           10");
}

// A list without programs still shows its headings and both rules.
TEST(ZkListRowsTest, EmptyList) {
  EXPECT_EQ(
      views::zk::listRows(DetectionLists{}, kMainList, "Nelvo Komplex", kTexts, false),
      (Lines{"Nelvo Komplex", "", "Frequency:       Time:", "kHz                  min.", kRule, kRule, ""}));
}

struct CountCase {
  double stored;
  int count;
};

// Counts are rounded halves to even and never reach into the list's header entries.
TEST(ZkCountsTest, RoundedAndLimited) {
  const CountCase cases[] = {{2.5, 2}, {3.5, 4}, {2.4, 2}, {0, 0}, {-3, 0}, {69, 69}, {70, 69}, {1e6, 69}};
  for (const CountCase& c : cases) {
    views::zk::ProgramList list{};
    list[70][0] = c.stored;
    list[71][0] = c.stored;
    EXPECT_EQ(views::zk::shownCount(list), c.count) << c.stored;
    EXPECT_EQ(views::zk::generatedCount(list), c.count) << c.stored;
  }
}

struct StepCase {
  int s, g;
  Step step;
  std::optional<int> result;
};

TEST(ZkCountsTest, StepConditions) {
  const StepCase cases[] = {
      {1, 10, Step::Minus1, std::nullopt},  // one program always stays
      {1, 10, Step::Minus3, std::nullopt},
      {2, 10, Step::Minus3, std::nullopt},
      {2, 10, Step::Minus1, 1},
      {3, 10, Step::Minus3, std::nullopt},
      {4, 10, Step::Minus3, 1},
      {5, 7, Step::Plus3, std::nullopt},  // g = s + 2
      {5, 7, Step::Plus1, 6},
      {5, 8, Step::Plus3, 8},
      {7, 7, Step::Plus1, std::nullopt},
      {8, 7, Step::Plus1, std::nullopt},  // a damaged count above g only goes down
      {8, 7, Step::Minus1, 7},
  };
  for (const StepCase& c : cases)
    EXPECT_EQ(views::zk::steppedCount(c.s, c.g, c.step), c.result)
        << c.s << " of " << c.g << ", step " << static_cast<int>(c.step);
}

TEST(ZkCountsTest, StepKeepsMinutesAndTotalTime) {
  DetectionLists lists = detection(4);
  ASSERT_TRUE(views::zk::applyStep(lists, kMainList, Step::Plus1));
  EXPECT_EQ(lists[kMainList][70][0], 6);
  EXPECT_EQ(lists[kMainList][70][1], 21);
  EXPECT_EQ(lists[kMainList][69][0], 5);  // the standard set stays as the scan made it
  EXPECT_EQ(lists[kMainList][72][0], 21 + 21 + 18);

  ASSERT_TRUE(views::zk::applyStep(lists, kSecondList, Step::Minus1));
  EXPECT_EQ(lists[kSecondList][70][0], 1);
  EXPECT_EQ(lists[kSecondList][70][1], 10);
  EXPECT_EQ(lists[kMainList][72][0], 21 + 10 + 18);

  const DetectionLists before = lists;
  EXPECT_FALSE(views::zk::applyStep(lists, kSecondList, Step::Minus1));
  EXPECT_EQ(lists, before);
}

// Without a detail list its buttons change list 2's own entries, and the total ignores it.
TEST(ZkCountsTest, DetailListWithoutDetailStaysOutOfTheTotal) {
  DetectionLists lists = detection(0);
  ASSERT_TRUE(views::zk::applyStep(lists, kDetailList, Step::Plus3));
  EXPECT_EQ(lists[kDetailList][70][0], 6);
  EXPECT_EQ(lists[kDetailList][70][1], 45);
  EXPECT_EQ(lists[kMainList][72][0], 15 + 21);
}

TEST(ZkCountsTest, MaximumShowsEveryGeneratedProgram) {
  DetectionLists lists = detection(2);
  views::zk::applyMaximum(lists);
  EXPECT_EQ(lists[kMainList][70][0], 7);
  EXPECT_EQ(lists[kMainList][70][1], 28);
  EXPECT_EQ(lists[kSecondList][70][0], 3);
  EXPECT_EQ(lists[kSecondList][70][1], 33);
  EXPECT_EQ(lists[kDetailList][70][0], 6);
  EXPECT_EQ(lists[kDetailList][70][1], 45);
  EXPECT_EQ(lists[kMainList][72][0], 28 + 33 + 45);
  const Lines rows = views::zk::listRows(lists, kMainList, "Nelvo Komplex", kTexts, false);
  EXPECT_EQ(rows.size(), 5u + 7u + 2u);
  EXPECT_EQ(rows[rows.size() - 2], kRule);  // nothing below the second rule
  EXPECT_EQ(rows.back(), "");

  DetectionLists withoutDetail = detection(0);
  views::zk::applyMaximum(withoutDetail);
  EXPECT_EQ(withoutDetail[kDetailList], detection(0)[kDetailList]);
  EXPECT_EQ(withoutDetail[kMainList][72][0], 28 + 33);
}

struct PictureCase {
  int generated;
  const char* picture;
};

TEST(ZkLevelPictureTest, LevelsOfTheGeneratedCount) {
  const PictureCase cases[] = {
      {69, "barvyp00.png"}, {50, "barvyp00.png"}, {49, "barvyp01.png"}, {42, "barvyp01.png"},
      {41, "barvyp02.png"}, {35, "barvyp02.png"}, {34, "barvyp03.png"}, {29, "barvyp03.png"},
      {28, "barvyp04.png"}, {23, "barvyp04.png"}, {22, "barvyp05.png"}, {17, "barvyp05.png"},
      {16, "barvyp06.png"}, {12, "barvyp06.png"}, {11, "barvyp07.png"}, {7, "barvyp07.png"},
      {6, "barvyp08.png"},  {4, "barvyp08.png"},  {3, "barvyp09.png"},  {0, "barvyp09.png"},
  };
  for (const PictureCase& c : cases)
    EXPECT_EQ(views::zk::levelPicture(c.generated), c.picture) << c.generated;
}

}  // namespace
