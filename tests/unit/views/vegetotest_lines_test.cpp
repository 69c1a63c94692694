// The vegetotest window's lines: empty lines dropped, and the first character the code page of
// the text files cannot hold named by the line the practitioner sees it on.
#include "views/vegetotest_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using views::vegetotest::firstUnstorable;
using views::vegetotest::storedLines;

TEST(VegetotestLines, EmptyLinesAreDroppedBlankOnesKept) {
  EXPECT_EQ(storedLines({"Játra", "", "Slezina"}), (Lines{"Játra", "Slezina"}));
  EXPECT_EQ(storedLines({"", "", ""}), Lines{});
  EXPECT_EQ(storedLines({}), Lines{});
  // A line of blanks is not empty: the item is the practitioner's to clear.
  EXPECT_EQ(storedLines({" ", "", "a", ""}), (Lines{" ", "a"}));
}

TEST(VegetotestLines, FilesOfTheClientsFolder) {
  EXPECT_EQ(views::vegetotest::inputFile("C:\\WooFqDaz9\\datVTXT\\1\\"),
            "C:\\WooFqDaz9\\datVTXT\\1\\DatVT0.dll");
  EXPECT_EQ(views::vegetotest::newestFile("C:\\WooFqDaz9\\datVTXT\\1\\"),
            "C:\\WooFqDaz9\\datVTXT\\1\\DatVT1.dll");
}

struct Case {
  const char* name;
  Lines input;
  int cp;
  int line;  // 0: every line can be stored
  const char* character;
  const char* code;
};

const Case kCases[] = {
    {"Czech in 1250", {"Játra", "", "Žlučník"}, 1250, 0, "", ""},
    {"Cyrillic after an empty line in 1250", {"Játra", "", "Желудок"}, 1250, 3, "Ж", "U+0416"},
    {"Czech in 1251", {"Печень", "Játra"}, 1251, 2, "á", "U+00E1"},
    {"only the first of several", {"ok", "ō and Ж", "Ж"}, 1250, 2, "ō", "U+014D"},
    {"beyond the basic plane", {"ok 😀"}, 1252, 1, "😀", "U+1F600"},
    {"anything in UTF-8", {"Ж", "ō", "😀"}, 65001, 0, "", ""},
    {"an ill-formed sequence", {"a", "b\xC3"}, 65001, 2, "\uFFFD", "U+FFFD"},
};

class UnstorableTest : public ::testing::TestWithParam<Case> {};

TEST_P(UnstorableTest, NamesTheLineAndTheCharacter) {
  const Case& c = GetParam();
  const auto bad = firstUnstorable(c.input, c.cp);
  if (c.line == 0) {
    EXPECT_FALSE(bad.has_value());
    return;
  }
  ASSERT_TRUE(bad.has_value());
  EXPECT_EQ(bad->line, c.line);
  EXPECT_EQ(bad->character, c.character);
  EXPECT_EQ(views::vegetotest::codePointText(bad->codePoint), c.code);
}

INSTANTIATE_TEST_SUITE_P(Inputs, UnstorableTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           for (const char ch : std::string(info.param.name))
                             name += (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ? ch : '_';
                           return name;
                         });

}  // namespace
