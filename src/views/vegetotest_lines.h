// What the vegetotest window stores: the items typed one per line, and the check that each of
// them can be written in the code page of the text files before anything is written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sys/codepage.h"

namespace views::vegetotest {

// The files of a client's vegetotest folder (a Windows path ending with a backslash).
std::string inputFile(const std::string& folder);   // "DatVT0.dll": the input for the next scan
std::string newestFile(const std::string& folder);  // "DatVT1.dll": the newest detection's items

// The lines to store: every non-empty line of the input, in order.
std::vector<std::string> storedLines(const std::vector<std::string>& input);

// A character of the input that the code page cannot hold.
struct Unstorable {
  int line = 0;           // 1-based, as the input shows it (empty lines counted)
  std::string character;  // as typed (UTF-8); U+FFFD for an ill-formed sequence
  char32_t codePoint = 0;
};
// The first such character of the lines that would be stored; nothing when all can be stored.
std::optional<Unstorable> firstUnstorable(const std::vector<std::string>& input, int cp = sys::codePage());

// "U+0416", as a message names a character that may not show in every font.
std::string codePointText(char32_t codePoint);

}  // namespace views::vegetotest
