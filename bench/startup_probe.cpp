// Starts the desktop program on the current Qt platform, waits until the main window is on the
// screen and exits, printing the milliseconds from the process's start to that moment. Used to
// measure the start-up as a user sees it (run it several times; see the README).
#include <unistd.h>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "app/program.h"
#include "qt/toolkit.h"

namespace {

// The process's start on the monotonic clock, from /proc (field 22, clock ticks since boot).
double processStartMs() {
  std::ifstream stat("/proc/self/stat");
  std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::size_t pos = content.rfind(')');
  for (int field = 2; field < 22 && pos != std::string::npos; ++field) pos = content.find(' ', pos + 1);
  return std::stod(content.substr(pos + 1)) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double bootTimeMs() {
  timespec ts{};
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  qtbind::QtToolkit toolkit(argc, argv);
  app::Program program(toolkit.application());
  if (!toolkit.application().dispatch([&program] { program.start(); })) return 1;
  QWidget* window = toolkit.window(*toolkit.application().mainForm());
  if (!window || !QTest::qWaitForWindowExposed(window)) return 1;
  std::printf("%.0f\n", bootTimeMs() - processStartMs());
  return 0;
}
