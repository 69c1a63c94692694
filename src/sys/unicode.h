// UTF-8 and letter case, as the program needs them: all texts inside the program are UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sys {

// Returned by nextCodePoint for an ill-formed sequence.
inline constexpr char32_t kInvalidCodePoint = 0xFFFFFFFFu;

// Decodes the UTF-8 sequence at pos and moves pos past it. An ill-formed sequence (overlong,
// surrogate, beyond U+10FFFF, truncated) gives kInvalidCodePoint and moves pos past its maximal
// subpart (at least one byte), as the Unicode standard recommends for replacement.
char32_t nextCodePoint(std::string_view s, std::size_t& pos);

// Appends cp as UTF-8 (a surrogate or a value beyond U+10FFFF as U+FFFD).
void appendUtf8(std::string& out, char32_t cp);

bool isValidUtf8(std::string_view s);

// s with every ill-formed sequence replaced by U+FFFD.
std::string sanitizeUtf8(std::string_view s);

// Simple (one to one) case mappings of the Latin, Greek and Cyrillic letters; other code points
// are returned unchanged.
char32_t upperCaseChar(char32_t cp);
char32_t lowerCaseChar(char32_t cp);

// The toolkit's AnsiUpperCase / AnsiLowerCase on UTF-8 text (ill-formed bytes are kept).
std::string upperCase(std::string_view s);
std::string lowerCase(std::string_view s);

// A key that is equal for two texts exactly when they are equal without regard to case (the
// comparison Windows makes for file names). Ill-formed bytes stay distinct.
std::u32string caseFoldKey(std::string_view s);

// True when a and b are equal without regard to case (the toolkit's AnsiSameText).
bool sameTextIgnoreCase(std::string_view a, std::string_view b);

}  // namespace sys
