/*
 * Keeps one process-wide set of platform texts and a numbered table of watchers. setPlatformTexts
 * stores new texts and then calls each watcher registered at that moment, in ascending number
 * order, and fillIn puts values in place of %1 to %9.
 */
#include "ui/services.h"

#include <map>
#include <utility>

namespace ui {

namespace {
PlatformTexts& texts() {
  // Built on first use, so readers get the English defaults until setPlatformTexts runs.
  static PlatformTexts t;
  return t;
}

std::map<int, std::function<void(const PlatformTexts&)>>& watchers() {
  static std::map<int, std::function<void(const PlatformTexts&)>> w;
  return w;
}
}  // namespace

const PlatformTexts& platformTexts() {
  return texts();
}

void setPlatformTexts(PlatformTexts t) {
  texts() = std::move(t);
  // A copy: a watcher may stop watching while it runs.
  const auto current = watchers();
  for (const auto& [watch, watcher] : current) watcher(texts());
}

int watchPlatformTexts(std::function<void(const PlatformTexts&)> watcher) {
  // Numbers start at 1 and only grow, so an unwatched number is not handed out again.
  static int last = 0;
  watchers().emplace(++last, std::move(watcher));
  return last;
}

void unwatchPlatformTexts(int watch) {
  watchers().erase(watch);
}

std::string fillIn(const std::string& text, const std::vector<std::string>& values) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only one digit counts. With values {"a","b"}, "%1 of %2" gives "a of b", "%10" gives "a0",
    // and "%3" stays "%3".
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto k = static_cast<std::size_t>(text[i + 1] - '1');
      if (k < values.size()) {
        out += values[k];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace ui
