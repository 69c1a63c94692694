#include "qt/services.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QSplitter>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>
#include <QValidator>

#include "qt/convert.h"
#include "qt/form_window.h"
#include "sys/datetime.h"
#include "sys/errors.h"
#include "sys/paths.h"
#include "ui/form.h"

namespace qtbind {

namespace {

// Keeps a dialog centred on the primary screen: when shown, and again when it sizes itself.
class CentreOnScreen : public QObject {
 public:
  explicit CentreOnScreen(QWidget* dialog) : QObject(dialog), dialog_(dialog) {
    dialog->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == dialog_ &&
        (event->type() == QEvent::Show || (event->type() == QEvent::Resize && dialog_->isVisible())))
      centre();
    return false;
  }

 private:
  void centre() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size = dialog_->frameGeometry().size();
    dialog_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
  }

  QWidget* dialog_;
};

int runModal(QDialog& dialog) {
  // Owned by the dialog already open, else the program's front-most window, so that the window
  // manager keeps it above that window rather than letting it fall behind.
  if (!dialog.parentWidget()) {
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = activeWindow();
    if (owner) dialog.setParent(owner, dialog.windowFlags() | Qt::Dialog);
  }
  dialog.setWindowModality(Qt::ApplicationModal);
  new CentreOnScreen(&dialog);
  return dialog.exec();
}

// Qt sizes a box by its text and leaves the title too little room for a desktop's title bar: a
// short message would cut the program's name. The room goes in beside the buttons, which span
// the box.
void fitTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  auto* buttons = box.findChild<QDialogButtonBox*>();
  const int at = grid && buttons ? grid->indexOf(buttons) : -1;
  if (at < 0) return;
  int row = 0, column = 0, rows = 1, columns = 1;
  grid->getItemPosition(at, &row, &column, &rows, &columns);
  const QMargins margins = grid->contentsMargins();
  const int width = titleBarWidth(box.windowTitle()) - margins.left() - margins.right();
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), row, column, rows,
                columns);
}

void showBox(QMessageBox::Icon icon, const QString& title, const std::string& text) {
  QMessageBox box(icon, title, qs(text), QMessageBox::Ok);
  fitTitle(box);
  runModal(box);
}

// The data root as the file dialog sees it: the program's drives, each a folder of one letter.
// Folders are checked by name, and again with symbolic links followed, so that a link on a drive
// leading out of the root does not count as inside.
class DataRoot {
 public:
  DataRoot() : path_(clean(QString::fromStdString(sys::dataRoot().string()))) {
    const QString canonical = QFileInfo(path_).canonicalFilePath();
    canonical_ = canonical.isEmpty() ? path_ : canonical;
    for (const QFileInfo& folder : QDir(path_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
      if (isDriveName(folder.fileName())) drives_ << path_ + '/' + folder.fileName();
  }

  const QString& path() const { return path_; }
  // The drives' folders in the order of their letters.
  const QStringList& drives() const { return drives_; }
  // Where the dialog goes when it is asked to leave the drives: drive C, else the first drive.
  QString home() const {
    for (const QString& drive : drives_)
      if (drive.endsWith(QLatin1String("/C"), Qt::CaseInsensitive)) return drive;
    return drives_.isEmpty() ? path_ : drives_.front();
  }

  // On one of the drives (a drive's own folder too).
  bool holds(const QString& path) const {
    const QString named = clean(path);
    if (!std::any_of(drives_.begin(), drives_.end(), [&named](const QString& d) { return within(named, d); }))
      return false;
    const QString canonical = QFileInfo(named).canonicalFilePath();
    return canonical.isEmpty() || within(canonical, canonical_);
  }
  bool isDrive(const QString& cleanPath) const { return drives_.contains(cleanPath); }
  // By name only, as the folder list asks for every row: on a drive, or a drive itself.
  bool namedOnDrive(const QString& cleanPath) const {
    if (!within(cleanPath, path_) || cleanPath == path_) return false;
    const QString below = cleanPath.mid(path_.size() + 1);
    return isDriveName(below.section(QLatin1Char('/'), 0, 0)) &&
           drives_.contains(path_ + '/' + below.section(QLatin1Char('/'), 0, 0));
  }
  // The folders on the way down to the root, which the folder list needs to reach the drives.
  bool leadsHere(const QString& cleanPath) const { return within(path_, cleanPath); }

 private:
  static bool isDriveName(const QString& name) {
    return name.size() == 1 && name.front().isLetter() && name.front().unicode() < 128;
  }
  static QString clean(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }
  static bool within(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + '/');
  }

  QString path_;
  QString canonical_;
  QStringList drives_;
};

// A folder's place as the program names it: "C:\Klienti", "C:" for a drive; empty for any other.
QString windowsName(const QString& hostFolder) {
  try {
    QString name = qs(sys::toWindows(hostFolder.toStdString()));
    while (name.endsWith(QLatin1Char('\\'))) name.chop(1);
    return name;
  } catch (const std::exception&) {
    return {};
  }
}

// The file dialog's folder list without anything outside the drives, the drives named as the
// program names them, and sizes and dates in the program's language. It keeps the order of the
// file system model (folders first), which it hands sorting to.
class InsideDataRoot : public QSortFilterProxyModel {
 public:
  enum Column { kName, kSize, kType, kDate };

