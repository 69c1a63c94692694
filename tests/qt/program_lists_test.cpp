// The lists of the program's windows on Qt, with a client the program scanned itself: in the
// preparations window and both overview windows a list of names and the list of their values
// beside it scroll as one, whichever of the two the practitioner scrolls; and in those windows,
// the ZK window and the main window no row is cut without showing its whole text as a tooltip, at
// the designed size and maximised.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "client_fixture.h"
#include "content.h"
#include "scanned_client.h"
#include "sys/datetime.h"
#include "sys/temp_root.h"
#include "window_checks.h"

namespace {

constexpr int kDetections = 6;

// A data root with the pictures and the client, in an edition and a language.
struct ScannedRoot {
  ScannedRoot(const std::string& edition, int language) {
    window_checks::putScannedClient(root, kDetections, sys::encodeDateTime({2026, 12, 10, 10, 0, 0, 0}),
                                    language);
    if (edition == "koruvela") root.put("C/WooFqDaz9/VtrNVTopen.DLL", "");
  }
  sys::TempDataRoot root;
};

// The program on Qt on such a root.
struct ScannedProgram : ScannedRoot {
  using ScannedRoot::ScannedRoot;
  // Starts the program and opens the client; false when either failed.
  bool open() {
    if (!qt.start()) return false;
    qt.dialogs.queueChoice(testing_fixtures::kNovakCard);
    app::TForm1& main = *qt.program.mainWindow();
    return qt.app().dispatch([&main] { main.get<ui::Button>("Otevrit").Click(); });
  }
  // The window a main-window button opens, shown; nullptr when it did not open.
  QWidget* show(const char* button, const char* form) {
    app::TForm1& main = *qt.program.mainWindow();
    if (!qt.app().dispatch([&main, button] { main.get<ui::Button>(button).Click(); })) return nullptr;
    ui::Form* f = qt.app().findForm(form);
    QWidget* window = f && f->Visible() ? qt.toolkit.window(*f) : nullptr;
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
  }

