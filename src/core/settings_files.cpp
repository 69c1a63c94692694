/*
 * Maps bare names to the data directory and reads and writes the settings files. Single values are
 * copied byte for byte, and line files go through the sys text helpers.
 */
#include "core/settings_files.h"

#include <bit>
#include <cstring>

#include "sys/errors.h"
#include "sys/files.h"
#include "sys/record_file.h"
#include "sys/text_file.h"

namespace core::settings {

// The value files are little-endian, as written on the original platform.
static_assert(std::endian::native == std::endian::little, "value files are read byte for byte");

namespace {

// A value file holds at least one whole value; a shorter one is a read beyond its end.
template <class T>
std::optional<T> readValue(const std::string& name) {
  const std::string p = path(name);
  if (!sys::FileExists(p)) return std::nullopt;
  const std::string bytes = sys::readFile(p);
  // A file longer than one value is accepted, and only its first sizeof(T) bytes are used.
  if (bytes.size() < sizeof(T)) throw sys::IoError(100, p);
  T value;
  std::memcpy(&value, bytes.data(), sizeof(T));
  return value;
}

template <class T>
void writeValue(const std::string& name, T value) {
  // The value's raw bytes in native order, which the static_assert above pins to little-endian.
  std::string bytes(sizeof(T), '\0');
  std::memcpy(bytes.data(), &value, sizeof(T));
  sys::replaceFile(path(name), bytes);
}

}  // namespace

std::string path(const std::string& name) {
  // Example: "D:\\x.dat" or "sub\\x.dat" is returned unchanged, while "x.dat" is placed under
  // kDataDir.
  if (name.find(':') != std::string::npos || name.find('\\') != std::string::npos) return name;
  return kDataDir + name;
}

bool exists(const std::string& name) {
  return sys::FileExists(path(name));
}

void createMarker(const std::string& name) {
  // Writing empty content truncates any existing marker to zero bytes.
  sys::replaceFileIfChanged(path(name), "");
}

void remove(const std::string& name) {
  const std::string p = path(name);
  // A file that is already missing is not an error.
  if (sys::FileExists(p) && !sys::DeleteFile(p)) throw sys::IoError(5, p);
}

void setMarker(const std::string& name, bool on) {
  if (on)
    createMarker(name);
  else
    remove(name);
}

std::optional<std::uint8_t> readByte(const std::string& name) {
  return readValue<std::uint8_t>(name);
}

std::uint8_t readByte(const std::string& name, std::uint8_t fallback) {
  return readByte(name).value_or(fallback);
}

void writeByte(const std::string& name, std::uint8_t value) {
  writeValue(name, value);
}

std::optional<std::int32_t> readInt32(const std::string& name) {
  return readValue<std::int32_t>(name);
}

std::int32_t readInt32(const std::string& name, std::int32_t fallback) {
  return readInt32(name).value_or(fallback);
}

void writeInt32(const std::string& name, std::int32_t value) {
  writeValue(name, value);
}

std::optional<sys::TDateTime> readDate(const std::string& name) {
  // Dates are stored as an 8-byte double.
  return readValue<double>(name);
}

void writeDate(const std::string& name, sys::TDateTime value) {
  writeValue<double>(name, value);
}

std::optional<std::vector<std::string>> readLines(const std::string& name, std::size_t count) {
  const std::string p = path(name);
  if (!sys::FileExists(p)) return std::nullopt;
  std::vector<std::string> lines = sys::readLines(p);
  // resize pads with empty strings when the file is short and drops any lines beyond count.
  lines.resize(count);
  return lines;
}

std::optional<std::string> readFirstLine(const std::string& name) {
  const std::string p = path(name);
  if (!sys::FileExists(p)) return std::nullopt;
  return sys::readFirstLine(p);
}

void writeLines(const std::string& name, const std::vector<std::string>& lines) {
  sys::writeLines(path(name), lines);
}

void updateLines(const std::string& name, const std::vector<std::string>& lines) {
  // Skipping an unchanged file leaves its timestamp alone when nothing differs.
  sys::replaceFileIfChanged(path(name), sys::encodeLines(lines));
}

}  // namespace core::settings
