// The ZK window in the program: opened from the results panel, its buttons change the counts of
// the shown detection, and Zavrit stores them, refills the panel and exports again. A results file
// replaced, removed or not writable since the client was opened is left alone, as are the counts
// when the window is closed any other way.
#include "views/zk_window.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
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

constexpr const char* kResultsHost = "C/WooFqDaz9/ClientDatFull/197503121.dat";
constexpr const char* kPng = "\x89PNG\r\n\x1a\n....";

// The stored value [k] of entry e of list l in detection 1, as the file holds it.
double storedValue(const std::string& file, int l, int e, int k) {
  double value = 0;
  std::memcpy(&value, file.data() + 8 + 1168 * (l - 1) + 16 * (e - 1) + 8 * (k - 1), sizeof value);
  return value;
}

int refuseWrites(sys::detail::FileOp op, const std::filesystem::path&) {
  return op == sys::detail::FileOp::Create ? ENOSPC : 0;
}

// The program with Novák's detection and the ZK window opened on it.
class ZkProgram : public testing_fixtures::ProgramFixture {
 public:
  views::TForm3* window = nullptr;
  int exports = 0;

  // Novák with one detection of two days ago: main list 5 of 7 programs, second list 2 of 3,
  // detail list 3 of 6 under the detail `detail`.
  void open(int detail) {
    kit.clock.set(sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0}));
    testing_fixtures::writeNovakCard();
    auto record = std::make_unique<records::Vysledkyklient>();
    records::clearResults(*record, kit.clock.now() - 2);
    record->AKTt[0][0] = 1;
    auto& lists = record->VHL[0];
    auto fill = [&lists](int l, std::vector<double> minutes, int shown) {
      double sum = 0;
      for (std::size_t e = 0; e < minutes.size(); ++e) {
        lists[l][e] = {100.0 * (l + 1) + static_cast<double>(e), minutes[e]};
        if (static_cast<int>(e) < shown) sum += minutes[e];
      }
      lists[l][69][0] = shown;
      lists[l][70] = {static_cast<double>(shown), sum};
      lists[l][71][0] = static_cast<double>(minutes.size());
    };
    fill(0, {1, 2, 3, 4, 5, 6, 7}, 5);
    fill(2, {10, 11, 12}, 2);
    fill(1, {5, 6, 7, 8, 9, 10}, 3);
    lists[1][72][0] = detail;
    lists[0][72][0] = 15 + 21 + (detail > 0 ? 18 : 0);
    root.put(kResultsHost, std::string(records::recordView(*record)));

    ASSERT_NO_FATAL_FAILURE(start());
    main().get<ui::Button>("Export").OnClick = [this] { ++exports; };
    kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
    ui::userClick(main().get("Otevrit"));
    ui::userClick(main().get("Frequencytlac"));
    window = &form<views::TForm3>("Form3");
    ASSERT_TRUE(window->Visible());
    ASSERT_EQ(kit.dialogs.takeLog(), Lines{});
  }
  ui::ListBox& list(const char* name) { return window->get<ui::ListBox>(name); }
  std::string text(const char* name) { return window->get<ui::Edit>(name).Text(); }
  void click(const char* name) { ui::userClick(window->get(name)); }
};

class ZkWindowTest : public ::testing::Test, protected ZkProgram {};

TEST_F(ZkWindowTest, ShowsTheDetectionInFull) {
  root.put("C/WooFqDaz9/PicWnvt/barvyp00.png", kPng);
  root.put("C/WooFqDaz9/PicWnvt/barvyp07.png", kPng);
  ASSERT_NO_FATAL_FAILURE(open(4));
  EXPECT_EQ(list("Frequency").Items(),
            (Lines{"Nelvo Komplex", "", "Frekvence:       Čas:", "kHz                  min.",
                   "__________________", "  100.000           1", "  101.000           2",
                   "  102.000           3", "  103.000           4", "  104.000           5",
                   "__________________", "  105.000           6", "  106.000           7", ""}));
  EXPECT_EQ(list("Frequency1").Items().front(), "Detail: Hrudník");
  EXPECT_EQ(list("Frequency1").Count(), 5 + 3 + 1 + 3 + 1);
  EXPECT_EQ(list("Frequency2").Count(), 5 + 2 + 1 + 1 + 1);
  EXPECT_EQ(list("Frequency5").Items(), Lines{"Data z detekce ze dne: 10.12.2026"});
  EXPECT_EQ(text("Poc_nalez"), "5");
  EXPECT_EQ(text("Cas_celk"), "15");
  EXPECT_EQ(text("Poc_nalez2"), "2");
  EXPECT_EQ(text("Cas_celk2"), "21");
  EXPECT_EQ(text("Poc_nalez1"), "3");
  EXPECT_EQ(text("Cas_celk1"), "18");
  EXPECT_EQ(text("Celkovytime"), "54");
  EXPECT_EQ(window->get<ui::Image>("Image1").Picture(), "C:\\WooFqDaz9\\PicWnvt\\barvyp07.png");
  EXPECT_EQ(window->moduleValue("Aktz"), "1");
  EXPECT_TRUE(main().get("Frequencytlac").Enabled());
}

