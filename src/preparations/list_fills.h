// The preparation lists of one detection as rows: supplements, product lines with their products,
// vitamins and minerals, burdens, own preparations, vegetotest items and pathogens. Each fill is a
// plain function of one slot of the stored arrays (records/results_store.h) and a few options, so
// that the preparations window, the main window's lists and the overview windows show the same
// rows. The caller passes the slot index of the detection it shows: store.VVZAT[d - 1] and so on.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/results_store.h"

namespace preparations {

// One detection's slot of each stored array.
using FindingSlot = records::FindingLists::value_type;          // [list 0..4][entry 0..52][3]
using PreparationSlot = records::PreparationLists::value_type;  // [entry 0..999][number, score, mark]
using LinePickSlot = records::LinePicks::value_type;            // [line - 1][slot - 1]
using PathogenSlot = records::PathogenLists::value_type;        // [entry 0..1999][number, score, mark]

// Findings lists of a slot (0-based): burdens, product lines, chakras with Q Informatika,
// vegetotest items, vitamins and minerals.
inline constexpr int kBurdenList = 0;
inline constexpr int kProductLineList = 1;
inline constexpr int kChakraList = 2;
inline constexpr int kVegetotestList = 3;
inline constexpr int kVitaminList = 4;
// Entry 53 of a findings list holds its count; 52 entries at most.
inline constexpr int kListHeader = 52;
inline constexpr int kMostFindings = 52;
// Entries of the chakra list that carry the Q Informatika score ([2]) and colour, follow-up flag
// and mark.
inline constexpr int kQScoreEntry = 48;
inline constexpr int kQColourEntry = 49;
// Shown entries: supplements 1..999 (the 1000th is never shown), own preparations 1..1999,
// burdens 1..50.
inline constexpr int kShownSupplements = 999;
inline constexpr int kShownOwnPreparations = 1999;
inline constexpr int kBurdenEntries = 50;

// Separator rows: runs of underscores.
inline constexpr std::size_t kListRule = 29;     // supplements, vitamins, own preparations
inline constexpr std::size_t kProductRule = 36;  // the product list of the "<<>>" view
inline constexpr std::size_t kNameRule = 18;     // name columns of burdens and product lines
inline constexpr std::size_t kPercentRule = 4;   // their percentage columns

// A shown row. `entry` is the 1-based position of the stored entry the row shows (0 for an empty,
// heading or separator row); `number` is that entry's number ([1]: preparation, line or item
// number), by which a mark finds its entry again after the list was re-sorted.
struct ListRow {
  std::string text;
  int entry = 0;
  int number = 0;
  bool separator = false;
  bool qInformatika = false;  // the Q Informatika row of the product-line column

  bool clickable() const { return entry > 0 || qInformatika; }
};
using Rows = std::vector<ListRow>;

// The texts of the rows, as a list box holds them.
std::vector<std::string> rowTexts(const Rows& rows);

// Where the one separator row of a list stands among its shown (non-zero) scores, in list order:
// 0, at the top, when the first score is below `limit`; otherwise after the last score at or
// above `limit` when a score below `limit` follows it; nullopt when there is none.
std::optional<std::size_t> separatorPosition(std::span<const int> shownScores, int limit);

// What every fill needs besides the arrays.
struct FillOptions {
  int language = 0;    // Languagem
  int limit = 80;      // the separator threshold, percent
  bool marks = true;   // rows begin with the mark prefix (the preparations window)
  std::string module;  // the text catalogue module of the window ("Unit5", "Unit1")
  // The overview windows show shorter lists with longer name rules: the last entry a list may
  // show (0: the list's own range) and the separator of the name columns of product lines and
  // burdens.
  int lastEntry = 0;
  std::size_t nameRule = kNameRule;
};

// Supplements in list order, entries 1..999 (or 1..lastEntry) with a non-zero score, with the
// separator:
// "•  " or four blanks, one blank, "85 %  Name" (without marks: "85 %  Name").
Rows supplementRows(const PreparationSlot& prep, const FillOptions& o, bool separators = true);
// The stable sorts of the entries 1..999 that the lists can show (whole triples move; the 1000th
// stays in place): ascending preparation number; descending score.
void sortByNumber(PreparationSlot& prep);
void sortByScore(PreparationSlot& prep);
// Number order: sorts the working slot by number, lists it without separator, then sorts it by
// score again (equal scores end in ascending number).
Rows supplementRowsByNumber(PreparationSlot& working, const FillOptions& o);

// Vitamins and minerals, entries 1..count (at most lastEntry), with the separator.
Rows vitaminRows(const FindingSlot& zat, const FillOptions& o);

// The Q Informatika score as the lists show it: 0 reads as 95.
int qInformatikaScore(const FindingSlot& zat);

// The two product-line columns of the "VV" view (names with marks, percentages): an empty row,
// the Q Informatika row, then the product lines with a non-zero score and the separator.
struct Columns {
  Rows names;
  Rows percents;
};
Columns productLineColumns(const FindingSlot& zat, const FillOptions& o);

// The product groups of the "VV" view under their headings, in product-line order: the
// Q Informatika colour (and its follow-up), then for each shown line its heading and products,
// each group closed by an empty row.
Rows productGroupRows(const FindingSlot& zat, const LinePickSlot& picks, const FillOptions& o);

// The products picked for one product line, as the "<<>>" view names them (Bioligo without its
// dosages); empty when the line's condition is not met.
std::vector<std::string> productNames(int line, const LinePickSlot& picks, int language);

// The "<<>>" view: the Q Informatika row (and its follow-up row), then for each product line with
// a non-zero score the rows of its products: "85 % Name", with " /" and the line's name when
// `lineSuffix`. The separator stands between the lines' groups.
Rows pckPrepRows(const FindingSlot& zat, const LinePickSlot& picks, const FillOptions& o, bool lineSuffix);

// Burdens 1..50 (at most lastEntry) with a non-zero score when the detection has any: names and "85 %".
// Separators in both columns only with `separators` (datZatPr.dat); without it the percentage column is
// empty.
Columns burdenColumns(const FindingSlot& zat, const FillOptions& o, bool separators);

// A line of a names file by its 1-based number; empty for 0 or a number beyond the file.
std::string_view namedLine(std::span<const std::string> lines, int number);

// Own preparations 1..1999 with a non-zero score, named by the lines of Preparat.txt, with the
// separator.
Rows ownPreparationRows(const PathogenSlot& natog, std::span<const std::string> names, const FillOptions& o);

// Vegetotest items 1..count with a non-zero score, named by the lines of the client's vegetotest
// file; no separator.
Rows vegetotestRows(const FindingSlot& zat, std::span<const std::string> names, const FillOptions& o);

// Pathogens: for each line of Patgn0.txt (at most 2000) the name numbered by the entry at the
// same position.
std::vector<std::string> pathogenRows(const PathogenSlot& patog, std::span<const std::string> names);

}  // namespace preparations
