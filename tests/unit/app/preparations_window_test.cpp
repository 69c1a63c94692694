// The preparations window in the program: a click marks a row and saves the results at once, a
// second click restores the mark and saves again; rows without an entry write nothing; a results
// file replaced or damaged since the client was opened is not written, nor is a failed save left
// half done; a window left open on a client or a detection no longer open writes nothing.
#include "preparations/preparations_window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client_fixture.h"
#include "preparations/marks.h"
#include "program_fixture.h"
#include "records/results_store.h"
#include "scanned_client.h"
#include "sys/datetime.h"
#include "sys/file_commit.h"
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

// The refill after a mark puts the marked entry wherever the record now ranks it: the selection
// follows the entry, never staying on the row it stood in (here the separator).
TEST_F(PreparationsWindowTest, TheMarkedEntryStaysSelectedWhereverTheRefillPutsIt) {
  auto& stored = main().store().Klientdata.Vprep[0];
  stored[2] = {33, 60, 0};
  window->get<ui::Button>("VyplnPrep").Click();
  ASSERT_EQ(list("Frequency10").Count(), 4);
  ASSERT_EQ(list("Frequency10").Items()[2], "     70 %  Angel Wings");
  stored[1][1] = 90;  // the record changed meanwhile: Angel Wings now above the limit
  ui::userClickItem(list("Frequency10"), 2);
  EXPECT_EQ(list("Frequency10").Items()[1], "•   90 %  Angel Wings");
  EXPECT_EQ(list("Frequency10").Items()[2], std::string(29, '_'));
  EXPECT_EQ(list("Frequency10").ItemIndex(), 1);
  EXPECT_EQ(storedMark(2), 1);
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});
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

// Two clients the program itself scanned, Novák (two detections) and Dvořák (one), and the
// preparations window opened on Novák.
class StalePreparationsWindowTest : public ::testing::Test, protected testing_fixtures::ProgramFixture {
 protected:
  static constexpr const char* kDvorakHost = "C/WooFqDaz9/ClientDatFull/198002011.dat";
  const double lastDay = sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0});
  std::string dvorakCard;
  preparations::TForm5* window = nullptr;

  void SetUp() override {
    // Supplements switched on, so that the scans recommend some.
    for (int n = 1; n <= 60; ++n) root.put("C/WooFqDaz9/PrepSwich/DopButt" + std::to_string(n) + ".dat", "");
    ASSERT_NO_THROW(testing_fixtures::layOutScannedClient(2, lastDay));
    dvorakCard = testing_fixtures::writeCard("Dvorak", "Petr", "01.02.1980", "198002011");
    kit.clock.set(lastDay + 0.1);
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openClient(dvorakCard));
    ASSERT_NO_FATAL_FAILURE(scan());
    ASSERT_NO_FATAL_FAILURE(openClient(testing_fixtures::kNovakCard));
    ui::userClick(main().get("Preparatytlac"));
    window = &form<preparations::TForm5>("Form5");
    ASSERT_TRUE(window->Visible());
    ASSERT_EQ(kit.dialogs.takeLog(), Lines{});
  }
  void openClient(const std::string& card) {
    kit.dialogs.queueChoice(card);
    ui::userClick(main().get("Otevrit"));
    ASSERT_EQ(kit.dialogs.takeLog(), Lines{});
  }
  // A scan of the open client; it says that it is done.
  void scan() {
    ui::userClick(main().get("Tlacitko"));
    ASSERT_EQ(kit.dialogs.takeLog(), Lines{"ZK Scan hotov."});
  }
  // The files as they are on disk once every change has landed.
  std::pair<std::string, std::string> files() {
    sys::waitForCommits();
    return {root.get(kResultsHost), root.get(kDvorakHost)};
  }
  // The first supplement row: a click on it would mark its preparation.
  int firstSupplement() {
    auto& supplements = window->get<ui::ListBox>("Frequency10");
    for (int r = 0; r < supplements.Count(); ++r)
      if (preparations::rowEntry(supplements, r)) return r;
    return -1;
  }
};

TEST_F(StalePreparationsWindowTest, AnotherClientOpenedMeanwhileTakesNoMark) {
  const int row = firstSupplement();
  ASSERT_GE(row, 0);
  ASSERT_NO_FATAL_FAILURE(openClient(dvorakCard));
  ASSERT_TRUE(window->Visible());
  const auto before = files();
  ASSERT_FALSE(before.second.empty());
  ui::userClickItem(window->get<ui::ListBox>("Frequency10"), row);
  EXPECT_EQ(kit.dialogs.takeLog(),
            Lines{"Mezitím byl otevřen jiný klient. Okno Přípravky ukazuje detekci souboru výsledků "
                  "„C:\\WooFqDaz9\\ClientDatFull\\197503121.dat“; označení nebylo uloženo. Zavřete okno "
                  "Přípravky a otevřete je znovu."});
  EXPECT_TRUE(files() == before) << "neither client's results file changed";
  EXPECT_TRUE(window->get("Frequency10").Enabled());
}

// A scan of the same client puts a new detection where the shown one was.
TEST_F(StalePreparationsWindowTest, ADetectionReplacedByAScanTakesNoMark) {
  const int row = firstSupplement();
  ASSERT_GE(row, 0);
  kit.clock.set(lastDay + 2);
  ASSERT_NO_FATAL_FAILURE(scan());
  const auto before = files();
  ui::userClickItem(window->get<ui::ListBox>("Frequency10"), row);
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{"Zobrazená detekce byla mezitím nahrazena novou. Označení nebylo "
                                         "uloženo. Zavřete okno Přípravky a otevřete je znovu."});
  EXPECT_TRUE(files() == before) << "the results file unchanged";

  // Opened again, the window shows the new detection and marks it.
  ui::userClick(main().get("Preparatytlac"));
  ui::userClickItem(window->get<ui::ListBox>("Frequency10"), firstSupplement());
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});
  EXPECT_TRUE(files().first != before.first) << "the mark saved";
}

}  // namespace
