/*
 * Tests the date and time values kept as a double: the whole part counts days from 1899-12-30 and
 * the fraction is the time of day. For negative values the whole part still picks the day and the
 * fraction counts forward from midnight, so -1.25 is 29 Dec 1899 06:00. The tests cover exact
 * decoding and encoding, calendar checks, date text in the process-wide short date format, loose
 * parsing and two-digit years, time and date-time text, FormatDateTime specifiers, values that
 * decode to no date, defaults from the environment and time_t conversion in the local zone.
 * DateFormatTest sets a known format for each test and puts back the one it found.
 */
#include <gtest/gtest.h>

#include <time.h>
#include <cstdlib>
#include <limits>

#include "sys/datetime.h"
#include "sys/errors.h"

namespace {

using sys::DateParts;

// saved is read when the fixture is built, before SetUp, so TearDown puts back whatever format was
// in force before the test.
class DateFormatTest : public ::testing::Test {
 protected:
  std::string saved = sys::shortDateFormat();
  void SetUp() override { sys::setShortDateFormat("dd.MM.yyyy"); }
  void TearDown() override { sys::setShortDateFormat(saved); }
};

struct Decoded {
  double value;
  DateParts parts;
};

void PrintTo(const Decoded& c, std::ostream* os) {
  *os << c.value;
}

class DecodeTest : public ::testing::TestWithParam<Decoded> {};

// The parts are compared to the millisecond, so a fraction is rounded to the nearest millisecond,
// not truncated.
TEST_P(DecodeTest, DecodesToTheMillisecond) {
  EXPECT_EQ(sys::decodeDateTime(GetParam().value), GetParam().parts);
}

// 1.5 is 31 Dec 12:00, and -2.75 is 28 Dec 18:00. -0.5 has whole part 0, so it is 30 Dec 12:00.
// 0.999999 of a day is 86399913.6 ms, which rounds to 23:59:59.914. 0.9999999999 is within half a
// millisecond of midnight, so it rounds into the next day. -693593 is 1 Jan 0001, and anything
// earlier decodes to all zeros.
INSTANTIATE_TEST_SUITE_P(
    Table, DecodeTest,
    ::testing::Values(Decoded{0.0, {1899, 12, 30, 0, 0, 0, 0}}, Decoded{1.5, {1899, 12, 31, 12, 0, 0, 0}},
                      Decoded{2.75, {1900, 1, 1, 18, 0, 0, 0}}, Decoded{-1.0, {1899, 12, 29, 0, 0, 0, 0}},
                      Decoded{-1.25, {1899, 12, 29, 6, 0, 0, 0}}, Decoded{-2.75, {1899, 12, 28, 18, 0, 0, 0}},
                      Decoded{-0.5, {1899, 12, 30, 12, 0, 0, 0}}, Decoded{36526.0, {2000, 1, 1, 0, 0, 0, 0}},
                      Decoded{36585.999999, {2000, 2, 29, 23, 59, 59, 914}},
                      Decoded{36585.9999999999, {2000, 3, 1, 0, 0, 0, 0}},  // rounds to the next day
                      Decoded{2958465.0, {9999, 12, 31, 0, 0, 0, 0}},
                      Decoded{-693593.0, {1, 1, 1, 0, 0, 0, 0}}, Decoded{-693594.0, {0, 0, 0, 0, 0, 0, 0}}));

// The 1900 cases show 1900 is not taken as a leap year. The encodings below include the negative
// form, where 29 Dec 06:00 gives -1.25.
TEST(DateTime, EncodeDecodeRoundTrips) {
  for (const DateParts& p : {DateParts{2000, 2, 29, 0, 0, 0, 0}, DateParts{9999, 12, 31, 23, 59, 59, 999},
                             DateParts{100, 1, 1, 0, 0, 0, 0}, DateParts{1, 1, 1, 12, 30, 0, 0},
                             DateParts{1899, 12, 30, 6, 0, 0, 1}, DateParts{1899, 12, 29, 6, 0, 0, 0},
                             DateParts{1600, 2, 29, 13, 14, 15, 16}, DateParts{2026, 12, 12, 10, 0, 0, 0},
                             DateParts{1900, 2, 28, 23, 59, 59, 999}, DateParts{1900, 3, 1, 0, 0, 0, 1}}) {
    EXPECT_EQ(sys::decodeDateTime(sys::encodeDateTime(p)), p) << p.year << "-" << p.month << "-" << p.day;
  }
  EXPECT_EQ(sys::encodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(sys::encodeDate(2000, 1, 1), 36526.0);
  EXPECT_EQ(sys::encodeDate(9999, 12, 31), 2958465.0);
  EXPECT_EQ(sys::encodeDate(100, 1, 1), -657434.0);
  EXPECT_EQ(sys::encodeDateTime({1899, 12, 29, 6, 0, 0, 0}), -1.25);
  EXPECT_EQ(sys::encodeTime(18, 0, 0, 0), 0.75);
}

// Years outside 1..9999, month 0 or 13, day 0, and days past the month's end are all rejected.
// tryEncodeDate then returns false and leaves out at 42, while encodeDate throws ConvertError.
TEST(DateTime, InvalidDatesAndTimes) {
  for (const auto& [y, m, d] : std::vector<std::tuple<int, int, int>>{{1900, 2, 29},
                                                                      {2001, 2, 29},
                                                                      {2000, 13, 1},
                                                                      {2000, 0, 1},
                                                                      {2000, 4, 31},
                                                                      {0, 1, 1},
                                                                      {10000, 1, 1},
                                                                      {2000, 1, 0}}) {
    sys::TDateTime out = 42;
    EXPECT_FALSE(sys::tryEncodeDate(y, m, d, out)) << y << "-" << m << "-" << d;
    EXPECT_EQ(out, 42);
    EXPECT_THROW(sys::encodeDate(y, m, d), sys::ConvertError);
  }
  EXPECT_THROW(sys::encodeTime(24, 0, 0, 0), sys::ConvertError);
  EXPECT_THROW(sys::encodeTime(0, 60, 0, 0), sys::ConvertError);
  EXPECT_THROW(sys::encodeTime(0, 0, 0, 1000), sys::ConvertError);
}

// 1900 is not a leap year and 2000 is, so years divisible by 100 leap only when also divisible by
// 400. A month of 13 gives 0 days rather than an error.
TEST(DateTime, Calendar) {
  EXPECT_TRUE(sys::isLeapYear(2000));
  EXPECT_TRUE(sys::isLeapYear(2024));
  EXPECT_FALSE(sys::isLeapYear(1900));
  EXPECT_FALSE(sys::isLeapYear(2023));
  EXPECT_EQ(sys::daysInMonth(2000, 2), 29);
  EXPECT_EQ(sys::daysInMonth(2100, 2), 28);
  EXPECT_EQ(sys::daysInMonth(2026, 4), 30);
  EXPECT_EQ(sys::daysInMonth(2026, 12), 31);
  EXPECT_EQ(sys::daysInMonth(2026, 13), 0);
}

struct DateText {
  const char* format;
  DateParts date;
  const char* text;
};

void PrintTo(const DateText& c, std::ostream* os) {
  *os << c.format << " " << c.text;
}

// Builds on DateFormatTest, so the format each case sets is undone after it.
class DateTextTest : public DateFormatTest, public ::testing::WithParamInterface<DateText> {};

// "mm" in a short date format is read as the month, like "MM". Single letters print without a
// leading zero, and "yyyy" always prints four digits, as "0100".
TEST_P(DateTextTest, BothWays) {
  const DateText& c = GetParam();
  sys::setShortDateFormat(c.format);
  const sys::TDateTime value = sys::encodeDate(c.date.year, c.date.month, c.date.day);
  EXPECT_EQ(sys::DateToStr(value), c.text);
  EXPECT_EQ(sys::StrToDate(c.text), value);
}

INSTANTIATE_TEST_SUITE_P(Table, DateTextTest,
                         ::testing::Values(DateText{"dd.MM.yyyy", {2000, 2, 29}, "29.02.2000"},
                                           DateText{"dd.MM.yyyy", {9999, 12, 31}, "31.12.9999"},
                                           DateText{"dd.MM.yyyy", {100, 1, 1}, "01.01.0100"},
                                           DateText{"d.M.yyyy", {2026, 3, 5}, "5.3.2026"},
                                           DateText{"dd.mm.yyyy", {2026, 3, 5}, "05.03.2026"},
                                           DateText{"yyyy-MM-dd", {2026, 3, 5}, "2026-03-05"},
                                           DateText{"yyyy-MM-dd", {1899, 12, 30}, "1899-12-30"},
                                           DateText{"M/d/yyyy", {2026, 12, 24}, "12/24/2026"},
                                           DateText{"M/d/yyyy", {2026, 1, 2}, "1/2/2026"},
                                           DateText{"dd/mm/yyyy", {2026, 1, 2}, "02/01/2026"}));

// Spaces around the parts, a trailing separator and extra leading zeros are accepted. The order of
// the parts follows the format, so "M/d/yyyy" reads the month first.
TEST_F(DateFormatTest, StrToDateAcceptsLooseInput) {
  const sys::TDateTime expected = sys::encodeDate(2026, 3, 5);
  for (const char* text : {"5.3.2026", "05.03.2026", " 5. 3. 2026 ", "5.3.2026.", "0005.0003.2026"}) {
    EXPECT_EQ(sys::StrToDate(text), expected) << text;
  }
  sys::setShortDateFormat("M/d/yyyy");
  EXPECT_EQ(sys::StrToDate("3/5/2026"), expected);
  sys::setShortDateFormat("yyyy-MM-dd");
  EXPECT_EQ(sys::StrToDate("2026-3-5"), expected);
}

// A two-digit year lands within 49 years after or 50 years before the given year: with 2026, 75
// gives 2075 and 76 gives 1976.
TEST_F(DateFormatTest, TwoDigitYearsAndMissingYear) {
  using sys::detail::expandTwoDigitYear;
  EXPECT_EQ(expandTwoDigitYear(75, 2026), 2075);
  EXPECT_EQ(expandTwoDigitYear(76, 2026), 1976);
  EXPECT_EQ(expandTwoDigitYear(0, 2026), 2000);
  EXPECT_EQ(expandTwoDigitYear(99, 2026), 1999);
  EXPECT_EQ(expandTwoDigitYear(49, 2000), 2049);
  EXPECT_EQ(expandTwoDigitYear(50, 2000), 1950);
  const int thisYear = sys::decodeDateTime(sys::nowLocal()).year;
  // Two digits are expanded against the current year; a missing year takes the current year.
  EXPECT_EQ(sys::StrToDate("1.2.05"), sys::encodeDate(expandTwoDigitYear(5, thisYear), 2, 1));
  EXPECT_EQ(sys::StrToDate("1.2.005"), sys::encodeDate(5, 2, 1));  // three digits are taken as they are
  EXPECT_EQ(sys::StrToDate("1.2"), sys::encodeDate(thisYear, 2, 1));
}

// A failed parse leaves out at 7 and makes StrToDate throw ConvertError whose message quotes the
// text. Among the failures are trailing text, a separator the format lacks, an empty part, a
// five-digit or negative year, day 0, and month 13 with the year left out.
TEST_F(DateFormatTest, InvalidDateTexts) {
  for (const char* text : {"", "abc", "32.13.2000", "29.2.2001", "1.2.2000 x", "1-2-2000", "1..2000",
                           "1.2.20001", "1.2.-2000", "0.1.2000", "31.4.2000", "1.13"}) {
    sys::TDateTime out = 7;
    EXPECT_FALSE(sys::TryStrToDate(text, out)) << text;
    EXPECT_EQ(out, 7);
    try {
      sys::StrToDate(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const sys::ConvertError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid date");
    }
  }
}

// TimeToStr uses only the fraction and drops milliseconds without rounding, so 9:05:07.999 prints
// as "09:05:07". StrToTime accepts a missing seconds part, fractions of a second, and am or pm in
// either case, with "12:30 am" read as 00:30. It rejects hour 24 and a bare number.
TEST(DateTime, TimeTexts) {
  EXPECT_EQ(sys::TimeToStr(0.0), "00:00:00");
  EXPECT_EQ(sys::TimeToStr(0.75), "18:00:00");
  EXPECT_EQ(sys::TimeToStr(sys::encodeTime(9, 5, 7, 999)), "09:05:07");
  EXPECT_EQ(sys::TimeToStr(-1.25), "06:00:00");
  EXPECT_EQ(sys::TimeToStr(sys::encodeDate(2026, 1, 1) + sys::encodeTime(23, 59, 59, 0)), "23:59:59");
  EXPECT_EQ(sys::StrToTime("9:05"), sys::encodeTime(9, 5, 0, 0));
  EXPECT_EQ(sys::StrToTime("09:05:07"), sys::encodeTime(9, 5, 7, 0));
  EXPECT_EQ(sys::StrToTime("09:05:07.5"), sys::encodeTime(9, 5, 7, 500));
  EXPECT_EQ(sys::StrToTime("12:30 am"), sys::encodeTime(0, 30, 0, 0));
  EXPECT_EQ(sys::StrToTime("1:30 PM"), sys::encodeTime(13, 30, 0, 0));
  EXPECT_THROW(sys::StrToTime("24:00"), sys::ConvertError);
  EXPECT_THROW(sys::StrToTime("10"), sys::ConvertError);
}

// The time is left out when it is exactly midnight, and printed even for a single second.
TEST_F(DateFormatTest, DateTimeTexts) {
  const sys::TDateTime date = sys::encodeDate(2026, 12, 12);
  EXPECT_EQ(sys::DateTimeToStr(date), "12.12.2026");
  EXPECT_EQ(sys::DateTimeToStr(date + sys::encodeTime(10, 0, 0, 0)), "12.12.2026 10:00:00");
  EXPECT_EQ(sys::DateTimeToStr(date + sys::encodeTime(0, 0, 1, 0)), "12.12.2026 00:00:01");
  EXPECT_EQ(sys::DateTimeToStr(-1.25), "29.12.1899 06:00:00");
  EXPECT_EQ(sys::StrToDateTime("12.12.2026 10:00:00"), date + sys::encodeTime(10, 0, 0, 0));
  EXPECT_EQ(sys::StrToDateTime("12.12.2026"), date);
  EXPECT_EQ(sys::StrToDateTime("29.12.1899 6:00"), -1.25);
  EXPECT_THROW(sys::StrToDateTime("12.12.2026 x"), sys::ConvertError);
}

// These cases show the specifiers: "mm" just after "hh" means minutes, "n" also means minutes, and
// "/" writes the date separator of the short format. "am/pm" and "A/P" switch to a 12-hour clock.
// Quoted text is copied as it is. "c", "ddddd", "t" and "tt" write the short date, date and time,
// short time and long time. An unknown letter such as "x" is copied, and a lone "y" writes a
// two-digit year.
TEST_F(DateFormatTest, FormatDateTimeAsTheToolkit) {
  const sys::TDateTime value = sys::encodeDateTime({2026, 3, 5, 14, 7, 9, 45});
  struct Case {
    const char* format;
    const char* text;
  };
  for (const Case& c :
       {Case{"yyyymmdd_hhnnss", "20260305_140709"}, Case{"dd.mm.yyyy hh:mm:ss", "05.03.2026 14:07:09"},
        Case{"d/m/yy", "5.3.26"}, Case{"h:n:s.zzz", "14:7:9.045"}, Case{"hh:nn am/pm", "02:07 pm"},
        Case{"h:nn A/P", "2:07 P"}, Case{"ddd d mmm yyyy", "Thu 5 Mar 2026"},
        Case{"dddd, mmmm d", "Thursday, March 5"}, Case{"'at' hh\"h\"", "at 14h"},
        Case{"c", "05.03.2026 14:07:09"}, Case{"ddddd", "05.03.2026"}, Case{"t|tt", "14:07|14:07:09"},
        Case{"x-y", "x-26"}}) {
    EXPECT_EQ(sys::FormatDateTime(c.format, value), c.text) << c.format;
  }
}

// text holds the short day name, the long day name and the date, separated by '|'.
struct DayName {
  double value;
  const char* text;  // "ddd|dddd|dd.mm.yyyy"
};

void PrintTo(const DayName& c, std::ostream* os) {
  *os << c.value;
}

class DayNameTest : public ::testing::TestWithParam<DayName> {};

// A damaged date in a file must format without undefined behaviour; a value that decodes to no
// date has no day name, as it has no month name.
TEST_P(DayNameTest, NamesTheDayOfTheDecodedDate) {
  EXPECT_EQ(sys::FormatDateTime("ddd|dddd|dd.mm.yyyy", GetParam().value), GetParam().text);
}

// 1e11 still decodes, to a year of nine digits. Values before year 1, too large, infinite or NaN
// give empty names and zero fields.
INSTANTIATE_TEST_SUITE_P(
    Table, DayNameTest,
    ::testing::Values(DayName{0.0, "Sat|Saturday|30.12.1899"}, DayName{-1.25, "Fri|Friday|29.12.1899"},
                      DayName{-0.5, "Sat|Saturday|30.12.1899"},
                      DayName{36585.9999999999, "Wed|Wednesday|01.03.2000"},  // rounds to the next day
                      DayName{-693593.0, "Mon|Monday|01.01.0001"},
                      DayName{2958465.0, "Fri|Friday|31.12.9999"},
                      DayName{1e11, "Thu|Thursday|11.09.273792600"},  // far, but still decodable
                      DayName{-693594.0, "||00.00.0000"}, DayName{1e15, "||00.00.0000"},
                      DayName{1e300, "||00.00.0000"}, DayName{-1e300, "||00.00.0000"},
                      DayName{std::numeric_limits<double>::quiet_NaN(), "||00.00.0000"},
                      DayName{std::numeric_limits<double>::infinity(), "||00.00.0000"},
                      DayName{-std::numeric_limits<double>::infinity(), "||00.00.0000"}));

// Null or empty gives the default format; any other text is used as given.
TEST(DateTime, SettingsFromTheEnvironment) {
  EXPECT_EQ(sys::detail::dateFormatFromEnvironment(nullptr), "dd.MM.yyyy");
  EXPECT_EQ(sys::detail::dateFormatFromEnvironment(""), "dd.MM.yyyy");
  EXPECT_EQ(sys::detail::dateFormatFromEnvironment("yyyy-MM-dd"), "yyyy-MM-dd");
}

// Sets TZ for the life of the object.
class ScopedTimeZone {
 public:
  // tzset makes the C library read the new TZ value, so local-time conversion uses it.
  explicit ScopedTimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  // An empty saved value means TZ is removed rather than set back.
  ~ScopedTimeZone() {
    if (saved_.empty()) {
      ::unsetenv("TZ");
    } else {
      ::setenv("TZ", saved_.c_str(), 1);
    }
    ::tzset();
  }

 private:
  std::string saved_;
};

// 25569 is the number of days from the value's day zero to the time_t epoch. In the second zone,
// time 0 is 01:00 local, so 1/24 is added. The loop checks that toTimeT and fromTimeT undo each
// other in winter and in summer. nowLocal must agree with the current time_t within two seconds.
TEST(DateTime, TimeTInLocalTime) {
  {
    ScopedTimeZone utc("UTC0");
    EXPECT_EQ(sys::fromTimeT(0), 25569.0);
    EXPECT_EQ(sys::toTimeT(25569.0), 0);
    EXPECT_EQ(sys::toTimeT(sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0})), 1797069600);
  }
  {
    ScopedTimeZone prague("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(sys::fromTimeT(0), 25569.0 + 1.0 / 24);                                     // winter: UTC+1
    EXPECT_EQ(sys::toTimeT(sys::encodeDateTime({2026, 7, 1, 12, 0, 0, 0})), 1782900000);  // summer: UTC+2
    for (std::time_t t : {std::time_t{0}, std::time_t{1782900000}, std::time_t{1797069600}}) {
      EXPECT_EQ(sys::toTimeT(sys::fromTimeT(t)), t);
    }
  }
  const sys::TDateTime now = sys::nowLocal();
  EXPECT_NEAR(now, sys::fromTimeT(std::time(nullptr)), 2.0 / 86400);
}

}  // namespace
