/*
 * Walks a results record slot by slot and reports the first double that no scan could have stored,
 * so the caller can name it before the results panel rounds or shows it. Within a slot the five
 * program lists come first, entry by entry with the frequency before the minutes, and the slot's
 * date comes last. InvalidValue keeps 1-based positions; text and values turn it into a catalogue
 * number and its three arguments.
 */
#include "records/results_check.h"

#include <cmath>
#include <utility>

#include "sys/datetime.h"

namespace records {

namespace {

// Entries 70..73 of a program list are its header (counted from 1).
constexpr int kFirstHeaderEntry = 70;

// isfinite turns away NaN and infinities first, so only finite values reach the range test; 0 and
// kLargestListValue themselves pass.
bool validListValue(double v) {
  return std::isfinite(v) && v >= 0 && v <= kLargestListValue;
}

// A date the toolkit can decode and show: from 01.01.0001 (any time of that day) to 31.12.9999.
bool validDate(double v) {
  // The bounds lie one day outside the first and last day and the tests are strict, so any time on
  // those two days passes; they are computed once, on the first call.
  static const double first = sys::encodeDate(1, 1, 1) - 1;
  static const double end = sys::encodeDate(9999, 12, 31) + 1;
  return std::isfinite(v) && v > first && v < end;
}

}  // namespace

// Only Date reaches the final return, so 9029 is the date's text.
int InvalidValue::text() const {
  switch (field) {
    case Field::Frequency:
      return 9026;
    case Field::Minutes:
      return 9027;
    case Field::ListHeader:
      return 9028;
    case Field::Date:
      break;
  }
  return 9029;
}

// For a date, list and entry are 0, so %2 and %3 read "0".
std::vector<std::string> InvalidValue::values() const {
  return {std::to_string(detection), std::to_string(list), std::to_string(entry)};
}

std::optional<InvalidValue> findInvalidValue(const Vysledkyklient& record) {
  for (int a = 0; a < kSlots; ++a) {
    const auto& lists = record.VHL[static_cast<std::size_t>(a)];
    for (int l = 0; l < kLists; ++l) {
      const auto& entries = lists[static_cast<std::size_t>(l)];
      for (int e = 0; e < kProgramEntries; ++e) {
        const auto& [first, second] = entries[static_cast<std::size_t>(e)];
        // e is 0-based, so e = 69 is entry 70, the first header entry; a bad value there is
        // reported as ListHeader whichever of the two it is.
        const bool header = e + 1 >= kFirstHeaderEntry;
        for (const auto& [value, field] : {std::pair{first, InvalidValue::Field::Frequency},
                                           std::pair{second, InvalidValue::Field::Minutes}}) {
          if (!validListValue(value))
            return InvalidValue{a + 1, header ? InvalidValue::Field::ListHeader : field, l + 1, e + 1};
        }
      }
    }
    // The date of a slot is checked only after all its lists pass, so a bad list value wins over a
    // bad date of the same slot.
    if (!validDate(record.Vdatum[static_cast<std::size_t>(a)]))
      return InvalidValue{a + 1, InvalidValue::Field::Date, 0, 0};
  }
  return std::nullopt;
}

}  // namespace records
