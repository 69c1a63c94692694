// What the overview windows show of a client's detections, as plain functions of the stored
// arrays: the pages of ten detections, the strip's column of one detection, the program list,
// the state pictures and the body picture of the lower area.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "preparations/list_fills.h"
#include "records/results_store.h"

namespace views {

using ProgramSlot = records::ProgramLists::value_type;  // [list 0..4][entry 0..72][frequency, minutes]

// Detections a page of the strip shows.
inline constexpr int kPageColumns = 10;

// The pages of n detections: (n - 1) div 10 + 1, one page for none.
int pageCount(int detections);

// The first and last detection of page p (1-based), the last limited to n; last < first when the
// page holds none.
struct Page {
  int first = 1;  // Dolindx
  int last = 0;   // Horindx
};
Page pageOf(int detections, int page);

// The detection of column `column` (0..9) of the page beginning at `first`; beyond the last
// detection, the page's first one.
int chosenDetection(int detections, int first, int column);

// The first `count` characters of s (code points, not bytes).
std::string firstChars(std::string_view s, std::size_t count);

// One column of the strip for the detection in `slot` (1-based).
struct StripColumn {
  std::string date;
  std::string chakraPicture;             // most burdened chakra
  std::string levelPicture;              // burden level
  std::string detail;                    // body detail of the scan
  std::string level;                     // burden level as a number
  std::string productLine;               // first product line, 13 characters
  std::string powerProgram;              // follow-up Power program, 13 characters
  std::string followUpProgram;           // follow-up program of the device, 13 characters
  std::string programsPicture;           // by the number of main programs generated
  std::vector<std::string> frequencies;  // the first five main programs
};
StripColumn stripColumn(const records::ResultsStore& store, int slot, int language);

// The first main-program frequencies of a detection (at most 5, as many as the list's standard
// set holds), three decimals, padded for the narrow list.
std::vector<std::string> firstFrequencies(const ProgramSlot& programs);

// The program list of the lower area: the heading, the two follow-up programs, an empty row, the
// main and second programs and, with a body detail, the detail programs; each with its mark.
// A row's `entry` is its own index where a click toggles a mark (rows 1, 2, 4, 5, 6), else 0.
preparations::Rows programRows(const preparations::FindingSlot& zat, const ProgramSlot& programs,
                               int language, const std::string& module);

// The Body detail chosen at the scan (list 2 [73][1] rounded).
int detailChoice(const ProgramSlot& programs);

// The pictures of the state before (`Image1`) and after (`Imgakt`) by the state before, percent.
struct StatePictures {
  std::string before;
  std::string after;
};
StatePictures statePictures(int pocA);

// The body picture with the most burdened chakra 1..7 marked; empty for any other number.
std::string bodyPicture(int chakra);

}  // namespace views
