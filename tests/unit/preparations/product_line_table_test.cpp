// The product-line dialogs' table: which dialog switches which numbers under which box names, its
// captions and labels in each language, the check boxes' arrangement, and the saving of the
// switch files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogues/product_catalogues.h"
#include "preparations/product_line_dialog.h"
#include "sys/errors.h"
#include "sys/temp_root.h"

namespace {

namespace p = preparations;

// Throws std::out_of_range carrying the form name, so a misspelt form fails the test instead of
// dereferencing null.
const p::ProductLineDialogRow& row(const char* form) {
  const p::ProductLineDialogRow* found = p::findProductLineDialog(form);
  if (!found) throw std::out_of_range(form);
  return *found;
}

// Every row from productLineDialogs must be one of the expected forms. The sets make form, unit
// and settings button unique across rows, and seen makes sure no number belongs to two dialogs.
TEST(ProductLineTableTest, EveryDialogItsNumbersBoxesAndSettingsButton) {
  struct Expected {
    std::size_t count;
    const char* prefix;
    const char* settingsButton;
  };
  const std::map<std::string, Expected> expected = {
      {"Form10", {16, "DopButt", "Praparaty"}},
      {"Form11", {21, "DopButt", "Praparaty2"}},
      {"Form12", {1, "DopButt", "Koloidni"}},
      {"Form13", {6, "DopButt", "QuantumMinerals"}},
      {"Form14", {14, "DopButt", "Praparaty3"}},
      {"Form15", {41, "DopButt", "FinClub"}},
      {"Form16", {6, "DopButt", "LR"}},
      {"Form19", {10, "DopButt", "BenedictusP"}},
      {"Form20", {4, "DopButt", "Zelene"}},
      {"Form22", {21, "DopButt", "Dedek"}},
      {"Form24", {40, "CheckBox", "HealthDetox"}},
      {"Form28", {32, "CheckBox", "Mycomedika"}},
      {"Form29", {8, "CheckBox", "Harmonelo"}},
      {"Form30", {20, "CheckBox", "NuSkin"}},
      {"Form31", {19, "CheckBox", "NastrZdr"}},
      {"Form32", {22, "CheckBox", "Starlife"}},
      {"Form33", {13, "CheckBox", "Zinzino"}},
  };
  std::set<int> seen;
  std::set<std::string> forms, units, buttons;
  for (const p::ProductLineDialogRow& r : p::productLineDialogs()) {
    const std::string form(r.form);
    // ASSERT ends the test at an unknown form, because expected.at on the next line would
    // otherwise throw.
    ASSERT_TRUE(expected.count(form)) << form;
    const Expected& e = expected.at(form);
    EXPECT_TRUE(forms.insert(form).second) << form;
    EXPECT_TRUE(units.insert(std::string(r.unit)).second) << form;
    EXPECT_TRUE(buttons.insert(std::string(r.settingsButton)).second) << form;
    // The unit is "Unit" plus everything after "Form", e.g. "Form24".substr(4) is "24", giving
    // "Unit24".
    EXPECT_EQ(r.unit, "Unit" + form.substr(4));
    EXPECT_EQ(r.boxPrefix, e.prefix) << form;
    EXPECT_EQ(r.settingsButton, e.settingsButton) << form;
    // Only Form24 has leaflets; every other row must have the flag false.
    EXPECT_EQ(r.leaflets, form == "Form24") << form;
    const std::vector<int> numbers = p::dialogNumbers(r);
    EXPECT_EQ(numbers.size(), e.count) << form;
    // A dialog's numbers come back in ascending order.
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end())) << form;
    for (int n : numbers) {
      EXPECT_TRUE(seen.insert(n).second) << n << " is in two dialogs";
      // A box name is the prefix followed by the number, e.g. "DopButt" and 30 give "DopButt30".
      EXPECT_EQ(p::boxName(r, n), e.prefix + std::to_string(n));
      // Every number in a dialog must also have a switch file name in the catalogue.
      EXPECT_FALSE(catalogues::preparationSwitchFile(n).empty()) << n;
    }
  }
  // Each form was inserted uniquely, so equal sizes mean every expected form appears exactly once.
  EXPECT_EQ(forms.size(), expected.size());
  // The Health Detox dialog switches only its own block, not the boxes it once carried unseen.
  EXPECT_EQ(p::dialogNumbers(row("Form24")).back(), 140);
  EXPECT_EQ(seen.count(901), 0u);
  // Lookup uses the exact form name: an unlisted form and the class-style name "TForm12" both
  // return null.
  EXPECT_EQ(p::findProductLineDialog("Form17"), nullptr);
  EXPECT_EQ(p::findProductLineDialog("TForm12"), nullptr);
}

