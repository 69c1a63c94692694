#include "qt/services.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>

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

void showBox(QMessageBox::Icon icon, const QString& title, const std::string& text) {
  QMessageBox box(icon, title, qs(text), QMessageBox::Ok);
  runModal(box);
}

// The data root as the file dialog checks folders against it: by name, and again with symbolic
// links followed, so that a link inside leading outside does not count as inside.
class DataRoot {
 public:
  DataRoot() : path_(clean(QString::fromStdString(sys::dataRoot().string()))) {
    const QString canonical = QFileInfo(path_).canonicalFilePath();
    canonical_ = canonical.isEmpty() ? path_ : canonical;
  }

  const QString& path() const { return path_; }

  bool holds(const QString& path) const {
    const QString named = clean(path);
    if (!within(named, path_)) return false;
    const QString canonical = QFileInfo(named).canonicalFilePath();
    return canonical.isEmpty() || within(canonical, canonical_);
  }
  // By name only, as the folder list asks for every row.
  bool namedInside(const QString& cleanPath) const { return within(cleanPath, path_); }
  // The folders on the way down to the root, which the folder list needs to reach it.
  bool leadsHere(const QString& cleanPath) const { return within(path_, cleanPath); }

 private:
  static QString clean(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }
  static bool within(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + '/');
  }

  QString path_;
  QString canonical_;
};

// The file dialog's folder list without anything outside the data root. It keeps the order of the
// file system model (folders first), which it hands sorting to.
class InsideDataRoot : public QSortFilterProxyModel {
 public:
  InsideDataRoot(DataRoot root, QObject* parent) : QSortFilterProxyModel(parent), root_(std::move(root)) {}

  void sort(int column, Qt::SortOrder order) override {
    if (sourceModel()) sourceModel()->sort(column, order);
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files) return true;
    const QString path = files->filePath(files->index(row, 0, parent));
    return root_.namedInside(path) || root_.leadsHere(path);
  }

 private:
  DataRoot root_;
};

// Every way of changing folders (the parent button, the folder box, a path typed in full, the
// keyboard) ends in the file system model's root path, so that is where the dialog is held inside.
void keepInside(QFileDialog& dialog, QFileSystemModel& files, const DataRoot& root) {
  QObject::connect(&files, &QFileSystemModel::rootPathChanged, &dialog, [&dialog, root](const QString& dir) {
    // After the dialog has finished its own change, which would undo ours.
    QMetaObject::invokeMethod(
        &dialog,
        [&dialog, root, dir] {
          const bool inside = root.holds(dir);
          if (!inside) dialog.setDirectory(root.path());
          if (auto* up = dialog.findChild<QAbstractButton*>(QStringLiteral("toParentButton")))
            up->setEnabled(inside && QDir::cleanPath(dir) != root.path());
        },
        Qt::QueuedConnection);
  });
}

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
void fitColumns(QFileDialog& dialog, QFileSystemModel& files) {
  auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!tree) return;
  QHeaderView* header = tree->header();
  if (header->count() < 4) return;
  enum { kName, kSize, kType, kDate };
  header->setStretchLastSection(false);
  header->setSectionResizeMode(kName, QHeaderView::Stretch);
  header->hideSection(kType);
  const QFontMetrics metrics(tree->font());
  const QLocale locale = QLocale::system();
  const int padding = metrics.horizontalAdvance(QStringLiteral("MM"));
  const std::pair<int, QString> usual[] = {
      {kSize, locale.formattedDataSize(qint64(999) * 1024 + 1000)},
      {kDate, locale.toString(QDateTime(QDate(2026, 12, 28), QTime(22, 58, 58)), QLocale::ShortFormat)},
  };
  for (const auto& [column, text] : usual) {
    header->setSectionResizeMode(column, QHeaderView::Interactive);
    header->resizeSection(
        column, std::max(header->sectionSizeHint(column), metrics.horizontalAdvance(text) + padding));
  }
  QObject::connect(&files, &QFileSystemModel::directoryLoaded, tree, [tree] {
    const auto* view = static_cast<const QAbstractItemView*>(tree);
    QHeaderView* header = tree->header();
    for (int column : {kSize, kDate})
      header->resizeSection(column,
                            std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column)));
  });
}

// The places beside the folders: the data root and its drives, named whole.
void showPlaces(QFileDialog& dialog, const DataRoot& root, int dialogWidth) {
  QList<QUrl> places{QUrl::fromLocalFile(root.path())};
  for (const QFileInfo& drive :
       QDir(root.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    if (drive.fileName().size() == 1) places << QUrl::fromLocalFile(drive.absoluteFilePath());
  dialog.setSidebarUrls(places);
  auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
  auto* sidebar = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
  if (!splitter || !sidebar || splitter->count() != 2) return;
  const int width = std::min(static_cast<const QAbstractItemView*>(sidebar)->sizeHintForColumn(0) +
                                 sidebar->frameWidth() * 2 + sidebar->iconSize().width() / 2,
                             dialogWidth / 4);
  splitter->setSizes({width, dialogWidth - width});
}

// The folder to open the file dialog in: the initial folder on the host, or the nearest existing
// folder above it inside the data root.
QString startFolder(const std::string& initialDir) {
  const std::filesystem::path root = sys::dataRoot();
  std::filesystem::path dir = root;
  try {
    dir = sys::toHost(initialDir.empty() ? std::string("C:\\") : initialDir);
  } catch (const std::exception&) {
  }
  std::error_code ec;
  while (!std::filesystem::is_directory(dir, ec) && dir != root && dir.has_parent_path() &&
         dir != dir.parent_path())
    dir = dir.parent_path();
  return QString::fromStdString(dir.string());
}

}  // namespace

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
  runModal(box);
  return box.result() == QMessageBox::Yes;
}

void QtDialogs::errorBox(const std::string& text) {
  showBox(QMessageBox::Critical, title(), text);
}

std::optional<std::string> QtDialogs::openFile(const std::string& title, const std::string& initialDir,
                                               const std::string& filter) {
  const DataRoot root;
  QFileDialog dialog(nullptr, qs(title));
  // Qt's own dialog: a desktop's native one could not be held inside the data root.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Picking a file is no place to rename or delete the program's files behind its back.
  dialog.setOption(QFileDialog::ReadOnly);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilter(qtFileFilter(filter));
  auto* inside = new InsideDataRoot(root, &dialog);
  dialog.setProxyModel(inside);
  if (auto* files = qobject_cast<QFileSystemModel*>(inside->sourceModel())) {
    keepInside(dialog, *files, root);
    fitColumns(dialog, *files);
  }
  const QSize size = fileDialogSize();
  showPlaces(dialog, root, size.width());
  dialog.setHistory({});
  dialog.setDirectory(startFolder(initialDir));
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
