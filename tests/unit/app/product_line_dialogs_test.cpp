// The product-line dialogs in the whole program: each window holds its boxes and buttons under
// their names, loads the switch files, saves them and refreshes the settings window's summary,
// the "all" choice, closing without a save, the look and the language at each load.
#include "preparations/product_line_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "program_fixture.h"
#include "ui/user_actions.h"

namespace {

namespace p = preparations;

// Each test starts the whole program through ProgramFixture, so every dialog already exists as a
// form and its switch files live under the test root; refreshes counts clicks on the settings
// window's VyplnCtverecky button, which a successful save or "all" is expected to trigger and a
// close or failure is not.
class ProductLineDialogsTest : public ::testing::Test, protected testing_fixtures::ProgramFixture {
 protected:
  void SetUp() override {
    // If start() fails fatally, this returns from SetUp and gtest skips the test body, so Form8 is
    // never looked up in a program that did not start.
    ASSERT_NO_FATAL_FAILURE(start());
    // The settings window's refresh of its summary boxes, counted.
    kit.app.findForm("Form8")->get<ui::Button>("VyplnCtverecky").OnClick = [this] { ++refreshes; };
  }

  // Opens a dialog as the settings window does: shown, then loaded.
  p::ProductLineDialog& open(const char* name) {
    // Nastav is hidden on every dialog, as the first test checks, so it is clicked from code here
    // rather than through ui::userClick.
    auto& dialog = form<p::ProductLineDialog>(name);
    dialog.Show();
    dialog.get<ui::Button>("Nastav").Click();
    return dialog;
  }
  // The number goes through std::to_string, so 57 gives DopButt57.dat; the zero-padded
  // DopButt057.dat planted in the load test is a different file that no box may pick up.
  std::string switchFile(int n) const { return "C/WooFqDaz9/PrepSwich/DopButt" + std::to_string(n) + ".dat"; }
  // Only the file's presence counts as switched on; the load test plants empty files and the save
  // test expects empty ones.
  bool switchedOn(int n) const { return std::filesystem::exists(root.host(switchFile(n))); }
  // Lists every name in PrepSwich, including files no dialog owns, so tests can prove a save
  // leaves them alone; each caller writes a switch file first, so the folder exists when it is
  // iterated.
  std::set<std::string> switchFiles() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root.host("C/WooFqDaz9/PrepSwich")))
      names.insert(entry.path().filename().string());
    return names;
  }
  // The box is found through p::boxName for the dialog's own row, the same naming the layout test
  // matches against the window's controls.
  bool checked(const p::ProductLineDialog& dialog, int n) const {
    return dialog.get<ui::CheckBox>(p::boxName(dialog.row(), n)).Checked();
  }

  int refreshes = 0;
};

// For every row: the check boxes other than CheckVSE must appear in controls() in dialogNumbers
// order, the four action controls are visible, Nastav is not, and Info1 and Info2 exist exactly
// when the row has leaflets.
TEST_F(ProductLineDialogsTest, EachDialogHasItsBoxesInNumberOrderAndItsButtons) {
  for (const p::ProductLineDialogRow& row : p::productLineDialogs()) {
    auto& dialog = form<p::ProductLineDialog>(std::string(row.form));
    std::vector<std::string> boxes, expected;
    for (const ui::Control* c : dialog.controls())
      if (c->kind() == ui::Kind::CheckBox && c->Name() != "CheckVSE") boxes.push_back(c->Name());
    for (int n : p::dialogNumbers(row)) expected.push_back(p::boxName(row, n));
    EXPECT_EQ(boxes, expected) << row.form;
    for (const char* name : {"CheckVSE", "Vse", "Uloz", "Konec"})
      EXPECT_TRUE(dialog.get(name).Visible()) << name;
    EXPECT_FALSE(dialog.get("Nastav").Visible()) << row.form;
    EXPECT_EQ(dialog.find("Info1") != nullptr, row.leaflets) << row.form;
    EXPECT_EQ(dialog.find("Info2") != nullptr, row.leaflets) << row.form;
    // Every control within the window and apart from the others.
    const auto& controls = dialog.controls();
    // Only visible controls are checked: each must lie inside the client area, and each pair (i <
    // j, so every pair once) must not overlap.
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const ui::Control& a = *controls[i];
      if (!a.Visible()) continue;
      EXPECT_GE(a.Left(), 0) << row.form << "." << a.Name();
      EXPECT_GE(a.Top(), 0) << row.form << "." << a.Name();
      EXPECT_LE(a.Left() + a.Width(), dialog.ClientWidth()) << row.form << "." << a.Name();
      EXPECT_LE(a.Top() + a.Height(), dialog.ClientHeight()) << row.form << "." << a.Name();
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        const ui::Control& b = *controls[j];
        if (!b.Visible()) continue;
        // Two boxes are apart when one ends at or before the other begins on either axis, so
        // touching edges pass: a at Left 10 with Width 20 and b at Left 30 give 30 <= 30.
        const bool apart = a.Left() + a.Width() <= b.Left() || b.Left() + b.Width() <= a.Left() ||
                           a.Top() + a.Height() <= b.Top() || b.Top() + b.Height() <= a.Top();
        EXPECT_TRUE(apart) << row.form << "." << a.Name() << " and " << b.Name();
      }
    }
  }
}

