#include "qt/services.h"

#include <filesystem>
#include <stdexcept>

#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QUrl>

#include "qt/convert.h"
#include "sys/datetime.h"
#include "sys/errors.h"
#include "sys/paths.h"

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

QString title() {
  return QGuiApplication::applicationDisplayName();
}

int runModal(QDialog& dialog) {
  dialog.setWindowModality(Qt::ApplicationModal);
  new CentreOnScreen(&dialog);
  return dialog.exec();
}

void showBox(QMessageBox::Icon icon, const std::string& text) {
  QMessageBox box(icon, title(), qs(text), QMessageBox::Ok);
  runModal(box);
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

void QtDialogs::message(const std::string& text) {
  showBox(QMessageBox::Information, text);
}

bool QtDialogs::question(const std::string& text) {
  QMessageBox box(QMessageBox::Question, title(), qs(text), QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  runModal(box);
  return box.result() == QMessageBox::Yes;
}

void QtDialogs::errorBox(const std::string& text) {
  showBox(QMessageBox::Critical, text);
}

std::optional<std::string> QtDialogs::openFile(const std::string& title, const std::string& initialDir,
                                               const std::string& filter) {
  QFileDialog dialog(nullptr, qs(title), startFolder(initialDir), qtFileFilter(filter));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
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