  InsideDataRoot(DataRoot root, QLocale locale, QObject* parent)
      : QSortFilterProxyModel(parent), root_(std::move(root)), locale_(std::move(locale)) {}

  void sort(int column, Qt::SortOrder order) override {
    if (sourceModel()) sourceModel()->sort(column, order);
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files || role != Qt::DisplayRole) return QSortFilterProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
      case kName: {
        const QString path = files->filePath(source);
        return root_.isDrive(path) ? windowsName(path) : QSortFilterProxyModel::data(index, role);
      }
      case kSize:
        return files->isDir(source) ? QString() : locale_.formattedDataSize(files->size(source));
      case kDate:
        return locale_.toString(files->lastModified(source), QLocale::ShortFormat);
      default:
        return QSortFilterProxyModel::data(index, role);
    }
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files) return true;
    const QString path = files->filePath(files->index(row, 0, parent));
    return root_.namedOnDrive(path) || root_.leadsHere(path);
  }

 private:
  DataRoot root_;
  QLocale locale_;
};

// The places beside the folders name the drives as the program does, "C:", "D:", and again
// whenever the dialog names them by their folders anew.
void labelDrives(QAbstractItemModel& places) {
  // The places' own role: the place's address.
  constexpr int kUrlRole = Qt::UserRole + 1;
  for (int row = 0; row < places.rowCount(); ++row) {
    const QModelIndex index = places.index(row, 0);
    const QString name = windowsName(index.data(kUrlRole).toUrl().toLocalFile());
    if (name.isEmpty()) continue;
    // The tooltip too, which would name the drive's host folder.
    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
      if (index.data(role).toString() != name) places.setData(index, name, role);
  }
}

// Typed names are names in the folder shown, or the program's own paths ("C:\Klienti"); the host's
// paths are none of the practitioner's business.
class NoHostPaths : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    return input.contains(QLatin1Char('/')) || input.startsWith(QLatin1Char('~')) ? Invalid : Acceptable;
  }
};

// Qt's own file dialog, held on the program's drives: it never shows the data root or anything
// outside it, and names the folder shown as the program does.
class DriveFileDialog : public QFileDialog {
 public:
  DriveFileDialog(const QString& title, DataRoot root, const QLocale& locale)
      : QFileDialog(nullptr, title), root_(std::move(root)) {
    // Qt's own dialog: a desktop's native one could not be held inside the data root.
    setOption(QFileDialog::DontUseNativeDialog);
    // Picking a file is no place to rename or delete the program's files behind its back.
    setOption(QFileDialog::ReadOnly);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setLocale(locale);
    auto* inside = new InsideDataRoot(root_, locale, this);
    setProxyModel(inside);
    files_ = qobject_cast<QFileSystemModel*>(inside->sourceModel());
    showFolderAsTheProgramNamesIt();
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      name->setValidator(new NoHostPaths(name));
    if (files_)
      // Every way of changing folders (the parent button, a place, a name typed, the keyboard)
      // ends in the file system model's root path, so that is where the dialog is held on the
      // drives.
      connect(files_, &QFileSystemModel::rootPathChanged, this, [this] {
        // After the dialog has finished its own change, which would undo ours.
        QMetaObject::invokeMethod(
            this, [this] { followFolder(); }, Qt::QueuedConnection);
      });
  }

  QFileSystemModel* files() const { return files_; }

  // The drives beside the folders.
  void showPlaces(int dialogWidth) {
    QList<QUrl> places;
    for (const QString& drive : root_.drives()) places << QUrl::fromLocalFile(drive);
    setSidebarUrls(places);
    auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* sidebar = findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    if (!sidebar || !sidebar->model()) return;
    QAbstractItemModel* model = sidebar->model();
    labelDrives(*model);
    connect(model, &QAbstractItemModel::dataChanged, this, [model] { labelDrives(*model); });
    if (!splitter || splitter->count() != 2) return;
    const int width = std::min(static_cast<const QAbstractItemView*>(sidebar)->sizeHintForColumn(0) +
                                   sidebar->frameWidth() * 2 + sidebar->iconSize().width() / 2,
                               dialogWidth / 4);
    splitter->setSizes({width, dialogWidth - width});
  }

