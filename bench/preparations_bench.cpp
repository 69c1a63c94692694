// The preparations window with every list full: 999 supplements, 1999 own preparations, 52
// vegetotest items, all vitamins, burdens and pathogens, every product line with its products.
// Filling the whole window should cost at most twice reading the client's two results files
// (BM_ReadClientFiles), and one mark (refresh, toggle, save, refill) at most twice writing the
// results file (BM_WriteResultsFile). The waits of the window pass in virtual time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "client_fixture.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/files.h"
#include "sys/temp_root.h"
#include "sys/text_file.h"
#include "ui/headless.h"
#include "ui/user_actions.h"
#include "ui/window_links.h"

namespace {

constexpr const char* kCard = testing_fixtures::kNovakCard;
// The client's results file; BM_MarkSupplement reads the same file back through the temporary root
// as C/WooFqDaz9/ClientDatFull/197503121.dat.
constexpr const char* kResults = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dat";
constexpr const char* kPathogens = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dtt";

std::uint8_t byte(int v) {
  return static_cast<std::uint8_t>(v);
}
std::uint16_t word(int v) {
  return static_cast<std::uint16_t>(v);
}

// Detection 1 with every list as long as it can be, ranked as a scan ranks it.
void layOutClient(double madeOn) {
  sys::ForceDirectories("C:\\WooFqDaz9\\ClientDatFull");
  for (const char* marker : {"DBlockPtg.dat", "datvegeTXT.dat", "datZatPr.dat"})
    sys::writeLines(std::string("C:\\WooFqDaz9\\") + marker, {});
  testing_fixtures::writeNovakCard();

  auto results = std::make_unique<records::Vysledkyklient>();
  records::clearResults(*results, madeOn);
  results->AKTt[0][0] = 1;
  results->AKTt[0][1] = 1;
  auto& prep = results->Vprep[0];
  for (int l = 0; l < records::kPreparations; ++l)
    prep[l] = {word(l + 1), word(l < 999 ? 99 - l / 11 : 0), word(l % 7 == 0)};
  auto& zat = results->VZAT[0];
  for (int k = 0; k < 50; ++k) zat[0][k] = {byte(k % 32 + 1), byte(99 - k), 0};
  // Index 52 of each list holds its entry count, here the 50 entries filled above; the lists below
  // follow the same pattern.
  zat[0][52][0] = 50;
  for (int k = 0; k < 10; ++k) zat[1][k] = {byte(k + 1), byte(95 - 3 * k), 0};
  zat[1][52][0] = 10;
  zat[2][48][2] = 0;
  zat[2][49] = {3, 1, 0};
  // 52 entries, the count fault() expects in PreparatyVege and the number of Item lines written to
  // DatVT1.dll.
  for (int k = 0; k < 52; ++k) zat[3][k] = {byte(k + 1), byte(99 - k), 0};
  zat[3][52][0] = 52;
  for (int k = 0; k < 29; ++k) zat[4][k] = {byte(k + 1), byte(99 - 2 * k), 0};
  zat[4][52][0] = 29;
  // One row of six bytes per product line, copied unchanged into VBach of detection 1.
  const std::uint8_t picks[10][6] = {
      {1, 2, 0, 0, 0, 0}, {3, 1, 2, 5, 1, 0}, {1, 2, 3, 4, 0, 0}, {1, 2, 3, 0, 0, 0}, {1, 2, 3, 4, 5, 6},
      {1, 1, 3, 2, 0, 0}, {1, 2, 3, 0, 0, 0}, {1, 2, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 0}, {1, 2, 3, 4, 0, 0}};
  for (int line = 0; line < 10; ++line)
    for (int s = 0; s < 6; ++s) results->VBach[0][line][s] = picks[line][s];
  records::writeResults(kResults, *results);

  auto pathogens = std::make_unique<records::Vysledkyklientpatog>();
  for (int e = 0; e < records::kPathogens; ++e) {
    // Every pathogen gets a value falling by one every three entries: e = 0, 1, 2 give 999, and e
    // = 3 gives 998.
    pathogens->Vpatog[0][e] = {word(e + 1), word(999 - e / 3), 0};
    // Only the first 1999 own preparations are filled: e = 0 gives {1, 96, 1} and e = 1998 gives
    // {1999, 17, 0}.
    if (e < 1999) pathogens->Vnatog[0][e] = {word(e + 1), word(96 - e / 25), word(e % 5 == 0)};
  }
  records::writePathogens(kPathogens, *pathogens);

  sys::writeLines("C:\\WooFqDaz9\\Patgn0.txt",
                  testing_fixtures::numberedLines("Pathogen", records::kPathogens));
  sys::writeLines("C:\\WooFqDaz9\\Preparat.txt",
                  testing_fixtures::numberedLines("Preparation", records::kPathogens));
  sys::ForceDirectories("C:\\WooFqDaz9\\datVTXT\\197503121");
  sys::writeLines("C:\\WooFqDaz9\\datVTXT\\197503121\\DatVT1.dll",
                  testing_fixtures::numberedLines("Item", 52));
}

// The program with the client open and the preparations window shown once.
struct OpenClient {
  // Declaration order is construction order, so the temporary data root exists before the toolkit
  // and the program. The program, built on kit.app, is destroyed before the toolkit.
  sys::TempDataRoot root;
  ui::HeadlessToolkit kit;
  app::Program program{kit.app};

