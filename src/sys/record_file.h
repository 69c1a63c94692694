// Typed files of fixed-size records, as the Windows toolkit's "file of T": the file is the
// records' bytes one after another, with no header. T must be trivially copyable (use packed
// structs that match the original layout byte for byte).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "sys/errors.h"
#include "sys/files.h"

namespace sys {

namespace detail {

// The bytes of a whole typed file; throws IoError 2 when missing and 100 when its size is not a
// multiple of recordSize.
inline std::string readRecordBytes(const std::string& path, std::size_t recordSize) {
  std::string bytes = readFile(path);
  if (bytes.size() % recordSize != 0) throw IoError(100, path);
  return bytes;
}

}  // namespace detail

// Record index0 (from 0). Throws IoError 2 when the file is missing, 100 beyond its end.
template <class T>
T readRecord(const std::string& path, std::size_t index0) {
  static_assert(std::is_trivially_copyable_v<T>, "records must be trivially copyable");
  const std::string bytes = readFileRange(path, static_cast<std::uint64_t>(index0) * sizeof(T), sizeof(T));
  T record;
  std::memcpy(&record, bytes.data(), sizeof(T));
  return record;
}

// All records. Throws IoError 2 when the file is missing, 100 when its size is not a multiple of
// the record size.
template <class T>
std::vector<T> readAllRecords(const std::string& path) {
  static_assert(std::is_trivially_copyable_v<T>, "records must be trivially copyable");
  const std::string bytes = detail::readRecordBytes(path, sizeof(T));
  std::vector<T> records(bytes.size() / sizeof(T));
  if (!records.empty()) std::memcpy(records.data(), bytes.data(), bytes.size());
  return records;
}

// The whole records of a log that grows by appending in place: a last record torn by a crash is
// left out. Throws IoError 2 when the file is missing.
template <class T>
std::vector<T> readCompleteRecords(const std::string& path) {
  static_assert(std::is_trivially_copyable_v<T>, "records must be trivially copyable");
  const std::string bytes = readFile(path);
  std::vector<T> records(bytes.size() / sizeof(T));
  if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(T));
  return records;
}

// The bytes of one record as the file holds it.
template <class T>
std::string recordBytes(const T& record) {
  static_assert(std::is_trivially_copyable_v<T>, "records must be trivially copyable");
  return std::string(reinterpret_cast<const char*>(&record), sizeof(T));
}

// The number of records; throws IoError 2 when the file is missing.
template <class T>
std::size_t recordCount(const std::string& path) {
  const std::int64_t size = FileSize(path);
  if (size < 0) throw IoError(FileExists(path) ? 5 : 2, path);
  return static_cast<std::size_t>(size) / sizeof(T);
}

// Replaces the file by exactly these records (creates it when missing).
template <class T>
void writeRecords(const std::string& path, const std::vector<T>& records) {
  static_assert(std::is_trivially_copyable_v<T>, "records must be trivially copyable");
  std::string bytes(records.size() * sizeof(T), '\0');
  if (!records.empty()) std::memcpy(bytes.data(), records.data(), bytes.size());
  replaceFile(path, bytes);
}

// Appends one record (creates the file when missing), as an atomic replace of the whole file.
// Throws IoError(100) when the file's size is not a multiple of the record size.
template <class T>
void appendRecord(const std::string& path, const T& record) {
  static_assert(std::is_trivially_copyable_v<T>, "records must be trivially copyable");
  std::string bytes = FileExists(path) ? detail::readRecordBytes(path, sizeof(T)) : std::string();
  bytes.append(reinterpret_cast<const char*>(&record), sizeof(T));
  replaceFile(path, bytes);
}

// Overwrites record index0 of an existing file, as an atomic replace of the whole file. An index
// beyond the end extends the file with zero bytes, as a seek and write past the end does.
// Throws IoError 2 when the file is missing.
template <class T>
void writeRecord(const std::string& path, std::size_t index0, const T& record) {
  static_assert(std::is_trivially_copyable_v<T>, "records must be trivially copyable");
  std::string bytes = readFile(path);
  const std::size_t offset = index0 * sizeof(T);
  if (bytes.size() < offset + sizeof(T)) bytes.resize(offset + sizeof(T), '\0');
  std::memcpy(bytes.data() + offset, &record, sizeof(T));
  replaceFile(path, bytes);
}

}  // namespace sys
