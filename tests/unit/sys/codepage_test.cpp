/*
 * Tests the conversion between UTF-8 text and the single-byte code pages 1250, 1251 and 1252, and
 * the UTF-8 pass-through page 65001. For each of the three single-byte pages, every byte must
 * survive a decode and encode round trip. Page 1250 is also checked against a reference table
 * file. Encoding falls back to a best-fit letter, or to '?', for characters the page lacks. The
 * last test reads the code page from environment text and changes the process-wide setting,
 * putting the old setting back at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "sys/codepage.h"
#include "sys/unicode.h"

namespace {

// Builds the 256 byte values in order, so a single string feeds the round-trip test and is also
// its expected result.
std::string allBytes() {
  std::string bytes(256, '\0');
  for (int b = 0; b < 256; ++b) bytes[b] = static_cast<char>(b);
  return bytes;
}

// Wraps one code point as UTF-8, so the result of decoding one byte can be compared with what
// ansiCharOf reports for that byte.
std::string utf8Of(char32_t cp) {
  std::string s;
  sys::appendUtf8(s, cp);
  return s;
}

class EveryByteTest : public ::testing::TestWithParam<int> {};

// Encoding the decoded text must give back all 256 bytes, which fails if two bytes decode to the
// same character. The loop then checks byte by byte that decodeAnsi and ansiCharOf agree.
TEST_P(EveryByteTest, DecodeThenEncodeGivesEveryByteBack) {
  const int cp = GetParam();
  const std::string decoded = sys::decodeAnsi(allBytes(), cp);
  EXPECT_TRUE(sys::isValidUtf8(decoded));
  EXPECT_EQ(sys::encodeAnsi(decoded, cp), allBytes());
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(sys::decodeAnsi(one, cp), utf8Of(sys::ansiCharOf(static_cast<unsigned char>(b), cp))) << b;
  }
}

INSTANTIATE_TEST_SUITE_P(CodePages, EveryByteTest, ::testing::Values(1250, 1251, 1252));

// The table path comes from the build as NVT_CP1250_TABLE, and the test is skipped rather than
// failed when the file is absent. Lines that are empty or start with '#' are not data rows.
TEST(CodePage1250, MatchesTheUnicodeOrgTable) {
  std::ifstream in(NVT_CP1250_TABLE);
  if (!in) GTEST_SKIP() << "reference table missing: " << NVT_CP1250_TABLE;
  int rows = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string byteText, unicodeText;
    fields >> byteText >> unicodeText;
    // std::stoi with base 16 accepts the "0x" prefix, so "0x41" gives 65.
    const int byte = std::stoi(byteText, nullptr, 16);
    // An undefined byte maps to the same-numbered control code, as Windows does.
    const char32_t expected = unicodeText.rfind("0x", 0) == 0 ? std::stoi(unicodeText, nullptr, 16) : byte;
    EXPECT_EQ(sys::ansiCharOf(static_cast<unsigned char>(byte), 1250), expected) << byteText;
    EXPECT_EQ(sys::decodeAnsi(std::string(1, static_cast<char>(byte)), 1250), utf8Of(expected)) << byteText;
    ++rows;
  }
  // Demands all 256 rows, so a cut-short table cannot pass on the rows it happens to hold.
  EXPECT_EQ(rows, 256);
}

// One encode case; readBack equals text only when the code page holds every character of it.
struct Conversion {
  const char* text;
  int cp;
  const char* bytes;     // the encoded bytes, or nullptr to skip that check
  const char* readBack;  // decode(encode(text))
};

// Lets gtest show a failing case as its code page and text instead of raw struct bytes.
void PrintTo(const Conversion& c, std::ostream* os) {
  *os << c.cp << " " << c.text;
}

class ConversionTest : public ::testing::TestWithParam<Conversion> {};

// Checks the exact bytes only where a case gives them; every case checks what decoding the encoded
// bytes gives back.
TEST_P(ConversionTest, EncodesWithBestFitAndDecodesBack) {
  const Conversion& c = GetParam();
  const std::string encoded = sys::encodeAnsi(c.text, c.cp);
  if (c.bytes) {
    EXPECT_EQ(encoded, c.bytes);
  }
  EXPECT_EQ(sys::decodeAnsi(encoded, c.cp), c.readBack);
}

constexpr const char* kCzech = "Příliš žluťoučký kůň úpěl ďábelské ódy";
constexpr const char* kGerman = "Größe Äpfel Übermaß";
constexpr const char* kSwedish = "Åsa Öberg Ärla";
constexpr const char* kRussian = "Съешь же ещё этих мягких французских булок, да выпей чаю";

// In these cases a letter missing from the page becomes its base letter (Czech in 1252 reads back
// "Príliš"), while "ł" stays in 1250 and "ø" turns into "o". A character with no fit becomes one
// '?', even a four-byte emoji. Each ill-formed byte becomes its own '?' ("a\xFFb\xC5" gives
// "a?b?"), but a cut-short sequence gives a single '?'.
INSTANTIATE_TEST_SUITE_P(
    Names, ConversionTest,
    ::testing::Values(
        Conversion{kCzech, 1250, nullptr, kCzech},
        Conversion{"Příliš ĎŤŇ", 1250, "P\xF8\xEDli\x9A \xCF\x8D\xD2", "Příliš ĎŤŇ"},
        Conversion{kCzech, 1252, nullptr, "Príliš žlutoucký kun úpel dábelské ódy"},
        Conversion{kGerman, 1250,
                   "Gr\xF6\xDF"
                   "e \xC4pfel \xDC"
                   "berma\xDF",
                   kGerman},
        Conversion{kGerman, 1252,
                   "Gr\xF6\xDF"
                   "e \xC4pfel \xDC"
                   "berma\xDF",
                   kGerman},
        Conversion{kSwedish, 1250, nullptr, "Asa Öberg Ärla"}, Conversion{"åsa", 1250, "asa", "asa"},
        Conversion{kSwedish, 1252,
                   "\xC5sa \xD6"
                   "berg \xC4rla",
                   kSwedish},
        Conversion{kRussian, 1251, nullptr, kRussian},
        Conversion{"Привет", 1251, "\xCF\xF0\xE8\xE2\xE5\xF2", "Привет"},
        Conversion{"Привет", 1250, "??????", "??????"}, Conversion{"ō Ō ł ø œ", 1250, nullptr, "o O ł o o"},
        Conversion{"Příliš", 1251, "Prilis", "Prilis"},
        Conversion{"€ „quoted“ – ok…", 1250, "\x80 \x84quoted\x93 \x96 ok\x85", "€ „quoted“ – ok…"},
        Conversion{"€", 1251, "\x88", "€"},
        Conversion{"a\xFF"
                   "b\xC5",
                   1250, "a?b?", "a?b?"},
        Conversion{"\xE2\x82", 1252, "?", "?"}, Conversion{"✓ 漢字 😀", 1250, "? ?? ?", "? ?? ?"}));

// Under 65001 encoding returns the text unchanged, and decoding replaces each ill-formed byte with
// U+FFFD, which is three bytes in UTF-8.
TEST(CodePage, Utf8IsKeptAsItIs) {
  EXPECT_EQ(sys::encodeAnsi(kCzech, 65001), kCzech);
  EXPECT_EQ(sys::decodeAnsi(kRussian, 65001), kRussian);
  EXPECT_EQ(sys::decodeAnsi("a\xFF"
                            "b\xC5",
                            65001),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
  // Each of the three bytes is replaced on its own, not the sequence as a whole.
  EXPECT_EQ(sys::decodeAnsi("\xED\xA0\x80", 65001), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // a surrogate
}

// Only the exact texts "1250", "1251", "1252" and "65001" are accepted. Null, empty, unsupported
// numbers, names and a trailing space all give 1250.
TEST(CodePage, SettingAndEnvironment) {
  const int before = sys::codePage();
  for (const auto& [value, cp] : std::vector<std::pair<const char*, int>>{{nullptr, 1250},
                                                                          {"", 1250},
                                                                          {"1250", 1250},
                                                                          {"1251", 1251},
                                                                          {"1252", 1252},
                                                                          {"65001", 65001},
                                                                          {"437", 1250},
                                                                          {"utf8", 1250},
                                                                          {"1251 ", 1250}}) {
    EXPECT_EQ(sys::detail::codePageFromEnvironment(value), cp) << (value ? value : "null");
  }
  sys::setCodePage(1251);
  EXPECT_EQ(sys::codePage(), 1251);
  // Without a code page argument, encodeAnsi uses the one set just before.
  EXPECT_EQ(sys::encodeAnsi("Д"), "\xC4");
  sys::setCodePage(866);
  // An unsupported number sets 1250 and does not keep the previous 1251.
  EXPECT_EQ(sys::codePage(), 1250);
  sys::setCodePage(before);
}

}  // namespace
