/*
 * Checks the findings catalogues, both through the direct functions and through
 * callFindingsFunction, which takes a function name, integer arguments and a language index and
 * returns the text as an optional string. Table-driven cases fix the expected text for each index
 * and language, and what out-of-range indexes return: an empty text, a placeholder, or the zero
 * picture. Picture selectors are checked at both sides of each number boundary. The last tests
 * walk every entry of the parsed tables from nameTables(). They check that each entry has a text
 * in all five languages and that translations keep the layout of their catalogue.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogues/findings_catalogues.h"
#include "catalogues/name_tables.h"

using catalogues::callFindingsFunction;

namespace {

// Language indexes passed to every lookup: Czech 0, English 1, German 2, Swedish 3, Russian 4.
constexpr int kCs = 0, kEn = 1, kDe = 2, kSv = 3, kRu = 4;
// UTF-8 no-break space; some vitamin names use it before their bracket.
const std::string kNbsp = "\u00A0";
// Prefix of every picture path the selectors return.
const std::string kPic = "C:\\WooFqDaz9\\PicWnvt\\";

struct Case {
  const char* function;
  std::vector<int> args;
  int language;
  std::string expected;
};

// Labels each failure with the call as text, e.g. "FABachText(1, 6) in language 1". EXPECT_EQ
// compares the optional result with a plain string.
void expectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::string call = std::string(c.function) + "(";
    // The ", " separator goes only before the second and later arguments.
    for (std::size_t i = 0; i < c.args.size(); ++i) call += (i ? ", " : "") + std::to_string(c.args[i]);
    call += ") in language " + std::to_string(c.language);
    EXPECT_EQ(callFindingsFunction(c.function, c.args, c.language), c.expected) << call;
  }
}

// FAZateze texts keep trailing spaces up to their column width, e.g. "Mykóza Aktiv" padded to 16
// characters. Indexes 0, 33 and -1 give "".
TEST(FindingsCataloguesTest, BurdensKeepTheirColumnPadding) {
  expectCases({
      {"FAZateze", {1}, kCs, "Disharm System  "},
      {"FAZateze", {1}, kEn, "Disharm System  "},
      {"FAZateze", {10}, kCs, "Mykóza Aktiv    "},
      {"FAZateze", {10}, kEn, "Mykose Aktiv    "},
      {"FAZateze", {13}, kEn, "Ferment Aktiv   "},
      {"FAZateze", {20}, kEn, "Emoti.superstruc"},
      {"FAZateze", {27}, kCs, "Smog očkov      "},
      {"FAZateze", {28}, kEn, "Energy "},
      {"FAZateze", {31}, kCs, "Conect  "},
      {"FAZateze", {31}, kEn, "Connect  "},
      {"FAZateze", {7}, kDe, "Viren Aktiv     "},
      {"FAZateze", {32}, kRu, "Прана   "},
      {"FAZateze", {0}, kCs, ""},
      {"FAZateze", {33}, kEn, ""},
      {"FAZateze", {-1}, kDe, ""},
  });
}

TEST(FindingsCataloguesTest, VitaminsUseNoBreakSpacesAndShowEnglishMineralsAbroad) {
  expectCases({
      {"FAVimMin", {1}, kCs, "Vitamin A"},
      {"FAVimMin", {2}, kCs, "Vitamin B1" + kNbsp + "(tiamin)"},
      {"FAVimMin", {3}, kDe, "Vitamin B2" + kNbsp + "(riboflavin)"},
      {"FAVimMin", {8}, kSv, "Vitamin B12" + kNbsp + "(kobalamin)"},
      {"FAVimMin", {9}, kCs, "Vitamin C (kyselina askorbová)"},
      {"FAVimMin", {12}, kRu, "Vitamin H či B7" + kNbsp + "(biotin)"},
      {"FAVimMin", {17}, kCs, "Hořčík (Mg)"},
      {"FAVimMin", {17}, kDe, "Magnesium (Mg)"},
      {"FAVimMin", {22}, kSv, "Copper (Cu)"},
      {"FAVimMin", {27}, kRu, "Iron (Fe)"},
      {"FAVimMin", {28}, kRu, "Omega 3"},
      {"FAVimMin", {29}, kCs, "Olej za studena"},
      {"FAVimMin", {29}, kRu, "Cold pressed oil"},
      {"FAVimMin", {0}, kCs, "???????"},
      {"FAVimMin", {30}, kEn, "???????"},
  });
}

// FACakra joins the local colour and the English capital with two spaces, and in English it is the
// capital alone. FACakraEntropy drops the capital. Language 9 reads English.
TEST(FindingsCataloguesTest, ChakraColoursInBothWindowVariants) {
  expectCases({
      {"FACakra", {3}, kCs, "žlutá  YELLOW"},
      {"FACakraEntropy", {3}, kCs, "žlutá"},
      {"FACakra", {3}, kEn, "YELLOW"},
      {"FACakraEntropy", {3}, kEn, "YELLOW"},
      {"FACakra", {7}, kCs, "purpurová  PURPLE"},
      {"FACakra", {4}, kDe, "Grün  GREEN"},
      {"FACakraEntropy", {4}, kDe, "Grün"},
      {"FACakra", {1}, 9, "RED"},  // a language outside 0..4 reads the English text
      {"FACakra", {0}, kCs, ""},
      {"FACakra", {8}, kEn, ""},
      {"FACakraEntropy", {8}, kCs, ""},
  });
}

// 1..7 are colours. 11..16 fold onto 1..6, e.g. 16 gives VIOLET like 6, and 10 folds onto 7,
// PURPLE. 0, 8, 9, 17 and negatives give "".
TEST(FindingsCataloguesTest, QInformatikaFoldsTheFollowUpNumbersOntoTheColours) {
  expectCases({
      {"FAQInf", {1}, kCs, "Q Informatika  RED"},
      {"FAQInf", {11}, kCs, "Q Informatika  RED"},
      {"FAQInf", {6}, kEn, "Q Informatics  VIOLET"},
      {"FAQInf", {16}, kCs, "Q Informatika  VIOLET"},
      {"FAQInf", {7}, kEn, "Q Informatics  PURPLE"},
      {"FAQInf", {10}, kCs, "Q Informatika  PURPLE"},
      {"FAQInf", {0}, kCs, ""},
      {"FAQInf", {8}, kCs, ""},
      {"FAQInf", {9}, kEn, ""},
      {"FAQInf", {17}, kCs, ""},
      {"FAQInf", {-3}, kCs, ""},
  });
}

// FABachText takes a group 1..7 and an essence within it, and some texts keep a trailing space.
// Essence 0 or a number past the group's count gives "", as in {4, 4} where group 4 has 3
// essences.
TEST(FindingsCataloguesTest, BachGroupsAndEssences) {
  expectCases({
      {"FABachTextcakra1", {1}, kCs, "1. Červená"},
      {"FABachTextcakra1", {7}, kEn, "7. Purpur"},
      {"FABachTextcakra2", {5}, kCs, "Přecitlivělost"},
      {"FABachTextcakra2", {7}, kEn, "Excessive care"},
      {"FABachTextcakra1", {0}, kCs, ""},
      {"FABachTextcakra2", {8}, kEn, ""},
      {"FABachText", {1, 1}, kCs, "20 Mimulus"},
      {"FABachText", {1, 6}, kEn, "39 Rescue Remedy"},
      {"FABachText", {2, 2}, kCs, "36 Wild Oat "},
      {"FABachText", {3, 5}, kCs, "07 Chestnut Bud "},
      {"FABachText", {6, 2}, kCs, "19 Larch "},
      {"FABachText", {6, 5}, kCs, "11 Elm "},
      {"FABachText", {6, 8}, kCs, "30 Sweet Chestnut"},
      {"FABachText", {6, 8}, kRu, "30 Sweet Chestnut"},
      {"FABachText", {7, 5}, kSv, "08 Chicory"},
      {"FABachText", {4, 4}, kCs, ""},
      {"FABachText", {7, 6}, kCs, ""},
      {"FABachText", {0, 1}, kCs, ""},
      {"FABachText", {8, 1}, kCs, ""},
      {"FABachText", {1, 0}, kCs, ""},
      // Essence numbers that would reach into another group.
      {"FABachText", {1, 11}, kCs, ""},
      {"FABachText", {3, -9}, kCs, ""},
  });
  // Essence counts of groups 1..7 in order. The last essence of each group has a text and the next
  // one is empty, which ties BachovP to FABachText's bounds.
  const int counts[] = {6, 6, 7, 3, 4, 8, 5};
  for (int group = 1; group <= 7; ++group) {
    EXPECT_EQ(catalogues::BachovP(group), counts[group - 1]) << group;
    EXPECT_NE(catalogues::FABachText(group, counts[group - 1]), "") << group;
    EXPECT_EQ(catalogues::FABachText(group, counts[group - 1] + 1), "") << group;
  }
  EXPECT_EQ(catalogues::BachovP(0), 0);
  EXPECT_EQ(catalogues::BachovP(8), 0);
}

// Each pair pins a boundary from both sides. For FAAApoc, 40 gives picture 1 but 39 gives 2; 1
// still gives 6, while 0 and negatives give picture 0.
TEST(FindingsCataloguesTest, PictureSelectorsChangeAtTheirOwnBoundaries) {
  const std::vector<std::pair<int, char>> burdenLevel = {
      {1000, '1'}, {40, '1'}, {39, '2'}, {30, '2'}, {29, '3'}, {25, '3'}, {24, '4'},
      {21, '4'},   {20, '5'}, {17, '5'}, {16, '6'}, {1, '6'},  {0, '0'},  {-5, '0'}};
  for (const auto& [n, picture] : burdenLevel)
    EXPECT_EQ(catalogues::FAAApoc(n), kPic + "PocetAAA" + picture + ".jpg") << n;
  // FAFRpoc has its own boundaries, e.g. 30 gives 1 and 29 gives 2; 9 gives 6, and values up to 0
  // give 0.
  const std::vector<std::pair<int, char>> programCount = {
      {500, '1'}, {30, '1'}, {29, '2'}, {26, '2'}, {25, '3'}, {22, '3'}, {21, '4'},
      {16, '4'},  {15, '5'}, {10, '5'}, {9, '6'},  {1, '6'},  {0, '0'},  {-1, '0'}};
  for (const auto& [n, picture] : programCount)
    EXPECT_EQ(catalogues::FAFRpoc(n), kPic + "FreqPic" + picture + ".jpg") << n;
}

// FACakraSOub maps any number outside 1..7 to the 0uNULA picture. FAQInfsoub folds like FAQInf,
// but only 0 gives NULA; 8, 9, 17 and -1 give "". FADesiZv pads the first decade with a leading
// space to six characters and answers "Wrong" outside 1..7.
TEST(FindingsCataloguesTest, ChakraAndQInformatikaPicturesAndDecadeLabels) {
  expectCases({
      {"FACakraSOub", {1}, kCs, kPic + "1uRED.jpg"},
      {"FACakraSOub", {7}, kCs, kPic + "7uPURPLE.jpg"},
      {"FACakraSOub", {0}, kCs, kPic + "0uNULA.jpg"},
      {"FACakraSOub", {8}, kCs, kPic + "0uNULA.jpg"},
      {"FACakraSOub", {-1}, kEn, kPic + "0uNULA.jpg"},
      {"FAQInfsoub", {0}, kCs, kPic + "0uNULA.jpg"},
      {"FAQInfsoub", {1}, kCs, kPic + "1uRED.jpg"},
      {"FAQInfsoub", {11}, kCs, kPic + "1uRED.jpg"},
      {"FAQInfsoub", {16}, kCs, kPic + "6uVIOLET.jpg"},
      {"FAQInfsoub", {10}, kCs, kPic + "7uPURPLE.jpg"},
      {"FAQInfsoub", {8}, kCs, ""},
      {"FAQInfsoub", {9}, kCs, ""},
      {"FAQInfsoub", {17}, kCs, ""},
      {"FAQInfsoub", {-1}, kCs, ""},
      {"FADesiZv", {1}, kCs, " 1..10"},
      {"FADesiZv", {2}, kRu, "11..20"},
      {"FADesiZv", {7}, kCs, "61..70"},
      {"FADesiZv", {0}, kCs, "Wrong"},
      {"FADesiZv", {8}, kEn, "Wrong"},
  });
}

// Unknown names, matched case-sensitively, give nullopt. BachovP is callable by name and returns
// its count as text ("8" for group 6). A wrong argument count throws instead.
TEST(FindingsCataloguesTest, UnknownNamesAndWrongArgumentCounts) {
  EXPECT_EQ(callFindingsFunction("FADoplnky", {1}, kCs), std::nullopt);
  EXPECT_EQ(callFindingsFunction("fazateze", {1}, kCs), std::nullopt);
  EXPECT_EQ(callFindingsFunction("BachovP", {6}, kCs), "8");
  EXPECT_THROW(callFindingsFunction("FABachText", {6}, kCs), std::invalid_argument);
  EXPECT_THROW(callFindingsFunction("FAZateze", {}, kCs), std::invalid_argument);
  EXPECT_THROW(callFindingsFunction("FAQInf", {1, 2}, kCs), std::invalid_argument);
}

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), e.g. "Ořešák" is 8 bytes but
// 6 points.
std::size_t codePoints(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

const catalogues::NameTables::Table& table(const char* name) {
  const auto* t = catalogues::nameTables().find(name);
  // Throwing stops a test from dereferencing a missing table.
  if (!t) throw std::logic_error(std::string("no table ") + name);
  return *t;
}

// Every Czech entry has a text in every language. German, Swedish and Russian have their own
// texts in the translated catalogues; elsewhere they show the English text.
TEST(FindingsCataloguesTest, EveryEntryHasATextInEveryLanguage) {
  // Catalogues whose German, Swedish and Russian texts may differ from English.
  const std::set<std::string> translated = {"FAZateze", "FACakra",          "FACakraEntropy",
                                            "FAQInf",   "FABachTextcakra1", "FABachTextcakra2"};
  // Catalogues whose German, Swedish and Russian texts must equal the English one.
  const std::set<std::string> englishAbroad = {"FAVimMin", "FABachText", "FACakraSOub", "FADesiZv"};
  std::set<std::string> all = translated;
  all.insert(englishAbroad.begin(), englishAbroad.end());
  for (const std::string& name : all) {
    for (const auto& [index, texts] : table(name.c_str()).entries) {
      const std::string where = name + " " + std::to_string(index);
      // An empty Czech text ends the whole test.
      ASSERT_NE(texts[kCs], "") << where;
      for (int l = kEn; l <= kRu; ++l) EXPECT_NE(texts[l], "") << where << " language " << l;
      if (englishAbroad.count(name)) {
        for (int l = kDe; l <= kRu; ++l) EXPECT_EQ(texts[l], texts[kEn]) << where << " language " << l;
      } else if (texts[kCs] != texts[kEn]) {
        const bool ownText = texts[kDe] != texts[kEn] || texts[kSv] != texts[kEn] || texts[kRu] != texts[kEn];
        EXPECT_TRUE(ownText) << where << " shows English in every translated language";
      }
    }
  }
}

TEST(FindingsCataloguesTest, TranslationsKeepTheLayoutOfTheirCatalogue) {
  // Same code-point count as Czech, so the padded columns line up in every language.
  for (const auto& [index, texts] : table("FAZateze").entries)
    for (int l : {kDe, kSv, kRu})
      EXPECT_EQ(codePoints(texts[l]), codePoints(texts[kCs])) << "FAZateze " << index << " language " << l;
  // For colours 1..7, the English FACakra text is the capital every other variant is built from.
  for (int n = 1; n <= 7; ++n) {
    const std::string capital = catalogues::FACakra(n, kEn);
    EXPECT_EQ(catalogues::FACakraEntropy(n, kEn), capital) << n;
    EXPECT_EQ(catalogues::FAQInf(n, kEn), "Q Informatics  " + capital) << n;
    for (int l : {kCs, kDe, kSv, kRu}) {
      EXPECT_EQ(catalogues::FACakra(n, l), catalogues::FACakraEntropy(n, l) + "  " + capital)
          << n << " language " << l;
      const std::string q = catalogues::FAQInf(n, l);
      EXPECT_EQ(q.substr(0, 2), "Q ") << n << " language " << l;
      // The Q Informatika text must end in two spaces and the English capital, whatever the local
      // wording before it.
      EXPECT_EQ(q.substr(q.size() - capital.size() - 2), "  " + capital) << n << " language " << l;
    }
    // Every group text starts with its number, a dot and a space, e.g. "3. ".
    for (int l = kCs; l <= kRu; ++l)
      EXPECT_EQ(catalogues::FABachTextcakra1(n, l).substr(0, 3), std::to_string(n) + ". ")
          << n << " language " << l;
  }
}

}  // namespace
