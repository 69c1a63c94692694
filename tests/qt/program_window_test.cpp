// The whole program's main window on Qt, in each edition and in a Latin and a Cyrillic language:
// it starts, and no text is cut off by its control. NVT_GRAB_DIR=/some/folder keeps a picture of
// each window for a look.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "qt/toolkit.h"
#include "sys/temp_root.h"
#include "ui/headless.h"

namespace {

struct Look {
  const char* edition;  // "standard", "mirt", "koruvela"
  int language;
  bool smallerWindows = false;
};

// Texts that are deliberately wider than their place (the heading runs on under the lists).
bool mayOverflow(const QWidget* w) {
  return w->objectName() == "Edit1";
}

std::vector<std::string> clippedTexts(QWidget* window) {
  std::vector<std::string> clipped;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || mayOverflow(w)) continue;
    // A control reaching out of its panel or window is cut off by it.
    if (QWidget* parent = w->parentWidget();
        parent && qobject_cast<QLabel*>(w) && !parent->rect().contains(w->geometry())) {
      const int textRight =
          w->x() + QFontMetrics(w->font()).horizontalAdvance(qobject_cast<QLabel*>(w)->text());
      if (textRight > parent->width())
        clipped.push_back(w->objectName().toStdString() + " runs out of " +
                          parent->objectName().toStdString());
    }
    const QFontMetrics fm(w->font());
    QString text;
    int room = w->width();
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) {
      text = l->text();
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
      text = b->text();
      room -= 8;  // the frame of a push button
    } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
      // The indicator and its spacing come with the style: the size hint holds them.
      if (!static_cast<QAbstractButton*>(w)->text().trimmed().isEmpty() && w->sizeHint().width() > w->width())
        clipped.push_back(w->objectName().toStdString() + " \"" +
                          static_cast<QAbstractButton*>(w)->text().toStdString() + "\" needs " +
                          std::to_string(w->sizeHint().width()) + " of " + std::to_string(w->width()));
      continue;
    } else {
      continue;
    }
    // Leading blanks take room as they are drawn; trailing ones show nothing.
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    const int needed = fm.horizontalAdvance(text);
    if (!text.trimmed().isEmpty() && needed > room)
      clipped.push_back(w->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
                        std::to_string(needed) + " of " + std::to_string(room));
  }
  return clipped;
}

class ProgramWindowTest : public ::testing::TestWithParam<Look> {};

TEST_P(ProgramWindowTest, StartsAndShowsEveryTextWhole) {
  const Look& look = GetParam();
  sys::TempDataRoot root;
  if (std::string(look.edition) == "koruvela") root.put("C/WooFqDaz9/VtrNVTopen.DLL", "");
  if (std::string(look.edition) == "mirt") root.put("C/WooFqDaz9/VVnvt.DLL", "");
  if (look.smallerWindows) root.put("C/WooFqDaz9/ScaleWindows.dat", "");
  root.put("C/WooFqDaz9/dLangv.dat", std::string(1, static_cast<char>(look.language)) + std::string(3, '\0'));
  ui::ScriptedDialogs dialogs;
  ui::RecordingShell shell;
  int argc = 0;
  qtbind::QtToolkit toolkit(argc, nullptr, {&dialogs, &shell});
  app::Program program(toolkit.application());
  ASSERT_TRUE(toolkit.application().dispatch([&program] { program.start(); }));
  EXPECT_EQ(dialogs.takeLog(), std::vector<std::string>{});
  ui::Form* main = toolkit.application().mainForm();
  QWidget* window = toolkit.window(*main);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const std::vector<std::string> clipped = clippedTexts(window);
  EXPECT_EQ(clipped, std::vector<std::string>{}) << look.edition << " language " << look.language;
  if (const char* keep = std::getenv("NVT_GRAB_DIR"))
    window->grab().save(QString(keep) + "/main-" + look.edition + "-" + QString::number(look.language) +
                        (look.smallerWindows ? "-small" : "") + ".png");
}

INSTANTIATE_TEST_SUITE_P(EditionsAndLanguages, ProgramWindowTest,
                         ::testing::Values(Look{"standard", 0}, Look{"standard", 1}, Look{"standard", 2},
                                           Look{"standard", 3}, Look{"standard", 4}, Look{"mirt", 0},
                                           Look{"mirt", 4}, Look{"koruvela", 0}, Look{"koruvela", 4},
                                           Look{"standard", 0, true}, Look{"standard", 4, true},
                                           Look{"koruvela", 2, true}));

