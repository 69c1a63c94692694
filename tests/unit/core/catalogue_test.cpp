/*
 * Tests core::FATisk and the Catalogue it reads. The catalogue holds common texts by number with
 * five language columns, windows (modules) that each have a default text and the number ranges
 * they hold, and per-window variants that win over the common text. The parameterized cases pin
 * exact texts and every fallback. Other tests check that the built-in table is complete and keeps
 * its blank alignment, that parser errors name the offending line, and that ui::fillIn fills
 * placeholders.
 */
#include "core/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sys/unicode.h"
#include "ui/services.h"

namespace {

using core::FATisk;

struct Lookup {
  const char* module;
  int number;
  int language;
  std::string expected;
};

// Runs one FATisk lookup per Lookup value given below.
class CatalogueLookupTest : public ::testing::TestWithParam<Lookup> {};

TEST_P(CatalogueLookupTest, GivesTheWindowsText) {
  const Lookup& c = GetParam();
  EXPECT_EQ(FATisk(c.module, c.number, c.language), c.expected)
      << c.module << " " << c.number << " " << c.language;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CatalogueLookupTest,
    ::testing::Values(
        // Exact texts with their blanks and inner quotes.
        Lookup{"Unit1", 201, 0, "          Nový"}, Lookup{"Unit1", 201, 1, "            New"},
        Lookup{"Unit1", 205, 0, "        Konec"}, Lookup{"Unit1", 16, 1, " min."},
        Lookup{"Unit1", 121, 0, "Pokud je klient již uložen, použijte příště \"Otevřít\""},
        Lookup{"Unit1", 100, 1,
               "The program is already running, or was not correctly closed. Do you want to run again?"},
        Lookup{"Unit1", 7, 0, "     Rozšíření:"},
        // Numbers the window does not hold, languages outside 0..4.
        Lookup{"Unit1", 9999, 0, "?????????"}, Lookup{"Unit1", 400, 0, "?????????"},
        Lookup{"Unit7", 201, 1, "?????????"}, Lookup{"Unit1", 29, 7, "?????????"},
        Lookup{"Unit1", 29, -1, "?????????"},
        // The graph window and the results editor stay empty instead.
        Lookup{"Unit17", 9999, 0, ""}, Lookup{"Unit6", 9999, 1, ""}, Lookup{"Unit17", 48, 5, ""},
        Lookup{"Unit17", 1008, 0, "Konec"},
        // Window variants win over the common text; an empty variant is a text, not a gap.
        Lookup{"Unit2", 201, 0, "Nový"}, Lookup{"Unit2", 2009, 1, "Delete data"},
        Lookup{"Unit1", 2009, 0, "Smazat  data"}, Lookup{"Unit3", 601, 1, ""},
        Lookup{"Unit3", 601, 0, "Počet"}, Lookup{"Unit1", 601, 1, "Quantity"},
        Lookup{"Unit3", 16401, 0, "Proc:"}, Lookup{"Unit1", 16401, 0, "Proc.:"}));

TEST(CatalogueTest, AnUnknownModuleIsAProgrammingError) {
  // An unknown number falls back to a default, but an unknown module throws.
  EXPECT_THROW(FATisk("Unit99", 29, 0), std::invalid_argument);
}

// Every language has a text for every number, and the translations keep the blanks that the
// callers align on.
TEST(CatalogueTest, EveryLanguageHasEveryTextWithTheCzechBlanks) {
  // Counts the leading and trailing blanks; an all-blank string gives its full length for both.
  // For example, "  ab " gives (2, 1).
  auto blanks = [](const std::string& s) {
    const auto lead = s.find_first_not_of(' ');
    const auto trail = s.find_last_not_of(' ');
    return std::make_pair(lead == std::string::npos ? s.size() : lead,
                          trail == std::string::npos ? s.size() : s.size() - 1 - trail);
  };
  // Every language must have a text, and only variants may have an empty one. German and the
  // languages after it must keep the Czech blanks, while English is exempt: Unit1 201 has 10
  // leading blanks in Czech and 12 in English.
  auto check = [&](const std::string& where, const core::Texts& texts, bool mayBeEmpty) {
    ASSERT_TRUE(texts[0].has_value()) << where;
    for (int l = 0; l < core::kLanguageCount; ++l) {
      ASSERT_TRUE(texts[l].has_value()) << where << " language " << l;
      if (!mayBeEmpty) {
        EXPECT_FALSE(texts[l]->empty()) << where << " language " << l;
      }
      EXPECT_TRUE(sys::isValidUtf8(*texts[l])) << where;
      if (l >= core::kGerman) {
        EXPECT_EQ(blanks(*texts[l]), blanks(*texts[0])) << where << " language " << l;
      }
    }
  };
  // Common texts are keyed by number, and variants by a module and number pair.
  for (const auto& [number, texts] : core::catalogue().texts()) check(std::to_string(number), texts, false);
  for (const auto& [key, texts] : core::catalogue().variants())
    check(key.first + " " + std::to_string(key.second), texts, true);
}

// A window's range may span a number that no window ever shows (402 of the settings window); it
// gives the default there. Any other gap would be a slip in the table.
TEST(CatalogueTest, TheOnlyNumberAWindowHoldsWithoutATextIsTheUnusedOne) {
  const auto& c = core::catalogue();
  std::vector<std::string> gaps;
  // A gap is a number in a window's ranges with neither a common text nor a variant for that
  // window.
  for (const auto& [module, window] : c.windows())
    for (int n : window.numbers)
      if (!c.texts().count(n) && !c.variants().count({module, n}))
        gaps.push_back(module + " " + std::to_string(n));
  EXPECT_EQ(gaps, std::vector<std::string>{"Unit8 402"});
  EXPECT_EQ(FATisk("Unit8", 402, 0), "?????????");
}

struct BadTable {
  const char* table;
  const char* message;
};

class CatalogueParseTest : public ::testing::TestWithParam<BadTable> {};

// parse reports a malformed table with a std::runtime_error, and its message must match exactly; a
// table that parses makes the test fail.
TEST_P(CatalogueParseTest, NamesTheLineOfAMalformedEntry) {
  try {
    core::Catalogue::parse(GetParam().table);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// Tables are split into bracketed sections with tab-separated fields, and "-" marks a missing
// text. A text entry has a number and five texts, a window has a name, a default text and ranges,
// and a variant has a window, a number and five texts. Comment lines starting with # still count
// toward the line number in the message.
INSTANTIATE_TEST_SUITE_P(
    Table, CatalogueParseTest,
    ::testing::Values(
        BadTable{"1\t\"a\"\t\"b\"\t-\t-\t-\n", "catalogue line 1: an entry before the first section"},
        BadTable{"[texts]\n# c\n1\t\"a\"\t\"b\"\n", "catalogue line 3: a text entry has 6 fields"},
        BadTable{"[texts]\nx\t\"a\"\t\"b\"\t-\t-\t-\n", "catalogue line 2: \"x\" is not a number"},
        BadTable{"[texts]\n1\ta\t\"b\"\t-\t-\t-\n",
                 "catalogue line 2: a text must stand in double quotes or be \"-\": a"},
        BadTable{"[texts]\n1\t\"a\"\t-\t-\t-\t-\n1\t\"a\"\t-\t-\t-\t-\n",
                 "catalogue line 3: number 1 is there twice"},
        BadTable{"[windows]\nUnit1\t-\t1\n", "catalogue line 2: a window needs a default text"},
        BadTable{"[windows]\nUnit1\t\"?\"\t5..3\n", "catalogue line 2: empty range 5..3"}));

TEST(CatalogueTest, ParsesRangesVariantsAndMissingTexts) {
  // Window W holds 1, 2 and 5, and its default text is "?".
  const auto c = core::Catalogue::parse(
      "[texts]\n1\t\"  one \"\t\"uno\"\t-\t-\t-\n2\t\"two\"\t\"dos\"\t-\t-\t-\n"
      "[windows]\nW\t\"?\"\t1..2, 5\n[variants]\nW\t2\t\"dva\"\t-\t-\t-\t-\n");
  EXPECT_EQ(c.text("W", 1, 0), "  one ");
  // Text 1 has no German text, so the window default is used.
  EXPECT_EQ(c.text("W", 1, 2), "?");
  EXPECT_EQ(c.text("W", 2, 0), "dva");
  // Variant 2 has no English text. This gives the default, not the common "dos", so a variant's
  // missing language never falls back to the common text.
  EXPECT_EQ(c.text("W", 2, 1), "?");
  EXPECT_EQ(c.text("W", 5, 0), "?");
  // 5 is in W's range but has no text, and 3 is outside the range; both give the default.
  EXPECT_EQ(c.text("W", 3, 0), "?");
}

TEST(CatalogueTest, FillInPutsValuesInPlace) {
  // Each %n is replaced by the n-th value. A % that is not followed by a filled number stays as it
  // is, and so does %3 when only one value is given.
  EXPECT_EQ(ui::fillIn("The file \"%1\" is outside \"%2\".", {"a.txt", "/r"}),
            "The file \"a.txt\" is outside \"/r\".");
  EXPECT_EQ(ui::fillIn("100% of %1, %3", {"x"}), "100% of x, %3");
}

}  // namespace
