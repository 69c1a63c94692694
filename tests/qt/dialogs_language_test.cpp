// Qt's dialogs as the practitioner meets them: titled with the program's own caption, Qt's own
// texts in the program's language, and a file dialog that stays inside the data root.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

#include "app/program.h"
#include "modal_handler.h"
#include "sys/errors.h"
#include "toolkit_fixture.h"

namespace {

bool translationInstalled(const char* language) {
  return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + language + ".qm");
}

// The whole program on Qt with its real dialogs, started on a data root laid out by the test.
struct RealProgram {
  // The member order shell, argc, toolkit, program makes this list valid. Members are built in
  // declaration order, so argc and shell exist before the toolkit reads them, and the toolkit
  // exists before the program asks it for its application.
  RealProgram() : toolkit(argc, nullptr, {nullptr, &shell}), program(toolkit.application()) {}
  // Restores the default platform texts, so a language chosen while this program ran does not
  // carry into the next case or test.
  ~RealProgram() { ui::setPlatformTexts({}); }
  bool start() {
    // Starts the program inside the application's dispatch, the same path boxTitles uses for a
    // throw. The bool is dispatch's own result, which every caller asserts.
    return toolkit.application().dispatch([this] { program.start(); });
  }
  ui::Dialogs& dialogs() { return toolkit.application().dialogs(); }

  ui::RecordingShell shell;
  int argc = 0;
  qtbind::QtToolkit toolkit;
  app::Program program;
};

// The title of each kind of box the program shows: message, question, and the dispatch's error box.
std::vector<QString> boxTitles(ui::Application& app) {
  std::vector<QString> titles;
  // Every modal that appears while the handler lives must be a QMessageBox. Its title is recorded,
  // then the box is closed so each call below returns and the next box can appear.
  ModalHandler handler([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_TRUE(box);
    titles.push_back(box->windowTitle());
    // button(Yes) is null on a box without Yes, so buttons().contains(...) is true only for the
    // question; the question is answered Yes, the others Ok.
    box->button(box->buttons().contains(box->button(QMessageBox::Yes)) ? QMessageBox::Yes : QMessageBox::Ok)
        ->click();
  });
  app.dialogs().message("Hotovo.");
  app.dialogs().question("Opravdu?");
  // The thrown IoError must end in dispatch's error box, the third box; the test expects exactly
  // three titles, so dispatch has to catch it and show one box.
  app.dispatch([] { throw sys::IoError(2, "C:\\nic.dat"); });
  // Titles come back in the order shown: message, question, error box.
  return titles;
}

TEST(DialogTitles, BoxesCarryTheCaptionOfTheEditionOrThePractitionersName) {
  struct Case {
    const char* edition;
    const char* file;  // under C:\WooFqDaz9
    std::string content;
    const char* title;
  };
  // An edition is chosen only by which marker file exists; the standard case writes none. The
  // own-name case compares against QString::fromUtf8, so the single byte \xED written to the file
  // must come out as the two-byte UTF-8 í in the caption.
  const Case cases[] = {
      {"standard", nullptr, "", "Nelvo Therapy 2.01.30"},
      {"mirt", "VVnvt.DLL", "", "NVT Mirt 2.01.30"},
      {"koruvela", "VtrNVTopen.DLL", "", "NVT Koruvela 2.01.30"},
      // The window name in the code page: "Praxe Lípa".
      {"own name", "GlobalSetting.dll", "Praxe L\xEDpa\r\n\r\n\r\n0\r\n0\r\n0\r\n0\r\n", "Nelvo Praxe Lípa"},
  };
  for (const Case& c : cases) {
    // root is declared before nvt, so the program is destroyed first and never outlives its data
    // root.
    sys::TempDataRoot root;
    if (c.file) root.put(std::string("C/WooFqDaz9/") + c.file, c.content);
    RealProgram nvt;
    ASSERT_TRUE(nvt.start()) << c.edition;
    const std::vector<QString> titles = boxTitles(nvt.toolkit.application());
    // All three boxes, the error box included, must carry the same caption.
    EXPECT_EQ(titles, std::vector<QString>(3, QString::fromUtf8(c.title))) << c.edition;
  }
}

