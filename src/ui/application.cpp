#include "ui/application.h"

#include <algorithm>

#include "sys/errors.h"
#include "ui/form.h"

namespace ui {

namespace {

// The toolkit's own text, except for the disk faults, which it shows only as "I/O error 29" or
// "30", and a change of several files left half done, which the general write fault would call
// left as it was: those name the file and say what happened, in the program's language.
std::string errorBoxText(const std::exception& e) {
  const auto* io = dynamic_cast<const sys::IoError*>(&e);
  if (!io || io->detail().empty()) return e.what();
  if (dynamic_cast<const sys::ChangeLeftUnfinished*>(io))
    return fillIn(platformTexts().changeLeftUnfinished, {io->detail()});
  if (dynamic_cast<const sys::HeldBack*>(io)) return fillIn(platformTexts().heldBack, {io->detail()});
  if (dynamic_cast<const sys::ChangedBySettling*>(io))
    return fillIn(platformTexts().changedBySettling, {io->detail()});
  switch (io->code()) {
    case 29:
      return fillIn(platformTexts().writeFault, {io->detail()});
    case 30:
      return fillIn(platformTexts().readFault, {io->detail()});
    default:
      return e.what();
  }
}

}  // namespace

Application::Application(Services services) : services_(services) {}

Application::~Application() = default;

Form* Application::findForm(const std::string& name) const {
  for (Form* f : forms_)
    if (f->Name() == name) return f;
  return nullptr;
}

void Application::Terminate() {
  terminated_ = true;
}

void Application::registerForm(Form& f) {
  forms_.push_back(&f);
  formAdded(f);
}

void Application::unregisterForm(Form& f) {
  std::erase(forms_, &f);
  formRemoved(f);
}

bool Application::dispatch(const Handler& handler) {
  if (!handler) return true;
  try {
    handler();
    return true;
  } catch (const std::exception& e) {
    dialogs().errorBox(errorBoxText(e));
    return false;
  }
}

void Application::fireTimer(Timer& t) {
  // A timer's handler that waits in the event loop must not run again inside itself.
  if (std::find(running_.begin(), running_.end(), &t) != running_.end()) return;
  running_.push_back(&t);
  struct Done {
    std::vector<Timer*>& r;
    Timer* t;
    ~Done() { std::erase(r, t); }
  } done{running_, &t};
  dispatch(t.OnTimer);
}

}  // namespace ui
