// The names the export writes under: the day text, the name stems, the twelve program file names
// in the three name forms, the two protocol names and the program and protocol folders.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sys/datetime.h"

namespace output {

// The day text of the file names from a date's short text: the first field of the date (11 for
// 11.12.2026, 2026 for 2026-12-11); with the year first the last two characters of the date,
// a lone last digit with a leading zero (2026-12-05 and 2026-12-5 both give 05).
std::string dayText(std::string_view shortDateText, bool yearFirst);
// The same for a date in the short date format in force.
std::string dayText(sys::TDateTime date, bool yearFirst);

// The name stems from the client's export stem (ExportFr, "F" + surname + name letters) and the
// day text. The flag is PosF.dat: the variant letter after the name instead of in front.
struct NameStems {
  std::string uneverz;  // the stem without its first letter, followed by the day
  std::string f;        // variant F
  std::string l;        // variant L, the edited list
  std::string m;        // variant M, all programs
  std::string i;        // variant I, the ideal set
};
NameStems nameStems(std::string_view exportStem, std::string_view day, bool posF);

enum class FileKind { Batch, Csv, Elzap };
// The variant letter of a file name; L is the edited list.
enum class NameVariant { F, L, M, I };

// The file name (without folder) of one kind and variant. posF2 counts only together with posF.
std::string exportFileName(const NameStems& stems, FileKind kind, NameVariant variant, bool posF, bool posF2);

// The day's protocol of the client and the client's running summary (without folder).
std::string protocolFileName(std::string_view clientIdentity, std::string_view day);
std::string summaryFileName(std::string_view clientIdentity);
// The summary's working copy.
inline constexpr std::string_view kSummaryCopyPath = R"(C:\WooFqDaz9\SUMAsumNelvo.txt)";

// The export folder from the first line of 0cestaEx.txt: trailing blanks removed (one character
// always stays) and "\" appended unless it ends with one. Nothing for an empty line.
std::optional<std::string> exportFolderFromLine(std::string_view firstLine);

// The program folder P and the protocol folder Q, each ending in "\". clientFolder is the
// folder of the client under the export folder (ending in "\"), empty without an export folder.
struct ExportFolders {
  std::string clientFolder;
  std::string program;
  std::string protocol;
};
// exportFolder: the result of exportFolderFromLine, nothing when 0cestaEx.txt is missing;
// subFolders: 0podadr.txt exists.
ExportFolders exportFolders(const std::optional<std::string>& exportFolder, std::string_view clientFolderName,
                            bool subFolders);

inline constexpr std::string_view kDefaultProgramFolder = R"(C:\NelvoTherapy\Program\)";
inline constexpr std::string_view kDefaultProtocolFolder = R"(C:\NelvoTherapy\Protocol\)";

}  // namespace output
