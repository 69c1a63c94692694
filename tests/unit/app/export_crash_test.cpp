// A crash at any file change of an export: after the restart the export's files are all as they
// were or all as the export made them, no temporary file is left, and a new export succeeds.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "program_fixture.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/file_commit.h"
#include "sys/files.h"
#include "sys/temp_root.h"
#include "ui/services.h"
#include "ui/user_actions.h"

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

constexpr const char* kResultsHost = "C/WooFqDaz9/ClientDatFull/197503121.dat";
constexpr const char* kEditedHost = "C/WooFqDaz9/qFqEdit.dat";
constexpr int kCrashed = 42;

// The k-th change of the file layer stops the process.
struct Stop {
  static inline int count = 0;
  static inline int at = -1;
  static int hook(sys::detail::FileOp, const fs::path&) {
    if (++count == at) ::_exit(kCrashed);
    return 0;
  }
};

struct Session : testing_fixtures::ProgramFixture {
  Session(sys::TempDataRoot& root, double now) : ProgramFixture(root) {
    kit.clock.set(now);
    start();
  }
  void open() {
    kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
    ui::userClick(main().get("Otevrit"));
  }
  std::vector<std::string> exportNow() {
    kit.dialogs.takeLog();
    ui::userClick(main().get("Export"));
    sys::waitForCommits();
    return kit.dialogs.takeLog();
  }
};

class ExportCrashTest : public ::testing::Test {
 protected:
  std::unique_ptr<sys::TempDataRoot> root;
  const double now = sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0});
  std::string edited;

  void TearDown() override { sys::detail::fileOpHook.store(nullptr); }

  // Novák's detection exported once with Elzap, CSV and the summary.
  void layOut() {
    root.reset();  // the old root gives back its predecessor first
    root = std::make_unique<sys::TempDataRoot>();
    testing_fixtures::writeNovakCard();
    auto record = std::make_unique<records::Vysledkyklient>();
    records::clearResults(*record, now - 2);
    record->AKTt[0][0] = 1;
    record->VHL[0][0][0] = {12.345, 4};
    record->VHL[0][0][70] = {1, 4};
    record->VHL[0][2][0] = {7.83, 3};
    record->VHL[0][2][70] = {1, 3};
    root->put(kResultsHost, std::string(records::recordView(*record)));
    for (const char* flag : {"datPrgElz.dat", "datPrgRav.dat", "ProtokolSUMA.dat"})
      root->put(std::string("C/WooFqDaz9/") + flag, "");
    Session first(*root, now);
    first.open();
    ASSERT_EQ(first.exportNow(), std::vector<std::string>{});
    auto list = std::make_unique<records::Export>();
    list->VHL[0] = {100.5, 9, 1};
    list->PC = {1, 9, -3};
    edited = std::string(records::recordView(*list));
  }

  Files exportFiles() const {
    Files files;
    for (const char* dir : {"C/NelvoTherapy/Program", "C/NelvoTherapy/Protocol"})
      for (const auto& e : fs::directory_iterator(root->host(dir))) {
        const std::string relative = fs::relative(e.path(), root->path()).string();
        files[relative] = root->get(relative);
      }
    // The hand-off file AdresaAktFQ.txt is left out: every start and every opening of a client
    // removes it.
    for (const char* file : {"C/WooFqDaz9/AdresaAktFQT.txt", "C/WooFqDaz9/SUMAsumNelvo.txt", kEditedHost})
      if (fs::exists(root->host(file))) files[file] = root->get(file);
    return files;
  }

  // The second export, of a list from the results editor with 50 % added, in a child process
  // stopped at change k (never when k is 0). True when it was stopped.
  bool exportInChild(int k) {
    const pid_t child = ::fork();
    if (child == 0) {
      Session run(*root, now + 0.01);
      run.open();
      root->put(kEditedHost, edited);
      run.main().get<ui::ScrollBar>("PlusRife").SetPosition(2);
      Stop::count = 0;
      Stop::at = k;
      sys::detail::fileOpHook.store(&Stop::hook);
      ui::userClick(run.main().get("Export"));
      sys::waitForCommits();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == kCrashed) << WEXITSTATUS(status);
    return WEXITSTATUS(status) == kCrashed;
  }
};

TEST_F(ExportCrashTest, StoppedAtEveryChange) {
  ASSERT_NO_FATAL_FAILURE(layOut());
  Files before = exportFiles();
  before[kEditedHost] = edited;
  ASSERT_FALSE(exportInChild(0));
  const Files after = exportFiles();
  ASSERT_NE(before, after);
  ASSERT_EQ(after.count(kEditedHost), 0u);
  ASSERT_EQ(after.count("C/NelvoTherapy/Program/L12.txt"), 1u);
  bool sawBefore = false, sawAfter = false;
  for (int k = 1;; ++k) {
    SCOPED_TRACE("stopped at change " + std::to_string(k));
    ASSERT_NO_FATAL_FAILURE(layOut());
    const bool stopped = exportInChild(k);
    // The start finishes or puts back what the crash left; opening the client drops a list the
    // editor left, so the files are taken before.
    Session next(*root, now + 0.02);
    const Files found = exportFiles();
    next.open();
    EXPECT_TRUE(found == before || found == after) << "an export left half done";
    sawBefore |= found == before;
    sawAfter |= found == after;
    for (const auto& e : fs::recursive_directory_iterator(root->path()))
      EXPECT_NE(e.path().filename().string().rfind(".nvt-", 0), 0u) << e.path();
    EXPECT_EQ(next.exportNow(), std::vector<std::string>{});
    EXPECT_TRUE(next.main().get<ui::CheckBox>("UlozenoOK").Checked());
    if (!stopped) break;
    ASSERT_LT(k, 300);
  }
  EXPECT_TRUE(sawBefore);
  EXPECT_TRUE(sawAfter);
}

}  // namespace
