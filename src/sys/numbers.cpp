/*
 * Converts between doubles, 64-bit integers and their texts with the toolkit's rounding and
 * parsing rules, on top of the C library's printf family and std::from_chars. FloatToStr and
 * formatFixed first pass the value through nudgeHalfAway so that round-to-even printing rounds
 * exact halves away from zero instead. The parsers check and rebuild the text by hand before
 * converting it, and StrToInt, StrToIntDef and StrToFloat wrap the Try forms with an exception or
 * a default. The decimal separator is shared process-wide state, read once from the environment
 * unless setDecimalSeparator sets it first.
 */
#include "sys/numbers.h"

#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "sys/errors.h"

namespace sys {

namespace {

// 2^63, the first double past the int64 range; every double below it and at or above -2^63
// converts exactly.
constexpr double kTwo63 = 9223372036854775808.0;

std::int64_t toInt64(double r) {
  // Written as a negated range test so that NaN, which fails both comparisons, also throws.
  if (!(r >= -kTwo63 && r < kTwo63)) throw MathError();
  return static_cast<std::int64_t>(r);
}

// The value moved one step away from zero when it lies exactly halfway between two multiples of
// 10^-decimals (decimals may be negative), so that the C library's correctly rounded printing,
// which rounds such halves to even, rounds them away from zero as the toolkit does.
double nudgeHalfAway(double v, int decimals) {
  if (v == 0 || !std::isfinite(v)) return v;
  const int k = decimals + 1;  // v is a tie when v * 10^k is an integer ending in 5
  bool tie = false;
  if (k >= 1) {
    // A tie needs v * 2^k to be an odd integer, so v's lowest set bit would be 2^-k; no double has
    // a bit below 2^-1074, so no larger k can give a tie.
    if (k > 1100) return v;
    // v * 10^k = (v * 2^k) * 5^k is an integer ending in 5 exactly when v * 2^k is an odd integer.
    const double w = std::ldexp(v, k);
    tie = std::isfinite(w) && w == std::trunc(w) && std::fmod(w, 2.0) != 0;
  } else {
    const int n = 1 - k;  // v must be an integer whose last n digits are 5 followed by zeros
    // 10^n is exact as a double only up to n = 22, and a value with a fraction cannot be a tie at
    // this position.
    if (n > 22 || v != std::trunc(v)) return v;
    const double unit = std::pow(10.0, n);
    // For decimals = -2, k = -1, n = 2 and unit = 100, so 250 is a tie (250 mod 100 = 50) and 240
    // is not.
    tie = std::fabs(std::fmod(v, unit)) == unit / 2;
  }
  // One ulp past the exact half, round-to-nearest printing falls away from zero.
  return tie ? std::nextafter(v, v > 0 ? HUGE_VAL : -HUGE_VAL) : v;
}

bool isBlank(char c) {
  // Only the space counts; a tab or newline makes the parsers reject the text.
  return c == ' ';
}

std::string quoted(std::string_view text) {
  // Appended, not concatenated: see FloatToStr.
  std::string out;
  out.reserve(text.size() + 2);
  out.append(1, '\'').append(text).append(1, '\'');
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // -1 marks a character that is not a hex digit.
  return -1;
}

}  // namespace

double roundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double floor = std::floor(value);
  const double diff = value - floor;  // exact for every double
  if (diff < 0.5) return floor;
  if (diff > 0.5) return floor + 1;
  // 2.5 gives floor 2, which is even, so 2; -2.5 gives floor -3, which is odd, so -2.
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::int64_t Round(double value) {
  return toInt64(roundHalfEven(value));
}

std::int64_t Trunc(double value) {
  return toInt64(std::trunc(value));
}

std::string FloatToStr(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0) return "0";

  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.16e", value);
  // The value's decimal exponent, read from a 17-significant-digit print; 15 significant digits
  // then means 14 - exponent decimals for the tie test.
  const int exactExponent = std::atoi(std::strchr(buffer, 'e') + 1);
  std::snprintf(buffer, sizeof buffer, "%.14e", nudgeHalfAway(value, 14 - exactExponent));

  // buffer: [-]d.dddddddddddddde[+-]xx
  const bool negative = buffer[0] == '-';
  const char* p = buffer + (negative ? 1 : 0);
  std::string digits;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  // Re-read because rounding to 15 digits can raise the exponent, as 9.9999999999999999 prints as
  // 1.00000000000000e+01.
  const int exponent = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  // Digits "15" with exponent -7 give "1.5E-7"; digits "1" with exponent 20 give "1E20".
  if (exponent >= 15 || exponent < -4) {
    out += digits[0];
    // Appended piece by piece: gcc 12 takes a literal put before a temporary string for an
    // overlapping copy (-Wrestrict).
    if (digits.size() > 1) out.append(1, '.').append(digits, 1);
    out.append(1, 'E').append(std::to_string(exponent));
  } else if (exponent >= 0) {
    const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intDigits) {
      // Digits "12" with exponent 3 need four integer digits, giving "1200".
      out += digits + std::string(intDigits - digits.size(), '0');
    } else {
      out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
    }
  } else {
    // Digits "15" with exponent -3 give "0.0015".
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return out;
}

