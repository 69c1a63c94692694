// The recency of a client's detections from the scan logs: the day log's 30, 7, 4 and 1 days,
// the hour rule of 0.04 days per hour, and the recent-person list.
#include "detection/recency.h"
#include "records/scan_logs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "person_entry.h"

namespace {

using detection::logRecord;
using detection::RecencyFlags;

// A record counts for the client only when its whole ident equals this one.
constexpr double kNow = 46368.5;  // 12.12.2026 12:00
constexpr const char* kIdent = "197503121";

// One age of the client's record in days, and the four flags expected for it. Within a flag's
// reach, the flag stays false.
struct DayCase {
  double daysAgo;
  RecencyFlags expected;
};

// Each step past 1, 4, 7 and 30 days sets one more flag. A record exactly at a limit still counts
// as within it, so 1 day sets nothing and 1.01 days sets one flag. At 30.01 days all four flags
// are set.
TEST(RecencyTest, TheDayLogClearsEveryFlagWithinItsReach) {
  const DayCase cases[] = {
      {0.5, {false, false, false, false}}, {1, {false, false, false, false}},
      {1.01, {false, false, false, true}}, {4, {false, false, false, true}},
      {4.01, {false, false, true, true}},  {7, {false, false, true, true}},
      {7.01, {false, true, true, true}},   {30, {false, true, true, true}},
      {30.01, {true, true, true, true}},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.daysAgo);
    // Exact binary fractions of a day keep the boundaries exact.
    const double when = kNow - c.daysAgo;
    // The first record is another client's and is dated at kNow. If it were counted, every flag
    // would be false, so the cases expecting true show it is ignored.
    const RecencyFlags got =
        detection::recencyByDay({logRecord("other", kNow), logRecord(kIdent, when)}, kIdent, kNow);
    EXPECT_EQ(got.delenezmesic, c.expected.delenezmesic);
    EXPECT_EQ(got.deleneztyden, c.expected.deleneztyden);
    EXPECT_EQ(got.deleneztyd3, c.expected.deleneztyd3);
    EXPECT_EQ(got.deleneztri, c.expected.deleneztri);
  }
}

// These idents are one digit longer and one digit shorter than kIdent. All four flags stay set, so
// matching is on the whole ident, not a prefix.
TEST(RecencyTest, AnotherClientsRecordsDoNotCount) {
  const RecencyFlags got =
      detection::recencyByDay({logRecord("1975031211", kNow), logRecord("19750312", kNow)}, kIdent, kNow);
  EXPECT_TRUE(got.delenezmesic && got.deleneztyden && got.deleneztyd3 && got.deleneztri);
}

// With 24 hours the reach is 0.96 days, or 1382.4 minutes, so 1380 minutes is within and 1390 is
// not. With 0 hours, a record at kNow itself still counts, so the limit is inclusive.
TEST(RecencyTest, AnHourOfTheRuleIs0Point04Days) {
  struct Case {
    int hours;
    double minutesAgo;
    bool within;
  };
  // Two hours of the rule are 115.2 minutes.
  const Case cases[] = {{2, 30, true},    {2, 115, true},    {2, 116, false},
                        {24, 1380, true}, {24, 1390, false}, {0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hours) + " " + std::to_string(c.minutesAgo));
    // Times are in days, so minutes are divided by the 1440 minutes of a day.
    const double when = kNow - c.minutesAgo / 1440;
    EXPECT_EQ(detection::detectedWithinHours({logRecord(kIdent, when)}, kIdent, kNow, c.hours), c.within);
    // Another client's record never counts, even when dated at the same moment.
    EXPECT_FALSE(detection::detectedWithinHours({logRecord("other", when)}, kIdent, kNow, c.hours));
  }
}

// A record holds at most 80 characters of ident. A 100-character ident keeps its first 80,
// HjmenoLength gives that length, and logIdent reads back just those.
TEST(RecencyTest, ALongIdentIsCutToTheRecord) {
  const std::string ident(100, '7');
  const auto record = logRecord(ident, kNow);
  EXPECT_EQ(record.HjmenoLength, 80);
  EXPECT_EQ(detection::logIdent(record), ident.substr(0, 80));
}

using testing_fixtures::personEntry;

// Case and the accent byte are ignored in the names. A match needs an entry at most one day old,
// so 1 day matches and 1.01 does not. Any single differing day, month, year or name fails. "Jana"
// and "Novakova" show that names must be equal, not prefixes. An empty list never matches.
TEST(RecencyTest, TheSamePersonIsFoundWithoutAccentsAndCase) {
  const detection::PersonIdentity client{"Jan", "Novák", 12, 3, 1975};
  struct Case {
    records::Klienttype entry;
    bool same;
  };
  const Case cases[] = {
      {personEntry("Jan", "Nov\xE1k", kNow - 0.5, 12, 3, 1975),
       true},  // code page 1250, as the list holds it
      {personEntry("JAN", "NOVAK", kNow - 1, 12, 3, 1975), true},
      {personEntry("Jan", "Novak", kNow - 1.01, 12, 3, 1975), false},
      {personEntry("Jan", "Novak", kNow, 13, 3, 1975), false},
      {personEntry("Jan", "Novak", kNow, 12, 4, 1975), false},
      {personEntry("Jan", "Novak", kNow, 12, 3, 1976), false},
      {personEntry("Jana", "Novak", kNow, 12, 3, 1975), false},
      {personEntry("Jan", "Novakova", kNow, 12, 3, 1975), false},
  };
  for (const Case& c : cases) {
    // The first name alone does not tell the cases apart, so the year is added to the trace.
    SCOPED_TRACE(std::string(c.entry.jj, c.entry.jjLength) + " " + std::to_string(c.entry.rr));
    EXPECT_EQ(detection::samePersonWithinDay({c.entry}, client, kNow), c.same);
  }
  EXPECT_FALSE(detection::samePersonWithinDay({}, client, kNow));
}

}  // namespace
