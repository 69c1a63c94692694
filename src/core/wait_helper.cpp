/*
 * Provides a busy wait that keeps windows responsive. A click on the hidden button enables a
 * one-shot timer, then pumps messages until the timer's handler disables it or the application
 * ends. waitForFile repeats such waits while polling for a file, and pauseTicks pumps in the same
 * way against a caller's counter. wireWaitHelper must run before any click, since it installs both
 * handlers.
 */
#include "core/wait_helper.h"

#include "core/settings_files.h"
#include "sys/errors.h"
#include "sys/files.h"
#include "ui/application.h"

namespace core {

int waitIntervalMs() {
  return settings::exists("Slowpc.dat") ? 500 : 25;
}

void wireWaitHelper(ui::Button& button, ui::Timer& timer) {
  timer.SetInterval(200);
  timer.SetEnabled(false);
  // The first tick disables the timer, and that is what ends the click's loop.
  timer.OnTimer = [&timer] { timer.SetEnabled(false); };
  button.OnClick = [&button, &timer] {
    ui::Application& app = button.form().app();
    timer.SetInterval(waitIntervalMs());
    timer.SetEnabled(true);
    // An ended program stops pumping: its loop is gone and the timer would never fire.
    while (timer.Enabled() && !app.Terminated()) {
      app.ProcessMessages();
      app.Restore();
    }
  };
}

void addWaitHelper(ui::Form& form) {
  auto& button = form.add<ui::Button>("TimerSouborAll");
  button.SetVisible(false);
  auto& timer = form.add<ui::Timer>("TimerSoubor");
  wireWaitHelper(button, timer);
}

void waitOnce(ui::Form& form) {
  form.get<ui::Button>("TimerSouborAll").Click();
}

void waitForFile(ui::Form& form, const std::string& path) {
  constexpr int kMaxWaits = 200;
  for (int waits = 0; !sys::FileExists(path); ++waits) {
    // The file is checked before each wait, so a file that already exists returns at once. The
    // error comes after 200 waits, about 5 s at 25 ms or 100 s at 500 ms.
    if (waits == kMaxWaits) throw sys::IoError(2, path);
    waitOnce(form);
  }
}

void pauseTicks(ui::Timer& timer, int& counter, int ticks) {
  ui::Application& app = timer.form().app();
  counter = 0;
  while (counter < ticks && !app.Terminated()) {
    // Re-enabled on every pass, so a handler that disables itself after each tick still lets the
    // count reach `ticks`.
    timer.SetEnabled(true);
    app.ProcessMessages();
  }
}

}  // namespace core
