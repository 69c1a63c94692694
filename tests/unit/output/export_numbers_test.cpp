/*
 * Tests number formatting for exports: fixed three-decimal frequencies, times raised by a
 * percentage and rounded half to even, and general and integer text under the process-wide decimal
 * separator.
 */
#include "output/export_numbers.h"

#include <gtest/gtest.h>

#include <string>

#include "sys/numbers.h"

namespace {

TEST(ExportNumbersTest, FrequenciesWithThreeDecimals) {
  EXPECT_EQ(output::frequencyText(0.09), "0.090");
  EXPECT_EQ(output::frequencyText(12.345), "12.345");
  EXPECT_EQ(output::frequencyText(1), "1.000");
  // The protocol form pads to seven characters so that values up to 999.999 line up.
  EXPECT_EQ(output::protocolFrequency(1.234), "  1.234");
  EXPECT_EQ(output::protocolFrequency(123.456), "123.456");
}

// Minutes are raised by the percentage, then rounded half to even: 2 × 1.25 = 2.5 gives 2, 6 ×
// 1.25 = 7.5 gives 8, and 5 × 1.25 = 6.25 gives 6. Seconds use the unrounded minutes: 5 × 1.25 ×
// 60 = 375.
TEST(ExportNumbersTest, TimesRaisedByAPercentageHalvesToEven) {
  struct Case {
    double minutes;
    int percent;
    long long rounded;
    double seconds;
  };
  for (const Case& c : {Case{2, 25, 2, 150}, Case{4, 25, 5, 300}, Case{6, 25, 8, 450}, Case{3, 0, 3, 180},
                        Case{5, 25, 6, 375}}) {
    SCOPED_TRACE(c.minutes);
    EXPECT_EQ(output::raisedMinutes(c.minutes, c.percent), c.rounded);
    EXPECT_DOUBLE_EQ(output::raisedSeconds(c.minutes, c.percent), c.seconds);
  }
}

TEST(ExportNumbersTest, GeneralTextWithTheSystemsDecimalSeparator) {
  sys::setDecimalSeparator('.');
  EXPECT_EQ(output::generalText(300), "300");
  EXPECT_EQ(output::generalText(37.5), "37.5");
  sys::setDecimalSeparator(',');
  EXPECT_EQ(output::generalText(37.5), "37,5");
  EXPECT_EQ(output::generalText(300), "300");
  // A semicolon is not taken as a separator and '.' results, which also leaves the setting as
  // later tests expect.
  sys::setDecimalSeparator(';');
  EXPECT_EQ(sys::decimalSeparator(), '.');
  EXPECT_EQ(output::integerText(2.5), "2");
  EXPECT_EQ(output::integerText(3.5), "4");
}

}  // namespace
