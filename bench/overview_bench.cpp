// The overview window on a client with a full history: 70 detections (69 made by the program's own
// scans two days apart, the oldest copied once more into the last slot, which no scan fills), every
// picture loaded from its file. Opening the window (the strip, the lower area, the saved choice)
// should cost at most three times reading the client's two results files (BM_ReadClientFiles), a
// page change at most twice. The waits of the window pass in virtual time.
//
// Counters per round: saves, the results files the window replaced, and save_ms, the span from the
// first change on disk to the last (the write, its sync and the rename; the folder's last sync is
// not in it), so that the window's own work is the rest.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "client_fixture.h"
#include "file_changes.h"
#include "picture_files.h"
#include "records/results_store.h"
#include "scanned_client.h"
#include "sys/datetime.h"
#include "sys/files.h"
#include "sys/temp_root.h"
#include "ui/headless.h"
#include "ui/user_actions.h"
#include "ui/window_links.h"

namespace {

constexpr const char* kResults = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dat";
constexpr const char* kPathogens = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dtt";
constexpr int kStored = 70;

void reportSaves(benchmark::State& state, const bench_support::FileChanges& changes) {
  using benchmark::Counter;
  state.counters["saves"] = Counter(static_cast<double>(changes.renames), Counter::kAvgIterations);
  state.counters["save_ms"] = Counter(static_cast<double>(changes.spanNs) / 1e6, Counter::kAvgIterations);
}

double today() {
  return sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0});
}

// Laid out once for the whole run: 69 scans take a while, and every benchmark reads the same
// client. The root stays in force until the process ends.
sys::TempDataRoot& clientRoot() {
  static sys::TempDataRoot* root = [] {
    auto* r = new sys::TempDataRoot;
    testing_fixtures::layOutScannedClient(kStored - 1, today() - 1);
    auto results = std::make_unique<records::Vysledkyklient>();
    records::readResults(kResults, *results);
    const int last = kStored - 1;
    results->VHL[last] = results->VHL[last - 1];
    results->VZAT[last] = results->VZAT[last - 1];
    results->Vprep[last] = results->Vprep[last - 1];
    results->VBach[last] = results->VBach[last - 1];
    results->Vdatum[last] = results->Vdatum[last - 1] - 1;
    results->AKTt[0][0] = kStored;
    records::writeResults(kResults, *results);
    testing_fixtures::writeResultPictures();
    return r;
  }();
  return *root;
}

// The program with the client open and the overview window shown once.
struct OpenOverview {
  sys::TempDataRoot& root = clientRoot();
  ui::HeadlessToolkit kit;
  app::Program program{kit.app};

  OpenOverview() {
    kit.clock.set(today());
    kit.app.dispatch([&] { program.start(); });
    kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
    ui::userClick(program.mainWindow()->get("Otevrit"));
    ui::userClick(program.mainWindow()->get("Antropie"));
  }
  template <class T>
  T& control(const char* name) {
    return ui::control<T>(kit.app, "Form26", name);
  }
  // Empty when the window shows what the client holds.
  std::string fault() {
    for (const std::string& line : kit.dialogs.takeLog()) return "the program reported: " + line;
    if (control<ui::ScrollBar>("DesiScr").Max() != 7) return "the pages are not all there";
    if (control<ui::Label>("Datum1").Caption().empty()) return "the strip is empty";
    if (control<ui::ListBox>("Frequency11").Count() == 0) return "the lower area is empty";
    return {};
  }
};

void BM_OpenOverview(benchmark::State& state) {
  OpenOverview run;
  ui::Button& open = run.program.mainWindow()->get<ui::Button>("Antropie");
  bench_support::FileChanges changes;
  for (auto _ : state) changes += bench_support::watchFileChanges([&] { ui::userClick(open); });
  reportSaves(state, changes);
  // The whole process's peak so far, the window open: the program, its client and the runner.
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  if (const std::string fault = run.fault(); !fault.empty()) state.SkipWithError(fault.c_str());
}
BENCHMARK(BM_OpenOverview)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the first page to the last and back: each change saves the choice and fills the window.
void BM_PageChange(benchmark::State& state) {
  OpenOverview run;
  auto& pages = run.control<ui::ScrollBar>("DesiScr");
  int page = 1;
  bench_support::FileChanges changes;
  for (auto _ : state) {
    page = page == 1 ? 7 : 1;
    changes += bench_support::watchFileChanges([&] { ui::userScroll(pages, page); });
  }
  reportSaves(state, changes);
  if (const std::string fault = run.fault(); !fault.empty()) state.SkipWithError(fault.c_str());
}
BENCHMARK(BM_PageChange)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadClientFiles(benchmark::State& state) {
  OpenOverview run;
  auto results = std::make_unique<records::Vysledkyklient>();
  auto pathogens = std::make_unique<records::Vysledkyklientpatog>();
  const bool withPathogens = sys::FileExists(kPathogens);
  for (auto _ : state) {
    records::readResults(kResults, *results);
    if (withPathogens) records::readPathogens(kPathogens, *pathogens);
    benchmark::ClobberMemory();
  }
  state.counters["pathogen_file"] = withPathogens ? 1 : 0;
}
BENCHMARK(BM_ReadClientFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