TEST_F(ProductLineDialogsTest, LoadChecksExactlyTheBoxesWhoseSwitchFileExists) {
  for (int n : {1, 70, 286, 101, 140, 321}) root.put(switchFile(n), "");
  root.put("C/WooFqDaz9/PrepSwich/DopButt057.dat", "");  // not the number as the dialogs write it
  for (const p::ProductLineDialogRow& row : p::productLineDialogs()) {
    auto& dialog = open(std::string(row.form).c_str());
    // Each dialog checks exactly the boxes whose file exists, so a number planted for another
    // dialog never shows as checked here.
    for (int n : dialog.numbers()) EXPECT_EQ(checked(dialog, n), switchedOn(n)) << row.form << " " << n;
    EXPECT_EQ(dialog.get<ui::CheckBox>(p::boxName(row, dialog.numbers().front())).Caption(),
              p::boxLabel(row, dialog.numbers().front(), 0));
    EXPECT_EQ(dialog.Caption(), p::dialogCaption(row, 0));
    EXPECT_EQ(dialog.get<ui::Button>("Uloz").Caption(), "Uložit");
    EXPECT_EQ(dialog.get<ui::Button>("Konec").Caption(), "Konec");
    EXPECT_EQ(dialog.get<ui::Button>("Vse").Caption(), "Označit vše a uložit");
    // Konec closes without saving, which is why refreshes stays 0 after all dialogs.
    dialog.get<ui::Button>("Konec").Click();
    EXPECT_FALSE(dialog.Visible());
  }
  EXPECT_EQ(refreshes, 0);
  // An ampersand of a name shows as itself, not as the mark of an access key.
  EXPECT_EQ(form<p::ProductLineDialog>("Form24").get<ui::CheckBox>("CheckBox108").Caption(),
            "Clean && Active");
  EXPECT_EQ(form<p::ProductLineDialog>("Form30").get<ui::CheckBox>("CheckBox223").Caption(),
            "R2 Day && Night");
  // A file removed behind the dialog's back shows at the next load.
  std::filesystem::remove(root.host(switchFile(286)));
  // Opening again runs the load again, which must read the disk anew rather than keep the boxes
  // checked earlier.
  EXPECT_FALSE(checked(open("Form31"), 286));
}

TEST_F(ProductLineDialogsTest, SaveWritesTheBoxesRefreshesTheSettingsWindowAndCloses) {
  // The content "stale" lets the test see that a save rewrites each checked box's file as empty,
  // not only files it newly creates.
  root.put(switchFile(30), "stale");
  auto& silver = open("Form12");
  EXPECT_TRUE(checked(silver, 30));
  silver.get<ui::Button>("Uloz").Click();
  EXPECT_EQ(root.get(switchFile(30)), "");
  EXPECT_TRUE(switchedOn(30));
  EXPECT_FALSE(silver.Visible());
  EXPECT_EQ(refreshes, 1);

  auto& starlife = open("Form32");
  ui::userClick(starlife.get("CheckBox300"));
  ui::userClick(starlife.get("CheckBox321"));
  ui::userClick(starlife.get("Uloz"));
  // DopButt30.dat from Form12 survives Form32's save, so a save touches only its own dialog's
  // numbers.
  EXPECT_EQ(switchFiles(), (std::set<std::string>{"DopButt30.dat", "DopButt300.dat", "DopButt321.dat"}));
  EXPECT_EQ(refreshes, 2);
  EXPECT_TRUE(kit.dialogs.takeLog().empty());
}

TEST_F(ProductLineDialogsTest, AllSwitchesTheWholeBlockOnAndOffAndNothingElse) {
  for (int n : {29, 31, 56, 57, 245, 901}) root.put(switchFile(n), "x");
  // The planted numbers left out of foreign, 56 and 245, must belong to Form15: the "on" pass
  // expects foreign plus Form15's numbers, and the "off" pass removes both.
  const std::set<std::string> foreign = {"DopButt29.dat", "DopButt31.dat", "DopButt57.dat", "DopButt901.dat"};
  auto& finClub = open("Form15");
  // As the settings window's "•" does: the opposite of its summary box, then Vse.
  finClub.get<ui::CheckBox>("CheckVSE").SetChecked(true);
  finClub.get<ui::Button>("Vse").Click();
  std::set<std::string> all = foreign;
  for (int n : finClub.numbers()) all.insert("DopButt" + std::to_string(n) + ".dat");
  EXPECT_EQ(switchFiles(), all);
  // DopButt56.dat held "x" before, so an empty file here shows the block's files are written anew.
  EXPECT_EQ(root.get(switchFile(56)), "");
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(finClub.Visible());

  open("Form15");
  for (int n : finClub.numbers()) EXPECT_TRUE(checked(finClub, n)) << n;
  finClub.get<ui::CheckBox>("CheckVSE").SetChecked(false);
  finClub.get<ui::Button>("Vse").Click();
  EXPECT_EQ(switchFiles(), foreign);
  EXPECT_EQ(refreshes, 2);
}

