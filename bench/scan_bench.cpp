// A full scan of a client with a long history: 69 stored detections, 2000 pathogen names, 2000
// own preparations, every product line and preparation switched on, on a day when another
// client was scanned already. The pauses and waits of the
// scan pass in virtual time, so this measures the program's own work, which is bounded by what
// writing the two results files costs: BM_WriteResultsBytes writes the same bytes into the same
// folder for comparison.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/program.h"
#include "app/settings_files.h"
#include "detection/results_store.h"
#include "preparations/product_catalogues.h"
#include "sys/datetime.h"
#include "sys/files.h"
#include "sys/temp_root.h"
#include "sys/text_file.h"
#include "ui/headless.h"

namespace {

constexpr const char* kCard = "C:\\NelvoTherapy\\QDBZ5\\Novak Jan 12031975.txt";
constexpr const char* kResults = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dat";
constexpr const char* kPathogens = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dtt";
constexpr int kStored = 69;

std::vector<std::string> numberedLines(const std::string& stem, int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(stem + " " + std::to_string(i));
  return lines;
}

// The client's files and the program's switches, laid out as a practitioner's data folder.
void layOutClient(double madeOn) {
  sys::ForceDirectories("C:\\NelvoTherapy\\QDBZ5");
  sys::ForceDirectories("C:\\WooFqDaz9\\ClientDatFull");
  sys::ForceDirectories("C:\\WooFqDaz9\\PrepSwich");
  std::vector<std::string> card = {"Novak",
                                   "Jan",
                                   "12.03.1975",
                                   "",
                                   "",
                                   "",
                                   "",
                                   "",
                                   "01.12.2026",
                                   "",
                                   "Novak Jan 12031975",
                                   "",
                                   "Novak Jan 12031975",
                                   "F",
                                   "197503121"};
  card.resize(25);
  sys::writeLines(kCard, card);

  auto results = std::make_unique<detection::Vysledkyklient>();
  detection::clearResults(*results, madeOn);
  results->AKTt[0][0] = kStored;
  for (int slot = 0; slot < kStored; ++slot)
    for (int e = 0; e < 32; ++e) results->VZAT[slot][0][e] = {static_cast<std::uint8_t>(e + 1), 50, 0};
  detection::writeResults(kResults, *results);
  auto pathogens = std::make_unique<detection::Vysledkyklientpatog>();
  for (int slot = 0; slot < kStored; ++slot)
    for (int e = 0; e < detection::kPathogens; ++e) {
      pathogens->Vpatog[slot][e] = {static_cast<std::uint16_t>(e + 1), 500, 0};
      pathogens->Vnatog[slot][e] = {static_cast<std::uint16_t>(e + 1), 50, 0};
    }
  detection::writePathogens(kPathogens, *pathogens);

  sys::writeLines("C:\\WooFqDaz9\\Patgn0.txt", numberedLines("Pathogen", detection::kPathogens));
  sys::writeLines("C:\\WooFqDaz9\\Preparat.txt", numberedLines("Preparation", detection::kPathogens));
  sys::writeLines("C:\\WooFqDaz9\\DBlockPtg.dat", {});
  sys::writeLines("C:\\WooFqDaz9\\zPocEntr.dll", {"69"});
  for (int line = 1; line <= preparations::kProductLines; ++line)
    sys::writeLines(preparations::productLineSwitchFile(line), {});
  for (int n = 1; n <= 321; ++n) sys::writeLines(preparations::preparationSwitchFile(n), {});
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
  app::settings::Hodinovka lastScan;
  lastScan.HjmenoLength = 9;
  std::memcpy(lastScan.Hjmeno, "197503121", 9);
  lastScan.Hhodina = today - 2;
  app::settings::Hodinovka otherClient;
  otherClient.HjmenoLength = 9;
  std::memcpy(otherClient.Hjmeno, "198002011", 9);
  otherClient.Hhodina = today - 0.1;
  app::settings::writeDate("DataHodNow.dat", std::floor(today));
  for (auto _ : state) {
    state.PauseTiming();
    // Every round is the client's first scan for two days, after another client's scan this
    // morning: it walks the stored values and stores in full.
    app::settings::writeHodinovky("customer15.dat", {lastScan, otherClient});
    app::settings::writeHodinovky("DataHodAll.dat", {otherClient});
    main.get("Tlacitko").SetEnabled(true);
    kit.dialogs.takeLog();
    state.ResumeTiming();
    kit.app.dispatch([&] { main.get<ui::Button>("Tlacitko").Click(); });
  }
  const std::vector<std::string> log = kit.dialogs.takeLog();
  if (log.empty() || log.front().rfind("Error", 0) == 0)
    state.SkipWithError(
        ("the scan did not complete: " + (log.empty() ? std::string("no message") : log.front())).c_str());
}
BENCHMARK(BM_FullScan)->Unit(benchmark::kMillisecond);

void BM_WriteResultsBytes(benchmark::State& state) {
  sys::TempDataRoot root;
  sys::ForceDirectories("C:\\WooFqDaz9\\ClientDatFull");
  const std::string results(sizeof(detection::Vysledkyklient), '\x01');
  const std::string pathogens(sizeof(detection::Vysledkyklientpatog), '\x02');
  for (auto _ : state) {
    sys::replaceFile(kResults, results);
    sys::replaceFile(kPathogens, pathogens);
  }
}
BENCHMARK(BM_WriteResultsBytes)->Unit(benchmark::kMillisecond);

}  // namespace
