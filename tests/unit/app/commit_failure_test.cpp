// A scan whose store fails at a rename while the preparations window stays open, a mark clicked
// there, and a restart: the client's files hold what the practitioner was last told was stored,
// and nothing is lost without a message. A change another run left half done, whose results file
// was written since, is finished without that file, which is kept and named.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "core/catalogue.h"
#include "program_fixture.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/file_commit.h"
#include "sys/files.h"
#include "sys/temp_root.h"
#include "sys/text_file.h"
#include "ui/services.h"
#include "ui/user_actions.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using sys::detail::FileOp;

constexpr const char* kResultsHost = "C/WooFqDaz9/ClientDatFull/197503121.dat";
constexpr const char* kPathogensHost = "C/WooFqDaz9/ClientDatFull/197503121.dtt";

// Renames onto a file whose path contains `part` fail with EIO from their `from`-th on, `times`
// times (-1: until the hook goes).
struct RenameFault {
  const char* part;
  int from = 1;
  int times = -1;
};

struct Faults {
  static inline std::vector<RenameFault> rules;
  static inline std::vector<int> seen;
  static int hook(FileOp op, const fs::path& host) {
    if (op != FileOp::Rename) return 0;
    for (std::size_t i = 0; i < rules.size(); ++i) {
      if (host.filename().string().find(rules[i].part) == std::string::npos) continue;
      const int n = ++seen[i];
      if (n >= rules[i].from && (rules[i].times < 0 || n < rules[i].from + rules[i].times)) return EIO;
    }
    return 0;
  }
};

bool anyError(const Lines& log) {
  for (const std::string& line : log)
    if (line.rfind("Error: ", 0) == 0) return true;
  return false;
}

// The bytes in which two contents of the same file differ.
int differingBytes(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

class CommitFailureTest : public ::testing::Test {
 protected:
  std::unique_ptr<sys::TempDataRoot> ownRoot;
  const double now = sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0});

  // Novák with one detection four days old (supplements 95 and 70), his pathogen file and own
  // preparations, so that a scan stores both files and counts itself in the logs.
  void layOut() {
    ownRoot.reset();  // the old root gives back its predecessor first
    ownRoot = std::make_unique<sys::TempDataRoot>();
    sys::TempDataRoot& root = *ownRoot;
    root.put("C/WooFqDaz9/Preparat.txt", "First\r\nSecond\r\n");
    testing_fixtures::writeNovakCard();
    auto record = std::make_unique<records::Vysledkyklient>();
    records::clearResults(*record, now - 4);
    record->AKTt[0][0] = 1;
    record->Vdatum[0] = now - 4;
    record->Vprep[0][0] = {31, 95, 0};
    record->Vprep[0][1] = {32, 70, 0};
    root.put(kResultsHost, std::string(records::recordView(*record)));
    auto pathogens = std::make_unique<records::Vysledkyklientpatog>();
    pathogens->Vnatog[0][0] = {2, 90, 0};
    root.put(kPathogensHost, std::string(records::recordView(*pathogens)));
  }
  void TearDown() override {
    sys::detail::fileOpHook.store(nullptr);
    sys::recoverInterruptedCommits();
  }
};

