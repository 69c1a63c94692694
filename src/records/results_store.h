// The results store: a client's results file (up to 70 detections), the pathogen file beside it,
// and the export record handed from the results editor to the export. The records are laid out
// byte for byte as the files hold them (little-endian, no header); arrays are 0-based here, so
// slot a of the file is index a-1. Every write replaces the whole file atomically.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace records {

static_assert(std::endian::native == std::endian::little, "the records are little-endian");

inline constexpr int kSlots = 70;           // detections per client
inline constexpr int kLists = 5;            // program lists and findings lists
inline constexpr int kProgramEntries = 73;  // 1..69 programs, 70..73 the list's header
inline constexpr int kFindingEntries = 53;  // 1..52 findings, 53 the list's header
inline constexpr int kPreparations = 1000;
inline constexpr int kLineGroups = 33;
inline constexpr int kPathogens = 2000;

using ProgramLists =
    std::array<std::array<std::array<std::array<double, 2>, kProgramEntries>, kLists>, kSlots>;
using FindingLists =
    std::array<std::array<std::array<std::array<std::uint8_t, 3>, kFindingEntries>, kLists>, kSlots>;
using PreparationLists = std::array<std::array<std::array<std::uint16_t, 3>, kPreparations>, kSlots>;
using LinePicks = std::array<std::array<std::array<std::uint8_t, 10>, kLineGroups>, kSlots>;
using PathogenLists = std::array<std::array<std::array<std::uint16_t, 3>, kPathogens>, kSlots>;

// The results file, 908120 bytes.
struct Vysledkyklient {
  std::array<std::array<std::uint8_t, 3>, 2> AKTt;  // [0][0] count, [0][1] selected, [0][2] page
  std::array<std::uint8_t, 2> reserved1;
  ProgramLists VHL;   // [slot][list][entry][0 frequency, 1 minutes]
  FindingLists VZAT;  // [slot][list][entry][0 item, 1 percent, 2 mark]
  PreparationLists Vprep;
  LinePicks VBach;
  std::array<std::uint8_t, 2> reserved2;
  std::array<double, kSlots> Vdatum;
};
static_assert(sizeof(Vysledkyklient) == 908120);
static_assert(offsetof(Vysledkyklient, VHL) == 8);
static_assert(offsetof(Vysledkyklient, VZAT) == 408808);
static_assert(offsetof(Vysledkyklient, Vprep) == 464458);
static_assert(offsetof(Vysledkyklient, VBach) == 884458);
static_assert(offsetof(Vysledkyklient, Vdatum) == 907560);

// The pathogen file, 1680000 bytes.
struct Vysledkyklientpatog {
  PathogenLists Vpatog;  // [slot][entry][0 line in Patgn0.txt, 1 value, 2 zero]
  PathogenLists Vnatog;  // [slot][entry][0 line in Preparat.txt, 1 value, 2 mark]
};
static_assert(sizeof(Vysledkyklientpatog) == 1680000);
static_assert(offsetof(Vysledkyklientpatog, Vnatog) == 840000);

// The edited program list of the results editor ("qFqEdit.dat"), 1696 bytes.
struct Export {
  std::array<std::array<double, 3>, kSlots> VHL;  // [i][0 frequency, 1 minutes, 2 unit 1 kHz / 2 Hz]
  std::array<std::int32_t, 3> PC;                 // count, total minutes, -3
  std::array<std::uint8_t, 4> reserved;
};
static_assert(sizeof(Export) == 1696);
static_assert(offsetof(Export, PC) == 1680);

// A results or pathogen file whose size is not its record's: nothing is read from it, and it must
// not be overwritten, since it may be a newer format or a damaged copy the practitioner can still
// rescue.
struct WrongRecordSize : std::runtime_error {
  WrongRecordSize(std::string path, std::int64_t size, std::size_t expected);
  std::string path;
  std::int64_t size;
  std::size_t expected;
};

// Reads the one record of the file. Throws sys::IoError when it is missing or unreadable and
// WrongRecordSize when its size differs from the record's.
void readResults(const std::string& path, Vysledkyklient& into);
void readPathogens(const std::string& path, Vysledkyklientpatog& into);
void readExport(const std::string& path, Export& into);
// Replaces the file by the record (atomic; the old file stays whole when the write fails).
void writeResults(const std::string& path, const Vysledkyklient& record);
void writePathogens(const std::string& path, const Vysledkyklientpatog& record);
void writeExport(const std::string& path, const Export& record);

// The bytes of a record as its file holds them.
template <class Record>
std::string_view recordView(const Record& record) {
  return {reinterpret_cast<const char*>(&record), sizeof(Record)};
}

// A new client's results: everything 0, every date `now`, count 0, detection 1 selected.
void clearResults(Vysledkyklient& record, double now);

// The pathogen file beside a results file: the path up to its first ".dat", then ".dtt".
std::string pathogenPath(const std::string& resultsPath);

// The records and working arrays of the open client, as the main window's module holds them.
// Large (about 8 MB): allocate it once with std::make_unique.
struct ResultsStore {
  Vysledkyklient Klientdata{};
  Vysledkyklient KlinetPrenos{};
  Vysledkyklientpatog Klientdatapatog{};
  Vysledkyklientpatog KlinetPrenospatog{};
  ProgramLists vysledky{};
  FindingLists VVZAT{};
  PreparationLists VVprep{};
  LinePicks Bachovy{};
  LinePicks BachovyPrenos{};
  PathogenLists Vpatog{};
  PathogenLists Vnatog{};
  std::uint8_t Aktz = 1;  // the slot shown or generated, 1-based
  Export Polevysledkyexport{};
};

// Essences per Bach group 1..7 (index 0 is group 1).
inline constexpr std::array<std::uint8_t, 7> BachovP{6, 6, 7, 3, 4, 8, 5};

// Copies all 70 slots of VHL, VZAT, Vprep and VBach of Klientdata into the working arrays.
void fillWorkingCopies(ResultsStore& store);
// KlinetPrenos := Klientdata, KlinetPrenospatog := Klientdatapatog, BachovyPrenos := VBach.
void takeSnapshot(ResultsStore& store);
// The in-memory part of a full scan's store: slots 1..n of the snapshot move to 2..n+1 (n = the
// snapshot's count, at most 69), the count grows up to pocEntr, detection 1 is selected, slot 1
// takes the working arrays' slot 1 and the date `now`. The pathogen record is shifted and filled
// too when `withPathogens`.
void shiftAndStore(ResultsStore& store, int pocEntr, double now, bool withPathogens);
// The in-memory part of a frequency-only store: VHL of slot 1 from the working copy, date `now`,
// detection 1 selected; nothing moves.
void storeFrequenciesOnly(ResultsStore& store, double now);

}  // namespace records
