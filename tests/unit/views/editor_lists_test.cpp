// The results editor's plain functions: the pages of the left list and their relevance pictures,
// the order by frequency, the composed list and the Export record "Save" writes.
#include "views/editor_lists.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
namespace editor = views::editor;

constexpr const char* kPictures = "C:\\WooFqDaz9\\PicWnvt\\Prefrence";

std::string picture(int n) {
  return kPictures + std::to_string(n) + ".jpg";
}

// A detection whose main list has `count` programs generated: program e at 1000 - e kHz for e
// minutes (so that the relevance order is also the order of frequency).
std::unique_ptr<editor::StoredLists> stored(int count) {
  auto lists = std::make_unique<editor::StoredLists>();
  auto& main = (*lists)[0];
  for (int e = 1; e <= count; ++e)
    main[static_cast<std::size_t>(e - 1)] = {1000.0 - e, static_cast<double>(e)};
  main[71] = {static_cast<double>(count), count * (count + 1) / 2.0};
  return lists;
}

TEST(EditorListsTest, LoadedProgramsCarryTheirPlaceAsRank) {
  auto s = stored(3);
  (*s)[2][0] = {12.5, 7};
  (*s)[1][72][0] = 4;
  const editor::EditorLists lists = editor::loadLists(*s);
  EXPECT_EQ(lists[0][0], (std::array<double, 3>{999, 1, 1}));
  EXPECT_EQ(lists[0][2], (std::array<double, 3>{997, 3, 3}));
  EXPECT_EQ(lists[2][0], (std::array<double, 3>{12.5, 7, 1}));
  EXPECT_EQ(lists[0][71], (std::array<double, 3>{3, 6, 72}));
  EXPECT_EQ(editor::detailChoice(lists), 4);
  EXPECT_EQ(editor::programCount(lists[0]), 3);
  EXPECT_EQ(editor::programMinutes(lists[0]), 6);
}

// A damaged count never reaches into the list's header; halves round to even.
TEST(EditorListsTest, ProgramCountStaysWithinTheProgramEntries) {
  struct Case {
    double generated;
    int count;
    bool secondPage;
  };
  const Case cases[] = {{0, 0, false},  {35, 35, false}, {35.5, 36, true}, {36, 36, true},
                        {69, 69, true}, {250, 69, true}, {-4, 0, false},   {34.5, 34, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.generated);
    editor::EditorList list{};
    list[71][0] = c.generated;
    EXPECT_EQ(editor::programCount(list), c.count);
    EXPECT_EQ(editor::hasSecondPage(list), c.secondPage);
  }
}

TEST(EditorListsTest, PagesOfThirtyFivePrograms) {
  const editor::EditorLists lists = editor::loadLists(*stored(69));
  const editor::Page first = editor::pageOf(lists[0], true);
  ASSERT_EQ(first.rows.size(), 35u);
  EXPECT_EQ(first.rows[0], "  999.000                1");
  EXPECT_EQ(first.rows[34], "  965.000                35");
  EXPECT_EQ(first.pictures[0], picture(1));
  EXPECT_EQ(first.pictures[34], picture(35));

  const editor::Page second = editor::pageOf(lists[0], false);
  ASSERT_EQ(second.rows.size(), 34u);
  EXPECT_EQ(second.rows[0], "  964.000                36");
  EXPECT_EQ(second.rows[33], "  931.000                69");
  // Ranks above 35 share the last picture; the place without a program shows none.
  EXPECT_EQ(second.pictures[0], picture(35));
  EXPECT_EQ(second.pictures[33], picture(35));
  EXPECT_EQ(second.pictures[34], picture(0));
}

TEST(EditorListsTest, ShortListsAndRowPadding) {
  editor::EditorLists lists{};
  auto& small = lists[2];
  small[0] = {0.5, 3, 1};
  small[1] = {12345.678, 10, 2};
  small[71][0] = 2;
  const editor::Page first = editor::pageOf(small, true);
  EXPECT_EQ(first.rows, (Lines{"      0.500                3", "  12345.678                10"}));
  EXPECT_EQ(first.pictures[1], picture(2));
  EXPECT_EQ(first.pictures[2], picture(0));
  // Nothing on a second page of a short list, every place without a picture of its own.
  const editor::Page second = editor::pageOf(small, false);
  EXPECT_EQ(second.rows, Lines{});
  for (const std::string& p : second.pictures) EXPECT_EQ(p, picture(0));
}

TEST(EditorListsTest, RelevancePictures) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {35, 35}, {36, 35}, {69, 35}, {-1, 0}};
  for (const auto& [rank, file] : cases) EXPECT_EQ(editor::relevancePicture(rank), picture(file)) << rank;
}

TEST(EditorListsTest, ARowOfAPagePicksItsProgram) {
  EXPECT_EQ(editor::pickedProgram(0, true), 1);
  EXPECT_EQ(editor::pickedProgram(34, true), 35);
  EXPECT_EQ(editor::pickedProgram(0, false), 36);
  EXPECT_EQ(editor::pickedProgram(33, false), 69);
}