// A missing level picture is the picture error, as with every picture of the program.
TEST_F(ZkWindowTest, AMissingLevelPictureIsReported) {
  root.put("C/WooFqDaz9/PicWnvt/barvyp00.png", kPng);
  kit.clock.set(sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0}));
  testing_fixtures::writeNovakCard();
  auto record = std::make_unique<records::Vysledkyklient>();
  records::clearResults(*record, kit.clock.now());
  record->AKTt[0][0] = 1;  // one detection without programs
  root.put(kResultsHost, std::string(records::recordView(*record)));
  ASSERT_NO_FATAL_FAILURE(start());
  kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
  ui::userClick(main().get("Otevrit"));
  ui::userClick(main().get("Frequencytlac"));
  const Lines log = kit.dialogs.takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("barvyp09.png"), std::string::npos) << log[0];
  EXPECT_TRUE(main().get("Frequencytlac").Enabled());
}

TEST_F(ZkWindowTest, ZavritStoresTheCountsRefillsThePanelAndExports) {
  ASSERT_NO_FATAL_FAILURE(open(4));
  main().get<ui::CheckBox>("UlozenoOK").SetChecked(true);
  click("Plus3F");
  click("Minus1S");
  click("Plus1D");
  EXPECT_EQ(text("Poc_nalez"), "5");  // g = s + 2: "+3" is refused
  click("Plus1F");
  EXPECT_EQ(text("Poc_nalez"), "6");
  EXPECT_EQ(text("Cas_celk"), "21");
  EXPECT_EQ(text("Celkovytime"), std::to_string(21 + 10 + 26));
  click("Zavrit");

  EXPECT_FALSE(window->Visible());
  const std::string file = root.get(kResultsHost);
  ASSERT_EQ(file.size(), sizeof(records::Vysledkyklient));
  EXPECT_EQ(storedValue(file, 1, 71, 1), 6);
  EXPECT_EQ(storedValue(file, 1, 71, 2), 21);
  EXPECT_EQ(storedValue(file, 3, 71, 1), 1);
  EXPECT_EQ(storedValue(file, 3, 71, 2), 10);
  EXPECT_EQ(storedValue(file, 2, 71, 1), 4);
  EXPECT_EQ(storedValue(file, 2, 71, 2), 26);
  EXPECT_EQ(storedValue(file, 1, 73, 1), 57);
  EXPECT_EQ(storedValue(file, 1, 70, 1), 5);  // the standard set stays as the scan made it
  EXPECT_EQ(main().get<ui::Edit>("Poc_nalez").Text(), "6");
  EXPECT_EQ(main().get<ui::Edit>("Celkovytime").Text(), "57");
  EXPECT_FALSE(main().get<ui::CheckBox>("UlozenoOK").Checked());
  EXPECT_EQ(exports, 1);
  EXPECT_TRUE(window->get("Zavrit").Visible());
  EXPECT_FALSE(std::filesystem::exists(root.host("C/WooFqDaz9/datZoomAddFr.dat")));
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});
}

TEST_F(ZkWindowTest, NoExportWithTheBlockingMarker) {
  root.put("C/WooFqDaz9/dBlc3.dat", "");
  ASSERT_NO_FATAL_FAILURE(open(0));
  click("Maxima");
  click("Zavrit");
  EXPECT_EQ(exports, 0);
  EXPECT_EQ(storedValue(root.get(kResultsHost), 1, 71, 1), 7);
}

// Without a detail list the D panel stays empty; its buttons change list 2 alone.
TEST_F(ZkWindowTest, DetectionWithoutDetailList) {
  ASSERT_NO_FATAL_FAILURE(open(0));
  EXPECT_EQ(list("Frequency1").Count(), 0);
  EXPECT_EQ(text("Poc_nalez1"), "");
  click("Plus3D");
  EXPECT_EQ(list("Frequency1").Count(), 0);
  EXPECT_EQ(text("Celkovytime"), "36");
  const auto& detail = main().store().vysledky[0][1];
  EXPECT_EQ(detail[70][0], 6);
  EXPECT_EQ(detail[70][1], 45);
  click("Maxima");
  EXPECT_EQ(text("Celkovytime"), std::to_string(28 + 33));
  EXPECT_EQ(main().store().vysledky[0][1][70][0], 6);
}

