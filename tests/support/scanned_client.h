// Novák with detections the program itself made: his card, then `count` scans two days apart (a scan a day or
// less after the last one stores only its frequencies), each opened and scanned as a practitioner does, the
// last one at `lastDay` (a day and a time). With `pathogens` the pathogen scan is switched on, so the client
// has his pathogen file too. The program runs headless on the current data root and is gone afterwards; the
// root keeps its files. Header only, for the tests and benchmarks of the result windows.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "client_fixture.h"
#include "records/results_store.h"
#include "sys/file_commit.h"
#include "sys/files.h"
#include "sys/text_file.h"
#include "ui/headless.h"

namespace testing_fixtures {

inline void layOutScannedClient(int count, double lastDay, bool pathogens = true) {
  writeNovakCard();
  sys::ForceDirectories("C:\\WooFqDaz9");
  // The program keeps ten detections unless told to keep more.
  sys::writeLines("C:\\WooFqDaz9\\zPocEntr.dll",
                  {std::to_string(std::clamp(count, 10, records::kSlots - 1))});
  if (pathogens) {
    sys::writeLines("C:\\WooFqDaz9\\DBlockPtg.dat", {});
    sys::writeLines("C:\\WooFqDaz9\\Patgn0.txt", numberedLines("Pathogen", 300));
  }
  ui::HeadlessToolkit kit;
  kit.clock.set(lastDay);
  app::Program program(kit.app);
  if (!kit.app.dispatch([&] { program.start(); })) throw std::runtime_error("the program did not start");
  app::TForm1& main = *program.mainWindow();
  for (int day = count - 1; day >= 0; --day) {
    // A few minutes earlier each time: the generator is seeded by the time of day.
    kit.clock.set(lastDay - 2.0 * day - day * 7.0 / 1440.0);
    kit.dialogs.queueChoice(kNovakCard);
    const bool done = kit.app.dispatch([&] {
      main.get<ui::Button>("Otevrit").Click();
      main.get<ui::Button>("Tlacitko").Click();
    });
    std::vector<std::string> log = kit.dialogs.takeLog();
    for (const std::string& line : log)
      if (!done || line.rfind("Error", 0) == 0) throw std::runtime_error("a scan failed: " + line);
  }
  if (main.store().Klientdata.AKTt[0][0] != std::min(count, records::kSlots - 1))
    throw std::runtime_error("the scans stored " + std::to_string(main.store().Klientdata.AKTt[0][0]) +
                             " detections, not " + std::to_string(count));
  // The last scan's files are made durable beside the program; the caller may copy them.
  sys::waitForCommits();
}

}  // namespace testing_fixtures
