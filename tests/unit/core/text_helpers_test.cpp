/*
 * Pins the text helpers of core to exact outputs, mostly through tables of input and expected
 * text, with each failing row reporting its input. The lookups from a position or a colour number
 * are checked across their whole table and past its ends. The padding is checked by characters
 * rather than bytes. The two diacritics reducers are run over many scripts, over ill-formed UTF-8
 * and over a sweep of code points. The last test shows that bezdiakrPrepis without its flag looks
 * for a marker file under a temporary data root on each call, so its result follows the file as it
 * is created and removed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/text_helpers.h"
#include "sys/temp_root.h"
#include "sys/unicode.h"

namespace {

// One row of a string-to-string table: the input and the exact text expected back, shared by the
// FAZmenaFormat, bezdiakr and bezdiakrPrepis tests.
struct TextCase {
  std::string input;
  std::string expected;
};

TEST(Toprocet, EveryScrollBarPosition) {
  // Indexed by position, 14 values for positions 0 to 13; the step grows from 25 to 50, 100, 150
  // and 250 as the position rises.
  const int expected[] = {0, 25, 50, 75, 100, 150, 200, 250, 300, 400, 500, 600, 750, 1000};
  for (int position = 0; position <= 13; ++position) {
    EXPECT_EQ(core::Toprocet(position), expected[position]) << "position " << position;
  }
}

TEST(Toprocet, PositionsBeyondTheScrollBarsGiveZero) {
  // The lowest int is written as -2147483647 - 1 so the expression stays an int, since the literal
  // 2147483648 alone does not fit in int; both ends of the int range, one step past each end of
  // the table and a far value all give 0.
  for (int position : {-1, 14, 100, -2147483647 - 1, 2147483647}) {
    EXPECT_EQ(core::Toprocet(position), 0) << "position " << position;
  }
}

// The table covers each text from "0" to "15", with some colours written in decimal and the rest
// in hex.
TEST(FABarvaPrevod, EveryColourNumber) {
  const struct {
    const char* number;
    ui::Color colour;
  } cases[] = {
      {"0", 0},         {"1", 16443538},  {"2", 16250069},  {"3", 16698467},
      {"4", 0xFF0000},  {"5", 0x808000},  {"6", 0x808080},  {"7", 0xC0C0C0},
      {"8", 0xFFFFFF},  {"9", 0xC0DCC0},  {"10", 0xF0FBFF}, {"11", 0x008080},
      {"12", 0x800080}, {"13", 0x00FF00}, {"14", 0x00FFFF}, {"15", 0x0000FF},
  };
  for (const auto& c : cases) EXPECT_EQ(core::FABarvaPrevod(c.number), c.colour) << '"' << c.number << '"';
}

TEST(FABarvaPrevod, AnyOtherTextGivesTheLightBlue) {
  // Spaces around a digit, a leading zero, a sign, a decimal point, the empty text and a
  // full-width digit all give the value that "3" gives in the table above, so only the exact texts
  // listed there are matched.
  for (const char* text : {"16", "", " 1", "1 ", "01", "+1", "-1", "4.0", "x", "１"}) {
    EXPECT_EQ(core::FABarvaPrevod(text), 16698467) << '"' << text << '"';
  }
}

TEST(FaMezera, OneCharacterGetsTwelveSpacesBeforeIt) {
  // 12 spaces and the 2 fixed ones before the value and 6 after it: 14 + 1 + 6 = 21 characters.
  EXPECT_EQ(core::FaMezera("7"), "              7      ");
  EXPECT_EQ(core::FaMezera("7").size(), 21u);
}

// The rows fit a prefix of 14 minus twice the character count, never below 0, with the empty text
// at 0: "123" gets 8, "čč" is 4 bytes but 2 characters and gets 10, and a 4-byte emoji counts as
// one character and gets 12.
TEST(FaMezera, PrefixShrinksWithTheLengthInCharacters) {
  const struct {
    std::string value;
    std::size_t prefix;  // spaces before the two fixed ones
  } cases[] = {
      {"", 0},        {"7", 12},     {"12", 10},     {"123", 8},      {"1234", 6},
      {"12345", 4},   {"123456", 2}, {"1234567", 0}, {"12345678", 0}, {"čč", 10},  // 4 bytes, 2 characters
      {"Žluťouč", 0},                                                              // 10 bytes, 7 characters
      {"čččččč", 2},  {"😀", 12},     {"\xFF", 12},  // an ill-formed byte counts as one character
  };
  for (const auto& c : cases) {
    // The expected text is the prefix, the two fixed spaces, the value and then six spaces, so
    // only the prefix changes between rows.
    EXPECT_EQ(core::FaMezera(c.value), std::string(c.prefix + 2, ' ') + c.value + "      ")
        << '"' << c.value << '"';
  }
}

TEST(FAZmenaFormat, DateAndTimeSeparatorsBecomeUnderscores) {
  // Dot, slash, colon, hyphen and semicolon become underscores; comma, space, underscore,
  // backslash and letters with diacritics are left as they are.
  const TextCase cases[] = {
      {"12.03.1975 10:15:00", "12_03_1975 10_15_00"},
      {"3/12/1975", "3_12_1975"},
      {"1975-03-12", "1975_03_12"},
      {"a;b.c/d:e-f", "a_b_c_d_e_f"},
      {"Řehoř 1.2.", "Řehoř 1_2_"},
      {"a,b _ \\ x", "a,b _ \\ x"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(core::FAZmenaFormat(c.input), c.expected) << c.input;
}

TEST(Bezdiakr, LettersWithDiacriticsBecomeTheirBaseLetters) {
  // Czech, Slovak, Polish, German, French, Hungarian, Romanian and Vietnamese text, in both cases,
  // where letters with one or two marks each reduce to a single base letter.
  const TextCase cases[] = {
      {"Řehoř Žďárský", "Rehor Zdarsky"},
      {"Příliš žluťoučký kůň úpěl ďábelské ódy", "Prilis zlutoucky kun upel dabelske ody"},
      {"PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY", "PRILIS ZLUTOUCKY KUN UPEL DABELSKE ODY"},
      {"Ľubomír Ďuriš, ĺ ŕ ô ä", "Lubomir Duris, l r o a"},
      {"Zażółć gęślą jaźń, Łódź", "Zazolc gesla jazn, Lodz"},
      {"Müller Jürgen Öl Ärger", "Muller Jurgen Ol Arger"},
      {"Élève garçon naïve forêt Noël ÿ", "Eleve garcon naive foret Noel y"},
      {"Őrült Űrhajós tűz", "Orult Urhajos tuz"},
      {"Ștefan Țuțea ţ ş", "Stefan Tutea t s"},
      {"Nguyễn Thị Minh Khai, Phạm Văn Đồng, Hồ Chí Minh",
       "Nguyen Thi Minh Khai, Pham Van Dong, Ho Chi Minh"},
      {"Lưu Quang Vũ, Trần Hưng Đạo, Huỳnh Tấn Phát", "Luu Quang Vu, Tran Hung Dao, Huynh Tan Phat"},
      {"ǎ ǐ ǒ ǔ ǘ ǜ ơ ư ạ ả ấ ầ ẩ ẫ ậ ắ ằ ẳ ẵ ặ", "a i o u u u o u a a a a a a a a a a a a"},
      {"ẹ ẻ ẽ ế ề ể ễ ệ ỉ ị ọ ỏ ố ồ ổ ỗ ộ ớ ờ ở ỡ ợ", "e e e e e e e e i i o o o o o o o o o o o o"},
      {"ụ ủ ứ ừ ử ữ ự ỳ ỵ ỷ ỹ", "u u u u u u u y y y y"},
      {"ø Ø đ Đ ħ Ħ ı ŀ Ŀ ł Ł ŉ ſ ŧ", "o O d D h H i l L l L n s t"},
      {"Ñandú Åsa Ŵ ŷ Ğ ğ İ ş", "Nandu Asa W y G g I s"},
  };
  for (const auto& c : cases) EXPECT_EQ(core::bezdiakr(c.input), c.expected) << c.input;
}

TEST(Bezdiakr, LettersWithoutABaseLetterAreSpelledOut) {
  // Letters without a base letter become two ASCII letters and keep their case: ß and ẞ give ss
  // and SS, and the titlecase ǅ gives Dz.
  const TextCase cases[] = {
      {"Straße GROẞ", "Strasse GROSS"},
      {"Æble æ Œuvre cœur", "AEble ae OEuvre coeur"},
      {"Þór þ Ðað ð", "Thor th Dad d"},
      {"Ĳssel ĳs", "IJssel ijs"},
      {"Ǆ ǅ ǆ Ǉ ǈ ǉ Ǌ ǋ ǌ", "DZ Dz dz LJ Lj lj NJ Nj nj"},
  };
  for (const auto& c : cases) EXPECT_EQ(core::bezdiakr(c.input), c.expected) << c.input;
}

TEST(Bezdiakr, TypographicPunctuationBecomesAscii) {
  // Curly quotes become ASCII quotes, dashes a hyphen, the ellipsis three dots, no-break and thin
  // spaces a plain space, guillemets angle brackets and × an x, while ÷ finds no fit and becomes a
  // question mark.
  const TextCase cases[] = {
      {"‘a’ ‚b‘", "'a' 'b'"}, {"“c” „d“", "\"c\" \"d\""},   {"1–2 a—b c‐d", "1-2 a-b c-d"},
      {"Konec…", "Konec..."}, {"a\u00A0b\u2009c", "a b c"}, {"«x» ‹y›", "<x> <y>"},
      {"2×3 6÷2", "2x3 6?2"},
  };
  for (const auto& c : cases) EXPECT_EQ(core::bezdiakr(c.input), c.expected) << c.input;
}

TEST(Bezdiakr, CharactersWithoutAFitBecomeOneQuestionMarkEach) {
  // One question mark for each code point, not for each byte: "名前😀" is ten bytes and gives three
  // marks.
  const TextCase cases[] = {
      {"Щукин", "?????"}, {"Jan Щ.", "Jan ?."}, {"名前😀", "???"}, {"€ § ¤", "? ? ?"}, {"\u200B\uFEFF", "??"},
  };
  for (const auto& c : cases) EXPECT_EQ(core::bezdiakr(c.input), c.expected) << c.input;
}

TEST(Bezdiakr, EveryByteOfAnIllFormedSequenceBecomesAQuestionMark) {
  // The first input is split into two literals so that the b is not read as part of the \xFE hex
  // escape.
  const TextCase cases[] = {
      {"a\xFF\xFE"
       "b",
       "a??b"},
      {"\xE2\x82", "??"},       // truncated three-byte sequence
      {"\xC0\xAF", "??"},       // overlong "/"
      {"\xED\xA0\x80", "???"},  // surrogate
      {"x\xC4", "x?"},
  };
  for (const auto& c : cases) EXPECT_EQ(core::bezdiakr(c.input), c.expected) << c.input;
}

TEST(Bezdiakr, AsciiStaysAndCombiningMarksAreDropped) {
  std::string ascii;
  // The loop starts at 1, so the string holds no NUL; the other 127 ASCII characters come back
  // unchanged.
  for (int c = 1; c < 0x80; ++c) ascii += static_cast<char>(c);
  EXPECT_EQ(core::bezdiakr(ascii), ascii);
  EXPECT_EQ(core::bezdiakr(""), "");
  // Decomposed "Řehoř" gives the same as the composed one.
  EXPECT_EQ(core::bezdiakr("R\u030Cehor\u030C"), "Rehor");
}

TEST(Bezdiakr, OutputIsSevenBitAsciiForEveryCodePoint) {
  // Sweeps 0x80 to 0x2FFF; ASSERT_LT ends the test at the first output byte of 0x80 or more, so a
  // failing code point is reported once.
  for (char32_t cp = 0x80; cp < 0x3000; ++cp) {
    // Surrogates have no well-formed UTF-8 encoding, so they are skipped.
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    std::string text;
    sys::appendUtf8(text, cp);
    const std::string out = core::bezdiakr(text);
    for (const char c : out) {
      ASSERT_LT(static_cast<unsigned char>(c), 0x80u) << std::hex << static_cast<unsigned>(cp);
    }
  }
}

TEST(BezdiakrPrepis, TransliteratesTheListedLetters) {
  // Both flag values give the same result for these rows; Cyrillic becomes Latin letters with
  // háčeks, such as Č and Š, and the hard and soft signs vanish.
  const TextCase cases[] = {
      {"À Å Æ È Ï Ð Ø Þ", "A AA AE E Ie D O b"},
      {"à å æ è ï ð ø þ", "a aa ae e ie d o b"},
      {"Ĺ Ľ ĺ ľ", "L L l l"},
      {"Ё Е Ж Й Х Ц Ч Ш Щ Ы Э Ю Я", "Jo Je Ž J Ch C Č Š Šč Y E Ju Ja"},
      {"ё е ж й х ц ч ш щ ы э ю я", "jo je ž j ch c č š šč y e ju ja"},
      {"АБВГДЗИКЛМНОПРСТУФ", "ABVGDZIKLMNOPRSTUF"},
      {"абвгдзиклмнопрстуф", "abvgdziklmnoprstuf"},
      {"ЪЬъь", ""},
      {"Щукин", "Ščukin"},
      {"Хрущёв подъезд Ольга", "Chruščjov podjezd Olga"},
      {"ЧАЙКОВСКИЙ", "ČAJKOVSKIJ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::bezdiakrPrepis(c.input, false), c.expected) << c.input;
    EXPECT_EQ(core::bezdiakrPrepis(c.input, true), c.expected) << c.input;
  }
}

TEST(BezdiakrPrepis, OtherCharactersAreCopiedUnchanged) {
  // Only the listed letters change: other Latin letters, CJK, an emoji and ill-formed bytes pass
  // through byte for byte, while the б between the ill-formed bytes still becomes b.
  const TextCase cases[] = {
      {"Řehoř Žďárský, příliš", "Řehoř Žďárský, příliš"},
      {"Straße é ñ Ł Ő ß", "Straße é ñ Ł Ő ß"},
      {"Київ", "Kiїv"},  // Ukrainian ї is not listed
      {"名前😀 12.3", "名前😀 12.3"},
      {"a\xFF"
       "б\xE2\x82",
       "a\xFF"
       "b\xE2\x82"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(core::bezdiakrPrepis(c.input, true), c.expected) << c.input;
}

TEST(BezdiakrPrepis, GermanUmlautsOnlyAsDigraphsWhenAsked) {
  // With the flag set, umlauted A, E, O and U become the base letter followed by e; without it
  // they are copied as they are.
  EXPECT_EQ(core::bezdiakrPrepis("Ä Ë Ö Ü ä ë ö ü", true), "Ae Ee Oe Ue ae ee oe ue");
  EXPECT_EQ(core::bezdiakrPrepis("Ä Ë Ö Ü ä ë ö ü", false), "Ä Ë Ö Ü ä ë ö ü");
  EXPECT_EQ(core::bezdiakrPrepis("Müller", true), "Mueller");
  EXPECT_EQ(core::bezdiakrPrepis("Müller", false), "Müller");
}

TEST(BezdiakrPrepis, MarkerFileDecidesOnEveryCall) {
  // A temporary data root: the marker path below is relative to it, and root.host gives the file
  // on disk.
  sys::TempDataRoot root;
  const std::string marker = "C/WooFqDaz9/datBezDiakrit.dat";

  // Without the marker, the one-argument form keeps umlauts but still transliterates Cyrillic, as
  // the flag false does above.
  EXPECT_EQ(core::bezdiakrPrepis("Müller"), "Müller");
  EXPECT_EQ(core::bezdiakrPrepis("Щукин"), "Ščukin");

  // An empty file is enough, since only its presence counts.
  root.put(marker, "");
  EXPECT_EQ(core::bezdiakrPrepis("Müller"), "Mueller");

  // Removing the file switches the result back on the very next call, so the presence is not
  // cached.
  std::filesystem::remove(root.host(marker));
  EXPECT_EQ(core::bezdiakrPrepis("Müller"), "Müller");
}

}  // namespace
