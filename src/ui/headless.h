// The headless toolkit: a virtual clock, scripted dialogs and random values, a recording shell.
// Time passes only through ProcessMessages() (one millisecond per call) and advance().
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/application.h"

namespace ui {

class HeadlessApplication;

// Local time = the time set last + the virtual milliseconds since then.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(const HeadlessApplication& app);
  double now() override;
  void set(double tdatetime);

 private:
  const HeadlessApplication& app_;
  double base_;
  std::int64_t baseMs_ = 0;
};

// The platform generator: a 32-bit linear congruential generator with multiplier 0x08088405,
// Random(n) = (seed * n) >> 32 after each step.
class LinearRandom : public Random {
 public:
  explicit LinearRandom(Clock& clock) : clock_(clock) {}
  int next(int n) override;
  void randomize() override;
  std::uint32_t seed() const { return seed_; }
  void setSeed(std::uint32_t s) { seed_ = s; }

 private:
  Clock& clock_;
  std::uint32_t seed_ = 0;
};

// Queued values first (v mod n, 0 for n <= 0), then the platform generator; every call is
// recorded as (n, v).
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(Clock& clock) : builtin_(clock) {}
  int next(int n) override;
  void randomize() override { builtin_.randomize(); }
  void queue(long long v) { queue_.push_back(v); }
  std::vector<std::pair<int, int>> takeCalls();
  LinearRandom& builtin() { return builtin_; }

 private:
  LinearRandom builtin_;
  std::deque<long long> queue_;
  std::vector<std::pair<int, int>> calls_;
};

// Message boxes are recorded; questions and file dialogs take queued answers, and one that
// nobody answered ends the script (ScriptFailure).
class ScriptedDialogs : public Dialogs {
 public:
  void message(const std::string& text) override;
  bool question(const std::string& text) override;
  void errorBox(const std::string& text) override;
  std::optional<std::string> openFile(const std::string& title, const std::string& initialDir,
                                      const std::string& filter) override;
  void queueAnswer(bool yes) { answers_.push_back(yes); }
  // nullopt: cancel.
  void queueChoice(std::optional<std::string> path) { choices_.push_back(std::move(path)); }
  // Message boxes as their text, questions as "? text -> yes", error boxes as "Error: text".
  std::vector<std::string> takeLog();
  bool hasPendingAnswers() const { return !answers_.empty() || !choices_.empty(); }

 private:
  std::deque<bool> answers_;
  std::deque<std::optional<std::string>> choices_;
  std::vector<std::string> log_;
};

class RecordingShell : public Shell {
 public:
  void openDocument(const std::string& path) override;
  void startProgram(const std::string& path, const std::vector<std::string>& args) override;
  // The path of each document or program, a program's arguments after it (quoted when they
  // hold blanks).
  std::vector<std::string> takeLog();

 private:
  std::vector<std::string> log_;
};

class FixedScreen : public Screen {
 public:
  int width() override { return 1920; }
  int height() override { return 1080; }
};

class HeadlessApplication : public Application {
 public:
  explicit HeadlessApplication(Services services) : Application(services) {}
  // One virtual millisecond passes, then every due timer fires once, earliest first.
  void ProcessMessages() override;
  // Lets `ms` virtual milliseconds pass, firing due timers in order of their due times.
  void advance(std::int64_t ms);
  std::int64_t virtualMs() const { return nowMs_; }
  void timerChanged(Timer& timer) override;
  void timerRemoved(Timer& timer) override;

 private:
  struct Scheduled {
    Timer* timer;
    std::int64_t due;
  };
  Scheduled* earliestDue(std::int64_t limit, const std::vector<Timer*>& skip);
  void fireAt(Scheduled& s);

  std::int64_t nowMs_ = 0;
  std::vector<Scheduled> timers_;
};

// Everything a headless program needs, built in the right order.
struct HeadlessToolkit {
  HeadlessToolkit();
  ScriptedDialogs dialogs;
  RecordingShell shell;
  FixedScreen screen;
  HeadlessApplication app;
  VirtualClock clock;
  ScriptedRandom random;
};

}  // namespace ui
