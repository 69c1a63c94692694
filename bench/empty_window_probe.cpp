// The yardstick of the start-up: the smallest Qt Widgets program that shows one empty window,
// timed as bench/startup_probe times the desktop program, from the process's start until the
// window is on the screen. Prints the milliseconds and exits.
#include <unistd.h>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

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
  QApplication app(argc, argv);
  QWidget window;
  window.resize(1062, 668);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  std::printf("%.0f\n", bootTimeMs() - processStartMs());
  return 0;
}
