// The ANSI code page of the program's text files: 1250 (default), 1251, 1252, or 65001 (UTF-8).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

// The code page in force: on first use $NVT_CODEPAGE (1250, 1251, 1252, 65001), anything else
// or nothing gives 1250.
int codePage();
// Sets the code page; a value other than 1250, 1251, 1252 or 65001 gives 1250.
void setCodePage(int cp);
// True for a code page the program supports.
bool isSupportedCodePage(int cp);

// UTF-8 text to bytes of the code page. A character the code page lacks becomes its best fit (a
// Latin letter with a diacritic its base letter: "ō" -> "o" in 1250), else "?"; an ill-formed
// UTF-8 sequence becomes "?". For 65001 the bytes are kept as they are.
std::string encodeAnsi(std::string_view utf8, int cp = codePage());
// A character of a UTF-8 text that would not read back as it was after encodeAnsi: one the code
// page lacks (its best fit or "?" would stand in its place), or an ill-formed sequence (read back
// as "?", or as U+FFFD under 65001).
struct UnencodableChar {
  std::size_t offset;  // of its first byte in the text
  std::size_t length;  // of its bytes
  char32_t codePoint;  // kInvalidCodePoint for an ill-formed sequence
};
// The first character of the text that the code page cannot hold, so that a text can be refused
// before it is stored instead of being changed silently; nothing when every character is held.
std::optional<UnencodableChar> firstUnencodable(std::string_view utf8, int cp = codePage());

// Bytes of the code page to UTF-8. Every byte maps to a character (bytes the code page leaves
// undefined to U+0080..U+009F), so decode and encode give the bytes back. For 65001 the bytes are
// kept, with each ill-formed sequence replaced by U+FFFD.
std::string decodeAnsi(std::string_view bytes, int cp = codePage());
// A short string field of a record as text (its length byte limited to the field), decoded from
// the ANSI code page.
std::string shortString(std::uint8_t length, const char* chars, std::size_t capacity);

// The character of one byte of the code page (1250, 1251 or 1252).
char32_t ansiCharOf(unsigned char byte, int cp);

namespace detail {
// The code page named by an environment value (may be null).
int codePageFromEnvironment(const char* value);
}  // namespace detail

}  // namespace sys