// Closing the window by its frame keeps the counts in the working array only.
TEST_F(ZkWindowTest, ClosingOtherwiseStoresNothing) {
  ASSERT_NO_FATAL_FAILURE(open(4));
  const std::string before = root.get(kResultsHost);
  click("Plus1F");
  ui::userClose(*window);
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(root.get(kResultsHost), before);
  EXPECT_EQ(main().store().vysledky[0][0][70][0], 6);
  EXPECT_EQ(main().store().Klientdata.VHL[0][0][70][0], 5);
  EXPECT_EQ(exports, 0);
}

struct ReplacedFile {
  const char* what;
  std::string content;  // "" removes the file
  const char* message;
};

TEST_F(ZkWindowTest, AResultsFileReplacedSinceOpeningIsNotWritten) {
  ASSERT_NO_FATAL_FAILURE(open(4));
  const ReplacedFile cases[] = {
      {"shorter", std::string(1000, 'x'),
       "The results file \"C:\\WooFqDaz9\\ClientDatFull\\197503121.dat\" was replaced or damaged since the "
       "client was opened: it is 1000 bytes long instead of 908120. The program counts were not saved and "
       "the file was left as it was. Open the client again."},
      {"removed", "",
       "The results file \"C:\\WooFqDaz9\\ClientDatFull\\197503121.dat\" of this client no longer exists. "
       "The "
       "program counts were not saved. Open the client again."},
  };
  window->Languagem = 1;
  click("Plus1F");
  for (const ReplacedFile& c : cases) {
    if (c.content.empty())
      std::filesystem::remove(root.host(kResultsHost));
    else
      root.put(kResultsHost, c.content);
    click("Zavrit");
    EXPECT_EQ(kit.dialogs.takeLog(), Lines{c.message}) << c.what;
    EXPECT_EQ(root.get(kResultsHost), c.content) << c.what;
    EXPECT_TRUE(window->Visible()) << c.what;
    EXPECT_TRUE(window->get("Zavrit").Visible()) << c.what;
    EXPECT_EQ(main().store().vysledky[0][0][70][0], 6) << c.what;
    EXPECT_EQ(main().store().Klientdata.VHL[0][0][70][0], 5) << c.what;
  }
  EXPECT_EQ(exports, 0);
}

// A save the disk refuses leaves the old file whole, the record as it was and the window open.
TEST_F(ZkWindowTest, AFailedSaveChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(open(4));
  const std::string before = root.get(kResultsHost);
  click("Plus1F");
  {
    sys::detail::ScopedFileOpHook hook(refuseWrites);
    click("Zavrit");
  }
  const Lines log = kit.dialogs.takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind("Error: ", 0), 0u) << log[0];
  EXPECT_EQ(root.get(kResultsHost), before);
  EXPECT_EQ(main().store().Klientdata.VHL[0][0][70][0], 5);
  EXPECT_TRUE(window->Visible());
  EXPECT_TRUE(window->get("Zavrit").Visible());
  EXPECT_EQ(exports, 0);
}

// Another client opened while the window shows this one's detection: nothing is stored into it.
TEST_F(ZkWindowTest, AnotherClientOpenedMeanwhileTakesNothing) {
  ASSERT_NO_FATAL_FAILURE(open(4));
  const std::string before = root.get(kResultsHost);
  click("Plus1F");
  main().get<ui::Edit>("PRSAdresaData").SetText("C:\\WooFqDaz9\\ClientDatFull\\other.dat");
  click("Zavrit");
  const Lines log = kit.dialogs.takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("197503121.dat"), std::string::npos) << log[0];
  EXPECT_EQ(root.get(kResultsHost), before);
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(exports, 0);
}

// Another window refilling the working array from the file (the results panel does) takes
// nothing from the counts the window shows: Zavrit stores them.
TEST_F(ZkWindowTest, AWorkingArrayRefilledMeanwhileKeepsTheShownCounts) {
  ASSERT_NO_FATAL_FAILURE(open(4));
  click("Plus1F");
  EXPECT_EQ(main().store().vysledky[0][0][70][0], 6);
  main().get<ui::Button>("ZapsatFr").Click();
  ASSERT_EQ(main().store().vysledky[0][0][70][0], 5);
  click("Plus1S");
  EXPECT_EQ(text("Poc_nalez"), "6");
  EXPECT_EQ(main().store().vysledky[0][0][70][0], 6);
  click("Zavrit");
  const std::string file = root.get(kResultsHost);
  EXPECT_EQ(storedValue(file, 1, 71, 1), 6);
  EXPECT_EQ(storedValue(file, 3, 71, 1), 3);
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});
}

