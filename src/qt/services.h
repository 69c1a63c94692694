// The platform services of the desktop program: Qt's message boxes and file dialog in the
// program's language, the desktop's document opener and process start, the local clock, the
// primary screen.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "ui/application.h"
#include "ui/services.h"

class QTranslator;

namespace qtbind {

// Message boxes, the Yes/No question and the file dialog: modal and centred on the screen.
class QtDialogs : public ui::Dialogs {
 public:
  // Boxes carry the caption of `app`'s main form as it is when they show, the program's name
  // while there is none.
  explicit QtDialogs(const ui::Application* app = nullptr) : app_(app) {}

  void message(const std::string& text) override;
  bool question(const std::string& text) override;
  void errorBox(const std::string& text) override;
  // Shows the folders of the data root only and never leaves it; a pick outside it (a path typed
  // in full) is refused with a message and counts as cancel.
  std::optional<std::string> openFile(const std::string& title, const std::string& initialDir,
                                      const std::string& filter) override;

 private:
  QString title() const;
  const ui::Application* app_;
};

// The texts Qt brings itself (standard buttons, the file dialog, edit menus) in the program's
// language: the Qt installation's translations, followed as the platform texts change. English
// where the installation has none.
class QtTranslations {
 public:
  QtTranslations();
  ~QtTranslations();
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;

  // The language whose translations are in use; "en" when none are.
  const std::string& language() const { return language_; }

 private:
  void follow(const std::string& language);

  std::unique_ptr<QTranslator> translator_;
  std::string language_ = "en";
  int watch_ = 0;
};

// The width a window needs for the whole of `title` in a desktop's title bar: the title in the
// bold, somewhat larger font title bars use, beside the window's icon and three buttons.
int titleBarWidth(const QString& title);

// The Windows path of a file the user picked on the host, or nullopt (after telling the user)
// when it lies outside the data root.
std::optional<std::string> pickedWindowsPath(const std::string& hostPath, ui::Dialogs& dialogs);

class QtShell : public ui::Shell {
 public:
  // Throws sys::IoError for a missing document, std::runtime_error when no application opens it.
  void openDocument(const std::string& path) override;
  // Starts the program detached, with the argument vector as given, in the program's folder.
  // Throws sys::IoError for a missing program, std::runtime_error when it cannot be started.
  void startProgram(const std::string& path, const std::vector<std::string>& args) override;
};

class SystemClock : public ui::Clock {
 public:
  double now() override;
};

// The primary screen's available size (without panels and docks).
class QtScreen : public ui::Screen {
 public:
  int width() override;
  int height() override;
};

}  // namespace qtbind
