#include "driver.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "sys/datetime.h"
#include "sys/paths.h"
#include "ui/form.h"
#include "ui/user_actions.h"

namespace driver {

namespace {

using Failure = ScriptError;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Scans the line left to right. Space, tab and CR separate words, and # outside quotes ends the
// line. A quoted word runs to its closing quote and must be followed by a blank or the end; an
// unquoted word runs to the next blank. For example, click Main.List "a b" # x gives three words:
// click, Main.List and a b. A quoted "" gives an empty word, which an unquoted word never can.
std::vector<std::string> splitWordsImpl(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    char ch = line[i];
    // Counting CR as a blank lets scripts with CRLF line ends split the same way as LF ones.
    if (ch == ' ' || ch == '\t' || ch == '\r') {
      ++i;
      continue;
    }
    if (ch == '#') break;
    std::string word;
    if (ch == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\') {
          // A backslash at the very end leaves the loop with closed still false, so it is reported
          // as an unterminated string.
          if (i >= line.size()) break;
          char e = line[i++];
          if (e == 'n')
            word += '\n';
          else if (e == '"' || e == '\\')
            word += e;
          else  // any other backslash stays, so that Windows paths can be written as they are
            word += std::string("\\") + e;
        } else {
          word += c;
        }
      }
      if (!closed) throw std::invalid_argument("unterminated string");
      // This rejects input such as "a"b instead of joining it into one word.
      if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        throw std::invalid_argument("a string must be followed by a blank");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    words.push_back(word);
  }
  return words;
}

