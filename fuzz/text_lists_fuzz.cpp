// Text files in every supported code page: decoding, line splitting, and the promises the program
// builds on (every byte decodes and encodes back, lines never hold a line feed, a name matches
// its own upper-case spelling).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "sys/codepage.h"
#include "sys/errors.h"
#include "sys/text_file.h"
#include "sys/unicode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::root();
  fuzz::Input in(data, size);
  static constexpr int kCodePages[] = {1250, 1251, 1252, 65001};
  const int cp = kCodePages[in.byte() % 4];
  const std::string_view bytes = in.rest();

  for (const int page : {1250, 1251, 1252}) {
    const std::string text = sys::decodeAnsi(bytes, page);
    FUZZ_CHECK(sys::isValidUtf8(text));
    FUZZ_CHECK(sys::encodeAnsi(text, page) == bytes);
  }
  const std::string utf8 = sys::decodeAnsi(bytes, 65001);
  FUZZ_CHECK(sys::isValidUtf8(utf8));
  FUZZ_CHECK(sys::sanitizeUtf8(utf8) == utf8);
  FUZZ_CHECK(sys::isValidUtf8(bytes) == (utf8 == bytes));
  FUZZ_CHECK(sys::isValidUtf8(sys::encodeAnsi(utf8, 65001)));

  sys::setCodePage(cp);
  const std::string text = sys::decodeTextFile(bytes);
  FUZZ_CHECK(sys::isValidUtf8(text));
  const std::vector<std::string> lines = sys::splitLines(text);
  std::size_t feeds = 0;
  for (const char c : text) feeds += c == '\n';
  FUZZ_CHECK(lines.size() == feeds + (text.empty() || text.back() == '\n' ? 0 : 1));
  for (const std::string& line : lines) FUZZ_CHECK(line.find('\n') == std::string::npos);
  // Joined and split again, the lines stay.
  FUZZ_CHECK(sys::splitLines(sys::joinLines(lines)) == lines);

  // The same through a file, as the program reads its lists.
  fuzz::root().put("C/WooFqDaz9/Patgn0.txt", bytes);
  FUZZ_CHECK(sys::readLines("C:\\WooFqDaz9\\Patgn0.txt") == lines);
  sys::writeLines("C:\\WooFqDaz9\\Patgn0.txt", lines);
  FUZZ_CHECK(sys::readLines("c:\\woofqdaz9\\PATGN0.TXT").size() == lines.size());

  // Case: file names are matched by their upper case, as on Windows. A lower-case spelling may
  // name another file ("İ" lowers to "i", which uppers to "I").
  const std::string upper = sys::upperCase(text);
  const std::string lower = sys::lowerCase(text);
  FUZZ_CHECK(sys::isValidUtf8(upper) && sys::isValidUtf8(lower));
  FUZZ_CHECK(sys::upperCase(upper) == upper);
  FUZZ_CHECK(sys::sameTextIgnoreCase(text, upper));
  sys::sameTextIgnoreCase(text, lower);
  return 0;
}
