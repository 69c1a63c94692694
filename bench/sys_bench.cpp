// Costs of the file layer that every handler pays: path mapping, atomic replace of a results
// file's size, code page conversion of a client card.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "sys/codepage.h"
#include "sys/files.h"
#include "sys/paths.h"

namespace {

struct Root {
  Root() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "nvt-bench-XXXXXX").string();
    path = mkdtemp(tmpl.data());
    sys::setDataRoot(path);
    std::filesystem::create_directories(path / "C" / "WooFqDaz9" / "ClientDatFull");
  }
  ~Root() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

void BM_MapExistingPath(benchmark::State& state) {
  Root root;
  sys::replaceFile("C:\\WooFqDaz9\\ClientDatFull\\202612121.dat", "x");
  for (auto _ : state) benchmark::DoNotOptimize(sys::toHost("c:\\woofqdaz9\\clientdatfull\\202612121.DAT"));
}
BENCHMARK(BM_MapExistingPath);

void BM_ReplaceResultsSizedFile(benchmark::State& state) {
  Root root;
  std::string bytes(908120, '\x01');
  for (auto _ : state) sys::replaceFile("C:\\WooFqDaz9\\ClientDatFull\\202612121.dat", bytes);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ReplaceResultsSizedFile)->Unit(benchmark::kMillisecond);

void BM_EncodeCard(benchmark::State& state) {
  std::string card;
  for (int i = 0; i < 25; ++i) card += "Novák Jan Příliš žluťoučký kůň 12.03.1975\r\n";
  for (auto _ : state) benchmark::DoNotOptimize(sys::encodeAnsi(card, 1250));
}
BENCHMARK(BM_EncodeCard);

}  // namespace
