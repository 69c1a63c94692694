// The Scan button's handling of settings and files that are not as they should be: the number of
// kept detections, a results file gone since the client was opened, the same person entered
// again.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "person_entry.h"
#include "program_fixture.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/files.h"
#include "sys/record_file.h"
#include "sys/text_file.h"
#include "ui/services.h"
#include "ui/user_actions.h"

namespace {

constexpr const char* kCard = testing_fixtures::kNovakCard;
constexpr const char* kResults = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dat";
constexpr const char* kResultsHost = "C/WooFqDaz9/ClientDatFull/197503121.dat";

class ScanTest : public ::testing::Test, protected testing_fixtures::ProgramFixture {
 protected:
  void SetUp() override {
    kit.clock.set(sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0}));
    testing_fixtures::writeNovakCard();
    ASSERT_NO_FATAL_FAILURE(start());
  }

  // Results holding `count` detections, then the client opened with Open.
  void openClient(int count) {
    auto results = std::make_unique<records::Vysledkyklient>();
    records::clearResults(*results, kit.clock.now() - 40);
    results->AKTt[0][0] = static_cast<std::uint8_t>(count);
    sys::ForceDirectories("C:\\WooFqDaz9\\ClientDatFull");
    records::writeResults(kResults, *results);
    kit.dialogs.queueChoice(kCard);
    ui::userClick(main().get("Otevrit"));
    kit.dialogs.takeLog();
  }

  // Empty logs, as at a first start: the next scan is the client's first of the day.
  void startNewDay() {
    sys::replaceFile("C:\\WooFqDaz9\\customer15.dat", "");
    sys::DeleteFile("C:\\WooFqDaz9\\DataHodNow.dat");
  }

  int storedCount() const { return static_cast<unsigned char>(root.get(kResultsHost).at(0)); }
  std::vector<std::string> scan() {
    ui::userClick(main().get("Tlacitko"));
    return kit.dialogs.takeLog();
  }
};

struct KeptCase {
  const char* file;  // nullptr: no file
  int PocEntr;
  int countAfter;  // of 68 stored
  bool told;
};

TEST_F(ScanTest, KeptDetectionsOutsideTheRecordAreLimitedAndReported) {
  const KeptCase cases[] = {
      {nullptr, 10, 68, false}, {"69", 69, 69, false}, {"5", 5, 68, false},    {"70", 69, 69, true},
      {"200", 69, 69, true},    {"-1", 1, 68, true},   {"zehn", 10, 68, true}, {"", 10, 68, true},
  };
  for (const KeptCase& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(no file)");
    if (c.file)
      sys::writeLines("C:\\WooFqDaz9\\zPocEntr.dll", {c.file});
    else
      sys::DeleteFile("C:\\WooFqDaz9\\zPocEntr.dll");
    startNewDay();
    openClient(68);
    const std::vector<std::string> log = scan();
    EXPECT_EQ(main().PocEntr, c.PocEntr);
    EXPECT_EQ(storedCount(), c.countAfter);
    bool told = false;
    for (const std::string& line : log) told = told || line.find("zPocEntr.dll") != std::string::npos;
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(log.back(), main().FATisk(51));
  }
}

TEST_F(ScanTest, AResultsFileGoneSinceOpeningStoresNothingAndUnlocks) {
  openClient(3);
  sys::DeleteFile(kResults);
  const std::vector<std::string> log = scan();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind("Error Read 1\n", 0), 0u) << log[0];
  EXPECT_NE(log[0].find(kResults), std::string::npos);
  EXPECT_FALSE(sys::FileExists(kResults));
  // The logs do not count a detection that was never stored.
  EXPECT_FALSE(sys::FileExists("C:\\WooFqDaz9\\DataHodAll.dat") &&
               sys::FileSize("C:\\WooFqDaz9\\DataHodAll.dat") > 0);
  EXPECT_EQ(sys::FileSize("C:\\WooFqDaz9\\customer15.dat"), 0);
  EXPECT_FALSE(main().get("Tlacitko").Enabled());
  for (const char* name : {"Otevrit", "Novy", "BtDelete", "EditN", "Konec", "Adresar"})
    EXPECT_TRUE(main().get(name).Enabled()) << name;
}

TEST_F(ScanTest, AFileOfTheWrongSizeSinceOpeningIsLeftAsItIs) {
  struct Damaged {
    const char* path;
    const char* host;
    const char* expectedSize;
  };
  const Damaged cases[] = {
      {kResults, kResultsHost, "908120"},
      {"C:\\WooFqDaz9\\ClientDatFull\\197503121.dtt", "C/WooFqDaz9/ClientDatFull/197503121.dtt", "1680000"},
  };
  root.put("C/WooFqDaz9/DBlockPtg.dat", "");
  root.put("C/WooFqDaz9/Patgn0.txt", "Pathogen\r\n");
  for (const Damaged& c : cases) {
    SCOPED_TRACE(c.path);
    startNewDay();
    openClient(3);
    root.put(c.host, "short");
    EXPECT_EQ(scan(),
              std::vector<std::string>{ui::fillIn(main().FATisk(9016), {c.path, "5", c.expectedSize})});
    EXPECT_EQ(root.get(c.host), "short");
    EXPECT_EQ(sys::FileSize("C:\\WooFqDaz9\\customer15.dat"), 0);
    EXPECT_TRUE(main().get("Otevrit").Enabled());
    sys::DeleteFile(c.path);  // the next open makes it anew
  }
}

