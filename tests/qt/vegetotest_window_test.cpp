// The vegetotest window on Qt for a client with scanned detections, in Czech, Swedish and Russian:
// no text is cut off and nothing reaches out of the window, in the input state and with an entered
// test; the practitioner types the items with the keyboard, reaches Save with Tab and stores them.
// NVT_GRAB_DIR=/some/folder keeps a picture of each state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_window/main_window.h"
#include "client_fixture.h"
#include "sys/datetime.h"
#include "sys/temp_root.h"
#include "window_checks.h"

namespace {

using window_checks::keepPicture;
using window_checks::lookFaults;

constexpr const char* kFolder = "C/WooFqDaz9/datVTXT/197503121/";

class VegetotestWindowLook : public ::testing::TestWithParam<int> {};

std::string languageName(const ::testing::TestParamInfo<int>& info) {
  return "language" + std::to_string(info.param);
}

TEST_P(VegetotestWindowLook, WholeTextsInsideTheWindowAndTypedFromTheKeyboard) {
  const int language = GetParam();
  sys::TempDataRoot root;
  window_checks::putScannedClient(root, 23, sys::encodeDateTime({2026, 12, 10, 10, 0, 0, 0}), language);
  root.put("C/WooFqDaz9/datvegeTXT.dat", "");
  // The items of the newest detection, so that "From the past" is offered too.
  root.put(std::string(kFolder) + "DatVT1.dll", "Item\r\n");

  window_checks::QtProgram qt;
  ui::Application& app = qt.app();
  ASSERT_TRUE(qt.start());
  app::TForm1& main = *qt.program.mainWindow();
  qt.dialogs.queueChoice(testing_fixtures::kNovakCard);
  ASSERT_TRUE(app.dispatch([&main] { main.get<ui::Button>("Otevrit").Click(); }));
  ASSERT_TRUE(app.dispatch([&main] { main.get<ui::Button>("VegeTlac").Click(); }));
  ui::Form* form = app.findForm("Form21");
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->Visible());
  QWidget* window = qt.toolkit.window(*form);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(lookFaults(*form, window), std::vector<std::string>{});
  keepPicture(window, QString("Form21-input-language%1").arg(language));

  // The memo has the focus; the items go in line by line, an empty line among them.
  auto* memo = window->findChild<QPlainTextEdit*>("MemoZobraz");
  ASSERT_NE(memo, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([memo] { return memo->hasFocus(); }));
  QTest::keyClicks(memo, "Item A");
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClicks(memo, "Item B");
  EXPECT_EQ(form->get<ui::Memo>("MemoZobraz").Lines(), (std::vector<std::string>{"Item A", "", "Item B"}));

  // Tab leaves the memo and reaches Save; Space presses it.
  auto* save = window->findChild<QPushButton*>("Save");
  ASSERT_NE(save, nullptr);
  for (int i = 0; i < 4 && QApplication::focusWidget() != save; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), save);
  QTest::keyClick(save, Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor([form] { return !form->Visible(); }));
  EXPECT_EQ(root.get(std::string(kFolder) + "DatVT0.dll"), "Item A\r\nItem B\r\n");

  // Opened again: the entered test, read-only, to be deleted.
  ASSERT_TRUE(app.dispatch([&main] { main.get<ui::Button>("VegeTlac").Click(); }));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->toPlainText(), "Item A\nItem B");
  EXPECT_EQ(lookFaults(*form, window), std::vector<std::string>{});
  keepPicture(window, QString("Form21-entered-language%1").arg(language));
  ASSERT_TRUE(app.dispatch([form] { form->get<ui::Button>("Konec").Click(); }));
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(qt.dialogs.takeLog(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, VegetotestWindowLook, ::testing::Values(0, 3, 4), languageName);

}  // namespace
