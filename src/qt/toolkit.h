// Everything the desktop program needs to run on Qt, built in the right order: the QApplication,
// the platform services and the application object.
#pragma once

#include <memory>

#include "qt/qt_application.h"
#include "qt/services.h"
#include "ui/headless.h"

class QApplication;
class QWidget;

namespace qtbind {

// Services to use in place of the real ones; tests script the dialogs so that nothing blocks.
struct QtToolkitOptions {
  ui::Dialogs* dialogs = nullptr;
  ui::Shell* shell = nullptr;
};

class QtToolkit {
 public:
  // Creates the QApplication from argc/argv (both must outlive the toolkit) unless one exists.
  // From then on Qt's own texts follow the program's language (ui::setPlatformTexts).
  QtToolkit(int& argc, char** argv, QtToolkitOptions options = {});
  ~QtToolkit();
  QtToolkit(const QtToolkit&) = delete;
  QtToolkit& operator=(const QtToolkit&) = delete;

  ui::Application& application() { return app_; }
  QtApplication& qtApplication() { return app_; }
  // Runs the real event loop until the program terminates; the exit code.
  int exec() { return app_.exec(); }
  // The top-level widget that shows a form; nullptr when there is none.
  QWidget* window(const ui::Form& form);

 private:
  std::unique_ptr<QApplication> ownApp_;
  QtTranslations translations_;
  QtDialogs dialogs_;
  QtShell shell_;
  SystemClock clock_;
  ui::LinearRandom random_;
  QtScreen screen_;
  QtApplication app_;
};

}  // namespace qtbind
