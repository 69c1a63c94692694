// The wait helper that the main window and the windows writing files share: a hidden button
// "TimerSouborAll" whose click pumps the message loop for 25 ms (500 ms on a slow computer,
// marker "Slowpc.dat") through the one-shot timer "TimerSoubor".
#pragma once

#include <string>

#include "ui/form.h"

namespace core {

// Wires an existing hidden button and timer of a form as its wait helper.
void wireWaitHelper(ui::Button& button, ui::Timer& timer);
// Adds the hidden button "TimerSouborAll" and the timer "TimerSoubor" to a form and wires them.
void addWaitHelper(ui::Form& form);
// One wait: clicks the form's "TimerSouborAll".
void waitOnce(ui::Form& form);

// The interval of one wait, read from the marker on every call.
int waitIntervalMs();

// Waits with the form's helper until the file exists; gives up with the I/O error "File not
// found" after 200 waits, so that a file that never appears cannot hang the window.
void waitForFile(ui::Form& form, const std::string& path);

// Pauses for `ticks` ticks of a window's 100 ms timer whose handler counts them in `counter` and
// disables itself, processing messages meanwhile.
void pauseTicks(ui::Timer& timer, int& counter, int ticks);

}  // namespace core
