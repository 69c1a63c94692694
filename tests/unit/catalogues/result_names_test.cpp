/*
 * Tests the result-name functions, which look up one text per language for an entry number. Each
 * is reached directly and through callResultNameFunction by name. FACestNvt builds a follow-up
 * program file path under kDir from the program's name. It adds a "QQ" prefix when the new
 * firmware is present and an "E" suffix for any language but Czech, and its one-argument form
 * takes the firmware from the datNewVesion.dat marker. The last tests walk the tables in
 * nameTables and compare FADetail with the Unit1 texts of the main catalogue.
 */
#include "catalogues/result_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogues/name_tables.h"
#include "core/catalogue.h"
#include "sys/temp_root.h"

using catalogues::callResultNameFunction;

namespace {

// Language indexes used as the last argument.
constexpr int kCs = 0, kEn = 1, kDe = 2, kSv = 3, kRu = 4;
// The folder every program file path begins with.
const std::string kDir = "C:\\WooFqDaz9\\PfromFQ\\";

struct Case {
  const char* function;
  int n;
  int language;
  // A std::string, so that an expected path can be composed as kDir plus a file name.
  std::string expected;
};

TEST(ResultNamesTest, NamesInTheFirstColumnForCzechAndTheSecondForEveryOtherLanguage) {
  const Case cases[] = {
      {"FADetail", 1, kCs, "Hlava"},
      {"FADetail", 3, kEn, "Hands"},
      {"FADetail", 7, kEn, "Feet"},
      {"FADetail", 3, kDe, "Arme"},
      {"FADetail", 5, kSv, "Buk"},
      {"FADetail", 7, kRu, "Ноги"},
      {"FADetail", 0, kCs, ""},
      {"FADetail", 8, kEn, ""},
      {"FAZnacka", 1, kCs, "•  "},
      {"FAZnacka", 1, kRu, "•  "},
      {"FAZnacka", 0, kCs, "    "},
      {"FAZnacka", 2, kEn, "    "},
      {"FAPrgNelvo", 1, kEn, "RosaNoise"},
      {"FAPrgNelvo", 7, kCs, "Nalada"},
      {"FAPrgNelvo", 7, kDe, "Mood"},
      {"FAPrgNelvo", 14, kRu, "Regeneration"},
      {"FAPrgNelvo", 18, kSv, "Joy"},
      {"FAPrgNelvo", 0, kCs, "?????"},
      {"FAPrgNelvo", 19, kEn, "?????"},
      {"FAPrgPw", 1, kEn, "Adrenal Glands"},
      {"FAPrgPw", 2, kSv, "Infektion"},
      {"FAPrgPw", 11, kCs, "Krev oběh"},
      {"FAPrgPw", 11, kDe, "Circle"},
      {"FAPrgPw", 13, kCs, "?????"},
      {"FAPrgPwR", 3, kCs, "Beck k.č."},
      {"FAPrgPwR", 3, kRu, "Beck"},
      {"FAPrgPwR", 2, kEn, "Lymfs"},
      {"FAPrgPwR", 9, kCs, "Harmoniz"},
      {"FAPrgPwR", 0, kCs, "?????"},
      {"FAPrgPwR", 10, kEn, "?????"},
      {"FACestPW", 1, kCs, kDir + "Nadledvinky.txt"},
      {"FACestPW", 5, kDe, kDir + "Lymph_system.txt"},
      {"FACestPW", 11, kEn, kDir + "Blood_circ.txt"},
      {"FACestPW", 0, kCs, ""},
      {"FACestPW", 13, kEn, ""},
      {"FACestRoz", 6, kCs, kDir + "Jatra.txt"},
      {"FACestRoz", 8, kSv, kDir + "tirselPW.txt"},
      {"FACestRoz", 2, kRu, kDir + "Lymph_system.txt"},
      {"FACestRoz", 10, kCs, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(callResultNameFunction(c.function, {c.n}, c.language), c.expected)
        << c.function << "(" << c.n << ") in language " << c.language;
}

TEST(ResultNamesTest, FollowUpProgramFilesWithAndWithoutTheNewFirmware) {
  const struct {
    int n;
    int language;
    bool newFirmware;
    std::string expected;
  } cases[] = {
      {1, kCs, false, kDir + "RosaNoise.txt"},
      {1, kEn, false, kDir + "RosaNoiseE.txt"},
      {1, kCs, true, kDir + "QQRosaNoise.txt"},
      {1, kEn, true, kDir + "QQRosaNoiseE.txt"},
      {7, kDe, false, kDir + "MoodE.txt"},
      {14, kSv, false, kDir + "RegeneraceE.txt"},
      {18, kCs, true, kDir + "QQRadost.txt"},
      {18, kRu, true, kDir + "QQJoyE.txt"},
      {0, kCs, true, ""},
      {19, kEn, true, ""},
  };
  // Here the firmware choice is passed in explicitly instead of being read from the marker file.
  for (const auto& c : cases)
    EXPECT_EQ(catalogues::FACestNvt(c.n, c.language, c.newFirmware), c.expected)
        << c.n << " " << c.language << " " << c.newFirmware;
  // The file names follow the program names: Czech, or with "E" the device's English name.
  for (int n = 1; n <= 18; ++n) {
    // For Czech, the file is kDir, then the Czech program name, then ".txt".
    EXPECT_EQ(catalogues::FACestNvt(n, kCs, false), kDir + catalogues::FAPrgNelvo(n, kCs) + ".txt") << n;
    // In the other languages, programs 7 and 18 take their English name and the rest keep the
    // Czech one. For example, 14 in Swedish gives RegeneraceE.txt, even though its English program
    // name is Regeneration.
    const std::string abroad =
        n == 7 || n == 18 ? catalogues::FAPrgNelvo(n, kEn) : catalogues::FAPrgNelvo(n, kCs);
    EXPECT_EQ(catalogues::FACestNvt(n, kEn, false), kDir + abroad + "E.txt") << n;
  }
}

TEST(ResultNamesTest, TheFirmwareMarkerIsReadFromTheDataDirectory) {
  sys::TempDataRoot root;
  // The data folder exists but holds no marker, so the paths carry no QQ prefix.
  std::filesystem::create_directories(root.host("C/WooFqDaz9"));
  EXPECT_EQ(catalogues::FACestNvt(2, kCs), kDir + "LowQ.txt");
  EXPECT_EQ(callResultNameFunction("FACestNvt", {2}, kEn), kDir + "LowQE.txt");
  // Once the marker exists, the very next call adds the prefix, so the marker is looked for on
  // each call.
  root.put("C/WooFqDaz9/datNewVesion.dat", "");
  EXPECT_EQ(catalogues::FACestNvt(2, kCs), kDir + "QQLowQ.txt");
  EXPECT_EQ(callResultNameFunction("FACestNvt", {2}, kEn), kDir + "QQLowQE.txt");
  EXPECT_EQ(catalogues::FACestNvt(0, kCs), "");
}

TEST(ResultNamesTest, UnknownNamesAndWrongArgumentCounts) {
  // An unknown name gives nullopt. A known name with too few or too many arguments throws, and
  // FACestNvt through the dispatcher takes only the number.
  EXPECT_EQ(callResultNameFunction("FAZateze", {1}, kCs), std::nullopt);
  EXPECT_THROW(callResultNameFunction("FADetail", {}, kCs), std::invalid_argument);
  EXPECT_THROW(callResultNameFunction("FACestNvt", {1, 1}, kCs), std::invalid_argument);
}

// Every entry has a text in every language; apart from the body details, German, Swedish and
// Russian show the second column.
TEST(ResultNamesTest, EveryEntryHasATextInEveryLanguage) {
  for (const char* name :
       {"FADetail", "FAZnacka", "FAPrgNelvo", "FAPrgPw", "FAPrgPwR", "FACestPW", "FACestRoz", "FACestNvt"}) {
    // find gives a null pointer for a name the tables do not hold; entries map each index to its
    // texts, indexed by language.
    const auto* table = catalogues::nameTables().find(name);
    ASSERT_NE(table, nullptr) << name;
    for (const auto& [index, texts] : table->entries) {
      for (int l = kCs; l <= kRu; ++l) EXPECT_NE(texts[l], "") << name << " " << index << " language " << l;
      // FADetail is left out because its German, Swedish and Russian texts must differ from the
      // English, as the next test checks.
      if (std::string(name) == "FADetail") continue;
      for (int l = kDe; l <= kRu; ++l)
        EXPECT_EQ(texts[l], texts[kEn]) << name << " " << index << " language " << l;
    }
  }
}

// A detail's name names the region the practitioner picked in the Detail choice.
TEST(ResultNamesTest, DetailNamesAgreeWithTheDetailChoiceAbroad) {
  // Detail n matches Unit1 text number 250 + n, so details 1 to 7 match texts 251 to 257, in Czech
  // and in the three languages checked here.
  for (int n = 1; n <= 7; ++n) {
    EXPECT_EQ(catalogues::FADetail(n, kCs), core::FATisk("Unit1", 250 + n, kCs)) << n;
    for (int l : {kDe, kSv, kRu}) {
      EXPECT_EQ(catalogues::FADetail(n, l), core::FATisk("Unit1", 250 + n, l)) << n << " language " << l;
      EXPECT_NE(catalogues::FADetail(n, l), catalogues::FADetail(n, kEn)) << n << " language " << l;
    }
  }
}

}  // namespace
