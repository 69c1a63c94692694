/*
 * Tests NameTables::parse on small texts. Each table starts with a "[name]" line that carries a
 * quoted fallback text and is followed by lines of an index and one, two or five quoted texts,
 * separated by tabs. It also checks lookup by table, index and language, and that malformed input
 * is rejected with its line number.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "catalogues/name_tables.h"

using catalogues::NameTables;

namespace {

// '#' comments, blank lines and a CRLF ending are accepted. Entry 1 has one text, entry 2 has
// Czech and English, and entry 3 has all five. The inner quotes in entry 7 belong to the text.
const char* const kFixture =
    "# comment\n"
    "[FAOne]\t\"???????\"\n"
    "1\t\" same \"\n"
    "2\t\"Ořešák\"\t\"Walnut\"\n"
    "3\t\"cs\"\t\"en\"\t\"de\"\t\"sv\"\t\"ru\"\r\n"
    "\n"
    "[FATwo]\t\"\"\n"
    "7\t\"a \"b\" c\"\n";

// One text serves every language, and with two texts English serves languages 1..4. A language
// outside 0..4 reads English, an index without an entry reads the table's fallback, and an unknown
// table throws.
TEST(NameTablesTest, LooksUpByLanguageWithTheTableFallback) {
  const NameTables t = NameTables::parse(kFixture);
  struct Case {
    const char* table;
    int index;
    int language;
    const char* expected;
  } cases[] = {
      {"FAOne", 1, 0, " same "},    {"FAOne", 1, 4, " same "},  {"FAOne", 2, 0, "Ořešák"},
      {"FAOne", 2, 1, "Walnut"},    {"FAOne", 2, 2, "Walnut"},  {"FAOne", 2, 4, "Walnut"},
      {"FAOne", 3, 3, "sv"},        {"FAOne", 3, 4, "ru"},      {"FAOne", 3, 7, "en"},
      {"FAOne", 3, -1, "en"},       {"FAOne", 0, 0, "???????"}, {"FAOne", 4, 1, "???????"},
      {"FATwo", 7, 2, "a \"b\" c"}, {"FATwo", 1, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(t.text(c.table, c.index, c.language), c.expected)
        << c.table << " " << c.index << " " << c.language;
  EXPECT_THROW(t.text("FANone", 1, 0), std::invalid_argument);
}

TEST(NameTablesTest, MalformedTablesNameTheirLine) {
  const char* const bad[] = {
      "1\t\"x\"\n",                             // entry before a table
      "[FAA]\t\"\"\n1\tx\n",                    // unquoted text
      "[FAA]\t\"\"\n1\t\"a\"\t\"b\"\t\"c\"\n",  // three texts
      "[FAA]\t\"\"\none\t\"a\"\n",              // index not a number
      "[FAA]\t\"\"\n1\t\"a\"\n1\t\"b\"\n",      // index twice
      "[FAA]\t\"\"\n[FAA]\t\"\"\n",             // table twice
      "[FAA]\n",                                // no fallback
  };
  for (const char* text : bad) EXPECT_THROW(NameTables::parse(text), std::runtime_error) << text;
  try {
    NameTables::parse("[FAA]\t\"\"\n\n1\tx\n");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
  }
}

// The tables compiled into the program must parse without error.
TEST(NameTablesTest, TheCompiledTablesParse) {
  EXPECT_NO_THROW(catalogues::nameTables());
}

}  // namespace
