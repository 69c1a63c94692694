// A mark toggled in the working arrays and the stored record together, and put back in both when
// the file cannot be written.
#include "preparations/marks.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using preparations::MarkPair;

TEST(MarksTest, AToggleChangesBothCopies) {
  struct Case {
    double before;
    double after;
  };
  // Bytes and words: 1 becomes 0, anything else 1. Program marks: non-zero becomes 0.
  for (const Case c : {Case{0, 1}, Case{1, 0}, Case{2, 1}}) {
    std::uint8_t w = static_cast<std::uint8_t>(c.before), s = w;
    MarkPair(w, s).toggleAndWrite([] {});
    EXPECT_EQ(w, c.after) << c.before;
    EXPECT_EQ(s, c.after) << c.before;
    std::uint16_t ww = static_cast<std::uint16_t>(c.before), ws = ww;
    MarkPair(ww, ws).toggleAndWrite([] {});
    EXPECT_EQ(ws, c.after) << c.before;
  }
  for (const Case c : {Case{0, 1}, Case{1, 0}, Case{0.5, 0}}) {
    double w = c.before, s = c.before;
    MarkPair(w, s).toggleAndWrite([] {});
    EXPECT_EQ(w, c.after) << c.before;
    EXPECT_EQ(s, c.after) << c.before;
  }
}

TEST(MarksTest, AFailedWriteLeavesBothAsTheyWere) {
  std::uint8_t w = 0, s = 0;
  bool sawToggled = false;
  EXPECT_THROW(MarkPair(w, s).toggleAndWrite([&] {
    sawToggled = s == 1;
    throw std::runtime_error("disk full");
  }),
               std::runtime_error);
  EXPECT_TRUE(sawToggled) << "the record is written with the new mark";
  EXPECT_EQ(w, 0);
  EXPECT_EQ(s, 0);
  MarkPair none;
  EXPECT_FALSE(none);
  bool wrote = false;
  none.toggleAndWrite([&] { wrote = true; });
  EXPECT_FALSE(wrote);
}

// A supplement's mark is found by its preparation number in the stored record, with a score.
TEST(MarksTest, ASupplementMarkFollowsItsPreparationNumber) {
  auto store = std::make_unique<records::ResultsStore>();
  auto& stored = store->Klientdata.Vprep[2];
  stored[0] = {31, 0, 0};  // no score: not a shown supplement
  stored[4] = {31, 80, 0};
  stored[5] = {32, 70, 1};
  EXPECT_EQ(preparations::supplementEntry(stored, 31), 4u);
  EXPECT_EQ(preparations::supplementEntry(stored, 99), std::nullopt);
  EXPECT_FALSE(preparations::supplementMark(*store, 2, 99));
  preparations::supplementMark(*store, 2, 31).toggleAndWrite([] {});
  EXPECT_EQ(stored[4][2], 1);
  EXPECT_EQ(store->VVprep[2][4][2], 1);
  EXPECT_EQ(stored[0][2], 0);
  preparations::findingMark(*store, 2, preparations::kVitaminList, 3).toggleAndWrite([] {});
  EXPECT_EQ(store->Klientdata.VZAT[2][preparations::kVitaminList][3][2], 1);
  EXPECT_EQ(store->VVZAT[2][preparations::kVitaminList][3][2], 1);
}

}  // namespace
