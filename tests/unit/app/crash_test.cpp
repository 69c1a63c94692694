// A crash at any change the program makes to a client's files: a scan, a rename by edit, a delete
// and a delete of the results, each stopped at every one of its file changes in turn. The next
// start finds every client whole (results and pathogen files of one generation, one card per
// ident, no temporary file), and the client opens and scans. Also the refusals that leave a
// client whole: read-only folders and a full disk.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "core/catalogue.h"
#include "program_fixture.h"
#include "records/client_card.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/files.h"
#include "sys/temp_root.h"
#include "sys/text_file.h"
#include "ui/services.h"
#include "ui/user_actions.h"

namespace fs = std::filesystem;

namespace {

using sys::detail::FileOp;

constexpr const char* kCard = testing_fixtures::kNovakCard;
constexpr const char* kCardHost = "C/NelvoTherapy/QDBZ5/Novak Jan 12031975.txt";
constexpr const char* kRenamedHost = "C/NelvoTherapy/QDBZ5/Novakova Jan 12031975.txt";
constexpr const char* kResultsHost = "C/WooFqDaz9/ClientDatFull/197503121.dat";
constexpr const char* kPathogensHost = "C/WooFqDaz9/ClientDatFull/197503121.dtt";
constexpr int kCrashed = 42;

// The k-th change of the file layer stops the process, or fails with an injected error.
struct Injection {
  static inline int count = 0;
  static inline int at = -1;
  static inline int error = 0;  // 0: stop the process
  static inline FileOp only = FileOp::Create;
  static inline bool anyOp = true;
  static inline std::string pathPart;

  static int hook(FileOp op, const fs::path& host) {
    if (!anyOp && op != only) return 0;
    if (!pathPart.empty() && host.string().find(pathPart) == std::string::npos) return 0;
    if (++count != at) return 0;
    if (error == 0) ::_exit(kCrashed);
    return error;
  }
  static void set(int k, int e = 0) {
    count = 0;
    at = k;
    error = e;
    anyOp = true;
    pathPart.clear();
  }
  static void only_(FileOp op, std::string part, int e) {
    set(1, e);
    anyOp = false;
    only = op;
    pathPart = std::move(part);
  }
};

enum class Operation { Scan, Rename, Delete, DeleteData };

// A running program on the client's data root.
struct Session : testing_fixtures::ProgramFixture {
  Session(sys::TempDataRoot& root, double now) : ProgramFixture(root) {
    kit.clock.set(now);
    start();
  }
  ui::Form& editor() { return form<ui::Form>("Form2"); }
  void open(const std::string& card) {
    kit.dialogs.queueChoice(card);
    ui::userClick(main().get("Otevrit"));
  }
  std::vector<std::string> scan() {
    kit.dialogs.takeLog();
    ui::userClick(main().get("Tlacitko"));
    return kit.dialogs.takeLog();
  }
  // The operation as the practitioner runs it; the hook counts only its own changes.
  void perform(Operation op, const std::function<void()>& armHook) {
    switch (op) {
      case Operation::Scan:
        open(kCard);
        armHook();
        ui::userClick(main().get("Tlacitko"));
        break;
      case Operation::Rename:
        open(kCard);
        ui::userClick(main().get("EditN"));
        ui::userType(editor().get("Prijmeni"), "Novakova");
        armHook();
        ui::userClick(editor().get("Save"));
        break;
      case Operation::Delete:
        kit.dialogs.queueChoice(kCard);
        kit.dialogs.queueAnswer(true);
        armHook();
        ui::userClick(main().get("BtDelete"));
        break;
      case Operation::DeleteData:
        kit.dialogs.queueChoice(kCard);
        kit.dialogs.queueAnswer(true);
        armHook();
        ui::userClick(main().get("BtDeleteData"));
        break;
    }
  }
};

class ClientCrashTest : public ::testing::Test {
 protected:
  std::unique_ptr<sys::TempDataRoot> root;
  const double now = sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0});

  void TearDown() override { sys::detail::fileOpHook.store(nullptr); }

  // A client with 30 detections, pathogens switched on, the extended buttons shown.
  void layOut() {
    root.reset();  // the old root gives back its predecessor first
    root = std::make_unique<sys::TempDataRoot>();
    testing_fixtures::writeNovakCard();
    sys::ForceDirectories("C:\\WooFqDaz9\\ClientDatFull");
    auto results = std::make_unique<records::Vysledkyklient>();
    records::clearResults(*results, now - 40);
    results->AKTt[0][0] = 30;
    auto pathogens = std::make_unique<records::Vysledkyklientpatog>();
    for (int slot = 0; slot < 30; ++slot) {
      results->Vdatum[slot] = now - 40 - slot;
      results->VHL[slot][0][0] = {1000.0 + slot, 5};
      pathogens->Vpatog[slot][0] = {static_cast<std::uint16_t>(slot + 1), 50, 0};
    }
    records::writeResults("C:\\WooFqDaz9\\ClientDatFull\\197503121.dat", *results);
    records::writePathogens("C:\\WooFqDaz9\\ClientDatFull\\197503121.dtt", *pathogens);
    sys::writeLines("C:\\WooFqDaz9\\Patgn0.txt", {"Alpha", "Beta", "Gamma", "Delta"});
    for (const char* marker : {"DBlockPtg.dat", "RozsSWE.dat", "customer15.dat"})
      sys::replaceFile(std::string("C:\\WooFqDaz9\\") + marker, "");
  }

  // The files the operations change, by their path below the root.
  std::map<std::string, std::string> clientFiles() const {
    std::map<std::string, std::string> files;
    for (const char* f : {kCardHost, kRenamedHost, kResultsHost, kPathogensHost})
      if (fs::exists(root->host(f))) files[f] = root->get(f);
    return files;
  }

  std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(root->path()))
      if (e.path().filename().string().rfind(".nvt-", 0) == 0) names.push_back(e.path().string());
    return names;
  }

  // Every card's results ident, once.
  void expectOneCardPerIdent() const {
    std::set<std::string> idents;
    for (const std::string& name : sys::listFiles("C:\\NelvoTherapy\\QDBZ5", "*.txt")) {
      const auto card = records::parseCard(sys::readLines("C:\\NelvoTherapy\\QDBZ5\\" + name));
      EXPECT_TRUE(idents.insert(card.SoubAdrdat).second) << "two cards name " << card.SoubAdrdat;
    }
  }

  // Runs the operation in a child process, stopped at change k (never when k is 0). True when it
  // was stopped, false when it ran to its end.
  bool runInChild(Operation op, int k) {
    const pid_t child = ::fork();
    if (child == 0) {
      Session run(*root, now + 1.5);
      run.perform(op, [k] {
        if (k > 0) Injection::set(k);
        sys::detail::fileOpHook.store(&Injection::hook);
      });
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == kCrashed) << WEXITSTATUS(status);
    return WEXITSTATUS(status) == kCrashed;
  }

  void crashAtEveryChange(Operation op) {
    layOut();
    const auto before = clientFiles();
    ASSERT_FALSE(runInChild(op, 0));
    const auto after = clientFiles();
    ASSERT_NE(before, after);
    bool sawBefore = false, sawAfter = false;
    for (int k = 1;; ++k) {
      SCOPED_TRACE("stopped at change " + std::to_string(k));
      layOut();
      const bool stopped = runInChild(op, k);
      // The next start.
      Session next(*root, now + 2);
      const auto found = clientFiles();
      EXPECT_TRUE(found == before || found == after) << "a change left half done";
      sawBefore |= found == before;
      sawAfter |= found == after;
      EXPECT_EQ(leftovers(), std::vector<std::string>{});
      expectOneCardPerIdent();
      const std::string card = fs::exists(root->host(kRenamedHost))
                                   ? "C:\\NelvoTherapy\\QDBZ5\\Novakova Jan 12031975.txt"
                               : fs::exists(root->host(kCardHost)) ? kCard
                                                                   : "";
      if (!card.empty()) {
        next.open(card);
        const auto log = next.scan();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), next.main().FATisk(51));
      }
      if (!stopped) break;
      ASSERT_LT(k, 200);
    }
    EXPECT_TRUE(sawBefore);
    EXPECT_TRUE(sawAfter);
  }
};

