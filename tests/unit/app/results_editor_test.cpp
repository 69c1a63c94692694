// The results editor in the program, on a detection made by the program's own scan: "Save" writes
// the export record, unchecks UlozenoOK and clicks the main window's export and therapy by name; a
// write that fails, a scan made meanwhile or another client opened leaves the list where it was
// and hands nothing on; Konec keeps the list font.
#include "views/results_editor.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "core/catalogue.h"
#include "picture_files.h"
#include "program_fixture.h"
#include "records/results_store.h"
#include "scanned_client.h"
#include "sys/datetime.h"
#include "sys/files.h"
#include "sys/numbers.h"
#include "ui/services.h"
#include "ui/user_actions.h"

namespace {

using Lines = std::vector<std::string>;
using sys::detail::FileOp;

constexpr const char* kExportFile = "C:\\WooFqDaz9\\qFqEdit.dat";
constexpr const char* kExportHost = "C/WooFqDaz9/qFqEdit.dat";
constexpr const char* kResults = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dat";

double lastScan() {
  return sys::encodeDateTime({2026, 12, 10, 10, 0, 0, 0});
}

// The program with Novák's one scanned detection open in the editor; the main window's export and
// therapy buttons note their clicks.
class EditorProgram : public testing_fixtures::ProgramFixture {
 public:
  views::TForm17* editor = nullptr;
  Lines clicks;

