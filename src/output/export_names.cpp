/*
 * Builds the export's file and folder names as plain strings. dayText reduces a date's short text
 * to its day field, nameStems joins the client's stem and that day into the four variant stems,
 * and exportFileName adds the suffix for the file kind. The folder functions turn the first line
 * of the folder file into the program and protocol folders. Nothing here touches the file system;
 * the marker-file flags arrive as parameters.
 */
#include "output/export_names.h"

#include <cctype>

namespace output {

std::string dayText(std::string_view shortDateText, bool yearFirst) {
  // Only the first 40 characters are looked at.
  const std::string full(shortDateText.substr(0, 40));
  if (yearFirst) {
    // For year-first text, an empty text gives "0" and a single character "7" gives "07".
    if (full.empty()) return "0";
    if (full.size() >= 2 && std::isdigit(static_cast<unsigned char>(full[full.size() - 2])))
      return full.substr(full.size() - 2);
    // Appended, not prefixed: GCC 12 takes a prefix for an overlapping copy.
    std::string day = "0";
    day += full.back();
    return day;
  }
  // Every position is taken from the unchanged text; the cuts then run in this order, each on
  // what the one before left.
  std::string day = full;
  for (char separator : {'.', '/', '-', ':'}) {
    // With "11/12.2026" the '.' at 5 first cuts the text to "11/12", then the '/' at 2 cuts it to
    // "11"; a position at or past what is left is skipped.
    const auto at = full.find(separator);
    if (at == std::string::npos || at >= day.size()) continue;
    day.erase(at, 12);
  }
  return day;
}

std::string dayText(sys::TDateTime date, bool yearFirst) {
  return dayText(sys::DateToStr(date), yearFirst);
}

NameStems nameStems(std::string_view exportStem, std::string_view day, bool posF) {
  NameStems stems;
  // An empty stem stays empty instead of being cut. For stem "FAbc" and day "11", uneverz is
  // "Abc11".
  const std::string_view rest = exportStem.empty() ? exportStem : exportStem.substr(1);
  stems.uneverz = std::string(rest) + std::string(day);
  if (posF) {
    stems.f = stems.uneverz + "F";
    stems.l = stems.uneverz + "L";
    stems.m = stems.uneverz + "M";
    stems.i = stems.uneverz + "I";
  } else {
    // Without PosF the F stem keeps the stem's own first letter ("FAbc11"), and the other stems
    // put their letter in front ("LAbc11").
    stems.f = std::string(exportStem) + std::string(day);
    stems.l = "L" + stems.uneverz;
    stems.m = "M" + stems.uneverz;
    stems.i = "I" + stems.uneverz;
  }
  return stems;
}

std::string exportFileName(const NameStems& stems, FileKind kind, NameVariant variant, bool posF,
                           bool posF2) {
  const char* letter = "F";
  const std::string* stem = &stems.f;
  switch (variant) {
    case NameVariant::F:
      break;
    case NameVariant::L:
      letter = "L", stem = &stems.l;
      break;
    case NameVariant::M:
      letter = "M", stem = &stems.m;
      break;
    case NameVariant::I:
      letter = "I", stem = &stems.i;
      break;
  }
  // With both flags the letter moves behind the kind word ("Abc11csvF.csv"); with PosF alone the
  // variant stem is used, which gives "Abc11Fcsv.csv".
  if (posF && posF2) {
    switch (kind) {
      case FileKind::Batch:
        return stems.uneverz + letter + ".txt";
      case FileKind::Csv:
        return stems.uneverz + "csv" + letter + ".csv";
      case FileKind::Elzap:
        return stems.uneverz + "Elzap" + letter + ".txt";
    }
  }
  switch (kind) {
    case FileKind::Batch:
      return *stem + ".txt";
    case FileKind::Csv:
      return *stem + "csv.csv";
    case FileKind::Elzap:
      return *stem + "Elzap.txt";
  }
  // Reached only for a FileKind value outside the three listed.
  return {};
}

std::string protocolFileName(std::string_view clientIdentity, std::string_view day) {
  return std::string(clientIdentity) + std::string(day) + ".txt";
}

std::string summaryFileName(std::string_view clientIdentity) {
  return std::string(clientIdentity) + " SUMA.txt";
}

std::optional<std::string> exportFolderFromLine(std::string_view firstLine) {
  if (firstLine.empty()) return std::nullopt;
  std::string folder(firstLine);
  while (folder.size() > 1 && folder.back() == ' ') folder.pop_back();
  if (folder.back() != '\\') folder += '\\';
  return folder;
}

ExportFolders exportFolders(const std::optional<std::string>& exportFolder, std::string_view clientFolderName,
                            bool subFolders) {
  ExportFolders folders;
  // Without an export folder the fixed default folders are used and clientFolder stays empty.
  if (!exportFolder) {
    folders.program = kDefaultProgramFolder;
    folders.protocol = kDefaultProtocolFolder;
    return folders;
  }
  folders.clientFolder = *exportFolder + std::string(clientFolderName) + "\\";
  if (subFolders) {
    folders.program = folders.clientFolder + "Program\\";
    folders.protocol = folders.clientFolder + "Protocol\\";
  } else {
    // Without subfolders, programs and protocols share the client folder.
    folders.program = folders.protocol = folders.clientFolder;
  }
  return folders;
}

}  // namespace output