  void accept() override {
    // A path the program's way: its folder opens, its file is the pick.
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = name ? name->text().trimmed() : QString();
    if (typed.contains(QLatin1Char('/')) || typed.startsWith(QLatin1Char('~'))) {
      name->clear();
      return;
    }
    if (typed.size() >= 2 && typed[1] == QLatin1Char(':')) {
      std::filesystem::path host;
      try {
        host = sys::toHost(typed.toStdString());
      } catch (const std::exception&) {
        return;
      }
      const QString path = QString::fromStdString(host.string());
      if (!root_.holds(path)) return;
      if (QFileInfo(path).isDir()) {
        setDirectory(path);
        name->clear();
        return;
      }
      if (!QFileInfo(path).isFile()) return;
      selectFile(path);
      // The field keeps what was typed while it has the focus; the dialog takes its name from it.
      name->setText(QFileInfo(path).fileName());
    }
    QFileDialog::accept();
  }

 private:
  // In place of Qt's folder box, which names folders by their host paths and keeps a history of
  // them: the folder as the program names it.
  void showFolderAsTheProgramNamesIt() {
    auto* combo = findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    if (!combo) return;
    folder_ = new QLineEdit(this);
    folder_->setObjectName(QStringLiteral("folderName"));
    folder_->setReadOnly(true);
    for (QBoxLayout* row : findChildren<QBoxLayout*>()) {
      const int at = row->indexOf(combo);
      if (at < 0) continue;
      row->insertWidget(at, folder_, 1);
      break;
    }
    combo->hide();
    if (auto* label = findChild<QLabel*>(QStringLiteral("lookInLabel"))) label->setBuddy(folder_);
  }

  void followFolder() {
    const QString dir = directory().absolutePath();
    const bool onDrive = root_.holds(dir);
    if (!onDrive) setDirectory(root_.home());
    const QString shown = QDir::cleanPath(directory().absolutePath());
    if (auto* up = findChild<QAbstractButton*>(QStringLiteral("toParentButton")))
      up->setEnabled(onDrive && !root_.isDrive(shown));
    if (folder_) folder_->setText(windowsName(shown));
  }

  DataRoot root_;
  QFileSystemModel* files_ = nullptr;
  QLineEdit* folder_ = nullptr;
};

// A size that shows the names and the other columns whole: wide enough on a usual screen, never
// wider than the screen.
QSize fileDialogSize() {
  QSize size(880, 540);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableSize() * 9 / 10);
  return size;
}

// The name column takes the room the size and date columns leave; those fit what the folder
// shown holds (usual values until it is read). The type column only repeats what the filter below
// says, so it gives its room to the names; the header's menu brings it back.
void fitColumns(QFileDialog& dialog, QFileSystemModel& files, const QLocale& locale) {
  auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!tree) return;
  QHeaderView* header = tree->header();
  if (header->count() < 4) return;
  using Column = InsideDataRoot::Column;
  header->setStretchLastSection(false);
  header->setSectionResizeMode(Column::kName, QHeaderView::Stretch);
  header->hideSection(Column::kType);
  const QFontMetrics metrics(tree->font());
  const int padding = metrics.horizontalAdvance(QStringLiteral("MM"));
  const std::pair<int, QString> usual[] = {
      {Column::kSize, locale.formattedDataSize(qint64(999) * 1024 + 1000)},
      {Column::kDate,
       locale.toString(QDateTime(QDate(2026, 12, 28), QTime(22, 58, 58)), QLocale::ShortFormat)},
  };
  for (const auto& [column, text] : usual) {
    header->setSectionResizeMode(column, QHeaderView::Interactive);
    header->resizeSection(
        column, std::max(header->sectionSizeHint(column), metrics.horizontalAdvance(text) + padding));
  }
  QObject::connect(&files, &QFileSystemModel::directoryLoaded, tree, [tree] {
    const auto* view = static_cast<const QAbstractItemView*>(tree);
    QHeaderView* header = tree->header();
    for (int column : {Column::kSize, Column::kDate})
      header->resizeSection(column,
                            std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column)));
  });
}

