// The compiled-in text tables (the text catalogue, the name tables): UTF-8 lines of fields
// separated by tabs, texts in double quotes, "#" comments.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sys::table {

// Calls `entry` with the 1-based line number and the line (without its CR) of every line that is
// neither empty nor a "#" comment. An exception thrown by `entry` is rethrown as
// std::runtime_error "<what> line N: <message>".
void forEachEntry(std::string_view text, std::string_view what,
                  const std::function<void(std::string_view line)>& entry);

std::vector<std::string_view> splitTabs(std::string_view line);
// A whole field as a decimal number (blanks around it allowed); throws std::invalid_argument.
int number(std::string_view field);
// The text between the outermost double quotes; inner quotes and blanks belong to it. Throws
// std::invalid_argument when the field is not quoted.
std::string quoted(std::string_view field);

}  // namespace sys::table
