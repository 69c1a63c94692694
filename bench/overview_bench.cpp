// The overview window on a client with a full history (full_history.h), every picture loaded from
// its file. Opening the window (the strip, the lower area, the saved choice)
// should cost at most three times reading the client's two results files (BM_ReadClientFiles), a
// page change at most twice. The waits of the window pass in virtual time.
//
// Counters per round: saves, the results files the window replaced, and save_ms, the span from the
// first change on disk to the last (the write, its sync and the rename; the folder's last sync is
// not in it), so that the window's own work is the rest.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "file_changes.h"
#include "full_history.h"
#include "ui/window_links.h"

namespace {

void reportSaves(benchmark::State& state, const bench_support::FileChanges& changes) {
  using benchmark::Counter;
  state.counters["saves"] = Counter(static_cast<double>(changes.renames), Counter::kAvgIterations);
  state.counters["save_ms"] = Counter(static_cast<double>(changes.spanNs) / 1e6, Counter::kAvgIterations);
}

// The program with the client open and the overview window shown once.
struct OpenOverview : bench_support::OpenClient {
  OpenOverview() { ui::userClick(mainButton("Antropie")); }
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
  ui::Button& open = run.mainButton("Antropie");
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

BENCHMARK(bench_support::readClientFiles)
    ->Name("BM_ReadClientFiles")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