// The folder to open the file dialog in: the initial folder on the host, or the nearest existing
// folder above it on its drive; drive C when that is no drive of the data root.
QString startFolder(const std::string& initialDir, const DataRoot& root) {
  std::filesystem::path dir;
  try {
    dir = sys::toHost(initialDir.empty() ? std::string("C:\\") : initialDir);
  } catch (const std::exception&) {
    return root.home();
  }
  std::error_code ec;
  while (!std::filesystem::is_directory(dir, ec) && dir.has_parent_path() && dir != dir.parent_path())
    dir = dir.parent_path();
  const QString folder = QString::fromStdString(dir.string());
  return root.holds(folder) ? folder : root.home();
}

}  // namespace

int titleBarWidth(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  if (font.pixelSize() > 0)
    font.setPixelSize(font.pixelSize() * 6 / 5);
  else
    font.setPointSizeF(font.pointSizeF() * 1.2);
  const QFontMetrics metrics(font);
  // Room for the window's icon and three buttons, each about as wide as the bar is high, and a
  // margin at either end.
  const int bar = metrics.height() * 2;
  return metrics.horizontalAdvance(title) + 4 * bar + 2 * metrics.height();
}

QString QtDialogs::title() const {
  const ui::Form* main = app_ ? app_->mainForm() : nullptr;
  if (main && !main->Caption().empty()) return qs(main->Caption());
  return QStringLiteral("Nelvo Therapy");
}

void QtDialogs::message(const std::string& text) {
  showBox(QMessageBox::Information, title(), text);
}

bool QtDialogs::question(const std::string& text) {
  QMessageBox box(QMessageBox::Question, title(), qs(text), QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  fitTitle(box);
  runModal(box);
  return box.result() == QMessageBox::Yes;
}

void QtDialogs::errorBox(const std::string& text) {
  showBox(QMessageBox::Critical, title(), text);
}

std::optional<std::string> QtDialogs::openFile(const std::string& title, const std::string& initialDir,
                                               const std::string& filter) {
  const DataRoot root;
  // Sizes and dates as the program's language writes them.
  const QLocale locale(qs(ui::platformTexts().language));
  DriveFileDialog dialog(qs(title), root, locale);
  dialog.setNameFilter(qtFileFilter(filter));
  if (QFileSystemModel* files = dialog.files()) fitColumns(dialog, *files, locale);
  const QSize size = fileDialogSize();
  dialog.showPlaces(size.width());
  dialog.setHistory({});
  dialog.setDirectory(startFolder(initialDir, root));
  dialog.resize(size);
  if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return pickedWindowsPath(dialog.selectedFiles().front().toStdString(), *this);
}

std::optional<std::string> pickedWindowsPath(const std::string& hostPath, ui::Dialogs& dialogs) {
  try {
    return sys::toWindows(hostPath);
  } catch (const std::exception&) {
    dialogs.message(
        ui::fillIn(ui::platformTexts().fileOutsideDataRoot, {hostPath, sys::dataRoot().string()}));
    return std::nullopt;
  }
}

void QtShell::openDocument(const std::string& path) {
  const std::filesystem::path host = sys::toHost(path);
  std::error_code ec;
  if (!std::filesystem::exists(host, ec)) throw sys::IoError(2, path);
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(host.string()))))
    throw std::runtime_error(ui::fillIn(ui::platformTexts().noApplicationForDocument, {path}));
}

void QtShell::startProgram(const std::string& path, const std::vector<std::string>& args) {
  const std::filesystem::path host = sys::toHost(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(host, ec)) throw sys::IoError(2, path);
  QStringList arguments;
  for (const auto& a : args) arguments << qs(a);
  if (!QProcess::startDetached(QString::fromStdString(host.string()), arguments,
                               QString::fromStdString(host.parent_path().string())))
    throw std::runtime_error(ui::fillIn(ui::platformTexts().cannotStartProgram, {path}));
}

QtTranslations::QtTranslations() {
  follow(ui::platformTexts().language);
  watch_ = ui::watchPlatformTexts([this](const ui::PlatformTexts& texts) { follow(texts.language); });
}

QtTranslations::~QtTranslations() {
  ui::unwatchPlatformTexts(watch_);
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

void QtTranslations::follow(const std::string& language) {
  if (language == language_) return;
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  translator_.reset();
  language_ = "en";
  // A language code names a file of the installation's translations folder, nothing else.
  const bool code = !language.empty() && std::all_of(language.begin(), language.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  });
  if (!code || language == "en") return;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_") + qs(language),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return;
  QCoreApplication::installTranslator(translator.get());
  translator_ = std::move(translator);
  language_ = language;
}

double SystemClock::now() {
  return sys::nowLocal();
}

int QtScreen::width() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableSize().width() : 1024;
}

int QtScreen::height() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableSize().height() : 768;
}

}  // namespace qtbind
