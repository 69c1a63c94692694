// The desktop's services: dialogs that are modal and centred, paths picked on the host, programs
// started with an argument vector, and their errors.
#include <cstdio>
#include <filesystem>
#include <functional>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>

#include "modal_handler.h"
#include "sys/errors.h"
#include "toolkit_fixture.h"

namespace {

// Passes when the frame's centre lies within 2 pixels, counted as x plus y, of the centre of the
// primary screen's available area. For example, an offset of (1, 1) passes and (2, 1) fails, which
// leaves room for rounding of odd sizes.
bool centredOnScreen(const QWidget* w) {
  const QPoint offset =
      w->frameGeometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
  return offset.manhattanLength() <= 2;
}

// Holds a real QtDialogs beside the fixture's. Each test answers the dialog it opens from the
// callback given to ModalHandler, which receives the dialog as a widget.
class QtDialogsTest : public ToolkitTest {
 protected:
  qtbind::QtDialogs real;
};

TEST_F(QtDialogsTest, QuestionIsModalCentredAndTakesTheAnswer) {
  // Runs once for each answer, so both the Yes and the No button are shown to map back to true and
  // false.
  for (bool yes : {true, false}) {
    bool modal = false, centred = false;
    QString text;
    // Modality, centring and text are read before the click, because the click closes the box. A
    // failing ASSERT here leaves only the callback, and the EXPECTs below then report it.
    ModalHandler handler([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_TRUE(box);
      modal = box->windowModality() == Qt::ApplicationModal;
      centred = centredOnScreen(box);
      text = box->text();
      box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    EXPECT_EQ(real.question("Opravdu smazat?"), yes);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(centred);
    EXPECT_EQ(text, "Opravdu smazat?");
  }
}

TEST_F(QtDialogsTest, FileDialogGivesTheWindowsPathOfThePick) {
  root.put("C/klienti/Novák Jan.txt", "x");
  QString startFolder, filters;
  ModalHandler handler([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_TRUE(dialog);
    startFolder = dialog->directory().absolutePath();
    filters = dialog->nameFilters().join(";;");
    dialog->selectFile(QString::fromStdString(root.host("C/klienti/Novák Jan.txt").string()));
    static_cast<QDialog*>(dialog)->accept();  // the file dialog's own accept checks the pick
  });
  // The folder is asked for as "C:\KLIENTI" but stored as "C/klienti", so the dialog must open in
  // the host folder as it is really spelt. The Windows filter pairs become Qt filters, with "*.*"
  // turned into "*".
  EXPECT_EQ(real.openFile("Otevřít", "C:\\KLIENTI", "Text|*.txt|All|*.*"), "C:\\klienti\\Novák Jan.txt");
  EXPECT_EQ(startFolder, QString::fromStdString(root.host("C/klienti").string()));
  EXPECT_EQ(filters, "Text (*.txt);;All (*)");
}

TEST_F(QtDialogsTest, PickOutsideTheDataRootIsToldAndCancelled) {
  // A file beside the root, so that the dialog itself accepts it.
  const std::filesystem::path outside = root.path().string() + "-mimo.txt";
  std::FILE* f = std::fopen(outside.c_str(), "w");
  ASSERT_TRUE(f);
  std::fclose(f);
  QString told;
  ModalHandler handler([&](QWidget* w) {
    if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
      dialog->selectFile(QString::fromStdString(outside.string()));
      static_cast<QDialog*>(dialog)->accept();  // the file dialog's own accept checks the pick
    } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
      told = box->text();
      box->button(QMessageBox::Ok)->click();
    }
  });
  // The pick outside the root gives no path, and the box that tells of it is expected to name the
  // host path.
  EXPECT_EQ(real.openFile("Otevřít", "C:\\", "All|*.*"), std::nullopt);
  // The file lies beside the root rather than in it, so it is removed here.
  std::filesystem::remove(outside);
  EXPECT_TRUE(told.contains(QString::fromStdString(outside.string()))) << told.toStdString();
}

TEST(PickedPath, MapsBackUnderTheRootOnly) {
  sys::TempDataRoot root;
  ui::ScriptedDialogs dialogs;
  root.put("C/a/b.txt", "x");
  // A host path under the root maps back to a "C:" path with backslashes and logs nothing. A path
  // outside gives nullopt and exactly one logged message naming it.
  EXPECT_EQ(qtbind::pickedWindowsPath(root.host("C/a/b.txt").string(), dialogs), "C:\\a\\b.txt");
  EXPECT_TRUE(dialogs.takeLog().empty());
  EXPECT_EQ(qtbind::pickedWindowsPath("/etc/hostname", dialogs), std::nullopt);
  const auto log = dialogs.takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("/etc/hostname"), std::string::npos);
}

using QtShellTest = ToolkitTest;

TEST_F(QtShellTest, StartsAProgramWithTheArgumentVectorInItsFolder) {
  // Writes its arguments one a line into its working folder, the new file appearing whole.
  root.put("C/nastroje/zapis.sh",
           "#!/bin/sh\nprintf '%s\\n' \"$@\" > vystup.tmp && mv vystup.tmp vystup.txt\n");
  std::filesystem::permissions(root.host("C/nastroje/zapis.sh"), std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  qtbind::QtShell real;
  real.startProgram("C:\\Nastroje\\zapis.sh", {"a b", "\"c\"", "$HOME;ls"});
  // The program runs on its own, so the test polls for up to 10000 ms. The rename in the script
  // means a non-empty file is already complete.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !root.get("C/nastroje/vystup.txt").empty(); }, 10000));
  EXPECT_EQ(root.get("C/nastroje/vystup.txt"), "a b\n\"c\"\n$HOME;ls\n");
}

TEST_F(QtShellTest, AProgramThatCannotStartIsAnErrorTheDispatchShows) {
  root.put("C/data/soubor.txt", "not a program");
  qtbind::QtShell real;
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* shown;
  };
  const Case cases[] = {
      {"missing program", [&] { real.startProgram("C:\\nic\\program.exe", {}); },
       "Error: File not found (C:\\nic\\program.exe)"},
      {"not a program", [&] { real.startProgram("C:\\data\\soubor.txt", {}); },
       "Error: Cannot start \"C:\\data\\soubor.txt\": it is not a program this system can run."},
      {"missing document", [&] { real.openDocument("C:\\nic\\navod.pdf"); },
       "Error: File not found (C:\\nic\\navod.pdf)"},
  };
  // Each failing call makes dispatch return false, and it leaves exactly its error text in the
  // dialog log.
  for (const auto& c : cases) {
    EXPECT_FALSE(toolkit.application().dispatch(c.call)) << c.what;
    EXPECT_EQ(dialogs.takeLog(), std::vector<std::string>{c.shown}) << c.what;
  }
}

}  // namespace
