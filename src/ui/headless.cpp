/*
 * Simulated runtime for running programs without a window system: HeadlessApplication keeps
 * virtual milliseconds and a list of scheduled timers, VirtualClock derives local time from those
 * milliseconds, and the random and dialog services replay queued script values or record what the
 * program asked for. Timer changes reach the schedule through timerChanged, and time moves only in
 * ProcessMessages and advance, which fire due timers in order of due time. HeadlessToolkit wires
 * these services together.
 */
#include "ui/headless.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sys/datetime.h"
#include "ui/form.h"

namespace ui {

VirtualClock::VirtualClock(const HeadlessApplication& app)
    : app_(app), base_(sys::encodeDateTime({2026, 1, 5, 9, 0, 0, 0})) {}

double VirtualClock::now() {
  // Elapsed virtual milliseconds divided by the milliseconds in a day give a fraction of a day, as
  // the date-time value counts days; 43,200,000 ms adds 0.5.
  return base_ + static_cast<double>(app_.virtualMs() - baseMs_) / 86400000.0;
}

void VirtualClock::set(double tdatetime) {
  base_ = tdatetime;
  // Rebasing on the current virtual milliseconds makes now() return exactly tdatetime until time
  // advances.
  baseMs_ = app_.virtualMs();
}

int LinearRandom::next(int n) {
  // The seed steps even when n <= 0, so such calls still use up a value of the sequence.
  seed_ = seed_ * 0x08088405u + 1u;
  if (n <= 0) return 0;
  // Multiplying the 32-bit seed by n and keeping the high 32 bits maps it into 0..n-1; seed
  // 0x80000000 with n 10 gives 5.
  return static_cast<int>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint64_t>(n)) >> 32);
}

void LinearRandom::randomize() {
  // Milliseconds of the day, as a tick count would give.
  double t = clock_.now();
  // Only the fraction of the day counts: a time ending in .25 gives a seed of 21,600,000.
  seed_ = static_cast<std::uint32_t>(std::llround((t - std::floor(t)) * 86400000.0));
}

int ScriptedRandom::next(int n) {
  int v;
  if (!queue_.empty()) {
    long long q = queue_.front();
    queue_.pop_front();
    // The double modulo keeps negative queued values in range: q -3 with n 5 gives ((-3 % 5) + 5)
    // % 5 = 2; with n <= 0 the queued value is still used up.
    v = n <= 0 ? 0 : static_cast<int>(((q % n) + n) % n);
  } else {
    v = builtin_.next(n);
  }
  calls_.emplace_back(n, v);
  return v;
}

std::vector<std::pair<int, int>> ScriptedRandom::takeCalls() {
  return std::exchange(calls_, {});
}

void ScriptedDialogs::message(const std::string& text) {
  log_.push_back(text);
}

bool ScriptedDialogs::question(const std::string& text) {
  if (answers_.empty()) throw ScriptFailure{"unanswered question: " + text};
  bool yes = answers_.front();
  answers_.pop_front();
  log_.push_back("? " + text + " -> " + (yes ? "yes" : "no"));
  return yes;
}

void ScriptedDialogs::errorBox(const std::string& text) {
  log_.push_back("Error: " + text);
}

std::optional<std::string> ScriptedDialogs::openFile(const std::string& title, const std::string&,
                                                     const std::string&) {
  if (choices_.empty()) throw ScriptFailure{"unanswered file dialog: " + title};
  auto choice = choices_.front();
  choices_.pop_front();
  return choice;
}

std::vector<std::string> ScriptedDialogs::takeLog() {
  return std::exchange(log_, {});
}

void RecordingShell::openDocument(const std::string& path) {
  log_.push_back(path);
}

void RecordingShell::startProgram(const std::string& path, const std::vector<std::string>& args) {
  std::string line = path;
  for (const auto& a : args)
    line += a.find(' ') == std::string::npos && !a.empty() ? " " + a : " \"" + a + "\"";
  log_.push_back(line);
}

std::vector<std::string> RecordingShell::takeLog() {
  return std::exchange(log_, {});
}

void HeadlessApplication::timerChanged(Timer& timer) {
  // The old entry is dropped first, so this leaves at most one entry per timer.
  std::erase_if(timers_, [&](const Scheduled& s) { return s.timer == &timer; });
  // As with the platform's timers, enabling or a new interval starts the period afresh.
  if (timer.Enabled() && timer.Interval() > 0) timers_.push_back({&timer, nowMs_ + timer.Interval()});
}

void HeadlessApplication::timerRemoved(Timer& timer) {
  std::erase_if(timers_, [&](const Scheduled& s) { return s.timer == &timer; });
}

HeadlessApplication::Scheduled* HeadlessApplication::earliestDue(std::int64_t limit,
                                                                 const std::vector<Timer*>& skip) {
  Scheduled* best = nullptr;
  for (auto& s : timers_)
    if (s.due <= limit && (!best || s.due < best->due) &&
        std::find(skip.begin(), skip.end(), s.timer) == skip.end())
      best = &s;
  return best;
}

void HeadlessApplication::fireAt(Scheduled& s) {
  Timer* t = s.timer;
  std::int64_t due = s.due;
  // The next period counts from the due time; ticks missed while a handler ran are dropped.
  s.due = due + t->Interval();
  fireTimer(*t);
  // An entry whose due time already lies behind nowMs_ restarts from nowMs_; interval 10, due 100
  // and nowMs_ 125 give 135 rather than 110.
  for (auto& later : timers_)
    if (later.timer == t && later.due <= nowMs_) later.due = nowMs_ + t->Interval();
}

void HeadlessApplication::ProcessMessages() {
  if (Terminated()) return;
  ++nowMs_;
  std::int64_t now = nowMs_;
  std::vector<Timer*> fired;
  // The fired list lets each timer fire at most once per call, even when its new due time still
  // falls within now.
  while (Scheduled* s = earliestDue(now, fired)) {
    fired.push_back(s->timer);
    fireAt(*s);
    // Terminate called from a handler stops the remaining timers of this pass.
    if (Terminated()) return;
  }
}

void HeadlessApplication::advance(std::int64_t ms) {
  // A negative ms counts as zero, so time never goes back.
  std::int64_t target = nowMs_ + std::max<std::int64_t>(ms, 0);
  while (!Terminated()) {
    Scheduled* s = earliestDue(target, {});
    if (!s) break;
    // max keeps the clock from moving back when the entry was already overdue.
    nowMs_ = std::max(nowMs_, s->due);
    fireAt(*s);
  }
  nowMs_ = std::max(nowMs_, target);
}

// app receives the addresses of clock and random before those members are built; it is declared
// first because clock holds a reference to app.
HeadlessToolkit::HeadlessToolkit()
    : app(Services{&dialogs, &shell, &clock, &random, &screen}), clock(app), random(clock) {}

}  // namespace ui
