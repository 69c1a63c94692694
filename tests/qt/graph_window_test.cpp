// The graph window on Qt for a detection made by the program's own scan with a body detail chosen, with the
// installed bar pictures, in Czech, Swedish and Russian: in the main and the detail view, at the designed
// size and enlarged, no text is cut off, every named bar picture is shown, the bars stand on one baseline in
// slots of one width, the band captions stand over their columns and no control reaches out of the window.
// NVT_GRAB_DIR=/some/folder keeps a picture of each.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "client_fixture.h"
#include "qt/toolkit.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/file_commit.h"
#include "sys/temp_root.h"
#include "ui/headless.h"
#include "window_checks.h"

namespace {

using window_checks::keepPicture;
using window_checks::lookFaults;

constexpr int kDetections = 23;
constexpr const char* kResults = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dat";

double lastScanDay() {
  return sys::encodeDateTime({2026, 12, 10, 10, 0, 0, 0});
}

QRect onWindow(QWidget* widget, QWidget* window) {
  return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

// What is wrong with the bar row as the practitioner reads it: a bar without its picture, bars
// that do not stand on one baseline or are not one width, a bar out of its band's slot.
std::vector<std::string> barFaults(const ui::Form& form, QWidget* window) {
  std::vector<std::string> faults;
  std::set<int> bottoms, widths, heights;
  int lastLeft = -1;
  for (int k = 0; k < 63; ++k) {
    const std::string name = "FrP" + std::to_string(k);
    auto* bar = window->findChild<QLabel*>(QString::fromStdString(name));
    if (!bar || !bar->isVisibleTo(window)) {
      faults.push_back(name + " not shown");
      continue;
    }
    const auto& image = form.get<ui::Image>(name);
    if (image.Picture().empty() || bar->pixmap().isNull())
      faults.push_back(name + " without its picture " + image.Picture());
    const QRect area = onWindow(bar, window);
    bottoms.insert(area.bottom());
    widths.insert(area.width());
    heights.insert(area.height());
    if (area.left() <= lastLeft) faults.push_back(name + " not right of the bar before it");
    lastLeft = area.left();
  }
  if (bottoms.size() != 1)
    faults.push_back("the bars stand on " + std::to_string(bottoms.size()) + " baselines");
  if (widths.size() != 1) faults.push_back("the bars have " + std::to_string(widths.size()) + " widths");
  if (heights.size() != 1) faults.push_back("the bars have " + std::to_string(heights.size()) + " heights");
  return faults;
}

// Each band caption over the left edge of its column, and the bar of the band's first 10 kHz at
// that edge: the axis reads for the bars and the columns alike.
std::vector<std::string> axisFaults(QWidget* window) {
  std::vector<std::string> faults;
  for (int k = 1; k <= 13; ++k) {
    auto* caption = window->findChild<QLabel*>(QString("Popis%1").arg(k));
    auto* column = window->findChild<QListWidget*>(QString("Fr%1").arg(k));
    auto* bar = window->findChild<QLabel*>(QString("FrP%1").arg(5 * (k - 1) + 1));
    if (!caption || !column || !bar) {
      faults.push_back("band " + std::to_string(k) + " missing");
      continue;
    }
    const QRect c = onWindow(column, window);
    if (std::abs(onWindow(caption, window).left() - c.left()) > 4)
      faults.push_back("Popis" + std::to_string(k) + " not over its column");
    if (onWindow(caption, window).bottom() >= c.top())
      faults.push_back("Popis" + std::to_string(k) + " runs into its column");
    if (std::abs(onWindow(bar, window).left() - c.left()) > 4)
      faults.push_back("FrP" + std::to_string(5 * (k - 1) + 1) + " not over its column");
  }
  return faults;
}

void resize(ui::Application& app, ui::Form& form, QWidget* window, int width, int height) {
  ASSERT_TRUE(app.dispatch([&form, width, height] { form.SetClientSize(width, height); }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(width, height); }));
}

// One more scan as the practitioner makes it, two days after the last, with a body detail chosen:
// the newest detection has its detail programs. Headless, on the current data root.
void scanWithBodyDetail() {
  ui::HeadlessToolkit kit;
  kit.clock.set(lastScanDay() + 2);
  app::Program program(kit.app);
  ASSERT_TRUE(kit.app.dispatch([&] { program.start(); }));
  app::TForm1& main = *program.mainWindow();
  kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
  ASSERT_TRUE(kit.app.dispatch([&main] {
    main.get<ui::Button>("Otevrit").Click();
    main.get<ui::RadioGroup>("Detail").SetItemIndex(3);
    main.get<ui::Button>("Tlacitko").Click();
  }));
  for (const std::string& line : kit.dialogs.takeLog()) ASSERT_NE(line.rfind("Error", 0), 0u) << line;
  sys::waitForCommits();
  auto results = std::make_unique<records::Vysledkyklient>();
  records::readResults(kResults, *results);
  const auto& detail = results->VHL[0][1];
  ASSERT_GT(detail[72][0], 0) << "no body detail stored";
  ASSERT_GT(detail[70][0], 0) << "no detail programs shown";
}

class GraphWindowLookTest : public ::testing::TestWithParam<int> {};

TEST_P(GraphWindowLookTest, BarsOnOneBaselineEveryTextWholeInsideTheWindow) {
  const int language = GetParam();
  sys::TempDataRoot root;
  window_checks::putScannedClient(root, kDetections, lastScanDay(), language);
  scanWithBodyDetail();
  if (HasFatalFailure()) return;

  window_checks::QtProgram qt;
  ui::Application& app = qt.app();
  ASSERT_TRUE(qt.start());
  app::TForm1& main = *qt.program.mainWindow();
  qt.dialogs.queueChoice(testing_fixtures::kNovakCard);
  ASSERT_TRUE(app.dispatch([&main] { main.get<ui::Button>("Otevrit").Click(); }));
  ASSERT_TRUE(app.dispatch([&main] { main.get<ui::Button>("Graf").Click(); }));
  ui::Form* form = app.findForm("Form6");
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->Visible());
  QWidget* window = qt.toolkit.window(*form);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ASSERT_TRUE(form->get("Prepianac").Visible());

