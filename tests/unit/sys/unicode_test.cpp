/*
 * Tests case mapping, case-insensitive comparison and UTF-8 cleanup. Case mapping is checked on
 * sentences in several alphabets and by a round trip over every code point below 0x2000.
 * Comparison matches letter by letter, and sanitizeUtf8 replaces ill-formed sequences.
 */
#include <gtest/gtest.h>

#include "sys/unicode.h"

namespace {

TEST(Unicode, CaseOfLettersTheCodePagesHold) {
  EXPECT_EQ(sys::upperCase("příliš žluťoučký kůň ďábelské ódy"), "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ĎÁBELSKÉ ÓDY");
  EXPECT_EQ(sys::lowerCase("PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ĎÁBELSKÉ ÓDY"), "příliš žluťoučký kůň ďábelské ódy");
  // ß stays as it is in upper case, and lower-casing "SS" gives "ss", so case changes never alter
  // a string's letter count.
  EXPECT_EQ(sys::upperCase("größe åsa ÿ œ łódź"), "GRÖßE ÅSA Ÿ Œ ŁÓDŹ");
  EXPECT_EQ(sys::lowerCase("GRÖSSE ÅSA Ÿ Œ ŁÓDŹ"), "grösse åsa ÿ œ łódź");
  EXPECT_EQ(sys::upperCase("съешь ёжик ґ ї"), "СЪЕШЬ ЁЖИК Ґ Ї");
  EXPECT_EQ(sys::lowerCase("СЪЕШЬ ЁЖИК Ґ Ї"), "съешь ёжик ґ ї");
  // Ill-formed bytes are copied through, not replaced.
  EXPECT_EQ(sys::upperCase("a\xFF"
                           "b"),
            "A\xFF"
            "B");  // ill-formed bytes are kept
}

// Whenever upper-casing changes a code point, lower-casing the result must give it back; three
// code points are excluded from this round trip.
TEST(Unicode, EveryUpperAndLowerPairMapsBack) {
  for (char32_t cp = 0; cp < 0x2000; ++cp) {
    const char32_t up = sys::upperCaseChar(cp);
    if (up != cp && cp != 0x131 && cp != 0x17F && cp != 0x3C2) {
      EXPECT_EQ(sys::lowerCaseChar(up), cp) << std::hex << static_cast<unsigned>(cp);
    }
  }
}

TEST(Unicode, SameTextIgnoreCase) {
  EXPECT_TRUE(sys::sameTextIgnoreCase("ŘEHOŘ", "řehoř"));
  EXPECT_TRUE(sys::sameTextIgnoreCase("DatC.DAT", "datc.dat"));
  EXPECT_FALSE(sys::sameTextIgnoreCase("Rehor", "Řehoř"));
  EXPECT_FALSE(sys::sameTextIgnoreCase("a\xFF", "a\xFE"));
  // Comparison is letter by letter, so one ß never equals two letters.
  EXPECT_FALSE(sys::sameTextIgnoreCase("ß", "SS"));
}

TEST(Unicode, Utf8DecodingReplacesIllFormedSequences) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The overlong pair gives one replacement per byte, a truncated sequence one for the whole, and
  // the fifth case four; a well-formed four-byte sequence passes unchanged.
  for (const Case& c : {Case{"ok ž €", "ok ž €"}, Case{"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // overlong
                        Case{"\xE2\x82", "\xEF\xBF\xBD"},                                        // truncated
                        Case{"\xE2\x82x", "\xEF\xBF\xBDx"},
                        Case{"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                        Case{"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}}) {
    EXPECT_EQ(sys::sanitizeUtf8(c.in), c.out) << c.in;
  }
}

}  // namespace
