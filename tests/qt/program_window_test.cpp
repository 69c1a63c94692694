// The whole program's windows on Qt, in each edition, language, font size and window scale: they
// start, no text is cut off by its control or runs into a neighbour, and text reads on its
// surface. NVT_GRAB_DIR=/some/folder keeps a picture of each window for a look.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <cstdlib>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "core/catalogue.h"
#include "qt/form_window.h"
#include "qt/legibility.h"
#include "qt/toolkit.h"
#include "sys/temp_root.h"
#include "ui/headless.h"
#include "window_checks.h"

namespace {

struct Look {
  const char* edition;  // "standard", "mirt", "koruvela"
  int language;
  bool smallerWindows = false;
  int fontSize = 0;                  // datFontScale.dat; 0: none
  bool dark = false;                 // DarkColor.dat
  const char* globalLook = nullptr;  // GlobalSetting.dll
};

std::string describe(const Look& look) {
  return std::string(look.edition) + " language " + std::to_string(look.language) + " font " +
         std::to_string(look.fontSize) + (look.smallerWindows ? " smaller" : "") +
         (look.dark ? " dark" : "") + (look.globalLook ? " global look" : "");
}

void PrintTo(const Look& look, std::ostream* out) {
  *out << describe(look);
}

// The data root of a look, laid out before the program starts.
bool layOut(const sys::TempDataRoot& root, const Look& look) {
  if (std::string(look.edition) == "koruvela") root.put("C/WooFqDaz9/VtrNVTopen.DLL", "");
  if (std::string(look.edition) == "mirt") root.put("C/WooFqDaz9/VVnvt.DLL", "");
  if (look.smallerWindows) root.put("C/WooFqDaz9/ScaleWindows.dat", "");
  if (look.fontSize)
    root.put("C/WooFqDaz9/datFontScale.dat", std::string(1, static_cast<char>(look.fontSize)));
  if (look.dark) root.put("C/WooFqDaz9/DarkColor.dat", "");
  if (look.globalLook) root.put("C/WooFqDaz9/GlobalSetting.dll", look.globalLook);
  root.put("C/WooFqDaz9/dLangv.dat", std::string(1, static_cast<char>(look.language)) + std::string(3, '\0'));
  return true;
}

// The program started on Qt in a data root of its own, laid out for a look.
struct LaidOutRoot {
  explicit LaidOutRoot(const Look& look) : laidOut(layOut(root, look)) {}
  sys::TempDataRoot root;
  bool laidOut;
};
struct RunningProgram : LaidOutRoot, window_checks::QtProgram {
  using LaidOutRoot::LaidOutRoot;
};

using window_checks::keepPicture;
using window_checks::lookFaults;
using window_checks::shownControls;
using window_checks::textArea;

// The colour that covers most of `area` of a picture: the surface a text there is drawn on.
QColor surfaceIn(const QImage& shot, const QRect& area) {
  QHash<QRgb, int> counts;
  const QRect inside = area & shot.rect();
  QRgb surface = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (++counts[shot.pixel(x, y)] > counts.value(surface)) surface = shot.pixel(x, y);
  return QColor(surface);
}

// Texts of labels, fields, radio items and check boxes that do not stand out 4.5:1 from the
// surface the window shows them on.
std::vector<std::string> faintTexts(const ui::Form& form, QWidget* window) {
  const QImage shot = window->grab().toImage();
  std::vector<std::string> faint;
  // The text's colour is the widget's for its state (thin anti-aliased strokes never show it
  // whole); its surface is what the window really shows around it.
  auto check = [&](const std::string& name, const QString& text, QWidget* w, QRect area) {
    if (text.trimmed().isEmpty() || area.isEmpty()) return;
    const QColor ink =
        w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, w->foregroundRole());
    const double ratio =
        qtbind::contrastRatio(ink, surfaceIn(shot, QRect(w->mapTo(window, area.topLeft()), area.size())));
    if (ratio < qtbind::kMinContrast)
      faint.push_back(name + " \"" + text.toStdString() + "\" " + std::to_string(ratio).substr(0, 4) + ":1" +
                      (w->isEnabled() ? "" : " (disabled)"));
  };
  auto textOfIndicator = [](QAbstractButton* b, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    return b->style()->subElementRect(element, &option, b);
  };
  for (const auto& [c, w] : shownControls(form, window)) {
    if (auto* label = qobject_cast<QLabel*>(w); label && c->kind() == ui::Kind::Label) {
      check(c->Name(), label->text(), w, textArea(*label).translated(-label->pos()));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      check(c->Name(), edit->text(), w, w->rect().adjusted(3, 3, -3, -3));
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
      check(c->Name(), box->text(), w, textOfIndicator(box, QStyle::SE_CheckBoxContents));
    } else if (c->kind() == ui::Kind::RadioGroup) {
      for (QRadioButton* r : w->findChildren<QRadioButton*>())
        if (r->isVisibleTo(window))
          check(r->objectName().toStdString(), r->text(), r,
                textOfIndicator(r, QStyle::SE_RadioButtonContents));
    }
  }
  return faint;
}