// The client editor with its longest texts (the animal labels, the import's wait row) in every
// language, at the default size and with the largest font setting.
class ClientEditorLookTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ClientEditorLookTest, ShowsEveryTextWhole) {
  const auto [language, fontSize] = GetParam();
  sys::TempDataRoot root;
  root.put("C/WooFqDaz9/dLangv.dat", std::string(1, static_cast<char>(language)) + std::string(3, '\0'));
  if (fontSize) root.put("C/WooFqDaz9/datFontScale.dat", std::string(1, static_cast<char>(fontSize)));
  root.put("C/NelvoTherapy/QDatabase/.keep", "");
  ui::ScriptedDialogs dialogs;
  ui::RecordingShell shell;
  int argc = 0;
  qtbind::QtToolkit toolkit(argc, nullptr, {&dialogs, &shell});
  app::Program program(toolkit.application());
  ui::Application& app = toolkit.application();
  ASSERT_TRUE(app.dispatch([&program] { program.start(); }));
  ASSERT_TRUE(app.dispatch([&program] { program.mainWindow()->get<ui::Button>("Novy").Click(); }));
  ui::Form* editor = app.findForm("Form2");
  ASSERT_TRUE(app.dispatch([editor] { editor->get<ui::Button>("Zvire").Click(); }));
  QWidget* window = toolkit.window(*editor);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const std::string where = "language " + std::to_string(language) + " font " + std::to_string(fontSize);
  EXPECT_EQ(clippedTexts(window), std::vector<std::string>{}) << where;
  const char* keep = std::getenv("NVT_GRAB_DIR");
  if (keep)
    window->grab().save(QString(keep) + "/editor-" + QString::number(language) + "-" +
                        QString::number(fontSize) + ".png");
  ASSERT_TRUE(app.dispatch([editor] { editor->get<ui::Button>("Import").Click(); }));
  QTest::qWait(50);
  EXPECT_EQ(clippedTexts(window), std::vector<std::string>{}) << where << " waiting for the import";
  if (keep)
    window->grab().save(QString(keep) + "/editor-import-" + QString::number(language) + "-" +
                        QString::number(fontSize) + ".png");
  ASSERT_TRUE(app.dispatch([editor] { editor->get<ui::Button>("ImportZrusit").Click(); }));
  EXPECT_EQ(dialogs.takeLog(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, ClientEditorLookTest,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 0},
                                           std::pair{4, 0}, std::pair{0, 12}, std::pair{2, 12},
                                           std::pair{4, 12}));

// A scan on Qt: the pauses and waits run on the real clock and event loop, and the results panel
// shows the detection with no text cut off.
TEST(ScanOnQtTest, AScanFillsTheResultsPanel) {
  sys::TempDataRoot root;
  root.put("C/WooFqDaz9/DBlockPtg.dat", "");
  root.put("C/WooFqDaz9/Patgn0.txt", "Pathogen 1\r\nPathogen 2\r\n");
  std::string card;
  for (const char* line : {"Novak", "Jan", "12.03.1975", "", "", "", "", "", "01.12.2026", "",
                           "Novak Jan 12031975", "", "Novak Jan 12031975", "F", "197503121"})
    card += std::string(line) + "\r\n";
  root.put("C/NelvoTherapy/QDBZ5/Novak Jan 12031975.txt", card);
  ui::ScriptedDialogs dialogs;
  ui::RecordingShell shell;
  int argc = 0;
  qtbind::QtToolkit toolkit(argc, nullptr, {&dialogs, &shell});
  app::Program program(toolkit.application());
  ui::Application& app = toolkit.application();
  ASSERT_TRUE(app.dispatch([&program] { program.start(); }));
  app::TForm1& main = *program.mainWindow();
  dialogs.queueChoice("C:\\NelvoTherapy\\QDBZ5\\Novak Jan 12031975.txt");
  ASSERT_TRUE(app.dispatch([&main] { main.get<ui::Button>("Otevrit").Click(); }));
  ASSERT_TRUE(main.get("Tlacitko").Enabled());
  ASSERT_TRUE(app.dispatch([&main] { main.get<ui::Button>("Tlacitko").Click(); }));
  EXPECT_EQ(dialogs.takeLog(), std::vector<std::string>{"ZK Scan hotov."});
  const auto& list = main.get<ui::ListBox>("Frequency").Items();
  ASSERT_GE(list.size(), 5u);
  EXPECT_EQ(list[0], "Nelvo Komplex");
  EXPECT_EQ(std::to_string(list.size() - 5), main.get<ui::Edit>("Poc_nalez").Text());
  EXPECT_TRUE(main.get("Export").Enabled());
  EXPECT_FALSE(main.get("Tlacitko").Enabled());
  EXPECT_EQ(root.get("C/WooFqDaz9/ClientDatFull/197503121.dat").at(0), 1);
  QWidget* window = toolkit.window(main);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(clippedTexts(window), std::vector<std::string>{});
  if (const char* keep = std::getenv("NVT_GRAB_DIR"))
    window->grab().save(QString(keep) + "/main-after-scan.png");
}

}  // namespace
