/*
 * Turns the three detection program lists into the lines of batch, Elzap and CSV program files,
 * and writes the edited list in the same three formats. Each list holds frequency and minutes at
 * components 0 and 1, and header values at 1-based entries 70 to 73: the per-variant counts and,
 * in list 2, the detail choice. lists() reads those counts once per file, and each writer emits
 * entries in list order: main, detail, small. Nothing is written to disk; callers get the lines,
 * and Elzap entries whose frequency does not fit are returned in skipped lists instead.
 */
#include "output/program_files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/text_helpers.h"
#include "output/export_numbers.h"
#include "sys/numbers.h"

namespace output {

namespace {

// Counts read from the headers are clamped to 0..69, so a list never yields more than 69 entries.
constexpr int kPrograms = 69;
constexpr int kEditedEntries = records::kSlots;
const char* const kCsvHeader =
    "BlockName;FreqName;FreqType;FreqValueFrom;FreqValueTo;FreqValueStep;FreqValueTime";

// Lists 1 and 2 are written in kHz and list 3 in Hz; edited entries take their unit from a code.
enum class Unit { kHz, Hz };

const char* unitText(Unit unit) {
  return unit == Unit::kHz ? "kHz" : "Hz";
}

// Header entry n (1-based) of a list, [n][1].
double header(const DetectionPrograms& programs, int list, int entry) {
  // For example, header(programs, 2, 73) reads programs[1][72][0].
  return programs[list - 1][entry - 1][0];
}

// Round kept within lo..hi; a value that is not a number counts as lo.
long long clampedRound(double value, long long lo, long long hi) {
  // NaN is handled first because both comparisons below are false for it; infinities fall to lo or
  // hi, and with hi 69 a value of 71.6 gives 69.
  if (std::isnan(value)) return lo;
  if (value <= static_cast<double>(lo)) return lo;
  if (value >= static_cast<double>(hi)) return hi;
  return sys::Round(value);
}

struct Entry {
  double frequency;
  double minutes;
  Unit unit;
};

// The entries of lists 1, 2 (when there is a detail) and 3 that the variant writes.
struct Lists {
  std::vector<Entry> main, detail, small;
  bool hasDetail;
};

std::vector<Entry> listEntries(const DetectionPrograms& programs, int list, int count, Unit unit) {
  std::vector<Entry> entries;
  for (int e = 0; e < count; ++e)
    entries.push_back({programs[list - 1][e][0], programs[list - 1][e][1], unit});
  return entries;
}

Lists lists(const DetectionPrograms& programs, Variant variant) {
  Lists l;
  // When the detail choice is 0, programCount also returns 0 for list 2, so the detail list is
  // then empty.
  l.hasDetail = detailChoice(programs) > 0;
  l.main = listEntries(programs, 1, programCount(programs, 1, variant), Unit::kHz);
  l.detail = listEntries(programs, 2, programCount(programs, 2, variant), Unit::kHz);
  l.small = listEntries(programs, 3, programCount(programs, 3, variant), Unit::Hz);
  return l;
}

std::string batchLine(const std::string& name, const Entry& entry, const std::string& time) {
  return name + "\t\t" + frequencyText(entry.frequency) + "\t0\t" + unitText(entry.unit) + "\t0\t" + time +
         "\t0";
}

// The millihertz value of the Elzap fields: kHz rounded to whole hertz first. Empty when it does
// not fit the file's signed 32-bit field, which would otherwise wrap into another frequency.
std::optional<std::int32_t> millihertz(const Entry& entry) {
  // 12.3456 kHz scales to 12345.6, rounds to 12346 hertz and becomes 12346000; the same number in
  // Hz becomes 12346 millihertz. kHz values above about 2147.48 therefore leave the range and are
  // skipped.
  const double scaled = entry.frequency * 1000;
  if (!std::isfinite(scaled)) return std::nullopt;
  double value = sys::roundHalfEven(scaled);
  if (entry.unit == Unit::kHz) value *= 1000;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// Writes one group's entries; returns how many were written so the caller can put the count in
// front of them.
int elzapEntries(const std::vector<Entry>& entries, int percent, int& index, ElzapFile& file) {
  int written = 0;
  for (const Entry& entry : entries) {
    const std::optional<std::int32_t> h = millihertz(entry);
    if (!h) {
      // Skipped entries are left out of the lines and the count, and their frequency and unit text
      // are kept for the caller.
      file.skipped.push_back(entry.frequency);
      file.skippedUnits.emplace_back(unitText(entry.unit));
      continue;
    }
    // The same millihertz value fills both frequency fields; the time is whole raised minutes.
    const std::string hz = std::to_string(*h);
    file.lines.push_back("#," + std::to_string(index) + "," + hz + "," + hz + "," +
                         sys::IntToStr(raisedMinutes(entry.minutes, percent)) + ",0,10,0,0");
    ++index;
    ++written;
  }
  return written;
}

// A group's count line followed by its entries, the index starting at 0.
void elzapGroup(const std::string& name, const std::vector<Entry>& entries, int percent, ElzapFile& file) {
  // A placeholder keeps the count line ahead of the entries, since the count is known only after
  // skipping.
  const std::size_t at = file.lines.size();
  file.lines.emplace_back();
  int index = 0;
  const int written = elzapEntries(entries, percent, index, file);
  file.lines[at] = name + "," + std::to_string(written);
}

std::string csvLine(const Entry& entry, double lowestShown, const std::string& dayText, int percent) {
  // A frequency below 1, or NaN, is written as lowestShown: 1 for lists 1 and 2 and 10 for the
  // small list, so 0.5 in list 3 becomes "10.000". The time goes out in unrounded seconds.
  const double frequency = std::isnan(entry.frequency) || entry.frequency < 1 ? lowestShown : entry.frequency;
  const std::string f = frequencyText(frequency);
  return "0 NelvoTherapy " + dayText + ";17;" + unitText(entry.unit) + ";" + f + ";" + f + ";0.000;" +
         generalText(raisedSeconds(entry.minutes, percent)) + ";";
}

// The edited list's entries, the unit carried over from the previous entry for unknown codes.
std::vector<Entry> editedEntries(const records::Export& edited) {
  // A negative or oversized PC[0] is clamped to 0..records::kSlots before VHL is read.
  const int count = static_cast<int>(std::clamp<std::int32_t>(edited.PC[0], 0, kEditedEntries));
  std::vector<Entry> entries;
  Unit unit = Unit::kHz;
  for (int k = 0; k < count; ++k) {
    // Component 2 is a unit code: 1 selects kHz, 2 selects Hz, and any other value keeps the unit
    // of the entry before, which is kHz for the first entry.
    const double code = edited.VHL[k][2];
    if (code == 1) unit = Unit::kHz;
    if (code == 2) unit = Unit::Hz;
    entries.push_back({edited.VHL[k][0], edited.VHL[k][1], unit});
  }
  return entries;
}

}  // namespace

int detailChoice(const DetectionPrograms& programs) {
  // Rounded and clamped to 0..1000000; NaN counts as 0, which means no detail.
  return static_cast<int>(clampedRound(header(programs, 2, 73), 0, 1000000));
}

int programCount(const DetectionPrograms& programs, int list, Variant variant) {
  if (list == 2 && detailChoice(programs) <= 0) return 0;
  // Variant F reads header entry 71, variant M reads entry 72, and every other variant reads entry
  // 70.
  const int entry = variant == Variant::F ? 71 : variant == Variant::M ? 72 : 70;
  return static_cast<int>(clampedRound(header(programs, list, entry), 0, kPrograms));
}

bool variantIWritten(const DetectionPrograms& programs) {
  // Trunc(x) < 70 is x < 70 for every number; NaN fails both comparisons.
  const double all = header(programs, 1, 72);
  return all < 70 && clampedRound(header(programs, 1, 70), 0, kPrograms) > 0;
}

std::vector<std::string> batchFile(const DetectionPrograms& programs, Variant variant,
                                   const ProgramOptions& options, const AppendedFiles& appended) {
  const Lists l = lists(programs, variant);
  // Batch times use pricistPercent and whole minutes, while the Elzap, CSV and edited files use
  // plusRifePercent.
  const auto time = [&](const Entry& entry) {
    return sys::IntToStr(raisedMinutes(entry.minutes, options.pricistPercent));
  };
  std::vector<std::string> lines{"[Nelvo Komplex]"};
  for (std::size_t e = 0; e < l.main.size(); ++e)
    lines.push_back(batchLine("Nelvo" + std::to_string(e + 1), l.main[e], time(l.main[e])));
  if (l.hasDetail) {
    // Only Bracket grouping gives the detail and small lists their own bracketed group lines;
    // otherwise all entries stay under [Nelvo Komplex].
    if (options.grouping == Grouping::Bracket) lines.push_back("[Nelvo " + options.detailName + "]");
    for (std::size_t e = 0; e < l.detail.size(); ++e)
      lines.push_back(
          batchLine("Nelvo " + options.detailName + std::to_string(e + 1), l.detail[e], time(l.detail[e])));
  }
  if (options.grouping == Grouping::Bracket) lines.push_back("[Nelvo small]");
  for (std::size_t e = 0; e < l.small.size(); ++e)
    lines.push_back(batchLine("Nelvo sml" + std::to_string(e + 1), l.small[e], time(l.small[e])));
  // In mode "Σ" the Power and extension programs join the one group: their group lines go.
  const auto append = [&](const std::optional<std::vector<std::string>>& file, bool dropGroups) {
    // An absent file adds nothing; with dropGroups, any line containing '[' is left out, not only
    // group headings.
    if (!file) return;
    for (const std::string& line : *file)
      if (!dropGroups || line.find('[') == std::string::npos) lines.push_back(line);
  };
  const bool sigma = options.grouping == Grouping::Sigma;
  append(appended.power, sigma);
  append(appended.extension, sigma);
  // The follow-up file keeps its group lines in every mode, and [STOP] always ends the file.
  append(appended.followUp, false);
  lines.push_back("[STOP]");
  return lines;
}

ElzapFile elzapFile(const DetectionPrograms& programs, Variant variant, const ProgramOptions& options) {
  const Lists l = lists(programs, variant);
  const int percent = options.plusRifePercent;
  ElzapFile file;
  // Bracket grouping writes a count line for each group and restarts the index at 0 in each; the
  // small group is numbered 2 when there is a detail and 1 when there is not.
  if (options.grouping == Grouping::Bracket) {
    elzapGroup("0,NelvoTherapy", l.main, percent, file);
    if (l.hasDetail) elzapGroup("1," + core::bezdiakr(options.detailName), l.detail, percent, file);
    elzapGroup(l.hasDetail ? "2,NelvoSmall" : "1,NelvoSmall", l.small, percent, file);
    return file;
  }
  // Otherwise one count line covers all lists and the index runs on: 3 main and 2 small entries
  // with one skipped give "0,NelvoTherapy,4" and indices 0 to 3.
  file.lines.emplace_back();
  int index = 0;
  int written = elzapEntries(l.main, percent, index, file);
  if (l.hasDetail) written += elzapEntries(l.detail, percent, index, file);
  written += elzapEntries(l.small, percent, index, file);
  file.lines[0] = "0,NelvoTherapy," + std::to_string(written);
  return file;
}

std::vector<std::string> csvFile(const DetectionPrograms& programs, Variant variant,
                                 const ProgramOptions& options) {
  const Lists l = lists(programs, variant);
  std::vector<std::string> lines{kCsvHeader};
  for (const Entry& entry : l.main)
    lines.push_back(csvLine(entry, 1, options.dayText, options.plusRifePercent));
  for (const Entry& entry : l.detail)
    lines.push_back(csvLine(entry, 1, options.dayText, options.plusRifePercent));
  for (const Entry& entry : l.small)
    lines.push_back(csvLine(entry, 10, options.dayText, options.plusRifePercent));
  return lines;
}

std::vector<std::string> editedBatchFile(const records::Export& edited, const ProgramOptions& options) {
  const std::vector<Entry> entries = editedEntries(edited);
  std::vector<std::string> lines{"[Nelvo EDIT]"};
  for (std::size_t k = 0; k < entries.size(); ++k)
    lines.push_back(batchLine("Nelvo" + std::to_string(k + 1), entries[k],
                              generalText(raisedSeconds(entries[k].minutes, options.plusRifePercent))));
  lines.push_back("[STOP]");
  return lines;
}

ElzapFile editedElzapFile(const records::Export& edited, const ProgramOptions& options) {
  ElzapFile file;
  // The edited list is always written as one group, whatever the grouping.
  elzapGroup("0,NelvoTherapy", editedEntries(edited), options.plusRifePercent, file);
  return file;
}

std::vector<std::string> editedCsvFile(const records::Export& edited, const ProgramOptions& options) {
  std::vector<std::string> lines{kCsvHeader};
  for (const Entry& entry : editedEntries(edited))
    lines.push_back(csvLine(entry, 1, options.dayText, options.plusRifePercent));
  return lines;
}

std::string protocolDetailName(const std::string& detailName, Grouping grouping, bool elzapFilesWritten,
                               bool csvFilesWritten) {
  // The folded name is returned only for Bracket grouping when Elzap files were written and CSV
  // files were not, matching the folded group name that elzapFile writes.
  if (grouping == Grouping::Bracket && elzapFilesWritten && !csvFilesWritten)
    return core::bezdiakr(detailName);
  return detailName;
}

}  // namespace output
