// Start-up of the whole program: every window created, the start-up routine run against a data
// folder, the main window shown. Headless, so it measures the program's own work; the desktop
// start-up adds the window system (see startup_probe).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/program.h"
#include "sys/temp_root.h"
#include "ui/headless.h"

namespace {

// A first start (empty folder) and a usual one (folders, run marker and settings present).
void BM_StartUp(benchmark::State& state) {
  sys::TempDataRoot root;
  if (state.range(0) == 1) {
    root.put("C/WooFqDaz9/datLimit.dat", "\x50");
    root.put("C/WooFqDaz9/datC.dat", "\x32");
    root.put("C/WooFqDaz9/dLangv.dat", std::string("\x01\0\0\0", 4));
    root.put("C/WooFqDaz9/GlobalSetting.dll", "Praxis\r\n\r\n\r\n0\r\n0\r\n0\r\n0\r\n\r\n\r\n");
  }
  for (auto _ : state) {
    if (state.range(0) == 0) {
      state.PauseTiming();
      std::filesystem::remove_all(root.host("C"));
      state.ResumeTiming();
    }
    ui::HeadlessToolkit kit;
    app::Program program(kit.app);
    program.start();
    benchmark::DoNotOptimize(program.mainWindow());
  }
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