TEST_F(CommitFailureTest, AMarkAfterAFailedScanSurvivesTheRestart) {
  struct Case {
    const char* name;
    std::vector<RenameFault> faults;
    bool scanStored;
    int markStored;  // 1 stored, 0 refused with a message, -1 either
  };
  const Case cases[] = {
      {"the results file's rename fails once", {{"197503121.dat", 1, 1}}, true, -1},
      {"it fails again when tried once more", {{"197503121.dat", 1, 2}}, false, 1},
      {"it fails until the restart", {{"197503121.dat"}}, false, 0},
      {"the pathogen file's rename fails and the results file cannot be put back",
       {{"197503121.dtt"}, {"197503121.dat", 2}},
       false,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layOut();
    sys::TempDataRoot& root = *ownRoot;
    std::string results = root.get(kResultsHost), pathogens = root.get(kPathogensHost);
    {
      testing_fixtures::ProgramFixture program(root);
      program.kit.clock.set(now);
      ASSERT_NO_FATAL_FAILURE(program.start());
      program.kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
      ui::userClick(program.main().get("Otevrit"));
      ui::userClick(program.main().get("Preparatytlac"));
      ui::Form& preparations = program.form<ui::Form>("Form5");
      ASSERT_TRUE(preparations.Visible());
      auto& supplements = preparations.get<ui::ListBox>("Frequency10");
      ASSERT_EQ(supplements.Items().front(), "     95 %  OxyActin");
      ASSERT_EQ(program.kit.dialogs.takeLog(), Lines{});

      Faults::rules = c.faults;
      Faults::seen.assign(c.faults.size(), 0);
      sys::detail::fileOpHook.store(&Faults::hook);
      ui::userClick(program.main().get("Tlacitko"));
      const Lines scanLog = program.kit.dialogs.takeLog();
      EXPECT_EQ(anyError(scanLog), !c.scanStored) << ::testing::PrintToString(scanLog);
      if (c.scanStored) {
        sys::waitForCommits();
        EXPECT_NE(root.get(kResultsHost), results);
        results = root.get(kResultsHost);
        pathogens = root.get(kPathogensHost);
      }

      // The practitioner marks the first supplement the still open window shows.
      ui::userClickItem(supplements, 0);
      const Lines markLog = program.kit.dialogs.takeLog();
      if (c.markStored >= 0) {
        EXPECT_EQ(markLog.empty(), c.markStored == 1) << ::testing::PrintToString(markLog);
      }
      if (markLog.empty()) {
        // Told nothing: the mark is stored, and it is the only change to what was stored.
        EXPECT_EQ(supplements.Items().front().substr(0, 3), "•");
        EXPECT_EQ(differingBytes(root.get(kResultsHost), results), 1);
        results = root.get(kResultsHost);
      }
      sys::detail::fileOpHook.store(nullptr);
      sys::waitForCommits();
    }

    // The next start.
    testing_fixtures::ProgramFixture next(root);
    next.kit.clock.set(now + 0.1);
    ASSERT_NO_FATAL_FAILURE(next.start());
    EXPECT_EQ(next.kit.dialogs.takeLog(), Lines{});
    EXPECT_TRUE(root.get(kResultsHost) == results) << "the results file is not what was last confirmed";
    EXPECT_TRUE(root.get(kPathogensHost) == pathogens) << "the pathogen file is not what was last confirmed";
    for (const auto& e : fs::recursive_directory_iterator(root.path()))
      EXPECT_NE(e.path().filename().string().rfind(".nvt-", 0), 0u) << e.path();
  }
}

// Another run of the program stopped while storing both files, after the results file was renamed
// into place and before the pathogen file; then the results file was written again (a mark). The
// next start, or the next client's load, finishes the change but keeps the results file.
TEST_F(CommitFailureTest, AResultsFileWrittenAfterAnInterruptedStoreIsKeptAndNamed) {
  for (const bool atStart : {true, false}) {
    SCOPED_TRACE(atStart ? "at the start" : "at the client's load");
    layOut();
    sys::TempDataRoot& root = *ownRoot;
    const std::string results = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dat";
    const std::string stored(root.get(kResultsHost).size(), 's');
    const std::string storedPathogens(root.get(kPathogensHost).size(), 'p');
    const std::string marked(stored.size(), 'm');
    auto interruptedStore = [&] {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        Faults::rules = {{"197503121.dtt"}};
        Faults::seen.assign(1, 0);
        sys::detail::fileOpHook.store(+[](FileOp op, const fs::path& host) {
          if (Faults::hook(op, host)) ::_exit(42);
          return 0;
        });
        sys::FileCommit commit;
        commit.write(results, stored);
        commit.write(records::pathogenPath(results), storedPathogens);
        commit.run();
        ::_exit(0);
      }
      int status = 0;
      ::waitpid(child, &status, 0);
      ASSERT_EQ(WEXITSTATUS(status), 42);
      ASSERT_EQ(root.get(kResultsHost), stored);
      sys::replaceFile(results, marked);
    };

    testing_fixtures::ProgramFixture program(root);
    program.kit.clock.set(now);
    if (atStart) {
      ASSERT_NO_FATAL_FAILURE(interruptedStore());
    }
    ASSERT_NO_FATAL_FAILURE(program.start());
    if (!atStart) {
      EXPECT_EQ(program.kit.dialogs.takeLog(), Lines{});
      ASSERT_NO_FATAL_FAILURE(interruptedStore());
      program.kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
      ui::userClick(program.main().get("Otevrit"));
    }
    const std::string told =
        ui::fillIn(core::FATisk("Unit1", 9447, program.main().session().Languagem), {results});
    const Lines log = program.kit.dialogs.takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), told), 1) << ::testing::PrintToString(log);
    EXPECT_TRUE(root.get(kResultsHost) == marked);
    EXPECT_TRUE(root.get(kPathogensHost) == storedPathogens);
  }
}

