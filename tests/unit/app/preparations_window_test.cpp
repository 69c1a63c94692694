// The preparations window in the program: a click marks a row and saves the results at once, a
// second click restores the mark and saves again; rows without an entry write nothing; a results
// file replaced or damaged since the client was opened is not written, nor is a failed save left
// half done.
#include "preparations/preparations_window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "program_fixture.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/files.h"
#include "ui/user_actions.h"

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kResults = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dat";
constexpr const char* kResultsHost = "C/WooFqDaz9/ClientDatFull/197503121.dat";
constexpr const char* kPathogensHost = "C/WooFqDaz9/ClientDatFull/197503121.dtt";
// Where the mark of supplement entry l (1-based) of detection 1 lies in the results file.
constexpr std::size_t markOffset(int l) {
  return 464458 + 6 * static_cast<std::size_t>(l - 1) + 4;
}

std::atomic<int> changes{0};
int countChange(sys::detail::FileOp, const std::filesystem::path&) {
  ++changes;
  return 0;
}
int refuseWrites(sys::detail::FileOp op, const std::filesystem::path&) {
  return op == sys::detail::FileOp::Create ? ENOSPC : 0;
}

class PreparationsWindowTest : public ::testing::Test, protected testing_fixtures::ProgramFixture {
 protected:
  preparations::TForm5* window = nullptr;

  // Novák with one detection: supplements 95 (OxyActin, 31) and 70 (Angel Wings, 32) around the
  // separator; own preparations beside them.
  void SetUp() override {
    kit.clock.set(sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0}));
    root.put("C/WooFqDaz9/Preparat.txt", "First\r\nSecond\r\n");
    testing_fixtures::writeNovakCard();
    auto record = std::make_unique<records::Vysledkyklient>();
    records::clearResults(*record, kit.clock.now() - 2);
    record->AKTt[0][0] = 1;
    record->Vprep[0][0] = {31, 95, 0};
    record->Vprep[0][1] = {32, 70, 0};
    root.put(kResultsHost, std::string(records::recordView(*record)));
    auto pathogens = std::make_unique<records::Vysledkyklientpatog>();
    pathogens->Vnatog[0][0] = {2, 90, 0};
    root.put(kPathogensHost, std::string(records::recordView(*pathogens)));

    ASSERT_NO_FATAL_FAILURE(start());
    kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
    ui::userClick(main().get("Otevrit"));
    ui::userClick(main().get("Preparatytlac"));
    window = &form<preparations::TForm5>("Form5");
    ASSERT_TRUE(window->Visible());
    ASSERT_EQ(kit.dialogs.takeLog(), Lines{});
  }
  ui::ListBox& list(const char* name) { return window->get<ui::ListBox>(name); }
  std::uint8_t storedMark(int l) {
    return static_cast<std::uint8_t>(root.get(kResultsHost).at(markOffset(l)));
  }
};

TEST_F(PreparationsWindowTest, ADoubleClickRestoresTheMarkWithASaveEachTime) {
  ASSERT_EQ(list("Frequency10").Items(),
            (Lines{"     95 %  OxyActin", std::string(29, '_'), "     70 %  Angel Wings"}));
  changes = 0;
  {
    sys::detail::ScopedFileOpHook hook(countChange);
    ui::userClickItem(list("Frequency10"), 0);
  }
  const int oneSave = changes;
  EXPECT_GT(oneSave, 0);
  EXPECT_EQ(storedMark(1), 1);
  EXPECT_EQ(list("Frequency10").Items().front(), "•   95 %  OxyActin");
  EXPECT_EQ(main().store().Klientdata.Vprep[0][0][2], 1);
  {
    sys::detail::ScopedFileOpHook hook(countChange);
    ui::userClickItem(list("Frequency10"), 0);
  }
  EXPECT_EQ(changes, 2 * oneSave);
  EXPECT_EQ(storedMark(1), 0);
  EXPECT_EQ(list("Frequency10").Items().front(), "     95 %  OxyActin");
  EXPECT_TRUE(list("Frequency10").Enabled());
}

TEST_F(PreparationsWindowTest, RowsWithoutAnEntryWriteNothing) {
  const std::string before = root.get(kResultsHost);
  changes = 0;
  {
    sys::detail::ScopedFileOpHook hook(countChange);
    ui::userClickItem(list("Frequency10"), 1);  // the separator
    ui::userClickItem(list("Frequency6"), 0);   // the empty first row
  }
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(root.get(kResultsHost), before);
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});
}

