// The first character a code page cannot hold: found where encoding would change the text, and
// nowhere else.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "sys/codepage.h"
#include "sys/unicode.h"

namespace {

// offset and length count UTF-8 bytes: in "Příliš" the one-byte 'P' puts 'ř' at offset 1, and 'ř'
// is 2 bytes long.
struct Case {
  const char* name;
  const char* text;
  int cp;
  std::optional<sys::UnencodableChar> expected;
};

// In "ok 😀" the emoji starts at byte 3 and is 4 bytes long. A stray byte that is not valid UTF-8
// is reported with length 1 and kInvalidCodePoint, under 65001 as well as under 1250. In "ЖЖ" only
// the first 'Ж', at offset 0, is reported.
const Case kCases[] = {
    {"empty", "", 1250, std::nullopt},
    {"plain ASCII", "Item 1\tx", 1252, std::nullopt},
    {"Czech in 1250", "Příliš žluťoučký kůň", 1250, std::nullopt},
    {"Czech in 1252: ř after one letter", "Příliš", 1252, sys::UnencodableChar{1, 2, U'ř'}},
    {"Czech in 1251", "Játra", 1251, sys::UnencodableChar{1, 2, U'á'}},
    {"Cyrillic in 1251", "Печень", 1251, std::nullopt},
    {"Cyrillic in 1250", "ok Печень", 1250, sys::UnencodableChar{3, 2, U'П'}},
    {"euro sign in each", "5 €", 1251, std::nullopt},
    // encodeAnsi would write the best fit "o": still a change of the text.
    {"a letter with a best fit", "Tōkyō", 1250, sys::UnencodableChar{1, 2, U'ō'}},
    {"emoji in 1252", "ok 😀", 1252, sys::UnencodableChar{3, 4, U'😀'}},
    {"emoji in UTF-8", "ok 😀", 65001, std::nullopt},
    {"ill-formed in UTF-8", "a\xC3", 65001, sys::UnencodableChar{1, 1, sys::kInvalidCodePoint}},
    {"ill-formed in 1250", "ab\xFF", 1250, sys::UnencodableChar{2, 1, sys::kInvalidCodePoint}},
    {"only the first is named", "ЖЖ", 1250, sys::UnencodableChar{0, 2, U'Ж'}},
};

class FirstUnencodableTest : public ::testing::TestWithParam<Case> {};

// The last check ties firstUnencodable to the converters: it finds nothing exactly when decoding
// the encoded text gives back the same text.
TEST_P(FirstUnencodableTest, FindsTheFirstCharacterTheCodePageLacks) {
  const Case& c = GetParam();
  const auto found = sys::firstUnencodable(c.text, c.cp);
  ASSERT_EQ(found.has_value(), c.expected.has_value());
  if (found) {
    EXPECT_EQ(found->offset, c.expected->offset);
    EXPECT_EQ(found->length, c.expected->length);
    EXPECT_EQ(found->codePoint, c.expected->codePoint);
  }
  // Nothing found exactly when the stored text reads back as it was typed.
  const std::string readBack = sys::decodeAnsi(sys::encodeAnsi(c.text, c.cp), c.cp);
  EXPECT_EQ(readBack == c.text, !found.has_value()) << readBack;
}

// gtest accepts only letters, digits and '_' in a parameter name, so every other character of the
// case name becomes '_'.
INSTANTIATE_TEST_SUITE_P(Texts, FirstUnencodableTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           for (const char ch : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

// Without a code page argument, the page set by setCodePage is used; the one in force before the
// test is put back at the end.
TEST(FirstUnencodable, UsesTheCodePageInForce) {
  const int before = sys::codePage();
  sys::setCodePage(1251);
  EXPECT_FALSE(sys::firstUnencodable("Печень").has_value());
  sys::setCodePage(1250);
  EXPECT_TRUE(sys::firstUnencodable("Печень").has_value());
  sys::setCodePage(before);
}

}  // namespace
