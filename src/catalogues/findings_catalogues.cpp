/*
 * Turns stored findings numbers into names through the compiled-in name tables, and turns some
 * numbers into picture paths. Most functions pass their number straight to nameText. A few first
 * rewrite the colour codes 10..16, check a range, or pick a picture from a descending list of
 * thresholds. callFindingsFunction finds a name in a fixed table with its argument count and calls
 * through a captureless lambda. The picture and essence functions ignore the language.
 */
#include "catalogues/findings_catalogues.h"

#include <stdexcept>

#include "catalogues/name_tables.h"

namespace catalogues {

namespace {

constexpr const char* kPictures = "C:\\WooFqDaz9\\PicWnvt\\";

// The detection stores the Q Informatika colour either as 1..7 or, from the follow-up dose, as
// 11..16 for the colours 1..6 and 10 for PURPLE.
int qInfColour(int volba) {
  // Example: 13 gives 3 and 10 gives 7; any other value, such as 4, 0 or 17, passes through
  // unchanged.
  if (volba >= 11 && volba <= 16) return volba - 10;
  if (volba == 10) return 7;
  return volba;
}

struct Step {
  int from;  // the picture holds for this number and above, down to the next step
  char picture;
};

// The steps are in descending order; below the last one the picture is number 0.
template <std::size_t N>
std::string steppedPicture(int volba, const char* stem, const Step (&steps)[N]) {
  char picture = '0';
  // Takes the first step whose from is not above volba. With FAAApoc's steps, 35 passes 40 and
  // stops at 30, giving "PocetAAA2.jpg" in the picture folder; 0 or a negative value matches none
  // and keeps '0'.
  for (const Step& s : steps) {
    if (volba >= s.from) {
      picture = s.picture;
      break;
    }
  }
  return std::string(kPictures) + stem + picture + ".jpg";
}

constexpr int kBachEssenceSlots = 10;  // FABachText is indexed group * 10 + essence

}  // namespace

std::string FAZateze(int volba, int languagem) {
  return nameText("FAZateze", volba, languagem);
}

std::string FAVimMin(int volba, int languagem) {
  return nameText("FAVimMin", volba, languagem);
}

std::string FACakra(int volba, int languagem) {
  return nameText("FACakra", volba, languagem);
}

std::string FACakraEntropy(int volba, int languagem) {
  return nameText("FACakraEntropy", volba, languagem);
}

std::string FAQInf(int volba, int languagem) {
  return nameText("FAQInf", qInfColour(volba), languagem);
}

std::string FABachTextcakra1(int bach1, int languagem) {
  return nameText("FABachTextcakra1", bach1, languagem);
}

std::string FABachTextcakra2(int bach1, int languagem) {
  return nameText("FABachTextcakra2", bach1, languagem);
}

std::string FABachText(int bach1, int bach2) {
  // Checked before the index is formed, so that (1, 11) cannot read essence 1 of group 2.
  if (bach1 < 1 || bach1 > 7 || bach2 < 1 || bach2 >= kBachEssenceSlots) return "";
  // Example: (3, 5) reads index 35. bach2 stops at 9, because 10 would be slot 0 of the next
  // group. The language is always 0, because these texts are the same in every language.
  return nameText("FABachText", bach1 * kBachEssenceSlots + bach2, 0);
}

int BachovP(int bach1) {
  if (bach1 < 1 || bach1 > 7) return 0;
  int count = 0;
  // Counts the entries whose index divided by 10 is the group, e.g. indices 31..39 for group 3.
  for (const auto& [index, texts] : nameTables().find("FABachText")->entries)
    if (index / kBachEssenceSlots == bach1) ++count;
  return count;
}

std::string FAAApoc(int volba) {
  // Example: 22 falls in 21..24 and gives picture 4, 45 gives 1, and 0 gives 0.
  static constexpr Step kSteps[] = {{40, '1'}, {30, '2'}, {25, '3'}, {21, '4'}, {17, '5'}, {1, '6'}};
  return steppedPicture(volba, "PocetAAA", kSteps);
}

std::string FAFRpoc(int volba) {
  // Example: 16 gives picture 4, 9 gives 6, and 0 gives 0.
  static constexpr Step kSteps[] = {{30, '1'}, {26, '2'}, {22, '3'}, {16, '4'}, {10, '5'}, {1, '6'}};
  return steppedPicture(volba, "FreqPic", kSteps);
}

std::string FACakraSOub(int volba) {
  return nameText("FACakraSOub", volba, 0);
}

std::string FAQInfsoub(int volba) {
  // 0 is answered first because qInfColour passes it through unchanged and the range check below
  // would then give "". Otherwise 15 maps to chakra picture 5, and 8 gives "".
  if (volba == 0) return FACakraSOub(0);
  const int colour = qInfColour(volba);
  return colour >= 1 && colour <= 7 ? FACakraSOub(colour) : "";
}

std::string FADesiZv(int volba) {
  return nameText("FADesiZv", volba, 0);
}

std::optional<std::string> callFindingsFunction(std::string_view name, const std::vector<int>& args,
                                                int language) {
  using Args = const std::vector<int>&;
  struct Function {
    std::string_view name;
    std::size_t arity;
    std::string (*call)(Args, int language);
  };
  // The captureless lambdas convert to the plain function pointer call, which lets the table be
  // constexpr.
  static constexpr Function kFunctions[] = {
      {"FAZateze", 1, [](Args a, int l) { return FAZateze(a[0], l); }},
      {"FAVimMin", 1, [](Args a, int l) { return FAVimMin(a[0], l); }},
      {"FACakra", 1, [](Args a, int l) { return FACakra(a[0], l); }},
      {"FACakraEntropy", 1, [](Args a, int l) { return FACakraEntropy(a[0], l); }},
      {"FAQInf", 1, [](Args a, int l) { return FAQInf(a[0], l); }},
      {"FABachTextcakra1", 1, [](Args a, int l) { return FABachTextcakra1(a[0], l); }},
      {"FABachTextcakra2", 1, [](Args a, int l) { return FABachTextcakra2(a[0], l); }},
      {"FABachText", 2, [](Args a, int) { return FABachText(a[0], a[1]); }},
      {"BachovP", 1, [](Args a, int) { return std::to_string(BachovP(a[0])); }},
      {"FAAApoc", 1, [](Args a, int) { return FAAApoc(a[0]); }},
      {"FAFRpoc", 1, [](Args a, int) { return FAFRpoc(a[0]); }},
      {"FACakraSOub", 1, [](Args a, int) { return FACakraSOub(a[0]); }},
      {"FAQInfsoub", 1, [](Args a, int) { return FAQInfsoub(a[0]); }},
      {"FADesiZv", 1, [](Args a, int) { return FADesiZv(a[0]); }},
  };
  for (const Function& f : kFunctions) {
    if (f.name != name) continue;
    // A known name with the wrong count throws instead of returning nullopt, so
    // Program::callFunction does not go on to the other catalogue modules.
    if (args.size() != f.arity)
      throw std::invalid_argument(std::string(name) + " takes " + std::to_string(f.arity) +
                                  " number(s), not " + std::to_string(args.size()));
    return f.call(args, language);
  }
  return std::nullopt;
}

}  // namespace catalogues