// One entry more in the recent-person list.
void addPerson(const char* first, const char* surname, double when, int d, int m, int y) {
  sys::appendRecord(std::string("C:\\WooFqDaz9\\customer5.dat"),
                    testing_fixtures::personEntry(first, surname, when, d, m, y));
}

struct PersonCase {
  const char* first;
  const char* surname;  // code page 1250
  double hoursAgo;
  int d, m, y;
  bool samePerson;
};

TEST_F(ScanTest, TheSamePersonWithinADayGetsOnlyNewFrequencies) {
  const PersonCase cases[] = {
      {"Jan", "Nov\xE1k", 2, 12, 3, 1975, true},  // accent and case do not matter
      {"JAN", "novak", 23, 12, 3, 1975, true},
      {"Jan", "Novak", 25, 12, 3, 1975, false},  // more than a day ago
      {"Jan", "Novak", 2, 12, 3, 1976, false},   // another birth year
      {"Jana", "Novak", 2, 12, 3, 1975, false},  // another first name
  };
  for (const PersonCase& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + std::to_string(c.hoursAgo));
    startNewDay();
    sys::DeleteFile("C:\\WooFqDaz9\\customer5.dat");
    addPerson(c.first, c.surname, kit.clock.now() - c.hoursAgo / 24, c.d, c.m, c.y);
    openClient(1);
    scan();
    EXPECT_EQ(main().deleneztri, !c.samePerson);
    EXPECT_EQ(storedCount(), c.samePerson ? 1 : 2);
  }
}

// Pathogens switched on without their names: only a full scan needs them. A refused scan says
// why it is refused, a frequency-only scan stores its frequencies, and a full scan stops before it
// stores or counts anything.
TEST_F(ScanTest, MissingPathogenNamesStopOnlyTheFullScan) {
  root.put("C/WooFqDaz9/DBlockPtg.dat", "");
  root.put("C/WooFqDaz9/Patgn0.txt", "Pathogen\r\n");
  startNewDay();
  openClient(3);
  ASSERT_EQ(scan().back(), main().FATisk(51));  // the day's first scan, with the names
  sys::DeleteFile("C:\\WooFqDaz9\\Patgn0.txt");
  const std::string dayLog = root.get("C/WooFqDaz9/customer15.dat");
  const std::string hourLog = root.get("C/WooFqDaz9/DataHodAll.dat");

  // Within the hour: refused with its own text.
  openClient(4);
  std::vector<std::string> log = scan();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], main().FATisk(107));
  EXPECT_EQ(storedCount(), 4);

  // Hours later the same day: a frequency-only scan, stored and counted.
  kit.clock.set(kit.clock.now() + 0.2);
  openClient(4);
  log = scan();
  EXPECT_EQ(log.back(), main().FATisk(51));
  EXPECT_EQ(storedCount(), 4);
  EXPECT_EQ(root.get("C/WooFqDaz9/DataHodAll.dat").size(), hourLog.size() + 96);

  // The next day a full scan would need the names: the file error, nothing stored or counted.
  kit.clock.set(kit.clock.now() + 1);
  openClient(4);
  const std::string stored = root.get(kResultsHost);
  log = scan();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "Error: File not found (C:\\WooFqDaz9\\Patgn0.txt)");
  EXPECT_EQ(root.get(kResultsHost), stored);
  EXPECT_EQ(root.get("C/WooFqDaz9/customer15.dat"), dayLog);
}

// Settings and results the scan cannot use are named in the message; nothing is stored or counted.
TEST_F(ScanTest, UnusableHoursAndDamagedValuesAreNamed) {
  startNewDay();
  // A value no scan stores, written since the client was opened.
  openClient(2);
  std::vector<std::string> log;
  auto results = std::make_unique<records::Vysledkyklient>();
  records::readResults(kResults, *results);
  results->VHL[1][0][70][0] = std::numeric_limits<double>::quiet_NaN();
  records::writeResults(kResults, *results);
  const std::string damaged = root.get(kResultsHost);
  log = scan();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find(kResults), std::string::npos) << log[0];
  EXPECT_EQ(log[0].rfind(ui::fillIn(main().FATisk(9021), {kResults, ""}).substr(0, 20), 0), 0u) << log[0];
  EXPECT_EQ(root.get(kResultsHost), damaged);
  EXPECT_EQ(sys::FileSize("C:\\WooFqDaz9\\customer15.dat"), 0);
  EXPECT_TRUE(main().get("Otevrit").Enabled());

  // Opened again, the load says the same and leaves the Scan off.
  kit.dialogs.queueChoice(kCard);
  ui::userClick(main().get("Otevrit"));
  log = kit.dialogs.takeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find(kResults), std::string::npos);
  EXPECT_FALSE(main().get("Tlacitko").Enabled());

  // A number of hours that is no number. The error ends the scan, as a file error does.
  sys::DeleteFile(kResults);
  openClient(2);
  sys::writeLines("C:\\WooFqDaz9\\zPocHOD.dll", {"zwei"});
  log = scan();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "Error: " + ui::fillIn(main().FATisk(9020), {"C:\\WooFqDaz9\\zPocHOD.dll", "zwei"}));
  EXPECT_EQ(sys::FileSize("C:\\WooFqDaz9\\customer15.dat"), 0);
}

}  // namespace
