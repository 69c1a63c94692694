// TDateTime, the toolkit's date and time: days since 1899-12-30 00:00 as a double, the fraction
// is the time of day. For dates before 1899-12-30 the integer part is negative and the fraction
// still counts forward in time by its absolute value (-1.25 is 1899-12-29 06:00).
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace sys {

using TDateTime = double;

struct DateParts {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
  bool operator==(const DateParts&) const = default;
};

bool isLeapYear(int year);
// Days of the month (0 for a month outside 1..12).
int daysInMonth(int year, int month);

// The date (time 00:00); throws ConvertError for a date outside 01.01.0001..31.12.9999.
TDateTime encodeDate(int year, int month, int day);
bool tryEncodeDate(int year, int month, int day, TDateTime& result);
// The time of day as a fraction; throws ConvertError outside 00:00:00.000..23:59:59.999.
TDateTime encodeTime(int hour, int minute, int second, int millisecond);
bool tryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result);
// Date and time together (for a negative date the time is subtracted, as the toolkit does).
TDateTime encodeDateTime(const DateParts& parts);
// The parts of a TDateTime, rounded to the millisecond. A value before 01.01.0001 gives all zeros.
DateParts decodeDateTime(TDateTime value);

// The current local time (system clock and time zone).
TDateTime nowLocal();
// time_t to and from TDateTime in local time.
TDateTime fromTimeT(std::time_t t);
std::time_t toTimeT(TDateTime value);

// The short date format: on first use $NVT_DATE_FORMAT, default "dd.MM.yyyy".
std::string shortDateFormat();
void setShortDateFormat(std::string format);
// The date separator: the first character of the short date format that is not a letter.
char dateSeparator();

// The toolkit's FormatDateTime: d dd (day), ddd dddd (English day names), ddddd (short date),
// m mm M MM (month; minutes right after an h or hh), mmm mmmm (English month names), yy yyyy,
// h hh H HH (hour), n nn (minute), s ss (second), z zzz (millisecond), am/pm a/p (12-hour clock),
// t (HH:mm), tt (HH:mm:ss), c (short date, and the time unless it is midnight), "/" the date
// separator, text in quotes taken literally, any other character as it is.
std::string FormatDateTime(std::string_view format, TDateTime value);
// The date in the short date format.
std::string DateToStr(TDateTime value);
// The time as "HH:mm:ss".
std::string TimeToStr(TDateTime value);
// Date, a space and the time; the time is left out when it is exactly midnight.
std::string DateTimeToStr(TDateTime value);

// A date typed in the short date format's order of day, month and year, its parts separated by
// any separator character of the format (blanks around them are allowed); without the year the
// current year is taken; a year of one or two digits falls in the window of 50 years around the
// current year. Throws ConvertError "'text' is not a valid date".
TDateTime StrToDate(std::string_view text);
bool TryStrToDate(std::string_view text, TDateTime& result);
// A time "H:mm", "H:mm:ss" or "H:mm:ss.zzz". Throws ConvertError "'text' is not a valid time".
TDateTime StrToTime(std::string_view text);
bool TryStrToTime(std::string_view text, TDateTime& result);
// A date, optionally followed by blanks and a time. Throws ConvertError
// "'text' is not a valid date and time".
TDateTime StrToDateTime(std::string_view text);
bool TryStrToDateTime(std::string_view text, TDateTime& result);

namespace detail {
// The year of a one- or two-digit year yy given the current year (window 50).
int expandTwoDigitYear(int yy, int currentYear);
// The short date format for an environment value (may be null).
std::string dateFormatFromEnvironment(const char* value);
}  // namespace detail

}  // namespace sys
