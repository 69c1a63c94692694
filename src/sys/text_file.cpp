/*
 * Reads and writes line-based text files. Bytes are decoded (UTF-8 after a byte-order mark, else
 * the ANSI code page) and split on LF; lines are written back joined with CR LF and encoded in the
 * code page.
 */
#include "sys/text_file.h"

#include "sys/codepage.h"
#include "sys/files.h"
#include "sys/unicode.h"

namespace sys {

std::string decodeTextFile(std::string_view bytes) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  // The mark itself is dropped, and any ill-formed UTF-8 after it becomes U+FFFD.
  if (bytes.substr(0, kBom.size()) == kBom) return sanitizeUtf8(bytes.substr(kBom.size()));
  return decodeAnsi(bytes);
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    std::size_t lineEnd = end;
    // Only a CR right before the LF is removed: "a\r\r\nb" gives "a\r" and "b". "a\n" gives just
    // "a", "\n" gives one empty line, and empty text gives none.
    if (lineEnd > start && text[lineEnd - 1] == '\r') --lineEnd;
    lines.emplace_back(text.substr(start, lineEnd - start));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> readLines(const std::string& path) {
  return splitLines(decodeTextFile(readFile(path)));
}

std::string readFirstLine(const std::string& path) {
  const std::vector<std::string> lines = readLines(path);
  return lines.empty() ? std::string() : lines.front();
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
  replaceFile(path, encodeLines(lines));
}

std::string encodeLines(const std::vector<std::string>& lines) {
  return encodeAnsi(joinLines(lines));
}

}  // namespace sys