// Digits only (no sign, no blanks) as an int; nullopt when they are not or do not fit.
std::optional<int> digitsValue(std::string_view s) {
  int v = 0;
  // On its own, from_chars would accept a leading minus; the digit check rules that out, and rules
  // out an empty string too.
  if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // A value too large for int, such as 99999999999, gives nullopt.
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// The three numbers of text separated by sep ("2026-12-12", "10:00:00").
bool threeNumbers(std::string_view text, char sep, int& a, int& b, int& c) {
  // Each pass takes the text up to the next sep (the last pass takes the rest) and then drops it
  // together with its separator. For example, 10:00:00 fills 10, 0 and 0. An extra separator, as
  // in 1-2-3-4, leaves 3-4 for the last part, which fails the digit check; a missing separator
  // fails the find.
  int* out[] = {&a, &b, &c};
  for (int i = 0; i < 3; ++i) {
    const std::size_t end = i < 2 ? text.find(sep) : text.size();
    if (end == std::string_view::npos) return false;
    const std::optional<int> v = digitsValue(text.substr(0, end));
    if (!v) return false;
    *out[i] = *v;
    text.remove_prefix(i < 2 ? end + 1 : end);
  }
  return true;
}

// Holds the toolkit, the target (created on first need), the started flag and the chosen language
// for one script run.
class Runner {
 public:
  Runner(std::ostream& out, const TargetFactory& factory) : out_(out), factory_(factory) {}

  int run(std::istream& script) {
    ScriptReader reader(script);
    ScriptLine line;
    for (;;) {
      try {
        // next counts a line before it can throw for that line, so the catch below reports the
        // failing line's own number.
        if (!reader.next(line)) return 0;
        if (!line.words.empty()) execute(line.words);
      } catch (const Failure& f) {
        return fail(reader.number(), f.what());
      } catch (const ui::ScriptFailure& f) {
        return fail(reader.number(), f.what);
      } catch (const ui::ActionRefused& e) {
        return fail(reader.number(), e.what());
      } catch (const std::exception& e) {
        // An error outside any event dispatch: the toolkit would have shown it, the script stops.
        return fail(reader.number(), std::string("error outside an event: ") + e.what());
      }
    }
  }

 private:
  int fail(std::size_t number, const std::string& what) {
    out_ << "line " << number << ": " << what << '\n';
    out_.flush();
    return 1;
  }

  // Before start the program counts as not ended, whatever the app reports.
  bool ended() const { return started_ && toolkit_.app.Terminated(); }

  void requireActive(const std::string& command) {
    if (ended()) throw Failure(command + ": the program has ended");
  }

  void requireArgs(const std::vector<std::string>& w, std::size_t min, std::size_t max, const char* usage) {
    // w[0] is the command, so the bounds count only its arguments. w is never empty here because
    // run skips lines without words.
    if (w.size() - 1 < min || w.size() - 1 > max) throw Failure(std::string("usage: ") + usage);
  }

  ui::Form& form(const std::string& name) {
    ui::Form* f = toolkit_.app.findForm(name);
    if (!f) throw Failure("unknown form " + name);
    return *f;
  }

  ui::Control& control(const std::string& dotted) {
    // The split is at the first dot only, so Main.a.b looks for a control named a.b in form Main.
    auto dot = dotted.find('.');
    if (dot == std::string::npos) throw Failure("expected Form.Control, got " + dotted);
    ui::Form& f = form(dotted.substr(0, dot));
    std::string name = dotted.substr(dot + 1);
    ui::Control* c = f.find(name);
    if (!c) throw Failure("unknown control " + dotted);
    return *c;
  }

  void execute(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    // Built once on first use; each entry points at the member function that handles the command.
    static const std::map<std::string, void (Runner::*)(const std::vector<std::string>&)> commands = {
        {"clock", &Runner::cmdClock},   {"advance", &Runner::cmdAdvance},   {"random", &Runner::cmdRandom},
        {"start", &Runner::cmdStart},   {"click", &Runner::cmdClick},       {"type", &Runner::cmdType},
        {"leave", &Runner::cmdLeave},   {"enter", &Runner::cmdEnter},       {"scroll", &Runner::cmdScroll},
        {"answer", &Runner::cmdAnswer}, {"choose", &Runner::cmdChoose},     {"print", &Runner::cmdPrint},
        {"expect", &Runner::cmdExpect}, {"language", &Runner::cmdLanguage},
    };
    auto it = commands.find(cmd);
    if (it == commands.end()) throw Failure("unknown command " + cmd);
    // These three never pass through requireActive. Every other command fails once the program has
    // ended, but runs freely before start.
    static const char* passive[] = {"print", "expect", "language"};
    if (std::find(std::begin(passive), std::end(passive), cmd) == std::end(passive)) requireActive(cmd);
    (this->*(it->second))(w);
  }

  void cmdClock(const std::vector<std::string>& w) {
    requireArgs(w, 1, 2, "clock YYYY-MM-DD [HH:MM:SS]");
    // Without a time word, the empty string makes parseClock use midnight.
    toolkit_.clock.set(parseClock(w[1], w.size() == 3 ? w[2] : std::string()));
  }

  void cmdAdvance(const std::vector<std::string>& w) {
    requireArgs(w, 1, 1, "advance 500ms|4s|2m|3h|1d");
    // Moves the app forward by the milliseconds parseDuration gives, for example 2m gives 120000.
    toolkit_.app.advance(parseDuration(w[1]));
  }

  void cmdRandom(const std::vector<std::string>& w) {
    requireArgs(w, 1, 100000, "random V...");
    // The values are queued in script order, and each may be any long long.
    for (std::size_t i = 1; i < w.size(); ++i)
      toolkit_.random.queue(parseNumber(w[i], "random", std::numeric_limits<long long>::min(),
                                        std::numeric_limits<long long>::max()));
  }

  void cmdStart(const std::vector<std::string>& w) {
    requireArgs(w, 0, 0, "start");
    if (started_) throw Failure("the program is already started");
    started_ = true;
    // A target already made by print fn is reused, not replaced.
    if (!target_) target_ = factory_(toolkit_);
    // A language chosen before start is applied before the target's start runs.
    if (language_) target_->setLanguage(*language_);
    // start runs through the app's dispatch, like other events, instead of being called directly.
    toolkit_.app.dispatch([this] { target_->start(); });
  }

  void cmdClick(const std::vector<std::string>& w) {
    requireArgs(w, 1, 2, "click Form.Control [item]");
    ui::Control& c = control(w[1]);
    // With a third word, the item index must be 0 or more and fit an int.
    if (w.size() == 3)
      ui::userClickItem(c, static_cast<int>(parseNumber(w[2], "click", 0, std::numeric_limits<int>::max())));
    else
      ui::userClick(c);
  }

  void cmdType(const std::vector<std::string>& w) {
    requireArgs(w, 2, 2, "type Form.Control \"text\"");
    ui::userType(control(w[1]), w[2]);
  }

  void cmdLeave(const std::vector<std::string>& w) {
    requireArgs(w, 1, 1, "leave Form.Control");
    ui::userLeave(control(w[1]));
  }

  void cmdEnter(const std::vector<std::string>& w) {
    requireArgs(w, 1, 1, "enter Form.Control");
    ui::userEnterKey(control(w[1]));
  }

  void cmdScroll(const std::vector<std::string>& w) {
    requireArgs(w, 2, 2, "scroll Form.Control N");
    ui::userScroll(control(w[1]),
                   static_cast<int>(parseNumber(w[2], "scroll", std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max())));
  }

  void cmdAnswer(const std::vector<std::string>& w) {
    requireArgs(w, 1, 1, "answer yes|no");
    if (w[1] != "yes" && w[1] != "no") throw Failure("answer yes or answer no");
    // Only the exact words yes and no are accepted; the answer is queued in the toolkit's dialogs.
    toolkit_.dialogs.queueAnswer(w[1] == "yes");
  }

  void cmdChoose(const std::vector<std::string>& w) {
    requireArgs(w, 1, 1, "choose \"PATH\"|cancel");
    // The word cancel queues an empty choice; any other word is queued as the path. Quoting is
    // already stripped, so a quoted "cancel" also cancels.
    if (w[1] == "cancel")
      toolkit_.dialogs.queueChoice(std::nullopt);
    else
      toolkit_.dialogs.queueChoice(w[1]);
  }

  void cmdLanguage(const std::vector<std::string>& w) {
    requireArgs(w, 1, 1, "language 0..4");
    // The full long long range is accepted first, so that any whole number outside 0..4 gets the
    // language message below.
    const long long n = parseNumber(w[1], "language", std::numeric_limits<long long>::min(),
                                    std::numeric_limits<long long>::max());
    if (n < 0 || n > 4) throw Failure("language must be 0..4");
    language_ = static_cast<int>(n);
    // The language is applied at once to an existing target; otherwise it is kept for start or
    // print fn.
    if (target_) target_->setLanguage(*language_);
  }

  void cmdPrint(const std::vector<std::string>& w) {
    requireArgs(w, 1, 100000, "print WHAT");
    // Extra words are passed on to value, which rejects them unless the first one is fn.
    out_ << value(w, 1) << '\n';
  }

  void cmdExpect(const std::vector<std::string>& w) {
    if (w.size() < 3) throw Failure("usage: expect WHAT \"text\"");
    // The last word is the expected text, and the rest goes to value as if printed. For example,
    // expect Main.Edit.Text "x" compares the value of Main.Edit.Text with x.
    std::vector<std::string> what(w.begin(), w.end() - 1);
    std::string actual = value(what, 1);
    if (actual != w.back())
      throw Failure("expected \"" + w.back() + "\" but " + w[1] + " is \"" + actual + "\"");
  }

  // The text `print` shows for words[from..].
  std::string value(const std::vector<std::string>& w, std::size_t from) {
    const std::string& what = w[from];
    bool single = w.size() == from + 1;
    // fn may run before start: it makes the target the way cmdStart does, but does not mark the
    // program as started.
    if (what == "fn") {
      if (w.size() < from + 2) throw Failure("usage: print fn NAME ARG...");
      if (!target_) target_ = factory_(toolkit_);
      if (language_) target_->setLanguage(*language_);
      try {
        return target_->callFunction(w[from + 1], std::vector<std::string>(w.begin() + from + 2, w.end()));
      } catch (const std::invalid_argument& e) {
        throw Failure(e.what());
      }
    }
    if (!single) throw Failure("too many words after print " + what);
    if (what == "messages") return ui::joinLines(toolkit_.dialogs.takeLog());
    if (what == "shell") return ui::joinLines(toolkit_.shell.takeLog());
    if (what == "ended") return ui::boolText(ended());
    // Each recorded random call is printed on its own line as its two numbers separated by a
    // blank.
    if (what == "random") {
      std::vector<std::string> lines;
      for (auto [n, v] : toolkit_.random.takeCalls())
        lines.push_back(std::to_string(n) + " " + std::to_string(v));
      return ui::joinLines(lines);
    }
    return property(what);
  }

  // Form.Name gives a control's value or, when the form has no control of that name, one of the
  // form's own properties. Form.Name.Prop gives a control property, so Main.Caption can reach the
  // form caption but Main.Caption.X looks only for a control.
  std::string property(const std::string& dotted) {
    auto dot = dotted.find('.');
    if (dot == std::string::npos) throw Failure("unknown value to print: " + dotted);
    ui::Form& f = form(dotted.substr(0, dot));
    std::string rest = dotted.substr(dot + 1);
    auto dot2 = rest.find('.');
    // substr with npos keeps the whole rest when there is no second dot, and everything after the
    // second dot, dots included, becomes prop.
    std::string name = rest.substr(0, dot2);
    std::optional<std::string> prop;
    if (dot2 != std::string::npos) prop = rest.substr(dot2 + 1);
    ui::Control* c = f.find(name);
    // A control whose name matches a form property takes precedence over that property.
    if (!c) {
      if (!prop) {
        if (auto v = formProperty(f, name)) return *v;
      }
      throw Failure("unknown control " + f.Name() + "." + name);
    }
    if (!prop) return c->value();
    if (auto v = c->property(*prop)) return *v;
    throw Failure("unknown property " + *prop + " of " + f.Name() + "." + name);
  }

  static std::optional<std::string> formProperty(ui::Form& f, const std::string& p) {
    if (p == "Caption") return f.Caption();
    if (p == "Visible") return ui::boolText(f.Visible());
    if (p == "Color") return std::to_string(f.GetColor());
    if (p == "Left") return std::to_string(f.Left());
    if (p == "Top") return std::to_string(f.Top());
    // Width and Height report the client size, the same as ClientWidth and ClientHeight.
    if (p == "Width" || p == "ClientWidth") return std::to_string(f.ClientWidth());
    if (p == "Height" || p == "ClientHeight") return std::to_string(f.ClientHeight());
    if (p == "FontSize") return std::to_string(f.FontSize());
    if (p == "Icon" || p == "Picture") return f.Icon();
    if (p == "PixelsPerInch") return std::to_string(f.PixelsPerInch());
    return std::nullopt;
  }

  std::ostream& out_;
  // Held by reference, so the factory must outlive the runner; runScript keeps both alive for the
  // whole run.
  const TargetFactory& factory_;
  ui::HeadlessToolkit toolkit_;
  std::unique_ptr<Target> target_;
  // Set by start and never cleared, so a second start fails even after the program has ended.
  bool started_ = false;
  // Until a `language` command, the program's own language.
  std::optional<int> language_;
};

}  // namespace

