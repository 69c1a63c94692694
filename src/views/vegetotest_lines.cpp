/*
 * Small helpers for the vegetotest text: the two file paths under a folder, the lines kept for
 * storing with empty ones dropped, and the first character that sys::firstUnencodable reports for
 * a code page, with its "U+" text.
 */
#include "views/vegetotest_lines.h"

#include <cstdio>

#include "sys/unicode.h"

namespace views::vegetotest {

std::string inputFile(const std::string& folder) {
  return folder + "DatVT0.dll";
}

std::string newestFile(const std::string& folder) {
  return folder + "DatVT1.dll";
}

std::vector<std::string> storedLines(const std::vector<std::string>& input) {
  std::vector<std::string> lines;
  for (const std::string& line : input)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

std::optional<Unstorable> firstUnstorable(const std::vector<std::string>& input, int cp) {
  for (std::size_t i = 0; i < input.size(); ++i) {
    const auto bad = sys::firstUnencodable(input[i], cp);
    if (!bad) continue;
    Unstorable u;
    u.line = static_cast<int>(i) + 1;
    // A byte sequence that does not decode has no code point of its own, so U+FFFD stands in and
    // its UTF-8 form becomes the character shown; otherwise the offending bytes are cut from the
    // line.
    u.codePoint = bad->codePoint == sys::kInvalidCodePoint ? U'\uFFFD' : bad->codePoint;
    if (bad->codePoint == sys::kInvalidCodePoint)
      sys::appendUtf8(u.character, u.codePoint);
    else
      u.character = input[i].substr(bad->offset, bad->length);
    return u;
  }
  return std::nullopt;
}

std::string codePointText(char32_t codePoint) {
  char text[16];
  // %04X pads to at least four hex digits, so 0xE9 prints as U+00E9 and larger code points keep
  // all their digits.
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
  return text;
}

}  // namespace views::vegetotest