  window_checks::QtProgram qt;
};

struct Window {
  const char* button;
  const char* form;
};
constexpr Window kResultWindows[] = {
    {"Preparatytlac", "Form5"}, {"Antropie", "Form26"}, {"Antropie1", "Form4"}, {"Frequencytlac", "Form3"}};

// The row drawn at the top of a list.
int shownTop(QListWidget* list) {
  QCoreApplication::processEvents();
  return list->indexAt(QPoint(2, 2)).row();
}

void wheelDown(QListWidget* list) {
  const QPointF at(list->viewport()->width() / 2.0, list->viewport()->height() / 2.0);
  QWheelEvent event(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(list->viewport(), &event);
}

TEST(PairedResultLists, ScrollingOneListOfAPairMovesTheOther) {
  ScannedProgram run("standard", 0);
  ASSERT_TRUE(run.open());
  struct Paired {
    Window window;
    std::set<std::string> pairs;  // names, values
  };
  const Paired windows[] = {
      {kResultWindows[0], {"Frequency3/Frequency4", "Frequency6/Frequency7"}},
      {kResultWindows[1], {"Frequency3/Frequency4", "Frequency6/Frequency7"}},
      // The Koruvela layout shows no burdens.
      {kResultWindows[2], {"Frequency6/Frequency7"}},
  };
  for (const auto& [w, expected] : windows) {
    SCOPED_TRACE(w.form);
    QWidget* window = run.show(w.button, w.form);
    ASSERT_NE(window, nullptr);
    ui::Form& form = *run.qt.app().findForm(w.form);
    // Small enough that the lists hold more rows than they show.
    if (form.Sizeable()) {
      ASSERT_TRUE(run.qt.app().dispatch(
          [&form] { form.SetClientSize(form.MinClientWidth(), form.MinClientHeight()); }));
    }
    std::set<std::string> pairs;
    for (const char* view : {"one view", "the other view"}) {
      for (ui::Control* c : form.controls()) {
        auto* list = dynamic_cast<ui::ListBox*>(c);
        if (!list || !list->ScrollPartner() || !list->Visible()) continue;
        ui::ListBox& partner = *list->ScrollPartner();
        auto* shown = window->findChild<QListWidget*>(QString::fromStdString(list->Name()));
        auto* beside = window->findChild<QListWidget*>(QString::fromStdString(partner.Name()));
        ASSERT_TRUE(shown && beside) << list->Name();
        // A client of few detections may fill a pair with fewer rows than it shows: more rows then.
        if (shown->verticalScrollBar()->maximum() == 0) {
          ASSERT_TRUE(run.qt.app().dispatch([list, &partner] {
            list->SetItems(testing_fixtures::numberedLines("Řádek", 60));
            partner.SetItems(testing_fixtures::numberedLines("", 60));
          }));
        }
        QCoreApplication::processEvents();
        ASSERT_GT(shown->verticalScrollBar()->maximum(), 0) << list->Name() << " in " << view;
        pairs.insert(std::min(list->Name(), partner.Name()) + "/" + std::max(list->Name(), partner.Name()));
        wheelDown(shown);
        const int top = shownTop(shown);
        EXPECT_GT(top, 0) << list->Name() << " in " << view;
        EXPECT_EQ(shownTop(beside), top) << list->Name() << " in " << view;
        EXPECT_EQ(partner.TopIndex(), top) << list->Name() << " in " << view;
        ASSERT_TRUE(run.qt.app().dispatch([list] { list->SetTopIndex(0); }));
        EXPECT_EQ(shownTop(beside), 0) << list->Name() << " in " << view;
      }
      // The product lines' other view shows other lists.
      ASSERT_TRUE(run.qt.app().dispatch([&form] { form.get<ui::Button>("PrapPrepinac").Click(); }));
    }
    EXPECT_EQ(pairs, expected);
    ASSERT_TRUE(run.qt.app().dispatch([&form] { form.get<ui::Button>("Zavrit").Click(); }));
  }
  EXPECT_EQ(run.qt.dialogs.takeLog(), std::vector<std::string>{});
}

using Case = std::tuple<const char*, int>;  // edition, language

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return std::string(std::get<0>(info.param)) + "_language" + std::to_string(std::get<1>(info.param));
}

class CutResultRows : public ::testing::TestWithParam<Case> {};

TEST_P(CutResultRows, NoRowIsCutWithoutItsWholeTextAsATooltip) {
  const auto& [edition, language] = GetParam();
  ScannedProgram run(edition, language);
  ASSERT_TRUE(run.open());
  {
    // The main window's lists of the open client, as designed and maximised.
    ui::Form& main = *run.qt.program.mainWindow();
    QWidget* window = run.qt.toolkit.window(main);
    ASSERT_NE(window, nullptr);
    const QSize designed = window->size();
    for (const QSize& size : {designed, QSize(1920, 1040)}) {
      ASSERT_TRUE(run.qt.app().dispatch([&main, size] { main.SetClientSize(size.width(), size.height()); }));
      ASSERT_TRUE(QTest::qWaitFor([window, size] { return window->size() == size; }));
      EXPECT_EQ(window_checks::cutRowsWithoutTooltip(window), std::vector<std::string>{})
          << "main window " << size.width() << "x" << size.height();
    }
    ASSERT_TRUE(run.qt.app().dispatch(
        [&main, designed] { main.SetClientSize(designed.width(), designed.height()); }));
  }
  for (const Window& w : kResultWindows) {
    SCOPED_TRACE(w.form);
    QWidget* window = run.show(w.button, w.form);
    ASSERT_NE(window, nullptr);
    ui::Form& form = *run.qt.app().findForm(w.form);
    const QSize designed = window->size();
    std::vector<QSize> sizes{designed};
    if (form.Sizeable()) sizes.push_back({1920, 1040});
    for (const QSize& size : sizes) {
      ASSERT_TRUE(run.qt.app().dispatch([&form, size] { form.SetClientSize(size.width(), size.height()); }));
      ASSERT_TRUE(QTest::qWaitFor([window, size] { return window->size() == size; }));
      const bool twoViews = form.find("PrapPrepinac") != nullptr;
      for (int view = 0; view < (twoViews ? 2 : 1); ++view) {
        EXPECT_EQ(window_checks::cutRowsWithoutTooltip(window), std::vector<std::string>{})
            << size.width() << "x" << size.height() << " view " << view;
        if (twoViews) {
          ASSERT_TRUE(run.qt.app().dispatch([&form] { form.get<ui::Button>("PrapPrepinac").Click(); }));
        }
      }
    }
    window_checks::keepPicture(
        window, QString("lists-%1-%2").arg(w.form, QString::fromStdString(caseName({GetParam(), 0}))));
    ASSERT_TRUE(run.qt.app().dispatch(
        [&form, designed] { form.SetClientSize(designed.width(), designed.height()); }));
    ASSERT_TRUE(run.qt.app().dispatch([&form] { form.get<ui::Button>("Zavrit").Click(); }));
  }
  EXPECT_EQ(run.qt.dialogs.takeLog(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EditionsAndLanguages, CutResultRows,
                         ::testing::Combine(::testing::Values("standard", "koruvela"),
                                            ::testing::Values(0, 4)),
                         caseName);

}  // namespace
