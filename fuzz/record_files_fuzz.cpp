// Typed record files with damaged content. The first input byte picks the file: a scan log, the
// recent-person list, the export record, or a results file (+0x10: laid over a record of the right
// size, so that its content is read, not only its size refused; +0x30: the pathogen file too). The
// rest of the input is the file's content.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/settings_files.h"
#include "detection/recency.h"
#include "fuzz_support.h"
#include "records/client_card.h"
#include "records/results_store.h"
#include "records/scan_logs.h"
#include "sys/codepage.h"
#include "sys/datetime.h"
#include "sys/errors.h"
#include "sys/numbers.h"
#include "sys/record_file.h"

namespace {

using records::Hodinovka;
using records::Klienttype;

constexpr const char* kLog = "C:\\WooFqDaz9\\customer15.dat";
constexpr const char* kPersons = "C:\\WooFqDaz9\\customer5.dat";
constexpr const char* kExport = "C:\\WooFqDaz9\\qFqEdit.dat";
constexpr const char* kResults = "C:\\WooFqDaz9\\ClientDatFull\\2026121.dat";

// The generic readers on one record type: all records, the count, one record, an append.
template <class T>
std::vector<T> readTyped(const std::string& path, std::size_t size, std::size_t index) {
  // recordCount rounds down, so a torn tail is never counted: a 10-byte file of 4-byte records
  // counts 2.
  FUZZ_CHECK(sys::recordCount<T>(path) == size / sizeof(T));
  try {
    // A record lying wholly inside the file must read; an index running past the end, even into a
    // torn tail, must throw with code 100.
    const T one = sys::readRecord<T>(path, index);
    FUZZ_CHECK((index + 1) * sizeof(T) <= size);
    (void)one;
  } catch (const sys::IoError& e) {
    FUZZ_CHECK((index + 1) * sizeof(T) > size && e.code() == 100);
  }
  try {
    // A whole file must read to exactly its records; only a size that is not a multiple of the
    // record may throw, and the caller then gets an empty vector.
    std::vector<T> all = sys::readAllRecords<T>(path);
    FUZZ_CHECK(all.size() * sizeof(T) == size);
    return all;
  } catch (const sys::IoError& e) {
    FUZZ_CHECK(size % sizeof(T) != 0 && e.code() == 100);
  }
  return {};
}

void logs(const std::string_view content, std::size_t index) {
  fuzz::root().put("C/WooFqDaz9/customer15.dat", content);
  const std::vector<Hodinovka> log = readTyped<Hodinovka>(kLog, content.size(), index);
  // A torn log came back empty, so nothing below runs on it.
  if (content.size() % sizeof(Hodinovka) != 0) return;
  const std::string ident = log.empty() ? std::string("20261212") : detection::logIdent(log.front());
  const double now = log.empty() ? 0.0 : log.back().Hhodina;
  for (const Hodinovka& r : log) sys::DateToStr(r.Hhodina);
  const detection::RecencyFlags flags = detection::recencyByDay(log, ident, now);
  detection::detectedWithinHours(log, ident, now, static_cast<int>(index));
  // A record is appended only when recencyByDay sets deleneztri, and the file must then hold
  // exactly one record more.
  if (flags.deleneztri) {
    sys::appendRecord(kLog, detection::logRecord(ident, now));
    FUZZ_CHECK(sys::recordCount<Hodinovka>(kLog) == log.size() + 1);
  }
  // Slot index % 4 may lie past the end; the check expects the file to grow to that slot, so an
  // empty log with index 7 writes slot 3 and counts 4 records.
  sys::writeRecord(kLog, index % 4, detection::logRecord(ident, now));
  FUZZ_CHECK(sys::recordCount<Hodinovka>(kLog) ==
             std::max(log.size() + (flags.deleneztri ? 1 : 0), index % 4 + 1));
}

void persons(const std::string_view content, std::size_t index) {
  fuzz::root().put("C/WooFqDaz9/customer5.dat", content);
  const std::vector<Klienttype> list = readTyped<Klienttype>(kPersons, content.size(), index);
  // This default identity stays when the list is empty; otherwise the last record's name and birth
  // date end up as the client.
  detection::PersonIdentity client{"Jan", "Novák", 12, 3, 1975};
  for (const Klienttype& k : list) {
    // The decoded string may take at most three bytes for each stored byte, bounding its length by
    // three times the field size.
    FUZZ_CHECK(sys::shortString(k.jjLength, k.jj, sizeof k.jj).size() <= 3 * sizeof k.jj);
    client = {sys::shortString(k.jjLength, k.jj, sizeof k.jj),
              sys::shortString(k.ppLength, k.pp, sizeof k.pp), k.dd, k.mm, k.rr};
    sys::DateToStr(k.aktd);
  }
  const double now = list.empty() ? 0.0 : list.front().aktd;
  detection::samePersonWithinDay(list, client, now);
}

void exportRecord(const std::string_view content) {
  fuzz::root().put("C/WooFqDaz9/qFqEdit.dat", content);
  records::Export e{};
  try {
    // Only a file of exactly the record's size reads; any other size must raise WrongRecordSize
    // carrying the actual size.
    records::readExport(kExport, e);
  } catch (const records::WrongRecordSize& w) {
    FUZZ_CHECK(content.size() != sizeof e && w.size == static_cast<std::int64_t>(content.size()));
    return;
  }
  FUZZ_CHECK(content.size() == sizeof e);
  for (const auto& entry : e.VHL) {
    for (const double v : entry) {
      sys::FloatToStr(v);
      sys::formatFixed(v, 3, 10);
      try {
        // Round may raise MathError on a value it cannot round; that is tolerated, as the doubles
        // are arbitrary bytes.
        sys::Round(v);
      } catch (const sys::MathError&) {
      }
    }
  }
  records::writeExport(kExport, e);
}

// The content from the start of the record, and its end once more at the record's end, where the
// dates are.
template <class Record>
std::string laidOver(std::string_view content) {
  // Shorter content goes to the start and again to the end, with zeros between: abc in an
  // eight-byte record gives abc, two zeros, abc. Longer content is overwritten by its own tail,
  // leaving the content's last bytes.
  std::string bytes(sizeof(Record), '\0');
  const std::size_t n = std::min(content.size(), bytes.size());
  content.substr(0, n).copy(bytes.data(), n);
  content.substr(content.size() - n).copy(bytes.data() + bytes.size() - n, n);
  return bytes;
}

void results(const std::string_view content, bool exactSize, bool pathogens, int pocEntr) {
  // Static, so the store, and the KlinetPrenos count read into countBefore, carry over from
  // earlier inputs.
  static const auto store = std::make_unique<records::ResultsStore>();
  const std::string bytes = exactSize ? laidOver<records::Vysledkyklient>(content) : std::string(content);
  fuzz::root().put("C/WooFqDaz9/ClientDatFull/2026121.dat", bytes);
  const std::string patogPath = records::pathogenPath(kResults);
  // The pathogen file is large; most runs go without it, as a scan does when it is missing.
  if (pathogens) {
    fuzz::root().put("C/WooFqDaz9/ClientDatFull/2026121.dtt",
                     laidOver<records::Vysledkyklientpatog>(content));
  } else {
    // Removing the file keeps one left by an earlier run from being read.
    std::filesystem::remove(fuzz::root().host("C/WooFqDaz9/ClientDatFull/2026121.dtt"));
  }
  try {
    // Only the exact record size reads; any other size must be refused with that size as expected,
    // and the run stops.
    records::readResults(kResults, store->Klientdata);
    FUZZ_CHECK(bytes.size() == sizeof(records::Vysledkyklient));
  } catch (const records::WrongRecordSize& w) {
    FUZZ_CHECK(bytes.size() != sizeof(records::Vysledkyklient) &&
               w.expected == sizeof(records::Vysledkyklient));
    return;
  }
  bool withPathogens = true;
  try {
    // Failure is allowed only when no pathogen file was put, and only with code 2; the rest then
    // runs without pathogens.
    records::readPathogens(patogPath, store->Klientdatapatog);
  } catch (const sys::IoError& e) {
    FUZZ_CHECK(!pathogens && e.code() == 2);
    withPathogens = false;
  }
  records::fillWorkingCopies(*store);
  records::takeSnapshot(*store);
  for (const double date : store->Klientdata.Vdatum) sys::FormatDateTime("ddd dd.mm.yyyy hh:nn", date);
  const double now = store->Klientdata.Vdatum[0];
  const int countBefore = store->KlinetPrenos.AKTt[0][0];
  records::shiftAndStore(*store, pocEntr, now, withPathogens);
  // After the shift the count may not exceed the larger of the old count and pocEntr, and
  // AKTt[0][1] must be 1.
  FUZZ_CHECK(store->Klientdata.AKTt[0][0] <= std::max(countBefore, pocEntr));
  FUZZ_CHECK(store->Klientdata.AKTt[0][1] == 1);
  records::storeFrequenciesOnly(*store, now);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::root();
  fuzz::Input in(data, size);
  // The first byte picks the mode, the second an index from 0 to 255; the rest is the content.
  const std::uint8_t mode = in.byte();
  const std::size_t index = in.byte();
  const std::string_view content = in.rest();
  switch (mode % 5) {
    case 0:
      logs(content, index);
      break;
    case 1:
      persons(content, index);
      break;
    case 2:
      exportRecord(content);
      break;
    default:
      // Both 0x10 and 0x20 are needed for pathogens, so every pathogen run is an exact-size run;
      // 0x35 is 53, 3 mod 5, such a run. pocEntr runs from 1 to 70: index 200 gives 61.
      results(content, (mode & 0x10) != 0, (mode & 0x30) == 0x30, 1 + static_cast<int>(index % 70));
      break;
  }
  return 0;
}