// The program is never started, so no main window exists and the boxes fall back to the bare
// program name without edition or version.
TEST(DialogTitles, BeforeTheMainWindowExistsBoxesCarryTheProgramsName) {
  sys::TempDataRoot root;
  RealProgram nvt;
  EXPECT_EQ(boxTitles(nvt.toolkit.application()), std::vector<QString>(3, "Nelvo Therapy"));
}

TEST(DialogTitles, BoxesAreWideEnoughForTheirWholeTitleInEveryLanguageAndEdition) {
  struct Edition {
    const char* name;
    const char* file;  // under C:\WooFqDaz9
  };
  const Edition editions[] = {{"standard", nullptr}, {"mirt", "VVnvt.DLL"}, {"koruvela", "VtrNVTopen.DLL"}};
  std::vector<std::string> cut;
  for (const Edition& e : editions) {
    // Language codes 0 to 4 are tried for each of the three editions, fifteen started programs in
    // all.
    for (int language = 0; language < 5; ++language) {
      sys::TempDataRoot root;
      if (e.file) root.put(std::string("C/WooFqDaz9/") + e.file, "");
      // The language file is one byte holding the code followed by three zero bytes, the same
      // layout the Yes/No test writes.
      root.put("C/WooFqDaz9/dLangv.dat", std::string(1, static_cast<char>(language)) + std::string(3, '\0'));
      RealProgram nvt;
      ASSERT_TRUE(nvt.start()) << e.name << " " << language;
      const std::string where = std::string(e.name) + " language " + std::to_string(language);
      ModalHandler handler([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_TRUE(box);
        // A desktop's title bar: the title in a bold, larger font beside an icon and three buttons.
        QFont font = QApplication::font();
        font.setBold(true);
        // The title bar font is modelled as bold at six fifths of the application font's pixel
        // size, in integer arithmetic: 13 px gives 78 / 5 = 15 px.
        font.setPixelSize(QFontInfo(QApplication::font()).pixelSize() * 6 / 5);
        // 4 * 32 reserves 128 pixels for the icon and three buttons, so with a 300 px title
        // advance a box needs to be at least 428 px wide.
        const int needed = QFontMetrics(font).horizontalAdvance(box->windowTitle()) + 4 * 32;
        // An empty title counts as a fault too, since then the caption itself is missing.
        if (box->windowTitle().isEmpty() || box->width() < needed)
          cut.push_back(where + " \"" + box->windowTitle().toStdString() + "\" in " +
                        std::to_string(box->width()) + " of " + std::to_string(needed));
        if (const char* keep = std::getenv("NVT_GRAB_DIR"))
          box->grab().save(QString("%1/box-%2-%3.png").arg(keep, e.name).arg(language));
        box->button(box->buttons().contains(box->button(QMessageBox::Yes)) ? QMessageBox::Yes
                                                                           : QMessageBox::Ok)
            ->click();
      });
      // Short texts, which alone would make the narrowest boxes.
      nvt.dialogs().message("OK.");
      nvt.dialogs().question("?");
    }
  }
  // Collecting every cut box and comparing once makes a failure list all of them, not only the
  // first.
  EXPECT_EQ(cut, std::vector<std::string>{});
}

// Yes and No as the program's question shows them.
struct Answered {
  QString yes, no;
};

// NVT_GRAB_DIR=/some/folder keeps a picture of the box as `picture`.
Answered askYesNo(ui::Dialogs& dialogs, const QString& picture = {}) {
  Answered seen;
  ModalHandler handler([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_TRUE(box);
    // Both buttons are read before No is clicked, because the box closes on the click.
    seen.yes = box->button(QMessageBox::Yes)->text();
    seen.no = box->button(QMessageBox::No)->text();
    if (const char* keep = std::getenv("NVT_GRAB_DIR"); keep && !picture.isEmpty())
      box->grab().save(QString(keep) + "/" + picture);
    box->button(QMessageBox::No)->click();
  });
  dialogs.question("Opravdu chcete skončit?");
  return seen;
}

