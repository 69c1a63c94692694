// Costs of the file layer that every handler pays: path mapping, atomic replace of a results
// file's size, code page conversion of a client card.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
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

// count client cards in the cards folder, made with plain calls as another program would.
void fillCardFolder(const Root& root, int count) {
  const std::filesystem::path dir = root.path / "C" / "WooFqDaz9" / "ClientDatFull";
  for (int i = 0; i < count; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "Novak Jan %05d.txt", i);
    const int fd = ::open((dir / name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) ::close(fd);
  }
}

// A check for a name that is not there, asked in another case than the folders are spelt: the
// lookup every "does this card exist yet" pays.
void BM_MapMissingName(benchmark::State& state) {
  Root root;
  fillCardFolder(root, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(sys::toHost("c:\\woofqdaz9\\clientdatfull\\NOVAK JAN MISSING.TXT"));
  }
}
BENCHMARK(BM_MapMissingName)->Arg(10)->Arg(10000);

void BM_FileExistsMissingName(benchmark::State& state) {
  Root root;
  fillCardFolder(root, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(sys::FileExists("c:\\woofqdaz9\\clientdatfull\\NOVAK JAN MISSING.TXT"));
  }
}
BENCHMARK(BM_FileExistsMissingName)->Arg(10)->Arg(10000);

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
