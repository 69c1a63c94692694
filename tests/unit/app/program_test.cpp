// The program object on the headless toolkit: window creation, the wait helper, the exit path.
#include "app/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window/main_window.h"
#include "program_fixture.h"
#include "ui/form.h"

namespace {

class ProgramTest : public ::testing::Test, protected testing_fixtures::ProgramFixture {
 protected:
  // Both helpers name files relative to C/WooFqDaz9 under the test root.
  void put(const std::string& name, const std::string& bytes = "") { root.put("C/WooFqDaz9/" + name, bytes); }
  bool has(const std::string& name) { return std::filesystem::exists(root.host("C/WooFqDaz9/" + name)); }
};

TEST_F(ProgramTest, CreatesEveryWindowOnceInTheFixedOrder) {
  start();
  std::vector<std::string> names;
  for (ui::Form* f : kit.app.forms()) names.push_back(f->Name());
  // The order is fixed, not numeric: Form20, Form24 and Form25 are created before Form19.
  const std::vector<std::string> expected{
      "Form1",  "Form2",  "Form3",  "Form4",  "Form5",  "Form6",  "Form7",  "Form8",
      "Form9",  "Form10", "Form11", "Form12", "Form13", "Form14", "Form15", "Form16",
      "Form17", "Form20", "Form24", "Form25", "Form19", "Form21", "Form22", "Form26",
      "Form27", "Form28", "Form29", "Form30", "Form31", "Form32", "Form33"};
  EXPECT_EQ(names, expected);
  EXPECT_TRUE(kit.app.mainForm()->Visible());
  EXPECT_FALSE(kit.app.findForm("Form2")->Visible());
  // A second start on a started program must throw std::logic_error.
  EXPECT_THROW(program.start(), std::logic_error);
}

// The windows that write files have their own wait helper; each waits as long as the main one.
TEST_F(ProgramTest, TheWaitHelperPumpsForItsIntervalInEveryWindowThatHasOne) {
  start();
  for (const char* name : {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6", "Form17", "Form26"}) {
    for (bool slow : {false, true}) {
      // Slowpc.dat is toggled before each click, so every window is timed both with and without
      // it.
      if (slow)
        put("Slowpc.dat");
      else
        std::filesystem::remove(root.host("C/WooFqDaz9/Slowpc.dat"));
      const auto before = kit.app.virtualMs();
      kit.app.findForm(name)->get<ui::Button>("TimerSouborAll").Click();
      const auto waited = kit.app.virtualMs() - before;
      // Virtual time must advance by 25 ms without Slowpc.dat and by 500 ms with it, allowing one
      // millisecond over.
      EXPECT_GE(waited, slow ? 500 : 25) << name;
      EXPECT_LE(waited, slow ? 501 : 26) << name;
    }
  }
  // Form7 has no wait helper at all.
  EXPECT_EQ(kit.app.findForm("Form7")->find("TimerSouborAll"), nullptr);
}

// Timers and clicks run inside the wait, as on the desktop.
TEST_F(ProgramTest, TimersFireWhileTheWaitHelperPumps) {
  start();
  auto& main = *program.mainWindow();
  // With Slowpc.dat the 500 ms wait runs Timer1 inside it; the test expects one tick counted in
  // timerc and the timer disabled afterwards.
  main.get<ui::Timer>("Timer1").SetEnabled(true);
  put("Slowpc.dat");
  main.get<ui::Button>("TimerSouborAll").Click();
  EXPECT_EQ(main.timerc, 1);
  EXPECT_FALSE(main.get<ui::Timer>("Timer1").Enabled());
}

TEST_F(ProgramTest, ClosingTheMainWindowRemovesTheRunMarkerAndEndsTheProgram) {
  start();
  ASSERT_TRUE(has("RunNVTher.dat"));
  // Closing the main form must both remove RunNVTher.dat and terminate the application.
  kit.app.mainForm()->Close();
  EXPECT_FALSE(has("RunNVTher.dat"));
  EXPECT_TRUE(kit.app.Terminated());
}

// The client editor and the results editor set the shared font sizes again as they are created.
TEST_F(ProgramTest, TheFontSizesInForceAfterStartUp) {
  struct Case {
    std::optional<std::string> fontFile;
    bool smallerWindows;
    int buttons, fields, mainButtons;
  };
  for (const Case& c :
       {Case{std::nullopt, false, 8, 8, 12}, Case{std::string("\x0c"), false, 12, 10, 12},
        Case{std::string("\x08"), true, 8, 8, 8}, Case{std::string("\x0c"), true, 10, 8, 10}}) {
    // Each case gets its own fixture so the font files are read by a fresh start; the outer
    // fixture is never started.
    testing_fixtures::ProgramFixture run;
    if (c.fontFile) run.root.put("C/WooFqDaz9/datFontScale.dat", *c.fontFile);
    if (c.smallerWindows) run.root.put("C/WooFqDaz9/ScaleWindows.dat", "");
    ASSERT_NO_FATAL_FAILURE(run.start());
    EXPECT_EQ(run.main().session().ScaleFontTXT, c.buttons);
    EXPECT_EQ(run.main().session().ScaleFontTXTSec, c.fields);
    EXPECT_EQ(run.main().get("Otevrit").FontSize(), c.mainButtons);
  }
}

TEST_F(ProgramTest, AFailingStartUpStepShowsItsErrorAndTheOthersStillRun) {
  // The file is one byte long, so reading its integer fails; only that step reports an error,
  // Languagem stays 0, and later steps still run, as the run marker shows.
  put("dLangv.dat", "\x01");  // shorter than its integer
  start();
  const auto log = kit.dialogs.takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "Error: Read beyond end of file (C:\\WooFqDaz9\\dLangv.dat)");
  EXPECT_EQ(program.mainWindow()->session().Languagem, 0);
  EXPECT_FALSE(program.mainWindow()->get("Tlacitko").Enabled());
  EXPECT_TRUE(has("RunNVTher.dat"));
}

}  // namespace