  const QString name = QString("Form6-language%1-%2-%3").arg(language);
  const QSize designed = window->size();
  int designedBar = 0;
  for (const char* view : {"main", "detail"}) {
    SCOPED_TRACE(view);
    EXPECT_EQ(lookFaults(*form, window), std::vector<std::string>{});
    EXPECT_EQ(barFaults(*form, window), std::vector<std::string>{});
    EXPECT_EQ(axisFaults(window), std::vector<std::string>{});
    designedBar = window->findChild<QLabel*>("FrP1")->width();
    keepPicture(window, name.arg(view, "designed"));

    resize(app, *form, window, 1920, 1040);
    EXPECT_EQ(lookFaults(*form, window), std::vector<std::string>{}) << "enlarged";
    EXPECT_EQ(barFaults(*form, window), std::vector<std::string>{}) << "enlarged";
    EXPECT_EQ(axisFaults(window), std::vector<std::string>{}) << "enlarged";
    // Enlarging widens the bars and the columns under them.
    EXPECT_GT(window->findChild<QLabel*>("FrP1")->width(), designedBar);
    keepPicture(window, name.arg(view, "enlarged"));
    resize(app, *form, window, designed.width(), designed.height());

    if (std::string(view) == "main") {
      EXPECT_FALSE(form->get<ui::ListBox>("Fr0").Items().empty());
      ASSERT_TRUE(app.dispatch([form] { form->get<ui::Button>("Prepianac").Click(); }));
      // The detail view: no programs in Hz.
      EXPECT_TRUE(form->get<ui::ListBox>("Fr0").Items().empty());
    }
  }
  ASSERT_TRUE(app.dispatch([form] { form->get<ui::Button>("Zavrit").Click(); }));
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(qt.dialogs.takeLog(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, GraphWindowLookTest, ::testing::Values(0, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "language" + std::to_string(info.param);
                         });

}  // namespace
