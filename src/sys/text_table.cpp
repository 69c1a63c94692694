/*
 * Parses the tables line by line. forEachEntry hands each entry line to a callback, which splits
 * it with splitTabs and reads fields with number and quoted; their errors come back wrapped with
 * the table name and line number.
 */
#include "sys/text_table.h"

#include <charconv>
#include <stdexcept>

namespace sys::table {

void forEachEntry(std::string_view text, std::string_view what,
                  const std::function<void(std::string_view line)>& entry) {
  std::size_t lineNo = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // The count is taken before the skip, so the number in a message is the line's place in the
    // text, blank and comment lines included.
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The test comes after the CR is cut, so a line holding a lone CR is skipped; "#" counts only
    // as the very first character.
    if (line.empty() || line.front() == '#') continue;
    try {
      entry(line);
    } catch (const std::exception& e) {
      throw std::runtime_error(std::string(what) + " line " + std::to_string(lineNo) + ": " + e.what());
    }
  }
}

std::vector<std::string_view> splitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    // There is always at least one field: "" gives {""}, and "a\t\tb" gives {"a", "", "b"}. The
    // views point into line.
    fields.push_back(
        line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

int number(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  // Only spaces are trimmed. " 42 " gives 42, while "4x", "+4" and a value beyond int all throw.
  if (field.empty() || ec != std::errc() || end != field.data() + field.size())
    throw std::invalid_argument("\"" + std::string(field) + "\" is not a number");
  return value;
}

std::string quoted(std::string_view field) {
  if (field.size() < 2 || field.front() != '"' || field.back() != '"')
    throw std::invalid_argument("a text must stand in double quotes: " + std::string(field));
  return std::string(field.substr(1, field.size() - 2));
}

}  // namespace sys::table
