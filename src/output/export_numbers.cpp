/*
 * Formats numbers for the export files through the sys number helpers and computes the raised
 * program times; with 10 minutes and 20 percent, raisedMinutes gives 12 and raisedSeconds gives
 * 720.
 */
#include "output/export_numbers.h"

#include "sys/numbers.h"

namespace output {

std::string frequencyText(double frequency) {
  return sys::formatFixed(frequency, 3, 4);
}

std::string protocolFrequency(double frequency) {
  return sys::formatFixed(frequency, 3, 7);
}

std::string integerText(double value) {
  return sys::IntToStr(sys::Round(value));
}

std::string generalText(double value) {
  std::string text = sys::FloatToStr(value);
  const char separator = sys::decimalSeparator();
  // Only the point is swapped; every other character of the toolkit text is kept.
  if (separator != '.')
    for (char& c : text)
      if (c == '.') c = separator;
  return text;
}

long long raisedMinutes(double minutes, int percent) {
  return sys::Round((1 + percent * 0.01) * minutes);
}

double raisedSeconds(double minutes, int percent) {
  return (1 + percent * 0.01) * minutes * 60;
}

}  // namespace output
