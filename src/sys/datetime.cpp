/*
 * Implements TDateTime as a double counting days from 30.12.1899, with the time of day as the
 * fraction, and provides encoding, decoding, formatting and parsing. Dates go through a proleptic
 * Gregorian day count anchored at 1970-01-01 and are shifted by kUnixEpoch. Before day 0 the
 * fraction runs away from zero, so the encode and decode paths handle the day and the time
 * separately. The short date format is process-wide state under a mutex, taken from
 * $NVT_DATE_FORMAT on first use. Both formatting and date scanning read that format, so
 * setShortDateFormat changes how later calls of both behave.
 */
#include "sys/datetime.h"

#include <time.h>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "sys/errors.h"
#include "sys/numbers.h"

namespace sys {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;
// Adding this to a daysFromCivil count gives the TDateTime day, whose 0 is 30.12.1899.
constexpr std::int64_t kUnixEpoch = 25'569;   // 1970-01-01 as TDateTime
// decodeDateTime returns default parts for any day before this one.
constexpr std::int64_t kFirstDay = -693'593;  // 0001-01-01 as TDateTime
constexpr std::string_view kLongTimeFormat = "HH:mm:ss";
constexpr std::string_view kShortTimeFormat = "HH:mm";

constexpr const char* kShortMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kLongMonthNames[] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
constexpr const char* kShortDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kLongDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};

// Guards currentShortFormat, which stays nullopt until the format is first read or set.
std::mutex formatMutex;
std::optional<std::string> currentShortFormat;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  // Jan and Feb count as months 11 and 12 of the year before, so a leap day ends its year. Worked:
  // 2000-03-01 gives era 5, yoe 0, doy 0, so 5*146097 - 719468 = 11017 days.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil; e.g. z = 11017 gives 2000-03-01.
void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// The width is a minimum, so a negative or three-digit value keeps all its digits.
std::string twoDigits(int v) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", v);
  return buffer;
}

std::string padded(int v, int width) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, v);
  return buffer;
}

bool isLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
char upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool startsWithNoCase(std::string_view s, std::size_t pos, std::string_view prefix) {
  // Every call passes pos no greater than s.size(), so the subtraction cannot wrap.
  if (s.size() - pos < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (upper(s[pos + i]) != upper(prefix[i])) return false;
  }
  return true;
}

// True when an am/pm marker follows in the format (then hours are on the 12-hour clock).
bool hasAmPm(std::string_view format, std::size_t from) {
  // Quoted text is skipped, and an unclosed quote ends the search with false. A marker anywhere
  // later in the format makes an earlier H twelve-hour, e.g. "h:nn am/pm" prints 1 for 13:00.
  for (std::size_t i = from; i < format.size(); ++i) {
    if (format[i] == '"' || format[i] == '\'') {
      const std::size_t close = format.find(format[i], i + 1);
      if (close == std::string_view::npos) return false;
      i = close;
      continue;
    }
    if (startsWithNoCase(format, i, "am/pm") || startsWithNoCase(format, i, "a/p") ||
        startsWithNoCase(format, i, "ampm")) {
      return true;
    }
  }
  return false;
}

bool isMidnight(const DateParts& p) {
  return p.hour == 0 && p.minute == 0 && p.second == 0;
}

// Declared ahead because appendShortDate and appendFormatted call each other.
void appendFormatted(std::string& out, std::string_view format, const DateParts& p, int depth);

void appendShortDate(std::string& out, const DateParts& p, int depth) {
  // depth + 1 counts the nesting, so a short date format that contains "ddddd" or "c" stops after
  // two levels instead of recursing.
  appendFormatted(out, shortDateFormat(), p, depth + 1);
}

