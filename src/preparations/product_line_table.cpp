/*
 * Holds the seventeen dialog rows and derives from the catalogue each dialog's preparation
 * numbers, check-box names, caption and labels. A row is looked up by its form name, and "T"
 * followed by that name selects the catalogue's block of numbers and texts. boxGrid sizes the
 * check-box layout by running every label, in every language, through boxLabel and
 * textWidthEstimate. saveSwitches writes one switch marker per number, in the order the numbers
 * are given.
 */
#include <algorithm>
#include <map>
#include <stdexcept>

#include "catalogues/product_catalogues.h"
#include "core/catalogue.h"
#include "core/settings_files.h"
#include "preparations/product_line_dialog.h"
#include "sys/unicode.h"

namespace preparations {

namespace {

constexpr ProductLineDialogRow kRows[] = {
    {"Form10", "Unit10", "DopButt", "Praparaty", true, false},
    {"Form11", "Unit11", "DopButt", "Praparaty2", true, false},
    {"Form12", "Unit12", "DopButt", "Koloidni", true, false},
    {"Form13", "Unit13", "DopButt", "QuantumMinerals", true, false},
    {"Form14", "Unit14", "DopButt", "Praparaty3", true, false},
    {"Form15", "Unit15", "DopButt", "FinClub", true, false},
    {"Form16", "Unit16", "DopButt", "LR", true, false},
    {"Form19", "Unit19", "DopButt", "BenedictusP", true, false},
    {"Form20", "Unit20", "DopButt", "Zelene", true, false},
    {"Form22", "Unit22", "DopButt", "Dedek", true, false},
    {"Form24", "Unit24", "CheckBox", "HealthDetox", false, true},
    {"Form28", "Unit28", "CheckBox", "Mycomedika", false, false},
    {"Form29", "Unit29", "CheckBox", "Harmonelo", false, false},
    {"Form30", "Unit30", "CheckBox", "NuSkin", false, false},
    {"Form31", "Unit31", "CheckBox", "NastrZdr", false, false},
    {"Form32", "Unit32", "CheckBox", "Starlife", false, false},
    {"Form33", "Unit33", "CheckBox", "Zinzino", false, false},
};

// Labels the dialogs always showed otherwise than the supplement's name, in every language.
const std::map<int, std::string_view>& labelSpellings() {
  // Built once on first use. These spellings are returned before any suffix stripping or hyphen
  // padding, so they show exactly as written in every language.
  static const std::map<int, std::string_view> spellings = {
      {42, "Vitamin C------"},           {53, "SeleniTtabs ----"},     {63, "Lifetakt Protein Power"},
      {64, "Lifetakt Reishi Plus"},      {65, "Lifetakt Super Omega"}, {66, "Lifetakt Vite Active Red"},
      {103, "Artenzym s pycnogenolem "}, {112, "Gelahit Formule 1"},   {131, "Pampeliška s křemelinou"},
      {139, "ŽELEZO vitamin komplex"},   {311, "Mai-rei Shiake Star"},
  };
  return spellings;
}

// The dialogs' own window holds no supplier suffix: the whole dialog is that supplier's.
constexpr std::string_view kHealthDetoxSuffix = "/HD";

// Short names get a leader of hyphens to a common width, a name of 11 characters or more none.
constexpr std::size_t kLeaderWidth = 14;
// With a width of 14 and at least 3 hyphens after the space, only names of up to 10 code points
// are padded. A 5-code-point name becomes the name, a space and 9 hyphens; an 11-code-point name
// stays bare because 11+1+3 > 14.
constexpr std::size_t kLeaderMin = 3;

// Counts code points rather than bytes, so a two-byte "č" pads like one letter; nextCodePoint
// moves pos past each one.
std::size_t codePoints(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) sys::nextCodePoint(text, pos);
  return count;
}

// "T" and the form's name, appended rather than concatenated: gcc 12 warns of a false overlap in
// `"T" + std::string(...)` in a release build.
std::string dialogClassOf(const ProductLineDialogRow& row) {
  std::string name = "T";
  name += row.form;
  return name;
}

// Throws std::logic_error when no catalogue block has this dialog's class name, instead of
// returning a dialog with no texts.
const catalogues::SupplementDialog& supplementDialog(const ProductLineDialogRow& row) {
  const std::string dialogClass = dialogClassOf(row);
  for (const catalogues::SupplementDialog& dialog : catalogues::supplementDialogs())
    if (dialog.form == dialogClass) return dialog;
  throw std::logic_error("no block of preparations for " + dialogClass);
}

}  // namespace

