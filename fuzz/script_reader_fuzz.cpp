// The driver's reading of a script: lines, words, strings and the numbers, durations and clock
// times of its commands, without running anything.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "driver.h"
#include "fuzz_support.h"

namespace {

void numbers(const std::string& word) {
  struct Range {
    long long min, max;
  };
  // Each word is parsed under three ranges; a returned value must lie within its range, and
  // anything else must be a ScriptError.
  for (const Range r :
       {Range{0, std::numeric_limits<int>::max()},
        Range{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
        Range{std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()}}) {
    try {
      const long long v = driver::parseNumber(word, "fuzz", r.min, r.max);
      FUZZ_CHECK(v >= r.min && v <= r.max);
    } catch (const driver::ScriptError&) {
    }
  }
  try {
    const std::int64_t ms = driver::parseDuration(word);
    // A duration is in milliseconds, from zero up to kMaxAdvanceDays whole days.
    FUZZ_CHECK(ms >= 0 && ms <= driver::kMaxAdvanceDays * 86'400'000);
  } catch (const driver::ScriptError&) {
  }
}

void clock(const std::string& date, const std::string& time) {
  try {
    // A clock from a date, with or without a time, must decode to a year from 1 to 9999.
    const sys::DateParts p = sys::decodeDateTime(driver::parseClock(date, time));
    FUZZ_CHECK(p.year >= 1 && p.year <= 9999);
  } catch (const driver::ScriptError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  driver::ScriptReader reader(script);
  driver::ScriptLine line;
  std::size_t expected = 0;
  for (;;) {
    try {
      if (!reader.next(line)) break;
      // Numbers count every line, also one that raised a ScriptError, so numbering goes on past a
      // bad line without a gap.
      FUZZ_CHECK(line.number == ++expected);
    } catch (const driver::ScriptError&) {
      FUZZ_CHECK(reader.number() == ++expected);
      continue;
    }
    for (const std::string& word : line.words) numbers(word);
    if (line.words.size() >= 2) clock(line.words[0], line.words[1]);
    if (line.words.size() >= 1) clock(line.words[0], "");
  }
  // Reaching the end of the input adds no line number.
  FUZZ_CHECK(reader.number() == expected);
  return 0;
}