std::vector<std::string> splitWords(const std::string& line) {
  return splitWordsImpl(line);
}

// The number counts every line read, blank and comment lines included, so a failure names the line
// as it stands in the file.
bool ScriptReader::next(ScriptLine& line) {
  std::string text;
  if (!std::getline(script_, text)) return false;
  ++number_;
  std::string_view view = text;
  if (number_ == 1 && view.starts_with(kByteOrderMark)) view.remove_prefix(kByteOrderMark.size());
  line.number = number_;
  try {
    line.words = splitWordsImpl(std::string(view));
  } catch (const std::invalid_argument& e) {
    throw ScriptError(e.what());
  }
  return true;
}

// from_chars takes a leading minus but no plus sign or blanks. p must reach the end, so input such
// as 12x fails.
long long parseNumber(const std::string& text, const char* what, long long min, long long max) {
  long long v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // An out-of-range result gets past this check so that the next one reports it with the bounds.
  // For example, 99999999999999999999 for click gives "number out of range for click ...
  // (0..2147483647)".
  if (p != end || (ec != std::errc() && ec != std::errc::result_out_of_range))
    throw ScriptError(std::string("not a whole number for ") + what + ": " + text);
  if (ec == std::errc::result_out_of_range || v < min || v > max) {
    throw ScriptError(std::string("number out of range for ") + what + ": " + text + " (" +
                      std::to_string(min) + ".." + std::to_string(max) + ")");
  }
  return v;
}

