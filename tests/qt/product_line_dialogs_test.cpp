// The product-line dialogs on Qt: the smallest, the one with the most boxes and the one with the
// leaflet buttons, in the standard and the Koruvela edition, in Czech and German. No text is cut
// off by its control and no control reaches out of the window. NVT_GRAB_DIR=/some/folder keeps a
// picture of each.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "app/program.h"
#include "preparations/product_line_dialog.h"
#include "qt/form_window.h"
#include "qt/toolkit.h"
#include "sys/temp_root.h"
#include "ui/headless.h"
#include "window_checks.h"

namespace {

using window_checks::keepPicture;
using window_checks::lookFaults;

using Case = std::tuple<const char*, const char*, int>;  // dialog, edition, language

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  const auto& [dialog, edition, language] = info.param;
  return std::string(dialog) + "_" + edition + "_language" + std::to_string(language);
}

class ProductLineDialogLookTest : public ::testing::TestWithParam<Case> {};

TEST_P(ProductLineDialogLookTest, EveryTextWholeInsideTheWindow) {
  const auto& [name, edition, language] = GetParam();
  sys::TempDataRoot root;
  if (std::string(edition) == "koruvela") root.put("C/WooFqDaz9/VtrNVTopen.DLL", "");
  root.put("C/WooFqDaz9/dLangv.dat", std::string(1, static_cast<char>(language)) + std::string(3, '\0'));
  root.put("C/WooFqDaz9/PrepSwich/DopButt30.dat", "");
  root.put("C/WooFqDaz9/PrepSwich/DopButt101.dat", "");
  window_checks::QtProgram qt;
  ui::ScriptedDialogs& dialogs = qt.dialogs;
  qtbind::QtToolkit& toolkit = qt.toolkit;
  app::Program& program = qt.program;
  ui::Application& app = toolkit.application();
  ASSERT_TRUE(app.dispatch([&program] { program.start(); }));
  ui::Form* dialog = app.findForm(name);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(app.dispatch([dialog] {
    dialog->Show();
    dialog->get<ui::Button>("Nastav").Click();
  }));
  QWidget* window = toolkit.window(*dialog);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(lookFaults(*dialog, window), std::vector<std::string>{});
  EXPECT_EQ(dialogs.takeLog(), std::vector<std::string>{});
  keepPicture(window, "dialog-" + QString::fromStdString(caseName({GetParam(), 0})));
}

INSTANTIATE_TEST_SUITE_P(SmallestLargestLeaflets, ProductLineDialogLookTest,
                         ::testing::Combine(::testing::Values("Form12", "Form15", "Form24"),
                                            ::testing::Values("standard", "koruvela"),
                                            ::testing::Values(0, 2)),
                         caseName);

}  // namespace
