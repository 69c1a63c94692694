// The program as the keyboard meets it on Qt: the focused button wears a frame that stands out
// 3:1 from what is around it in every edition's colours, dark or not; Tab goes through a window in
// the order it reads, left to right and top to bottom, the same every time; and a window of fixed
// size offers no maximise button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "qt/legibility.h"
#include "sys/temp_root.h"
#include "toolkit_fixture.h"
#include "window_checks.h"

namespace {

// --- the focus frame ----------------------------------------------------------------------------

struct Look {
  const char* edition;  // "standard", "koruvela", "mirt"
  bool dark;            // DarkColor.dat
};

std::string lookName(const ::testing::TestParamInfo<Look>& info) {
  return std::string(info.param.edition) + (info.param.dark ? "_dark" : "");
}

struct LaidOutRoot {
  explicit LaidOutRoot(const Look& look) {
    if (std::string(look.edition) == "koruvela") root.put("C/WooFqDaz9/VtrNVTopen.DLL", "");
    if (std::string(look.edition) == "mirt") root.put("C/WooFqDaz9/VVnvt.DLL", "");
    if (look.dark) root.put("C/WooFqDaz9/DarkColor.dat", "");
  }
  sys::TempDataRoot root;
};
struct Program : LaidOutRoot, window_checks::QtProgram {
  using LaidOutRoot::LaidOutRoot;
};

// The pixels of one line of a picture, from outside a button across its edge inwards.
std::vector<QColor> line(const QImage& shot, QPoint from, QPoint step, int count) {
  std::vector<QColor> pixels;
  for (int i = 0; i < count; ++i, from += step) pixels.push_back(shot.pixelColor(from));
  return pixels;
}

// What is wrong with the focus frame along one line across the button's edge: the pixels that
// the focus changed must form a band at least two pixels thick whose colour changed 3:1, that
// stands out 3:1 from the pixel just outside it and from the one just inside it.
std::string frameFault(const std::vector<QColor>& before, const std::vector<QColor>& after) {
  const auto changed = [&](std::size_t i) { return before[i] != after[i]; };
  std::size_t first = 0;
  while (first < after.size() && !changed(first)) ++first;
  std::size_t end = first;
  while (end < after.size() && changed(end)) ++end;
  if (first == 0 || end >= after.size()) return "no frame within the line";
  int strong = 0;
  for (std::size_t i = first; i < end; ++i) strong += qtbind::contrastRatio(before[i], after[i]) >= 3.0;
  const double outside = qtbind::contrastRatio(after[first], after[first - 1]);
  const double inside = qtbind::contrastRatio(after[end - 1], after[end]);
  if (strong < 2) return "a frame of " + std::to_string(strong) + " pixels that changed 3:1";
  if (outside < 3.0) return "stands out " + std::to_string(outside).substr(0, 4) + ":1 from around it";
  if (inside < 3.0) return "stands out " + std::to_string(inside).substr(0, 4) + ":1 from the face";
  return {};
}

class FocusFrameTest : public ::testing::TestWithParam<Look> {};

TEST_P(FocusFrameTest, TheFocusedButtonStandsOutThreeToOne) {
  Program run(GetParam());
  ASSERT_TRUE(run.start());
  app::TForm1& main = *run.program.mainWindow();
  QWidget* window = run.toolkit.window(main);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  std::vector<std::string> faults;
  int buttons = 0;
  for (const auto& [control, widget] : window_checks::shownControls(main, window)) {
    auto* button = qobject_cast<QPushButton*>(widget);
    if (!button || !button->isEnabled()) continue;
    ++buttons;
    // The button with what is around it, unfocused and focused. No control keeps the focus
    // before: a neighbour's frame going would count as this one's.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    const QRect area(button->mapTo(window, QPoint(-3, -3)), button->size() + QSize(6, 6));
    const QImage before = window->grab(area).toImage();
    ASSERT_TRUE(run.app().dispatch([&main, control] { main.get(control->Name()).SetFocus(); }));
    ASSERT_TRUE(button->hasFocus()) << control->Name();
    const QImage after = window->grab(area).toImage();
    const int w = button->width(), h = button->height();
    // Across each edge, past the rounded corners and clear of the caption in the middle.
    const int along = std::min(8, w / 2);
    struct Edge {
      const char* side;
      QPoint from, step;
    };
    const Edge edges[] = {
        {"left", {0, 3 + h / 2}, {1, 0}},
        {"right", {w + 5, 3 + h / 2}, {-1, 0}},
        {"top", {3 + along, 0}, {0, 1}},
        {"bottom", {3 + along, h + 5}, {0, -1}},
    };
    for (const Edge& e : edges) {
      const int count = std::min(10, (e.step.x() ? w : h) / 2 + 3);
      const std::string fault =
          frameFault(line(before, e.from, e.step, count), line(after, e.from, e.step, count));
      if (!fault.empty()) {
        faults.push_back(control->Name() + " " + e.side + ": " + fault);
        if (const char* keep = std::getenv("NVT_GRAB_DIR")) {
          before.save(
              QString("%1/focus-fault-%2-before.png").arg(keep, QString::fromStdString(control->Name())));
          after.save(
              QString("%1/focus-fault-%2-after.png").arg(keep, QString::fromStdString(control->Name())));
        }
      }
    }
  }
  EXPECT_GE(buttons, 5);
  EXPECT_EQ(faults, std::vector<std::string>{}) << lookName({GetParam(), 0});
  window_checks::keepPicture(window, QString::fromStdString("focus-" + lookName({GetParam(), 0})));
}

INSTANTIATE_TEST_SUITE_P(EditionColours, FocusFrameTest,
                         ::testing::Values(Look{"standard", false}, Look{"standard", true},
                                           Look{"koruvela", false}, Look{"koruvela", true},
                                           Look{"mirt", false}, Look{"mirt", true}),
                         lookName);

// Plain and glass buttons on panels of light and dark colours, glass of light and dark glows.
class FocusFrameOnPanels : public ToolkitTest {};

TEST_F(FocusFrameOnPanels, TheFocusedButtonStandsOutWhateverItStandsOn) {
  ui::Form form(toolkit.application(), "Panely");
  form.SetClientSize(300, 120);
  auto& panel = form.add<ui::Panel>("Panel1");
  panel.SetBounds(0, 0, 300, 80);
  auto& plain = form.add<ui::Button>("Obycejne", &panel);
  plain.SetBounds(20, 20, 100, 28);
  plain.SetCaption("VV");
  auto& glass = form.add<ui::Button>("Sklenene", &panel);
  glass.SetBounds(150, 20, 120, 28);
  glass.SetCaption("Uložit");
  glass.SetGlass(true);
  auto& away = form.add<ui::Button>("Jinam");
  away.SetBounds(20, 88, 100, 28);
  QWidget* window = showActive(form);
  ASSERT_TRUE(window);
  std::vector<std::string> faults;
  for (ui::Color panelColour :
       {ui::clDefault, ui::clWhite, ui::clTeal, ui::clNavy, ui::clBlack, ui::clGray}) {
    for (ui::Color glow : {ui::clDefault, ui::clSkyBlue, ui::clNavy, 0x5A5A5A, ui::clWhite}) {
      panel.SetColor(panelColour);
      glass.SetGlowColor(glow);
      for (ui::Button* button : {&plain, &glass}) {
        QWidget* w = window->findChild<QWidget*>(QString::fromStdString(button->Name()));
        ASSERT_TRUE(w);
        away.SetFocus();
        const QRect area(w->mapTo(window, QPoint(-3, -3)), w->size() + QSize(6, 6));
        const QImage before = window->grab(area).toImage();
        button->SetFocus();
        ASSERT_TRUE(w->hasFocus());
        const QImage after = window->grab(area).toImage();
        const int middle = 3 + w->height() / 2;
        const std::string fault =
            frameFault(line(before, {0, middle}, {1, 0}, 10), line(after, {0, middle}, {1, 0}, 10));
        if (!fault.empty())
          faults.push_back(button->Name() + " on " + std::to_string(panelColour) + " glow " +
                           std::to_string(glow) + ": " + fault);
      }
    }
  }
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// --- the tab order ------------------------------------------------------------------------------

// Two rows of buttons, a tall list beside them and a panel with two fields below, made in an
// order that has nothing to do with where they stand.
struct GridForm : ui::Form {
  explicit GridForm(ui::Application& app) : ui::Form(app, "Mrizka") {
    SetClientSize(400, 180);
    List.SetBounds(280, 10, 100, 140);
    Panel.SetBounds(10, 90, 250, 60);
    E2.SetBounds(120, 10, 100, 22);
    E1.SetBounds(10, 10, 100, 22);
    const std::pair<ui::Button*, QPoint> buttons[] = {{&B22, {100, 50}}, {&B13, {190, 10}},
                                                      {&B11, {10, 10}},  {&B23, {190, 50}},
                                                      {&B21, {10, 50}},  {&B12, {100, 10}}};
    for (const auto& [button, at] : buttons) {
      button->SetBounds(at.x(), at.y(), 80, 25);
      button->SetCaption(button->Name());
    }
  }
  ui::ListBox& List = add<ui::ListBox>("List");
  ui::Panel& Panel = add<ui::Panel>("Panel");
  ui::Edit& E2 = add<ui::Edit>("E2", &Panel);
  ui::Button& B22 = add<ui::Button>("B22");
  ui::Button& B13 = add<ui::Button>("B13");
  ui::Edit& E1 = add<ui::Edit>("E1", &Panel);
  ui::Button& B11 = add<ui::Button>("B11");
  ui::Button& B23 = add<ui::Button>("B23");
  ui::Button& B21 = add<ui::Button>("B21");
  ui::Button& B12 = add<ui::Button>("B12");
};

class TabOrder : public ToolkitTest {
 protected:
  // The controls Tab goes through from B11 until it comes back there.
  std::vector<std::string> tabRound() {
    form.B11.SetFocus();
    std::vector<std::string> visited{"B11"};
    for (int i = 0; i < 20; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      const std::string name = QApplication::focusWidget()->objectName().toStdString();
      if (name == "B11") break;
      visited.push_back(name);
    }
    return visited;
  }

  GridForm form{toolkit.application()};
};

TEST_F(TabOrder, TabGoesRowByRowLeftToRightAndIntoAPanelWhereItStands) {
  ASSERT_TRUE(showActive(form));
  const std::vector<std::string> expected{"B11", "B12", "B13", "List", "B21", "B22", "B23", "E1", "E2"};
  EXPECT_EQ(tabRound(), expected);
  // The same every time.
  EXPECT_EQ(tabRound(), expected);
  // A control the program moves takes its turn at its new place.
  form.B23.SetBounds(10, 155, 80, 22);
  EXPECT_EQ(tabRound(),
            (std::vector<std::string>{"B11", "B12", "B13", "List", "B21", "B22", "E1", "E2", "B23"}));
  // Backwards the other way round.
  form.E1.SetFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "B22");
}

// --- fixed and sizeable windows ----------------------------------------------------------------

TEST(WindowFrame, AWindowOfFixedSizeOffersNoMaximiseButton) {
  sys::TempDataRoot root;
  root.put("C/NelvoTherapy/QDatabase/.keep", "");
  window_checks::QtProgram qt;
  ASSERT_TRUE(qt.start());
  app::TForm1& main = *qt.program.mainWindow();
  ASSERT_TRUE(qt.app().dispatch([&main] { main.get<ui::Button>("Novy").Click(); }));
  for (const char* name : {"Form1", "Form2"}) {
    ui::Form* form = qt.app().findForm(name);
    ASSERT_TRUE(form && form->Visible()) << name;
    QWidget* window = qt.toolkit.window(*form);
    ASSERT_NE(window, nullptr) << name;
    EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), form->Sizeable()) << name;
    EXPECT_EQ(window->minimumSize() == window->maximumSize(), !form->Sizeable()) << name;
  }
  EXPECT_TRUE(qt.app().findForm("Form1")->Sizeable());
  EXPECT_FALSE(qt.app().findForm("Form2")->Sizeable());
}

}  // namespace