std::string formatFixed(double value, int decimals, int minWidth) {
  if (decimals < 0) decimals = 0;
  // Clamped so the printed text stays bounded.
  if (decimals > 340) decimals = 340;
  std::string out;
  if (!std::isfinite(value)) {
    out = FloatToStr(value);
  } else {
    const double nudged = nudgeHalfAway(value, decimals);
    // The first call only measures; the second writes into a buffer one byte longer for the
    // terminator, which the final resize drops.
    const int size = std::snprintf(nullptr, 0, "%.*f", decimals, nudged);
    out.resize(static_cast<std::size_t>(size) + 1);
    std::snprintf(out.data(), out.size(), "%.*f", decimals, nudged);
    out.resize(static_cast<std::size_t>(size));
    // A value that rounds to zero, such as "-0.00", loses its minus sign.
    if (out[0] == '-' && out.find_first_not_of("0.", 1) == std::string::npos) out.erase(0, 1);
  }
  // The sign of minWidth picks the side padded with spaces, the magnitude the width.
  const std::size_t width = static_cast<std::size_t>(minWidth < 0 ? -minWidth : minWidth);
  if (out.size() < width) {
    if (minWidth < 0) {
      out.append(width - out.size(), ' ');
    } else {
      out.insert(0, width - out.size(), ' ');
    }
  }
  return out;
}

std::string IntToStr(long long value) {
  return std::to_string(value);
}

bool TryStrToInt(std::string_view text, long long& result) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  unsigned long long magnitude = 0;
  bool hex = false;
  // "$", "x" and "X" are one-character hex prefixes, "0x" and "0X" two-character ones, all after
  // the sign.
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  const std::size_t start = i;
  if (hex) {
    for (; i < text.size(); ++i) {
      const int d = hexDigit(text[i]);
      if (d < 0) return false;
      // More than 16 hex digits would exceed 64 bits.
      if (i - start >= 16) return false;
      magnitude = magnitude * 16 + static_cast<unsigned>(d);
    }
    if (i == start) return false;
    // A hex number gives the bits of the value ("$FFFFFFFFFFFFFFFF" is -1).
    const auto bits = static_cast<long long>(magnitude);
    // Negation wraps modulo 2^64, so "-$1" gives -1.
    result = negative ? static_cast<long long>(0ULL - magnitude) : bits;
    return true;
  }
  constexpr unsigned long long kLimit = 9223372036854775808ULL;  // |min|
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    // Checked after every digit, so magnitude never passes 2^63 + 9 and cannot wrap.
    if (magnitude > kLimit) return false;
  }
  if (i == start) return false;
  // 2^63 is valid only as the magnitude of the minimum.
  if (!negative && magnitude == kLimit) return false;
  result = negative ? static_cast<long long>(0ULL - magnitude) : static_cast<long long>(magnitude);
  return true;
}

long long StrToInt(std::string_view text) {
  long long result = 0;
  if (!TryStrToInt(text, result)) throw ConvertError(quoted(text) + " is not a valid integer value");
  return result;
}

long long StrToIntDef(std::string_view text, long long fallback) {
  long long result = 0;
  return TryStrToInt(text, result) ? result : fallback;
}

bool TryStrToFloat(std::string_view text, double& result) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  const std::string_view s = text.substr(begin, end - begin);

  std::string normalized;
  std::size_t i = 0;
  // A plus sign is dropped from the rebuilt text.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') normalized += '-';
    ++i;
  }
  int digits = 0;
  // "00120.5" counts 3 here: zeros before the first nonzero digit are skipped.
  int leadingIntDigits = 0;  // significant digits before the decimal separator
  bool significant = false;
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i, ++digits) {
    if (s[i] != '0') significant = true;
    if (significant) ++leadingIntDigits;
    normalized += s[i];
  }
  int leadingFractionZeros = 0;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
    normalized += '.';
    for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i, ++digits) {
      if (s[i] != '0') significant = true;
      // "0.0012" counts 2 leading zeros in the fraction.
      if (!significant) ++leadingFractionZeros;
      normalized += s[i];
    }
  }
  // A sign or a separator without any digit is rejected.
  if (digits == 0) return false;
  long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    normalized += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) normalized += s[i++];
    const std::size_t expStart = i;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
      normalized += s[i];
      // Capped so a long exponent cannot overflow the long; any exponent this large is already out
      // of range.
      if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
    }
    if (i == expStart) return false;
    // The character just before the exponent digits is either the sign or the 'e'.
    if (normalized[normalized.size() - (i - expStart) - 1] == '-') exponent = -exponent;
  }
  if (i != s.size()) return false;

  double value = 0;
  const char* first = normalized.data();
  const char* last = first + normalized.size();
  // The rebuilt text always uses "." and has no leading plus, as from_chars requires.
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ptr != last) return false;
  if (ec == std::errc::result_out_of_range) {
    // Too small for a double gives zero; too large is an error.
    const long magnitude =
        leadingIntDigits > 0 ? leadingIntDigits + exponent : exponent - leadingFractionZeros;
    // "1e-400" gives 1 - 400 < 0, so it becomes zero; "0.001e400" gives 400 - 2 > 0, so it fails.
    if (magnitude > 0) return false;
    // The zero keeps the sign of the text.
    value = normalized[0] == '-' ? -0.0 : 0.0;
  } else if (ec != std::errc()) {
    return false;
  }
  result = value;
  return true;
}

double StrToFloat(std::string_view text) {
  double result = 0;
  if (!TryStrToFloat(text, result)) throw ConvertError(quoted(text) + " is not a valid floating point value");
  return result;
}

namespace {
// '\0' marks a separator not yet read from the environment.
std::atomic<char> currentDecimalSeparator{'\0'};
}  // namespace

char decimalSeparator() {
  char separator = currentDecimalSeparator.load();
  if (separator == '\0') {
    const char* value = std::getenv("NVT_DECIMAL_SEPARATOR");
    // Only the exact text "," selects a comma.
    separator = value && std::string_view(value) == "," ? ',' : '.';
    currentDecimalSeparator.store(separator);
  }
  return separator;
}

void setDecimalSeparator(char separator) {
  currentDecimalSeparator.store(separator == ',' ? ',' : '.');
}

}  // namespace sys
