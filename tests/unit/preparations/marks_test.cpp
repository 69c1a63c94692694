// A mark toggled in the working arrays and the stored record together, and put back in both when
// the file cannot be written; the rows of a list carrying the entry a click marks.
#include "preparations/marks.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "ui/form.h"
#include "ui/headless.h"

namespace {

using preparations::MarkPair;
using RowEntryOf = preparations::RowEntry;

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

// The working copy can differ from the stored record (a refill still to come): the toggle follows
// the stored mark, and a failed write gives each copy back its own value.
template <class T>
void expectOwnValuesBack(T working, T stored, T toggled) {
  T w = working, s = stored;
  T writtenWorking{}, writtenStored{};
  EXPECT_THROW(MarkPair(w, s).toggleAndWrite([&] {
    writtenWorking = w;
    writtenStored = s;
    throw std::runtime_error("disk full");
  }),
               std::runtime_error);
  EXPECT_EQ(writtenWorking, toggled);
  EXPECT_EQ(writtenStored, toggled);
  EXPECT_EQ(w, working) << "the working copy's own value";
  EXPECT_EQ(s, stored) << "the stored record's own value";
  MarkPair(w, s).toggleAndWrite([] {});
  EXPECT_EQ(w, toggled);
  EXPECT_EQ(s, toggled);
}

TEST(MarksTest, AFailedWritePutsEachCopyBackToItsOwnValue) {
  expectOwnValuesBack<std::uint8_t>(1, 0, 1);
  expectOwnValuesBack<std::uint8_t>(0, 1, 0);
  expectOwnValuesBack<std::uint8_t>(2, 1, 0);
  expectOwnValuesBack<std::uint16_t>(1, 0, 1);
  expectOwnValuesBack<std::uint16_t>(300, 1, 0);
  expectOwnValuesBack<double>(0.5, 1, 0);
  expectOwnValuesBack<double>(1, 0, 1);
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

// Each kind of row finds its mark: a product line by its entry, the Q Informatika row by the
// chakra list's colour entry, an own preparation in the pathogen record.
TEST(MarksTest, EachListsRowsFindTheirOwnMark) {
  auto store = std::make_unique<records::ResultsStore>();
  records::ResultsStore& s = *store;
  using preparations::RowEntry;
  struct Case {
    const char* what;
    MarkPair (*mark)(records::ResultsStore&, std::size_t, const RowEntry&);
    RowEntry row;
    std::uint8_t* working;
    std::uint8_t* stored;
  };
  const Case cases[] = {
      {"product line 2",
       preparations::productLineRowMark,
       {2, 4, false},
       &s.VVZAT[1][preparations::kProductLineList][1][2],
       &s.Klientdata.VZAT[1][preparations::kProductLineList][1][2]},
      {"Q Informatika",
       preparations::productLineRowMark,
       {0, 0, true},
       &s.VVZAT[1][preparations::kChakraList][preparations::kQColourEntry][2],
       &s.Klientdata.VZAT[1][preparations::kChakraList][preparations::kQColourEntry][2]},
      {"vitamin 3",
       preparations::vitaminRowMark,
       {3, 9, false},
       &s.VVZAT[1][preparations::kVitaminList][2][2],
       &s.Klientdata.VZAT[1][preparations::kVitaminList][2][2]},
      {"vegetotest item 1",
       preparations::vegetotestRowMark,
       {1, 5, false},
       &s.VVZAT[1][preparations::kVegetotestList][0][2],
       &s.Klientdata.VZAT[1][preparations::kVegetotestList][0][2]},
  };
  for (const Case& c : cases) {
    c.mark(s, 1, c.row).toggleAndWrite([] {});
    EXPECT_EQ(*c.working, 1) << c.what;
    EXPECT_EQ(*c.stored, 1) << c.what;
  }
  preparations::ownPreparationRowMark(s, 1, {2, 7, false}).toggleAndWrite([] {});
  EXPECT_EQ(s.Vnatog[1][1][2], 1);
  EXPECT_EQ(s.Klientdatapatog.Vnatog[1][1][2], 1);
}

// Rows with an entry carry it in the list; headings, separators and empty rows carry nothing.
TEST(MarksTest, ListRowsCarryTheEntryAClickMarks) {
  ui::HeadlessToolkit kit;
  ui::Form form(kit.app, "Form5");
  auto& list = form.add<ui::ListBox>("Frequency10");
  preparations::Rows rows(5);
  rows[0] = {"  95 %  OxyActin", 1, 31};
  rows[1] = {std::string(29, '_'), 0, 0, true};
  rows[2] = {"  Q Informatika", 0, 0, false, true};
  rows[3] = {"Heading:"};
  rows[4] = {"  70 %  Angel Wings", 2, 32};
  preparations::showRows(list, rows);
  EXPECT_EQ(list.Items(), preparations::rowTexts(rows));
  EXPECT_EQ(*preparations::rowEntry(list, 0), (RowEntryOf{1, 31, false}));
  EXPECT_EQ(*preparations::rowEntry(list, 2), (RowEntryOf{0, 0, true}));
  EXPECT_EQ(*preparations::rowEntry(list, 4), (RowEntryOf{2, 32, false}));
  for (int none : {1, 3, 5, -1}) EXPECT_EQ(preparations::rowEntry(list, none), nullptr) << none;

  constexpr preparations::MarkableList table[] = {
      {"Frequency10", preparations::supplementRowMark, preparations::MarkFile::Results, "ButtFr10"}};
  EXPECT_EQ(preparations::markableList(table, "Frequency10").refill, std::string("ButtFr10"));
  EXPECT_THROW(preparations::markableList(table, "Frequency3"), std::out_of_range);
}

}  // namespace
