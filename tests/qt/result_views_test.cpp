// The overview windows and the ZK window on Qt with a client of 23 detections made by the
// program's own scans and the installed pictures, in the standard and the Koruvela edition, in
// Czech and Russian: no text is cut off by its control, every named picture is shown and no
// control reaches out of its window. NVT_GRAB_DIR=/some/folder keeps a picture of each.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <cstdlib>
#include <filesystem>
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

// The installed pictures and the scanned client, made once and copied into each case's root:
// 23 scans and the pictures take a while under the sanitizers.
const std::filesystem::path& laidOutOnce() {
  static const std::filesystem::path folder = [] {
    sys::TempDataRoot scratch;
    std::vector<install::Item> pictures;
    for (install::Item& item : install::contentItems("/nonexistent"))
      if (item.path.find("\\PicWnvt\\") != std::string::npos &&
          (item.format == "JPEG" || item.format == "PNG"))
        pictures.push_back(std::move(item));
    const install::LayOutReport report = install::layOut(pictures);
    EXPECT_EQ(report.failures, std::vector<std::string>{});
    testing_fixtures::layOutScannedClient(kDetections, lastScanDay());
    const std::filesystem::path kept =
        scratch.path().parent_path() / (scratch.path().filename().string() + "-kept");
    std::filesystem::remove_all(kept);
    std::filesystem::copy(scratch.path(), kept, std::filesystem::copy_options::recursive);
    std::atexit([] { std::filesystem::remove_all(laidOutOnce()); });
    return kept;
  }();
  return folder;
}

// Image controls that name a picture file but show none.
std::vector<std::string> missingPictures(const ui::Form& form, QWidget* window) {
  std::vector<std::string> missing;
  for (const auto& [control, widget] : window_checks::shownControls(form, window)) {
    const auto* image = dynamic_cast<const ui::Image*>(control);
    if (!image || image->Picture().empty()) continue;
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (!label || label->pixmap().isNull()) missing.push_back(image->Name() + " " + image->Picture());
  }
  return missing;
}

using Case = std::tuple<const char*, int>;  // edition, language

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  const auto& [edition, language] = info.param;
  return std::string(edition) + "_language" + std::to_string(language);
}

class ResultViewsLookTest : public ::testing::TestWithParam<Case> {};

TEST_P(ResultViewsLookTest, EveryTextWholeEveryPictureShownInsideTheWindow) {
  const auto& [edition, language] = GetParam();
  const std::filesystem::path& source = laidOutOnce();
  sys::TempDataRoot root;
  std::filesystem::copy(
      source, root.path(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  if (std::string(edition) == "koruvela") root.put("C/WooFqDaz9/VtrNVTopen.DLL", "");
  root.put("C/WooFqDaz9/dLangv.dat", std::string(1, static_cast<char>(language)) + std::string(3, '\0'));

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
    EXPECT_EQ(missingPictures(*form, window), std::vector<std::string>{});
    keepPicture(window, QString("%1-%2").arg(w.form, QString::fromStdString(caseName({GetParam(), 0}))));
    if (std::string(w.form) != "Form3") {
      // The last page, in the other view of the preparations.
      ASSERT_TRUE(app.dispatch([form] {
        form->get<ui::ScrollBar>("DesiScr").SetPosition(3);
        form->get<ui::Button>("PrapPrepinac").Click();
      }));
      EXPECT_EQ(lookFaults(*form, window), std::vector<std::string>{});
      EXPECT_EQ(missingPictures(*form, window), std::vector<std::string>{});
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
