// Starts the desktop program on the current Qt platform, waits until the main window is on the
// screen and exits, printing the milliseconds from the process's start to that moment. Used to
// measure the start-up as a user sees it (run it several times; see the README).
#include <QTest>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <string>

#include "app/program.h"
#include "process_clock.h"
#include "qt/toolkit.h"

int main(int argc, char** argv) {
  qtbind::QtToolkit toolkit(argc, argv);
  app::Program program(toolkit.application());
  if (!toolkit.application().dispatch([&program] { program.start(); })) return 1;
  QWidget* window = toolkit.window(*toolkit.application().mainForm());
  if (!window || !QTest::qWaitForWindowExposed(window)) return 1;
  std::printf("%.0f\n", probe::msSinceStart());
  return 0;
}
