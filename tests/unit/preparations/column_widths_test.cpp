// How lists share the width a window has grown by: toward the widths their longest names want,
// all in step, then alike up to their most; a column that keeps its width keeps it.
#include "preparations/column_widths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using preparations::ColumnRoom;
using preparations::columnRoom;
using preparations::grownWidths;

TEST(ColumnWidths, GrowthGoesFirstWhereNamesAreCut) {
  // Supplements that want 100 more, vitamins 50 more, percentages that keep their width.
  const std::vector<ColumnRoom> columns = {{180, 280, 360}, {200, 250, 400}, {50, 50, 50}};
  struct Case {
    const char* what;
    int growth;
    std::vector<int> widths;
  };
  const Case cases[] = {
      {"no growth", 0, {180, 200, 50}},
      {"a smaller window than designed", -40, {180, 200, 50}},
      {"part of the names' need, shared in step", 30, {200, 210, 50}},
      {"all of it", 150, {280, 250, 50}},
      {"more: alike toward the most", 150 + 115, {280 + 40, 250 + 75, 50}},
      {"beyond the most", 5000, {360, 400, 50}},
  };
  for (const Case& c : cases) EXPECT_EQ(grownWidths(columns, c.growth), c.widths) << c.what;
}

TEST(ColumnWidths, NeverMoreThanTheGrowth) {
  const std::vector<ColumnRoom> columns = {{97, 131, 194}, {61, 61, 122}, {33, 77, 77}, {140, 140, 140}};
  for (int growth = 0; growth < 400; growth += 7) {
    int added = 0;
    const std::vector<int> widths = grownWidths(columns, growth);
    for (std::size_t i = 0; i < columns.size(); ++i) {
      EXPECT_GE(widths[i], columns[i].designed);
      EXPECT_LE(widths[i], columns[i].most);
      added += widths[i] - columns[i].designed;
    }
    EXPECT_LE(added, growth);
    // All of it used while the columns can take it, but for a pixel of rounding each.
    const int capacity = (131 - 97) + (77 - 33) + (194 - 131) + (122 - 61);
    EXPECT_GE(added, std::min(growth, capacity) - static_cast<int>(columns.size())) << growth;
  }
}

TEST(ColumnWidths, TheWantedWidthFollowsTheListFont) {
  struct Case {
    int designed, wanted, font;
    int expectedWanted, expectedMost;
  };
  const Case cases[] = {
      {180, 310, 8, 310, 360},   // the designed font
      {180, 310, 10, 387, 387},  // larger names want more than twice the width
      {170, 170, 6, 170, 340},   // never less than designed
      {200, 240, 0, 200, 400},   // no font size read
  };
  for (const Case& c : cases) {
    const ColumnRoom r = columnRoom(c.designed, c.wanted, c.font);
    EXPECT_EQ(r.designed, c.designed);
    EXPECT_EQ(r.wanted, c.expectedWanted) << c.font;
    EXPECT_EQ(r.most, c.expectedMost) << c.font;
  }
}

}  // namespace
