// The results editor on a client with a full history (full_history.h), every relevance picture
// loaded from its file. Opening the editor (the newest detection, the first page of the main list
// with its 35 pictures) should cost at most twice reading the client's two results files
// (BM_ReadClientFiles). The waits of the window pass in virtual time.
#include <benchmark/benchmark.h>

#include <string>

#include "file_changes.h"
#include "full_history.h"
#include "ui/window_links.h"

namespace {

// The program with the client open and the editor shown once.
struct OpenEditor : bench_support::OpenClient {
  OpenEditor() { ui::userClick(mainButton("Frqadd")); }
  // Empty when the editor shows the newest detection.
  std::string fault() {
    for (const std::string& line : kit.dialogs.takeLog()) return "the program reported: " + line;
    if (!kit.app.findForm("Form17")->Visible()) return "the editor is not open";
    if (ui::control<ui::ListBox>(kit.app, "Form17", "Frequency").Count() == 0) return "the list is empty";
    if (ui::control<ui::Image>(kit.app, "Form17", "Image1").Picture().empty()) return "no pictures";
    return {};
  }
};

void BM_OpenEditor(benchmark::State& state) {
  OpenEditor run;
  ui::Button& open = run.mainButton("Frqadd");
  bench_support::FileChanges changes;
  for (auto _ : state) changes += bench_support::watchFileChanges([&] { ui::userClick(open); });
  state.counters["saves"] =
      benchmark::Counter(static_cast<double>(changes.renames), benchmark::Counter::kAvgIterations);
  if (const std::string fault = run.fault(); !fault.empty()) state.SkipWithError(fault.c_str());
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(bench_support::readClientFiles)
    ->Name("BM_ReadClientFiles")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