TEST_F(ClientCrashTest, Scan) {
  crashAtEveryChange(Operation::Scan);
}
TEST_F(ClientCrashTest, RenameByEdit) {
  crashAtEveryChange(Operation::Rename);
}
TEST_F(ClientCrashTest, Delete) {
  crashAtEveryChange(Operation::Delete);
}
TEST_F(ClientCrashTest, DeleteData) {
  crashAtEveryChange(Operation::DeleteData);
}

// Folders that cannot be changed and a full disk: a clear message, and every file as it was.
TEST_F(ClientCrashTest, RefusedChangesLeaveTheClientWhole) {
  struct Case {
    const char* name;
    Operation op;
    FileOp at;
    const char* pathPart;
    int error;
    int text;  // of the catalogue, 0 for an error box
    const char* named;
  };
  const Case cases[] = {
      {"delete, read-only card folder", Operation::Delete, FileOp::CheckWritable, "QDBZ5", EROFS, 9022,
       "C:\\NelvoTherapy\\QDBZ5"},
      {"delete, read-only results folder", Operation::Delete, FileOp::CheckWritable, "ClientDatFull", EACCES,
       9022, "C:\\WooFqDaz9\\ClientDatFull"},
      {"delete data, read-only results folder", Operation::DeleteData, FileOp::CheckWritable, "ClientDatFull",
       EROFS, 9023, "C:\\WooFqDaz9\\ClientDatFull"},
      {"rename, read-only card folder", Operation::Rename, FileOp::CheckWritable, "QDBZ5", EROFS, 9025,
       "C:\\NelvoTherapy\\QDBZ5"},
      {"scan, disk full", Operation::Scan, FileOp::Write, ".nvt-tmp", ENOSPC, 0,
       "Disk full (C:\\WooFqDaz9\\ClientDatFull\\197503121.dat)"},
      {"scan, read-only results folder", Operation::Scan, FileOp::CheckWritable, "ClientDatFull", EROFS, 0,
       "C:\\WooFqDaz9\\ClientDatFull"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layOut();
    const auto before = clientFiles();
    const std::string logBefore = root->get("C/WooFqDaz9/customer15.dat");
    Session run(*root, now + 1.5);
    run.perform(c.op, [&c] {
      Injection::only_(c.at, c.pathPart, c.error);
      sys::detail::fileOpHook.store(&Injection::hook);
    });
    sys::detail::fileOpHook.store(nullptr);
    const std::vector<std::string> log = run.kit.dialogs.takeLog();
    bool told = false;
    for (const std::string& line : log) {
      const bool names = line.find(c.named) != std::string::npos;
      if (c.text)
        told |= names && line == ui::fillIn(core::FATisk(c.op == Operation::Scan ? "Unit1" : "Unit2", c.text,
                                                         run.main().session().Languagem),
                                            {c.named});
      else
        told |= names && line.rfind("Error: ", 0) == 0;
    }
    EXPECT_TRUE(told) << ::testing::PrintToString(log);
    EXPECT_EQ(clientFiles(), before);
    EXPECT_EQ(root->get("C/WooFqDaz9/customer15.dat"), logBefore) << "a scan that stored nothing was counted";
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
  }
}

}  // namespace
