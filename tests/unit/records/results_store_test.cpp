/*
 * Pins the byte layout of the three record files the results store writes and reads, and the
 * store's in-memory steps around a scan. Each layout test sets the first, a middle and the last
 * element of every array and writes the record. It then checks that exactly those bytes sit at
 * offsets computed from the element strides and that a read into marker-filled memory restores
 * every byte. Reads of a wrong-sized or missing file must throw and leave both file and record as
 * they were, and a failed write must leave the old file whole. The slot tests stamp every slot
 * with a label and follow it through takeSnapshot, fillWorkingCopies, shiftAndStore and
 * storeFrequenciesOnly.
 */
#include "records/results_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sys/errors.h"
#include "sys/files.h"
#include "sys/temp_root.h"

namespace {

using namespace std::string_view_literals;
using namespace records;
namespace fs = std::filesystem;

// Each path handed to the store is paired with its place under the temporary root, where the drive
// letter is a folder and backslashes become slashes. Tests write through the one and inspect
// through the other.
constexpr const char* kResults = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dat";
constexpr const char* kResultsHost = "C/WooFqDaz9/ClientDatFull/197503121.dat";
constexpr const char* kPathogens = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dtt";
constexpr const char* kPathogensHost = "C/WooFqDaz9/ClientDatFull/197503121.dtt";
constexpr const char* kExport = "C:\\WooFqDaz9\\qFqEdit.dat";
constexpr const char* kExportHost = "C/WooFqDaz9/qFqEdit.dat";

// Each test gets its own temporary data root. The constructor creates only the client folder, so
// NoSuchFolder stays missing.
class ResultsStoreTest : public ::testing::Test {
 protected:
  sys::TempDataRoot root;
  ResultsStoreTest() { fs::create_directories(root.host("C/WooFqDaz9/ClientDatFull")); }
};

template <class T>
bool allZero(const T& value) {
  // A byte view over the whole object, so reserved areas and padding count too.
  const auto* p = reinterpret_cast<const unsigned char*>(&value);
  return std::all_of(p, p + sizeof(T), [](unsigned char b) { return b == 0; });
}

// Compared without printing: the records are far too large to show in a failure message.
template <class T>
bool sameBytes(const T& a, const T& b) {
  // memcmp covers every byte, padding included. The readers' targets are pre-filled with markers,
  // so a byte the read skipped shows up here.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// An element placed at a byte offset of a file, as the file's layout gives it.
struct Placed {
  const char* element;  // 1-based, as the layout names it
  // Counted from the start of the file.
  std::size_t offset;
  std::string_view bytes;
};

// The file holds exactly the placed bytes and zero everywhere else, reserved bytes included.
void expectFileHolds(const std::string& file, std::size_t size, const std::vector<Placed>& cases) {
  // ASSERT returns from this helper on a wrong size, so offsets are checked only in a file of the
  // right length.
  ASSERT_EQ(file.size(), size);
  // The expected image is zeros with every placed element laid over it. Any other non-zero byte in
  // the file is a stray.
  std::string expected(size, '\0');
  for (const Placed& c : cases) {
    EXPECT_EQ(file.substr(c.offset, c.bytes.size()), c.bytes) << c.element << " at " << c.offset;
    expected.replace(c.offset, c.bytes.size(), c.bytes);
  }
  // Safe to run over the file's length because the size assertion made both strings equal in
  // length.
  const auto diff = std::mismatch(file.begin(), file.end(), expected.begin());
  EXPECT_TRUE(diff.first == file.end()) << "stray byte at offset " << (diff.first - file.begin());
}

// Byte images of the doubles set below, compared directly with the file's bytes.
constexpr auto kDouble1_5 = "\0\0\0\0\0\0\xF8\x3F"sv;
constexpr auto kDouble2 = "\0\0\0\0\0\0\0\x40"sv;
constexpr auto kDouble3 = "\0\0\0\0\0\0\x08\x40"sv;
constexpr auto kDouble100 = "\0\0\0\0\0\0\x59\x40"sv;
constexpr auto kDouble0_5 = "\0\0\0\0\0\0\xE0\x3F"sv;
constexpr auto kDoubleMinus1 = "\0\0\0\0\0\0\xF0\xBF"sv;

TEST_F(ResultsStoreTest, ResultsFileLayoutIsByteExact) {
  auto record = std::make_unique<Vysledkyklient>();
  // AKTt is two rows of three single bytes, so AKTt[2][3] sits at offset 5. Bytes 6 and 7 are
  // reserved and must stay zero.
  record->AKTt[0][0] = 7;
  record->AKTt[1][2] = 9;
  record->VHL[0][0][0][0] = 1.5;
  record->VHL[1][2][3][1] = 3.0;
  // VHL starts at offset 8. An entry is 16 bytes (two doubles), a list of 73 entries is 1168
  // bytes, and a slot of 5 lists is 5840 bytes.
  record->VHL[69][4][72][1] = 2.0;
  record->VZAT[0][0][0][0] = 0x11;
  record->VZAT[2][1][4][1] = 0x55;
  // VZAT begins at 8 + 5840 * 70 = 408808. It uses 3 bytes per entry, 159 per list of 53 entries
  // and 795 per slot of 5 lists.
  record->VZAT[69][4][52][2] = 0x22;
  record->Vprep[0][0][0] = 0x1234;
  record->Vprep[3][5][1] = 0x0102;
  // Vprep begins at 408808 + 795 * 70 = 464458. Each element holds three 16-bit values (6 bytes),
  // a slot holds 1000 elements (6000 bytes), and each value is stored low byte first.
  record->Vprep[69][999][2] = 0xBEEF;
  record->VBach[0][0][0] = 0x33;
  record->VBach[4][6][7] = 0x66;
  // VBach begins at 464458 + 6000 * 70 = 884458, with 10 bytes per row and 33 rows per slot (330
  // bytes).
  record->VBach[69][32][9] = 0x44;
  record->Vdatum[0] = 100.0;
  record->Vdatum[1] = 0.5;
  // VBach ends at 884458 + 330 * 70 = 907558. Two reserved bytes follow, then Vdatum at 907560,
  // whose 70 doubles end the file at 908120.
  record->Vdatum[69] = -1.0;
  writeResults(kResults, *record);

  expectFileHolds(root.get(kResultsHost), 908120,
                  {
                      {"AKTt[1][1]", 0, "\x07"sv},
                      {"AKTt[2][3]", 5, "\x09"sv},
                      {"VHL[1][1][1][1]", 8, kDouble1_5},
                      {"VHL[2][3][4][2]", 8 + 5840 + 1168 * 2 + 16 * 3 + 8, kDouble3},
                      {"VHL[70][5][73][2]", 8 + 5840 * 69 + 1168 * 4 + 16 * 72 + 8, kDouble2},
                      {"VZAT[1][1][1][1]", 408808, "\x11"sv},
                      {"VZAT[3][2][5][2]", 408808 + 795 * 2 + 159 + 3 * 4 + 1, "\x55"sv},
                      {"VZAT[70][5][53][3]", 408808 + 795 * 69 + 159 * 4 + 3 * 52 + 2, "\x22"sv},
                      {"Vprep[1][1][1]", 464458, "\x34\x12"sv},
                      {"Vprep[4][6][2]", 464458 + 6000 * 3 + 6 * 5 + 2, "\x02\x01"sv},
                      {"Vprep[70][1000][3]", 464458 + 6000 * 69 + 6 * 999 + 2 * 2, "\xEF\xBE"sv},
                      {"VBach[1][1][1]", 884458, "\x33"sv},
                      {"VBach[5][7][8]", 884458 + 330 * 4 + 10 * 6 + 7, "\x66"sv},
                      {"VBach[70][33][10]", 884458 + 330 * 69 + 10 * 32 + 9, "\x44"sv},
                      {"Vdatum[1]", 907560, kDouble100},
                      {"Vdatum[2]", 907560 + 8, kDouble0_5},
                      {"Vdatum[70]", 907560 + 8 * 69, kDoubleMinus1},
                  });

  auto back = std::make_unique<Vysledkyklient>();
  // The 0xFF fill makes any byte the read skips differ from the written record.
  std::memset(back.get(), 0xFF, sizeof *back);
  readResults(kResults, *back);
  EXPECT_TRUE(sameBytes(*back, *record));
}

TEST_F(ResultsStoreTest, PathogenFileLayoutIsByteExact) {
  auto record = std::make_unique<Vysledkyklientpatog>();
  // Vpatog and Vnatog each hold 70 slots of 2000 elements of three 16-bit values. That is 6 bytes
  // per element, 12000 per slot and 840000 per array, so the file is 1680000 bytes.
  record->Vpatog[0][0][0] = 0x0A0B;
  record->Vpatog[1][2][1] = 0x0304;
  record->Vpatog[69][1999][2] = 0x0C0D;
  record->Vnatog[0][0][0] = 0x0E0F;
  record->Vnatog[2][3][2] = 0x0506;
  record->Vnatog[69][1999][2] = 0x1A1B;
  writePathogens(kPathogens, *record);

  expectFileHolds(root.get(kPathogensHost), 1680000,
                  {
                      {"Vpatog[1][1][1]", 0, "\x0B\x0A"sv},
                      {"Vpatog[2][3][2]", 12000 + 6 * 2 + 2, "\x04\x03"sv},
                      {"Vpatog[70][2000][3]", 12000 * 69 + 6 * 1999 + 2 * 2, "\x0D\x0C"sv},
                      {"Vnatog[1][1][1]", 840000, "\x0F\x0E"sv},
                      {"Vnatog[3][4][3]", 840000 + 12000 * 2 + 6 * 3 + 2 * 2, "\x06\x05"sv},
                      {"Vnatog[70][2000][3]", 840000 + 12000 * 69 + 6 * 1999 + 2 * 2, "\x1B\x1A"sv},
                  });

  auto back = std::make_unique<Vysledkyklientpatog>();
  readPathogens(kPathogens, *back);
  EXPECT_TRUE(sameBytes(*back, *record));
}

TEST_F(ResultsStoreTest, ExportFileLayoutIsByteExact) {
  Export record{};
  // Export has 70 rows of three doubles (24 bytes each), filling 1680 bytes. PC's three 4-byte
  // values follow at 1680, and the last four bytes up to 1696 must be zero.
  record.VHL[0][0] = 1.5;
  record.VHL[1][1] = 3.0;
  record.VHL[69][2] = 2.0;
  record.PC = {5, 300, -3};
  writeExport(kExport, record);

  expectFileHolds(root.get(kExportHost), 1696,
                  {
                      {"VHL[1][1]", 0, kDouble1_5},
                      {"VHL[2][2]", 24 + 8, kDouble3},
                      {"VHL[70][3]", 24 * 69 + 8 * 2, kDouble2},
                      {"PC[1..3]", 1680, "\x05\0\0\0\x2C\x01\0\0\xFD\xFF\xFF\xFF"sv},
                  });

  Export back;
  // back is default-initialised and then filled with 0xFF, so it matches only if the read
  // overwrites every byte.
  std::memset(&back, 0xFF, sizeof back);
  readExport(kExport, back);
  EXPECT_TRUE(sameBytes(back, record));
}

TEST_F(ResultsStoreTest, ANewResultsFileReadsBackEmptyWithOneDate) {
  constexpr double kNow = 46368.4375;
  auto record = std::make_unique<Vysledkyklient>();
  std::memset(record.get(), 0xFF, sizeof *record);  // whatever the memory held before
  // clearResults must set every byte itself. It zeroes everything, sets the second byte of the
  // first AKTt row to 1, and sets all 70 dates to kNow.
  clearResults(*record, kNow);
  writeResults(kResults, *record);
  EXPECT_EQ(fs::file_size(root.host(kResultsHost)), 908120u);

  auto back = std::make_unique<Vysledkyklient>();
  // A marker different from the source's, so bytes the read kept could not match by coincidence.
  std::memset(back.get(), 0xEE, sizeof *back);
  readResults(kResults, *back);
  const std::array<std::array<std::uint8_t, 3>, 2> aktt{{{0, 1, 0}, {0, 0, 0}}};
  EXPECT_EQ(back->AKTt, aktt);
  EXPECT_TRUE(allZero(back->reserved1));
  EXPECT_TRUE(allZero(back->VHL));
  EXPECT_TRUE(allZero(back->VZAT));
  EXPECT_TRUE(allZero(back->Vprep));
  EXPECT_TRUE(allZero(back->VBach));
  EXPECT_TRUE(allZero(back->reserved2));
  EXPECT_TRUE(std::all_of(back->Vdatum.begin(), back->Vdatum.end(), [&](double d) { return d == kNow; }));
}

// Reading a file of the wrong size throws, and neither the file nor the record is touched.
template <class Record>
void expectRefused(const sys::TempDataRoot& root, const char* path, const char* host,
                   void (*read)(const std::string&, Record&)) {
  // Empty, one byte short and one byte long: the size must equal sizeof(Record) exactly, and a
  // longer file is not read in part.
  for (const std::size_t size : {std::size_t{0}, sizeof(Record) - 1, sizeof(Record) + 1}) {
    SCOPED_TRACE(std::string(path) + ", " + std::to_string(size) + " bytes");
    const std::string onDisk(size, 'Z');
    root.put(host, onDisk);
    auto record = std::make_unique<Record>();
    // 0xAB marks the record. After the throw every byte must still hold it, so no part of the file
    // may reach the record before the size is checked.
    std::memset(record.get(), 0xAB, sizeof(Record));
    try {
      read(path, *record);
      ADD_FAILURE() << "read without an error";
    } catch (const WrongRecordSize& e) {
      EXPECT_EQ(e.path, path);
      EXPECT_EQ(e.size, static_cast<std::int64_t>(size));
      EXPECT_EQ(e.expected, sizeof(Record));
    }
    const auto* p = reinterpret_cast<const unsigned char*>(record.get());
    EXPECT_TRUE(std::all_of(p, p + sizeof(Record), [](unsigned char b) { return b == 0xAB; }));
    EXPECT_EQ(root.get(host), onDisk);
  }
}

TEST_F(ResultsStoreTest, AFileOfAnotherSizeIsRefusedAndLeftAlone) {
  expectRefused<Vysledkyklient>(root, kResults, kResultsHost, readResults);
  expectRefused<Vysledkyklientpatog>(root, kPathogens, kPathogensHost, readPathogens);
  expectRefused<Export>(root, kExport, kExportHost, readExport);
}

TEST_F(ResultsStoreTest, WrongSizeNamesTheFileAndBothSizes) {
  root.put(kResultsHost, "1234");
  auto record = std::make_unique<Vysledkyklient>();
  try {
    readResults(kResults, *record);
    FAIL() << "read without an error";
  } catch (const WrongRecordSize& e) {
    // what() joins the path as the caller gave it, the actual size and the expected size.
    EXPECT_STREQ(e.what(), "C:\\WooFqDaz9\\ClientDatFull\\197503121.dat: 4 bytes, expected 908120");
  }
}

TEST_F(ResultsStoreTest, AMissingFileIsAnIoErrorAndKeepsTheRecord) {
  struct Case {
    const char* path;
    int code;
  };
  // The first case is a missing file in an existing folder, and the second is a file in a folder
  // that does not exist. Each case has its own error code.
  for (const Case& c : {Case{kResults, 2}, Case{"C:\\WooFqDaz9\\NoSuchFolder\\197503121.dat", 3}}) {
    SCOPED_TRACE(c.path);
    auto record = std::make_unique<Vysledkyklient>();
    record->AKTt[0][0] = 4;
    try {
      readResults(c.path, *record);
      ADD_FAILURE() << "read without an error";
    } catch (const sys::IoError& e) {
      EXPECT_EQ(e.code(), c.code);
    }
    // The record keeps its earlier content when the open fails.
    EXPECT_EQ(record->AKTt[0][0], 4);
  }
}

// A write hook that reports a full disk by setting errno to ENOSPC and returning -1, as a failing
// POSIX write does.
long diskFull(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}

TEST_F(ResultsStoreTest, AFailedWriteLeavesTheOldFileWhole) {
  auto old = std::make_unique<ResultsStore>();
  // Real old files are written first, so the test can show a failed write keeps them byte for
  // byte.
  clearResults(old->Klientdata, 46000.0);
  old->Klientdatapatog.Vpatog[0][0] = {12, 345, 0};
  writeResults(kResults, old->Klientdata);
  writePathogens(kPathogens, old->Klientdatapatog);
  const std::string oldResults = root.get(kResultsHost);
  const std::string oldPathogens = root.get(kPathogensHost);

  auto fresh = std::make_unique<ResultsStore>();
  clearResults(fresh->Klientdata, 46001.0);
  {
    // The hook is active only inside this block. Later writes reach the disk normally.
    sys::detail::ScopedWriteHook hook(diskFull);
    EXPECT_THROW(writeResults(kResults, fresh->Klientdata), sys::IoError);
    EXPECT_THROW(writePathogens(kPathogens, fresh->Klientdatapatog), sys::IoError);
  }
  // Both files still equal their earlier bytes, so a failed write neither truncates nor partly
  // overwrites an existing file.
  EXPECT_EQ(root.get(kResultsHost), oldResults);
  EXPECT_EQ(root.get(kPathogensHost), oldPathogens);

  // A write into a missing folder throws and must not create that folder.
  EXPECT_THROW(writeResults("C:\\WooFqDaz9\\NoSuchFolder\\1.dat", fresh->Klientdata), sys::IoError);
  EXPECT_FALSE(fs::exists(root.host("C/WooFqDaz9/NoSuchFolder")));
}

TEST(PathogenPathTest, CutsAtTheFirstDatAndAppendsDtt) {
  struct Case {
    const char* results;
    const char* pathogens;
  };
  for (const Case& c : {
           // The cut is made at the first exact, case-sensitive ".dat", wherever it occurs, even
           // inside a folder name or before a further suffix. With no match, ".dtt" is appended to
           // the whole path.
           Case{"C:\\WooFqDaz9\\ClientDatFull\\197503121.dat", "C:\\WooFqDaz9\\ClientDatFull\\197503121.dtt"},
           Case{"C:\\Old.dat\\197503121.dat", "C:\\Old.dtt"},
           Case{"C:\\x\\197503121.dat.bak", "C:\\x\\197503121.dtt"},
           Case{"C:\\x\\197503121.data", "C:\\x\\197503121.dtt"},
           Case{"C:\\x\\197503121.DAT", "C:\\x\\197503121.DAT.dtt"},  // the match is exact
           Case{"C:\\x\\197503121", "C:\\x\\197503121.dtt"},
       }) {
    EXPECT_EQ(pathogenPath(c.results), c.pathogens) << c.results;
  }
}

// Every slot of every field carries a label at its first and last element, so that a slot can be
// followed through a shift and a write into the wrong place shows as a mixed slot.
void stampSlot(ProgramLists& vhl, FindingLists& zat, PreparationLists& prep, LinePicks& bach, int s,
               int label) {
  // Labels are narrowed to 8 and 16 bits, so they must stay below 256 (and below 86 for label * 3
  // to fit 16 bits). kNew 99 and the slot labels 1 to 70 fit.
  const auto b = static_cast<std::uint8_t>(label);
  const auto w = static_cast<std::uint16_t>(label);
  vhl[s][0][0][0] = label;
  // The last marks hold derived values: half here, triple in Vprep, double in Vnatog. A slot whose
  // marks come from different slots or different arrays fails the agreement check.
  vhl[s][4][72][1] = label * 0.5;
  zat[s][0][0][0] = b;
  zat[s][4][52][2] = b;
  prep[s][0][0] = w;
  prep[s][999][2] = static_cast<std::uint16_t>(label * 3);
  bach[s][0][0] = b;
  bach[s][32][9] = b;
}

void stampPathogenSlot(PathogenLists& patog, PathogenLists& natog, int s, int label) {
  const auto w = static_cast<std::uint16_t>(label);
  patog[s][0][0] = w;
  patog[s][1999][2] = w;
  natog[s][0][0] = static_cast<std::uint16_t>(label * 2);
  natog[s][1999][2] = static_cast<std::uint16_t>(label * 2);
}

// The slot's label when all its marks agree, else -1.
int labelOf(const ProgramLists& vhl, const FindingLists& zat, const PreparationLists& prep,
            const LinePicks& bach, int s) {
  // The label is read from the first VHL double, and every other mark is checked against it. An
  // all-zero slot agrees with label 0, which the round-trip test relies on.
  const int label = static_cast<int>(vhl[s][0][0][0]);
  const bool agree = vhl[s][4][72][1] == label * 0.5 && zat[s][0][0][0] == label &&
                     zat[s][4][52][2] == label && prep[s][0][0] == label && prep[s][999][2] == label * 3 &&
                     bach[s][0][0] == label && bach[s][32][9] == label;
  return agree ? label : -1;
}

int labelOf(const Vysledkyklient& r, int s) {
  return labelOf(r.VHL, r.VZAT, r.Vprep, r.VBach, s);
}

int labelOf(const Vysledkyklientpatog& p, int s) {
  const int label = p.Vpatog[s][0][0];
  const bool agree =
      p.Vpatog[s][1999][2] == label && p.Vnatog[s][0][0] == label * 2 && p.Vnatog[s][1999][2] == label * 2;
  return agree ? label : -1;
}

// The label of the generated detection, distinct from the labels 1 to 70 that openClient stamps.
constexpr int kNew = 99;
constexpr double kNow = 46500.75;
double dateOf(int label) {
  // Distinct for each label, so a slot's date shows which detection it moved with.
  return 40000.0 + label;
}

// An open client whose slot a (1-based) holds detection a, with `count` stored and detection 3
// selected.
std::unique_ptr<ResultsStore> openClient(int count) {
  auto store = std::make_unique<ResultsStore>();
  Vysledkyklient& data = store->Klientdata;
  // Every slot carries a label, including those beyond the count, so a write into any slot is
  // visible.
  for (int s = 0; s < kSlots; ++s) {
    stampSlot(data.VHL, data.VZAT, data.Vprep, data.VBach, s, s + 1);
    stampPathogenSlot(store->Klientdatapatog.Vpatog, store->Klientdatapatog.Vnatog, s, s + 1);
    data.Vdatum[s] = dateOf(s + 1);
  }
  // shiftAndStore must set the second byte to 1 and leave the third at 2.
  data.AKTt[0] = {static_cast<std::uint8_t>(count), 3, 2};
  return store;
}

// The same client at the end of a scan that generated detection `kNew` into slot 1 of the
// working arrays.
std::unique_ptr<ResultsStore> openClientWithNewDetection(int count) {
  auto store = openClient(count);
  // The snapshot is taken before the working copies are filled, the same order the round-trip test
  // uses. The new detection is then stamped into working slot 1 only.
  takeSnapshot(*store);
  fillWorkingCopies(*store);
  stampSlot(store->vysledky, store->VVZAT, store->VVprep, store->Bachovy, 0, kNew);
  stampPathogenSlot(store->Vpatog, store->Vnatog, 0, kNew);
  return store;
}

// The working arrays and both snapshots are checked slot by slot, and the results snapshot also
// byte for byte against Klientdata.
TEST(WorkingCopiesTest, FillAndSnapshotTakeAllSeventySlots) {
  auto store = openClient(5);
  fillWorkingCopies(*store);
  takeSnapshot(*store);
  for (int s = 0; s < kSlots; ++s) {
    EXPECT_EQ(labelOf(store->vysledky, store->VVZAT, store->VVprep, store->Bachovy, s), s + 1)
        << "slot " << s + 1;
    EXPECT_EQ(labelOf(store->KlinetPrenos, s), s + 1) << "slot " << s + 1;
    EXPECT_EQ(labelOf(store->KlinetPrenospatog, s), s + 1) << "slot " << s + 1;
    EXPECT_EQ(store->BachovyPrenos[s], store->Klientdata.VBach[s]) << "slot " << s + 1;
  }
  EXPECT_TRUE(sameBytes(store->KlinetPrenos, store->Klientdata));
}

TEST(ShiftAndStoreTest, MovesTheStoredDetectionsDownAndStoresTheNewOneInSlot1) {
  struct Case {
    const char* name;
    int count;  // in the snapshot
    int pocEntr;
    bool withPathogens;
    int countAfter;
    int moved;  // detections 1..moved now in slots 2..moved+1
  };
  // The count rises by one only while it is below pocEntr and is never lowered. At most 69 stored
  // detections move down, so the one in slot 70 is dropped. Example: count 10 with limit 10 keeps
  // the count at 10, yet detection 10 still moves to slot 11.
  for (const Case& c : {
           Case{"first scan of a client", 0, 10, true, 1, 0},
           Case{"five stored", 5, 10, true, 6, 5},
           Case{"at the limit the former tenth lies beyond the count", 10, 10, true, 10, 10},
           Case{"a lowered limit does not drop stored detections", 15, 10, true, 15, 15},
           Case{"the last slot filled", 68, 69, true, 69, 68},
           Case{"all slots full", 69, 69, true, 69, 69},
           Case{"damaged count 70", 70, 69, true, 70, 69},
           Case{"damaged count 255", 255, 69, true, 255, 69},
           Case{"pathogens left alone", 5, 10, false, 6, 5},
       }) {
    SCOPED_TRACE(c.name);
    auto store = openClientWithNewDetection(c.count);
    // Copies taken before the call, to detect any write past the records into the snapshots.
    const auto snapshot = std::make_unique<Vysledkyklient>(store->KlinetPrenos);
    const auto snapshotPathogens = std::make_unique<Vysledkyklientpatog>(store->KlinetPrenospatog);
    shiftAndStore(*store, c.pocEntr, kNow, c.withPathogens);

    // Nothing is written beyond the 70 slots: the snapshots lie right behind the records.
    EXPECT_TRUE(sameBytes(store->KlinetPrenos, *snapshot));
    EXPECT_TRUE(sameBytes(store->KlinetPrenospatog, *snapshotPathogens));
    EXPECT_TRUE(allZero(store->Klientdata.reserved2));

    const Vysledkyklient& data = store->Klientdata;
    EXPECT_EQ(data.AKTt[0][0], c.countAfter);
    EXPECT_EQ(data.AKTt[0][1], 1);
    EXPECT_EQ(data.AKTt[0][2], 2);
    for (int s = 0; s < kSlots; ++s) {
      // Slot 1 holds the new detection, slots 2 to moved+1 hold detections 1 to moved, and later
      // slots keep their own label s + 1. Example with five stored: slot 4 (s = 3) holds detection
      // 3, while slot 7 (s = 6) still holds 7.
      const int expected = s == 0 ? kNew : s <= c.moved ? s : s + 1;
      EXPECT_EQ(labelOf(data, s), expected) << "slot " << s + 1;
      // A slot's date moves with its detection, and only slot 1 gets the scan time.
      EXPECT_EQ(data.Vdatum[s], s == 0 ? kNow : dateOf(expected)) << "slot " << s + 1;
      // Without pathogens, the pathogen slots keep their own unshifted labels.
      const int expectedPathogens = c.withPathogens ? expected : s + 1;
      EXPECT_EQ(labelOf(store->Klientdatapatog, s), expectedPathogens) << "pathogens, slot " << s + 1;
    }
  }
}

TEST(StoreFrequenciesOnlyTest, ReplacesOnlyTheProgramListsOfSlot1) {
  auto store = openClientWithNewDetection(5);
  // A reference to the snapshot, which storeFrequenciesOnly must leave unchanged.
  const Vysledkyklient& before = store->KlinetPrenos;
  storeFrequenciesOnly(*store, kNow);

  Vysledkyklient& data = store->Klientdata;
  // Only slot 1's program lists are taken from the working array.
  EXPECT_EQ(data.VHL[0], store->vysledky[0]);
  EXPECT_EQ(data.Vdatum[0], kNow);
  EXPECT_EQ(data.AKTt[0][1], 1);
  // The count stays at 5 because no detection is added.
  EXPECT_EQ(data.AKTt[0][0], 5);
  // Put the three back: nothing else may differ from before.
  data.VHL[0] = before.VHL[0];
  data.Vdatum[0] = before.Vdatum[0];
  data.AKTt[0][1] = before.AKTt[0][1];
  // A byte comparison over the whole record, so VZAT, Vprep, VBach, the other slots and the
  // reserved areas must all be unchanged.
  EXPECT_TRUE(sameBytes(data, before));
  EXPECT_TRUE(sameBytes(store->Klientdatapatog, store->KlinetPrenospatog));
}

// A new client's files, read, scanned once, stored and read again.
TEST_F(ResultsStoreTest, FirstScanOfANewClientRoundTripsThroughTheFiles) {
  constexpr double kCreated = 46400.5;
  auto store = std::make_unique<ResultsStore>();
  clearResults(store->Klientdata, kCreated);
  writeResults(kResults, store->Klientdata);
  writePathogens(pathogenPath(kResults), store->Klientdatapatog);

  readResults(kResults, store->Klientdata);
  readPathogens(pathogenPath(kResults), store->Klientdatapatog);
  takeSnapshot(*store);
  fillWorkingCopies(*store);
  stampSlot(store->vysledky, store->VVZAT, store->VVprep, store->Bachovy, 0, kNew);
  stampPathogenSlot(store->Vpatog, store->Vnatog, 0, kNew);
  // Limit 10 with a stored count of 0 gives a count of 1.
  shiftAndStore(*store, 10, kNow, true);
  writeResults(kResults, store->Klientdata);
  writePathogens(pathogenPath(kResults), store->Klientdatapatog);

  auto back = std::make_unique<ResultsStore>();
  readResults(kResults, back->Klientdata);
  // Reading through kPathogens finds the file only because pathogenPath(kResults) yields that same
  // path.
  readPathogens(kPathogens, back->Klientdatapatog);
  EXPECT_EQ(back->Klientdata.AKTt[0][0], 1);
  EXPECT_EQ(back->Klientdata.AKTt[0][1], 1);
  EXPECT_EQ(labelOf(back->Klientdata, 0), kNew);
  EXPECT_EQ(labelOf(back->Klientdatapatog, 0), kNew);
  EXPECT_EQ(back->Klientdata.Vdatum[0], kNow);
  for (int s = 1; s < kSlots; ++s) {
    // Every other slot reads back all zero, which labelOf reports as 0, and keeps the creation
    // date that clearResults gave it.
    EXPECT_EQ(labelOf(back->Klientdata, s), 0) << "slot " << s + 1;
    EXPECT_EQ(labelOf(back->Klientdatapatog, s), 0) << "pathogens, slot " << s + 1;
    EXPECT_EQ(back->Klientdata.Vdatum[s], kCreated) << "slot " << s + 1;
  }
}

}  // namespace
