// The platform services of the desktop program: Qt's message boxes and file dialog, the desktop's
// document opener and process start, the local clock, the primary screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/services.h"

namespace qtbind {

// Message boxes, the Yes/No question and the file dialog: modal and centred on the screen.
class QtDialogs : public ui::Dialogs {
 public:
  void message(const std::string& text) override;
  bool question(const std::string& text) override;
  void errorBox(const std::string& text) override;
  // Shows folders and picks on the host; a pick outside the data root is refused with a message
  // and counts as cancel.
  std::optional<std::string> openFile(const std::string& title, const std::string& initialDir,
                                      const std::string& filter) override;
};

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