// 0 = Sunday; -1 for a value that decodes to no date (NaN, infinite, out of range), which then
// has no day name, as it has no month name. Taken from the decoded parts, not from the double,
// so that the range check of decodeDateTime is the only one.
int dayOfWeek(const DateParts& p) {
  if (p.month < 1 || p.month > 12) return -1;
  const std::int64_t days = daysFromCivil(p.year, p.month, p.day);  // 1970-01-01 was a Thursday
  // Adding 4 makes Thursday 4, and the double modulo keeps days before 1970 non-negative; e.g.
  // days = -1, a Wednesday, gives 3.
  return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

void appendFormatted(std::string& out, std::string_view format, const DateParts& p, int depth) {
  if (depth > 2) return;  // a short date format that names itself
  // Only letter tokens update lastToken, so the ':' in "hh:mm" does not stop the M from being read
  // as minutes. After the minutes lastToken is 'N', so a later "mm" means the month again.
  char lastToken = 0;
  for (std::size_t i = 0; i < format.size();) {
    const char starter = format[i];
    std::size_t count = 1;
    while (i + count < format.size() && format[i + count] == starter) ++count;
    char token = upper(starter);
    if (isLetter(starter)) {
      if (token == 'M' && lastToken == 'H') token = 'N';
      lastToken = token;
    }
    switch (token) {
      case 'Y':
        // Any run of three or more prints at least four digits, so "yyy" acts like "yyyy".
        out += count <= 2 ? twoDigits(p.year % 100) : padded(p.year, 4);
        break;
      case 'M':
        // One or two Ms print the number; exactly three print the short name and longer runs the
        // long name. A month outside 1..12 prints no name.
        if (count <= 2) {
          out += count == 1 ? std::to_string(p.month) : twoDigits(p.month);
        } else if (p.month >= 1 && p.month <= 12) {
          out += (count == 3 ? kShortMonthNames : kLongMonthNames)[p.month - 1];
        }
        break;
      case 'D':
        // One or two Ds print the day, three the short day name, four the long one, and five or
        // more the whole short date.
        if (count <= 2) {
          out += count == 1 ? std::to_string(p.day) : twoDigits(p.day);
        } else if (count <= 4) {
          if (const int weekday = dayOfWeek(p); weekday >= 0)
            out += (count == 3 ? kShortDayNames : kLongDayNames)[weekday];
        } else {
          appendShortDate(out, p, depth);
        }
        break;
      case 'H': {
        int hour = p.hour;
        // i + count points past the H run, so only a marker after it counts.
        if (hasAmPm(format, i + count)) {
          hour %= 12;
          if (hour == 0) hour = 12;
        }
        out += count == 1 ? std::to_string(hour) : twoDigits(hour);
        break;
      }
      case 'N':
        out += count == 1 ? std::to_string(p.minute) : twoDigits(p.minute);
        break;
      case 'S':
        out += count == 1 ? std::to_string(p.second) : twoDigits(p.second);
        break;
      case 'Z':
        out += count == 1 ? std::to_string(p.millisecond) : padded(p.millisecond, 3);
        break;
      case 'T':
        appendFormatted(out, count == 1 ? kShortTimeFormat : kLongTimeFormat, p, depth + 1);
        break;
      // count is set back to 1, so each 'c' of a run is handled on its own and "cc" prints the
      // date and time twice.
      case 'C':
        appendShortDate(out, p, depth);
        if (!isMidnight(p)) {
          out += ' ';
          appendFormatted(out, kLongTimeFormat, p, depth + 1);
        }
        count = 1;
        break;
      // Lower-case "am/pm" and "a/p" give lower-case markers, while "ampm" always gives upper
      // case. An 'a' that starts none of the three is copied, and only that one character is used
      // up.
      case 'A': {
        const bool pm = p.hour >= 12;
        const bool upperCase = starter == 'A';
        if (startsWithNoCase(format, i, "am/pm")) {
          out += upperCase ? (pm ? "PM" : "AM") : (pm ? "pm" : "am");
          count = 5;
        } else if (startsWithNoCase(format, i, "a/p")) {
          out += upperCase ? (pm ? "P" : "A") : (pm ? "p" : "a");
          count = 3;
        } else if (startsWithNoCase(format, i, "ampm")) {
          out += pm ? "PM" : "AM";
          count = 4;
        } else {
          out += starter;
          count = 1;
        }
        break;
      }
      case '/':
        // This prints the short date format's first separator, e.g. '.' for "dd.MM.yyyy"; count is
        // 1, so "//" prints it twice.
        out += dateSeparator();
        count = 1;
        break;
      case '\'':
      case '"': {
        // Text between the quotes is copied without formatting; an unclosed quote copies the rest
        // of the format.
        const std::size_t close = format.find(starter, i + 1);
        const std::size_t end = close == std::string_view::npos ? format.size() : close;
        out += format.substr(i + 1, end - i - 1);
        count = (close == std::string_view::npos ? format.size() : close + 1) - i;
        break;
      }
      default:
        // Any other character, letters included, is copied one at a time.
        out += starter;
        count = 1;
        break;
    }
    i += count;
  }
}

// Reads blanks.
void skipBlanks(std::string_view s, std::size_t& pos) {
  while (pos < s.size() && s[pos] == ' ') ++pos;
}

// Reads a number of one to four digits after optional blanks.
bool scanNumber(std::string_view s, std::size_t& pos, int& value, int& digits) {
  skipBlanks(s, pos);
  value = 0;
  digits = 0;
  // At most four digits are taken, so "12345" reads 1234 and leaves "5" for the next scan.
  while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])) && digits < 4) {
    value = value * 10 + (s[pos] - '0');
    ++digits;
    ++pos;
  }
  return digits > 0;
}

