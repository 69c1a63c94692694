/*
 * Drives a demo form's controls from code and as a user: change events fired by setters, limits on
 * positions, clicks refused to hidden, disabled or covered controls, focus held by an exit check,
 * scaling, centring, and loading pictures and text files. Each test gets a temporary data root, a
 * headless toolkit and a shown DemoForm whose handlers write to the Zaznam memo and the Stav
 * label. Paths such as C:\... resolve under the temporary root and match files regardless of case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "demo_form.h"
#include "sys/errors.h"
#include "sys/files.h"
#include "sys/temp_root.h"
#include "ui/headless.h"
#include "ui/user_actions.h"

namespace {

struct Fixture : ::testing::Test {
  sys::TempDataRoot root;
  ui::HeadlessToolkit tk;
  demo::DemoForm form{tk.app};
  void SetUp() override { form.Show(); }
};

using ControlsTest = Fixture;

TEST_F(ControlsTest, SettingTextFromCodeFiresChangeOnlyWhenItDiffers) {
  form.Jmeno.SetText("Jan");
  form.Jmeno.SetText("Jan");
  form.Jmeno.SetText("");
  // The second "Jan" logs nothing because the text did not change; clearing the text logs "change
  // " with an empty name.
  EXPECT_EQ(form.Zaznam.Lines(), (std::vector<std::string>{"change Jan", "change "}));
}

TEST_F(ControlsTest, ScrollBarLimitsPositionAndFiresOnChange) {
  struct Case {
    int set;
    int expected;
  };
  // The demo scroll bar's range runs from 10 to 120, so 500 becomes 120 and -3 becomes 10, and
  // each time the label shows the limited value.
  for (Case c : {Case{80, 80}, Case{500, 120}, Case{-3, 10}, Case{10, 10}}) {
    form.Posuvnik.SetPosition(c.set);
    EXPECT_EQ(form.Posuvnik.Position(), c.expected) << c.set;
    EXPECT_EQ(form.Stav.Caption(), std::to_string(c.expected)) << c.set;
  }
  // Narrowing the range drags the position along and reports it.
  form.Posuvnik.SetPosition(100);
  form.Posuvnik.SetMax(60);
  EXPECT_EQ(form.Posuvnik.Position(), 60);
  EXPECT_EQ(form.Stav.Caption(), "60");
}

TEST_F(ControlsTest, CheckBoxAndRadioGroupFireOnChangeFromCode) {
  form.Zatrzitko.SetChecked(true);
  EXPECT_EQ(form.Stav.Caption(), "on");
  form.Stav.SetCaption("-");
  form.Zatrzitko.SetChecked(true);
  EXPECT_EQ(form.Stav.Caption(), "-") << "no change, no click";
  form.Volba.SetItemIndex(2);
  EXPECT_EQ(form.Stav.Caption(), "volba 2");
  form.Volba.SetItemIndex(9);
  // 9 is cut to 3, the last item; after two new items are set, the choice drops to 1.
  EXPECT_EQ(form.Volba.ItemIndex(), 3) << "limited to the last item";
  form.Volba.SetItems({"a", "b"});
  EXPECT_EQ(form.Volba.ItemIndex(), 1);
}

TEST_F(ControlsTest, ClickFromCodeRunsHiddenAndDisabledButtons) {
  form.Skryty.Click();
  form.Vypnuty.Click();
  EXPECT_EQ(form.Zaznam.Lines(), (std::vector<std::string>{"helper", "disabled clicked"}));
}

TEST_F(ControlsTest, UserCannotReachHiddenDisabledOrCoveredControls) {
  EXPECT_THROW(ui::userClick(form.Skryty), ui::ActionRefused);
  EXPECT_THROW(ui::userClick(form.Vypnuty), ui::ActionRefused);
  form.Panel1.SetEnabled(false);
  EXPECT_THROW(ui::userClick(form.VPanelu), ui::ActionRefused) << "a disabled panel disables its children";
  form.Panel1.SetEnabled(true);
  ui::userClick(form.VPanelu);
  EXPECT_EQ(form.Zaznam.Lines().back(), "panel button");
  form.Hide();
  EXPECT_THROW(ui::userClick(form.Pocitej), ui::ActionRefused);
  EXPECT_TRUE(form.Zaznam.Lines().size() == 1);
}

TEST_F(ControlsTest, ExitCheckThatKeepsTheFocusSwallowsTheClick) {
  ui::userType(form.Jmeno, "x");
  // The exit check rejects "x", so the click that would move focus shows the dialog, leaves focus
  // in the edit and never reaches the button.
  ui::userClick(form.Pocitej);
  EXPECT_EQ(tk.dialogs.takeLog(), (std::vector<std::string>{"Chybné jméno"}));
  EXPECT_TRUE(form.Jmeno.Focused());
  EXPECT_EQ(form.Stav.Caption(), "0") << "the click was lost";
  ui::userType(form.Jmeno, "Jan");
  ui::userClick(form.Pocitej);
  EXPECT_EQ(form.Stav.Caption(), "1");
}

TEST_F(ControlsTest, ScaleForPpiScalesGeometryAndFonts) {
  form.Pocitej.SetFontSize(12);
  int w = form.ClientWidth();
  form.ScaleForPPI(75);
  EXPECT_EQ(form.ClientWidth(), std::lround(w * 75.0 / 96));
  EXPECT_EQ(form.Pocitej.Width(), std::lround(150 * 75.0 / 96));
  // The font scales by 75/96 too: 12 times 75/96 is 9.375, which gives 9.
  EXPECT_EQ(form.Pocitej.FontSize(), 9);
  EXPECT_EQ(form.FontSize(), 6);
  EXPECT_EQ(form.PixelsPerInch(), 75);
}

TEST_F(ControlsTest, CentresOnTheScreen) {
  form.CentreOnScreen();
  // Half the space left on a 1920 by 1080 screen once the client size plus 16 across and 39 down
  // is taken off; a 1000-wide client sits at 452.
  EXPECT_EQ(form.Left(), (1920 - form.ClientWidth() - 16) / 2);
  EXPECT_EQ(form.Top(), (1080 - form.ClientHeight() - 39) / 2);
}

TEST_F(ControlsTest, MissingOrUnreadablePictureThrowsPictureError) {
  EXPECT_THROW(form.Obrazek.LoadFromFile("C:\\WooFqDaz9\\PicWnvt\\none.jpg"), ui::PictureError);
  EXPECT_THROW(form.LoadIcon("C:\\WinNVT\\none.ico"), ui::PictureError);
  EXPECT_EQ(form.Obrazek.Picture(), "");
  std::filesystem::create_directories(root.path() / "C" / "WooFqDaz9");
  std::ofstream(root.path() / "C" / "WooFqDaz9" / "notes.png") << "plain text, not a picture";
  EXPECT_THROW(form.Obrazek.LoadFromFile("C:\\WooFqDaz9\\notes.png"), ui::PictureError);
  std::ofstream(root.path() / "C" / "WooFqDaz9" / "tiny.png") << "abc";
  EXPECT_THROW(form.Obrazek.LoadFromFile("C:\\WooFqDaz9\\tiny.png"), ui::PictureError)
      << "shorter than any header";
  std::ofstream(root.path() / "C" / "WooFqDaz9" / "logo.png") << "\x89PNG\r\n\x1a\n....";
  // The path differs in case from the file that was written, yet the load succeeds and Picture
  // keeps the path as it was given.
  form.Obrazek.LoadFromFile("c:\\woofqdaz9\\LOGO.png");
  EXPECT_EQ(form.Obrazek.Picture(), "c:\\woofqdaz9\\LOGO.png");
}

}  // namespace

namespace {

TEST_F(ControlsTest, MemoAndListBoxAreLineBuffersForTextFiles) {
  form.Zaznam.SetLines({"Novák", "Jan", ""});
  EXPECT_THROW(form.Zaznam.SaveToFile("C:\\WooFqDaz9\\AdresaAkt.txt"), sys::IoError) << "no folder yet";
  sys::ForceDirectories("C:\\WooFqDaz9");
  form.Zaznam.SaveToFile("C:\\WooFqDaz9\\AdresaAkt.txt");
  EXPECT_EQ(root.get("C/WooFqDaz9/AdresaAkt.txt"), "Nov\xe1k\r\nJan\r\n\r\n") << "code page 1250, CR LF";
  root.put("C/WooFqDaz9/Patgn0.txt", "Borrelia\nCandida\r\n");
  // Both LF and CR LF end a line, and the final line end adds no empty item.
  form.Seznam.LoadFromFile("c:\\woofqdaz9\\patgn0.TXT");
  EXPECT_EQ(form.Seznam.Items(), (std::vector<std::string>{"Borrelia", "Candida"}));
  form.Zaznam.LoadFromFile("C:\\WooFqDaz9\\AdresaAkt.txt");
  EXPECT_EQ(form.Zaznam.Lines(), (std::vector<std::string>{"Novák", "Jan", ""}));
  EXPECT_THROW(form.Zaznam.LoadFromFile("C:\\WooFqDaz9\\none.txt"), sys::IoError);
  // Reading back restores the accented name and the trailing empty line saved earlier.
  EXPECT_EQ(form.Zaznam.Count(), 3) << "a failed load keeps the lines";
}

}  // namespace
