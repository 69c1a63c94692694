// Size, order and focus of the real windows: a sizeable form follows the user's size and lays
// itself out, a fixed one keeps its size; a window the program shows comes to the front; restoring
// a program that is not minimised leaves every window where it is.
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "demo_form.h"
#include "qt/form_window.h"
#include "sys/numbers.h"
#include "toolkit_fixture.h"
#include "window_checks.h"

namespace {

int round(double v) {
  return static_cast<int>(sys::Round(v));
}

// Counts the events that bring a window to the front.
class FrontCounter : public QObject {
 public:
  explicit FrontCounter(QWidget* window) { window->installEventFilter(this); }
  int activations = 0;
  int raises = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) ++activations;
    if (event->type() == QEvent::ZOrderChange) ++raises;
    return false;
  }
};

// Waits until the window is the application's active window. (QTest's wait takes a window above
// an active one, a transient one, as active itself.)
bool becomesActive(QWidget* window) {
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// A user or the desktop resizes the window, as a window manager does: through the platform
// window, which knows nothing of the widget's minimum.
void resizeByUser(QWidget* window, int width, int height) {
  window->windowHandle()->resize(width, height);
  QCoreApplication::processEvents();
}

// --- one small form ---------------------------------------------------------------------------

// A form with a resize layout: one button kept in the bottom right corner.
struct CornerForm : ui::Form {
  explicit CornerForm(ui::Application& app) : ui::Form(app, "Form1") {
    SetClientSize(400, 300);
    SetSizeable(300, 200);
    Ok.SetBounds(310, 260, 80, 30);
    OnResize = [this] {
      ++resizes;
      Ok.SetBounds(ClientWidth() - 90, ClientHeight() - 40, 80, 30);
    };
  }
  ui::Button& Ok = add<ui::Button>("Ok");
  int resizes = 0;
};

using SizeableWindow = ToolkitTest;

TEST_F(SizeableWindow, TheUsersSizeReachesTheModelOnceAndTheLayoutFollows) {
  CornerForm form(toolkit.application());
  QWidget* window = showActive(form);
  ASSERT_TRUE(window);
  QWidget* ok = window->findChild<QWidget*>("Ok");
  ASSERT_TRUE(ok);
  struct Case {
    const char* what;
    int width, height;            // asked for by the user
    int modelWidth, modelHeight;  // the model's client size afterwards
    int resizes;                  // OnResize runs it causes
  };
  const Case cases[] = {
      {"larger", 700, 500, 700, 500, 1},
      {"the same again", 700, 500, 700, 500, 0},
      {"down to the minimum", 300, 200, 300, 200, 1},
      // The desktop went below the minimum: the layout stays at the minimum.
      {"below the minimum", 250, 150, 300, 200, 0},
      {"only wider", 640, 200, 640, 200, 1},
  };
  for (const Case& c : cases) {
    const int before = form.resizes;
    resizeByUser(window, c.width, c.height);
    EXPECT_EQ(form.ClientWidth(), c.modelWidth) << c.what;
    EXPECT_EQ(form.ClientHeight(), c.modelHeight) << c.what;
    EXPECT_EQ(form.resizes - before, c.resizes) << c.what;
    EXPECT_EQ(ok->geometry(), QRect(c.modelWidth - 90, c.modelHeight - 40, 80, 30)) << c.what;
  }
  // Maximised, it takes the desktop's room, and the model its client area.
  window->showMaximized();
  const QRect room = window->screen()->availableGeometry();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry() == room; }));
  EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), window->size());
  EXPECT_GT(form.ClientWidth(), 640);
  EXPECT_EQ(ok->geometry(), QRect(window->width() - 90, window->height() - 40, 80, 30));
}

TEST_F(SizeableWindow, ASizeFromTheProgramMovesTheWindowWithoutComingBack) {
  CornerForm form(toolkit.application());
  QWidget* window = showActive(form);
  ASSERT_TRUE(window);
  form.SetClientSize(800, 600);
  QCoreApplication::processEvents();
  EXPECT_EQ(window->size(), QSize(800, 600));
  EXPECT_EQ(form.resizes, 1);
  // A size below the minimum from the program itself stays reachable for the user.
  form.SetClientSize(280, 180);
  QCoreApplication::processEvents();
  EXPECT_EQ(window->size(), QSize(280, 180));
  EXPECT_EQ(window->minimumSize(), QSize(280, 180));
  EXPECT_EQ(form.resizes, 2);
}

