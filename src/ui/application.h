// The application object: the forms in creation order, the event loop with its timers, the
// event dispatch that shows errors, and the platform services.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/services.h"

namespace ui {

class Form;

// A picture or icon file that is missing or cannot be read.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised by a headless service when a script cannot go on (a question nobody answered).
// It is not an error of the program: the dispatch lets it through to the driver.
struct ScriptFailure {
  std::string what;
};

struct Services {
  Dialogs* dialogs = nullptr;
  Shell* shell = nullptr;
  Clock* clock = nullptr;
  Random* random = nullptr;
  Screen* screen = nullptr;
};

class Application {
 public:
  explicit Application(Services services);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Dialogs& dialogs() const { return *services_.dialogs; }
  Shell& shell() const { return *services_.shell; }
  Clock& clock() const { return *services_.clock; }
  Random& random() const { return *services_.random; }
  Screen& screen() const { return *services_.screen; }

  // Forms register themselves when built; the first one is the main form.
  const std::vector<Form*>& forms() const { return forms_; }
  Form* findForm(const std::string& name) const;
  Form* mainForm() const { return forms_.empty() ? nullptr : forms_.front(); }

  // Handles pending events: user input, due timers. Handlers call it while they wait.
  virtual void ProcessMessages() = 0;
  // Brings a minimised application back.
  virtual void Restore() {}
  // Ends the event loop; the running handler still finishes.
  virtual void Terminate();
  bool Terminated() const { return terminated_; }

  // Runs one event's handler chain. An error thrown anywhere in it ends the chain and is shown
  // in the toolkit's error box; returns false then.
  bool dispatch(const Handler& handler);

  // Called by timers when their interval or enabled state changes.
  virtual void timerChanged(Timer& timer) = 0;
  virtual void timerRemoved(Timer& timer) = 0;

  // A front end binds each form as it is built (before its controls are added).
  virtual void formAdded(Form&) {}
  // ... and lets it go as it is destroyed.
  virtual void formRemoved(Form&) {}

  // Internal: forms register and unregister themselves.
  void registerForm(Form& f);
  void unregisterForm(Form& f);

 protected:
  // Runs a timer's handler inside its own dispatch, unless it is already running.
  void fireTimer(Timer& t);

 private:
  Services services_;
  std::vector<Form*> forms_;
  std::vector<Timer*> running_;
  bool terminated_ = false;
};

}  // namespace ui