TEST(DialogLanguage, YesAndNoFollowTheLanguageTheProgramStartsIn) {
  struct Case {
    int languagem;  // as dLangv.dat holds it
    const char* qtLanguage;
    const char* yes;
    const char* no;
  };
  const Case cases[] = {
      {2, "de", "&Ja", "&Nein"},
      {4, "ru", "&Да", "&Нет"},
      {0, "cs", "&Ano", "&Ne"},
      {1, "en", "&Yes", "&No"},
      // A damaged language file selects no language: the program's texts and Qt's are English.
      {7, "en", "&Yes", "&No"},
  };
  // Every needed catalogue is checked before any case runs, so the test is either skipped whole or
  // run whole. English needs none, because Qt's built-in texts are English.
  for (const Case& c : cases)
    if (std::string(c.qtLanguage) != "en" && !translationInstalled(c.qtLanguage))
      GTEST_SKIP() << "Qt's translations are not installed (scripts/install-deps.sh installs them)";
  for (const Case& c : cases) {
    sys::TempDataRoot root;
    // Code 7 is outside 0 to 4, the case the existing comment calls a damaged file.
    root.put("C/WooFqDaz9/dLangv.dat", std::string(1, static_cast<char>(c.languagem)) + std::string(3, '\0'));
    RealProgram nvt;
    ASSERT_TRUE(nvt.start());
    // Each language gets its own picture, for example question-2.png for German.
    const Answered seen = askYesNo(nvt.dialogs(), QString("question-%1.png").arg(c.languagem));
    EXPECT_EQ(seen.yes, QString::fromUtf8(c.yes)) << "language " << c.languagem;
    EXPECT_EQ(seen.no, QString::fromUtf8(c.no)) << "language " << c.languagem;
  }
}

// Sets the language straight through ui::setPlatformTexts, with no program started. real is a
// QtDialogs used directly, and the destructor puts the default texts back for the next test.
class DialogLanguageTest : public ToolkitTest {
 protected:
  ~DialogLanguageTest() override { ui::setPlatformTexts({}); }
  void use(const char* language) {
    ui::PlatformTexts texts;
    texts.language = language;
    ui::setPlatformTexts(texts);
  }
  qtbind::QtDialogs real;
};

// The steps run in order on one QtDialogs. After the untranslatable "xx", German must come back;
// "../de" must not load a catalogue from another folder; the empty code gives English.
TEST_F(DialogLanguageTest, ALanguageChangeReachesTheNextDialogAndAMissingOneFallsBackToEnglishSilently) {
  if (!translationInstalled("de") || !translationInstalled("ru"))
    GTEST_SKIP() << "Qt's translations are not installed";
  struct Step {
    const char* language;
    const char* yes;
  };
  // "xx" and a code that tries to name a file elsewhere have no translation.
  const Step steps[] = {{"de", "&Ja"},     {"ru", "&Да"}, {"xx", "&Yes"}, {"de", "&Ja"},
                        {"../de", "&Yes"}, {"", "&Yes"},  {"ru", "&Да"},  {"en", "&Yes"}};
  for (const Step& s : steps) {
    // stderr is captured only around use(), so a fallback to English must happen without printing
    // anything.
    testing::internal::CaptureStderr();
    use(s.language);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << s.language;
    // No picture name is given, so this check never saves a screenshot.
    const Answered seen = askYesNo(real);
    EXPECT_EQ(seen.yes, QString::fromUtf8(s.yes)) << s.language;
  }
}

TEST_F(DialogLanguageTest, TheFileDialogSpeaksTheProgramsLanguage) {
  if (!translationInstalled("de")) GTEST_SKIP() << "Qt's translations are not installed";
  // The file makes the folder C:\klienti exist on the fixture's data root, so the dialog can open
  // in it.
  root.put("C/klienti/a.txt", "x");
  use("de");
  QString lookIn, cancel;
  ModalHandler handler([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_TRUE(dialog);
    // lookInLabel and the button box are widgets of Qt's own widget-based file dialog, which the
    // test expects openFile to show.
    lookIn = dialog->findChild<QLabel*>("lookInLabel")->text();
    cancel = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
    if (const char* keep = std::getenv("NVT_GRAB_DIR"))
      dialog->grab().save(QString(keep) + "/file-dialog-de.png");
    // Rejecting makes openFile return std::nullopt, which the next line checks.
    dialog->reject();
  });
  EXPECT_EQ(real.openFile("Otevřít", "C:\\klienti", "All|*.*"), std::nullopt);
  EXPECT_EQ(lookIn, "Suchen in:");
  EXPECT_EQ(cancel, "Abbrechen");
}

class RootedFileDialogTest : public ToolkitTest {
 protected:
  qtbind::QtDialogs real;
};

QString cleanHost(const std::filesystem::path& p) {
  // cleanPath drops doubled separators and "." and ".." segments, the form QDir::absolutePath
  // reports, so paths can be compared as strings.
  return QDir::cleanPath(QString::fromStdString(p.string()));
}