// Language is an index from 0 to 4. Each case compares the whole caption for one form in one
// language, spelling included.
TEST(ProductLineTableTest, CaptionsFromTheWindowsTextsOrItsDesign) {
  const struct {
    const char* form;
    int language;
    const char* caption;
  } cases[] = {
      {"Form10", 0, "Přípravky 1"},      {"Form10", 1, "Preparations 1"},   {"Form11", 2, "Präparate 2"},
      {"Form14", 4, "Препараты 3"},      {"Form12", 0, "Koloidní stříbro"}, {"Form12", 1, "Colloidal silver"},
      {"Form20", 0, "Zelené potraviny"}, {"Form20", 1, "Green food"},       {"Form19", 1, "Benedisctus"},
      {"Form31", 2, "Nástroje zdraví"},  {"Form22", 0, "Dedek korenar"},    {"Form13", 3, "Quantum Minerals"},
  };
  for (const auto& c : cases) EXPECT_EQ(p::dialogCaption(row(c.form), c.language), c.caption) << c.form;
}

// Short labels are padded after a blank with hyphens, e.g. "Aloe Vera" (9 characters) plus a blank
// and five hyphens makes 15. Longer names get no leader.
TEST(ProductLineTableTest, LabelsAreTheNamesWithTheDialogsOwnSpellings) {
  const struct {
    const char* form;
    int number;
    int language;
    const char* label;
  } cases[] = {
      // A short name gets a hyphen leader, in the language's own name.
      {"Form10", 1, 0, "Ořešák --------"},
      {"Form10", 1, 1, "Walnut --------"},
      {"Form16", 62, 0, "Aloe Vera -----"},
      {"Form13", 31, 0, "OxyActin ------"},
      // A long name none; its trailing blank stays.
      {"Form10", 8, 0, "Extrakt mučenky pletní + piperin"},
      {"Form12", 30, 0, "Koloidní stříbro "},
      {"Form12", 30, 1, "Colloidal silver"},
      {"Form11", 29, 0, "Soda Bicarbona "},
      // Names the dialogs always spelled their own way.
      {"Form14", 42, 0, "Vitamin C------"},
      {"Form15", 53, 2, "SeleniTtabs ----"},
      {"Form16", 61, 0, "Lifetakt Pro 12"},
      {"Form16", 63, 0, "Lifetakt Protein Power"},
      {"Form16", 64, 1, "Lifetakt Reishi Plus"},
      {"Form16", 65, 0, "Lifetakt Super Omega"},
      {"Form16", 66, 4, "Lifetakt Vite Active Red"},
      {"Form32", 311, 0, "Mai-rei Shiake Star"},
      {"Form32", 317, 0, "Colagen Star "},
      // Health Detox: no supplier suffix, some names spelled out.
      {"Form24", 101, 0, "Anti-Celulitic"},
      {"Form24", 103, 0, "Artenzym s pycnogenolem "},
      {"Form24", 112, 0, "Gelahit Formule 1"},
      {"Form24", 121, 0, "LymfoStimv"},
      {"Form24", 131, 0, "Pampeliška s křemelinou"},
      {"Form24", 134, 0, "Přír. hořčík+B6"},
      {"Form24", 139, 1, "ŽELEZO vitamin komplex"},
      {"Form24", 140, 0, "Ženšen"},
      // The suppliers' names with a slash of the other dialogs stay whole.
      {"Form22", 82, 0, "Maralová MRK/DK"},
      {"Form28", 166, 0, "cordyceps 50%"},
      {"Form19", 90, 0, "Alergie -------"},
      {"Form19", 90, 2, "Allergy -------"},
      {"Form20", 71, 1, "Green barley"},
  };
  // A failure reports both form and number, because one form has many cases.
  for (const auto& c : cases)
    EXPECT_EQ(p::boxLabel(row(c.form), c.number, c.language), c.label) << c.form << " " << c.number;
}

TEST(ProductLineTableTest, EveryBoxHasALabelInEveryLanguage) {
  for (const p::ProductLineDialogRow& r : p::productLineDialogs())
    for (int n : p::dialogNumbers(r))
      for (int language = 0; language < 5; ++language) {
        const std::string label = p::boxLabel(r, n, language);
        EXPECT_FALSE(label.empty()) << r.form << " " << n;
        EXPECT_NE(label, "???????") << r.form << " " << n;
        EXPECT_FALSE(label.ends_with("/HD")) << r.form << " " << n;
      }
}

