// The headless driver: runs a script of user actions and checks against the whole program (or
// any other target) built on the headless toolkit. Its commands and output are a fixed interface
// used by the scenario tests.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// Runs the script and writes what it prints to out. Returns 0, or 1 after printing
// "line N: <what failed>" at the first failure.
int runScript(std::istream& script, std::ostream& out, const TargetFactory& factory);

// The command line: nvt-script [--root DIR] FILE|-
int runMain(int argc, char** argv, const TargetFactory& factory);

}  // namespace driver