TEST_F(SizeableWindow, OnlyASizeableFormCanBeResizedOrMaximised) {
  CornerForm sizeable(toolkit.application());
  ui::Form fixed(toolkit.application(), "Form2");
  fixed.SetClientSize(320, 240);
  for (ui::Form* form : {static_cast<ui::Form*>(&sizeable), &fixed}) {
    QWidget* window = showActive(*form);
    ASSERT_TRUE(window) << form->Name();
    const bool canGrow = form == &sizeable;
    EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), canGrow) << form->Name();
    EXPECT_EQ(window->minimumSize(), QSize(form->MinClientWidth(), form->MinClientHeight())) << form->Name();
    EXPECT_EQ(window->maximumSize() == window->minimumSize(), !canGrow) << form->Name();
    // A shown window that became sizeable stays shown.
    EXPECT_TRUE(window->isVisible()) << form->Name();
  }
  fixed.SetSizeable(200, 100);
  QWidget* window = toolkit.window(fixed);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(window->minimumSize(), QSize(200, 100));
}

// --- order and focus --------------------------------------------------------------------------

class WindowOrder : public ToolkitTest {
 protected:
  WindowOrder() { second.SetClientSize(300, 200); }
  // Shows the form and waits until its window is the active one.
  QWidget* showInFront(ui::Form& form) {
    form.Show();
    QWidget* w = toolkit.window(form);
    return w && becomesActive(w) ? w : nullptr;
  }
  demo::DemoForm main{toolkit.application()};
  ui::Form second{toolkit.application(), "Form2"};
};

TEST_F(WindowOrder, AShownFormIsActiveAndStaysAboveTheMainWindow) {
  QWidget* mainWindow = showInFront(main);
  ASSERT_TRUE(mainWindow);
  EXPECT_EQ(qtbind::activeWindow(), mainWindow);
  second.Show();
  QWidget* secondWindow = toolkit.window(second);
  ASSERT_TRUE(becomesActive(secondWindow));
  EXPECT_EQ(QApplication::activeWindow(), secondWindow);
  EXPECT_EQ(qtbind::activeWindow(), secondWindow);
  EXPECT_EQ(secondWindow->windowHandle()->transientParent(), mainWindow->windowHandle());
  EXPECT_EQ(mainWindow->windowHandle()->transientParent(), nullptr);
  second.Hide();
  EXPECT_EQ(qtbind::activeWindow(), mainWindow);
  main.Hide();
  EXPECT_EQ(qtbind::activeWindow(), nullptr);
}

TEST_F(WindowOrder, RestoreLeavesAProgramThatIsNotMinimisedAlone) {
  QWidget* mainWindow = showInFront(main);
  QWidget* secondWindow = showInFront(second);
  ASSERT_TRUE(mainWindow && secondWindow);
  FrontCounter onMain(mainWindow), onSecond(secondWindow);
  // As the wait helper does on every turn of its loop.
  for (int i = 0; i < 200; ++i) {
    toolkit.application().ProcessMessages();
    toolkit.application().Restore();
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(onMain.activations + onMain.raises, 0);
  EXPECT_EQ(onSecond.activations + onSecond.raises, 0);
  EXPECT_EQ(QApplication::activeWindow(), secondWindow);
}

TEST_F(WindowOrder, RestoreBringsBackAMinimisedProgram) {
  QWidget* mainWindow = showInFront(main);
  QWidget* secondWindow = showInFront(second);
  ASSERT_TRUE(mainWindow && secondWindow);
  for (QWidget* w : {mainWindow, secondWindow}) w->showMinimized();
  QCoreApplication::processEvents();
  ASSERT_TRUE(mainWindow->isMinimized() && secondWindow->isMinimized());
  toolkit.application().Restore();
  for (QWidget* w : {mainWindow, secondWindow}) {
    EXPECT_FALSE(w->isMinimized()) << w->objectName().toStdString();
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  }
  // The window in front before stays in front.
  EXPECT_TRUE(becomesActive(secondWindow));
  EXPECT_EQ(qtbind::activeWindow(), secondWindow);
}

// --- the program's main window ------------------------------------------------------------------

// What the practitioner sees of a window: each shown control's widget, laid on its parent (the
// window or a panel). Rules of the check:
// - only controls of the form count (the buttons inside a radio group are laid out by the group);
// - controls compare with their siblings only: a control on a panel lies inside the panel;
// - a picture that covers its whole panel is the panel's background, under its controls by design;
// - a label is as wide as its text: the rest of its box is transparent and may run under a
//   neighbour (the binding widens a label whose text needs more room than designed).
struct Shown {
  const QWidget* widget;
  QRect box;
};

std::vector<Shown> shownControls(QWidget* window, const ui::Form& form) {
  std::vector<Shown> shown;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const ui::Control* c = form.find(w->objectName().toStdString());
    if (!c || !w->isVisibleTo(window)) continue;
    QRect box = w->geometry();
    if (auto* label = qobject_cast<QLabel*>(w))
      box.setWidth(std::min(box.width(), QFontMetrics(label->font()).horizontalAdvance(label->text())));
    if (c->kind() == ui::Kind::Image && box == QRect(QPoint(0, 0), w->parentWidget()->size()) &&
        w->parentWidget() != window)
      continue;
    shown.push_back({w, box});
  }
  return shown;
}

