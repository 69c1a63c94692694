// The check of a results record's doubles: the first value no scan can have stored is named by
// its detection, list, entry and field; every value a scan stores passes.
#include "records/results_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "sys/datetime.h"
#include "ui/services.h"

namespace {

using records::InvalidValue;
using Field = InvalidValue::Field;

// Non-finite values planted by the cases below. The check rejects both, and the slot-70 case shows
// it rejects infinity with either sign.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A record as a scan leaves it: two detections with programs at the model's extremes.
std::unique_ptr<records::Vysledkyklient> scannedRecord() {
  // Only slots 1 and 2 are filled. Slots 3 to 70 and lists 4 and 5 stay zero, and the first test
  // shows zero passes the check.
  auto r = std::make_unique<records::Vysledkyklient>();
  // A count of 2 matches the two filled slots.
  r->AKTt[0] = {2, 1, 1};
  for (int a = 0; a < 2; ++a) {
    auto& lists = r->VHL[static_cast<std::size_t>(a)];
    for (int l = 0; l < 3; ++l) {
      auto& list = lists[static_cast<std::size_t>(l)];
      // Entries 1 to 69 are programs. A bad first double is reported as Frequency and a bad second
      // one as Minutes.
      for (int e = 0; e < 69; ++e) list[static_cast<std::size_t>(e)] = {l == 2 ? 984.33 : 613.957, 6};
      // The entries after the 69 programs form the list header. The cases for entries 71 and 73
      // show that a bad value in either double there is reported as ListHeader with its entry
      // number.
      list[69] = {21, 0};
      list[70] = {21, 126};
      list[71] = {69, 414};
      list[72] = {l == 1 ? 12.0 : 1242.0, 1};
    }
    // Half a day past a whole day inside the accepted range, so fractional days must pass.
    r->Vdatum[static_cast<std::size_t>(a)] = sys::encodeDate(2026, 12, 12) + 0.5;
  }
  return r;
}

TEST(ResultsCheckTest, ValuesAScanStoresPass) {
  EXPECT_EQ(records::findInvalidValue(*scannedRecord()), std::nullopt);
  // A new client's record: all zero, the date 30.12.1899 in unused slots of an old file.
  auto zero = std::make_unique<records::Vysledkyklient>();
  EXPECT_EQ(records::findInvalidValue(*zero), std::nullopt);
}

// One planted value and the finding it must produce. Date cases leave list and entry at 0.
struct Case {
  const char* what;
  int slot, list, entry, k;  // from 1; k 0 for the date
  double value;
  std::optional<InvalidValue> found;  // as detection, field, list, entry
};

// Equality over the four parts a finding names, so that EXPECT_TRUE can compare findings below.
bool operator==(const InvalidValue& a, const InvalidValue& b) {
  return a.detection == b.detection && a.field == b.field && a.list == b.list && a.entry == b.entry;
}

TEST(ResultsCheckTest, NamesTheValueThatCannotBeStored) {
  const double firstDay = sys::encodeDate(1, 1, 1);
  const double lastDay = sys::encodeDate(9999, 12, 31);
  // Each case plants one value into an otherwise valid record. Traced bounds: kLargestListValue
  // passes and the next double above it fails. A date passes from firstDay - 0.5 up to lastDay +
  // 0.999 and fails at firstDay - 1 and at lastDay + 1. Lists 4 and 5 and slots beyond the stored
  // count are checked as well.
  const Case cases[] = {
      {"NaN frequency", 1, 1, 1, 1, kNaN, InvalidValue{1, Field::Frequency, 1, 1}},
      {"infinite time", 2, 3, 5, 2, kInf, InvalidValue{2, Field::Minutes, 3, 5}},
      {"huge count", 1, 1, 71, 1, 1e300, InvalidValue{1, Field::ListHeader, 1, 71}},
      {"NaN minutes of the list", 1, 2, 71, 2, kNaN, InvalidValue{1, Field::ListHeader, 2, 71}},
      {"negative total time", 2, 1, 73, 1, -1, InvalidValue{2, Field::ListHeader, 1, 73}},
      {"just above the largest list value", 1, 1, 3, 1, std::nextafter(records::kLargestListValue, kInf),
       InvalidValue{1, Field::Frequency, 1, 3}},
      {"the largest list value", 1, 1, 3, 1, records::kLargestListValue, std::nullopt},
      {"an unused list", 1, 5, 1, 1, kNaN, InvalidValue{1, Field::Frequency, 5, 1}},
      {"a slot beyond the count", 70, 1, 1, 2, -kInf, InvalidValue{70, Field::Minutes, 1, 1}},
      {"NaN date", 2, 0, 0, 0, kNaN, InvalidValue{2, Field::Date, 0, 0}},
      {"huge date", 1, 0, 0, 0, 1e300, InvalidValue{1, Field::Date, 0, 0}},
      {"the day before 01.01.0001", 1, 0, 0, 0, firstDay - 1, InvalidValue{1, Field::Date, 0, 0}},
      {"noon of 01.01.0001", 1, 0, 0, 0, firstDay - 0.5, std::nullopt},
      {"the last moment of 31.12.9999", 1, 0, 0, 0, lastDay + 0.999, std::nullopt},
      {"01.01.10000", 1, 0, 0, 0, lastDay + 1, InvalidValue{1, Field::Date, 0, 0}},
  };
  for (const Case& c : cases) {
    auto r = scannedRecord();
    // k 0 selects the slot's date. Otherwise the 1-based numbers address
    // VHL[slot][list][entry][k].
    if (c.k == 0)
      r->Vdatum[static_cast<std::size_t>(c.slot - 1)] = c.value;
    else
      r->VHL[static_cast<std::size_t>(c.slot - 1)][static_cast<std::size_t>(c.list - 1)]
            [static_cast<std::size_t>(c.entry - 1)][static_cast<std::size_t>(c.k - 1)] = c.value;
    const std::optional<InvalidValue> found = records::findInvalidValue(*r);
    // Presence is compared first, so a missing or unexpected finding fails here and the
    // dereference below only runs when both exist.
    EXPECT_EQ(found.has_value(), c.found.has_value()) << c.what;
    if (found && c.found) {
      EXPECT_TRUE(*found == *c.found) << c.what;
    }
  }
}

TEST(ResultsCheckTest, TheFirstInTheFilesOrderIsNamed) {
  auto r = scannedRecord();
  // Three bad values: slot 1's date, slot 1 list 3 entry 10, and slot 2 list 1 entry 1. The
  // program lists of all slots precede all dates, and slot 1 precedes slot 2, so the slot 1
  // frequency is named.
  r->Vdatum[0] = kNaN;
  r->VHL[0][2][9][0] = kNaN;
  r->VHL[1][0][0][0] = kNaN;
  const auto found = records::findInvalidValue(*r);
  ASSERT_TRUE(found);
  EXPECT_TRUE(*found == (InvalidValue{1, Field::Frequency, 3, 10}));
}

// The main window's message, built as the callers build it: text 9021 with the file and the
// named value.
std::string message(const InvalidValue& v, int language) {
  // The value's own text is chosen by v.text() and filled with v.values(). It then becomes the
  // second fill-in of text 9021, after the file path.
  const std::string value = ui::fillIn(core::FATisk("Unit1", v.text(), language), v.values());
  return ui::fillIn(core::FATisk("Unit1", 9021, language),
                    {"C:\\WooFqDaz9\\ClientDatFull\\197503121.dat", value});
}

TEST(ResultsCheckTest, TheMessageNamesTheFileAndTheValue) {
  // The full English text pins the order: detection, list, program, then the field's name.
  EXPECT_EQ(
      message({3, Field::Frequency, 1, 5}, core::kEnglish),
      "The results file \"C:\\WooFqDaz9\\ClientDatFull\\197503121.dat\" is damaged: it holds a value that "
      "is not a valid number (measurement 3, list 1, program 5, frequency). It was neither read nor "
      "overwritten; the client's results are left as they were.");
  struct NameCase {
    InvalidValue value;
    int language;
    const char* named;
  };
  // The remaining cases check only the bracketed part. A header value drops the program, a date
  // drops list and program, and the Czech and German texts name the same parts.
  const NameCase cases[] = {
      {{3, Field::Minutes, 2, 69}, core::kEnglish, "(measurement 3, list 2, program 69, time)"},
      {{70, Field::ListHeader, 3, 71}, core::kEnglish, "(measurement 70, list 3, counts and totals)"},
      {{1, Field::Date, 0, 0}, core::kEnglish, "(measurement 1, date)"},
      {{1, Field::Date, 0, 0}, core::kCzech, "(detekce 1, datum)"},
      {{2, Field::Frequency, 3, 4}, core::kGerman, "(Messung 2, Liste 3, Programm 4, Frequenz)"},
  };
  for (const NameCase& c : cases) {
    const std::string text = message(c.value, c.language);
    EXPECT_NE(text.find(c.named), std::string::npos) << text;
  }
}

}  // namespace