// Highest frequency first, each program with its minutes and rank; equal frequencies keep their
// order and the entries beyond the count stay where they are.
TEST(EditorListsTest, OrderByFrequency) {
  editor::EditorList list{};
  const double programs[][2] = {{5, 1}, {700, 2}, {5, 3}, {0.25, 4}, {9000, 5}, {700, 6}, {20000, 7}};
  for (std::size_t e = 0; e < std::size(programs); ++e)
    list[e] = {programs[e][0], programs[e][1], static_cast<double>(e + 1)};
  editor::orderByFrequency(list, 6);
  const std::array<double, 3> expected[] = {{9000, 5, 5}, {700, 2, 2},  {700, 6, 6},  {5, 1, 1},
                                            {5, 3, 3},    {0.25, 4, 4}, {20000, 7, 7}};
  for (std::size_t e = 0; e < std::size(expected); ++e) EXPECT_EQ(list[e], expected[e]) << e;

  // The longest list: 69 programs in the relevance order, lowest frequency first.
  editor::EditorList full{};
  for (int e = 1; e <= 69; ++e)
    full[static_cast<std::size_t>(e - 1)] = {static_cast<double>(e), 1, double(e)};
  full[69] = {4, 4, 70};
  editor::orderByFrequency(full, 250);
  for (int e = 1; e <= 69; ++e) EXPECT_EQ(full[static_cast<std::size_t>(e - 1)][2], 70 - e) << e;
  EXPECT_EQ(full[69], (std::array<double, 3>{4, 4, 70}));
}

TEST(EditorListsTest, UnitCodes) {
  EXPECT_EQ(editor::unitCode(editor::kMainList), 1);
  EXPECT_EQ(editor::unitCode(editor::kDetailList), 1);
  EXPECT_EQ(editor::unitCode(editor::kSmallList), 2);
}

TEST(ComposedListTest, AddRemoveClear) {
  editor::ComposedList list;
  EXPECT_TRUE(list.add(100.5, 4, 1));
  EXPECT_TRUE(list.add(100.5, 4, 1));  // the same program twice
  EXPECT_TRUE(list.add(7.25, 2.5, 2));
  EXPECT_TRUE(list.add(3, 3.5, 1));
  EXPECT_EQ(list.count(), 4);
  // Each program's minutes rounded, halves to even.
  EXPECT_EQ(list.minutes(), 4 + 4 + 2 + 4);
  EXPECT_EQ(list.rows(),
            (Lines{"  100.500            kHz          4", "  100.500            kHz          4",
                   "      7.250              Hz          2.5", "      3.000            kHz          3.5"}));

  struct Removal {
    int n;
    bool done;
    int count, minutes;
    double firstFrequency;
  };
  const Removal removals[] = {{0, false, 4, 14, 100.5}, {5, false, 4, 14, 100.5}, {3, true, 3, 12, 100.5},
                              {1, true, 2, 8, 100.5},   {1, true, 1, 4, 3},       {2, false, 1, 4, 3}};
  for (const Removal& r : removals) {
    SCOPED_TRACE(r.n);
    EXPECT_EQ(list.remove(r.n), r.done);
    EXPECT_EQ(list.count(), r.count);
    EXPECT_EQ(list.minutes(), r.minutes);
    EXPECT_EQ(list.entries()[0].frequency, r.firstFrequency);
  }
  EXPECT_EQ(list.rows(), (Lines{"      3.000            kHz          3.5"}));
  // The places left free hold nothing.
  EXPECT_EQ(list.entries()[1].frequency, 0);
  EXPECT_EQ(list.entries()[1].unit, 0);

  list.clear();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.minutes(), 0);
  EXPECT_EQ(list.rows(), Lines{});
}

// A code neither kHz nor Hz keeps the unit of the row before.
TEST(ComposedListTest, AnUnknownUnitKeepsTheOneBefore) {
  editor::ComposedList list;
  list.add(1, 1, 7);
  list.add(2, 2, 2);
  list.add(3, 3, 0);
  EXPECT_EQ(list.rows(), (Lines{"      1.000                1", "      2.000              Hz          2",
                                "      3.000              Hz          3"}));
}

TEST(ComposedListTest, SeventyProgramsAtMost) {
  editor::ComposedList list;
  for (int n = 1; n <= 70; ++n) ASSERT_TRUE(list.add(n, 1, 1)) << n;
  EXPECT_TRUE(list.full());
  EXPECT_FALSE(list.add(71, 1, 1));
  EXPECT_EQ(list.count(), 70);
  EXPECT_EQ(list.minutes(), 70);
  EXPECT_EQ(list.entries()[69].frequency, 70);
  ASSERT_TRUE(list.remove(1));
  EXPECT_FALSE(list.full());
  EXPECT_TRUE(list.add(71, 1, 1));
  EXPECT_EQ(list.entries()[69].frequency, 71);
}

TEST(ComposedListTest, ExportRecordWithAddedMinutes) {
  editor::ComposedList list;
  list.add(100.5, 4, 1);
  list.add(200.25, 5, 1);
  list.add(7.5, 6, 2);
  const records::Export five = editor::exportRecord(list, 5);
  EXPECT_EQ(five.PC, (std::array<std::int32_t, 3>{3, 30, -3}));
  EXPECT_EQ(five.VHL[0], (std::array<double, 3>{100.5, 9, 1}));
  EXPECT_EQ(five.VHL[1], (std::array<double, 3>{200.25, 10, 1}));
  EXPECT_EQ(five.VHL[2], (std::array<double, 3>{7.5, 11, 2}));
  // Every place of the record gets the added minutes, as the export reads only the counted ones.
  EXPECT_EQ(five.VHL[3], (std::array<double, 3>{0, 5, 0}));
  EXPECT_EQ(five.VHL[69], (std::array<double, 3>{0, 5, 0}));

  const records::Export none = editor::exportRecord(list, 0);
  EXPECT_EQ(none.PC, (std::array<std::int32_t, 3>{3, 15, -3}));
  EXPECT_EQ(none.VHL[2], (std::array<double, 3>{7.5, 6, 2}));
  EXPECT_EQ(none.VHL[3], (std::array<double, 3>{0, 0, 0}));
}

}  // namespace