// Reads one of the characters of set after optional blanks.
bool scanChar(std::string_view s, std::size_t& pos, std::string_view set) {
  std::size_t p = pos;
  skipBlanks(s, p);
  if (p < s.size() && set.find(s[p]) != std::string_view::npos) {
    // pos moves only on a match, so a failed scan leaves the blanks unread.
    pos = p + 1;
    return true;
  }
  return false;
}

struct DateFormatInfo {
  std::string order;       // "DMY", "MDY" or "YMD"
  std::string separators;  // the separator characters of the format
};

// The order is the first appearance of D, M and Y outside quotes, and any other character that is
// not a letter or blank is a separator; "dd.MM.yyyy" gives "DMY" and ".". When one of the three is
// missing, the first letter found picks a full order, e.g. "MM/yy" gives "MDY". A format with no
// separator gets '.'.
DateFormatInfo dateFormatInfo(std::string_view format) {
  DateFormatInfo info;
  bool quoted = false;
  char quote = 0;
  for (char c : format) {
    if (quoted) {
      if (c == quote) quoted = false;
      continue;
    }
    if (c == '\'' || c == '"') {
      quoted = true;
      quote = c;
      continue;
    }
    const char u = upper(c);
    if (u == 'D' || u == 'M' || u == 'Y') {
      if (info.order.find(u) == std::string::npos) info.order += u;
    } else if (!isLetter(c) && c != ' ' && info.separators.find(c) == std::string::npos) {
      info.separators += c;
    }
  }
  if (info.order.size() != 3) {
    const char first = info.order.empty() ? 'M' : info.order[0];
    // Moved in from a new string: gcc 12 takes a literal assigned to a string for an overlapping
    // copy (-Wrestrict).
    info.order = std::string(first == 'D' ? "DMY" : first == 'Y' ? "YMD" : "MDY");
  }
  if (info.separators.empty()) info.separators.push_back('.');
  return info;
}

