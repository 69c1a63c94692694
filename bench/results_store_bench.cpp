// Costs of the results store paid on every opened client and every scan: reading and replacing
// the results and pathogen files, and the in-memory shift of a full scan.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "records/results_store.h"
#include "sys/temp_root.h"

namespace {

constexpr const char* kResults = "C:\\WooFqDaz9\\ClientDatFull\\202612121.dat";
constexpr const char* kPathogens = "C:\\WooFqDaz9\\ClientDatFull\\202612121.dtt";

// Sets up one client's results and pathogens files under a fresh data root, written from a
// heap-held ResultsStore.
struct Client {
  Client() : store(std::make_unique<records::ResultsStore>()) {
    std::filesystem::create_directories(root.host("C/WooFqDaz9/ClientDatFull"));
    records::clearResults(store->Klientdata, 46368.5);
    store->Klientdata.AKTt[0][0] = 20;
    // Both files are written once here, so the read benchmarks start from files that exist.
    records::writeResults(kResults, store->Klientdata);
    records::writePathogens(kPathogens, store->Klientdatapatog);
  }
  // Declared before store, so it is constructed first whatever the initializer list says, and the
  // directories made in the constructor go under it.
  sys::TempDataRoot root;
  std::unique_ptr<records::ResultsStore> store;
};

void BM_ReadResults(benchmark::State& state) {
  Client client;
  for (auto _ : state) {
    records::readResults(kResults, client.store->Klientdata);
    benchmark::ClobberMemory();
  }
  // Throughput is counted as the in-memory record's size per round.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sizeof(records::Vysledkyklient)));
}
BENCHMARK(BM_ReadResults)->Unit(benchmark::kMicrosecond);

void BM_WriteResults(benchmark::State& state) {
  Client client;
  // Each round replaces the whole file from the same record.
  for (auto _ : state) records::writeResults(kResults, client.store->Klientdata);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sizeof(records::Vysledkyklient)));
}
BENCHMARK(BM_WriteResults)->Unit(benchmark::kMillisecond);

void BM_ReadPathogens(benchmark::State& state) {
  Client client;
  for (auto _ : state) {
    records::readPathogens(kPathogens, client.store->Klientdatapatog);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sizeof(records::Vysledkyklientpatog)));
}
BENCHMARK(BM_ReadPathogens)->Unit(benchmark::kMicrosecond);

void BM_WritePathogens(benchmark::State& state) {
  Client client;
  for (auto _ : state) records::writePathogens(kPathogens, client.store->Klientdatapatog);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sizeof(records::Vysledkyklientpatog)));
}
BENCHMARK(BM_WritePathogens)->Unit(benchmark::kMillisecond);

// Snapshot and shift of a full scan with 69 stored detections, with and without the pathogens.
void BM_ShiftAndStore(benchmark::State& state) {
  // No data root or files are set up here.
  auto store = std::make_unique<records::ResultsStore>();
  // Set once; every round snapshots and shifts the same store again, so each works on what the
  // previous round stored.
  store->Klientdata.AKTt[0][0] = 69;
  // Arg(0) runs the shift without the pathogens, Arg(1) with them.
  const bool withPathogens = state.range(0) != 0;
  for (auto _ : state) {
    records::takeSnapshot(*store);
    records::shiftAndStore(*store, 69, 46368.5, withPathogens);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ShiftAndStore)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