  OpenClient() {
    const double today = sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0});
    // The virtual clock is set before the files are laid out, and the results are dated one day
    // earlier.
    kit.clock.set(today);
    layOutClient(today - 1);
    kit.app.dispatch([&] { program.start(); });
    // The card choice is queued before the click, so the dialog the open button raises is answered
    // with it.
    kit.dialogs.queueChoice(kCard);
    ui::userClick(program.mainWindow()->get("Otevrit"));
    ui::userClick(program.mainWindow()->get("Preparatytlac"));
  }
  template <class T>
  T& control(const char* name) {
    return ui::control<T>(kit.app, "Form5", name);
  }
  // Empty when every list is as full as laid out.
  std::string fault() {
    // Any dialog message left in the log after the run counts as a fault.
    if (!kit.dialogs.takeLog().empty()) return "the window reported a message";
    // The expected counts are one above the 999 supplements and 1999 own preparations laid out.
    if (control<ui::ListBox>("Frequency10").Count() != 1000) return "the supplements are not all shown";
    if (control<ui::ListBox>("PreparatyVL").Count() != 2000) return "the own preparations are not all shown";
    if (control<ui::ListBox>("PreparatyVege").Count() != 52) return "the vegetotest items are not all shown";
    if (control<ui::ListBox>("Patogeny").Count() != records::kPathogens)
      return "the pathogens are not all shown";
    return {};
  }
};

void BM_FillPreparationsWindow(benchmark::State& state) {
  OpenClient run;
  auto& fill = run.control<ui::Button>("VyplnPrep");
  // Each iteration refills the whole window inside one dispatch; the lists are checked only once,
  // after the last round.
  for (auto _ : state) run.kit.app.dispatch([&] { fill.Click(); });
  if (const std::string fault = run.fault(); !fault.empty()) state.SkipWithError(fault.c_str());
}
BENCHMARK(BM_FillPreparationsWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadClientFiles(benchmark::State& state) {
  // OpenClient is built only so that the two files exist in a fresh root; its window plays no part
  // in the timing.
  OpenClient run;
  auto results = std::make_unique<records::Vysledkyklient>();
  auto pathogens = std::make_unique<records::Vysledkyklientpatog>();
  for (auto _ : state) {
    records::readResults(kResults, *results);
    records::readPathogens(kPathogens, *pathogens);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReadClientFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

// A supplement row clicked: its mark toggles and the results file is saved each time.
void BM_MarkSupplement(benchmark::State& state) {
  OpenClient run;
  auto& list = run.control<ui::ListBox>("Frequency10");
  const std::string before = run.root.get("C/WooFqDaz9/ClientDatFull/197503121.dat");
  for (auto _ : state) ui::userClickItem(list, 0);
  if (const std::string fault = run.fault(); !fault.empty()) state.SkipWithError(fault.c_str());
  const std::string after = run.root.get("C/WooFqDaz9/ClientDatFull/197503121.dat");
  // An even number of toggles must leave the file as it was, and an odd number must change it.
  // With 3 iterations, after == before gives an error.
  if ((state.iterations() % 2 == 0) != (after == before)) state.SkipWithError("the mark was not saved");
}
BENCHMARK(BM_MarkSupplement)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteResultsFile(benchmark::State& state) {
  OpenClient run;
  auto results = std::make_unique<records::Vysledkyklient>();
  // The record is read once before the loop and written back unchanged each round, so only the
  // write is timed.
  records::readResults(kResults, *results);
  for (auto _ : state) records::writeResults(kResults, *results);
}
BENCHMARK(BM_WriteResultsFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
