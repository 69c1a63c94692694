// The results editor on a client with a full history: 70 detections (69 made by the program's own
// scans two days apart, the oldest copied once more into the last slot, which no scan fills), every
// relevance picture loaded from its file. Opening the editor (the newest detection, the first page
// of the main list with its 35 pictures) should cost at most twice reading the client's two results
// files (BM_ReadClientFiles). The waits of the window pass in virtual time.
#include <benchmark/benchmark.h>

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
    const std::string picture(reinterpret_cast<const char*>(testing_fixtures::kOnePixelPng),
                              sizeof testing_fixtures::kOnePixelPng);
    sys::ForceDirectories("C:\\WooFqDaz9\\PicWnvt");
    for (int n = 0; n <= 35; ++n)
      sys::replaceFile("C:\\WooFqDaz9\\PicWnvt\\Prefrence" + std::to_string(n) + ".jpg", picture);
    return r;
  }();
  return *root;
}

// The program with the client open and the editor shown once.
struct OpenEditor {
  sys::TempDataRoot& root = clientRoot();
  ui::HeadlessToolkit kit;
  app::Program program{kit.app};

  OpenEditor() {
    kit.clock.set(today());
    kit.app.dispatch([&] { program.start(); });
    kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
    ui::userClick(program.mainWindow()->get("Otevrit"));
    ui::userClick(program.mainWindow()->get("Frqadd"));
  }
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
  ui::Button& open = run.program.mainWindow()->get<ui::Button>("Frqadd");
  bench_support::FileChanges changes;
  for (auto _ : state) changes += bench_support::watchFileChanges([&] { ui::userClick(open); });
  state.counters["saves"] =
      benchmark::Counter(static_cast<double>(changes.renames), benchmark::Counter::kAvgIterations);
  if (const std::string fault = run.fault(); !fault.empty()) state.SkipWithError(fault.c_str());
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadClientFiles(benchmark::State& state) {
  OpenEditor run;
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
