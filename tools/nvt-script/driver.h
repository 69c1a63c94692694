// The headless driver: runs a script of user actions and checks against the whole program (or
// any other target) built on the headless toolkit. Its commands and output are a fixed interface
// used by the scenario tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sys/datetime.h"
#include "ui/headless.h"

namespace driver {

// What the driver drives: the program, or a small test window.
class Target {
 public:
  virtual ~Target() = default;
  // Creates the windows, runs the start-up and shows the main window.
  virtual void start() = 0;
  // `print fn NAME ARG...`; throws std::invalid_argument for an unknown name.
  virtual std::string callFunction(const std::string& name, const std::vector<std::string>& args) = 0;
  virtual void setLanguage(int language) = 0;
};

using TargetFactory = std::function<std::unique_ptr<Target>(ui::HeadlessToolkit&)>;

// Splits a script line into words; double-quoted strings take \" \\ \n escapes; # starts a
// comment outside quotes. Throws std::invalid_argument for an unterminated string.
std::vector<std::string> splitWords(const std::string& line);

// A failure of one script line; the runner prints "line N: " and the message.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One line of a script: its number from 1 and its words (none for a blank or comment line).
struct ScriptLine {
  std::size_t number = 0;
  std::vector<std::string> words;
};

// Reads a script line by line; a UTF-8 byte-order mark before the first line is skipped, as
// editors on Windows put one there.
class ScriptReader {
 public:
  explicit ScriptReader(std::istream& script) : script_(script) {}
  // The next line, false at the end. Throws ScriptError for a line that cannot be split into
  // words; number() is then that line's.
  bool next(ScriptLine& line);
  std::size_t number() const { return number_; }

 private:
  std::istream& script_;
  std::size_t number_ = 0;
};

// A whole number of a command within min..max (an item, a position, a value); `what` names the
// command in the message. Throws ScriptError, so that a number too large for its use fails the
// line instead of wrapping.
long long parseNumber(const std::string& text, const char* what, long long min, long long max);
// The longest `advance`, about a century.
inline constexpr long long kMaxAdvanceDays = 36'500;
// The milliseconds of "500ms", "4s", "2m", "3h" or "1d", at most kMaxAdvanceDays days.
// Throws ScriptError.
std::int64_t parseDuration(const std::string& text);
// The local time of "YYYY-MM-DD" and "HH:MM:SS" (an empty time is midnight). Throws ScriptError.
sys::TDateTime parseClock(const std::string& date, const std::string& time);

// Runs the script and writes what it prints to out. Returns 0, or 1 after printing
// "line N: <what failed>" at the first failure.
int runScript(std::istream& script, std::ostream& out, const TargetFactory& factory);

// The command line: nvt-script [--root DIR] FILE|-
int runMain(int argc, char** argv, const TargetFactory& factory);

}  // namespace driver