// A scan stores a new detection in the slot the window shows: the window's counts belong to the
// detection before it and go nowhere.
TEST_F(ZkWindowTest, ADetectionReplacedMeanwhileTakesNothing) {
  ASSERT_NO_FATAL_FAILURE(open(4));
  const std::string before = root.get(kResultsHost);
  click("Plus1F");
  main().store().Klientdata.Vdatum[0] += 1;
  click("Maxima");
  const Lines log = kit.dialogs.takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind("Mezitím byl otevřen jiný klient", 0), 0u) << log[0];
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(root.get(kResultsHost), before);
  EXPECT_EQ(exports, 0);
}

struct FontCase {
  const char* stored;  // nullptr: no file
  int shown;
  int chosen;
  const char* written;  // nullptr: the file is removed
};

// The lists' font size comes from datZoomAddFr.dat and goes back to it with Zavrit; 8 is the
// default, kept without the file.
TEST(ZkWindowFontTest, ListFontSizeIsKept) {
  const FontCase cases[] = {
      {nullptr, 8, 12, "\x0c"},
      {"\x0b", 11, 8, nullptr},
      {"\x02", 5, 14, "\x0e"},
      {"\xff", 14, 14, "\x0e"},
  };
  for (const FontCase& c : cases) {
    ZkProgram run;
    if (c.stored) run.root.put("C/WooFqDaz9/datZoomAddFr.dat", c.stored);
    ASSERT_NO_FATAL_FAILURE(run.open(0));
    auto& size = run.window->get<ui::ScrollBar>("VelPismFr");
    EXPECT_EQ(size.Position(), c.shown) << c.shown;
    EXPECT_EQ(run.window->get("Frequency2").FontSize(), c.shown);
    ui::userScroll(size, c.chosen);
    EXPECT_EQ(run.window->get("Frequency").FontSize(), c.chosen);
    run.click("Zavrit");
    const auto file = run.root.host("C/WooFqDaz9/datZoomAddFr.dat");
    if (c.written)
      EXPECT_EQ(run.root.get("C/WooFqDaz9/datZoomAddFr.dat"), c.written) << c.shown;
    else
      EXPECT_FALSE(std::filesystem::exists(file)) << c.shown;
  }
}

struct ColourCase {
  std::vector<const char*> markers;
  ui::Color colour;
};

// The window's colour: teal or grey in the Mirt edition, else navy when dark, else light blue.
TEST(ZkWindowColourTest, EditionAndDarkMarkers) {
  const ColourCase cases[] = {
      {{}, 16746240},
      {{"DarkColor.dat"}, ui::clNavy},
      {{"VVnvt.DLL"}, ui::clTeal},
      {{"VVnvt.DLL", "DarkColor.dat"}, ui::clGray},
  };
  for (const ColourCase& c : cases) {
    ZkProgram run;
    for (const char* marker : c.markers) run.root.put(std::string("C/WooFqDaz9/") + marker, "");
    ASSERT_NO_FATAL_FAILURE(run.open(0));
    EXPECT_EQ(run.window->GetColor(), c.colour) << c.markers.size();
  }
}

// Every shown control lies inside its panel or the window, at the designed size and on the small
// screens' scale alike.
TEST(ZkWindowGeometryTest, EveryControlInsideTheWindow) {
  for (const bool small : {false, true}) {
    ZkProgram run;
    if (small) run.root.put("C/WooFqDaz9/ScaleWindows.dat", "");
    ASSERT_NO_FATAL_FAILURE(run.open(4));
    const views::TForm3& window = *run.window;
    EXPECT_EQ(window.ClientHeight(), small ? 491 : 628);
    for (const ui::Control* c : window.controls()) {
      if (!c->Visible() || c->kind() == ui::Kind::Timer) continue;
      const ui::Panel* panel = c->Parent();
      const int width = panel ? panel->Width() : window.ClientWidth();
      const int height = panel ? panel->Height() : window.ClientHeight();
      EXPECT_GE(c->Left(), 0) << c->Name() << (small ? " small" : "");
      EXPECT_GE(c->Top(), 0) << c->Name() << (small ? " small" : "");
      EXPECT_LE(c->Left() + c->Width(), width) << c->Name() << (small ? " small" : "");
      EXPECT_LE(c->Top() + c->Height(), height) << c->Name() << (small ? " small" : "");
    }
  }
}

}  // namespace
