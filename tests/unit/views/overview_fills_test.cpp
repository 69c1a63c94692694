// What the overview windows show of a detection, without a window: pages and the column choice,
// the strip's column, the program list, the state and body pictures, and the shorter lists with
// longer rules that the overview asks of the shared list fills.
#include "views/overview_fills.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "preparations/list_fills.h"
#include "sys/datetime.h"

namespace {

using Lines = std::vector<std::string>;
const std::string kPic = "C:\\WooFqDaz9\\PicWnvt\\";

TEST(OverviewPages, CountRangeAndColumnChoice) {
  struct Case {
    int detections, pages;
  };
  // Ten detections make a page, with at least one page even for none: 23 need three pages.
  for (const Case c : {Case{0, 1}, {1, 1}, {10, 1}, {11, 2}, {23, 3}, {70, 7}})
    EXPECT_EQ(views::pageCount(c.detections), c.pages) << c.detections;

  struct Range {
    int detections, page, first, last;
  };
  for (const Range r :
       {Range{23, 1, 1, 10}, {23, 2, 11, 20}, {23, 3, 21, 23}, {0, 1, 1, 0}, {70, 7, 61, 70}}) {
    // Page p runs from 10 × (p - 1) + 1 to at most the detection count. Page 3 of 23 is 21 to 23,
    // and with no detections page 1 is the empty range 1 to 0.
    const views::Page p = views::pageOf(r.detections, r.page);
    EXPECT_EQ(p.first, r.first) << r.detections << "/" << r.page;
    EXPECT_EQ(p.last, r.last) << r.detections << "/" << r.page;
  }

  struct Choice {
    int detections, first, column, chosen;
  };
  // The chosen detection is the page's first plus the column when that detection exists, otherwise
  // the first itself. 21 + 2 = 23 is chosen, while 21 + 3 = 24 passes 23 and gives back 21.
  for (const Choice c : {Choice{23, 21, 0, 21},
                         {23, 21, 2, 23},
                         {23, 21, 3, 21},
                         {23, 21, 4, 21},
                         {23, 11, 9, 20},
                         {0, 1, 0, 1}})
    EXPECT_EQ(views::chosenDetection(c.detections, c.first, c.column), c.chosen)
        << c.first << "+" << c.column;
}

TEST(OverviewStrip, FirstCharsCountsCharactersNotBytes) {
  // Thirteen characters are kept, with the two-byte é counting once; a shorter text comes back
  // whole.
  EXPECT_EQ(views::firstChars("Australské květové esence", 13), "Australské kv");
  EXPECT_EQ(views::firstChars("Шюсслер соли", 3), "Шюс");
  EXPECT_EQ(views::firstChars("Joalis", 13), "Joalis");
  EXPECT_EQ(views::firstChars("", 13), "");
}

class OverviewColumn : public ::testing::Test {
 protected:
  std::unique_ptr<records::ResultsStore> store = std::make_unique<records::ResultsStore>();

  void SetUp() override {
    auto& chakras = store->VVZAT[1][2];
    chakras[48][0] = 33;                 // burden level
    chakras[52][1] = 5;                  // most burdened chakra
    chakras[51] = {4, 7, 0};             // follow-up program 4, Power program 7
    store->VVZAT[1][1][0] = {8, 90, 0};  // first product line: Australian flower essences
    auto& programs = store->vysledky[1];
    // Seven programs at steps of 1.25, from 1.25 to 8.75, so each row can be found by its text.
    for (int e = 0; e < 7; ++e) programs[0][static_cast<std::size_t>(e)][0] = 1.25 * (e + 1);
    programs[0][70][0] = 7;   // standard set
    programs[0][71][0] = 24;  // generated
    programs[1][72][0] = 3;   // body detail
    store->Klientdata.Vdatum[1] = sys::encodeDateTime({2026, 11, 30, 9, 0, 0, 0});
  }
};

TEST_F(OverviewColumn, ShowsTheDetectionOfItsSlot) {
  // Slot 2 reads index 1 of each store array, which is the detection SetUp fills.
  const views::StripColumn c = views::stripColumn(*store, 2, core::kCzech);
  EXPECT_EQ(c.date, "30.11.2026");
  EXPECT_EQ(c.chakraPicture, kPic + "5uBLUE.jpg");
  EXPECT_EQ(c.levelPicture, kPic + "PocetAAA2.jpg");
  EXPECT_EQ(c.level, "33");
  EXPECT_EQ(c.programsPicture, kPic + "FreqPic3.jpg");
  EXPECT_EQ(c.productLine, "Australské kv");
  // The test bounds the Power program's text at 13 characters of at most two bytes each.
  EXPECT_LE(c.powerProgram.size(), 13u * 2);
  EXPECT_FALSE(c.powerProgram.empty());
  EXPECT_FALSE(c.followUpProgram.empty());
  EXPECT_FALSE(c.detail.empty());
  // With seven in the standard set, the column lists the first five, 1.250 to 6.250.
  ASSERT_EQ(c.frequencies.size(), 5u);
  EXPECT_NE(c.frequencies[0].find("1.250"), std::string::npos);
  EXPECT_NE(c.frequencies[4].find("6.250"), std::string::npos);
}

TEST_F(OverviewColumn, LeavesOutWhatTheDetectionLacks) {
  // A second value of 0 for the first product line drops its name, and zeros in chakra entry 51
  // drop both programs. A standard set of 2 gives two frequency rows.
  store->VVZAT[1][1][0] = {8, 0, 0};
  store->VVZAT[1][2][51] = {0, 0, 0};
  store->vysledky[1][0][70][0] = 2;
  const views::StripColumn c = views::stripColumn(*store, 2, core::kEnglish);
  EXPECT_EQ(c.productLine, "");
  EXPECT_EQ(c.powerProgram, "");
  EXPECT_EQ(c.followUpProgram, "");
  EXPECT_EQ(c.frequencies.size(), 2u);
  // An empty slot shows the "no chakra" picture and no frequency.
  const views::StripColumn empty = views::stripColumn(*store, 3, core::kEnglish);
  EXPECT_EQ(empty.chakraPicture, kPic + "0uNULA.jpg");
  EXPECT_EQ(empty.programsPicture, kPic + "FreqPic0.jpg");
  EXPECT_TRUE(empty.frequencies.empty());
}

TEST_F(OverviewColumn, ProgramListRowsAndTheirMarks) {
  auto& programs = store->vysledky[1];
  programs[0][72][1] = 1;         // main programs marked
  store->VVZAT[1][2][52][2] = 1;  // Power program marked
  const preparations::Rows rows = views::programRows(store->VVZAT[1], programs, core::kCzech, "Unit26");
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0].text, "Programy z FQ Tirsel");
  EXPECT_EQ(rows[2].text.rfind("•  ", 0), 0u);
  EXPECT_EQ(rows[1].text.rfind("    ", 0), 0u);
  EXPECT_EQ(rows[3].text, "");
  EXPECT_EQ(rows[4].text, "•  Nelvo Komplex");
  EXPECT_EQ(rows[5].text, "    Nelvo Small");
  EXPECT_EQ(rows[6].text.rfind("    Detail: ", 0), 0u);
  // The header and the blank row carry entry 0; every other row carries its own row number.
  const std::vector<int> entries = {0, 1, 2, 0, 4, 5, 6};
  for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r].entry, entries[r]) << r;

  programs[1][72][0] = 0;  // no body detail: no detail row
  EXPECT_EQ(views::programRows(store->VVZAT[1], programs, core::kCzech, "Unit26").size(), 6u);
}