TEST_F(RootedFileDialogTest, NoWayLeadsOffTheDrives) {
  root.put("C/klienti/Novák Jan 12031975.txt", "x");
  root.put("D/zaloha/.keep", "");
  const QString rootDir = cleanHost(root.path());
  // A link on a drive to a folder outside the data root.
  std::filesystem::create_directory_symlink(std::filesystem::temp_directory_path(), root.host("C/odkaz"));
  struct Way {
    const char* what;
    std::function<void(QFileDialog&)> go;
    QString endsIn;
  };
  auto up = [](QFileDialog& d) { d.findChild<QAbstractButton*>("toParentButton")->click(); };
  auto typeAndOpen = [](const QString& path) {
    return [path](QFileDialog& d) {
      d.findChild<QLineEdit*>("fileNameEdit")->setText(path);
      static_cast<QDialog&>(d).accept();  // the file dialog's own accept checks the path
    };
  };
  // All ways run in order in one dialog, each starting where the previous ended. From C:\klienti
  // the first "up" reaches C, the second stays there, and d:\ZALOHA opens D/zaloha despite its
  // case. The later typed paths outside the drives leave the dialog in D/zaloha, and the link
  // sends it back to C.
  const Way ways[] = {
      {"up to the drive", up, rootDir + "/C"},
      {"up from the drive", up, rootDir + "/C"},
      {"the data root set", [&](QFileDialog& d) { d.setDirectory(rootDir); }, rootDir + "/C"},
      {"the root's parent set", [&](QFileDialog& d) { d.setDirectory(rootDir + "/.."); }, rootDir + "/C"},
      {"another drive's folder typed", typeAndOpen("d:\\ZALOHA"), rootDir + "/D/zaloha"},
      {"the file system's root typed", typeAndOpen("/"), rootDir + "/D/zaloha"},
      {"a host folder typed", typeAndOpen(QString::fromStdString(std::filesystem::temp_directory_path())),
       rootDir + "/D/zaloha"},
      {"the data root typed", typeAndOpen(rootDir), rootDir + "/D/zaloha"},
      {"a drive the root has not", typeAndOpen("Q:\\"), rootDir + "/D/zaloha"},
      {"a link leading outside", [&](QFileDialog& d) { d.setDirectory(rootDir + "/C/odkaz"); },
       rootDir + "/C"},
  };
  std::vector<std::string> sidebar;
  bool upAtDrive = true;
  ModalHandler handler([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_TRUE(dialog);
    // The places are recorded before any way is tried, so they show what the dialog opened with.
    for (const QUrl& place : dialog->sidebarUrls()) sidebar.push_back(place.toLocalFile().toStdString());
    for (const Way& way : ways) {
      way.go(*dialog);
      // Lets the dialog run the work it has queued before its directory is read.
      QCoreApplication::processEvents();
      EXPECT_EQ(dialog->directory().absolutePath().toStdString(), way.endsIn.toStdString()) << way.what;
      // No way may close the dialog; a typed path outside must not be accepted as a choice.
      EXPECT_TRUE(dialog->isVisible()) << way.what;
    }
    dialog->setDirectory(rootDir + "/D");
    QCoreApplication::processEvents();
    // At the top of drive D, the parent button must be disabled.
    upAtDrive = dialog->findChild<QAbstractButton*>("toParentButton")->isEnabled();
    // Typed with a different case than on disk. openFile must still return the path as the file is
    // stored, Novák Jan with capitals, under C:\klienti.
    typeAndOpen("C:\\Klienti\\novák jan 12031975.txt")(*dialog);
    // If the accept did not close the dialog, reject it so openFile returns and the expectation
    // fails instead of waiting.
    if (dialog->isVisible()) dialog->reject();
  });
  EXPECT_EQ(real.openFile("Otevřít", "C:\\klienti", "Text|*.txt|All|*.*"),
            "C:\\klienti\\Novák Jan 12031975.txt");
  EXPECT_FALSE(upAtDrive);
  // Only the two drive folders may be offered as places, C before D.
  EXPECT_EQ(sidebar,
            (std::vector<std::string>{(rootDir + "/C").toStdString(), (rootDir + "/D").toStdString()}));
}

