// Creating a client through the editor (New, the name and birth date typed, Save, which ends in
// the new client's load) in a register of 10 and of 10,000 clients. The register's size should
// hardly matter: 10,000 at most 2 times 10.
//
// Each register (cards and results files) is laid out once and shared by every run of its size,
// and flushed to disk before the first timed round, so that no write-back of the layout lands in
// a timed sync. Every round creates a client of a new name with a client of the register open, as
// a practitioner does, and removes it again untimed, so the register keeps its size. The counters
// are per creation: syncs, and folders listed by the case-insensitive lookups.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "clients/client_editor.h"
#include "records/client_card.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/files.h"
#include "sys/paths.h"
#include "sys/temp_root.h"
#include "sys/text_file.h"
#include "ui/headless.h"
#include "ui/user_actions.h"

namespace {

constexpr const char* kCardDir = "C/NelvoTherapy/QDBZ5/";
constexpr const char* kResultsDir = "C/WooFqDaz9/ClientDatFull/";

std::string twoDigits(int n) {
  std::string text = std::to_string(n + 100);
  return text.substr(text.size() - 2);
}

// Letters that make a distinct name of any number: 0 -> "a", 26 -> "ba".
std::string letters(long n) {
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('a' + n % 26));
    n /= 26;
  } while (n > 0);
  return text;
}

class Register {
 public:
  explicit Register(int cards) : cards_(cards) {
    kit_.clock.set(sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0}));
    sys::ForceDirectories("C:\\NelvoTherapy\\QDBZ5");
    sys::ForceDirectories("C:\\WooFqDaz9\\ClientDatFull");
    for (int i = 0; i < cards; ++i) layOutCard(i);
    ::sync();
    kit_.app.dispatch([&] { program_.start(); });
  }

  // One client created; the messages shown on the way, if any.
  std::vector<std::string> createClient(const std::string& surname) {
    app::TForm1& main = *program_.mainWindow();
    ui::userClick(main.get("Novy"));
    auto& editor = *dynamic_cast<clients::TForm2*>(kit_.app.findForm("Form2"));
    ui::userType(editor.get("Jmeno"), "Jan");
    ui::userType(editor.get("Prijmeni"), surname);
    // A birth date no card of the register has: the new ident is free at its first number.
    const std::pair<const char*, const char*> birth[] = {
        {"Datum_naroz_den", "30"}, {"Datum_naroz_mesic", "06"}, {"Datum_naroz_rok", "1999"}};
    for (const auto& [field, value] : birth) {
      ui::userType(editor.get(field), value);
      ui::userLeave(editor.get(field));
    }
    ui::userClick(editor.get("Save"));
    return kit_.dialogs.takeLog();
  }

  // The card and results files of the client just created, as the main window names them.
  std::vector<std::string> openClientFiles() const {
    const app::TForm1& main = *program_.mainWindow();
    const std::string results = main.get<ui::Edit>("PRSAdresaData").Text();
    return {main.get<ui::Edit>("PRSAdresaAkt").Text(), results, records::pathogenPath(results)};
  }

  // Opens the register's first client, the state in which the next client is created.
  void openFirstClient() {
    kit_.dialogs.queueChoice("C:\\NelvoTherapy\\QDBZ5\\" + cardName(0) + ".txt");
    ui::userClick(program_.mainWindow()->get("Otevrit"));
    kit_.dialogs.takeLog();
  }

  int cards() const { return cards_; }

 private:
  static std::string cardName(int i) { return "Klient" + letters(i) + " Jan " + birthDate(i, ""); }
  // Each card its own birth date, so that its ident takes the first number.
  static std::string birthDate(int i, const char* separator) {
    return twoDigits(1 + i % 28) + separator + twoDigits(1 + i / 28 % 12) + separator +
           std::to_string(1940 + i / 336);
  }

  // Written beside the file layer: the layout is no part of the measure, and thousands of
  // synced replacements would take minutes.
  void layOutCard(int i) {
    records::ClientCard card;
    card.Prijmeni = "Klient" + letters(i);
    card.Jmeno = "Jan";
    card.day = twoDigits(1 + i % 28);
    card.month = twoDigits(1 + i / 28 % 12);
    card.year = std::to_string(1940 + i / 336);
    card.writtenDate = "01.12.2026";
    card.AdresaAkt = cardName(i);
    card.PodadrJm = card.Prijmeni + " Jan " + card.year;
    card.ExportFr = "F" + card.Prijmeni.substr(0, 3) + "J";
    card.SoubAdrdat = card.year + card.month + card.day + "1";
    root_.put(kCardDir + card.AdresaAkt + ".txt", sys::encodeLines(records::cardLines(card)));
    // A results file of its full size without its blocks: an empty record, as a new client has.
    const std::filesystem::path results = root_.host(kResultsDir + card.SoubAdrdat + ".dat");
    root_.put(kResultsDir + card.SoubAdrdat + ".dat", "");
    std::filesystem::resize_file(results, sizeof(records::Vysledkyklient));
  }

  int cards_;
  sys::TempDataRoot root_;
  ui::HeadlessToolkit kit_;
  app::Program program_{kit_.app};
};

std::atomic<long> syncs{0};

int countSync(sys::detail::FileOp op, const std::filesystem::path&) {
  if (op == sys::detail::FileOp::Sync) ++syncs;
  return 0;
}

std::unique_ptr<Register> shared;
long clientsCreated = 0;

Register& registerOf(int cards) {
  if (!shared || shared->cards() != cards) {
    shared.reset();
    shared = std::make_unique<Register>(cards);
    // One client created and removed untimed, so that the first timed round finds the folders
    // as every later one does.
    shared->openFirstClient();
    shared->createClient("Zaklad");
    for (const std::string& file : shared->openClientFiles()) sys::DeleteFile(file);
    // The lookups trust a folder's kept names only once its last change is 50 ms old, and keep
    // them up to date with the program's own changes from then on; clients are created minutes
    // apart.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return *shared;
}

void BM_CreateClient(benchmark::State& state) {
  Register& reg = registerOf(static_cast<int>(state.range(0)));
  syncs = 0;
  std::uint64_t listings = 0;
  for (auto _ : state) {
    state.PauseTiming();
    reg.openFirstClient();
    const std::string surname = "Novy" + letters(clientsCreated++);
    state.ResumeTiming();
    std::vector<std::string> messages;
    const std::uint64_t listedBefore = sys::detail::folderListings();
    {
      sys::detail::ScopedFileOpHook hook(countSync);
      messages = reg.createClient(surname);
    }
    listings += sys::detail::folderListings() - listedBefore;
    state.PauseTiming();
    const std::vector<std::string> files = reg.openClientFiles();
    if (!messages.empty() || files[0].find(surname) == std::string::npos || !sys::FileExists(files[0]) ||
        !sys::FileExists(files[1])) {
      state.SkipWithError(
          ("the client was not created: " + (messages.empty() ? files[0] : messages.front())).c_str());
      break;
    }
    for (const std::string& file : files) sys::DeleteFile(file);
    state.ResumeTiming();
  }
  using benchmark::Counter;
  state.counters["syncs"] = Counter(static_cast<double>(syncs.load()), Counter::kAvgIterations);
  // Folders listed by the case-insensitive lookups: a listing of the register's folders would
  // make its size felt.
  state.counters["listings"] = Counter(static_cast<double>(listings), Counter::kAvgIterations);
}
BENCHMARK(BM_CreateClient)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Its own main: the shared register must go before the file layer's static state does.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  shared.reset();
  benchmark::Shutdown();
  return 0;
}