TEST(OverviewState, PicturesByTheStateBefore) {
  struct Case {
    int pocA;
    const char* before;
    const char* after;
  };
  // The picture before is 07 from 70 up, 06 from 65 to 69 and 05 below. The picture after is 05
  // from 80 up, 04 from 70 to 79, 02 from 65 to 69 and 01 below.
  for (const Case c : {Case{100, "pict07", "pict05"},
                       {80, "pict07", "pict05"},
                       {79, "pict07", "pict04"},
                       {70, "pict07", "pict04"},
                       {69, "pict06", "pict02"},
                       {65, "pict06", "pict02"},
                       {64, "pict05", "pict01"},
                       {0, "pict05", "pict01"}}) {
    const views::StatePictures p = views::statePictures(c.pocA);
    EXPECT_EQ(p.before, kPic + c.before + ".jpg") << c.pocA;
    EXPECT_EQ(p.after, kPic + c.after + ".jpg") << c.pocA;
  }
}

TEST(OverviewState, BodyPictureOfTheMostBurdenedChakra) {
  // Chakras 1 to 7 each have a picture; 0 and 8, outside that range, give an empty name.
  EXPECT_EQ(views::bodyPicture(1), kPic + "1RED.jpg");
  EXPECT_EQ(views::bodyPicture(7), kPic + "7PURPLE.jpg");
  EXPECT_EQ(views::bodyPicture(0), "");
  EXPECT_EQ(views::bodyPicture(8), "");
}

// The overview's lists through the shared fills: the first 20 supplements and vitamins, the
// first 16 burdens, and their own rule lengths; the separator rule is the shared one.
TEST(OverviewLists, FirstEntriesAndLongerRules) {
  auto store = std::make_unique<records::ResultsStore>();
  auto& prep = store->VVprep[0];
  for (int l = 0; l < 25; ++l)
    prep[static_cast<std::size_t>(l)] = {31, static_cast<std::uint16_t>(97 - l), 0};
  preparations::FillOptions o{core::kCzech, 80, true, "Unit26"};
  o.lastEntry = 20;
  const preparations::Rows supplements = preparations::supplementRows(prep, o);
  EXPECT_EQ(supplements.size(), 21u);  // 20 entries and the separator after the score 80
  EXPECT_TRUE(supplements[18].separator);
  EXPECT_EQ(supplements.back().entry, 20);

  auto& burdens = store->VVZAT[0][0];
  for (int e = 0; e < 20; ++e)
    burdens[static_cast<std::size_t>(e)] = {5, static_cast<std::uint8_t>(95 - 2 * e), 0};
  burdens[52][0] = 20;
  o.lastEntry = 16;
  o.nameRule = 20;
  const preparations::Columns columns = preparations::burdenColumns(store->VVZAT[0], o, true);
  ASSERT_EQ(columns.names.size(), 17u);  // 16 burdens, the separator after 81 %
  // The separator at index 8 is as long as nameRule in the names and four underscores in the
  // percents.
  EXPECT_EQ(columns.names[8].text, std::string(20, '_'));
  EXPECT_EQ(columns.percents[8].text, "____");

  store->VVZAT[0][1][0] = {3, 90, 0};
  store->VVZAT[0][1][1] = {4, 60, 0};
  store->VVZAT[0][1][52][0] = 2;
  o.nameRule = 25;
  const preparations::Columns lines = preparations::productLineColumns(store->VVZAT[0], o);
  ASSERT_EQ(lines.names.size(), 5u);
  // With nameRule at 25, this rule takes the new length.
  EXPECT_EQ(lines.names[3].text, std::string(25, '_'));
}

}  // namespace
