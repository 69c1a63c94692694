// A settings file of each kind with damaged content: the first input byte picks the file name's
// form, the rest is the file. Every reader of app/settings_files reads it, and what the program
// does next with the values (dates shown, logs searched, lines written back) is done too.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/settings_files.h"
#include "detection/recency.h"
#include "fuzz_support.h"
#include "records/scan_logs.h"
#include "sys/datetime.h"
#include "sys/errors.h"
#include "sys/text_file.h"

namespace {

namespace settings = core::settings;

// A bare name, a name with its data directory, and a full path on another drive: the three ways
// callers name a settings file.
constexpr const char* kNames[] = {"DataHodNow.dat", "C:\\WooFqDaz9\\DataHodAll.dat", "D:\\Settings\\x.txt"};
constexpr const char* kHosts[] = {"C/WooFqDaz9/DataHodNow.dat", "C/WooFqDaz9/DataHodAll.dat",
                                  "D/Settings/x.txt"};

void showDate(sys::TDateTime value) {
  sys::FormatDateTime("dddd ddddd c tt zzz am/pm", value);
  sys::DateToStr(value);
  sys::DateTimeToStr(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const std::size_t which = in.byte() % 3;
  const std::string name = kNames[which];
  const std::string_view content = in.rest();
  fuzz::root().put(kHosts[which], content);
  FUZZ_CHECK(settings::exists(name));

  try {
    const auto b = settings::readByte(name);
    FUZZ_CHECK(b && *b == static_cast<std::uint8_t>(content[0]));
  } catch (const sys::IoError& e) {
    FUZZ_CHECK(content.empty() && e.code() == 100);
  }
  try {
    const std::int32_t v = settings::readInt32(name, -1);
    FUZZ_CHECK(content.size() >= 4);
    settings::writeInt32(name, v);
    FUZZ_CHECK(settings::readInt32(name) == v);
    fuzz::root().put(kHosts[which], content);
  } catch (const sys::IoError& e) {
    FUZZ_CHECK(content.size() < 4 && e.code() == 100);
  }
  try {
    const auto date = settings::readDate(name);
    FUZZ_CHECK(date && content.size() >= 8);
    showDate(*date);
    sys::toTimeT(*date);
  } catch (const sys::IoError& e) {
    FUZZ_CHECK(content.size() < 8 && e.code() == 100);
  }

  // A log whose last record is torn is either refused or read without that record.
  std::optional<std::vector<records::Hodinovka>> log;
  try {
    log = records::readHodinovky(name);
    FUZZ_CHECK(log && log->size() == content.size() / sizeof(records::Hodinovka));
  } catch (const sys::IoError& e) {
    FUZZ_CHECK(content.size() % sizeof(records::Hodinovka) != 0 && e.code() == 100);
  }
  if (log) {
    const std::string ident = log->empty() ? std::string() : detection::logIdent(log->front());
    const double now = log->empty() ? 0.0 : log->back().Hhodina;
    for (const records::Hodinovka& r : *log) {
      FUZZ_CHECK(detection::logIdent(r).size() <= 3 * sizeof r.Hjmeno);
      showDate(r.Hhodina);
    }
    detection::recencyByDay(*log, ident, now);
    detection::detectedWithinHours(*log, ident, now, static_cast<int>(content.size()));
  }

  const std::size_t count = content.empty() ? 0 : static_cast<std::uint8_t>(content.back()) % 32;
  const auto lines = settings::readLines(name, count);
  FUZZ_CHECK(lines && lines->size() == count);
  const auto first = settings::readFirstLine(name);
  FUZZ_CHECK(first);
  if (count > 0) FUZZ_CHECK(*first == lines->front());
  // Lines written back read back alike: one code page character per character read.
  const std::vector<std::string> all = sys::readLines(settings::path(name));
  settings::writeLines(name, all);
  FUZZ_CHECK(sys::readLines(settings::path(name)) == all || content.starts_with("\xEF\xBB\xBF"));
  return 0;
}
