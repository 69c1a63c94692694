/*
 * Reads and writes scan logs as whole files of 96-byte records in the settings folder.
 */
#include "records/scan_logs.h"

#include "core/settings_files.h"
#include "sys/files.h"
#include "sys/record_file.h"

namespace records {

std::optional<std::vector<Hodinovka>> readHodinovky(const std::string& name) {
  const std::string p = core::settings::path(name);
  // A missing log gives nullopt, unlike an existing empty one.
  if (!sys::FileExists(p)) return std::nullopt;
  return sys::readCompleteRecords<Hodinovka>(p);
}

void writeHodinovky(const std::string& name, const std::vector<Hodinovka>& records) {
  sys::writeRecords(core::settings::path(name), records);
}

}  // namespace records
