// The conformance of every kind of control on the demo form: the model's state shows in the
// widget, and acting on the widget runs the model's event.
#include <cstdlib>
#include <functional>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "demo_form.h"
#include "qt/widgets.h"
#include "toolkit_fixture.h"

namespace {

// Each test gets a fresh demo form, shown and active before the test body runs.
class DemoWindow : public ToolkitTest {
 protected:
  // ASSERT here stops the test before any body touches a null window.
  void SetUp() override {
    window = showActive(form);
    ASSERT_TRUE(window);
  }

  // Finds a widget by the control's object name; a miss records a failure that names the control
  // and returns null.
  template <class W>
  W* widget(const char* name) {
    W* w = window->findChild<W*>(QString::fromLatin1(name));
    EXPECT_TRUE(w) << name;
    return w;
  }
  // Reads the label as the widget shows it, not the model's caption, so each check goes through
  // the binding.
  QString stav() { return widget<QLabel>("Stav")->text(); }

  // Built with the fixture's application, which the base class makes before this member.
  demo::DemoForm form{toolkit.application()};
  QWidget* window = nullptr;
};

// The Pocitej handler counts its clicks into Stav: one mouse click gives "1", then Space and Enter
// each add one, giving "3".
TEST_F(DemoWindow, ButtonClickRunsItsHandler) {
  auto* pocitej = widget<QPushButton>("Pocitej");
  QTest::mouseClick(pocitej, Qt::LeftButton);
  EXPECT_EQ(form.Stav.Caption(), "1");
  EXPECT_EQ(stav(), "1");
  // The click moved the focus there; Space and Enter click a focused button.
  EXPECT_TRUE(form.Pocitej.Focused());
  EXPECT_TRUE(pocitej->hasFocus());
  QTest::keyClick(pocitej, Qt::Key_Space);
  QTest::keyClick(pocitej, Qt::Key_Return);
  EXPECT_EQ(stav(), "3");
}

// Neither click may reach a handler, so the Zaznam log stays empty; once Skryty is shown the same
// click runs its handler and logs "helper".
TEST_F(DemoWindow, HiddenOrDisabledButtonCannotBeClicked) {
  for (const char* name : {"Skryty", "Vypnuty"}) {
    auto* button = widget<QPushButton>(name);
    EXPECT_FALSE(button->isVisible() && button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  EXPECT_TRUE(form.Zaznam.Lines().empty());
  form.Skryty.Show();
  QTest::mouseClick(widget<QPushButton>("Skryty"), Qt::LeftButton);
  EXPECT_EQ(form.Zaznam.Lines(), std::vector<std::string>{"helper"});
}

// The cases run in order on one form, so later ones build on earlier state: "list without row"
// uses the items set before it, and "scroll bar limit" relies on the maximum of 60 from "scroll
// bar", so 500 is held at 60.
TEST_F(DemoWindow, ModelStateShowsInTheWidgets) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<bool()> shown;
  };
  auto pal = [this](const char* name, QPalette::ColorRole role) {
    return widget<QWidget>(name)->palette().color(QPalette::Active, role);
  };
  const Case cases[] = {
      {"button caption", [&] { form.Pocitej.SetCaption("Spočítej"); },
       [&] { return widget<QPushButton>("Pocitej")->text() == QString::fromUtf8("Spočítej"); }},
      {"label caption", [&] { form.Stav.SetCaption("A && B"); }, [&] { return stav() == "A & B"; }},
      {"geometry", [&] { form.Pocitej.SetBounds(20, 30, 100, 40); },
       [&] { return widget<QWidget>("Pocitej")->geometry() == QRect(20, 30, 100, 40); }},
      {"visible", [&] { form.Stav.Hide(); }, [&] { return !widget<QLabel>("Stav")->isVisible(); }},
      {"enabled", [&] { form.Jmeno.SetEnabled(false); },
       [&] { return !widget<QLineEdit>("Jmeno")->isEnabled(); }},
      {"read-only", [&] { form.Jmeno.SetReadOnly(true); },
       [&] { return widget<QLineEdit>("Jmeno")->isReadOnly(); }},
      {"colour", [&] { form.Stav.SetColor(0x0000FF); },
       [&] {
         // A label paints a background only with autoFillBackground on, so the palette colour
         // alone would not show.
         return pal("Stav", QPalette::Window) == QColor(255, 0, 0) &&
                widget<QLabel>("Stav")->autoFillBackground();
       }},
      {"edit colour", [&] { form.Jmeno.SetColor(ui::clBlue); },
       [&] { return pal("Jmeno", QPalette::Base) == QColor(0, 0, 255); }},
      {"font colour", [&] { form.Stav.SetFontColor(ui::clBlue); },
       [&] { return pal("Stav", QPalette::WindowText) == QColor(0, 0, 255); }},
      {"font size", [&] { form.Stav.SetFontSize(12); },
       [&] {
         // 12 pt on the label gives 16 px while the edit keeps 11 px (8 pt): a control's font size
         // touches only that control.
         return widget<QLabel>("Stav")->font().pixelSize() == 16 &&
                widget<QLineEdit>("Jmeno")->font().pixelSize() == 11;
       }},
      {"form font size", [&] { form.SetFontSize(10); },
       [&] { return widget<QLineEdit>("Jmeno")->font().pixelSize() == 13; }},
      {"list items and row",
       [&] {
         // The row is set after the items so that index 1 exists.
         form.Seznam.SetItems(std::vector<std::string>{"a", "b"});
         form.Seznam.SetItemIndex(1);
       },
       [&] {
         auto* list = widget<QListWidget>("Seznam");
         return list->count() == 2 && list->item(1)->text() == "b" && list->currentRow() == 1;
       }},
      {"list without row", [&] { form.Seznam.SetItemIndex(-1); },
       [&] { return widget<QListWidget>("Seznam")->selectedItems().isEmpty(); }},
      {"memo lines",
       [&] {
         // The empty middle line must come through as a blank line in the widget.
         form.Zaznam.SetLines({"x", "", "y"});
       },
       [&] { return widget<QPlainTextEdit>("Zaznam")->toPlainText() == "x\n\ny"; }},
      {"memo growing",
       [&] {
         // Built line by line with Add, it must give the same text as SetLines.
         form.Zaznam.Clear();
         form.Zaznam.Add("x");
         form.Zaznam.Add("");
         form.Zaznam.Add("y");
       },
       [&] { return widget<QPlainTextEdit>("Zaznam")->toPlainText() == "x\n\ny"; }},
      {"scroll bar", [&] { form.Posuvnik.SetParams(30, 0, 60); },
       [&] {
         // SetParams takes position, minimum and maximum in that order: 30, 0 and 60.
         auto* bar = widget<QScrollBar>("Posuvnik");
         return bar->minimum() == 0 && bar->maximum() == 60 && bar->value() == 30;
       }},
      {"scroll bar limit", [&] { form.Posuvnik.SetPosition(500); },
       [&] { return widget<QScrollBar>("Posuvnik")->value() == 60; }},
      {"orientation", [&] { form.Posuvnik.SetOrientation(ui::Orientation::Vertical); },
       [&] { return widget<QScrollBar>("Posuvnik")->orientation() == Qt::Vertical; }},
      {"check box", [&] { form.Zatrzitko.SetChecked(true); },
       [&] { return widget<QCheckBox>("Zatrzitko")->isChecked(); }},
      {"radio index", [&] { form.Volba.SetItemIndex(2); },
       [&] {
         // Each radio item is its own button named group:index, and choosing 2 unchecks the
         // others.
         return widget<QRadioButton>("Volba:2")->isChecked() && !widget<QRadioButton>("Volba:0")->isChecked();
       }},
      {"radio items",
       [&] {
         // Two items leave two visible buttons; the rest of the four stay as hidden children, so
         // the count goes by visibility.
         form.Volba.SetItems({"a", "b"});
       },
       [&] {
         const auto buttons = widget<QWidget>("Volba")->findChildren<QRadioButton*>();
         int shown = 0;
         for (auto* b : buttons) shown += b->isVisible();
         return shown == 2 && widget<QRadioButton>("Volba:1")->text() == "b";
       }},
      {"panel caption", [&] { form.Panel1.SetCaption("Panel"); },
       [&] { return widget<qtbind::PanelFrame>("Panel1")->caption() == "Panel"; }},
      {"focus", [&] { form.Poznamka.SetFocus(); }, [&] { return widget<QLineEdit>("Poznamka")->hasFocus(); }},
      {"form caption", [&] { form.SetCaption("Nové okno"); },
       [&] { return window->windowTitle() == QString::fromUtf8("Nové okno"); }},
      {"form size", [&] { form.SetClientSize(500, 400); }, [&] { return window->size() == QSize(500, 400); }},
      {"form colour", [&] { form.SetColor(16698467); },
       [&] { return window->palette().color(QPalette::Window) == QColor(0x63, 0xCC, 0xFE); }},
  };
  // Each change is followed at once by its check, so a failure names the case whose state did not
  // show.
  for (const auto& c : cases) {
    c.change();
    EXPECT_TRUE(c.shown()) << c.what;
  }
}

// A model change must run its handler once, not once more when the widget reports the same change
// back.
TEST_F(DemoWindow, ModelChangeRunsItsHandlerOnce) {
  struct Case {
    const char* what;
    ui::Handler& handler;
    std::function<void()> change;
    std::function<bool()> shown;
  };
  // Case holds a reference to the form's handler, so assigning c.handler replaces the form's own
  // member even though the array is const.
  const Case cases[] = {
      {"edit", form.Jmeno.OnChange, [&] { form.Jmeno.SetText("abc"); },
       [&] { return widget<QLineEdit>("Jmeno")->text() == "abc"; }},
      {"memo", form.Zaznam.OnChange,
       [&] {
         form.Zaznam.SetLines({"a", "b"});
       },
       [&] { return widget<QPlainTextEdit>("Zaznam")->toPlainText() == "a\nb"; }},
      {"scroll bar", form.Posuvnik.OnChange, [&] { form.Posuvnik.SetPosition(80); },
       [&] { return widget<QScrollBar>("Posuvnik")->value() == 80; }},
      {"check box", form.Zatrzitko.OnClick, [&] { form.Zatrzitko.SetChecked(true); },
       [&] { return widget<QCheckBox>("Zatrzitko")->isChecked(); }},
      {"radio group", form.Volba.OnClick, [&] { form.Volba.SetItemIndex(3); },
       [&] { return widget<QRadioButton>("Volba:3")->isChecked(); }},
  };
  // The counting wrapper calls the original handler, so the demo's own behaviour still runs.
  for (const auto& c : cases) {
    int runs = 0;
    const ui::Handler original = c.handler;
    c.handler = [&runs, original] {
      ++runs;
      if (original) original();
    };
    c.change();
    // Lets any queued signal from the widget arrive, so an echo from the widget would show as a
    // second run.
    QCoreApplication::processEvents();
    // The original handler goes back before the checks, so no wrapper stays holding a reference to
    // the loop's runs.
    c.handler = original;
    EXPECT_EQ(runs, 1) << c.what;
    EXPECT_TRUE(c.shown()) << c.what;
  }
}

// Each keystroke raises one change event, logged as "change a" then "change ab".
TEST_F(DemoWindow, TypingUpdatesTheModelOnEachChange) {
  auto* jmeno = widget<QLineEdit>("Jmeno");
  QTest::mouseClick(jmeno, Qt::LeftButton);
  EXPECT_TRUE(form.Jmeno.Focused());
  QTest::keyClicks(jmeno, "ab");
  EXPECT_EQ(form.Jmeno.Text(), "ab");
  EXPECT_EQ(form.Zaznam.Lines(), (std::vector<std::string>{"change a", "change ab"}));
  // Typing in the middle keeps the cursor where the user is.
  jmeno->setCursorPosition(1);
  // Writing the text back to the widget must not move the cursor: after X at position 1 it stands
  // at 2.
  QTest::keyClicks(jmeno, "X");
  EXPECT_EQ(form.Jmeno.Text(), "aXb");
  EXPECT_EQ(jmeno->cursorPosition(), 2);
  // Enter runs the edit's Enter handler, which moves the focus on.
  QTest::keyClick(jmeno, Qt::Key_Return);
  EXPECT_TRUE(form.Poznamka.Focused());
  EXPECT_TRUE(widget<QLineEdit>("Poznamka")->hasFocus());
}

// Tab out of Jmeno runs its exit check with "x" in it.
TEST_F(DemoWindow, LeavingAnEditRunsItsExitCheck) {
  auto* jmeno = widget<QLineEdit>("Jmeno");
  QTest::mouseClick(jmeno, Qt::LeftButton);
  QTest::keyClicks(jmeno, "x");
  // Discards the dialogs from earlier steps, so only the check's message is compared.
  dialogs.takeLog();
  QTest::keyClick(jmeno, Qt::Key_Tab);
  // The check refuses "x": it tells the user, clears the edit and keeps the focus there.
  EXPECT_EQ(dialogs.takeLog(), std::vector<std::string>{"Chybné jméno"});
  EXPECT_EQ(form.Jmeno.Text(), "");
  EXPECT_EQ(jmeno->text(), "");
  EXPECT_TRUE(form.Jmeno.Focused());
  EXPECT_TRUE(jmeno->hasFocus());
  // A good name lets the focus go on in creation order.
  QTest::keyClicks(jmeno, "Jan");
  QTest::keyClick(jmeno, Qt::Key_Tab);
  EXPECT_TRUE(dialogs.takeLog().empty());
  EXPECT_TRUE(widget<QLineEdit>("Poznamka")->hasFocus());
}

// The exit check runs before the click; with focus kept in Jmeno, the click on Pocitej is dropped
// and Stav stays "0".
TEST_F(DemoWindow, ClickElsewhereIsLostWhenTheExitCheckKeepsTheFocus) {
  auto* jmeno = widget<QLineEdit>("Jmeno");
  QTest::mouseClick(jmeno, Qt::LeftButton);
  QTest::keyClicks(jmeno, "x");
  QTest::mouseClick(widget<QPushButton>("Pocitej"), Qt::LeftButton);
  EXPECT_EQ(form.Stav.Caption(), "0");
  EXPECT_TRUE(jmeno->hasFocus());
  // The next click finds a good name and goes through.
  QTest::mouseClick(widget<QPushButton>("Pocitej"), Qt::LeftButton);
  EXPECT_EQ(form.Stav.Caption(), "1");
}

// SetText through the model runs no exit check; only entering the edit by keyboard arms it, so the
// later click runs the check and refuses "x".
TEST_F(DemoWindow, TabEntersAnEditSoItsExitRunsLater) {
  form.Jmeno.SetText("x");
  // Both logs start empty, so only what the click causes is compared.
  form.Zaznam.Clear();
  dialogs.takeLog();
  form.Poznamka.SetFocus();
  QTest::keyClick(widget<QLineEdit>("Poznamka"), Qt::Key_Backtab);  // to Jmeno, past the disabled button
  ASSERT_TRUE(widget<QLineEdit>("Jmeno")->hasFocus());
  QTest::mouseClick(widget<QPushButton>("Pocitej"), Qt::LeftButton);
  EXPECT_EQ(dialogs.takeLog(), std::vector<std::string>{"Chybné jméno"});
  EXPECT_EQ(form.Stav.Caption(), "0");
}

// Each step puts the focus on the start control through the model, then presses Tab on its widget.
TEST_F(DemoWindow, TabOrderFollowsTheLayout) {
  // Row by row, left to right: the form's two columns take turns, whatever order the controls
  // were made in; hidden and disabled controls are passed over, and the panel's button comes
  // where the panel stands.
  struct Step {
    const char* from;
    const char* to;
  };
  const Step steps[] = {{"Pocitej", "Jmeno"},    {"Jmeno", "Poznamka"}, {"Chyba", "Zaznam"},
                        {"Soubor", "Seznam"},    {"Seznam", "Hodnoty"}, {"Hodnoty", "Spust"},
                        {"Zatrzitko", "VPanelu"}};
  for (const Step& s : steps) {
    form.get(s.from).SetFocus();
    QTest::keyClick(widget<QWidget>(s.from), Qt::Key_Tab);
    // On failure the message names the widget that took the focus instead.
    EXPECT_TRUE(widget<QWidget>(s.to)->hasFocus())
        << s.from << " -> " << s.to << ", not " << QApplication::focusWidget()->objectName().toStdString();
  }
}

// Return must put a line break into the widget and split the model's lines, not act as a form key.
TEST_F(DemoWindow, MemoTypingKeepsLineBreaks) {
  auto* memo = widget<QPlainTextEdit>("Zaznam");
  QTest::mouseClick(memo->viewport(), Qt::LeftButton);
  EXPECT_TRUE(form.Zaznam.Focused());
  QTest::keyClicks(memo, "a");
  QTest::keyClick(memo, Qt::Key_Return);
  EXPECT_EQ(memo->toPlainText(), "a\n");
  QTest::keyClicks(memo, "b");
  EXPECT_EQ(form.Zaznam.Lines(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(memo->toPlainText(), "a\nb");
}

TEST_F(DemoWindow, ListRowClickChoosesTheRow) {
  auto* list = widget<QListWidget>("Seznam");
  // Clicks the centre of row 1's rectangle in the list's viewport, where item clicks land.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(form.Seznam.ItemIndex(), 1);
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(stav(), "row 1");
  // The keyboard moves the row too.
  QTest::keyClick(list, Qt::Key_Down);
  // The keyboard change can reach the model through the event loop, so the test waits for it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.Seznam.ItemIndex() == 2; }));
  EXPECT_EQ(stav(), "row 2");
}

TEST_F(DemoWindow, RadioButtonClickChoosesTheItem) {
  auto* two = widget<QRadioButton>("Volba:2");
  // Near the indicator: the button's hit area is its indicator and text only.
  QTest::mouseClick(two, Qt::LeftButton, {}, QPoint(6, two->height() / 2));
  EXPECT_EQ(form.Volba.ItemIndex(), 2);
  EXPECT_EQ(stav(), "volba 2");
  EXPECT_TRUE(widget<QRadioButton>("Volba:2")->isChecked());
  // Four items in four columns stand in one row, left to right.
  for (int i = 1; i < 4; ++i) {
    const QRect left = widget<QRadioButton>(("Volba:" + std::to_string(i - 1)).c_str())->geometry();
    const QRect right = widget<QRadioButton>(("Volba:" + std::to_string(i)).c_str())->geometry();
    EXPECT_EQ(left.top(), right.top());
    EXPECT_LT(left.right(), right.left());
  }
}

// triggerAction moves the slider as the user would, and both the model's position and the label
// follow it.
TEST_F(DemoWindow, ScrollBarMoveSetsThePosition) {
  auto* bar = widget<QScrollBar>("Posuvnik");
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(form.Posuvnik.Position(), 51);
  EXPECT_EQ(stav(), "51");
  // Jumping to the end gives the bar's own maximum, 120 here.
  bar->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(form.Posuvnik.Position(), 120);
}

// Clicks the indicator, the button's hit area; the second click turns it off again in the model
// and the widget.
TEST_F(DemoWindow, CheckBoxClickToggles) {
  auto* box = widget<QCheckBox>("Zatrzitko");
  const QPoint indicator(6, box->height() / 2);
  QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
  EXPECT_TRUE(form.Zatrzitko.Checked());
  EXPECT_EQ(stav(), "on");
  QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
  EXPECT_FALSE(form.Zatrzitko.Checked());
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(stav(), "off");
}

// A panel's control is a child of the panel's widget, so its bounds are relative to the panel: 8,
// 8 is inside it, not on the form.
TEST_F(DemoWindow, PanelHoldsItsControls) {
  auto* button = widget<QPushButton>("VPanelu");
  EXPECT_EQ(button->parentWidget(), widget<QWidget>("Panel1"));
  EXPECT_EQ(button->geometry(), QRect(8, 8, 100, 25));
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(form.Zaznam.Lines(), std::vector<std::string>{"panel button"});
  // Hiding the panel hides its button too, so the next click does nothing and Zaznam keeps its one
  // line.
  form.Panel1.Hide();
  EXPECT_FALSE(button->isVisible());
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(form.Zaznam.Count(), 1);
}

TEST_F(DemoWindow, ImageShowsItsPicture) {
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // The file is written under the temporary root in lower case.
  std::filesystem::create_directories(root.host("C/obr"));
  ASSERT_TRUE(picture.save(QString::fromStdString(root.host("C/obr/a.png").string())));
  // Loaded through a drive path in upper case, which must find the same file.
  form.Obrazek.LoadFromFile("C:\\OBR\\A.PNG");
  auto* image = widget<QLabel>("Obrazek");
  EXPECT_EQ(image->pixmap().size(), QSize(4, 4));
  // The picture is stretched to the control's bounds rather than shown at its own size.
  EXPECT_TRUE(image->hasScaledContents());
  form.Obrazek.ClearPicture();
  EXPECT_TRUE(image->pixmap().isNull());
}

// Spust starts the Hodiny timer; the wait allows up to 5000 ms for two ticks on the real loop.
TEST_F(DemoWindow, TimerRepeatsOnTheRealLoop) {
  QTest::mouseClick(widget<QPushButton>("Spust"), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.ticks >= 2; }, 5000));
  EXPECT_TRUE(stav().startsWith("tick "));
}

// The click returns only after the wait in the handler is over, so the log is complete and the
// wait's timer is stopped.
TEST_F(DemoWindow, WaitInTheEventLoopFinishes) {
  QTest::mouseClick(widget<QPushButton>("Cekej"), Qt::LeftButton);
  EXPECT_EQ(form.Zaznam.Lines(), std::vector<std::string>{"waited"});
  EXPECT_FALSE(form.CekejTimer.Enabled());
}

// Each queued answer is taken by the next question; the log records the question and the answer
// given.
TEST_F(DemoWindow, QuestionTakesTheAnswer) {
  for (bool yes : {true, false}) {
    dialogs.queueAnswer(yes);
    QTest::mouseClick(widget<QPushButton>("Otazka"), Qt::LeftButton);
    EXPECT_EQ(stav(), yes ? "ano" : "ne");
  }
  EXPECT_EQ(dialogs.takeLog(), (std::vector<std::string>{"? Opravdu? -> yes", "? Opravdu? -> no"}));
}

// The handler logs "before" and then fails; the failure ends in one error box, and rfind at 0
// checks that entry starts with "Error: ".
TEST_F(DemoWindow, ErrorInAHandlerShowsTheErrorBox) {
  QTest::mouseClick(widget<QPushButton>("Chyba"), Qt::LeftButton);
  const auto log = dialogs.takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind("Error: ", 0), 0u) << log[0];
  EXPECT_EQ(form.Zaznam.Lines(), std::vector<std::string>{"before"});
}