// 286 is unticked and 280 ticked, then Konec; nothing is written, and the reload brings back the
// disk's state.
TEST_F(ProductLineDialogsTest, KonecForgetsTheChangedBoxes) {
  root.put(switchFile(286), "");
  auto& tools = open("Form31");
  ui::userClick(tools.get("CheckBox286"));
  ui::userClick(tools.get("CheckBox280"));
  ui::userClick(tools.get("Konec"));
  EXPECT_FALSE(tools.Visible());
  EXPECT_EQ(switchFiles(), std::set<std::string>{"DopButt286.dat"});
  EXPECT_EQ(refreshes, 0);
  open("Form31");
  EXPECT_TRUE(checked(tools, 286));
  EXPECT_FALSE(checked(tools, 280));
}

TEST_F(ProductLineDialogsTest, AFailedSaveShowsTheErrorAndKeepsTheDialogOpen) {
  // A file inside DopButt33.dat makes that name a folder, so writing switch 33 fails; 31 and 32
  // are written before it and 34 is not, so the dialog stops there, shows one error and stays
  // open.
  root.put("C/WooFqDaz9/PrepSwich/DopButt33.dat/inside", "");
  auto& minerals = open("Form13");
  minerals.get<ui::CheckBox>("CheckVSE").SetChecked(true);
  ui::userClick(minerals.get("Vse"));
  const std::vector<std::string> log = kit.dialogs.takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log.front().starts_with("Error: ")) << log.front();
  EXPECT_TRUE(minerals.Visible());
  EXPECT_EQ(refreshes, 0);
  EXPECT_TRUE(switchedOn(31));
  EXPECT_TRUE(switchedOn(32));
  EXPECT_FALSE(switchedOn(34));
}

TEST_F(ProductLineDialogsTest, LookAndLanguageAreReadAtEachLoad) {
  auto& dialog = open("Form10");
  // Without DarkColor.dat the dialog keeps 0xC0C0C0; with it, the reload below turns it clGray.
  EXPECT_EQ(dialog.GetColor(), 0xC0C0C0);
  EXPECT_EQ(dialog.Caption(), "Přípravky 1");
  root.put("C/WooFqDaz9/DarkColor.dat", "");
  root.put("C/WooFqDaz9/dLangv.dat", std::string("\x02\0\0\0", 4));
  // DarkColor.dat and dLangv.dat are read only at the next load, hence the Konec and the reopen
  // before the checks.
  dialog.get<ui::Button>("Konec").Click();
  open("Form10");
  EXPECT_EQ(dialog.GetColor(), ui::clGray);
  EXPECT_EQ(dialog.Languagem, 2);
  EXPECT_EQ(dialog.Caption(), "Präparate 1");
  EXPECT_EQ(dialog.get<ui::CheckBox>("DopButt1").Caption(), "Walnuss -------");
  EXPECT_EQ(dialog.get<ui::Button>("Uloz").Caption(), "Speichern");
  // Centred on the screen.
  EXPECT_EQ(dialog.Left(), (kit.app.screen().width() - dialog.ClientWidth() - 16) / 2);
}

TEST_F(ProductLineDialogsTest, LeafletsOpenThroughTheShell) {
  auto& detox = open("Form24");
  ui::userClick(detox.get("Info1"));
  ui::userClick(detox.get("Info2"));
  // The shell receives Windows-style paths under c:\WooFqDaz9, and opening a leaflet leaves the
  // dialog open.
  EXPECT_EQ(kit.shell.takeLog(),
            (std::vector<std::string>{"c:\\WooFqDaz9\\HealthDetox1.pdf", "c:\\WooFqDaz9\\HealthDetox2.pdf"}));
  EXPECT_TRUE(detox.Visible());
}

TEST_F(ProductLineDialogsTest, TheSettingsWindowsButtonsOpenAndLoadTheirDialog) {
  root.put(switchFile(83), "");
  ui::userClick(main().get("Adresar"));
  ui::Form& settings = *kit.app.findForm("Form8");
  for (const p::ProductLineDialogRow& row : p::productLineDialogs()) {
    // Each row's settingsButton must open and load its own dialog; closing it before the next row
    // keeps one dialog open at a time, and the planted switch 83 shows as checked in Form22.
    ui::userClick(settings.get(std::string(row.settingsButton)));
    auto& dialog = form<p::ProductLineDialog>(std::string(row.form));
    EXPECT_TRUE(dialog.Visible()) << row.form;
    EXPECT_EQ(dialog.GetColor(), 0xC0C0C0) << row.form;
    dialog.Close();
  }
  EXPECT_TRUE(checked(form<p::ProductLineDialog>("Form22"), 83));
}

}  // namespace
