// Milliseconds since the process started, as the start-up probes print them.
#pragma once

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

namespace probe {

// The process's start on the monotonic clock, from /proc (field 22, clock ticks since boot).
inline double processStartMs() {
  std::ifstream stat("/proc/self/stat");
  std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::size_t pos = content.rfind(')');
  for (int field = 2; field < 22 && pos != std::string::npos; ++field) pos = content.find(' ', pos + 1);
  return std::stod(content.substr(pos + 1)) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

inline double bootTimeMs() {
  timespec ts{};
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

inline double msSinceStart() {
  return bootTimeMs() - processStartMs();
}

}  // namespace probe
