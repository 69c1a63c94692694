// The overview windows and the ZK window on Qt with a client of 23 detections made by the
// program's own scans and the installed pictures, in the standard and the Koruvela edition, in
// Czech and Russian: no text is cut off by its control, every named picture is shown and no
// control reaches out of its window; at the smallest size the overview shows its seven chakras
// whole, and maximised its lists of names show every name whole. NVT_GRAB_DIR=/some/folder keeps a
// picture of each.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QStyle>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "client_fixture.h"
#include "content.h"
#include "qt/toolkit.h"
#include "scanned_client.h"
#include "sys/datetime.h"
#include "sys/paths.h"
#include "sys/temp_root.h"
#include "window_checks.h"

namespace {

using window_checks::keepPicture;
using window_checks::lookFaults;

constexpr int kDetections = 23;

double lastScanDay() {
  return sys::encodeDateTime({2026, 12, 10, 10, 0, 0, 0});
}

// Rows of the lists of names that need more room than their list shows.
std::vector<std::string> cutNames(QWidget* window, std::initializer_list<const char*> lists) {
  std::vector<std::string> cut;
  for (const char* name : lists) {
    auto* list = window->findChild<QListWidget*>(name);
    if (!list || !list->isVisibleTo(window)) continue;
    const QFontMetrics fm(list->font());
    // The item's own margin on either side, as the style draws it.
    const int room =
        list->viewport()->width() - 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int r = 0; r < list->count(); ++r) {
      const QString text = list->item(r)->text().trimmed();
      if (fm.horizontalAdvance(list->item(r)->text()) > room && !text.startsWith('_'))
        cut.push_back(std::string(name) + " \"" + text.toStdString() + "\"");
    }
  }
  return cut;
}

// The ranked chakras that are not shown whole: without their picture, cut by their panel or the
// window, or covered by another control.
std::vector<std::string> chakrasNotWhole(const ui::Form& form, QWidget* window) {
  std::vector<std::string> faults;
  const auto shown = window_checks::shownControls(form, window);
  for (int k = 1; k <= 7; ++k) {
    const std::string name = "CakraPic" + std::to_string(k);
    auto* picture = window->findChild<QLabel*>(QString::fromStdString(name));
    if (!picture || !picture->isVisibleTo(window) || picture->pixmap().isNull()) {
      faults.push_back(name + " not shown");
      continue;
    }
    const QRect area(picture->mapTo(window, QPoint(0, 0)), picture->size());
    for (QWidget* p = picture->parentWidget(); p && p != window; p = p->parentWidget())
      if (!QRect(p->mapTo(window, QPoint(0, 0)), p->size()).contains(area))
        faults.push_back(name + " cut by " + p->objectName().toStdString());
    if (!window->rect().contains(area)) faults.push_back(name + " cut by the window");
    for (const auto& [control, widget] : shown) {
      if (widget == picture || widget->isAncestorOf(picture)) continue;
      if (QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()).intersects(area))
        faults.push_back(name + " covered by " + control->Name());
    }
  }
  return faults;
}

// A window as the practitioner makes it: its smallest size, or maximised on a full HD screen.
void resize(ui::Application& app, ui::Form& form, QWidget* window, int width, int height) {
  ASSERT_TRUE(app.dispatch([&form, width, height] { form.SetClientSize(width, height); }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(width, height); }));
}

using Case = std::tuple<const char*, int>;  // edition, language

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  const auto& [edition, language] = info.param;
  return std::string(edition) + "_language" + std::to_string(language);
}

class ResultViewsLookTest : public ::testing::TestWithParam<Case> {};

TEST_P(ResultViewsLookTest, EveryTextWholeEveryPictureShownInsideTheWindow) {
  const auto& [edition, language] = GetParam();
  sys::TempDataRoot root;
  window_checks::putScannedClient(root, kDetections, lastScanDay(), language);
  if (std::string(edition) == "koruvela") root.put("C/WooFqDaz9/VtrNVTopen.DLL", "");

  window_checks::QtProgram qt;
  ui::Application& app = qt.app();
  ASSERT_TRUE(qt.start());
  app::TForm1& main = *qt.program.mainWindow();
  qt.dialogs.queueChoice(testing_fixtures::kNovakCard);
  ASSERT_TRUE(app.dispatch([&main] { main.get<ui::Button>("Otevrit").Click(); }));

  struct Window {
    const char* button;
    const char* form;
  };
  for (const Window& w :
       {Window{"Antropie", "Form26"}, Window{"Antropie1", "Form4"}, Window{"Frequencytlac", "Form3"}}) {
    SCOPED_TRACE(w.form);
    ASSERT_TRUE(app.dispatch([&main, &w] { main.get<ui::Button>(w.button).Click(); }));
    ui::Form* form = app.findForm(w.form);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->Visible());
    QWidget* window = qt.toolkit.window(*form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(lookFaults(*form, window), std::vector<std::string>{});
    EXPECT_EQ(window_checks::missingPictures(*form, window), std::vector<std::string>{});
    keepPicture(window, QString("%1-%2").arg(w.form, QString::fromStdString(caseName({GetParam(), 0}))));
    if (std::string(w.form) != "Form3") {
      const std::string name = std::string(w.form) + "-%1-" + caseName({GetParam(), 0});
      const QSize designed = window->size();
      // The smallest size the window allows, and maximised.
      resize(app, *form, window, form->MinClientWidth(), form->MinClientHeight());
      EXPECT_EQ(lookFaults(*form, window), std::vector<std::string>{}) << "smallest";
      if (std::string(w.form) == "Form26") {
        EXPECT_EQ(chakrasNotWhole(*form, window), std::vector<std::string>{});
      }
      keepPicture(window, QString::fromStdString(name).arg("smallest"));
      resize(app, *form, window, 1920, 1040);
      EXPECT_EQ(lookFaults(*form, window), std::vector<std::string>{}) << "maximised";
      EXPECT_EQ(cutNames(window, {"Frequency6", "Frequency9", "Frequency10", "FrequencyVit", "Frequency11",
                                  "Frequency3", "FrequencyPckPrep"}),
                std::vector<std::string>{});
      keepPicture(window, QString::fromStdString(name).arg("maximised"));
      resize(app, *form, window, designed.width(), designed.height());
      // The last page, in the other view of the preparations.
      ASSERT_TRUE(app.dispatch([form] {
        form->get<ui::ScrollBar>("DesiScr").SetPosition(3);
        form->get<ui::Button>("PrapPrepinac").Click();
      }));
      EXPECT_EQ(lookFaults(*form, window), std::vector<std::string>{});
      EXPECT_EQ(window_checks::missingPictures(*form, window), std::vector<std::string>{});
      keepPicture(window,
                  QString("%1-page3-%2").arg(w.form, QString::fromStdString(caseName({GetParam(), 0}))));
    }
    ASSERT_TRUE(app.dispatch([form] { form->get<ui::Button>("Zavrit").Click(); }));
    EXPECT_FALSE(form->Visible());
  }
  EXPECT_EQ(qt.dialogs.takeLog(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EditionsAndLanguages, ResultViewsLookTest,
                         ::testing::Combine(::testing::Values("standard", "koruvela"),
                                            ::testing::Values(0, 4)),
                         caseName);

}  // namespace
