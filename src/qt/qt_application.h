// The application object on Qt's real event loop: a window for every form, a QTimer for every
// enabled ui::Timer, ProcessMessages() that never spins and never blocks for long.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "ui/application.h"
#include "ui/form.h"

class QTimer;

namespace qtbind {

class FormWindow;

class QtApplication : public ui::Application {
 public:
  explicit QtApplication(ui::Services services);
  ~QtApplication() override;

  // Handles the pending events; when there were none, waits at most about a millisecond for one.
  void ProcessMessages() override;
  // Un-minimises the program's minimised windows and activates the front-most one; does nothing
  // when none is minimised.
  void Restore() override;
  // Ends the event loop of exec(); the running handler still finishes.
  void Terminate() override;
  void timerChanged(ui::Timer& timer) override;
  void timerRemoved(ui::Timer& timer) override;
  // Creates the window of a form as the form is built, and drops it as the form goes.
  void formAdded(ui::Form& form) override;
  void formRemoved(ui::Form& form) override;

  // Runs the event loop until Terminate() (closing the main form terminates); the exit code.
  int exec();
  // The window that shows a form; nullptr when there is none.
  FormWindow* windowOf(const ui::Form& form);

 private:
  void tick(ui::Timer& timer);

  std::vector<std::unique_ptr<FormWindow>> windows_;
  bool running_ = false;  // inside exec()
  std::unordered_map<ui::Timer*, std::unique_ptr<QTimer>> timers_;
};

}  // namespace qtbind
