/*
 * Decodes and encodes UTF-8 and maps letter case one code point at a time. nextCodePoint is the
 * single decoder behind validation, sanitising, case mapping and the fold key, so every function
 * here treats ill-formed bytes by the same rule.
 */
#include "sys/unicode.h"

namespace sys {

char32_t nextCodePoint(std::string_view s, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  // pos must be below s.size(); every caller here loops on that condition.
  const unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int length = 0;
  char32_t cp = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;  // not beyond U+10FFFF
  } else {
    // C0, C1, F5 to FF and a lone continuation byte (80 to BF) cannot start a sequence; each
    // counts as one invalid byte.
    ++pos;
    return kInvalidCodePoint;
  }
  std::size_t i = pos + 1;
  for (int k = 1; k < length; ++k, ++i) {
    if (i >= s.size()) {
      pos = i;
      return kInvalidCodePoint;
    }
    const unsigned char b = byte(i);
    const unsigned char low = k == 1 ? lo : 0x80;
    const unsigned char high = k == 1 ? hi : 0xBF;
    // pos stops on the offending byte, not past it, so that byte is read again as the start of the
    // next sequence. E2 82 followed by "A" gives one invalid result covering E2 82, then "A".
    if (b < low || b > high) {
      pos = i;
      return kInvalidCodePoint;
    }
    // Each continuation byte adds six bits: E2 82 AC gives 2, then 2<<6|2 = 0x82, then
    // 0x82<<6|0x2C = 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  pos = i;
  return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
  // kInvalidCodePoint lies above U+10FFFF, so it too comes out as U+FFFD.
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool isValidUtf8(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();) {
    if (nextCodePoint(s, pos) == kInvalidCodePoint) return false;
  }
  return true;
}

std::string sanitizeUtf8(std::string_view s) {
  // Valid input is copied as is. Only otherwise does the loop run, turning each maximal ill-formed
  // subpart into one U+FFFD.
  if (isValidUtf8(s)) return std::string(s);
  std::string out;
  out.reserve(s.size() + 8);
  for (std::size_t pos = 0; pos < s.size();) {
    const char32_t cp = nextCodePoint(s, pos);
    appendUtf8(out, cp == kInvalidCodePoint ? 0xFFFD : cp);
  }
  return out;
}

namespace {

// Pairs in a block where one of two neighbours is the capital letter.
bool inPairBlock(char32_t cp, char32_t first, char32_t last) {
  // This is only a range test; which member of a pair is the capital is settled by the callers'
  // parity checks.
  return cp >= first && cp <= last;
}

}  // namespace

char32_t upperCaseChar(char32_t cp) {
  if (cp < 0x80) return (cp >= 'a' && cp <= 'z') ? cp - 0x20 : cp;
  if (cp < 0x100) {
    // Latin-1 small letters sit 0x20 above their capitals. F7 (the division sign) is skipped, and
    // FF goes to U+0178, outside the block.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
    if (cp == 0xFF) return 0x178;
    return cp;
  }
  if (cp < 0x180) {
    // Dotless i and long s map to plain ASCII capitals, so lowerCaseChar(upperCaseChar(0x131)) is
    // 'i', not 0x131.
    if (cp == 0x131) return 'I';
    if (cp == 0x17F) return 'S';
    if (cp == 0x130 || cp == 0x138 || cp == 0x149 || cp == 0x178) return cp;
    // In Latin Extended-A the capital is the even code point of a pair, except in 139 to 148 and
    // 179 to 17E, where it is the odd one: 0x101 gives 0x100, and 0x13A gives 0x139.
    const bool oddUpper = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
    if (oddUpper) return (cp % 2 == 0) ? cp - 1 : cp;
    return (cp % 2 == 1) ? cp - 1 : cp;
  }
  if (cp == 0x192) return 0x191;
  if (cp >= 0x370 && cp < 0x400) {
    if (cp == 0x3C2) return 0x3A3;
    if ((cp >= 0x3B1 && cp <= 0x3C1) || (cp >= 0x3C3 && cp <= 0x3CB)) return cp - 0x20;
    if (cp == 0x3AC) return 0x386;
    if (cp >= 0x3AD && cp <= 0x3AF) return cp - 0x25;
    if (cp == 0x3CC) return 0x38C;
    if (cp == 0x3CD || cp == 0x3CE) return cp - 0x3F;
    return cp;
  }
  if (cp >= 0x400 && cp < 0x530) {
    if (cp >= 0x430 && cp <= 0x44F) return cp - 0x20;
    // 450 to 45F go 0x50 down to 400 to 40F, the Cyrillic capitals outside the main 410 to 42F
    // block.
    if (cp >= 0x450 && cp <= 0x45F) return cp - 0x50;
    if (cp == 0x4CF) return 0x4C0;
    if (inPairBlock(cp, 0x4C1, 0x4CE)) return (cp % 2 == 0) ? cp - 1 : cp;
    if (inPairBlock(cp, 0x460, 0x481) || inPairBlock(cp, 0x48A, 0x4BF) || inPairBlock(cp, 0x4D0, 0x52F)) {
      return (cp % 2 == 1) ? cp - 1 : cp;
    }
    return cp;
  }
  if (inPairBlock(cp, 0x1E00, 0x1E95) || inPairBlock(cp, 0x1EA0, 0x1EFF)) return (cp % 2 == 1) ? cp - 1 : cp;
  return cp;
}

char32_t lowerCaseChar(char32_t cp) {
  if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') ? cp + 0x20 : cp;
  // D7 (the multiplication sign) lies among the capitals but has no small form, so it is left
  // alone.
  if (cp < 0x100) return (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) ? cp + 0x20 : cp;
  if (cp < 0x180) {
    if (cp == 0x130) return 'i';
    if (cp == 0x178) return 0xFF;
    if (cp == 0x131 || cp == 0x138 || cp == 0x149 || cp == 0x17F) return cp;
    const bool oddUpper = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
    if (oddUpper) return (cp % 2 == 1) ? cp + 1 : cp;
    return (cp % 2 == 0) ? cp + 1 : cp;
  }
  if (cp == 0x191) return 0x192;
  if (cp >= 0x370 && cp < 0x400) {
    if ((cp >= 0x391 && cp <= 0x3A1) || (cp >= 0x3A3 && cp <= 0x3AB)) return cp + 0x20;
    if (cp == 0x386) return 0x3AC;
    if (cp >= 0x388 && cp <= 0x38A) return cp + 0x25;
    if (cp == 0x38C) return 0x3CC;
    if (cp == 0x38E || cp == 0x38F) return cp + 0x3F;
    return cp;
  }
  if (cp >= 0x400 && cp < 0x530) {
    if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;
    if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;
    if (cp == 0x4C0) return 0x4CF;
    if (inPairBlock(cp, 0x4C1, 0x4CE)) return (cp % 2 == 1) ? cp + 1 : cp;
    if (inPairBlock(cp, 0x460, 0x481) || inPairBlock(cp, 0x48A, 0x4BF) || inPairBlock(cp, 0x4D0, 0x52F)) {
      return (cp % 2 == 0) ? cp + 1 : cp;
    }
    return cp;
  }
  if (inPairBlock(cp, 0x1E00, 0x1E95) || inPairBlock(cp, 0x1EA0, 0x1EFF)) return (cp % 2 == 0) ? cp + 1 : cp;
  return cp;
}

namespace {

template <class Map>
std::string mapCase(std::string_view s, Map map) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t start = pos;
    const char32_t cp = nextCodePoint(s, pos);
    if (cp == kInvalidCodePoint) {
      // An ill-formed sequence is copied byte for byte, not replaced, so the text is unchanged
      // there.
      out.append(s.substr(start, pos - start));
    } else {
      appendUtf8(out, map(cp));
    }
  }
  return out;
}

}  // namespace

std::string upperCase(std::string_view s) {
  return mapCase(s, upperCaseChar);
}
std::string lowerCase(std::string_view s) {
  return mapCase(s, lowerCaseChar);
}

std::u32string caseFoldKey(std::string_view s) {
  std::u32string key;
  key.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t start = pos;
    const char32_t cp = nextCodePoint(s, pos);
    if (cp == kInvalidCodePoint) {
      // Keep each ill-formed byte distinct, outside the range of code points.
      for (std::size_t i = start; i < pos; ++i) key += 0x110000 + static_cast<unsigned char>(s[i]);
    } else {
      // Folding is to upper case, one code point to one. "ı" and "i" both become 'I' and compare
      // equal, and final sigma matches sigma, but "ß" does not match "SS".
      key += upperCaseChar(cp);
    }
  }
  return key;
}

bool sameTextIgnoreCase(std::string_view a, std::string_view b) {
  return caseFoldKey(a) == caseFoldKey(b);
}

}  // namespace sys
