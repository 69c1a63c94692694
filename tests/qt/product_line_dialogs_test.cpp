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

namespace {

// A check box or button whose text needs more room than it has, or a control out of the window.
std::vector<std::string> lookFaults(const ui::Form& form, QWidget* window) {
  std::vector<std::string> faults;
  auto* formWindow = dynamic_cast<qtbind::FormWindow*>(window);
  if (!formWindow) return {"not a form window"};
  for (const ui::Control* c : form.controls()) {
    QWidget* w = formWindow->widgetOf(*c);
    if (!w || !w->isVisibleTo(window)) continue;
    const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
    if (!window->rect().contains(inWindow)) faults.push_back(c->Name() + " reaches out of the window");
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button || button->text().trimmed().isEmpty()) continue;
    const QFontMetrics fm(w->font());
    if (qobject_cast<QCheckBox*>(w)) {
      // The indicator and its spacing come with the style: the size hint holds them.
      if (w->sizeHint().width() > w->width())
        faults.push_back(c->Name() + " \"" + button->text().toStdString() + "\" needs " +
                         std::to_string(w->sizeHint().width()) + " of " + std::to_string(w->width()));
      if (fm.height() > w->height()) faults.push_back(c->Name() + " is lower than its text");
    } else if (qobject_cast<QPushButton*>(w)) {
      const int needed = fm.horizontalAdvance(button->text());
      if (needed > w->width() - 8)
        faults.push_back(c->Name() + " \"" + button->text().toStdString() + "\" needs " +
                         std::to_string(needed) + " of " + std::to_string(w->width() - 8));
      if (fm.height() > w->height() - 4) faults.push_back(c->Name() + " is lower than its text");
    }
  }
  return faults;
}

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
  ui::ScriptedDialogs dialogs;
  ui::RecordingShell shell;
  int argc = 0;
  qtbind::QtToolkit toolkit(argc, nullptr, {&dialogs, &shell});
  app::Program program(toolkit.application());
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
  if (const char* keep = std::getenv("NVT_GRAB_DIR"))
    window->grab().save(QString(keep) + "/dialog-" + QString::fromStdString(caseName({GetParam(), 0})) +
                        ".png");
}

INSTANTIATE_TEST_SUITE_P(SmallestLargestLeaflets, ProductLineDialogLookTest,
                         ::testing::Combine(::testing::Values("Form12", "Form15", "Form24"),
                                            ::testing::Values("standard", "koruvela"),
                                            ::testing::Values(0, 2)),
                         caseName);

}  // namespace
