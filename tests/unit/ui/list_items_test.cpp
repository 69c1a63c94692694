// List rows that carry data beside their text, and the selection through a refill: it stays on
// the same item or on none, never on another item, a heading or a separator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/form.h"
#include "ui/headless.h"

namespace {

using Texts = std::vector<std::string>;

// What a row of a list of recommendations carries.
struct Entry {
  int number = 0;
  bool operator==(const Entry&) const = default;
};
struct OtherEntry {
  int number = 0;
  bool operator==(const OtherEntry&) const = default;
};

ui::ListItem row(std::string text, int number) {
  return {std::move(text), ui::ItemData(Entry{number})};
}

struct ListItemsTest : ::testing::Test {
  ui::HeadlessToolkit tk;
  ui::Form form{tk.app, "Form7"};
  ui::ListBox& list = form.add<ui::ListBox>("Seznam");
};

TEST_F(ListItemsTest, ItemDataComparesByTypeAndValue) {
  EXPECT_TRUE(ui::ItemData().empty());
  EXPECT_EQ(ui::ItemData(), ui::ItemData());
  EXPECT_EQ(ui::ItemData(Entry{3}), ui::ItemData(Entry{3}));
  EXPECT_NE(ui::ItemData(Entry{3}), ui::ItemData(Entry{4}));
  EXPECT_NE(ui::ItemData(Entry{3}), ui::ItemData(OtherEntry{3}));
  EXPECT_NE(ui::ItemData(Entry{0}), ui::ItemData());
  const ui::ItemData data(Entry{7});
  ASSERT_NE(data.get<Entry>(), nullptr);
  EXPECT_EQ(data.get<Entry>()->number, 7);
  EXPECT_EQ(data.get<OtherEntry>(), nullptr);
}

// The data goes in with the texts, and every way of changing the rows keeps the two in step.
TEST_F(ListItemsTest, RowsCarryTheirDataThroughEveryChange) {
  list.SetItemsWithData({row("Vitamin C", 31), {"_____", {}}, row("Zinc", 32)});
  EXPECT_EQ(list.Items(), (Texts{"Vitamin C", "_____", "Zinc"}));
  EXPECT_EQ(list.Data(0).get<Entry>()->number, 31);
  EXPECT_TRUE(list.Data(1).empty());
  EXPECT_EQ(list.FindData(ui::ItemData(Entry{32})), 2);
  EXPECT_EQ(list.FindData(ui::ItemData(Entry{99})), -1);
  EXPECT_EQ(list.FindData(ui::ItemData()), -1) << "an empty row is nothing to find";
  for (int beyond : {-1, 3, 100}) EXPECT_TRUE(list.Data(beyond).empty()) << beyond;

  list.Add("Selen");
  EXPECT_TRUE(list.Data(3).empty());
  EXPECT_EQ(list.Data(2).get<Entry>()->number, 32);
  list.SetItems(Texts{"a", "b"});
  EXPECT_TRUE(list.Data(0).empty()) << "rows set without data carry none";
  EXPECT_EQ(list.FindData(ui::ItemData(Entry{31})), -1);
  list.SetItemsWithData({row("Vitamin C", 31)});
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(list.Data(0).empty());
}

// A refill keeps the selection only where the same item stands again.
TEST_F(ListItemsTest, ARefillKeepsTheSelectionOnlyOnTheSameItem) {
  const std::vector<ui::ListItem> shown = {row("Vitamin C", 31), {"_____", {}}, row("Zinc", 32)};
  struct Case {
    const char* what;
    int selected;
    std::vector<ui::ListItem> refill;
    int expected;
  };
  const Case cases[] = {
      {"the same rows", 2, shown, 2},
      {"the same separator", 1, shown, 1},
      {"another item in the selected row's place", 0, {row("Selen", 33), {"_____", {}}, row("Zinc", 32)}, -1},
      {"a separator in its place", 2, {row("Vitamin C", 31), row("Zinc", 32), {"_____", {}}}, -1},
      {"the same text for another entry", 0, {row("Vitamin C", 35), {"_____", {}}}, -1},
      {"the item's text changed (its mark)", 0, {row("* Vitamin C", 31), {"_____", {}}}, -1},
      {"fewer rows", 2, {row("Vitamin C", 31)}, -1},
      {"no rows", 0, {}, -1},
  };
  for (const Case& c : cases) {
    list.SetItemsWithData(shown);
    list.SetItemIndex(c.selected);
    list.SetItemsWithData(c.refill);
    EXPECT_EQ(list.ItemIndex(), c.expected) << c.what;
  }

  // Rows without data are the same item by their text.
  list.SetItems(Texts{"a", "b", "c"});
  list.SetItemIndex(1);
  list.SetItems(Texts{"x", "b"});
  EXPECT_EQ(list.ItemIndex(), 1);
  list.SetItems(Texts{"x", "y", "b"});
  EXPECT_EQ(list.ItemIndex(), -1);
  list.SetItems(Texts{"b"});
  EXPECT_EQ(list.ItemIndex(), -1) << "a lost selection is not found again";
}

}  // namespace