// Own preparations live in the pathogen file, which takes their marks.
TEST_F(PreparationsWindowTest, OwnPreparationMarksGoIntoThePathogenFile) {
  ASSERT_EQ(list("PreparatyVL").Items(), Lines{"     90 %  Second"});
  const std::string results = root.get(kResultsHost);
  ui::userClickItem(list("PreparatyVL"), 0);
  EXPECT_EQ(list("PreparatyVL").Items(), Lines{"•   90 %  Second"});
  EXPECT_EQ(root.get(kPathogensHost).at(840000 + 4), '\x01');
  EXPECT_EQ(root.get(kResultsHost), results);
}

struct ReplacedFile {
  const char* what;
  std::string content;  // "" removes the file
  const char* message;
};

// A results file that is no longer the client's record is left alone and the practitioner told.
TEST_F(PreparationsWindowTest, AResultsFileReplacedSinceOpeningIsNotWritten) {
  const ReplacedFile cases[] = {
      {"shorter", std::string(1000, 'x'),
       "The results file \"C:\\WooFqDaz9\\ClientDatFull\\197503121.dat\" was replaced or damaged since the "
       "client was opened: it is 1000 bytes long instead of 908120. The mark was not saved and the file was "
       "left as it was. Open the client again."},
      {"removed", "",
       "The results file \"C:\\WooFqDaz9\\ClientDatFull\\197503121.dat\" of this client no longer exists. "
       "The "
       "mark was not saved. Open the client again."},
  };
  main().session().Languagem = 1;
  window->Languagem = 1;
  for (const ReplacedFile& c : cases) {
    if (c.content.empty())
      std::filesystem::remove(root.host(kResultsHost));
    else
      root.put(kResultsHost, c.content);
    ui::userClickItem(list("Frequency10"), 0);
    EXPECT_EQ(kit.dialogs.takeLog(), Lines{c.message}) << c.what;
    EXPECT_EQ(root.get(kResultsHost), c.content) << c.what;
    EXPECT_EQ(main().store().Klientdata.Vprep[0][0][2], 0) << c.what;
  }
}

// A save the disk refuses leaves the old file whole and the mark in memory as it was.
TEST_F(PreparationsWindowTest, AFailedSaveChangesNothing) {
  const std::string before = root.get(kResultsHost);
  {
    sys::detail::ScopedFileOpHook hook(refuseWrites);
    ui::userClickItem(list("Frequency10"), 0);
  }
  const Lines log = kit.dialogs.takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind("Error: ", 0), 0u) << log[0];
  EXPECT_EQ(root.get(kResultsHost), before);
  EXPECT_EQ(main().store().Klientdata.Vprep[0][0][2], 0);
  EXPECT_EQ(main().store().VVprep[0][0][2], 0);
  EXPECT_TRUE(list("Frequency10").Enabled());
}

TEST_F(PreparationsWindowTest, InformationButtons) {
  ui::userClick(window->get("IPrepPrep"));
  ui::userClick(window->get("IZateze"));
  EXPECT_EQ(kit.shell.takeLog(),
            (Lines{"C:\\WooFqDaz9\\PicWnvt\\PreparatP.pdf", "C:\\WooFqDaz9\\PicWnvt\\ZatezP.pdf"}));
  ui::userClick(window->get("IVitMiner"));
  ui::userClick(window->get("IPrepPrepPrep"));
  const Lines log = kit.dialogs.takeLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].rfind("Jedná se pouze o odezvu!", 0), 0u);
  EXPECT_EQ(log[1], log[0]);
}

// The window is as wide as its shown columns ask, none of its controls outside it.
TEST_F(PreparationsWindowTest, CreationWidthFollowsTheShownColumns) {
  EXPECT_EQ(window->SirkaForm5, static_cast<int>(6.4 * window->get("Frequency10").Width() + 0.5));
  EXPECT_TRUE(window->get("PreparatyVL").Visible());
  EXPECT_FALSE(window->get("PreparatyVege").Visible());
  EXPECT_FALSE(window->get("Patogeny").Visible());
  for (const ui::Control* c : window->controls()) {
    if (!c->Visible() || c->kind() == ui::Kind::Timer) continue;
    EXPECT_LE(c->Left() + c->Width(), window->ClientWidth()) << c->Name();
    EXPECT_LE(c->Top() + c->Height(), window->ClientHeight()) << c->Name();
  }
  window->SetClientSize(window->ClientWidth() + 300, window->ClientHeight() + 200);
  EXPECT_EQ(window->get("Frequency10").Height(), static_cast<int>(0.88 * window->ClientHeight() + 0.5));
  const auto& close = window->get("Zavrit");
  EXPECT_LE(close.Left() + close.Width(), window->ClientWidth());
}

}  // namespace
