/*
 * Tests the product catalogue functions, which map a product number and a language index to a
 * display text. Each function is reached both directly and through callProductFunction, which
 * dispatches on the function's exact name and gives std::nullopt for a name it does not know. The
 * tests cover four areas: which supplement numbers have a name, how those numbers split into
 * dialog blocks with their captions, the product-line names and their switch files, and the
 * preparation switch files. Tests that look at files first build a sys::TempDataRoot and put
 * marker files into it, and FAZapnut and FAZapnutDopl are then expected to find exactly those
 * files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogues/product_catalogues.h"
#include "sys/temp_root.h"

namespace p = catalogues;

namespace {

// Language indexes passed as the last argument; the loops below run from kEnglish to kRussian, so
// they rely on these values being consecutive.
constexpr int kCzech = 0, kEnglish = 1, kGerman = 2, kSwedish = 3, kRussian = 4;
// The text FADoplnky gives for a number without a name, in every language.
constexpr const char* kUnknown = "???????";

// The optional is dereferenced without a check, so only names the dispatcher knows may be passed
// here.
std::string call(std::string_view name, int volba, int language) {
  return *p::callProductFunction(name, {volba}, language);
}

// One expected lookup: the catalogue function as the dispatcher spells it, its single number
// argument, a language and the exact text.
struct Case {
  const char* function;
  int volba;
  int language;
  const char* expected;
};

// Every case goes through the dispatcher rather than the direct function, and a failure names the
// function, the number and the language.
void expectCases(std::initializer_list<Case> cases) {
  for (const Case& c : cases)
    EXPECT_EQ(call(c.function, c.volba, c.language), c.expected)
        << c.function << "(" << c.volba << ") language " << c.language;
}

// Numbers that have no name give kUnknown in any language, including 0, negatives, numbers between
// the ranges and 1000. Texts are compared byte for byte, trailing blanks included, and several
// numbers read the same in English as in Czech.
TEST(SupplementsTest, NamesByNumberAndLanguage) {
  expectCases({
      {"FADoplnky", 0, kCzech, kUnknown},
      {"FADoplnky", 75, kEnglish, kUnknown},
      {"FADoplnky", 322, kCzech, kUnknown},
      {"FADoplnky", 1000, kRussian, kUnknown},
      {"FADoplnky", -1, kCzech, kUnknown},
      {"FADoplnky", 901, kCzech, "Zelené potraviny"},
      {"FADoplnky", 901, kEnglish, "Green food"},
      {"FADoplnky", 901, kGerman, "Green food"},
      {"FADoplnky", 901, kSwedish, "Green food"},
      {"FADoplnky", 901, kRussian, "Green food"},
      {"FADoplnky", 30, kCzech, "Koloidní stříbro "},
      {"FADoplnky", 30, kEnglish, "Colloidal silver"},
      {"FADoplnky", 29, kCzech, "Soda Bicarbona "},
      {"FADoplnky", 29, kEnglish, "Soda Bicarbona "},
      {"FADoplnky", 317, kSwedish, "Colagen Star "},
      {"FADoplnky", 1, kCzech, "Ořešák"},
      {"FADoplnky", 1, kEnglish, "Walnut"},
      {"FADoplnky", 5, kEnglish, "Sage-brush"},
      {"FADoplnky", 7, kEnglish, "Bear"},
      {"FADoplnky", 71, kEnglish, "Green barley"},
      {"FADoplnky", 4, kCzech, "Clarkia"},
      {"FADoplnky", 4, kEnglish, "Clarkia"},
      {"FADoplnky", 4, kGerman, "Clarkia"},
      {"FADoplnky", 4, kSwedish, "Clarkia"},
      {"FADoplnky", 95, kCzech, "Plísně den"},
      {"FADoplnky", 95, kGerman, "Fuzzy Day"},
      {"FADoplnky", 99, kRussian, "Hives"},
      {"FADoplnky", 230, kGerman, "V – Shakes – veganský protein"},
      {"FADoplnky", 224, kEnglish, "FLEXCREME - krém na klouby, kosti, šlachy, kůži"},
      {"FADoplnky", 191, kRussian, "ženšen"},
      {"FADoplnky", 121, kCzech, "LymfoStimv"},
      {"FADoplnky", 316, kCzech, "Wild YAM Satr"},
      // A language file that selects no language reads the English text.
      {"FADoplnky", 901, 7, "Green food"},
  });
}

// Only the numbers of these ranges have a name; the rest of the numbering is free.
std::set<int> listedNumbers() {
  // Inclusive ranges whose sizes are 74, 20, 40, 11, 32, 8, 33, 54, 22 and 1; together they add up
  // to the 295 checked below.
  const std::pair<int, int> ranges[] = {{1, 74},    {80, 99},   {101, 140}, {145, 155}, {160, 191},
                                        {201, 208}, {211, 243}, {245, 298}, {300, 321}, {901, 901}};
  std::set<int> numbers;
  for (auto [first, last] : ranges)
    for (int n = first; n <= last; ++n) numbers.insert(n);
  return numbers;
}

// The scan from -10 to 1100 covers every range with room on both sides. The Czech text decides
// whether a number has a name, and each other language must agree and never be empty.
TEST(SupplementsTest, ExactlyTheListedNumbersHaveANameInEveryLanguage) {
  std::set<int> named;
  for (int n = -10; n <= 1100; ++n) {
    const bool hasName = p::FADoplnky(n, kCzech) != kUnknown;
    if (hasName) named.insert(n);
    for (int language = kEnglish; language <= kRussian; ++language) {
      const std::string text = p::FADoplnky(n, language);
      EXPECT_FALSE(text.empty()) << n << " " << language;
      EXPECT_EQ(text != kUnknown, hasName) << n << " " << language;
    }
  }
  EXPECT_EQ(named, listedNumbers());
  // 295 is the sum of the range sizes in listedNumbers.
  EXPECT_EQ(named.size(), 295u);
}

TEST(SupplementsTest, PlantNamesHaveTheirOwnTranslations) {
  // Clarkia is the same name in the Latin-script languages; every other of these numbers reads
  // differently from the English in German, Swedish and Russian.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 29, 30, 71}) {
    const std::string english = p::FADoplnky(n, kEnglish);
    EXPECT_NE(p::FADoplnky(n, kRussian), english) << n;
    // Number 4 is the one name shared by the Latin-script languages, so only its Russian text is
    // required to differ.
    if (n == 4) continue;
    EXPECT_NE(p::FADoplnky(n, kGerman), english) << n;
    EXPECT_NE(p::FADoplnky(n, kSwedish), english) << n;
  }
}

// The block sizes add up to 294, which is every listed number except 901.
TEST(SupplementDialogsTest, BlocksPartitionTheNumbersWithTheirCounts) {
  const std::map<std::string, std::size_t> counts = {
      {"TForm10", 16}, {"TForm11", 21}, {"TForm12", 1},  {"TForm13", 6},  {"TForm14", 14}, {"TForm15", 41},
      {"TForm16", 6},  {"TForm19", 10}, {"TForm20", 4},  {"TForm22", 21}, {"TForm24", 40}, {"TForm28", 32},
      {"TForm29", 8},  {"TForm30", 20}, {"TForm31", 19}, {"TForm32", 22}, {"TForm33", 13},
  };
  std::set<int> seen;
  std::size_t dialogs = 0;
  // Each dialog's numbers must be sorted and appear in no other block, and supplementDialogOf must
  // lead each number back to that dialog. Together with the final comparison, this makes the
  // blocks a partition of the named numbers.
  for (const p::SupplementDialog& dialog : p::supplementDialogs()) {
    ++dialogs;
    const std::string form(dialog.form);
    const std::vector<int> numbers = p::supplementNumbers(form);
    // An ASSERT is used here so that an unexpected form stops the test before counts.at would
    // throw.
    ASSERT_TRUE(counts.count(form)) << form;
    EXPECT_EQ(numbers.size(), counts.at(form)) << form;
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end())) << form;
    for (int n : numbers) {
      EXPECT_TRUE(seen.insert(n).second) << n << " is in two blocks";
      EXPECT_EQ(p::supplementDialogOf(n), dialog.form) << n;
      EXPECT_NE(p::FADoplnky(n, kCzech), kUnknown) << n;
    }
  }
  EXPECT_EQ(dialogs, counts.size());
  std::set<int> expected = listedNumbers();
  // 901 has a name but belongs to no dialog block.
  expected.erase(901);
  EXPECT_EQ(seen, expected);
  // supplementDialogOf gives an empty name for every number outside the blocks, 901 included.
  for (int n : {0, 75, 100, 244, 299, 322, 901}) EXPECT_EQ(p::supplementDialogOf(n), "") << n;
  // A form that has no dialog gives no numbers.
  EXPECT_TRUE(p::supplementNumbers("TForm17").empty());
  // A block need not be contiguous: TForm10 jumps from 8 to 57 and from 60 to 67.
  EXPECT_EQ(p::supplementNumbers("TForm10"),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 57, 58, 59, 60, 67, 68, 69, 70}));
}

// A dialog caption comes either from a number in the text catalogue plus a suffix, or, when that
// number is 0, from designCaption. TForm20 carries both a number and a design text.
TEST(SupplementDialogsTest, CaptionsFromTheTextCatalogueOrTheDesign) {
  struct Expected {
    int captionText;
    const char* suffix;
    const char* design;
  };
  const std::map<std::string_view, Expected> expected = {
      {"TForm10", {47, " 1", ""}},
      {"TForm14", {47, " 3", ""}},
      {"TForm12", {28, "", ""}},
      {"TForm20", {901, "", "Zelene potraviny"}},
      {"TForm31", {0, "", "Nástroje zdraví"}},
      {"TForm19", {0, "", "Benedisctus"}},
  };
  for (const p::SupplementDialog& dialog : p::supplementDialogs()) {
    // A caption number of 0 is allowed only when a design caption stands in its place.
    if (dialog.captionText == 0) {
      EXPECT_FALSE(dialog.designCaption.empty()) << dialog.form << " has no caption";
    }
    const auto it = expected.find(dialog.form);
    if (it == expected.end()) continue;
    EXPECT_EQ(dialog.captionText, it->second.captionText) << dialog.form;
    EXPECT_EQ(dialog.captionSuffix, it->second.suffix) << dialog.form;
    EXPECT_EQ(dialog.designCaption, it->second.design) << dialog.form;
  }
}

TEST(ProductLinesTest, NamesAndLanguageRules) {
  expectCases({
      {"FAPreptech", 1, kCzech, "Schüsslerovy soli"},
      {"FAPreptech", 1, kEnglish, "Schüsslerovy salts"},
      {"FAPreptech", 1, kGerman, "Schüsslerovy salts"},
      {"FAPreptech", 0, kCzech, ""},
      {"FAPreptech", 11, kEnglish, ""},
      {"FAPreptech", -3, kRussian, ""},
      {"FAPreptech", 5, kCzech, "Naděje"},
      {"FAPreptech", 5, kEnglish, "Nadeje"},
      {"FAPreptech", 5, kGerman, "Nadeje"},
      {"FAPreptech", 5, kSwedish, "Nadeje"},
      {"FAPreptech", 5, kRussian, "Nadeje"},
      {"FAPreptech", 7, kCzech, "d\xC5\x8DTERRA"},
      {"FAPreptech", 7, kRussian, "d\xC5\x8DTERRA"},
      {"FAPreptech", 8, kCzech, "Australské květové esence"},
      {"FAPreptech", 8, kEnglish, "Australian flower essence"},
      {"FAPreptech", 9, kCzech, "Bylinné extrakty"},
      {"FAPreptech", 9, kEnglish, "Herbal extracts"},
  });
  // These lines read exactly like their Czech text in every other language.
  for (int line : {2, 3, 4, 6, 7, 10})
    for (int language = kEnglish; language <= kRussian; ++language)
      EXPECT_EQ(p::FAPreptech(line, language), p::FAPreptech(line, kCzech)) << line;
  // Swedish and Russian name line 1 themselves; lines 8 and 9 have own texts in all three.
  for (auto [line, language] : std::vector<std::pair<int, int>>{{1, kSwedish},
                                                                {1, kRussian},
                                                                {8, kGerman},
                                                                {8, kSwedish},
                                                                {8, kRussian},
                                                                {9, kGerman},
                                                                {9, kSwedish},
                                                                {9, kRussian}})
    EXPECT_NE(p::FAPreptech(line, language), p::FAPreptech(line, kEnglish)) << line;
}

// Each line from 1 to 10 has its own switch file in the data folder; 0 and 11 have none and give
// an empty path.
TEST(ProductLinesTest, SwitchFiles) {
  const std::map<int, std::string> files = {
      {0, ""},
      {1, "C:\\WooFqDaz9\\datSchlu.dat"},
      {2, "C:\\WooFqDaz9\\datBB.dat"},
      {3, "C:\\WooFqDaz9\\datJOA.dat"},
      {4, "C:\\WooFqDaz9\\datENE.dat"},
      {5, "C:\\WooFqDaz9\\datNad.dat"},
      {6, "C:\\WooFqDaz9\\datBIO.dat"},
      {7, "C:\\WooFqDaz9\\datDoTERR.dat"},
      {8, "C:\\WooFqDaz9\\datAustr.dat"},
      {9, "C:\\WooFqDaz9\\datHerbal.dat"},
      {10, "C:\\WooFqDaz9\\datDiochi.dat"},
      {11, ""},
  };
  for (const auto& [line, file] : files) EXPECT_EQ(p::productLineSwitchFile(line), file) << line;
}

TEST(ProductLinesTest, FAZapnutFollowsTheSwitchFiles) {
  // Only the files put into this root exist, so every other line must read as switched off.
  sys::TempDataRoot root;
  root.put("C/WooFqDaz9/datBB.dat", "");
  root.put("C/WooFqDaz9/DATDIOCHI.DAT", "");  // matched without regard to case, as Windows does
  for (int line = -1; line <= 11; ++line) EXPECT_EQ(p::FAZapnut(line), line == 2 || line == 10) << line;
}

// Of these files, only a DopButt name followed by a plain decimal number and the .dat extension,
// matched without regard to case, turns a preparation on. That rules out 0, the leading zero of
// 083, the .txt file, the letter X and 401, which has no switch file name at all.
TEST(PreparationSwitchesTest, FAZapnutDoplAndTheFolderListingAgree) {
  sys::TempDataRoot root;
  for (const char* name :
       {"DopButt83.dat", "DopButt1.dat", "DopButt400.dat", "DopButt401.dat", "DopButt0.dat", "DopButt083.dat",
        "DopButt30.txt", "DopButtX.dat", "dopbutt286.DAT"})
    root.put(std::string("C/WooFqDaz9/PrepSwich/") + name, "");
  EXPECT_EQ(p::preparationSwitchFile(83), "C:\\WooFqDaz9\\PrepSwich\\DopButt83.dat");
  EXPECT_EQ(p::preparationSwitchFile(401), "");
  const auto listed = p::switchedOnPreparations();
  std::set<int> on;
  for (int n = -1; n <= 402; ++n) {
    if (p::FAZapnutDopl(n)) on.insert(n);
    // The listing is only compared for numbers from 0 to kSwitchablePreparations, because it holds
    // bits for that range alone.
    if (n >= 0 && n <= p::kSwitchablePreparations) {
      EXPECT_EQ(listed.test(static_cast<std::size_t>(n)), p::FAZapnutDopl(n)) << n;
    }
  }
  // 286 is on through its lower-case name with an upper-case extension.
  EXPECT_EQ(on, (std::set<int>{1, 83, 286, 400}));
}

TEST(PreparationSwitchesTest, NoFolderSwitchesNothingOn) {
  // A fresh root with no PrepSwich folder must switch nothing on rather than fail.
  sys::TempDataRoot root;
  EXPECT_TRUE(p::switchedOnPreparations().none());
  EXPECT_FALSE(p::FAZapnutDopl(30));
}

// Exact texts as the catalogues hold them, with their doubled blanks, trailing blanks and
// spellings, plus empty texts past each catalogue's last product and at 0.
TEST(ProductCataloguesTest, EdgeCasesAndExactTexts) {
  expectCases({
      {"FABiol", 19, kCzech, "18 Celkový stav"},
      {"FABiol", 19, kEnglish, "18 Overall status"},
      {"FABiol", 19, kRussian, "18 Overall status"},
      {"FABiol", 4, kGerman, "4 Anti–Aging"},
      {"FABiol", 15, kCzech, "15 Memopauza –Andropauza"},
      {"FABiol", 15, kEnglish, "15 Memopause - Andropauza"},
      {"FABiol", 21, kCzech, ""},
      {"FABioldav", 4, kCzech, ""},
      {"FABioldav", 1, kCzech, "40 kapek 3-5x/den"},
      {"FABioldav", 3, kEnglish, "20 drops 8x/month"},
      {"FAJoal1", 6, kCzech, ""},
      {"FASchuss2", 7, kCzech, ""},
      {"FADiochi4", 8, kEnglish, ""},
      {"FADiochi4", 0, kEnglish, ""},
      {"FAHerbalExtracts", 61, kCzech, "ílý květ"},
      {"FAHerbalExtracts", 61, kRussian, "ílý květ"},
      {"FAHerbalExtracts", 1, kSwedish, "Achiote – extrakt"},
      {"FASchuss1", 1, kCzech, "5  KALI PHOS"},
      {"FASchuss1", 11, kCzech, "8 NAT MUR"},
      {"FASchuss2", 6, kGerman, "CHROMIUM "},
      {"FAAustralske2", 1, kEnglish, "EMERGENCY ESSENCE "},
      {"FAAustralske1", 60, kCzech, "Tall Yelllow Top"},
      {"FANadeje", 19, kCzech, "T45 Žampion "},
      {"FANadeje", 10, kEnglish, "P7  Černý rybíz"},
      {"FAJoal2", 12, kCzech, "Astmex -Astex"},
      {"FAEnergy2", 19, kCzech, "Zelené potraviny"},
      {"FAEnergy2", 19, kSwedish, "Green food"},
      {"FAEnergy2", 18, kRussian, "Probiosan"},
      {"FAdoTERRA1", 6, kCzech, "Pomeranč"},
      {"FAdoTERRA1", 6, kGerman, "Wild Orange"},
      {"FAdoTERRA1", 7, kCzech, "Grapefruit"},
      {"FAdoTERRA2", 24, kCzech, "Ylang -Ylang"},
      {"FAdoTERRA2", 24, kEnglish, "Ylang-Ylang"},
      {"FAdoTERRA3", 10, kRussian, "Blue Tansy"},
      {"FADiochi1", 14, kCzech, "Diocel biomineral"},
  });
}

// FABioldav's three dosages read differently in each of the five languages, so each set collects
// five distinct texts.
TEST(ProductCataloguesTest, DosagesReadDifferentlyInEveryLanguage) {
  for (int volba = 1; volba <= 3; ++volba) {
    std::set<std::string> texts;
    for (int language = kCzech; language <= kRussian; ++language) texts.insert(p::FABioldav(volba, language));
    EXPECT_EQ(texts.size(), 5u) << volba;
  }
}

// Every catalogue names exactly its products 1..N, in all five languages.
TEST(ProductCataloguesTest, EveryProductHasATextInEveryLanguage) {
  // The product count N of each catalogue reached through the dispatcher.
  const std::map<std::string_view, int> products = {
      {"FAPreptech", 10}, {"FASchuss1", 14},     {"FASchuss2", 6},      {"FAJoal1", 5},
      {"FAJoal2", 102},   {"FAEnergy1", 5},      {"FAEnergy2", 19},     {"FANadeje", 154},
      {"FABiol", 20},     {"FABioldav", 3},      {"FAdoTERRA1", 16},    {"FAdoTERRA2", 24},
      {"FAdoTERRA3", 11}, {"FAAustralske1", 69}, {"FAAustralske2", 20}, {"FAHerbalExtracts", 94},
      {"FADiochi1", 15},  {"FADiochi2", 12},     {"FADiochi3", 13},     {"FADiochi4", 7},
  };
  // Comparing the two sets makes this map list every dispatcher name except FADoplnky, and no name
  // more.
  std::set<std::string_view> known(p::productFunctionNames().begin(), p::productFunctionNames().end());
  known.erase("FADoplnky");  // its own test covers it
  std::set<std::string_view> listed;
  for (const auto& [name, count] : products) listed.insert(name);
  EXPECT_EQ(known, listed);
  // The numbers run from -2 to 200, past the largest N of 154. A text must be empty exactly
  // outside 1..N, in every language.
  for (const auto& [name, count] : products)
    for (int volba = -2; volba <= 200; ++volba)
      for (int language = kCzech; language <= kRussian; ++language)
        EXPECT_EQ(call(name, volba, language).empty(), volba < 1 || volba > count)
            << name << "(" << volba << ") language " << language;
}

TEST(ProductCataloguesTest, DispatcherByName) {
  // The dispatcher gives the same text as the direct call. A name it does not know gives nullopt,
  // and so does a name that differs only in case, while a known name called with the wrong number
  // of arguments throws std::invalid_argument.
  EXPECT_EQ(p::callProductFunction("FAdoTERRA2", {2}, kEnglish), "Basil");
  EXPECT_EQ(p::callProductFunction("FADoplnky", {30}, kCzech), p::FADoplnky(30, kCzech));
  EXPECT_EQ(p::callProductFunction("FABachText", {1, 2}, kCzech), std::nullopt);
  EXPECT_EQ(p::callProductFunction("fadoplnky", {1}, kCzech), std::nullopt);
  EXPECT_THROW(p::callProductFunction("FABiol", {}, kCzech), std::invalid_argument);
  EXPECT_THROW(p::callProductFunction("FAPreptech", {1, 2}, kCzech), std::invalid_argument);
}

}  // namespace
