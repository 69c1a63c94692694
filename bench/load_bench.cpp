// Opening a client whose newest detection is already the chosen one, through the main window's
// Open button and its file dialog: nothing needs writing, so the load should cost little more
// than reading the client's two files, which BM_ReadClientFiles does (target: at most 1.5 times).
// The waits of the load pass in virtual time.
//
// The counters are per load: file_changes, the changes the file layer makes on disk (creations,
// writes, syncs, renames, deletions), which should be 0, and listings, the folders listed by the
// case-insensitive lookups.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "client_fixture.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/files.h"
#include "sys/paths.h"
#include "sys/temp_root.h"
#include "sys/text_file.h"
#include "ui/headless.h"
#include "ui/user_actions.h"

namespace {

constexpr const char* kCard = testing_fixtures::kNovakCard;
constexpr const char* kResults = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dat";
constexpr const char* kPathogens = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dtt";
constexpr int kStored = 30;

std::atomic<long> fileChanges{0};

int countChange(sys::detail::FileOp, const std::filesystem::path&) {
  fileChanges.fetch_add(1, std::memory_order_relaxed);
  return 0;
}

// A client with 30 detections, the newest chosen, and its pathogen file; the pathogen and
// preparation names that make a pathogen file part of a client.
void layOutClient(double madeOn) {
  sys::ForceDirectories("C:\\WooFqDaz9\\ClientDatFull");
  testing_fixtures::writeNovakCard();

  auto results = std::make_unique<records::Vysledkyklient>();
  records::clearResults(*results, madeOn);
  results->AKTt[0][0] = kStored;
  results->AKTt[0][1] = 1;
  for (int slot = 0; slot < kStored; ++slot) {
    results->Vdatum[slot] = madeOn - slot;
    for (int e = 0; e < 32; ++e) results->VZAT[slot][0][e] = {static_cast<std::uint8_t>(e + 1), 50, 0};
  }
  records::writeResults(kResults, *results);
  auto pathogens = std::make_unique<records::Vysledkyklientpatog>();
  for (int slot = 0; slot < kStored; ++slot)
    for (int e = 0; e < records::kPathogens; ++e)
      pathogens->Vpatog[slot][e] = {static_cast<std::uint16_t>(e + 1), 500, 0};
  records::writePathogens(kPathogens, *pathogens);

  sys::writeLines("C:\\WooFqDaz9\\Patgn0.txt",
                  testing_fixtures::numberedLines("Pathogen", records::kPathogens));
  sys::writeLines("C:\\WooFqDaz9\\Preparat.txt",
                  testing_fixtures::numberedLines("Preparation", records::kPathogens));
}

void BM_OpenClient(benchmark::State& state) {
  sys::TempDataRoot root;
  ui::HeadlessToolkit kit;
  const double today = sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0});
  kit.clock.set(today);
  app::Program program(kit.app);
  layOutClient(today - 1);
  kit.app.dispatch([&] { program.start(); });
  app::TForm1& main = *program.mainWindow();
  // The first load writes the settings that name the open client; later ones find them as they
  // are. The lookups trust a folder's kept names only once its last change is 50 ms old; loads
  // come seconds apart, so the timed ones start after that.
  kit.dialogs.queueChoice(kCard);
  ui::userClick(main.get("Otevrit"));
  kit.dialogs.takeLog();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const std::string before = root.get("C/WooFqDaz9/ClientDatFull/197503121.dat");

  fileChanges = 0;
  const std::uint64_t listedBefore = sys::detail::folderListings();
  {
    sys::detail::ScopedFileOpHook hook(countChange);
    for (auto _ : state) {
      kit.dialogs.queueChoice(kCard);
      ui::userClick(main.get("Otevrit"));
    }
  }
  using benchmark::Counter;
  state.counters["file_changes"] = Counter(static_cast<double>(fileChanges.load()), Counter::kAvgIterations);
  state.counters["listings"] =
      Counter(static_cast<double>(sys::detail::folderListings() - listedBefore), Counter::kAvgIterations);
  const std::vector<std::string> log = kit.dialogs.takeLog();
  if (!log.empty())
    state.SkipWithError(("the load reported: " + log.front()).c_str());
  else if (!main.get("Tlacitko").Enabled() || main.get<ui::Edit>("PRSAdresaData").Text() != kResults)
    state.SkipWithError("the client was not loaded");
  else if (root.get("C/WooFqDaz9/ClientDatFull/197503121.dat") != before)
    state.SkipWithError("the load changed the results file");
}
BENCHMARK(BM_OpenClient)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadClientFiles(benchmark::State& state) {
  sys::TempDataRoot root;
  ui::HeadlessToolkit kit;
  kit.clock.set(sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0}));
  layOutClient(kit.clock.now() - 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(sys::readFile(kResults));
    benchmark::DoNotOptimize(sys::readFile(kPathogens));
  }
}
BENCHMARK(BM_ReadClientFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