// A grid must have at least as many cells as its dialog has boxes. Form10 has 16 numbers in 2×8 =
// 16 cells exactly; Form15 has 41 in 3×14 = 42.
TEST(ProductLineTableTest, BoxesStandInColumnsWideEnoughForEveryLanguage) {
  const struct {
    const char* form;
    int columns;
    int rows;
  } cases[] = {{"Form12", 1, 1},  {"Form14", 1, 14}, {"Form10", 2, 8},  {"Form19", 1, 10},
               {"Form30", 2, 10}, {"Form28", 3, 11}, {"Form24", 3, 14}, {"Form15", 3, 14}};
  for (const auto& c : cases) {
    const p::BoxGrid grid = p::boxGrid(row(c.form));
    EXPECT_EQ(grid.columns, c.columns) << c.form;
    EXPECT_EQ(grid.rows, c.rows) << c.form;
    EXPECT_GE(grid.columns * grid.rows, static_cast<int>(p::dialogNumbers(row(c.form)).size())) << c.form;
  }
  for (const p::ProductLineDialogRow& r : p::productLineDialogs()) {
    const p::BoxGrid grid = p::boxGrid(r);
    // No dialog's grid may exceed kMaxRows rows, whatever its box count.
    EXPECT_LE(grid.rows, p::BoxGrid::kMaxRows) << r.form;
    for (int n : p::dialogNumbers(r))
      for (int language = 0; language < 5; ++language)
        EXPECT_LT(p::textWidthEstimate(p::boxLabel(r, n, language)), grid.columnWidth - 20)
            << r.form << " " << n;
  }
  // Capitals take more room than small letters, blanks less.
  EXPECT_GT(p::textWidthEstimate("MMMM"), p::textWidthEstimate("mmnn"));
  EXPECT_GT(p::textWidthEstimate("nnnn"), p::textWidthEstimate("    "));
  // An empty string measures 0, so the estimate adds no fixed overhead.
  EXPECT_EQ(p::textWidthEstimate(""), 0);
}

// The constructor creates .keep so the PrepSwich folder exists before each test. file(n) and
// put(n) both map a number to DopButt<n>.dat under that folder.
class SaveSwitchesTest : public ::testing::Test {
 protected:
  SaveSwitchesTest() { root.put("C/WooFqDaz9/PrepSwich/.keep", ""); }
  bool exists(int n) const { return std::filesystem::exists(file(n)); }
  std::filesystem::path file(int n) const {
    return root.host("C/WooFqDaz9/PrepSwich/DopButt" + std::to_string(n) + ".dat");
  }
  void put(int n, const char* bytes) const {
    root.put("C/WooFqDaz9/PrepSwich/DopButt" + std::to_string(n) + ".dat", bytes);
  }
  sys::TempDataRoot root;
};

// On writes an empty file even over old content (30). Off removes an existing file (31) or leaves
// it absent (32). A number not in the list (33) keeps its file and content.
TEST_F(SaveSwitchesTest, OnIsAnEmptyFileOffNoFile) {
  put(30, "old content");
  put(31, "");
  put(33, "other");
  p::saveSwitches({{30, true}, {31, false}, {32, false}, {34, true}});
  EXPECT_TRUE(exists(30));
  EXPECT_EQ(std::filesystem::file_size(file(30)), 0u);
  EXPECT_FALSE(exists(31));
  EXPECT_FALSE(exists(32));
  EXPECT_TRUE(exists(34));
  EXPECT_EQ(std::filesystem::file_size(file(34)), 0u);
  EXPECT_EQ(root.get("C/WooFqDaz9/PrepSwich/DopButt33.dat"), "other");
  // No temporary files are left beside them.
  std::set<std::string> names;
  // Listing the whole folder proves that only .keep and the switch files remain.
  for (const auto& entry : std::filesystem::directory_iterator(root.host("C/WooFqDaz9/PrepSwich")))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{".keep", "DopButt30.dat", "DopButt33.dat", "DopButt34.dat"}));
}

// Entries are applied in order: 31 is switched before the failure at 33. After the throw neither
// 34 nor 35 is touched, so 35's file survives although it was to be switched off.
TEST_F(SaveSwitchesTest, AFailureStopsTheSaveAndLeavesTheLaterNumbersAlone) {
  // A folder where the switch file of 33 would go cannot be written; it switches nothing.
  root.put("C/WooFqDaz9/PrepSwich/DopButt33.dat/inside", "");
  put(35, "");
  EXPECT_THROW(p::saveSwitches({{31, true}, {33, true}, {34, true}, {35, false}}), sys::IoError);
  EXPECT_TRUE(exists(31));
  EXPECT_FALSE(exists(34));
  EXPECT_TRUE(exists(35));
  // Switched off, it is no switch file to remove.
  p::saveSwitches({{31, false}, {33, false}, {35, false}});
  EXPECT_FALSE(exists(31));
  EXPECT_TRUE(std::filesystem::is_directory(file(33)));
  EXPECT_FALSE(exists(35));
  // Numbers 0 and 401 are refused with invalid_argument, even when switching off.
  EXPECT_THROW(p::saveSwitches({{0, true}}), std::invalid_argument);
  EXPECT_THROW(p::saveSwitches({{401, false}}), std::invalid_argument);
}

}  // namespace
