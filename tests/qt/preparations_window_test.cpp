// The preparations window on Qt with a real detection (every list filled, every column shown), in
// the standard and the Koruvela edition, in Czech, German and Russian, at the designed size and
// with the smaller windows: no text is cut off by its control and no control reaches out of the
// window; maximised, its lists of names show every name whole. NVT_GRAB_DIR=/some/folder keeps a
// picture of each.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "client_fixture.h"
#include "qt/form_window.h"
#include "qt/toolkit.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/files.h"
#include "sys/temp_root.h"
#include "sys/text_file.h"
#include "ui/headless.h"
#include "window_checks.h"

namespace {

using window_checks::keepPicture;
using window_checks::lookFaults;

// Checks the preparations window on Qt in each edition, language and window scale. layOut writes
// into a temporary data root a client card, a results file and a pathogen file whose lists are all
// filled, plus the text files that name their rows. The test starts the program, opens that
// client, opens the window and checks with lookFaults, in both views of the product lines, that no
// text is cut and no control leaves the window. At the designed scale it also resizes the window
// to 1920x1040, where cutNames must find no list row wider than its list.
std::uint8_t byte(int v) {
  return static_cast<std::uint8_t>(v);
}
std::uint16_t word(int v) {
  return static_cast<std::uint16_t>(v);
}

// Novák with one detection that fills every list, and the files that show every column.
void layOut(const sys::TempDataRoot& root, double madeOn) {
  for (const char* marker : {"DBlockPtg.dat", "datvegeTXT.dat", "datZatPr.dat"})
    root.put(std::string("C/WooFqDaz9/") + marker, "");
  testing_fixtures::writeNovakCard();
  sys::ForceDirectories("C:\\WooFqDaz9\\ClientDatFull");
  auto r = std::make_unique<records::Vysledkyklient>();
  // Cleared first, so every field not set below keeps what clearResults leaves, with madeOn as the
  // date.
  records::clearResults(*r, madeOn);
  r->AKTt[0][0] = 1;
  r->AKTt[0][1] = 1;
  // Sixty rows: the first field cycles 224 to 243, the second falls from 98 to 39, the third is 1
  // on every fifth row; l = 25 gives {229, 73, 1}.
  for (int l = 0; l < 60; ++l) r->Vprep[0][l] = {word(224 + l % 20), word(98 - l), word(l % 5 == 0)};
  auto& zat = r->VZAT[0];
  for (int k = 0; k < 32; ++k) zat[0][k] = {byte(k + 1), byte(99 - 2 * k), 0};
  // Index 52 of a group is set to the number of rows the loop above filled, here 32, as in each
  // group below.
  zat[0][52][0] = 32;
  for (int k = 0; k < 10; ++k) zat[1][k] = {byte(k + 1), byte(95 - 4 * k), byte(k == 2)};
  zat[1][52][0] = 10;
  zat[2][49] = {4, 1, 1};
  for (int k = 0; k < 12; ++k) zat[3][k] = {byte(k + 1), byte(90 - 3 * k), 0};
  zat[3][52][0] = 12;
  // The values stay positive: k = 28 gives 99 - 84 = 15, which fits in a byte.
  for (int k = 0; k < 29; ++k) zat[4][k] = {byte(k + 1), byte(99 - 3 * k), byte(k == 1)};
  zat[4][52][0] = 29;
  const std::uint8_t picks[10][6] = {
      {1, 2, 0, 0, 0, 0}, {3, 1, 2, 5, 1, 0}, {1, 2, 3, 4, 0, 0}, {1, 2, 3, 0, 0, 0}, {1, 2, 137, 4, 5, 6},
      {1, 1, 3, 2, 0, 0}, {1, 2, 3, 0, 0, 0}, {1, 2, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 0}, {1, 2, 3, 4, 0, 0}};
  for (int line = 0; line < 10; ++line)
    for (int s = 0; s < 6; ++s) r->VBach[0][line][s] = picks[line][s];
  // Results, pathogens and the datVTXT folder share the stem 197503121.
  records::writeResults("C:\\WooFqDaz9\\ClientDatFull\\197503121.dat", *r);
  auto p = std::make_unique<records::Vysledkyklientpatog>();
  for (int e = 0; e < 40; ++e) {
    p->Vpatog[0][e] = {word(e + 1), word(900 - e), 0};
    p->Vnatog[0][e] = {word(e + 1), word(96 - e), word(e == 0)};
  }
  records::writePathogens("C:\\WooFqDaz9\\ClientDatFull\\197503121.dtt", *p);
  // Forty lines, as many as the pathogen rows, which the test later expects in Patogeny.
  sys::writeLines("C:\\WooFqDaz9\\Patgn0.txt", testing_fixtures::numberedLines("Borrelia burgdorferi", 40));
  sys::writeLines("C:\\WooFqDaz9\\Preparat.txt", testing_fixtures::numberedLines("Vlastní přípravek", 40));
  sys::ForceDirectories("C:\\WooFqDaz9\\datVTXT\\197503121");
  sys::writeLines("C:\\WooFqDaz9\\datVTXT\\197503121\\DatVT1.dll",
                  testing_fixtures::numberedLines("Položka", 12));
}

// Rows of the window's lists of names that need more room than their list shows.
std::vector<std::string> cutNames(QWidget* window) {
  std::vector<std::string> cut;
  for (const char* name : {"FrequencyPckPrep", "Frequency6", "Frequency9", "Frequency10", "PreparatyVege",
                           "PreparatyVL", "FrequencyVit", "Frequency3", "Patogeny"}) {
    // A list that is absent or hidden in the current view is skipped, so the same names serve both
    // views.
    auto* list = window->findChild<QListWidget*>(name);
    if (!list || !list->isVisibleTo(window)) continue;
    const QFontMetrics fm(list->font());
    // With a 200-pixel viewport and a margin of 2, room is 200 - 2 * 3 = 194.
    const int room =
        list->viewport()->width() - 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int r = 0; r < list->count(); ++r)
      if (fm.horizontalAdvance(list->item(r)->text()) > room && !list->item(r)->text().startsWith('_'))
        cut.push_back(std::string(name) + " \"" + list->item(r)->text().toStdString() + "\"");
  }
  return cut;
}