std::span<const ProductLineDialogRow> productLineDialogs() {
  return kRows;
}

// An exact match against the table. The returned pointer is into the static array, so it stays
// valid for the whole run.
const ProductLineDialogRow* findProductLineDialog(std::string_view form) {
  for (const ProductLineDialogRow& row : kRows)
    if (row.form == form) return &row;
  return nullptr;
}

std::vector<int> dialogNumbers(const ProductLineDialogRow& row) {
  return catalogues::supplementNumbers(dialogClassOf(row));
}

std::string boxName(const ProductLineDialogRow& row, int number) {
  return std::string(row.boxPrefix) + std::to_string(number);
}

std::string dialogCaption(const ProductLineDialogRow& row, int language) {
  const catalogues::SupplementDialog& dialog = supplementDialog(row);
  // A zero caption text means the catalogue keeps the designed caption; otherwise the caption is
  // the text from core::FATisk for the row's unit, followed by the catalogue's suffix.
  if (dialog.captionText == 0) return std::string(dialog.designCaption);
  return core::FATisk(row.unit, dialog.captionText, language) + std::string(dialog.captionSuffix);
}

std::string boxLabel(const ProductLineDialogRow& row, int number, int language) {
  if (auto it = labelSpellings().find(number); it != labelSpellings().end()) return std::string(it->second);
  std::string name = catalogues::FADoplnky(number, language);
  // Only the row with leaflets drops this suffix.
  if (row.leaflets && name.ends_with(kHealthDetoxSuffix))
    name.resize(name.size() - kHealthDetoxSuffix.size());
  if (!row.paddedLabels) return name;
  const std::size_t length = codePoints(name);
  if (length + 1 + kLeaderMin > kLeaderWidth) return name;
  return name + " " + std::string(kLeaderWidth - length, '-');
}

int textWidthEstimate(std::string_view text) {
  // Capitals and the widest small letters take about twice a narrow letter's room; the estimate
  // errs on the wide side, as the fonts of the platforms differ.
  int width = 0;
  // Example: "Ab" is 9 for the capital plus 7 for the ordinary small letter, 16 in all.
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = sys::nextCodePoint(text, pos);
    if (c == U' ' || c == U'.' || c == U',' || c == U'i' || c == U'l' || c == U'j' || c == U'!' ||
        c == U'\'' || c == U'í' || c == U'I' || c == U'-' || c == U'(' || c == U')' || c == U'/' ||
        c == U't' || c == U'f' || c == U'r')
      width += 4;
    else if ((c >= U'A' && c <= U'Z') || c == U'm' || c == U'w' || c == U'M' || c == U'W' || c == U'%' ||
             c == U'&' || c == U'Ž' || c == U'Š' || c == U'Č' || c == U'Ř' || (c >= 0x410 && c <= 0x42F))
      width += 9;
    else
      width += 7;
  }
  return width;
}

BoxGrid boxGrid(const ProductLineDialogRow& row) {
  const std::vector<int> numbers = dialogNumbers(row);
  BoxGrid grid;
  // An empty block still gets one column and one row. Its widest label stays 0, so its columnWidth
  // is 28.
  const int count = std::max(1, static_cast<int>(numbers.size()));
  // Example: 30 numbers give (30+13)/14 = 3 columns and (30+2)/3 = 10 rows. Spreading the boxes
  // evenly keeps the rows under kMaxRows.
  grid.columns = (count + BoxGrid::kMaxRows - 1) / BoxGrid::kMaxRows;
  grid.rows = (count + grid.columns - 1) / grid.columns;
  int widest = 0;
  for (int number : numbers)
    for (int language = 0; language < core::kLanguageCount; ++language)
      widest = std::max(widest, textWidthEstimate(boxLabel(row, number, language)));
  // The box and its gap before the label, and room to the next column.
  grid.columnWidth = widest + 28;
  return grid;
}

void saveSwitches(const std::vector<std::pair<int, bool>>& states) {
  for (const auto& [number, on] : states) {
    const std::string file = catalogues::preparationSwitchFile(number);
    // Throws std::invalid_argument before touching this number; markers already set for earlier
    // entries stay as they are.
    if (file.empty()) throw std::invalid_argument("no switch file for preparation " + std::to_string(number));
    core::settings::setMarker(file, on);
  }
}

}  // namespace preparations
