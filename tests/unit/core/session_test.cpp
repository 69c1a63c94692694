/*
 * Tests core::Session and core::applyWindowLook. Session caps its two font sizes, rereads them
 * from the font scale file, and looks up catalogue texts in its own language. applyWindowLook
 * chooses a form's colour, the glow of the named buttons and the window icon from the session's
 * edition flags and marker files. Each test gets a temporary data root with the data folder
 * created and a headless toolkit, so forms can be made without a display. Marker files are set
 * before each Session is built.
 */
#include "core/session.h"

#include <gtest/gtest.h>

#include <string>

#include "core/settings_files.h"
#include "core/window_look.h"
#include "sys/files.h"
#include "sys/temp_root.h"
#include "ui/form.h"
#include "ui/headless.h"

namespace {

// The root is declared before the toolkit, so it is built first. SetUp runs after both, and it
// creates the data folder inside the root.
struct SessionTest : ::testing::Test {
  sys::TempDataRoot root;
  ui::HeadlessToolkit tk;
  void SetUp() override { sys::ForceDirectories("C:\\WooFqDaz9"); }
};

TEST_F(SessionTest, FontSizesAreCappedOnSmallScreens) {
  const struct {
    int chosen;
    bool smallScreen;
    int buttons, fields;
  } cases[] = {{12, false, 12, 10}, {9, false, 9, 9}, {10, false, 10, 10},
               {12, true, 10, 8},   {8, true, 8, 8},  {16, true, 10, 8}};
  for (const auto& c : cases) {
    core::settings::setMarker("ScaleWindows.dat", c.smallScreen);
    core::Session session;
    session.ScaleFontTXT = c.chosen;
    session.limitFontSizes();
    EXPECT_EQ(session.ScaleFontTXT, c.buttons) << c.chosen << c.smallScreen;
    EXPECT_EQ(session.ScaleFontTXTSec, c.fields) << c.chosen << c.smallScreen;
  }
}

TEST_F(SessionTest, FontSizesAreReadAgainWithTheWindowsOwnDefault) {
  core::Session session;
  // With no font scale file, both sizes take the given default of 8.
  session.rereadFontSizes(8);
  EXPECT_EQ(session.ScaleFontTXT, 8);
  EXPECT_EQ(session.ScaleFontTXTSec, 8);
  core::settings::writeByte("datFontScale.dat", 14);
  session.rereadFontSizes(8);
  EXPECT_EQ(session.ScaleFontTXT, 14);
  // A stored 14 keeps the buttons at 14, and the field size is capped at 10.
  EXPECT_EQ(session.ScaleFontTXTSec, 10);
}

TEST_F(SessionTest, TextsFollowTheSessionsLanguage) {
  core::Session session;
  session.Languagem = 0;
  // Session::FATisk looks up the text in the session's Languagem.
  const std::string czech = session.FATisk("Unit1", 202);
  session.Languagem = 1;
  const std::string english = session.FATisk("Unit1", 202);
  EXPECT_FALSE(czech.empty());
  EXPECT_FALSE(english.empty());
  EXPECT_NE(czech, english);
}

TEST_F(SessionTest, WindowLookTakesTheEditionThenThePractitionersColours) {
  constexpr ui::Color own = 0x123456, glow = 0x654321;
  const struct {
    const char* name;
    bool koruvela, mirt, dark, global;
    ui::Color window, save;
  } cases[] = {
      {"standard", false, false, false, false, ui::clSkyBlue, ui::clDefault},
      {"standard dark", false, false, true, false, ui::clNavy, ui::clDefault},
      {"koruvela", true, false, false, false, ui::clTeal, ui::clDefault},
      {"mirt dark", false, true, true, false, ui::clGray, ui::clDefault},
      {"own colours", false, false, false, true, own, glow},
  };
  for (const auto& c : cases) {
    core::settings::setMarker("VVnvt.DLL", c.mirt);
    core::settings::setMarker("DarkColor.dat", c.dark);
    core::settings::setMarker("GlobalSetting.dll", c.global);
    core::Session session;
    session.koruvela = c.koruvela;
    session.WindowsColorT = own;
    session.TlacitkoColorT = glow;
    // Each case builds its form under a different name.
    ui::Form form(tk.app, std::string("Form_") + c.name);
    auto& save = form.add<ui::Button>("Save");
    auto& other = form.add<ui::Button>("Other");
    const ui::Color before = save.GlowColor();
    core::applyWindowLook(form, session, {"Save"});
    EXPECT_EQ(form.GetColor(), c.window) << c.name;
    // Save's glow changes only when own colours apply, and the Other button is never touched.
    EXPECT_EQ(save.GlowColor(), c.global ? c.save : before) << c.name;
    EXPECT_EQ(other.GlowColor(), before) << c.name;
  }
}

TEST_F(SessionTest, ZeroOwnColoursKeepTheEditionsLook) {
  // The marker is present, but the session's own colours are left as built. The form then takes
  // the first colour of the pair passed in, and Save's glow stays.
  core::settings::createMarker("GlobalSetting.dll");
  core::Session session;
  ui::Form form(tk.app, "Form2");
  auto& save = form.add<ui::Button>("Save");
  const ui::Color glow = save.GlowColor();
  core::applyWindowLook(form, session, {"Save"}, {ui::clWhite, ui::clBlack});
  EXPECT_EQ(form.GetColor(), ui::clWhite);
  EXPECT_EQ(save.GlowColor(), glow);
}

TEST_F(SessionTest, TheEditionIconIsShownWhereItsFileIs) {
  // The icon is used only for the koruvela edition, and only when the icon file exists.
  sys::ForceDirectories("C:\\WinNVT");
  sys::replaceFile("C:\\WinNVT\\Nelvo Koruvela.ico", std::string("\0\0\1\0", 4));  // an icon's header
  core::Session session;
  ui::Form plain(tk.app, "Form3");
  core::applyWindowLook(plain, session, {});
  EXPECT_EQ(plain.Icon(), "");
  session.koruvela = true;
  ui::Form koruvela(tk.app, "Form4");
  core::applyWindowLook(koruvela, session, {});
  EXPECT_EQ(koruvela.Icon(), "C:\\WinNVT\\Nelvo Koruvela.ico");
}

}  // namespace