// Scans a date at pos in the short date format's order.
bool scanDate(std::string_view s, std::size_t& pos, TDateTime& result) {
  // The order and separators are recomputed from the current short date format on every call.
  const DateFormatInfo info = dateFormatInfo(shortDateFormat());
  int n[3] = {0, 0, 0};
  int digits[3] = {0, 0, 0};
  if (!scanNumber(s, pos, n[0], digits[0]) || !scanChar(s, pos, info.separators) ||
      !scanNumber(s, pos, n[1], digits[1])) {
    return false;
  }
  int count = 2;
  std::size_t afterSecond = pos;
  // When no third number follows the second separator, pos goes back to just after the second
  // number and the separator is read again, so "1.2." is two parts with the trailing separator
  // used up.
  if (scanChar(s, pos, info.separators)) {
    std::size_t p = pos;
    if (scanNumber(s, p, n[2], digits[2])) {
      pos = p;
      count = 3;
      scanChar(s, pos, info.separators);  // a separator after the year ("1.2.2000.")
    } else {
      pos = afterSecond;
      scanChar(s, pos, info.separators);  // a separator after the last part ("1.2.")
    }
  }
  int year = 0, month = 0, day = 0, yearDigits = 4;
  if (count == 3) {
    for (int i = 0; i < 3; ++i) {
      switch (info.order[i]) {
        case 'D':
          day = n[i];
          break;
        case 'M':
          month = n[i];
          break;
        default:
          year = n[i];
          yearDigits = digits[i];
      }
    }
  } else {
    // With two parts the Y is removed from the order, so "DMY" reads day then month, "YMD" reads
    // month then day, and the year is the current one.
    std::string order = info.order;
    order.erase(order.find('Y'), 1);
    for (int i = 0; i < 2; ++i) (order[i] == 'D' ? day : month) = n[i];
    year = decodeDateTime(nowLocal()).year;
  }
  // Only a year typed with one or two digits is windowed; e.g. "1.2.05" read in 2024 gives 2005.
  if (yearDigits <= 2) year = detail::expandTwoDigitYear(year, decodeDateTime(nowLocal()).year);
  // Out-of-range values such as 31.2. fail here.
  return tryEncodeDate(year, month, day, result);
}

// Scans a time "H:mm[:ss[.zzz]]" with an optional am/pm at pos.
bool scanTime(std::string_view s, std::size_t& pos, TDateTime& result) {
  int hour = 0, minute = 0, second = 0, ms = 0, digits = 0;
  if (!scanNumber(s, pos, hour, digits) || !scanChar(s, pos, ":") || !scanNumber(s, pos, minute, digits)) {
    return false;
  }
  if (scanChar(s, pos, ":")) {
    if (!scanNumber(s, pos, second, digits)) return false;
    if (scanChar(s, pos, ".")) {
      if (!scanNumber(s, pos, ms, digits)) return false;
      // Fraction digits scale to milliseconds, so ".5" gives 500 and ".05" gives 50; four digits
      // such as ".1234" give 1234, which tryEncodeTime refuses.
      if (digits == 1) ms *= 100;
      if (digits == 2) ms *= 10;
    }
  }
  std::size_t p = pos;
  skipBlanks(s, p);
  if (startsWithNoCase(s, p, "am") || startsWithNoCase(s, p, "pm")) {
    // With a marker the hour must be 1..12. The formula maps 12 am to 0 and 12 pm to 12, and 1 pm
    // to 13.
    if (hour < 1 || hour > 12) return false;
    const bool pm = upper(s[p]) == 'P';
    hour = hour % 12 + (pm ? 12 : 0);
    pos = p + 2;
  }
  return tryEncodeTime(hour, minute, second, ms, result);
}

bool atEnd(std::string_view s, std::size_t pos) {
  // pos is a copy, so the caller's position stays; trailing blanks count as the end.
  skipBlanks(s, pos);
  return pos == s.size();
}

}  // namespace

bool isLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The 0 for a bad month makes every day fail tryEncodeDate's range test.
  if (month < 1 || month > 12) return 0;
  return kDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

