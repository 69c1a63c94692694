// A full export of a detection with every list full (69 programs each, a detail list), every
// variant, Elzap, CSV, the appended program files, a list from the results editor and both
// reports. Its floor is writing the same bytes to the same files the plain way (for each in turn
// a temporary file, written, synced, renamed): BM_WriteExportBytes, which the export should stay
// within 2 times of.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "client_fixture.h"
#include "plain_replace.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/file_commit.h"
#include "sys/files.h"
#include "sys/paths.h"
#include "sys/temp_root.h"
#include "sys/text_file.h"
#include "ui/headless.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kResults = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dat";
constexpr const char* kEdited = "C:\\WooFqDaz9\\qFqEdit.dat";

// Novák with one detection of full lists, every export option on and the program files of the
// outside tool for the follow-up, Power and extension programs.
void layOutClient(double madeOn) {
  sys::ForceDirectories("C:\\WooFqDaz9\\ClientDatFull");
  sys::ForceDirectories("C:\\WooFqDaz9\\PfromFQ");
  sys::ForceDirectories("C:\\Export");
  testing_fixtures::writeNovakCard();
  auto results = std::make_unique<records::Vysledkyklient>();
  records::clearResults(*results, madeOn);
  results->AKTt[0][0] = 1;
  auto& lists = results->VHL[0];
  for (int list = 0; list < 3; ++list) {
    for (int e = 0; e < 69; ++e) lists[list][e] = {1.5 + e * 7.125 + list, 2.0 + e % 5};
    lists[list][69] = {40, 150};
    lists[list][70] = {60, 230};
    lists[list][71] = {69, 270};
  }
  lists[1][72][0] = 3;
  lists[0][72][0] = 900;
  for (int e = 0; e < 52; ++e) results->VZAT[0][0][e] = {static_cast<std::uint8_t>(e + 1), 90, 0};
  results->VZAT[0][2][51] = {3, 2, 0};
  records::writeResults(kResults, *results);
  for (const char* flag : {"DetekMaxToDo.dat", "datPrgElz.dat", "datPrgRav.dat", "DatAddFile.dat",
                           "ProtokolSUMA.dat", "0podadr.txt"})
    sys::writeLines(std::string("C:\\WooFqDaz9\\") + flag, {});
  sys::writeLines("C:\\WooFqDaz9\\0cestaEx.txt", {"C:\\Export"});
  for (const char* name : {"Infekce.txt", "Pentagram.txt", "Beck.txt"})
    sys::writeLines(std::string("C:\\WooFqDaz9\\PfromFQ\\") + name,
                    testing_fixtures::numberedLines("[Program] 1.000", 40));
}

std::string editedList() {
  auto list = std::make_unique<records::Export>();
  for (int i = 0; i < 69; ++i) list->VHL[i] = {10.0 + i, 3, 1.0 + i % 2};
  list->PC = {69, 207, -3};
  return std::string(records::recordView(*list));
}

std::string hostBytes(const fs::path& host) {
  std::ifstream in(host, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file the export writes, by its host path.
std::map<fs::path, std::string> exportedFiles() {
  std::map<fs::path, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(sys::toHost("C:\\Export")))
    if (e.is_regular_file()) files[e.path()] = hostBytes(e.path());
  for (const char* file : {"C:\\WooFqDaz9\\AdresaAktFQ.txt", "C:\\WooFqDaz9\\AdresaAktFQT.txt",
                           "C:\\WooFqDaz9\\SUMAsumNelvo.txt"})
    files[sys::toHost(file)] = hostBytes(sys::toHost(file));
  return files;
}

// One round's setup: the edited list waiting again and the summary of the day before.
struct Exporting {
  sys::TempDataRoot root;
  ui::HeadlessToolkit kit;
  app::Program program{kit.app};
  app::TForm1* main = nullptr;
  std::string edited = editedList();
  Exporting() {
    const double today = sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0});
    kit.clock.set(today);
    layOutClient(today - 1);
    kit.app.dispatch([&] { program.start(); });
    main = program.mainWindow();
    kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
    kit.app.dispatch([&] { main->get<ui::Button>("Otevrit").Click(); });
    main->get<ui::RadioGroup>("detail_samost3").SetItemIndex(1);
  }
  void prepareRound() {
    sys::replaceFile(kEdited, edited);
    for (const auto& f : fs::recursive_directory_iterator(sys::toHost("C:\\Export")))
      if (f.path().filename().string().ends_with(" SUMA.txt")) fs::remove(f.path());
    main->get<ui::CheckBox>("UlozenoOK").SetChecked(false);
    kit.dialogs.takeLog();
  }
  void exportOnce() {
    kit.app.dispatch([&] { main->get<ui::Button>("Export").Click(); });
  }
};

void BM_FullExport(benchmark::State& state) {
  Exporting e;
  for (auto _ : state) {
    state.PauseTiming();
    e.prepareRound();
    state.ResumeTiming();
    e.exportOnce();
  }
  sys::waitForCommits();
  const std::vector<std::string> log = e.kit.dialogs.takeLog();
  if (!log.empty()) state.SkipWithError(("the export did not complete: " + log.front()).c_str());
  state.counters["files"] = static_cast<double>(exportedFiles().size());
}
BENCHMARK(BM_FullExport)->Unit(benchmark::kMillisecond)->UseRealTime();

using bench_support::replacePlainly;

void BM_WriteExportBytes(benchmark::State& state) {
  Exporting e;
  e.prepareRound();
  e.exportOnce();
  sys::waitForCommits();
  const auto files = exportedFiles();
  for (auto _ : state) {
    for (const auto& [path, bytes] : files)
      if (const int error = replacePlainly(path, bytes)) {
        state.SkipWithError(("writing failed: " + std::string(std::strerror(error))).c_str());
        return;
      }
  }
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_WriteExportBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
