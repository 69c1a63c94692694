// Numbers as the export's files write them. Every count, time and percentage is rounded to the
// nearest integer with halves to even; the general number text is the toolkit's shortest form.
#pragma once

#include <string>

namespace output {

// A frequency with three decimals and a point, right-aligned in at least four characters
// (program files and the CSV files: "1.000", "12.345").
std::string frequencyText(double frequency);
// A frequency with three decimals, right-aligned in seven characters (the protocols: "  1.234").
std::string protocolFrequency(double frequency);
// The value rounded to the nearest integer, halves to even, as decimal text.
std::string integerText(double value);
// The toolkit's general number text (shortest form up to 15 significant digits), with the
// system's decimal separator in place of the point.
std::string generalText(double value);
// A time raised by `percent` per cent and rounded: Round((1 + percent × 0.01) × minutes).
long long raisedMinutes(double minutes, int percent);
// The same time in seconds, not rounded: (1 + percent × 0.01) × minutes × 60.
double raisedSeconds(double minutes, int percent);

}  // namespace output