// Every text the dialog shows, after the name of the widget that shows it: window title, labels,
// fields, buttons, tooltips, and the rows of its places and of the folder shown.
std::vector<QString> shownTexts(QWidget* dialog) {
  // The window title is the first entry, so a leak there is reported too.
  std::vector<QString> texts{"title " + dialog->windowTitle()};
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    // Only widgets visible within the dialog count; hidden ones never reach the practitioner.
    if (!w->isVisibleTo(dialog)) continue;
    // The object name before each text tells a leak report which widget showed it.
    const QString name = w->objectName() + " ";
    texts.push_back(name + w->toolTip());
    if (auto* label = qobject_cast<QLabel*>(w)) texts.push_back(name + label->text());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) texts.push_back(name + edit->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts.push_back(name + button->text());
    // For item views, every cell under the view's current root is read, in both the display and
    // the tooltip role.
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
      const QAbstractItemModel& model = *view->model();
      for (int row = 0; row < model.rowCount(view->rootIndex()); ++row)
        for (int column = 0; column < model.columnCount(view->rootIndex()); ++column)
          for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
            texts.push_back(name + model.index(row, column, view->rootIndex()).data(role).toString());
    }
  }
  return texts;
}

TEST_F(RootedFileDialogTest, ShowsTheProgramsDrivesAndNeverTheDataRootsHostPath) {
  root.put("C/klienti/Novák Jan 12031975.txt", "x");
  root.put("D/zaloha/.keep", "");
  const QString rootDir = cleanHost(root.path());
  std::vector<QString> places, folders;
  std::vector<std::string> leaks;
  ModalHandler handler([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_TRUE(dialog);
    auto* tree = dialog->findChild<QTreeView*>("treeView");
    // The listing can fill in after the dialog appears, so the test waits up to 10000 ms for the
    // folder's one file before reading anything.
    ASSERT_TRUE(QTest::qWaitFor([tree] { return tree->model()->rowCount(tree->rootIndex()) == 1; }, 10000));
    const auto* sidebar = dialog->findChild<QAbstractItemView*>("sidebar");
    for (int row = 0; row < sidebar->model()->rowCount(); ++row)
      places.push_back(sidebar->model()->index(row, 0).data().toString());
    for (const QString& folder : {rootDir + "/C/klienti", rootDir + "/C", rootDir + "/D/zaloha"}) {
      dialog->setDirectory(folder);
      QCoreApplication::processEvents();
      // folderName must show the Windows form of each folder, as the expectation below lists it.
      folders.push_back(dialog->findChild<QLineEdit*>("folderName")->text());
      for (const QString& text : shownTexts(dialog))
        if (text.contains(rootDir) || text.contains(root.path().filename().c_str()))
          leaks.push_back(text.toStdString());
    }
    if (const char* keep = std::getenv("NVT_GRAB_DIR"))
      dialog->grab().save(QString(keep) + "/file-dialog-drives.png");
    dialog->reject();
  });
  EXPECT_EQ(real.openFile("Otevřít", "C:\\klienti", "Text|*.txt|All|*.*"), std::nullopt);
  EXPECT_EQ(places, (std::vector<QString>{"C:", "D:"}));
  EXPECT_EQ(folders, (std::vector<QString>{"C:\\klienti", "C:", "D:\\zaloha"}));
  EXPECT_EQ(leaks, std::vector<std::string>{});
}

