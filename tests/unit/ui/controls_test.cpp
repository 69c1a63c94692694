/*
 * Tests the headless controls of the demo form and of a small date form, each fixture with its own
 * temporary data root and HeadlessToolkit. Changes made from code fire change events only when a
 * value really changes, and they reach hidden or disabled controls. The ui::user* actions follow
 * the rules a user meets: refused unreachable controls, exit checks that can keep the focus, and
 * clicks lost to them. Pictures and text files are loaded and saved through the data root, paired
 * list boxes scroll together, and FocusWatch observes a form to record which control it reports as
 * focused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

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
  // The form is shown before each test, since user actions on a hidden form are refused.
  void SetUp() override { form.Show(); }
};

using ControlsTest = Fixture;

TEST_F(ControlsTest, SettingTextFromCodeFiresChangeOnlyWhenItDiffers) {
  form.Jmeno.SetText("Jan");
  form.Jmeno.SetText("Jan");
  form.Jmeno.SetText("");
  // The second "Jan" changes nothing and logs nothing; the empty text logs "change " with nothing
  // after it.
  EXPECT_EQ(form.Zaznam.Lines(), (std::vector<std::string>{"change Jan", "change "}));
}

TEST_F(ControlsTest, ScrollBarLimitsPositionAndFiresOnChange) {
  struct Case {
    int set;
    int expected;
  };
  // The range is 10..120: 500 is held at 120 and -3 at 10, and each set writes the held position
  // into Stav.
  for (Case c : {Case{80, 80}, Case{500, 120}, Case{-3, 10}, Case{10, 10}}) {
    form.Posuvnik.SetPosition(c.set);
    EXPECT_EQ(form.Posuvnik.Position(), c.expected) << c.set;
    EXPECT_EQ(form.Stav.Caption(), std::to_string(c.expected)) << c.set;
  }
  // Narrowing the range drags the position along and reports it.
  form.Posuvnik.SetPosition(100);
  // Lowering the maximum below the position of 100 moves it to 60 and fires the change again.
  form.Posuvnik.SetMax(60);
  EXPECT_EQ(form.Posuvnik.Position(), 60);
  EXPECT_EQ(form.Stav.Caption(), "60");
}

TEST_F(ControlsTest, CheckBoxAndRadioGroupFireOnChangeFromCode) {
  form.Zatrzitko.SetChecked(true);
  EXPECT_EQ(form.Stav.Caption(), "on");
  form.Stav.SetCaption("-");
  // Setting the same state again fires nothing, which the "-" placed in Stav shows.
  form.Zatrzitko.SetChecked(true);
  EXPECT_EQ(form.Stav.Caption(), "-") << "no change, no click";
  form.Volba.SetItemIndex(2);
  EXPECT_EQ(form.Stav.Caption(), "volba 2");
  // Volba has four items, so 9 is held at index 3; shrinking the items to two then moves the index
  // to 1.
  form.Volba.SetItemIndex(9);
  EXPECT_EQ(form.Volba.ItemIndex(), 3) << "limited to the last item";
  form.Volba.SetItems({"a", "b"});
  EXPECT_EQ(form.Volba.ItemIndex(), 1);
}

TEST_F(ControlsTest, ClickFromCodeRunsHiddenAndDisabledButtons) {
  // Clicks from code skip the visibility and enabled checks that user actions make.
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
  // The "x" is refused by Jmeno's exit check when the click tries to move the focus, so one
  // message is shown, Jmeno keeps the focus and the click never reaches Pocitej.
  ui::userType(form.Jmeno, "x");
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
  // Geometry is scaled by 75/96 and rounded: 150 × 75 / 96 = 117.19 gives 117, and the font size
  // 12 becomes 9.375, shown as 9.
  EXPECT_EQ(form.ClientWidth(), std::lround(w * 75.0 / 96));
  EXPECT_EQ(form.Pocitej.Width(), std::lround(150 * 75.0 / 96));
  EXPECT_EQ(form.Pocitej.FontSize(), 9);
  EXPECT_EQ(form.FontSize(), 6);
  EXPECT_EQ(form.PixelsPerInch(), 75);
}

TEST_F(ControlsTest, CentresOnTheScreen) {
  form.CentreOnScreen();
  // The expected position halves what is left of 1920 and 1080 after the client size and the fixed
  // extra 16 and 39.
  EXPECT_EQ(form.Left(), (1920 - form.ClientWidth() - 16) / 2);
  EXPECT_EQ(form.Top(), (1080 - form.ClientHeight() - 39) / 2);
}

TEST_F(ControlsTest, MissingOrUnreadablePictureThrowsPictureError) {
  // A missing file fails just like an unreadable one, and a failed load leaves no picture.
  EXPECT_THROW(form.Obrazek.LoadFromFile("C:\\WooFqDaz9\\PicWnvt\\none.jpg"), ui::PictureError);
  EXPECT_THROW(form.LoadIcon("C:\\WinNVT\\none.ico"), ui::PictureError);
  EXPECT_EQ(form.Obrazek.Picture(), "");
  std::filesystem::create_directories(root.path() / "C" / "WooFqDaz9");
  std::ofstream(root.path() / "C" / "WooFqDaz9" / "notes.png") << "plain text, not a picture";
  EXPECT_THROW(form.Obrazek.LoadFromFile("C:\\WooFqDaz9\\notes.png"), ui::PictureError);
  std::ofstream(root.path() / "C" / "WooFqDaz9" / "tiny.png") << "abc";
  EXPECT_THROW(form.Obrazek.LoadFromFile("C:\\WooFqDaz9\\tiny.png"), ui::PictureError)
      << "shorter than any header";
  // Only a file that starts with a recognised header loads; Picture then holds the path as it was
  // passed, not its spelling on disk.
  std::ofstream(root.path() / "C" / "WooFqDaz9" / "logo.png") << "\x89PNG\r\n\x1a\n....";
  form.Obrazek.LoadFromFile("c:\\woofqdaz9\\LOGO.png");
  EXPECT_EQ(form.Obrazek.Picture(), "c:\\woofqdaz9\\LOGO.png");
}

// A picture is looked at closely once; loaded again it is taken as checked only while it is the
// very same file, unchanged, under the same data root.
TEST_F(ControlsTest, APictureLoadedAgainIsCheckedAgainOnceItChanged) {
  // write truncates and rewrites the same file, so the picture changes in place under the same
  // name.
  const std::filesystem::path folder = root.path() / "C" / "WooFqDaz9";
  std::filesystem::create_directories(folder);
  const char* picture = "C:\\WooFqDaz9\\state.jpg";
  auto write = [&](const char* bytes) { std::ofstream(folder / "state.jpg", std::ios::trunc) << bytes; };
  write("\xff\xd8\xff\xe0 first");
  form.Obrazek.LoadFromFile(picture);
  form.Obrazek.LoadFromFile(picture);

  write("plain text now");
  // The rewritten bytes are checked again and refused, and so is the removed file below.
  EXPECT_THROW(form.Obrazek.LoadFromFile(picture), ui::PictureError) << "rewritten in place";
  write("\xff\xd8\xff\xe0 again");
  form.Obrazek.LoadFromFile(picture);
  std::filesystem::remove(folder / "state.jpg");
  EXPECT_THROW(form.Obrazek.LoadFromFile(picture), ui::PictureError) << "removed";

  write("\xff\xd8\xff\xe0 back");
  form.Obrazek.LoadFromFile(picture);
  sys::TempDataRoot other;
  // Under the root of other the same Windows path has to be checked anew, and the load fails.
  EXPECT_THROW(form.Obrazek.LoadFromFile(picture), ui::PictureError) << "another data root";
}

}  // namespace

namespace {

TEST_F(ControlsTest, MemoAndListBoxAreLineBuffersForTextFiles) {
  // The empty last line survives the round trip: it is written with its own CR LF and read back as
  // an empty line.
  form.Zaznam.SetLines({"Novák", "Jan", ""});
  // SaveToFile creates no folders; ForceDirectories makes the whole chain first.
  EXPECT_THROW(form.Zaznam.SaveToFile("C:\\WooFqDaz9\\AdresaAkt.txt"), sys::IoError) << "no folder yet";
  sys::ForceDirectories("C:\\WooFqDaz9");
  form.Zaznam.SaveToFile("C:\\WooFqDaz9\\AdresaAkt.txt");
  EXPECT_EQ(root.get("C/WooFqDaz9/AdresaAkt.txt"), "Nov\xe1k\r\nJan\r\n\r\n") << "code page 1250, CR LF";
  root.put("C/WooFqDaz9/Patgn0.txt", "Borrelia\nCandida\r\n");
  // Loading matches the path without regard to case and accepts LF as well as CR LF, and the final
  // line ending makes no extra item.
  form.Seznam.LoadFromFile("c:\\woofqdaz9\\patgn0.TXT");
  EXPECT_EQ(form.Seznam.Items(), (std::vector<std::string>{"Borrelia", "Candida"}));
  form.Zaznam.LoadFromFile("C:\\WooFqDaz9\\AdresaAkt.txt");
  EXPECT_EQ(form.Zaznam.Lines(), (std::vector<std::string>{"Novák", "Jan", ""}));
  EXPECT_THROW(form.Zaznam.LoadFromFile("C:\\WooFqDaz9\\none.txt"), sys::IoError);
  EXPECT_EQ(form.Zaznam.Count(), 3) << "a failed load keeps the lines";
}

TEST_F(ControlsTest, PairedListsScrollTogetherAndAPartnerIsReplacedWhole) {
  ui::ListBox& names = form.add<ui::ListBox>("Nazvy");
  ui::ListBox& values = form.add<ui::ListBox>("Cisla");
  ui::ListBox& other = form.add<ui::ListBox>("Jine");
  for (ui::ListBox* l : {&names, &values, &other}) l->SetItems({"a", "b", "c", "d"});
  names.SetTopIndex(2);
  names.ScrollWith(values);
  EXPECT_EQ(values.TopIndex(), 2) << "the partner starts where the list stands";
  ui::userScroll(values, 3);
  tk.app.ProcessMessages();
  EXPECT_EQ(names.TopIndex(), 3) << "a user's scroll of either list moves both";
  // A negative top index is held at 0 and passes on to the partner.
  names.SetTopIndex(-4);
  EXPECT_EQ(values.TopIndex(), 0);

  // A list has one partner at a time; the new pairing unlinks the old one on both sides, so values
  // no longer moves names.
  names.ScrollWith(other);
  EXPECT_EQ(values.ScrollPartner(), nullptr) << "the old partner is let go";
  values.SetTopIndex(1);
  EXPECT_EQ(names.TopIndex(), 0);
  EXPECT_EQ(other.ScrollPartner(), &names);
}

}  // namespace

// Focus moves and exit checks: a check that refuses a value keeps the focus in its control, and
// a focus move made inside an exit check runs no other exit check.
namespace {

// Two fields that refuse any text but two digits, like the day and month of a birth date (their
// placeholder "88" is refused too), a field that sends the focus elsewhere, and a button.
struct DateForm : ui::Form {
  // Den and Mesic share one exit check. It records whether the field still has the focus and
  // accepts two characters, the first 0 or 1 and the second 0 to 9. Anything else shows "wrong
  // <name>", puts "88" back and takes the focus back, so "05" and "12" pass while "", "x" and "88"
  // do not.
  explicit DateForm(ui::Application& app) : ui::Form(app, "Datum") {
    for (ui::Edit* field : {&Den, &Mesic}) {
      field->SetText("88");
      field->OnExit = [this, field] {
        exits.push_back(field->Name() + (field->Focused() ? " focused" : " not focused"));
        const std::string& t = field->Text();
        if (t.size() == 2 && t[0] >= '0' && t[0] <= '1' && t[1] >= '0' && t[1] <= '9') return;
        this->app().dialogs().message("wrong " + field->Name());
        field->SetText("88");
        field->SetFocus();
      };
    }
    // Dale moves the focus from inside its own exit check, which shows that such a move runs no
    // other check.
    Dale.OnExit = [this] {
      exits.push_back("Dale");
      Poznamka.SetFocus();
    };
    Poznamka.OnExit = [this] { exits.push_back("Poznamka"); };
    Soubor.OnExit = [] { throw sys::IoError(5, "C:\\WooFqDaz9\\datC.dat"); };
    Ulozit.OnClick = [this] { exits.push_back("saved"); };
  }
  ui::Edit& Den = add<ui::Edit>("Den");
  ui::Edit& Mesic = add<ui::Edit>("Mesic");
  ui::Edit& Dale = add<ui::Edit>("Dale");
  ui::Edit& Poznamka = add<ui::Edit>("Poznamka");
  ui::Edit& Soubor = add<ui::Edit>("Soubor");  // its exit check fails with a file error
  ui::Button& Ulozit = add<ui::Button>("Ulozit");
  std::vector<std::string> exits;
};

// Records which control the front end is told holds the focus, as the Qt binding follows it.
struct FocusWatch : ui::FormObserver {
  // Only focus gains are recorded, so shown names the last control reported as having taken the
  // focus.
  void formChanged(ui::Form&, ui::Prop) override {}
  void controlAdded(ui::Control&) override {}
  void controlChanged(ui::Control& c, ui::Prop what) override {
    if (what == ui::Prop::Focus && c.Focused()) shown = c.Name();
  }
  std::string shown;
};

struct FocusTest : ::testing::Test {
  sys::TempDataRoot root;
  ui::HeadlessToolkit tk;
  DateForm form{tk.app};
  FocusWatch watch;
  void SetUp() override {
    form.Show();
    form.addObserver(&watch);
  }
  void TearDown() override { form.removeObserver(&watch); }
};

TEST_F(FocusTest, TwoRefusingFieldsDoNotHandTheFocusBackAndForth) {
  // The user empties the day and goes on to the month: one message, and the day keeps the focus.
  struct Case {
    const char* what;
    void (*act)(DateForm&);
  };
  const Case cases[] = {
      {"typing in the month", [](DateForm& f) { ui::userType(f.Mesic, "05"); }},
      {"clicking the month", [](DateForm& f) { ui::userClick(f.Mesic); }},
      {"entering the month", [](DateForm& f) { ui::userFocus(f.Mesic); }},
      {"code moving the focus", [](DateForm& f) { f.Mesic.SetFocus(); }},
  };
  for (const Case& c : cases) {
    // Each round empties Den first, so every way of reaching the month meets the same refusal.
    ui::userType(form.Den, "");
    form.exits.clear();
    tk.dialogs.takeLog();
    c.act(form);
    EXPECT_EQ(tk.dialogs.takeLog(), std::vector<std::string>{"wrong Den"}) << c.what;
    // Mesic's check never runs, because Mesic never gets the focus.
    EXPECT_EQ(form.exits, std::vector<std::string>{"Den focused"}) << c.what;
    EXPECT_TRUE(form.Den.Focused()) << c.what;
    EXPECT_EQ(watch.shown, "Den") << c.what << ": the front end is told where the focus stays";
    EXPECT_EQ(form.Den.Text(), "88") << c.what;
    EXPECT_EQ(form.Mesic.Text(), "88") << c.what << ": the month was not typed";
  }
}

TEST_F(FocusTest, AGoodValueLetsTheFocusGoOn) {
  ui::userType(form.Den, "12");
  form.exits.clear();
  ui::userType(form.Mesic, "05");
  // Den's "12" is accepted, and its check still runs while Den has the focus.
  EXPECT_EQ(form.exits, std::vector<std::string>{"Den focused"});
  EXPECT_TRUE(form.Mesic.Focused());
  EXPECT_EQ(watch.shown, "Mesic");
  EXPECT_EQ(form.Mesic.Text(), "05");
  // Now the month is refused on its way to the button: the click is lost.
  ui::userType(form.Mesic, "");
  ui::userClick(form.Ulozit);
  EXPECT_EQ(tk.dialogs.takeLog(), std::vector<std::string>{"wrong Mesic"});
  EXPECT_TRUE(form.Mesic.Focused());
  EXPECT_EQ(form.exits.back(), "Mesic focused");
}

TEST_F(FocusTest, AButtonThatTakesNoFocusOnClickIsNeverLostToACheck) {
  ui::Button& zavrit = form.add<ui::Button>("Zavrit");
  // A button that takes no focus on click leaves the focus where it was, so no exit check stands
  // between the user and its handler.
  zavrit.SetTakesFocusOnClick(false);
  int closed = 0;
  zavrit.OnClick = [&closed] { ++closed; };
  ui::userType(form.Mesic, "");
  form.exits.clear();
  ui::userClick(zavrit);
  EXPECT_EQ(closed, 1) << "the first click counts";
  EXPECT_TRUE(form.exits.empty()) << "no exit check ran";
  EXPECT_TRUE(tk.dialogs.takeLog().empty());
  EXPECT_TRUE(form.Mesic.Focused()) << "the focus stays where it was";
  // Tab still reaches it, and then the field's check runs as for any other control.
  ui::userFocus(zavrit);
  EXPECT_EQ(tk.dialogs.takeLog(), std::vector<std::string>{"wrong Mesic"});
}

TEST_F(FocusTest, AnExitCheckThatSendsTheFocusElsewhereRunsNoOtherCheck) {
  // Dale keeps "x", but its check sends the focus to Poznamka instead of refusing it.
  ui::userType(form.Dale, "x");
  form.exits.clear();
  ui::userClick(form.Ulozit);
  // The focus ends where the check sent it, without running that field's check or the click.
  EXPECT_EQ(form.exits, std::vector<std::string>{"Dale"});
  EXPECT_TRUE(form.Poznamka.Focused());
  EXPECT_EQ(watch.shown, "Poznamka");
  // Leaving that field later runs its own check as usual.
  ui::userClick(form.Ulozit);
  EXPECT_EQ(form.exits, (std::vector<std::string>{"Dale", "Poznamka", "saved"}));
}

TEST_F(FocusTest, AnExitCheckThatFailsWithAnErrorLetsTheFocusGo) {
  // Soubor's check throws IoError 5: the error box shows it, yet the focus moves on to Ulozit and
  // its click runs.
  ui::userType(form.Soubor, "x");
  form.exits.clear();
  ui::userClick(form.Ulozit);
  EXPECT_EQ(tk.dialogs.takeLog(),
            std::vector<std::string>{"Error: File access denied (C:\\WooFqDaz9\\datC.dat)"});
  EXPECT_TRUE(form.Ulozit.Focused());
  EXPECT_EQ(watch.shown, "Ulozit");
  EXPECT_EQ(form.exits, std::vector<std::string>{"saved"});
}

TEST_F(FocusTest, LeavingAFieldWithoutTheFocusRunsOnlyItsCheck) {
  // The driver's `leave` of a field the focus is not in: its refusal takes the focus there
  // without running the check of the refused month that has it.
  ui::userType(form.Mesic, "");
  // Mesic holds the focus with an empty text its check would refuse, and Den is emptied from code,
  // which runs no check.
  form.Den.SetText("");
  form.exits.clear();
  tk.dialogs.takeLog();
  ui::userLeave(form.Den);
  EXPECT_EQ(tk.dialogs.takeLog(), std::vector<std::string>{"wrong Den"});
  EXPECT_EQ(form.exits, std::vector<std::string>{"Den not focused"});
  EXPECT_TRUE(form.Den.Focused());
}

}  // namespace
