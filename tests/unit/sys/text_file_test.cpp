/*
 * Tests reading and writing text files, which convert between the process code page and the
 * strings the program uses. The fixture saves the code page on construction, sets 1250 for each
 * test and restores it afterwards. A table of byte patterns checks splitting into lines and
 * decoding; other tests check writing with CRLF, other code pages, a missing file and the join and
 * split helpers.
 */
#include <gtest/gtest.h>

#include "sys/codepage.h"
#include "sys/errors.h"
#include "sys/temp_root.h"
#include "sys/text_file.h"

namespace {

using Lines = std::vector<std::string>;

class TextFileTest : public ::testing::Test {
 protected:
  sys::TempDataRoot root;
  int savedCodePage = sys::codePage();
  void SetUp() override { sys::setCodePage(1250); }
  void TearDown() override { sys::setCodePage(savedCodePage); }
};

struct LinesCase {
  const char* name;
  std::string bytes;
  Lines lines;
};

void PrintTo(const LinesCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadLinesTest : public TextFileTest, public ::testing::WithParamInterface<LinesCase> {};

// The second call spells the path in another case, so the case-insensitive mapping is used as
// well.
TEST_P(ReadLinesTest, SplitsAndDecodes) {
  root.put("C/t.txt", GetParam().bytes);
  EXPECT_EQ(sys::readLines("C:\\t.txt"), GetParam().lines);
  EXPECT_EQ(sys::readFirstLine("c:\\T.TXT"), GetParam().lines.empty() ? "" : GetParam().lines.front());
}

// Both CRLF and LF end a line, while a lone CR stays inside it. A final unterminated line is kept,
// a single trailing line end adds no empty line, and the Utf8Bom prefix switches decoding so
// ill-formed bytes become the sequence shown.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadLinesTest,
    ::testing::Values(
        LinesCase{"CrLf", "a\r\nb\r\n", {"a", "b"}}, LinesCase{"Lf", "a\nb\n", {"a", "b"}},
        LinesCase{"Mixed", "a\r\nb\nc\r\n", {"a", "b", "c"}},
        LinesCase{"NoFinalLineEnd", "a\r\nlast", {"a", "last"}},
        LinesCase{"EmptyLines", "\r\na\r\n\r\n", {"", "a", ""}}, LinesCase{"Empty", "", {}},
        LinesCase{"OnlyLineEnd", "\r\n", {""}}, LinesCase{"LoneCrStays", "a\rb\r\n", {"a\rb"}},
        LinesCase{"Ansi1250",
                  "P\xF8\xEDli\x9A\r\n\x8E"
                  "lu\x9D",
                  {"Příliš", "Žluť"}},
        LinesCase{"Utf8Bom", "\xEF\xBB\xBFP\xC5\x99\xC3\xADli\xC5\xA1\r\n\xE2\x82\xAC", {"Příliš", "€"}},
        LinesCase{"Utf8BomIllFormed",
                  "\xEF\xBB\xBF"
                  "a\xFF",
                  {"a\xEF\xBF\xBD"}},
        LinesCase{"BomOnly", "\xEF\xBB\xBF", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every line, the last included, ends with CRLF; Å, which this code page cannot hold, is written
// as plain A, so it reads back as "Asa".
TEST_F(TextFileTest, WritesTheCodePageWithCrLf) {
  sys::writeLines("C:\\out.txt", {"Příliš", "", "Größe Åsa"});
  EXPECT_EQ(root.get("C/out.txt"),
            "P\xF8\xEDli\x9A\r\n\r\nGr\xF6\xDF"
            "e Asa\r\n");
  EXPECT_EQ(sys::readLines("C:\\out.txt"), (Lines{"Příliš", "", "Größe Asa"}));
  sys::writeLines("C:\\out.txt", {});
  EXPECT_EQ(root.get("C/out.txt"), "");
}

TEST_F(TextFileTest, OtherCodePages) {
  sys::setCodePage(1251);
  sys::writeLines("C:\\ru.txt", {"Привет, мир"});
  EXPECT_EQ(root.get("C/ru.txt"), "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0\r\n");
  EXPECT_EQ(sys::readLines("C:\\ru.txt"), Lines{"Привет, мир"});
  // With code page 65001 the text is written unchanged, four-byte characters included.
  sys::setCodePage(65001);
  sys::writeLines("C:\\u.txt", {"Příliš 😀"});
  EXPECT_EQ(root.get("C/u.txt"), "Příliš 😀\r\n");
  EXPECT_EQ(sys::readFirstLine("C:\\u.txt"), "Příliš 😀");
}

// A missing file gives code 2.
TEST_F(TextFileTest, MissingFile) {
  try {
    sys::readLines("C:\\none.txt");
    FAIL() << "no error";
  } catch (const sys::IoError& e) {
    EXPECT_EQ(e.code(), 2);
  }
  EXPECT_THROW(sys::readFirstLine("C:\\none.txt"), sys::IoError);
}

// joinLines ends each line with CRLF and gives nothing for no lines; splitLines undoes it.
TEST(TextLines, JoinAndSplit) {
  EXPECT_EQ(sys::joinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
  EXPECT_EQ(sys::joinLines({}), "");
  EXPECT_EQ(sys::splitLines(sys::joinLines({"a", "", "b"})), (Lines{"a", "", "b"}));
}

}  // namespace
