/*
 * Checks the number conversions against fixed tables: FloatToStr's general format of fifteen
 * significant digits, formatFixed's decimals and field width, Round and Trunc to 64-bit integers,
 * and the parsing of integer and floating-point texts. Each invalid text must fail in two ways:
 * through the Try form without touching its output, and through the throwing form with a
 * ConvertError whose message quotes the text. A final loop checks that a number printed by
 * FloatToStr parses back to within fifteen digits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sys/errors.h"
#include "sys/numbers.h"

namespace {

struct FloatText {
  double value;
  const char* text;
};

void PrintTo(const FloatText& c, std::ostream* os) {
  *os << c.text;
}

class FloatToStrTest : public ::testing::TestWithParam<FloatText> {};

TEST_P(FloatToStrTest, GeneralFormatOf15Digits) {
  EXPECT_EQ(sys::FloatToStr(GetParam().value), GetParam().text);
}

// Exponents have no plus sign and no leading zeros. Fixed notation runs from 0.0001 up to
// 999999999999999, while 0.00001 and 1e15 switch to E form. 9999999999999999.0 is stored as 1e16.
// 0.1 + 0.2 prints as 0.3 because its error lies beyond the fifteenth digit, and -0.0 loses its
// sign.
INSTANTIATE_TEST_SUITE_P(
    Table, FloatToStrTest,
    ::testing::Values(FloatText{300, "300"}, FloatText{37.5, "37.5"}, FloatText{0.1, "0.1"},
                      FloatText{1.0 / 3, "0.333333333333333"}, FloatText{2.0 / 3, "0.666666666666667"},
                      FloatText{1e20, "1E20"}, FloatText{1.5e-7, "1.5E-7"},
                      FloatText{123456789012345678.0, "1.23456789012346E17"}, FloatText{-0.5, "-0.5"},
                      FloatText{0, "0"}, FloatText{-0.0, "0"}, FloatText{0.0001, "0.0001"},
                      FloatText{0.00001, "1E-5"}, FloatText{0.000123, "0.000123"},
                      FloatText{-0.00001234, "-1.234E-5"}, FloatText{1e14, "100000000000000"},
                      FloatText{999999999999999.0, "999999999999999"}, FloatText{1e15, "1E15"},
                      FloatText{9999999999999999.0, "1E16"}, FloatText{613.882, "613.882"},
                      FloatText{0.1 + 0.2, "0.3"}, FloatText{1e-300, "1E-300"},
                      FloatText{1.7976931348623157e308, "1.79769313486232E308"},
                      FloatText{100000000000000.5, "100000000000001"},  // an exact half, away from zero
                      FloatText{-100000000000000.5, "-100000000000001"}, FloatText{12345.678, "12345.678"},
                      FloatText{std::numeric_limits<double>::quiet_NaN(), "NAN"},
                      FloatText{std::numeric_limits<double>::infinity(), "INF"},
                      FloatText{-std::numeric_limits<double>::infinity(), "-INF"}));

struct Fixed {
  double value;
  int decimals;
  int width;
  const char* text;
};

void PrintTo(const Fixed& c, std::ostream* os) {
  *os << c.text;
}

class FormatFixedTest : public ::testing::TestWithParam<Fixed> {};

TEST_P(FormatFixedTest, AsPrintfWithHalvesAwayFromZero) {
  const Fixed& c = GetParam();
  EXPECT_EQ(sys::formatFixed(c.value, c.decimals, c.width), c.text);
}

// A positive width pads on the left and a negative one pads on the right; a width smaller than the
// text never cuts it. 0.125 and 0.375 are exact halves in binary and round away from zero, while
// 2.675 and 1.005 are stored just below the half. -0.0001 at three decimals prints without a minus
// sign.
INSTANTIATE_TEST_SUITE_P(Table, FormatFixedTest,
                         ::testing::Values(Fixed{613.882, 3, 8, " 613.882"}, Fixed{613.882, 3, 0, "613.882"},
                                           Fixed{0.5, 0, 0, "1"}, Fixed{1.5, 0, 0, "2"},
                                           Fixed{2.5, 0, 0, "3"}, Fixed{-2.5, 0, 0, "-3"},
                                           Fixed{0.125, 2, 0, "0.13"}, Fixed{0.375, 2, 0, "0.38"},
                                           Fixed{2.675, 2, 0, "2.67"},  // 2.67499999...
                                           Fixed{1.005, 2, 0, "1.00"},  // 1.00499999...
                                           Fixed{-0.0001, 3, 0, "0.000"}, Fixed{1e6, 2, 12, "  1000000.00"},
                                           Fixed{3.14159, 2, -7, "3.14   "}, Fixed{7.0, 3, 2, "7.000"},
                                           Fixed{1234.5, 0, 6, "  1235"}));

TEST(Rounding, HalvesToEvenAndTruncation) {
  struct Case {
    double value;
    std::int64_t round, trunc;
  };
  // Round takes halves to the even neighbour: 0.5 gives 0, 2.5 gives 2 and -1.5 gives -2.
  // 0.49999999999999994 is the largest double below one half and must give 0. 1e15 + 0.5 is held
  // exactly and ties to the even 1e15. 4503599627370497 is 2^52 + 1, a range where every double is
  // an integer, so both results equal it.
  for (const Case& c :
       {Case{0.5, 0, 0}, Case{1.5, 2, 1}, Case{2.5, 2, 2}, Case{-2.5, -2, -2}, Case{-1.5, -2, -1},
        Case{-0.5, 0, 0}, Case{0.49999999999999994, 0, 0}, Case{2.5000000000000004, 3, 2}, Case{-2.7, -3, -2},
        Case{2.7, 3, 2}, Case{1e15 + 0.5, 1000000000000000, 1000000000000000},
        Case{4503599627370497.0, 4503599627370497, 4503599627370497}, Case{0, 0, 0}}) {
    EXPECT_EQ(sys::Round(c.value), c.round) << c.value;
    EXPECT_EQ(sys::Trunc(c.value), c.trunc) << c.value;
  }
  EXPECT_EQ(sys::roundHalfEven(3.5), 4.0);
  EXPECT_EQ(sys::roundHalfEven(-3.5), -4.0);
  // 1e19 lies beyond the 64-bit range, so it raises MathError instead of giving a value, and so
  // does NaN.
  EXPECT_THROW(sys::Round(1e19), sys::MathError);
  EXPECT_THROW(sys::Trunc(-1e19), sys::MathError);
  EXPECT_THROW(sys::Round(std::nan("")), sys::MathError);
}

TEST(IntegerTexts, Valid) {
  struct Case {
    const char* text;
    long long value;
  };
  // Hex digits follow $ or 0x, and leading spaces and a plus sign are accepted. $FFFFFFFFFFFFFFFF
  // gives -1 because its sixteen digits fill all 64 bits.
  for (const Case& c :
       {Case{"0", 0}, Case{"12", 12}, Case{"-12", -12}, Case{"+7", 7}, Case{"  42", 42}, Case{"$1F", 31},
        Case{"$ff", 255}, Case{"-$10", -16}, Case{"0x1F", 31}, Case{"007", 7},
        Case{"9223372036854775807", 9223372036854775807LL},
        Case{"-9223372036854775808", std::numeric_limits<long long>::min()}, Case{"$FFFFFFFFFFFFFFFF", -1}}) {
    EXPECT_EQ(sys::StrToInt(c.text), c.value) << c.text;
  }
  EXPECT_EQ(sys::IntToStr(-1234567890123LL), "-1234567890123");
  EXPECT_EQ(sys::StrToIntDef("x", -1), -1);
}

TEST(IntegerTexts, Invalid) {
  // Trailing spaces, a leading tab and non-ASCII digits are refused. 9223372036854775808 is one
  // past the largest value, and 17 hex digits are one too many.
  for (const char* text : {"", " ", "12 ", "abc", "1.5", "1e3", "+", "-", "$", "$G", "0x", "1 2", "--1",
                           "9223372036854775808", "$1FFFFFFFFFFFFFFFF", "\t12", "١٢"}) {
    // 99 is a marker: a failed TryStrToInt must leave the output as it was.
    long long out = 99;
    EXPECT_FALSE(sys::TryStrToInt(text, out)) << text;
    EXPECT_EQ(out, 99);
    try {
      sys::StrToInt(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const sys::ConvertError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

TEST(FloatTexts, Valid) {
  struct Case {
    const char* text;
    double value;
  };
  // A comma works as the decimal point and spaces may surround the number. 1e-400, below the
  // smallest double, is taken as 0.
  for (const Case& c : {Case{"613.882", 613.882}, Case{"613,882", 613.882}, Case{"-0.5", -0.5}, Case{"+2", 2},
                        Case{" 1.5 ", 1.5}, Case{"1e3", 1000}, Case{"1,5E-3", 0.0015}, Case{"2.5e+2", 250},
                        Case{".5", 0.5}, Case{"5.", 5}, Case{"0", 0}, Case{"1e-400", 0}, Case{"0.1", 0.1},
                        Case{"123456789012345678", 123456789012345678.0}}) {
    EXPECT_EQ(sys::StrToFloat(c.text), c.value) << c.text;
  }
}

TEST(FloatTexts, Invalid) {
  // Only one decimal separator is allowed, so 1,2.3 fails. 1e400 overflows and fails, unlike
  // 1e-400 above, and inf, nan and hex forms are refused.
  for (const char* text : {"", " ", "abc", "1.2.3", "1,2.3", "1e", "1e+", "e5", ".", "-", "1 000", "0x10",
                           "inf", "nan", "1e400", "1.5x", "$1"}) {
    double out = 99;
    EXPECT_FALSE(sys::TryStrToFloat(text, out)) << text;
    EXPECT_EQ(out, 99);
    try {
      sys::StrToFloat(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const sys::ConvertError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid floating point value");
    }
  }
}

TEST(FloatTexts, RoundTripThroughFloatToStr) {
  for (double v : {613.882, 0.1, 1.0 / 3, 1e20, 1.5e-7, -123.456, 7.83}) {
    // The tolerance covers the digits beyond the fifteenth that FloatToStr drops: 1/3 comes back
    // short by about 3.3e-16, a tenth of its tolerance of 3.3e-15.
    EXPECT_NEAR(sys::StrToFloat(sys::FloatToStr(v)), v, std::fabs(v) * 1e-14);
  }
}

}  // namespace