std::int64_t parseDuration(const std::string& text) {
  static const std::map<std::string, long long, std::less<>> units = {
      {"ms", 1}, {"s", 1000}, {"m", 60000}, {"h", 3600000}, {"d", 86400000}};
  // digits is the length of the leading run of digits. min caps npos when the whole text is
  // digits, and such text then has an empty unit, so 500 fails as a bad unit.
  const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
  if (digits == 0) throw ScriptError("bad duration " + text);
  // The std::less<> comparator lets a string_view look up the unit without building a string.
  auto u = units.find(std::string_view(text).substr(digits));
  if (u == units.end()) throw ScriptError("bad duration unit in " + text);
  // Bounded, so that the virtual clock's milliseconds cannot overflow.
  const long long n =
      parseNumber(text.substr(0, digits), "advance", 0, kMaxAdvanceDays * 86400000 / u->second);
  return n * u->second;
}

sys::TDateTime parseClock(const std::string& date, const std::string& time) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!threeNumbers(date, '-', y, mo, d)) throw ScriptError("bad date " + date);
  if (!time.empty() && !threeNumbers(time, ':', h, mi, s)) throw ScriptError("bad time " + time);
  sys::TDateTime t;
  // tryEncodeDate checks the date. The time parts only need upper bounds, since threeNumbers never
  // yields a negative value.
  if (!sys::tryEncodeDate(y, mo, d, t) || h > 23 || mi > 59 || s > 59) throw ScriptError("bad date or time");
  return sys::encodeDateTime({y, mo, d, h, mi, s, 0});
}