TEST_F(RootedFileDialogTest, SizesAndDatesFollowTheProgramsLanguage) {
  // 1536 bytes are 1.5 × 1024, so the size reads "1,50 KiB" where the decimal separator is a comma
  // and "1.50 KiB" in English.
  root.put("C/klienti/karta.txt", std::string(1536, 'x'));
  const QDateTime written(QDate(2026, 12, 28), QTime(22, 58));
  // The time is converted from seconds since the epoch through sys_seconds to file_clock, so the
  // file's modification time is that same instant.
  std::filesystem::last_write_time(root.host("C/klienti/karta.txt"),
                                   std::chrono::file_clock::from_sys(std::chrono::sys_seconds(
                                       std::chrono::seconds(written.toSecsSinceEpoch()))));
  struct Case {
    const char* language;
    const char* size;
  };
  const Case cases[] = {{"de", "1,50 KiB"}, {"en", "1.50 KiB"}, {"cs", "1,50 KiB"}, {"ru", "1,50 KiB"}};
  for (const Case& c : cases) {
    ui::PlatformTexts texts;
    texts.language = c.language;
    ui::setPlatformTexts(texts);
    QString size, date;
    ModalHandler handler([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      ASSERT_TRUE(dialog);
      auto* tree = dialog->findChild<QTreeView*>("treeView");
      ASSERT_TRUE(QTest::qWaitFor([tree] { return tree->model()->rowCount(tree->rootIndex()) == 1; }, 10000));
      const QModelIndex row = tree->model()->index(0, 0, tree->rootIndex());
      size = row.siblingAtColumn(1).data().toString();
      // In the file listing the columns are name, size, type and modification date, so 1 is the
      // size and 3 the date.
      date = row.siblingAtColumn(3).data().toString();
      dialog->reject();
    });
    EXPECT_EQ(real.openFile("Otevřít", "C:\\klienti", "All|*.*"), std::nullopt);
    const QLocale locale(QString::fromLatin1(c.language));
    EXPECT_EQ(size.toStdString(), c.size) << c.language;
    // The date must equal that language's QLocale short format for the same moment.
    EXPECT_EQ(date.toStdString(), locale.toString(written, QLocale::ShortFormat).toStdString()) << c.language;
  }
  // This fixture has no destructor that resets the texts, so the last language is undone here.
  ui::setPlatformTexts({});
}

TEST_F(RootedFileDialogTest, ShowsNamesAndColumnsWholeAtItsDefaultSize) {
  for (const char* name : {"Novák Jan 12031975.txt", "Nováková-Dvořáková Marie Magdalena 12031975.txt",
                           "Svoboda Petr 01011960.txt"})
    root.put(std::string("C/NelvoTherapy/QDBZ5/") + name, "x");
  // Three files and one subfolder make the four rows waited for below.
  root.put("C/NelvoTherapy/QDBZ5/Archiv/.keep", "");
  std::vector<std::string> cut;
  QSize size;
  ModalHandler handler([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_TRUE(dialog);
    auto* tree = dialog->findChild<QTreeView*>("treeView");
    ASSERT_TRUE(tree);
    ASSERT_TRUE(QTest::qWaitFor([tree] { return tree->model()->rowCount(tree->rootIndex()) == 4; }, 10000));
    QCoreApplication::processEvents();
    size = dialog->size();
    const QHeaderView* header = tree->header();
    int used = 0;
    for (int column = 0; column < header->count(); ++column) {
      if (header->isSectionHidden(column)) continue;
      // A column needs the wider of its content and its header caption.
      const int needed = std::max(static_cast<const QAbstractItemView*>(tree)->sizeHintForColumn(column),
                                  header->sectionSizeHint(column));
      if (header->sectionSize(column) < needed)
        cut.push_back(header->model()->headerData(column, Qt::Horizontal).toString().toStdString() + " " +
                      std::to_string(header->sectionSize(column)) + " of " + std::to_string(needed));
      // used adds up the widths of the shown columns only.
      used += header->sectionSize(column);
    }
    // The places list must be as wide as its widest entry.
    if (auto* places = dialog->findChild<QAbstractItemView*>("sidebar");
        places && places->viewport()->width() < places->sizeHintForColumn(0))
      cut.push_back("places " + std::to_string(places->viewport()->width()) + " of " +
                    std::to_string(places->sizeHintForColumn(0)));
    // All shown columns together must fit in the tree's viewport, so nothing needs a horizontal
    // scroll.
    if (used > tree->viewport()->width())
      cut.push_back("columns " + std::to_string(used) + " of " + std::to_string(tree->viewport()->width()));
    if (const char* keep = std::getenv("NVT_GRAB_DIR"))
      dialog->grab().save(QString(keep) + "/file-dialog.png");
    dialog->reject();
  });
  EXPECT_EQ(real.openFile("Otevřít", "C:\\NelvoTherapy\\QDBZ5", "Text|*.txt|All|*.*"), std::nullopt);
  EXPECT_EQ(cut, std::vector<std::string>{});
  const QSize screen = QGuiApplication::primaryScreen()->availableSize();
  EXPECT_LE(size.width(), screen.width());
  EXPECT_LE(size.height(), screen.height());
  // The lower bound is min(640, nine tenths of the screen): a 1280 px screen requires 640 px, a
  // 600 px screen only 540 px.
  EXPECT_GE(size.width(), std::min(640, screen.width() * 9 / 10));
}

}  // namespace
