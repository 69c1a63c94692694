// The small settings files of the data directory, in their five kinds: MARKER (only its
// existence counts), BYTE, INT32, TDATE (one value each, little-endian) and LINES (ANSI text).
// Every call goes to the file: nothing is cached between handlers, so a setting written by one
// window is seen by the next reader at once. A missing file gives the caller's default; a file
// that exists but cannot be read whole raises sys::IoError, as the toolkit's typed files do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sys/datetime.h"

namespace core::settings {

// The data directory, with its trailing backslash.
inline constexpr const char* kDataDir = "C:\\WooFqDaz9\\";

// A bare file name lives in the data directory; a name holding a drive or a backslash is taken
// as it stands.
std::string path(const std::string& name);

bool exists(const std::string& name);
// Creates an empty marker (0 bytes, replacing any content); throws IoError when it cannot.
void createMarker(const std::string& name);
// Deletes the file when it exists; throws IoError when it exists and cannot be deleted.
void remove(const std::string& name);
// Marker on = created, off = deleted.
void setMarker(const std::string& name, bool on);

std::optional<std::uint8_t> readByte(const std::string& name);
std::uint8_t readByte(const std::string& name, std::uint8_t fallback);
void writeByte(const std::string& name, std::uint8_t value);

std::optional<std::int32_t> readInt32(const std::string& name);
std::int32_t readInt32(const std::string& name, std::int32_t fallback);
void writeInt32(const std::string& name, std::int32_t value);

std::optional<sys::TDateTime> readDate(const std::string& name);
void writeDate(const std::string& name, sys::TDateTime value);

// The first `count` lines; lines the file does not have read as empty. nullopt when missing.
std::optional<std::vector<std::string>> readLines(const std::string& name, std::size_t count);
// The first line, or nullopt when the file is missing.
std::optional<std::string> readFirstLine(const std::string& name);
// Rewrites the whole file with these lines (CR LF, ANSI code page).
void writeLines(const std::string& name, const std::vector<std::string>& lines);
// writeLines, but a file that already holds exactly these lines is not written again.
void updateLines(const std::string& name, const std::vector<std::string>& lines);

}  // namespace core::settings
