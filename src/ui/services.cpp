#include "ui/services.h"

#include <utility>

namespace ui {

namespace {
PlatformTexts& texts() {
  static PlatformTexts t;
  return t;
}
}  // namespace

const PlatformTexts& platformTexts() {
  return texts();
}

void setPlatformTexts(PlatformTexts t) {
  texts() = std::move(t);
}

std::string fillIn(const std::string& text, const std::vector<std::string>& values) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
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
