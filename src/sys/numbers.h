// Numbers and their texts as the Windows toolkit handles them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sys {

// Rounds to the nearest integer, halves to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -2.5 -> -2).
double roundHalfEven(double value);
// The toolkit's Round (halves to even); throws MathError outside the range of int64.
std::int64_t Round(double value);
// The toolkit's Trunc (toward zero); throws MathError outside the range of int64.
std::int64_t Trunc(double value);

// The toolkit's FloatToStr: the shortest text of the value rounded to 15 significant digits
// (halves away from zero), "." as decimal point; the exponent form "1.5E-7" / "1E20" when the
// decimal exponent is >= 15 or < -4. NAN, INF and -INF for those values.
std::string FloatToStr(double value);
// "%*.*f" with "." as decimal point, halves of the exact binary value rounded away from zero as
// the toolkit's Format does; right-aligned in minWidth (a negative minWidth aligns left).
// A value that rounds to zero has no minus sign.
std::string formatFixed(double value, int decimals, int minWidth = 0);

std::string IntToStr(long long value);
// The toolkit's StrToInt: optional leading blanks, an optional sign, decimal digits or a hex
// number ("$1F", "0x1F"); nothing may follow. Throws ConvertError
// "'text' is not a valid integer value".
long long StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, long long& result);
// StrToInt, with a default for an invalid text.
long long StrToIntDef(std::string_view text, long long fallback);

// The toolkit's StrToFloat: optional blanks around, an optional sign, digits with "." or ","
// as the decimal separator (files written on Czech systems use ","), an optional exponent.
// Throws ConvertError "'text' is not a valid floating point value".
double StrToFloat(std::string_view text);
bool TryStrToFloat(std::string_view text, double& result);

// The system's decimal separator for numbers written for outside programs: on first use
// $NVT_DECIMAL_SEPARATOR ("," or "."), anything else or nothing gives ".".
char decimalSeparator();
// Sets it; anything but ',' gives '.'.
void setDecimalSeparator(char separator);

}  // namespace sys