  void open() {
    testing_fixtures::layOutScannedClient(1, lastScan());
    const std::string picture(reinterpret_cast<const char*>(testing_fixtures::kOnePixelPng),
                              sizeof testing_fixtures::kOnePixelPng);
    for (int n = 0; n <= 35; ++n)
      root.put("C/WooFqDaz9/PicWnvt/Prefrence" + std::to_string(n) + ".jpg", picture);
    kit.clock.set(lastScan() + 2);
    ASSERT_NO_FATAL_FAILURE(start());
    for (const char* name : {"Export", "Therapytlac"})
      main().get<ui::Button>(name).OnClick = [this, name] {
        clicks.push_back(std::string(name) + (sys::FileExists(kExportFile) ? " with" : " without") +
                         " qFqEdit.dat, editor " + (editor->Visible() ? "open" : "closed"));
      };
    kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
    ui::userClick(main().get("Otevrit"));
    ui::userClick(main().get("Frqadd"));
    editor = &form<views::TForm17>("Form17");
    ASSERT_TRUE(editor->Visible());
    ASSERT_EQ(kit.dialogs.takeLog(), Lines{});
  }
  // Rows 1, 2 and 1 again of the main list, with three minutes added to each.
  void compose() {
    for (int row : {0, 1, 0}) {
      ui::userClickItem(editor->get("Frequency"), row);
      ui::userClick(editor->get("vlozit"));
    }
    ui::userScroll(editor->get("pricist"), 3);
  }
  Lines composedRows() { return editor->get<ui::ListBox>("Frequency1").Items(); }
  std::string text(int number) { return core::FATisk("Unit17", number, main().session().Languagem); }
};

// The record holds the programs as the detection stores them, and the hand-over follows it.
TEST(ResultsEditorTest, SaveHandsTheListToTheExportAndTheTherapy) {
  for (const bool blocked : {false, true}) {
    SCOPED_TRACE(blocked ? "with dBlc2.dat" : "without dBlc2.dat");
    EditorProgram run;
    ASSERT_NO_FATAL_FAILURE(run.open());
    if (blocked) run.root.put("C/WooFqDaz9/dBlc2.dat", "");
    run.compose();
    run.main().get<ui::CheckBox>("UlozenoOK").SetChecked(true);
    ui::userClick(run.editor->get("Prenos"));
    EXPECT_EQ(run.kit.dialogs.takeLog(), Lines{});

    const auto& programs = run.main().store().Klientdata.VHL[0][0];
    auto record = std::make_unique<records::Export>();
    records::readExport(kExportFile, *record);
    int minutes = 0;
    for (int n : {0, 1, 0}) minutes += static_cast<int>(sys::Round(programs[static_cast<std::size_t>(n)][1]));
    EXPECT_EQ(record->PC, (std::array<std::int32_t, 3>{3, 3 * 3 + minutes, -3}));
    std::size_t i = 0;
    for (int n : {0, 1, 0}) {
      const auto& [frequency, time] = programs[static_cast<std::size_t>(n)];
      EXPECT_EQ(record->VHL[i++], (std::array<double, 3>{frequency, time + 3, 1})) << i;
    }

    EXPECT_FALSE(run.main().get<ui::CheckBox>("UlozenoOK").Checked());
    EXPECT_FALSE(run.editor->Visible());
    EXPECT_TRUE(run.editor->get("Prenos").Visible());
    Lines expected{"Export with qFqEdit.dat, editor open"};
    if (!blocked) expected.push_back("Therapytlac with qFqEdit.dat, editor closed");
    EXPECT_EQ(run.clicks, expected);
  }
}

// Faults the file layer can meet while it replaces qFqEdit.dat.
struct Fault {
  const char* name;
  FileOp op;
  int error;
};
constexpr Fault kFaults[] = {
    {"the disk is full", FileOp::Create, ENOSPC},
    {"the write fails", FileOp::Write, EIO},
    {"the flush fails", FileOp::Sync, EIO},
    {"the rename fails", FileOp::Rename, EIO},
};

const Fault* currentFault = nullptr;
int failExportWrites(FileOp op, const std::filesystem::path& host) {
  const bool exportFile = host.filename().string().find("qFqEdit") != std::string::npos ||
                          host.filename().string().rfind(".nvt-tmp", 0) == 0;
  return op == currentFault->op && exportFile ? currentFault->error : 0;
}

// A failed write names the file, starts no export and no therapy and leaves the last record as it
// was; the window keeps the list, so that the practitioner can save again.
TEST(ResultsEditorTest, AFailedWriteKeepsTheWindowAndTheList) {
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    EditorProgram run;
    ASSERT_NO_FATAL_FAILURE(run.open());
    run.compose();
    const Lines rows = run.composedRows();
    ASSERT_EQ(rows.size(), 3u);
    run.root.put(kExportHost, "the last record");
    run.main().get<ui::CheckBox>("UlozenoOK").SetChecked(true);
    {
      currentFault = &fault;
      sys::detail::ScopedFileOpHook hook(failExportWrites);
      ui::userClick(run.editor->get("Prenos"));
    }
    const Lines log = run.kit.dialogs.takeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("Error: ", 0), 0u) << log[0];
    EXPECT_NE(log[0].find(kExportFile), std::string::npos) << log[0];
    EXPECT_EQ(run.root.get(kExportHost), "the last record");
    EXPECT_EQ(run.clicks, Lines{});
    EXPECT_TRUE(run.main().get<ui::CheckBox>("UlozenoOK").Checked());
    EXPECT_TRUE(run.editor->Visible());
    EXPECT_TRUE(run.editor->get("Prenos").Visible());
    EXPECT_EQ(run.composedRows(), rows);
    EXPECT_EQ(run.editor->get<ui::Edit>("Poc_nalez1").Text(), "3");
    EXPECT_EQ(run.editor->moduleValue("pocetexport"), "3");

    // Tried again, it goes through.
    ui::userClick(run.editor->get("Prenos"));
    EXPECT_EQ(run.kit.dialogs.takeLog(), Lines{});
    EXPECT_EQ(sys::FileSize(kExportFile), static_cast<std::int64_t>(sizeof(records::Export)));
    EXPECT_EQ(run.clicks.size(), 2u);
    EXPECT_FALSE(run.editor->Visible());
  }
}

