// The graph window on a client with a full history (full_history.h), the bar pictures loaded from
// their files. Opening the window (reading the results file into the working copy, the bars, the
// sorts and the columns) should cost at most twice reading the client's two results files
// (BM_ReadClientFiles). The window writes no file.
#include <benchmark/benchmark.h>

#include <string>

#include "file_changes.h"
#include "full_history.h"
#include "ui/window_links.h"

namespace {

// The program with the client open and the graph window shown once.
struct OpenGraph : bench_support::OpenClient {
  OpenGraph() { ui::userClick(mainButton("Graf")); }
  // Empty when the window shows the client's newest detection.
  std::string fault() {
    for (const std::string& line : kit.dialogs.takeLog()) return "the program reported: " + line;
    if (!kit.app.findForm("Form6")->Visible()) return "the window is not shown";
    if (ui::control<ui::ListBox>(kit.app, "Form6", "Frequency5").Count() != 1) return "the header is empty";
    if (ui::control<ui::Image>(kit.app, "Form6", "FrP0").Picture().empty()) return "the bars are empty";
    return {};
  }
};

void BM_OpenGraph(benchmark::State& state) {
  OpenGraph run;
  ui::Button& open = run.mainButton("Graf");
  bench_support::FileChanges changes;
  for (auto _ : state) changes += bench_support::watchFileChanges([&] { ui::userClick(open); });
  state.counters["saves"] =
      benchmark::Counter(static_cast<double>(changes.renames), benchmark::Counter::kAvgIterations);
  if (const std::string fault = run.fault(); !fault.empty()) state.SkipWithError(fault.c_str());
}
BENCHMARK(BM_OpenGraph)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(bench_support::readClientFiles)
    ->Name("BM_ReadClientFiles")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
