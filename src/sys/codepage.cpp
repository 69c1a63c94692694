/*
 * Converts text between UTF-8 and the single-byte code pages 1250, 1251 and 1252 through 128-entry
 * tables for bytes 0x80..0xFF, while 65001 leaves UTF-8 as it is. The process-wide code page is
 * read from the environment on first use and can be replaced by setCodePage. Each conversion
 * normalises its code page first, so an unsupported number acts as 1250. Decoding indexes a table
 * directly; encoding tries a reverse map built once per code page, then a sorted best-fit table,
 * then '?'.
 */
#include "sys/codepage.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "sys/codepage_tables.h"
#include "sys/unicode.h"

namespace sys {

namespace {

// 0 means not chosen yet; codePage fills it on its first call.
std::atomic<int> currentCodePage{0};

int normalized(int cp) {
  return isSupportedCodePage(cp) ? cp : 1250;
}

const char16_t* highHalf(int cp) {
  switch (cp) {
    case 1251:
      return detail::kCp1251High;
    case 1252:
      return detail::kCp1252High;
    default:
      return detail::kCp1250High;
  }
}

// The reverse map of one code page's upper half.
class Encoder {
 public:
  explicit Encoder(const char16_t* high) {
    // emplace keeps the first entry for a character, so if a table held one character twice, the
    // lower byte would be the one encoded.
    for (int i = 0; i < 128; ++i) map_.emplace(high[i], static_cast<char>(0x80 + i));
  }
  // The byte of cp, or 0 when the code page lacks it.
  char find(char32_t cp) const {
    const auto it = map_.find(cp);
    // 0 can stand for "not found" because every mapped byte is 0x80 or above.
    return it == map_.end() ? '\0' : it->second;
  }

 private:
  std::unordered_map<char32_t, char> map_;
};

const Encoder& encoderFor(int cp) {
  // Each map is built on its first use and kept for the life of the process.
  static const Encoder cp1250(detail::kCp1250High);
  static const Encoder cp1251(detail::kCp1251High);
  static const Encoder cp1252(detail::kCp1252High);
  switch (cp) {
    case 1251:
      return cp1251;
    case 1252:
      return cp1252;
    default:
      return cp1250;
  }
}

char bestFit(char32_t cp) {
  const detail::BestFit* begin = detail::kBestFit;
  const detail::BestFit* end = detail::kBestFit + detail::kBestFitCount;
  // lower_bound needs kBestFit sorted by codePoint; a code point above U+FFFF is larger than every
  // char16_t entry, so it lands on end and gives '?'.
  const auto it =
      std::lower_bound(begin, end, cp, [](const detail::BestFit& f, char32_t c) { return f.codePoint < c; });
  return (it != end && it->codePoint == cp) ? it->ascii : '?';
}

}  // namespace

namespace detail {

// Only exact strings match, so " 1251" or "1251x" give 1250.
int codePageFromEnvironment(const char* value) {
  if (!value) return 1250;
  if (std::strcmp(value, "1251") == 0) return 1251;
  if (std::strcmp(value, "1252") == 0) return 1252;
  if (std::strcmp(value, "65001") == 0) return 65001;
  return 1250;
}

}  // namespace detail

bool isSupportedCodePage(int cp) {
  return cp == 1250 || cp == 1251 || cp == 1252 || cp == 65001;
}

int codePage() {
  int cp = currentCodePage.load();
  // When two threads read first at once, compare_exchange keeps whichever value was stored first
  // and the loser returns that one, so all callers see one code page.
  if (cp == 0) {
    cp = detail::codePageFromEnvironment(std::getenv("NVT_CODEPAGE"));
    int expected = 0;
    if (!currentCodePage.compare_exchange_strong(expected, cp)) cp = expected;
  }
  return cp;
}

void setCodePage(int cp) {
  currentCodePage.store(normalized(cp));
}

char32_t ansiCharOf(unsigned char byte, int cp) {
  // Bytes below 0x80 are ASCII in every code page; any other byte indexes the upper half, e.g.
  // 0xA0 reads entry 0x20.
  return byte < 0x80 ? char32_t{byte} : char32_t{highHalf(normalized(cp))[byte - 0x80]};
}

std::string encodeAnsi(std::string_view utf8, int cp) {
  cp = normalized(cp);
  if (cp == 65001) return std::string(utf8);
  const Encoder& encoder = encoderFor(cp);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t c = nextCodePoint(utf8, pos);
    // The order is ASCII, then an ill-formed sequence, then the code page's own byte, then the
    // best fit.
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c == kInvalidCodePoint) {
      out += '?';
    } else if (const char byte = encoder.find(c)) {
      out += byte;
    } else {
      out += bestFit(c);
    }
  }
  return out;
}

std::optional<UnencodableChar> firstUnencodable(std::string_view utf8, int cp) {
  cp = normalized(cp);
  const Encoder* encoder = cp == 65001 ? nullptr : &encoderFor(cp);
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const char32_t c = nextCodePoint(utf8, pos);
    // Without an encoder (65001) every well-formed character is held; an ill-formed sequence is
    // never held under any code page.
    const bool held = c != kInvalidCodePoint && (c < 0x80 || !encoder || encoder->find(c) != '\0');
    // length is the number of bytes nextCodePoint consumed from start.
    if (!held) return UnencodableChar{start, pos - start, c};
  }
  return std::nullopt;
}

std::string decodeAnsi(std::string_view bytes, int cp) {
  cp = normalized(cp);
  if (cp == 65001) return sanitizeUtf8(bytes);
  const char16_t* high = highHalf(cp);
  std::string out;
  // A quarter is reserved on top, since each upper-half byte becomes two or three UTF-8 bytes.
  out.reserve(bytes.size() + bytes.size() / 4);
  for (const char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x80) {
      out += ch;
    } else {
      appendUtf8(out, high[byte - 0x80]);
    }
  }
  return out;
}

std::string shortString(std::uint8_t length, const char* chars, std::size_t capacity) {
  // The length byte is clipped to capacity, so a damaged length of 200 on an 80-character field
  // reads 80 characters; decoding uses the current code page.
  return decodeAnsi(std::string_view(chars, std::min<std::size_t>(length, capacity)));
}

}  // namespace sys
