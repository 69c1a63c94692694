// The wait helper that the main window and the windows writing files share: a hidden button
// "TimerSouborAll" whose click pumps the message loop for 25 ms (500 ms on a slow computer,
// marker "Slowpc.dat") through the one-shot timer "TimerSoubor".
#pragma once

#include "ui/form.h"

namespace app {

// Wires an existing hidden button and timer of a form as its wait helper.
void wireWaitHelper(ui::Button& button, ui::Timer& timer);
// Adds the hidden button "TimerSouborAll" and the timer "TimerSoubor" to a form and wires them.
void addWaitHelper(ui::Form& form);
// One wait: clicks the form's "TimerSouborAll".
void waitOnce(ui::Form& form);

// The interval of one wait, read from the marker on every call.
int waitIntervalMs();

}  // namespace app