class ProgramWindowTest : public ::testing::TestWithParam<Look> {};

TEST_P(ProgramWindowTest, StartsAndShowsEveryTextWhole) {
  const Look& look = GetParam();
  RunningProgram run(look);
  ASSERT_TRUE(run.start());
  EXPECT_EQ(run.dialogs.takeLog(), std::vector<std::string>{});
  ui::Form* main = run.app().mainForm();
  QWidget* window = run.toolkit.window(*main);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(lookFaults(*main, window), std::vector<std::string>{}) << describe(look);
  // The picture panels that have no picture show the window's surface, not an empty frame.
  const QImage shot = window->grab().toImage();
  for (const char* name : {"Panel1", "Panel6"}) {
    auto* panel = window->findChild<QWidget*>(name);
    if (!panel || !panel->isVisibleTo(window)) continue;
    const QRect area(panel->mapTo(window, QPoint(0, 0)), panel->size());
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) colours.insert(shot.pixel(x, y));
    EXPECT_EQ(colours.size(), 1) << name << " " << describe(look);
  }
  keepPicture(window, QString("main-") + look.edition + "-" + QString::number(look.language) +
                          (look.smallerWindows ? "-small" : ""));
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
  RunningProgram run(Look{"standard", language, false, fontSize});
  run.root.put("C/NelvoTherapy/QDatabase/.keep", "");
  ui::Application& app = run.app();
  ASSERT_TRUE(run.start());
  app::Program& program = run.program;
  ASSERT_TRUE(app.dispatch([&program] { program.mainWindow()->get<ui::Button>("Novy").Click(); }));
  ui::Form* editor = app.findForm("Form2");
  ASSERT_TRUE(app.dispatch([editor] { editor->get<ui::Button>("Zvire").Click(); }));
  QWidget* window = run.toolkit.window(*editor);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const std::string where = "language " + std::to_string(language) + " font " + std::to_string(fontSize);
  EXPECT_EQ(lookFaults(*editor, window), std::vector<std::string>{}) << where;
  const QString suffix = QString::number(language) + "-" + QString::number(fontSize);
  keepPicture(window, "editor-" + suffix);
  ASSERT_TRUE(app.dispatch([editor] { editor->get<ui::Button>("Import").Click(); }));
  QTest::qWait(50);
  EXPECT_EQ(lookFaults(*editor, window), std::vector<std::string>{}) << where << " waiting for the import";
  keepPicture(window, "editor-import-" + suffix);
  ASSERT_TRUE(app.dispatch([editor] { editor->get<ui::Button>("ImportZrusit").Click(); }));
  EXPECT_EQ(run.dialogs.takeLog(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, ClientEditorLookTest,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 0},
                                           std::pair{4, 0}, std::pair{0, 12}, std::pair{2, 12},
                                           std::pair{4, 12}));

// Every edition, language and font size, at the designed scale and smaller: the main window and
// the client editor, each with a person's labels and with an animal's.
class WindowLookTest : public ::testing::TestWithParam<std::tuple<const char*, int, int, bool>> {};

std::string lookName(const ::testing::TestParamInfo<WindowLookTest::ParamType>& info) {
  const auto& [edition, language, fontSize, smaller] = info.param;
  return std::string(edition) + "_language" + std::to_string(language) + "_font" + std::to_string(fontSize) +
         (smaller ? "_smaller" : "");
}