// Each way a change of the client's files stays unfinished is told in words of its own, in the
// practitioner's language: a scan's store that can be neither finished nor put back, a mark
// refused while it stands, the client opened again while it still stands, a mark refused because
// setting the store right has just changed the results file, and a store a crash interrupted that
// cannot be finished at the next start.
TEST_F(CommitFailureTest, EachWayAChangeStaysUnfinishedIsToldInItsOwnWords) {
  const std::string results = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dat";
  const std::string pathogens = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dtt";
  // The pathogen file's rename fails; the results file, renamed first, cannot be put back.
  const std::vector<RenameFault> stuck = {{"197503121.dtt"}, {"197503121.dat", 2}};
  struct Fixture {
    testing_fixtures::ProgramFixture program;
    ui::ListBox* supplements = nullptr;
    explicit Fixture(sys::TempDataRoot& root) : program(root) {}
    std::string text(const char* module, int number, const std::string& file) {
      return ui::fillIn(core::FATisk(module, number, program.main().session().Languagem), {file});
    }
    Lines log() { return program.kit.dialogs.takeLog(); }
    void open() {
      program.kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
      ui::userClick(program.main().get("Otevrit"));
    }
    void mark() { ui::userClickItem(*supplements, 0); }
  };
  auto started = [&](Fixture& f) {
    f.program.kit.clock.set(now);
    f.program.start();
  };
  auto openedWithPreparations = [&](Fixture& f) {
    started(f);
    f.open();
    ui::userClick(f.program.main().get("Preparatytlac"));
    f.supplements = &f.program.form<ui::Form>("Form5").get<ui::ListBox>("Frequency10");
    f.log();
  };
  auto setFaults = [](const std::vector<RenameFault>& faults) {
    Faults::rules = faults;
    Faults::seen.assign(faults.size(), 0);
    sys::detail::fileOpHook.store(faults.empty() ? nullptr : &Faults::hook);
  };

  {
    SCOPED_TRACE("while it stands");
    layOut();
    Fixture f(*ownRoot);
    ASSERT_NO_FATAL_FAILURE(openedWithPreparations(f));
    setFaults(stuck);
    ui::userClick(f.program.main().get("Tlacitko"));
    EXPECT_EQ(f.log(), Lines{"Error: " + f.text("Platform", 9450, pathogens)});
    f.mark();
    EXPECT_EQ(f.log(), Lines{"Error: " + f.text("Platform", 9451, results)});
    f.open();
    EXPECT_EQ(f.log(), Lines{f.text("Unit1", 9453, results)});
    setFaults({});
    f.open();
    EXPECT_EQ(f.log(), Lines{});
  }
  {
    SCOPED_TRACE("set right by the next write");
    layOut();
    Fixture f(*ownRoot);
    ASSERT_NO_FATAL_FAILURE(openedWithPreparations(f));
    setFaults(stuck);
    ui::userClick(f.program.main().get("Tlacitko"));
    f.log();
    setFaults({});
    f.mark();
    EXPECT_EQ(f.log(), Lines{"Error: " + f.text("Platform", 9452, results)});
    f.mark();
    EXPECT_EQ(f.log(), Lines{});
  }
  {
    SCOPED_TRACE("left by a crash");
    layOut();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      setFaults({{"197503121.dtt"}});
      sys::detail::fileOpHook.store(+[](FileOp op, const fs::path& host) {
        if (Faults::hook(op, host)) ::_exit(42);
        return 0;
      });
      sys::FileCommit commit;
      commit.write(results, std::string(ownRoot->get(kResultsHost).size(), 's'));
      commit.write(pathogens, std::string(ownRoot->get(kPathogensHost).size(), 'p'));
      commit.run();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 42);
    Fixture f(*ownRoot);
    setFaults({{"197503121.dtt"}});
    ASSERT_NO_FATAL_FAILURE(started(f));
    EXPECT_EQ(f.log(), Lines{f.text("Unit1", 9024, pathogens)});
    f.open();
    EXPECT_EQ(f.log(), Lines{f.text("Unit1", 9024, pathogens)});
  }
}

}  // namespace
