// A full scan of a client with a long history: 69 stored detections, 2000 pathogen names, 2000
// own preparations, every product line and preparation switched on, on a day when another client
// was scanned already. The pauses and waits of the scan pass in virtual time, so this measures the
// program's own work. Its floor is what storing the two results files costs at the least:
// BM_WriteResultsBytes replaces files of the same sizes in the same folder the plain way (for each
// in turn a temporary file, written, synced, renamed), which the scan should stay within 1.5 times
// of. BM_StoreCommit is the scan's store alone.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "catalogues/product_catalogues.h"
#include "client_fixture.h"
#include "core/settings_files.h"
#include "file_changes.h"
#include "plain_replace.h"
#include "records/results_store.h"
#include "records/scan_logs.h"
#include "sys/datetime.h"
#include "sys/file_commit.h"
#include "sys/files.h"
#include "sys/paths.h"
#include "sys/temp_root.h"
#include "sys/text_file.h"
#include "ui/headless.h"

namespace {

constexpr const char* kCard = testing_fixtures::kNovakCard;
constexpr const char* kResults = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dat";
constexpr const char* kPathogens = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dtt";
constexpr int kStored = 69;

// The client's files and the program's switches, laid out as a practitioner's data folder.
void layOutClient(double madeOn) {
  sys::ForceDirectories("C:\\WooFqDaz9\\ClientDatFull");
  sys::ForceDirectories("C:\\WooFqDaz9\\PrepSwich");
  testing_fixtures::writeNovakCard();

  auto results = std::make_unique<records::Vysledkyklient>();
  records::clearResults(*results, madeOn);
  results->AKTt[0][0] = kStored;
  for (int slot = 0; slot < kStored; ++slot)
    for (int e = 0; e < 32; ++e) results->VZAT[slot][0][e] = {static_cast<std::uint8_t>(e + 1), 50, 0};
  records::writeResults(kResults, *results);
  auto pathogens = std::make_unique<records::Vysledkyklientpatog>();
  for (int slot = 0; slot < kStored; ++slot)
    for (int e = 0; e < records::kPathogens; ++e) {
      pathogens->Vpatog[slot][e] = {static_cast<std::uint16_t>(e + 1), 500, 0};
      pathogens->Vnatog[slot][e] = {static_cast<std::uint16_t>(e + 1), 50, 0};
    }
  records::writePathogens(kPathogens, *pathogens);

  sys::writeLines("C:\\WooFqDaz9\\Patgn0.txt",
                  testing_fixtures::numberedLines("Pathogen", records::kPathogens));
  sys::writeLines("C:\\WooFqDaz9\\Preparat.txt",
                  testing_fixtures::numberedLines("Preparation", records::kPathogens));
  sys::writeLines("C:\\WooFqDaz9\\DBlockPtg.dat", {});
  sys::writeLines("C:\\WooFqDaz9\\zPocEntr.dll", {"69"});
  for (int line = 1; line <= catalogues::kProductLines; ++line)
    sys::writeLines(catalogues::productLineSwitchFile(line), {});
  for (int n = 1; n <= 321; ++n) sys::writeLines(catalogues::preparationSwitchFile(n), {});
}

void BM_FullScan(benchmark::State& state) {
  sys::TempDataRoot root;
  ui::HeadlessToolkit kit;
  const double today = sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0});
  kit.clock.set(today);
  app::Program program(kit.app);
  layOutClient(today - 40);
  kit.app.dispatch([&] { program.start(); });
  app::TForm1& main = *program.mainWindow();
  kit.dialogs.queueChoice(kCard);
  kit.app.dispatch([&] { main.get<ui::Button>("Otevrit").Click(); });
  records::Hodinovka lastScan;
  lastScan.HjmenoLength = 9;
  std::memcpy(lastScan.Hjmeno, "197503121", 9);
  lastScan.Hhodina = today - 2;
  records::Hodinovka otherClient;
  otherClient.HjmenoLength = 9;
  std::memcpy(otherClient.Hjmeno, "198002011", 9);
  otherClient.Hhodina = today - 0.1;
  core::settings::writeDate("DataHodNow.dat", std::floor(today));
  // The span of the changes is the scan's store (its commit).
  bench_support::FileChanges changes;
  for (auto _ : state) {
    state.PauseTiming();
    // Every round is the client's first scan for two days, after another client's scan this
    // morning: it walks the stored values and stores in full.
    records::writeHodinovky("customer15.dat", {lastScan, otherClient});
    records::writeHodinovky("DataHodAll.dat", {otherClient});
    main.get("Tlacitko").SetEnabled(true);
    kit.dialogs.takeLog();
    state.ResumeTiming();
    changes += bench_support::watchFileChanges(
        [&] { kit.app.dispatch([&] { main.get<ui::Button>("Tlacitko").Click(); }); });
  }
  using benchmark::Counter;
  state.counters["syncs"] = Counter(static_cast<double>(changes.syncs), Counter::kAvgIterations);
  state.counters["store_ms"] = Counter(static_cast<double>(changes.spanNs) / 1e6, Counter::kAvgIterations);
  const std::vector<std::string> log = kit.dialogs.takeLog();
  if (log.empty() || log.front().rfind("Error", 0) == 0)
    state.SkipWithError(
        ("the scan did not complete: " + (log.empty() ? std::string("no message") : log.front())).c_str());
}
BENCHMARK(BM_FullScan)->Unit(benchmark::kMillisecond)->UseRealTime();

using bench_support::replacePlainly;

void BM_WriteResultsBytes(benchmark::State& state) {
  sys::TempDataRoot root;
  sys::ForceDirectories("C:\\WooFqDaz9\\ClientDatFull");
  const std::filesystem::path results = sys::toHost(kResults);
  const std::filesystem::path pathogens = sys::toHost(kPathogens);
  const std::string resultsBytes(sizeof(records::Vysledkyklient), '\x01');
  const std::string pathogenBytes(sizeof(records::Vysledkyklientpatog), '\x02');
  for (auto _ : state) {
    int error = replacePlainly(results, resultsBytes);
    if (!error) error = replacePlainly(pathogens, pathogenBytes);
    if (error) {
      state.SkipWithError(("writing failed: " + std::string(std::strerror(error))).c_str());
      break;
    }
  }
}
BENCHMARK(BM_WriteResultsBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The scan's store alone: the same two files and the two log records in one commit, so that the
// scan's time splits into its own work and what the commit adds to the plain replacements.
void BM_StoreCommit(benchmark::State& state) {
  sys::TempDataRoot root;
  sys::ForceDirectories("C:\\WooFqDaz9\\ClientDatFull");
  const std::string resultsBytes(sizeof(records::Vysledkyklient), '\x01');
  const std::string pathogenBytes(sizeof(records::Vysledkyklientpatog), '\x02');
  const std::string record(96, '\x03');
  for (auto _ : state) {
    sys::FileCommit commit;
    commit.write(kResults, resultsBytes);
    commit.write(kPathogens, pathogenBytes);
    commit.appendRecord("C:\\WooFqDaz9\\customer15.dat", record);
    commit.appendRecord("C:\\WooFqDaz9\\DataHodAll.dat", record);
    commit.run();
  }
}
BENCHMARK(BM_StoreCommit)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
