// The results editor on Qt for a client of 23 detections made by the program's own scans, with the
// installed pictures, in Czech, Swedish and Russian: no text is cut off, every relevance picture is
// shown beside its row of the list, and nothing reaches out of the window, on the first page, the
// second page in the order of frequency and the detail list with a composed list.
// NVT_GRAB_DIR=/some/folder keeps a picture of each.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "client_fixture.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/temp_root.h"
#include "ui/user_actions.h"
#include "window_checks.h"

namespace {

using window_checks::keepPicture;
using window_checks::lookFaults;

constexpr int kDetections = 23;

// Rows of the left list whose relevance picture does not stand beside them: the picture's middle
// outside the row's height.
std::vector<std::string> picturesBesideOtherRows(QWidget* window) {
  std::vector<std::string> faults;
  auto* list = window->findChild<QListWidget*>("Frequency");
  if (!list) return {"no list"};
  for (int r = 0; r < list->count(); ++r) {
    auto* picture = window->findChild<QLabel*>(QString("Image%1").arg(r + 1));
    if (!picture) return {"no picture " + std::to_string(r + 1)};
    const QRect row =
        list->visualItemRect(list->item(r)).translated(list->viewport()->mapTo(window, QPoint(0, 0)));
    const int middle = picture->mapTo(window, QPoint(0, picture->height() / 2)).y();
    if (middle < row.top() || middle > row.bottom())
      faults.push_back("row " + std::to_string(r + 1) + " at " + std::to_string(row.top()) + ".." +
                       std::to_string(row.bottom()) + ", its picture at " + std::to_string(middle));
  }
  return faults;
}

class ResultsEditorLookTest : public ::testing::TestWithParam<int> {};

TEST_P(ResultsEditorLookTest, EveryTextWholeEveryPictureBesideItsRow) {
  const int language = GetParam();
  sys::TempDataRoot root;
  window_checks::putScannedClient(root, kDetections, sys::encodeDateTime({2026, 12, 10, 10, 0, 0, 0}),
                                  language);

  window_checks::QtProgram qt;
  ui::Application& app = qt.app();
  ASSERT_TRUE(qt.start());
  app::TForm1& main = *qt.program.mainWindow();
  qt.dialogs.queueChoice(testing_fixtures::kNovakCard);
  ASSERT_TRUE(app.dispatch([&main] { main.get<ui::Button>("Otevrit").Click(); }));
  // A detail list of the neck beside the scanned lists, so that the detail view is shown too.
  auto& detection = main.store().Klientdata.VHL[0];
  detection[1] = detection[0];
  detection[1][72][0] = 2;
  ASSERT_TRUE(app.dispatch([&main] { main.get<ui::Button>("Frqadd").Click(); }));
  ui::Form* form = app.findForm("Form17");
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->Visible());
  QWidget* window = qt.toolkit.window(*form);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

  const QString name = QString("Form17-%2-language%1").arg(language);
  auto check = [&](const char* view) {
    SCOPED_TRACE(view);
    EXPECT_EQ(lookFaults(*form, window), std::vector<std::string>{});
    EXPECT_EQ(window_checks::missingPictures(*form, window), std::vector<std::string>{});
    EXPECT_EQ(picturesBesideOtherRows(window), std::vector<std::string>{});
    keepPicture(window, name.arg(view));
  };
  ASSERT_GT(form->get<ui::ListBox>("Frequency").Count(), 0);
  check("first");

  // The second page in the order of frequency, the size's controls shown, a composed list.
  ASSERT_TRUE(app.dispatch([form] {
    form->get<ui::ScrollBar>("Prepinac").SetPosition(2);
    form->get<ui::Button>("ErrorText").Click();
    for (int row : {0, 3, 1}) {
      ui::userClickItem(form->get("Frequency"), row);
      form->get<ui::Button>("vlozit").Click();
    }
    form->get<ui::ScrollBar>("pricist").SetPosition(15);
    if (form->get("KomplexBtnDwn").Visible()) form->get<ui::Button>("KomplexBtnDwn").Click();
  }));
  check("second");

  // The detail list, when the scan made one, and the small list after it.
  ASSERT_TRUE(app.dispatch([form] {
    form->get<ui::Button>("DetailBtn").Click();
    ui::userClickItem(form->get("Frequency"), 0);
    form->get<ui::Button>("vlozit").Click();
  }));
  EXPECT_TRUE(form->get("FrTyp1").Visible());
  check("detail");
  ASSERT_TRUE(app.dispatch([form] {
    form->get<ui::Button>("SmallBtn").Click();
    ui::userClickItem(form->get("Frequency"), 0);
    form->get<ui::Button>("vlozit").Click();
  }));
  EXPECT_EQ(form->get<ui::ListBox>("Frequency1").Count(), 5);
  check("small");

  ASSERT_TRUE(app.dispatch([form] { form->get<ui::Button>("Konec").Click(); }));
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(qt.dialogs.takeLog(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultsEditorLookTest, ::testing::Values(0, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "language" + std::to_string(info.param);
                         });

}  // namespace