TEST_P(WindowLookTest, TextsAreWholeAndApart) {
  const auto [edition, language, fontSize, smaller] = GetParam();
  const Look look{edition, language, smaller, fontSize};
  RunningProgram run(look);
  ui::Application& app = run.app();
  ASSERT_TRUE(run.start());
  app::TForm1& main = *run.program.mainWindow();
  QWidget* mainWindow = run.toolkit.window(main);
  ASSERT_NE(mainWindow, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
  EXPECT_EQ(lookFaults(main, mainWindow), std::vector<std::string>{}) << describe(look) << ", main window";
  // The labels an animal client's card gives the main window.
  ASSERT_TRUE(app.dispatch([&main] {
    main.get<ui::Label>("PersonL").SetCaption(main.FATisk(30));
    main.get<ui::Label>("PersonL2").SetCaption(main.FATisk(59));
  }));
  EXPECT_EQ(lookFaults(main, mainWindow), std::vector<std::string>{}) << describe(look) << ", animal client";
  const QString name = QString::fromStdString(lookName({GetParam(), 0}));
  keepPicture(mainWindow, "animal-main-" + name);

  ASSERT_TRUE(app.dispatch([&main] { main.get<ui::Button>("Novy").Click(); }));
  ui::Form* editor = app.findForm("Form2");
  QWidget* editorWindow = run.toolkit.window(*editor);
  ASSERT_NE(editorWindow, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(editorWindow));
  EXPECT_EQ(lookFaults(*editor, editorWindow), std::vector<std::string>{}) << describe(look) << ", editor";
  ASSERT_TRUE(app.dispatch([editor] { editor->get<ui::Button>("Zvire").Click(); }));
  EXPECT_EQ(lookFaults(*editor, editorWindow), std::vector<std::string>{})
      << describe(look) << ", editor, animal";
  keepPicture(editorWindow, "animal-editor-" + name);
  EXPECT_EQ(run.dialogs.takeLog(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryLook, WindowLookTest,
                         ::testing::Combine(::testing::Values("standard", "mirt", "koruvela"),
                                            ::testing::Range(0, 5), ::testing::Values(8, 10, 12),
                                            ::testing::Bool()),
                         lookName);

// Text on each edition's window colours, plain and dark, and on colours of the global look: the
// client data shown in disabled fields and every label, radio item and check box reads.
class ReadableTextTest : public ::testing::TestWithParam<Look> {};

TEST_P(ReadableTextTest, TextStandsOutFromItsSurface) {
  const Look& look = GetParam();
  RunningProgram run(look);
  ui::Application& app = run.app();
  ASSERT_TRUE(run.start());
  app::TForm1& main = *run.program.mainWindow();
  QWidget* mainWindow = run.toolkit.window(main);
  ASSERT_NE(mainWindow, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
  // The client data as a loaded card shows it, in fields the user cannot change there.
  ASSERT_TRUE(app.dispatch([&main] {
    main.get<ui::Edit>("Jmeno").SetText("Jan");
    main.get<ui::Edit>("Prijmeni").SetText("Novák");
    main.get<ui::Edit>("Bydliste1").SetText("Praha 4");
  }));
  for (const char* field : {"Jmeno", "Prijmeni", "Datum_naroz_rok", "Bydliste1"})
    ASSERT_FALSE(main.get(field).Enabled()) << field;
  const std::vector<std::string> faint = faintTexts(main, mainWindow);
  EXPECT_EQ(faint, std::vector<std::string>{}) << describe(look) << ", main window";
  keepPicture(mainWindow, QString("colours-main-") + look.edition + (look.dark ? "-dark" : "") +
                              (look.globalLook ? "-global" : ""));

  ASSERT_TRUE(app.dispatch([&main] { main.get<ui::Button>("Novy").Click(); }));
  ui::Form* editor = app.findForm("Form2");
  QWidget* editorWindow = run.toolkit.window(*editor);
  ASSERT_NE(editorWindow, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(editorWindow));
  EXPECT_EQ(faintTexts(*editor, editorWindow), std::vector<std::string>{}) << describe(look) << ", editor";
  keepPicture(editorWindow, QString("colours-editor-") + look.edition + (look.dark ? "-dark" : "") +
                                (look.globalLook ? "-global" : ""));
}

// The global look: a purple window, red first and blue second list groups.
constexpr const char* kDarkGlobalLook = "\r\nHeading\r\n\r\n12\r\n15\r\n4\r\n0\r\n\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(EditionColours, ReadableTextTest,
                         ::testing::Values(Look{"standard", 0}, Look{"mirt", 0}, Look{"koruvela", 0},
                                           Look{"standard", 0, false, 0, true},
                                           Look{"mirt", 2, false, 0, true},
                                           Look{"koruvela", 4, false, 0, true},
                                           Look{"standard", 1, false, 0, false, kDarkGlobalLook}));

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
  window_checks::QtProgram qt;
  ui::ScriptedDialogs& dialogs = qt.dialogs;
  qtbind::QtToolkit& toolkit = qt.toolkit;
  app::Program& program = qt.program;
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
  EXPECT_EQ(lookFaults(main, window), std::vector<std::string>{});
  keepPicture(window, "main-after-scan");
}

}  // namespace