// A scan made while the editor is open moves the detection the list came from; another client
// opened takes its place. Either way "Save" writes nothing, says why and keeps the list.
TEST(ResultsEditorTest, AListOfADetectionNoLongerOpenIsNotHandedOn) {
  struct Case {
    const char* name;
    void (*change)(EditorProgram&);
    int text;
  };
  const Case cases[] = {
      {"a scan meanwhile", [](EditorProgram& run) { ui::userClick(run.main().get("Tlacitko")); }, 9471},
      {"another client opened",
       [](EditorProgram& run) {
         const std::string card = testing_fixtures::writeCard("Svoboda", "Petr", "01.01.1980", "198001011");
         run.kit.dialogs.queueChoice(card);
         ui::userClick(run.main().get("Otevrit"));
       },
       9470},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorProgram run;
    ASSERT_NO_FATAL_FAILURE(run.open());
    run.compose();
    const Lines rows = run.composedRows();
    c.change(run);
    ASSERT_TRUE(run.editor->Visible());
    run.kit.dialogs.takeLog();
    run.clicks.clear();
    const std::string results = run.root.get("C/WooFqDaz9/ClientDatFull/197503121.dat");
    ui::userClick(run.editor->get("Prenos"));
    EXPECT_EQ(run.kit.dialogs.takeLog(), Lines{ui::fillIn(run.text(c.text), {kResults})});
    EXPECT_FALSE(sys::FileExists(kExportFile));
    EXPECT_EQ(run.root.get("C/WooFqDaz9/ClientDatFull/197503121.dat"), results);
    EXPECT_EQ(run.clicks, Lines{});
    EXPECT_TRUE(run.editor->Visible());
    EXPECT_EQ(run.composedRows(), rows);
  }
}

// A results file gone since the client was opened leaves nothing to show on reloading, nor a list to
// hand on.
TEST(ResultsEditorTest, AResultsFileGoneMeanwhileLeavesNothingToHandOn) {
  EditorProgram run;
  ASSERT_NO_FATAL_FAILURE(run.open());
  run.compose();
  std::filesystem::remove(run.root.path() / "C/WooFqDaz9/ClientDatFull/197503121.dat");
  ui::userClick(run.editor->get("ZEntropie"));
  EXPECT_EQ(run.editor->get<ui::ListBox>("Frequency").Count(), 0);
  EXPECT_EQ(run.composedRows(), Lines{});
  EXPECT_EQ(run.editor->get<ui::Edit>("Poc_nalez1").Text(), "");
  ui::userClick(run.editor->get("vlozit"));
  ui::userClick(run.editor->get("Prenos"));
  EXPECT_EQ(run.kit.dialogs.takeLog(), Lines{});
  EXPECT_FALSE(sys::FileExists(kExportFile));
  EXPECT_EQ(run.clicks, Lines{});
  EXPECT_TRUE(run.editor->Visible());
}

// The list font comes from datZoomAdd.dat and goes back to it with Konec; 8 is the default, kept
// without the file.
TEST(ResultsEditorFontTest, KonecKeepsTheListFont) {
  struct Case {
    const char* stored;  // nullptr: no file
    int shown;
    int chosen;
    const char* written;  // nullptr: the file is removed
  };
  const Case cases[] = {
      {nullptr, 8, 12, "\x0c"},
      {"\x0b", 11, 8, nullptr},
      {"\x02", 5, 14, "\x0e"},
      {"\xff", 14, 6, "\x06"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EditorProgram run;
    if (c.stored) run.root.put("C/WooFqDaz9/datZoomAdd.dat", c.stored);
    ASSERT_NO_FATAL_FAILURE(run.open());
    auto& size = run.editor->get<ui::ScrollBar>("VelPismFr");
    EXPECT_EQ(size.Position(), c.shown);
    EXPECT_EQ(run.editor->get("Frequency").FontSize(), c.shown);
    EXPECT_FALSE(size.Visible());
    ui::userClick(run.editor->get("ErrorText"));
    ui::userScroll(size, c.chosen);
    EXPECT_EQ(run.editor->get<ui::Label>("VelPismFr_Popis").Caption(), std::to_string(c.chosen));
    EXPECT_EQ(run.editor->get("Frequency").FontSize(), c.chosen);
    ui::userClick(run.editor->get("Konec"));
    EXPECT_FALSE(run.editor->Visible());
    EXPECT_FALSE(size.Visible());
    if (c.written)
      EXPECT_EQ(run.root.get("C/WooFqDaz9/datZoomAdd.dat"), c.written);
    else
      EXPECT_FALSE(sys::FileExists("C:\\WooFqDaz9\\datZoomAdd.dat"));
    EXPECT_EQ(run.clicks, Lines{});
  }
}

}  // namespace