// Closing the main form's window hides the form and ends the application.
TEST_F(DemoWindow, ClosingTheMainWindowEndsTheProgram) {
  window->close();
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(toolkit.application().Terminated());
}

TEST_F(DemoWindow, GrabsToAnImageOfTheClientSize) {
  const QString path = QString::fromStdString((root.path() / "demo.png").string());
  ASSERT_TRUE(window->grab().save(path));
  const QImage image(path);
  EXPECT_FALSE(image.isNull());
  // The grab is in device pixels, so dividing by the device pixel ratio gives the client size on
  // high-DPI screens too.
  EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(form.ClientWidth(), form.ClientHeight()));
  // To look at the window: NVT_GRAB_DIR=/some/folder keeps a copy there.
  if (const char* keep = std::getenv("NVT_GRAB_DIR")) image.save(QString(keep) + "/demo.png");
}

// The glow is tinted, so green and blue stand well above red; the plain button is grey, its
// channels within 20 of each other.
TEST_F(DemoWindow, GlassButtonShowsItsGlowColour) {
  // Away from the caption, in the lower half where the glow colour is strongest.
  auto sample = [&] {
    // Looked up again on each call, since SetGlass may replace how the button is drawn.
    auto* button = widget<QPushButton>("Pocitej");
    const QImage image = button->grab().toImage();
    // Near the left edge, at three quarters of the height.
    return image.pixelColor(6, image.height() * 3 / 4);
  };
  const QColor glass = sample();
  EXPECT_GT(glass.green(), glass.red() + 40);
  EXPECT_GT(glass.blue(), glass.red() + 40);
  form.Pocitej.SetGlass(false);
  const QColor plain = sample();
  EXPECT_LT(std::abs(plain.green() - plain.red()), 20);
  EXPECT_LT(std::abs(plain.blue() - plain.red()), 20);
}

}  // namespace
