// The yardstick of the start-up: the smallest Qt Widgets program that shows one empty window,
// timed as bench/startup_probe times the desktop program, from the process's start until the
// window is on the screen. Prints the milliseconds and exits.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstdio>

#include "process_clock.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(1062, 668);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  std::printf("%.0f\n", probe::msSinceStart());
  return 0;
}
