// The client every result-window benchmark reads: a full history of 70 detections (69 made by the
// program's own scans two days apart, the oldest copied once more into the last slot, which no
// scan fills), with every picture the result windows load, laid out once per process. Beside it,
// the yardstick the windows are held to: reading the client's two results files.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "client_fixture.h"
#include "picture_files.h"
#include "records/results_store.h"
#include "scanned_client.h"
#include "sys/datetime.h"
#include "sys/files.h"
#include "sys/temp_root.h"
#include "ui/headless.h"
#include "ui/user_actions.h"

namespace bench_support {

inline constexpr const char* kResults = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dat";
inline constexpr const char* kPathogens = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dtt";
inline constexpr int kStored = 70;

inline double today() {
  return sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0});
}

// Laid out once for the whole run: 69 scans take a while, and every benchmark reads the same
// client. The root stays in force until the process ends.
inline sys::TempDataRoot& fullHistoryRoot() {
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
    // The graph window's bars and the results editor's relevance rows.
    const std::string picture(reinterpret_cast<const char*>(testing_fixtures::kOnePixelPng),
                              sizeof testing_fixtures::kOnePixelPng);
    const std::string folder = "C:\\WooFqDaz9\\PicWnvt\\";
    for (int n = 0; n <= 10; ++n)
      sys::replaceFile(folder + (n < 10 ? "FrFscan0" : "FrFscan") + std::to_string(n) + ".jpg", picture);
    for (int n = 0; n <= 35; ++n)
      sys::replaceFile(folder + "Prefrence" + std::to_string(n) + ".jpg", picture);
    return r;
  }();
  return *root;
}

// The program started on the full history with the client open.
struct OpenClient {
  sys::TempDataRoot& root = fullHistoryRoot();
  ui::HeadlessToolkit kit;
  app::Program program{kit.app};

  OpenClient() {
    kit.clock.set(today());
    kit.app.dispatch([&] { program.start(); });
    kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
    ui::userClick(program.mainWindow()->get("Otevrit"));
  }
  ui::Button& mainButton(const char* name) { return program.mainWindow()->get<ui::Button>(name); }
};

// The yardstick: the client's results file and, when it has one, its pathogen file read into
// records allocated once.
inline void readClientFiles(benchmark::State& state) {
  OpenClient run;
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

}  // namespace bench_support
