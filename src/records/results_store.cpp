#include "records/results_store.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

#include "sys/files.h"

namespace records {

namespace {

// The size is checked before the read, so that a stray large file is never loaded, and again
// after it, in case the file changed in between. The record is only touched once all is well.
template <class Record>
void readRecordFile(const std::string& path, Record& into) {
  static_assert(std::is_trivially_copyable_v<Record>);
  const std::int64_t size = sys::FileSize(path);
  if (size >= 0 && static_cast<std::uint64_t>(size) != sizeof(Record)) {
    throw WrongRecordSize(path, size, sizeof(Record));
  }
  const std::string bytes = sys::readFile(path);  // a missing file throws here
  if (bytes.size() != sizeof(Record)) {
    throw WrongRecordSize(path, static_cast<std::int64_t>(bytes.size()), sizeof(Record));
  }
  std::memcpy(&into, bytes.data(), sizeof(Record));
}

template <class Record>
void writeRecordFile(const std::string& path, const Record& record) {
  static_assert(std::is_trivially_copyable_v<Record>);
  sys::replaceFile(path, std::string_view(reinterpret_cast<const char*>(&record), sizeof(Record)));
}

// Slots 1..n of `from` into 2..n+1 of `to`; n is at most kSlots - 1.
template <class Slots>
void shiftDown(Slots& to, const Slots& from, int n) {
  for (int m = 1; m <= n; ++m) to[m] = from[m - 1];
}

}  // namespace

WrongRecordSize::WrongRecordSize(std::string file, std::int64_t actual, std::size_t recordSize)
    : std::runtime_error(file + ": " + std::to_string(actual) + " bytes, expected " +
                         std::to_string(recordSize)),
      path(std::move(file)),
      size(actual),
      expected(recordSize) {}

void readResults(const std::string& path, Vysledkyklient& into) {
  readRecordFile(path, into);
}
void readPathogens(const std::string& path, Vysledkyklientpatog& into) {
  readRecordFile(path, into);
}
void readExport(const std::string& path, Export& into) {
  readRecordFile(path, into);
}

void writeResults(const std::string& path, const Vysledkyklient& record) {
  writeRecordFile(path, record);
}
void writePathogens(const std::string& path, const Vysledkyklientpatog& record) {
  writeRecordFile(path, record);
}
void writeExport(const std::string& path, const Export& record) {
  writeRecordFile(path, record);
}

void clearResults(Vysledkyklient& record, double now) {
  std::memset(&record, 0, sizeof record);
  record.Vdatum.fill(now);
  record.AKTt[0][0] = 0;
  record.AKTt[0][1] = 1;
}

std::string pathogenPath(const std::string& resultsPath) {
  const std::size_t dat = resultsPath.find(".dat");
  return resultsPath.substr(0, dat) + ".dtt";  // npos keeps the whole path
}

void fillWorkingCopies(ResultsStore& store) {
  store.vysledky = store.Klientdata.VHL;
  store.VVZAT = store.Klientdata.VZAT;
  store.VVprep = store.Klientdata.Vprep;
  store.Bachovy = store.Klientdata.VBach;
}

void takeSnapshot(ResultsStore& store) {
  store.KlinetPrenos = store.Klientdata;
  store.KlinetPrenospatog = store.Klientdatapatog;
  store.BachovyPrenos = store.Klientdata.VBach;
}

void shiftAndStore(ResultsStore& store, int pocEntr, double now, bool withPathogens) {
  // A damaged file may carry any count; slot n+1 must stay inside the record.
  const int n = std::min<int>(store.KlinetPrenos.AKTt[0][0], kSlots - 1);
  Vysledkyklient& data = store.Klientdata;
  const Vysledkyklient& before = store.KlinetPrenos;

  shiftDown(data.VHL, before.VHL, n);
  shiftDown(data.VZAT, before.VZAT, n);
  shiftDown(data.Vprep, before.Vprep, n);
  shiftDown(data.VBach, before.VBach, n);
  shiftDown(data.Vdatum, before.Vdatum, n);

  // At the limit the count stays, and the detection moved to slot n+1 lies beyond it.
  if (n < pocEntr) data.AKTt[0][0] = static_cast<std::uint8_t>(n + 1);
  data.AKTt[0][1] = 1;

  data.VHL[0] = store.vysledky[0];
  data.VZAT[0] = store.VVZAT[0];
  data.Vprep[0] = store.VVprep[0];
  data.VBach[0] = store.Bachovy[0];
  data.Vdatum[0] = now;

  if (withPathogens) {
    Vysledkyklientpatog& patog = store.Klientdatapatog;
    shiftDown(patog.Vpatog, store.KlinetPrenospatog.Vpatog, n);
    shiftDown(patog.Vnatog, store.KlinetPrenospatog.Vnatog, n);
    patog.Vpatog[0] = store.Vpatog[0];
    patog.Vnatog[0] = store.Vnatog[0];
  }
}

void storeFrequenciesOnly(ResultsStore& store, double now) {
  store.Klientdata.VHL[0] = store.vysledky[0];
  store.Klientdata.Vdatum[0] = now;
  store.Klientdata.AKTt[0][1] = 1;
}

}  // namespace records