bool tryEncodeDate(int year, int month, int day, TDateTime& result) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) {
    return false;
  }
  // e.g. 1970-01-01 gives 0 + 25569 = 25569.
  result = static_cast<double>(daysFromCivil(year, month, day) + kUnixEpoch);
  return true;
}

TDateTime encodeDate(int year, int month, int day) {
  TDateTime result = 0;
  if (!tryEncodeDate(year, month, day, result)) throw ConvertError("Invalid argument to date encode");
  return result;
}

bool tryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    return false;
  }
  // The time is whole milliseconds over the 86400000 of a day, e.g. 12:00 gives 0.5.
  const std::int64_t ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
  result = static_cast<double>(ms) / kMsPerDay;
  return true;
}

TDateTime encodeTime(int hour, int minute, int second, int millisecond) {
  TDateTime result = 0;
  if (!tryEncodeTime(hour, minute, second, millisecond, result)) {
    throw ConvertError("Invalid argument to time encode");
  }
  return result;
}

TDateTime encodeDateTime(const DateParts& p) {
  const TDateTime date = encodeDate(p.year, p.month, p.day);
  const TDateTime time = encodeTime(p.hour, p.minute, p.second, p.millisecond);
  // Before day 0 the time is subtracted, because the fraction runs away from zero there; e.g.
  // 29.12.1899 12:00 is -1 - 0.5 = -1.5.
  return date < 0 ? date - time : date + time;
}

DateParts decodeDateTime(TDateTime value) {
  DateParts p;
  const double msd = value * kMsPerDay;
  // NaN, infinities and values of more than about 1e11 days return default parts; this is checked
  // first because casting such a double to int64 would be undefined.
  if (!std::isfinite(msd) || std::fabs(msd) > 9.0e18) return p;
  // The value is rounded to the nearest millisecond, ties to even, before it is split. E.g. -1.5
  // gives day -1 by division toward zero and 43200000 ms from its absolute value, which is
  // 29.12.1899 12:00.
  const auto ms = static_cast<std::int64_t>(roundHalfEven(msd));
  const std::int64_t day = ms / kMsPerDay;  // toward zero, as the toolkit's div
  std::int64_t time = (ms < 0 ? -ms : ms) % kMsPerDay;
  if (day < kFirstDay) return p;
  civilFromDays(day - kUnixEpoch, p.year, p.month, p.day);
  p.millisecond = static_cast<int>(time % 1000);
  time /= 1000;
  p.second = static_cast<int>(time % 60);
  time /= 60;
  p.minute = static_cast<int>(time % 60);
  p.hour = static_cast<int>(time / 60);
  return p;
}

namespace {
TDateTime fromTm(const std::tm& tm, int millisecond) {
  // tm_sec can be 60 at a leap second, and it is clamped so that encodeTime does not throw.
  DateParts p{tm.tm_year + 1900, tm.tm_mon + 1,           tm.tm_mday, tm.tm_hour,
              tm.tm_min,         std::min(tm.tm_sec, 59), millisecond};
  return encodeDateTime(p);
}
}  // namespace

TDateTime nowLocal() {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  std::tm tm{};
  ::localtime_r(&ts.tv_sec, &tm);
  // Milliseconds come from the nanoseconds, truncated.
  return fromTm(tm, static_cast<int>(ts.tv_nsec / 1'000'000));
}

TDateTime fromTimeT(std::time_t t) {
  std::tm tm{};
  ::localtime_r(&t, &tm);
  return fromTm(tm, 0);
}