int runScript(std::istream& script, std::ostream& out, const TargetFactory& factory) {
  Runner runner(out, factory);
  return runner.run(script);
}

int runMain(int argc, char** argv, const TargetFactory& factory) {
  // --root DIR makes the folder, ignoring any failure to create it, and sets the absolute path as
  // the data root. The first other word is the script file; a second one clears it so the usage
  // line is shown.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string file;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A --root with no word after it is taken as the file name.
    if (args[i] == "--root" && i + 1 < args.size()) {
      std::filesystem::path root = args[++i];
      std::error_code ec;
      std::filesystem::create_directories(root, ec);
      sys::setDataRoot(std::filesystem::absolute(root));
    } else if (file.empty()) {
      file = args[i];
    } else {
      file.clear();
      break;
    }
  }
  if (file.empty()) {
    std::cerr << "usage: nvt-script [--root DIR] FILE|-\n";
    return 2;
  }
  // A lone - reads the script from standard input; a usage error or an unreadable file gives
  // result 2.
  if (file == "-") return runScript(std::cin, std::cout, factory);
  std::ifstream in(file);
  if (!in) {
    std::cerr << "nvt-script: cannot read " << file << '\n';
    return 2;
  }
  return runScript(in, std::cout, factory);
}

}  // namespace driver
