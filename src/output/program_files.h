// The program files of an export: the batch file for the generator and its companion tool, the
// Elzap file (millihertz, comma-separated) and the CSV file, each in the variants F (programs
// shown), M (all generated), I (the ideal set) and L (a list edited in the results editor).
// Plain functions of values: they return the lines (UTF-8, no line ends); the caller encodes
// them for the file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/results_store.h"

namespace output {

// The grouping mode of the export panel's radio group: items 0 "X", 1 "[", 2 "Σ".
enum class Grouping { X, Bracket, Sigma };
// Which count of each list a file uses: F entry 71, M entry 72, I entry 70.
enum class Variant { F, M, I };

// The five program lists of one detection (0-based: list 1 is [0], entry e is [e-1]).
using DetectionPrograms = records::ProgramLists::value_type;

struct ProgramOptions {
  Grouping grouping = Grouping::X;
  int pricistPercent = 0;   // added to the times of the batch files
  int plusRifePercent = 0;  // added to the times of the Elzap, CSV and edited-list files
  std::string detailName;   // the body detail's name in the user's language (used when d > 0)
  std::string dayText;      // the day text of the file names, also written into the CSV rows
};

// The appended program files' lines as read; absent when the file is not appended or missing.
struct AppendedFiles {
  std::optional<std::vector<std::string>> power, extension, followUp;
};

// The Detail choice d: Round(list 2 [73][1]); 0 when not a number or not above 0.
int detailChoice(const DetectionPrograms& programs);
// The programs a file writes from list 1, 2 or 3: the variant's count rounded halves to even and
// kept within 0..69; list 2 gives 0 when the Detail choice is not above 0.
int programCount(const DetectionPrograms& programs, int list, Variant variant);
// Whether the variant-I files are written (when the M files are): Trunc(list 1 [72][1]) < 70
// and Round(list 1 [70][1]) > 0.
bool variantIWritten(const DetectionPrograms& programs);

std::vector<std::string> batchFile(const DetectionPrograms& programs, Variant variant,
                                   const ProgramOptions& options, const AppendedFiles& appended);

// An Elzap file's lines and the frequencies left out because their millihertz value does not fit
// the file's signed 32-bit field (or is not a number); the group counts and the running index
// count only the entries written.
struct ElzapFile {
  std::vector<std::string> lines;
  std::vector<double> skipped;            // in the unit of its list
  std::vector<std::string> skippedUnits;  // "kHz" or "Hz", one for each skipped frequency
};
ElzapFile elzapFile(const DetectionPrograms& programs, Variant variant, const ProgramOptions& options);

std::vector<std::string> csvFile(const DetectionPrograms& programs, Variant variant,
                                 const ProgramOptions& options);

// Variant L, from the results editor's record: entries 1..PC[1] (at most 70), unit code 1 kHz,
// 2 Hz; any other code keeps the previous entry's unit (kHz before the first).
std::vector<std::string> editedBatchFile(const records::Export& edited, const ProgramOptions& options);
ElzapFile editedElzapFile(const records::Export& edited, const ProgramOptions& options);
std::vector<std::string> editedCsvFile(const records::Export& edited, const ProgramOptions& options);

// The detail name the protocols show after the program files of a detection with a detail:
// without diacritics when the Elzap files were written in grouping mode "[" and no CSV files
// followed; otherwise as given.
std::string protocolDetailName(const std::string& detailName, Grouping grouping, bool elzapFilesWritten,
                               bool csvFilesWritten);

}  // namespace output
