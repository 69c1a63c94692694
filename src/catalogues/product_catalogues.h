// Supplements and product lines: the catalogues that name a detection's recommended supplements
// (by preparation number) and the products it picked for each of the ten product lines. The
// texts are the name tables data/supplements.tsv and data/product_lines.tsv; this file adds the
// few rules that are not plain lookups and the grouping of supplements into selection dialogs.
#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace catalogues {

// A supplement's name by preparation number; "???????" for a number without an entry.
std::string FADoplnky(int volba, int language);

// A product line's name (1..10); empty for any other number.
std::string FAPreptech(int volba, int language);

inline constexpr int kProductLines = 10;

// The settings file whose existence switches product line `line` (1..10) on for the detection
// generator, as a Windows path; empty for any other number.
std::string productLineSwitchFile(int line);
// Product line `volba` switched on: its switch file exists (false outside 1..10).
bool FAZapnut(int volba);

// Preparation numbers that can be switched on for the detection generator.
inline constexpr int kSwitchablePreparations = 400;
// The empty file whose existence switches preparation `volba` (1..400) on; empty otherwise.
std::string preparationSwitchFile(int volba);
// Preparation `volba` switched on (false outside 1..400).
bool FAZapnutDopl(int volba);
// The same answer for every number at once, from one listing of the switch folder: a scan asks
// about a thousand positions. Index = preparation number.
std::bitset<kSwitchablePreparations + 1> switchedOnPreparations();

// The product catalogues: product index in, name out; empty for an index without an entry.
std::string FASchuss1(int volba, int language);
std::string FASchuss2(int volba, int language);
std::string FAJoal1(int volba, int language);
std::string FAJoal2(int volba, int language);
std::string FAEnergy1(int volba, int language);
std::string FAEnergy2(int volba, int language);
std::string FANadeje(int volba, int language);
std::string FABiol(int volba, int language);  // 19 shows the text of 18
std::string FABioldav(int volba, int language);
std::string FAdoTERRA1(int volba, int language);
std::string FAdoTERRA2(int volba, int language);
std::string FAdoTERRA3(int volba, int language);
std::string FAAustralske1(int volba, int language);
std::string FAAustralske2(int volba, int language);
std::string FAHerbalExtracts(int volba, int language);
std::string FADiochi1(int volba, int language);
std::string FADiochi2(int volba, int language);
std::string FADiochi3(int volba, int language);
std::string FADiochi4(int volba, int language);

// Preparation numbers first..last.
struct NumberRange {
  int first;
  int last;
};

// A selection dialog and the block of preparation numbers it switches.
struct SupplementDialog {
  std::string_view form;  // "TForm10"
  // The caption at run time: text `captionText` of the text catalogue followed by
  // `captionSuffix`; 0 where the dialog keeps `designCaption`.
  int captionText;
  std::string_view captionSuffix;
  std::string_view designCaption;  // empty where the dialog has none of note
  std::span<const NumberRange> numbers;
};

// The selection dialogs, TForm10 to TForm33.
std::span<const SupplementDialog> supplementDialogs();

// The preparation numbers of dialog `form`'s block in table order; empty for another form.
std::vector<int> supplementNumbers(std::string_view form);

// The dialog whose block holds preparation number `number`; empty for a number that no dialog
// switches (901, the gaps of the numbering).
std::string_view supplementDialogOf(int number);

// The catalogue functions above by name, for the script driver: nullopt for a name this file
// does not define; throws std::invalid_argument unless there is exactly one argument.
std::optional<std::string> callProductFunction(std::string_view name, const std::vector<int>& args,
                                               int language);

// The names callProductFunction knows.
std::span<const std::string_view> productFunctionNames();

}  // namespace catalogues
