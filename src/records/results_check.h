// A check of the doubles of a results file before the program uses them: a damaged file can hold
// a value no scan stores (NaN, infinite, or far out of range), which the results panel would
// otherwise fail on deep inside when it rounds a count or a total ("Invalid floating point
// operation"), or show as "NAN" or hundreds of digits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/results_store.h"

namespace records {

// The first value of a results record that cannot be a stored value.
struct InvalidValue {
  enum class Field { Frequency, Minutes, ListHeader, Date };
  int detection = 0;  // the slot, 1..70
  Field field = Field::Date;
  int list = 0;   // 1..5; 0 for the date
  int entry = 0;  // 1..73 (70..73 the list's counts and totals); 0 for the date

  // The catalogue text (main window, 9026..9029) that names the value, and the values of its
  // %1 (detection), %2 (list) and %3 (program).
  int text() const;
  std::vector<std::string> values() const;
};

// The program lists' values a scan stores are frequencies below 1000, whole minutes, counts up to
// 69 and sums of minutes, none negative; a million leaves them ample room and keeps every product
// made of them (the export's millihertz) far inside what rounding takes.
inline constexpr double kLargestListValue = 1e6;

// The first value, in the file's order, that is not finite, or a program-list value outside
// 0..kLargestListValue, or a date outside 01.01.0001..31.12.9999. Every slot is checked, also
// those beyond the count: a scan moves them down and the panel may show any of them.
std::optional<InvalidValue> findInvalidValue(const Vysledkyklient& record);

}  // namespace records