using Case = std::tuple<const char*, int, bool>;  // edition, language, smaller windows

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  const auto& [edition, language, small] = info.param;
  // For ("standard", 2, true) this gives "standard_language2_small".
  return std::string(edition) + "_language" + std::to_string(language) + (small ? "_small" : "");
}

class PreparationsWindowLookTest : public ::testing::TestWithParam<Case> {};

TEST_P(PreparationsWindowLookTest, EveryTextWholeInsideTheWindow) {
  const auto& [edition, language, small] = GetParam();
  sys::TempDataRoot root;
  // Only the non-standard edition gets this file, written empty.
  if (std::string(edition) == "koruvela") root.put("C/WooFqDaz9/VtrNVTopen.DLL", "");
  if (small) root.put("C/WooFqDaz9/ScaleWindows.dat", "");
  // Four bytes: the language number, then three zeros; language 4 writes 4, 0, 0, 0.
  root.put("C/WooFqDaz9/dLangv.dat", std::string(1, static_cast<char>(language)) + std::string(3, '\0'));
  window_checks::QtProgram qt;
  ui::ScriptedDialogs& dialogs = qt.dialogs;
  qtbind::QtToolkit& toolkit = qt.toolkit;
  app::Program& program = qt.program;
  ui::Application& app = toolkit.application();
  // The data is written before start is dispatched.
  layOut(root, sys::encodeDateTime({2026, 12, 10, 11, 0, 0, 0}));
  ASSERT_TRUE(app.dispatch([&program] { program.start(); }));
  // Queued before the click that opens the client, so the scripted dialogs have an answer ready.
  dialogs.queueChoice(testing_fixtures::kNovakCard);
  app::TForm1& main = *program.mainWindow();
  ASSERT_TRUE(app.dispatch([&main] { main.get<ui::Button>("Otevrit").Click(); }));
  ASSERT_TRUE(app.dispatch([&main] { main.get<ui::Button>("Preparatytlac").Click(); }));
  ui::Form* form = app.findForm("Form5");
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->Visible());
  // Forty rows match the pathogens layOut wrote, showing the detection was read.
  ASSERT_EQ(form->get<ui::ListBox>("Patogeny").Count(), 40);
  QWidget* window = toolkit.window(*form);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(lookFaults(*form, window), std::vector<std::string>{});
  // An empty log means no dialog came up unasked.
  EXPECT_EQ(dialogs.takeLog(), std::vector<std::string>{});
  // The TestParamInfo built here carries index 0, which caseName ignores.
  keepPicture(window, "preparations-" + QString::fromStdString(caseName({GetParam(), 0})));
  // The other view of the product lines.
  ASSERT_TRUE(app.dispatch([form] { form->get<ui::Button>("PrapPrepinac").Click(); }));
  EXPECT_EQ(lookFaults(*form, window), std::vector<std::string>{});
  // The maximised checks run only at the designed scale.
  if (small) return;
  // Maximised on a full HD screen, in both views.
  ASSERT_TRUE(app.dispatch([form] { form->SetClientSize(1920, 1040); }));
  // The form's size is set through dispatch, and the Qt window follows later, so the test waits
  // for it.
  ASSERT_TRUE(QTest::qWaitFor([window] { return window->size() == QSize(1920, 1040); }));
  // Each pass checks the current view and then switches, so both views are checked and the window
  // ends in the view it started in.
  for (int view = 0; view < 2; ++view) {
    EXPECT_EQ(lookFaults(*form, window), std::vector<std::string>{}) << "maximised";
    EXPECT_EQ(cutNames(window), std::vector<std::string>{});
    keepPicture(window, "preparations-maximised-" + QString::number(view) + "-" +
                            QString::fromStdString(caseName({GetParam(), 0})));
    ASSERT_TRUE(app.dispatch([form] { form->get<ui::Button>("PrapPrepinac").Click(); }));
  }
}

// Two editions, three languages and two scales make twelve cases.
INSTANTIATE_TEST_SUITE_P(EditionsAndLanguages, PreparationsWindowLookTest,
                         ::testing::Combine(::testing::Values("standard", "koruvela"),
                                            ::testing::Values(0, 2, 4), ::testing::Values(false, true)),
                         caseName);

}  // namespace