std::time_t toTimeT(TDateTime value) {
  const DateParts p = decodeDateTime(value);
  std::tm tm{};
  tm.tm_year = p.year - 1900;
  tm.tm_mon = p.month - 1;
  tm.tm_mday = p.day;
  tm.tm_hour = p.hour;
  tm.tm_min = p.minute;
  tm.tm_sec = p.second;
  // -1 lets mktime decide whether summer time applies at that local time; milliseconds are
  // dropped.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

namespace detail {

// The window covers the 100 years from currentYear - 50. For 2024 it starts at 1974, so 74 gives
// 1974 and 73 gives 2073.
int expandTwoDigitYear(int yy, int currentYear) {
  const int windowStart = currentYear - 50;
  int year = yy + windowStart / 100 * 100;
  if (year < windowStart) year += 100;
  return year;
}

std::string dateFormatFromEnvironment(const char* value) {
  // An unset or empty variable gives "dd.MM.yyyy".
  return (value && *value) ? std::string(value) : std::string("dd.MM.yyyy");
}

}  // namespace detail

std::string shortDateFormat() {
  std::lock_guard lock(formatMutex);
  // The environment is read once, under the lock; after a setShortDateFormat it is not read again.
  // The format is returned by value, so callers hold no reference into the guarded string.
  if (!currentShortFormat)
    currentShortFormat = detail::dateFormatFromEnvironment(std::getenv("NVT_DATE_FORMAT"));
  return *currentShortFormat;
}

void setShortDateFormat(std::string format) {
  std::lock_guard lock(formatMutex);
  // An empty format falls back to the default, as an unset variable does.
  currentShortFormat = format.empty() ? std::string("dd.MM.yyyy") : std::move(format);
}

char dateSeparator() {
  // dateFormatInfo always leaves at least one separator, so [0] exists.
  return dateFormatInfo(shortDateFormat()).separators[0];
}

std::string FormatDateTime(std::string_view format, TDateTime value) {
  std::string out;
  appendFormatted(out, format, decodeDateTime(value), 0);
  return out;
}

std::string DateToStr(TDateTime value) {
  return FormatDateTime(shortDateFormat(), value);
}

std::string TimeToStr(TDateTime value) {
  return FormatDateTime(kLongTimeFormat, value);
}

std::string DateTimeToStr(TDateTime value) {
  // "c" prints the short date and, unless the time is exactly midnight, a blank and HH:mm:ss.
  return FormatDateTime("c", value);
}

bool TryStrToDate(std::string_view text, TDateTime& result) {
  std::size_t pos = 0;
  TDateTime value = 0;
  // Trailing blanks are allowed but any other leftover text fails, and result keeps its old value
  // on failure.
  if (!scanDate(text, pos, value) || !atEnd(text, pos)) return false;
  result = value;
  return true;
}

TDateTime StrToDate(std::string_view text) {
  TDateTime result = 0;
  if (!TryStrToDate(text, result)) throw ConvertError("'" + std::string(text) + "' is not a valid date");
  return result;
}

bool TryStrToTime(std::string_view text, TDateTime& result) {
  std::size_t pos = 0;
  TDateTime value = 0;
  if (!scanTime(text, pos, value) || !atEnd(text, pos)) return false;
  result = value;
  return true;
}

TDateTime StrToTime(std::string_view text) {
  TDateTime result = 0;
  if (!TryStrToTime(text, result)) throw ConvertError("'" + std::string(text) + "' is not a valid time");
  return result;
}

bool TryStrToDateTime(std::string_view text, TDateTime& result) {
  std::size_t pos = 0;
  TDateTime date = 0, time = 0;
  if (!scanDate(text, pos, date)) return false;
  // The time is optional and is scanned only when text remains after the date; e.g. "1.2.2000
  // 13:05" gives the date plus 13/24 + 5/1440.
  if (!atEnd(text, pos) && !scanTime(text, pos, time)) return false;
  if (!atEnd(text, pos)) return false;
  // The same sign rule as in encodeDateTime.
  result = date < 0 ? date - time : date + time;
  return true;
}

TDateTime StrToDateTime(std::string_view text) {
  TDateTime result = 0;
  if (!TryStrToDateTime(text, result)) {
    throw ConvertError("'" + std::string(text) + "' is not a valid date and time");
  }
  return result;
}

}  // namespace sys