std::vector<std::string> layoutFaults(QWidget* window, const ui::Form& form) {
  std::vector<std::string> faults;
  const std::vector<Shown> shown = shownControls(window, form);
  auto name = [](const Shown& s) { return s.widget->objectName().toStdString(); };
  for (const Shown& s : shown) {
    const QRect room(QPoint(0, 0), s.widget->parentWidget()->size());
    if (!room.contains(s.box))
      faults.push_back(name(s) + " leaves " + s.widget->parentWidget()->objectName().toStdString());
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      if (shown[i].widget->parentWidget() == shown[j].widget->parentWidget() &&
          shown[i].box.intersects(shown[j].box))
        faults.push_back(name(shown[i]) + " overlaps " + name(shown[j]));
  return faults;
}

struct Edition {
  const char* name;
  const char* marker;  // file that selects it, or nullptr
};

void PrintTo(const Edition& edition, std::ostream* os) {
  *os << edition.name;
}

class MainWindowSize : public ::testing::TestWithParam<Edition> {};

TEST_P(MainWindowSize, ControlsStayInsideAndApartFromLargeToTheMinimum) {
  const Edition& edition = GetParam();
  sys::TempDataRoot root;
  if (edition.marker) root.put(std::string("C/WooFqDaz9/") + edition.marker, "");
  window_checks::QtProgram qt;
  ui::ScriptedDialogs& dialogs = qt.dialogs;
  qtbind::QtToolkit& toolkit = qt.toolkit;
  app::Program& program = qt.program;
  ASSERT_TRUE(toolkit.application().dispatch([&program] { program.start(); }));
  ui::Form& main = *program.mainWindow();
  QWidget* window = toolkit.window(main);
  ASSERT_TRUE(window);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ASSERT_TRUE(main.Sizeable());
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(layoutFaults(window, main), std::vector<std::string>{}) << "as started";

  struct Size {
    const char* what;
    int width, height;
  };
  // Asking for less than the minimum gives the minimum.
  for (const Size& size :
       {Size{"large", 1400, 900}, Size{"minimum", 200, 100}, Size{"large again", 1400, 900}}) {
    window->resize(size.width, size.height);
    QCoreApplication::processEvents();
    const int width = std::max(size.width, main.MinClientWidth());
    const int height = std::max(size.height, main.MinClientHeight());
    EXPECT_EQ(QSize(main.ClientWidth(), main.ClientHeight()), QSize(width, height)) << size.what;
    EXPECT_EQ(window->size(), QSize(width, height)) << size.what;
    // The layout ran for the new size.
    EXPECT_EQ(main.get("Tlacitko").Top(), round(0.44 * height)) << size.what;
    EXPECT_EQ(layoutFaults(window, main), std::vector<std::string>{}) << edition.name << " " << size.what;
    if (const char* keep = std::getenv("NVT_GRAB_DIR"))
      window->grab().save(QString(keep) + "/resized-" + edition.name + "-" + QString::number(width) + "x" +
                          QString::number(height) + ".png");
  }
  EXPECT_EQ(dialogs.takeLog(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Editions, MainWindowSize,
                         ::testing::Values(Edition{"standard", nullptr},
                                           Edition{"koruvela", "VtrNVTopen.DLL"},
                                           Edition{"smaller", "ScaleWindows.dat"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The client editor opens in front of the main window and stays there while the program waits in
// its loop, as it does after showing it.
TEST(ProgramWindowOrder, TheClientEditorOpensInFrontAndKeepsTheFocus) {
  sys::TempDataRoot root;
  window_checks::QtProgram qt;
  ui::ScriptedDialogs& dialogs = qt.dialogs;
  qtbind::QtToolkit& toolkit = qt.toolkit;
  app::Program& program = qt.program;
  ui::Application& app = toolkit.application();
  ASSERT_TRUE(app.dispatch([&program] { program.start(); }));
  QWidget* mainWindow = toolkit.window(*program.mainWindow());
  ASSERT_TRUE(becomesActive(mainWindow));
  FrontCounter onMain(mainWindow);
  ASSERT_TRUE(app.dispatch([&program] { program.mainWindow()->get<ui::Button>("Novy").Click(); }));
  ui::Form* editor = app.findForm("Form2");
  ASSERT_TRUE(editor && editor->Visible());
  QWidget* editorWindow = toolkit.window(*editor);
  ASSERT_TRUE(becomesActive(editorWindow));
  // A few turns of the wait loop later the editor is still in front.
  ASSERT_TRUE(app.dispatch([&program] { program.mainWindow()->TimerSouborAllClick(); }));
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), editorWindow);
  EXPECT_EQ(qtbind::activeWindow(), editorWindow);
  EXPECT_EQ(onMain.activations + onMain.raises, 0);
  EXPECT_EQ(dialogs.takeLog(), std::vector<std::string>{});
}

}  // namespace
