#include "catalogues/product_catalogues.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include "catalogues/name_tables.h"
#include "sys/files.h"

namespace catalogues {

std::string FADoplnky(int volba, int language) {
  return nameText("FADoplnky", volba, language);
}

std::string FAPreptech(int volba, int language) {
  return nameText("FAPreptech", volba, language);
}

std::string productLineSwitchFile(int line) {
  static constexpr std::array<std::string_view, kProductLines> kFiles = {
      "C:\\WooFqDaz9\\datSchlu.dat",  "C:\\WooFqDaz9\\datBB.dat",    "C:\\WooFqDaz9\\datJOA.dat",
      "C:\\WooFqDaz9\\datENE.dat",    "C:\\WooFqDaz9\\datNad.dat",   "C:\\WooFqDaz9\\datBIO.dat",
      "C:\\WooFqDaz9\\datDoTERR.dat", "C:\\WooFqDaz9\\datAustr.dat", "C:\\WooFqDaz9\\datHerbal.dat",
      "C:\\WooFqDaz9\\datDiochi.dat",
  };
  // line is 1-based, so 1 maps to kFiles[0]. 0, negatives and numbers past kProductLines give an
  // empty path, which FAZapnut treats as off.
  if (line < 1 || line > kProductLines) return {};
  return std::string(kFiles[static_cast<std::size_t>(line - 1)]);
}

bool FAZapnut(int volba) {
  const std::string file = productLineSwitchFile(volba);
  // The empty path is tested first, so an out-of-range number counts as off without a file-system
  // check.
  return !file.empty() && sys::FileExists(file);
}

namespace {
constexpr std::string_view kPreparationSwitchDir = "C:\\WooFqDaz9\\PrepSwich\\";
constexpr std::string_view kPreparationSwitchPrefix = "DopButt";
}  // namespace

std::string preparationSwitchFile(int volba) {
  // Example: 12 gives the folder, then "DopButt12.dat", with no leading zeros; that is the form
  // switchedOnPreparations accepts back.
  if (volba < 1 || volba > kSwitchablePreparations) return {};
  std::string file(kPreparationSwitchDir);
  file += kPreparationSwitchPrefix;
  file += std::to_string(volba);
  file += ".dat";
  return file;
}

bool FAZapnutDopl(int volba) {
  const std::string file = preparationSwitchFile(volba);
  return !file.empty() && sys::FileExists(file);
}

// Bit n stands for preparation n; bit 0 is never set, hence the extra bit.
std::bitset<kSwitchablePreparations + 1> switchedOnPreparations() {
  std::bitset<kSwitchablePreparations + 1> on;
  for (const std::string& name : sys::listFiles(std::string(kPreparationSwitchDir), "DopButt*.dat")) {
    // Only the number as the dialogs write it: "DopButt083.dat" switches nothing.
    const std::string_view digits = std::string_view(name).substr(
        kPreparationSwitchPrefix.size(), name.size() - kPreparationSwitchPrefix.size() - 4);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Rejects names that preparationSwitchFile never writes: an empty number ("DopButt.dat"),
    // trailing text such as "12a", a leading zero as in "083" or "0", and a number too large for
    // int.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || digits[0] == '0')
      continue;
    // Numbers past kSwitchablePreparations, and negatives that parse, are skipped, which keeps
    // set() inside the bitset.
    if (number >= 1 && number <= kSwitchablePreparations) on.set(static_cast<std::size_t>(number));
  }
  return on;
}

std::string FASchuss1(int volba, int language) {
  return nameText("FASchuss1", volba, language);
}
std::string FASchuss2(int volba, int language) {
  return nameText("FASchuss2", volba, language);
}
std::string FAJoal1(int volba, int language) {
  return nameText("FAJoal1", volba, language);
}
std::string FAJoal2(int volba, int language) {
  return nameText("FAJoal2", volba, language);
}
std::string FAEnergy1(int volba, int language) {
  return nameText("FAEnergy1", volba, language);
}
std::string FAEnergy2(int volba, int language) {
  return nameText("FAEnergy2", volba, language);
}
std::string FANadeje(int volba, int language) {
  return nameText("FANadeje", volba, language);
}
std::string FABiol(int volba, int language) {
  // Product 19 was never given a text of its own; results that hold it show product 18.
  return nameText("FABiol", volba == 19 ? 18 : volba, language);
}
std::string FABioldav(int volba, int language) {
  return nameText("FABioldav", volba, language);
}
std::string FAdoTERRA1(int volba, int language) {
  return nameText("FAdoTERRA1", volba, language);
}
std::string FAdoTERRA2(int volba, int language) {
  return nameText("FAdoTERRA2", volba, language);
}
std::string FAdoTERRA3(int volba, int language) {
  return nameText("FAdoTERRA3", volba, language);
}
std::string FAAustralske1(int volba, int language) {
  return nameText("FAAustralske1", volba, language);
}
std::string FAAustralske2(int volba, int language) {
  return nameText("FAAustralske2", volba, language);
}
std::string FAHerbalExtracts(int volba, int language) {
  return nameText("FAHerbalExtracts", volba, language);
}
std::string FADiochi1(int volba, int language) {
  return nameText("FADiochi1", volba, language);
}
std::string FADiochi2(int volba, int language) {
  return nameText("FADiochi2", volba, language);
}
std::string FADiochi3(int volba, int language) {
  return nameText("FADiochi3", volba, language);
}
std::string FADiochi4(int volba, int language) {
  return nameText("FADiochi4", volba, language);
}

namespace {

// The blocks are part of the stored identity of a preparation: a number's switch file belongs
// to the dialog of its block, so a number never moves to another block.
constexpr NumberRange kForm10[] = {{1, 8}, {57, 60}, {67, 70}};
// Ranges are inclusive, first to last, and no two dialogs' ranges overlap, so a number belongs to
// at most one dialog. Some numbers, such as 100 and 244, fall in no range.
constexpr NumberRange kForm11[] = {{9, 29}};
constexpr NumberRange kForm12[] = {{30, 30}};
constexpr NumberRange kForm13[] = {{31, 36}};
constexpr NumberRange kForm14[] = {{37, 50}};
constexpr NumberRange kForm15[] = {{51, 56}, {245, 279}};
constexpr NumberRange kForm16[] = {{61, 66}};
constexpr NumberRange kForm19[] = {{90, 99}};
constexpr NumberRange kForm20[] = {{71, 74}};
constexpr NumberRange kForm22[] = {{80, 89}, {145, 155}};
constexpr NumberRange kForm24[] = {{101, 140}};
constexpr NumberRange kForm28[] = {{160, 191}};
constexpr NumberRange kForm29[] = {{201, 208}};
constexpr NumberRange kForm30[] = {{211, 230}};
constexpr NumberRange kForm31[] = {{280, 298}};
constexpr NumberRange kForm32[] = {{300, 321}};
constexpr NumberRange kForm33[] = {{231, 243}};

// Text 47 is "Preparations", 28 "Colloidal silver", 901 "Green food".
constexpr SupplementDialog kDialogs[] = {
    {"TForm10", 47, " 1", "", kForm10},
    {"TForm11", 47, " 2", "", kForm11},
    {"TForm12", 28, "", "", kForm12},
    {"TForm13", 0, "", "Quantum Minerals", kForm13},
    {"TForm14", 47, " 3", "", kForm14},
    {"TForm15", 0, "", "FinClub", kForm15},
    {"TForm16", 0, "", "LR", kForm16},
    {"TForm19", 0, "", "Benedisctus", kForm19},
    {"TForm20", 901, "", "Zelene potraviny", kForm20},
    {"TForm22", 0, "", "Dedek korenar", kForm22},
    {"TForm24", 0, "", "Health Detox", kForm24},
    {"TForm28", 0, "", "Mycomedika", kForm28},
    {"TForm29", 0, "", "Harmonelo", kForm29},
    {"TForm30", 0, "", "Nu Skin", kForm30},
    {"TForm31", 0, "", "Nástroje zdraví", kForm31},
    {"TForm32", 0, "", "Starlife", kForm32},
    {"TForm33", 0, "", "Zinzino", kForm33},
};

using CatalogueFunction = std::string (*)(int, int);

struct NamedFunction {
  std::string_view name;
  CatalogueFunction function;
};

// Every product catalogue takes one number and a language, so one pointer type covers them all;
// productFunctionNames reports them in this order.
constexpr NamedFunction kFunctions[] = {
    {"FADoplnky", FADoplnky},
    {"FAPreptech", FAPreptech},
    {"FASchuss1", FASchuss1},
    {"FASchuss2", FASchuss2},
    {"FAJoal1", FAJoal1},
    {"FAJoal2", FAJoal2},
    {"FAEnergy1", FAEnergy1},
    {"FAEnergy2", FAEnergy2},
    {"FANadeje", FANadeje},
    {"FABiol", FABiol},
    {"FABioldav", FABioldav},
    {"FAdoTERRA1", FAdoTERRA1},
    {"FAdoTERRA2", FAdoTERRA2},
    {"FAdoTERRA3", FAdoTERRA3},
    {"FAAustralske1", FAAustralske1},
    {"FAAustralske2", FAAustralske2},
    {"FAHerbalExtracts", FAHerbalExtracts},
    {"FADiochi1", FADiochi1},
    {"FADiochi2", FADiochi2},
    {"FADiochi3", FADiochi3},
    {"FADiochi4", FADiochi4},
};

// Filled at compile time from kFunctions by a lambda invoked on the spot, so the names list and
// the dispatch table cannot differ.
constexpr auto kFunctionNames = [] {
  std::array<std::string_view, std::size(kFunctions)> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = kFunctions[i].name;
  return names;
}();

}  // namespace

std::span<const SupplementDialog> supplementDialogs() {
  return kDialogs;
}

// Collects the numbers of the dialog's ranges in table order: "TForm15" gives 51..56 and then
// 245..279, 41 numbers. A form not in the table gives an empty vector. The names are the class
// names ("TForm15"), not the window names.
std::vector<int> supplementNumbers(std::string_view form) {
  std::vector<int> numbers;
  for (const SupplementDialog& dialog : kDialogs) {
    if (dialog.form != form) continue;
    for (const NumberRange& range : dialog.numbers)
      for (int n = range.first; n <= range.last; ++n) numbers.push_back(n);
  }
  return numbers;
}

// The first range that holds number decides; an empty view means no dialog, e.g. for 244.
std::string_view supplementDialogOf(int number) {
  for (const SupplementDialog& dialog : kDialogs)
    for (const NumberRange& range : dialog.numbers)
      if (number >= range.first && number <= range.last) return dialog.form;
  return {};
}

std::optional<std::string> callProductFunction(std::string_view name, const std::vector<int>& args,
                                               int language) {
  for (const NamedFunction& f : kFunctions) {
    if (f.name != name) continue;
    // A known name with other than one argument throws instead of returning nullopt, so the caller
    // tries no further module.
    if (args.size() != 1)
      throw std::invalid_argument(std::string(name) + " takes one number, not " +
                                  std::to_string(args.size()));
    return f.function(args[0], language);
  }
  return std::nullopt;
}

std::span<const std::string_view> productFunctionNames() {
  return kFunctionNames;
}

}  // namespace catalogues
