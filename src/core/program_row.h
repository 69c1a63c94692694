// One program row of a frequency list, as the results panel and the ZK window show it.
#pragma once

#include <string>

#include "core/text_helpers.h"
#include "sys/numbers.h"

namespace core {

// Program `e` (from 1): the frequency with three decimals padded by FaMezera, then its minutes.
// With the percent column: " ", the minutes, `percentGap` blanks and 100 - e; without it: five
// blanks and the minutes.
inline std::string programRow(double frequency, double minutes, long long e, bool percent, int percentGap) {
  std::string row = FaMezera(sys::formatFixed(frequency, 3));
  // Appended piece by piece: GCC 12 warns falsely about a literal plus a string here.
  row += percent ? " " : "     ";
  row += sys::FloatToStr(minutes);
  if (percent) {
    row.append(static_cast<std::size_t>(percentGap), ' ');
    row += sys::IntToStr(100 - e);
  }
  return row;
}

}  // namespace core
