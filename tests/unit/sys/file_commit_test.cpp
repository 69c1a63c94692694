// Changes of several files that land together: the commit itself, its refusals before anything
// changes, and the recovery of a change interrupted at every one of its steps.
#include "sys/file_commit.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "sys/files.h"
#include "sys/paths.h"
#include "sys/temp_root.h"

namespace fs = std::filesystem;

namespace {

using sys::detail::FileOp;

// Counts the changes and acts at the chosen one: stops the process (a crash) or fails it.
struct Injection {
  static inline int count = 0;
  static inline int at = -1;
  static inline FileOp only = FileOp::Create;
  static inline bool anyOp = true;
  static inline int error = 0;  // 0: stop the process
  static inline std::string pathPart;

  static int hook(FileOp op, const fs::path& host) {
    if (!anyOp && op != only) return 0;
    if (!pathPart.empty() && host.string().find(pathPart) == std::string::npos) return 0;
    if (++count != at) return 0;
    if (error == 0) ::_exit(42);
    return error;
  }
  static void reset() {
    count = 0;
    at = -1;
    anyOp = true;
    error = 0;
    pathPart.clear();
  }
};

// What the program does at start-up.
sys::RecoveryReport recoverAll() {
  sys::RecoveryReport report = sys::recoverInterruptedCommits();
  if (report.failures.empty()) sys::removeStrayTemporaries("C:\\", true);
  return report;
}

class FileCommitTest : public ::testing::Test {
 protected:
  sys::TempDataRoot root;
  void SetUp() override {
    Injection::reset();
    root.put("C/D/a.dat", "old a");
    root.put("C/D/b.dtt", "old b");
    root.put("C/L/log.dat", std::string(8, 'x'));
    root.put("C/K/card.txt", "card");
  }
  void TearDown() override { Injection::reset(); }

  // A scan-like change: two files replaced, a record appended, a card deleted.
  static void change() {
    sys::FileCommit commit;
    commit.write("C:\\D\\A.DAT", "new a");
    commit.write("C:\\D\\b.dtt", "new b!");
    commit.appendRecord("C:\\L\\log.dat", "rrrr");
    commit.remove("C:\\K\\card.txt");
    commit.run();
  }

  std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(root.path())) {
      const std::string name = e.path().filename().string();
      if (name.rfind(".nvt-", 0) == 0) names.push_back(name);
    }
    return names;
  }

  // The old state or the new one, never a mixture.
  std::string state() const {
    const std::string a = root.get("C/D/a.dat"), b = root.get("C/D/b.dtt"), log = root.get("C/L/log.dat");
    const bool card = fs::exists(root.host("C/K/card.txt"));
    if (a == "old a" && b == "old b" && log == std::string(8, 'x') && card) return "old";
    if (a == "new a" && b == "new b!" && log == std::string(8, 'x') + "rrrr" && !card) return "new";
    return "mixed: " + a + "|" + b + "|" + log + "|" + (card ? "card" : "no card");
  }
};

TEST_F(FileCommitTest, CarriesOutEveryStepAndLeavesNothingBehind) {
  change();
  EXPECT_EQ(state(), "new");
  // The last syncs and the journal's removal finish beside the caller.
  sys::waitForCommits();
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(FileCommitTest, AJournalLeftAfterTheChangeIsHarmlessToCarryOutAgain) {
  change();
  sys::waitForCommits();
  // The change is in place but its journal survived (a power cut before its removal reached the
  // disk): carrying it out again changes nothing.
  using sys::detail::contentChecksum;
  auto hex = [](std::uint64_t v) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(v));
    return std::string(buffer);
  };
  std::string journal = "nvt-journal 1\n";
  journal += "R\t5\t" + hex(contentChecksum("new a")) + "\tC/D/.nvt-tmp-999999-1-0\tC/D/a.dat\n";
  journal += "R\t6\t" + hex(contentChecksum("new b!")) + "\tC/D/.nvt-tmp-999999-2-0\tC/D/b.dtt\n";
  journal += "A\t8\t72727272\tC/L/log.dat\n";
  journal += "D\tC/K/card.txt\n";
  journal += "E\t" + hex(contentChecksum(journal)) + "\n";
  root.put(".nvt-journal-999999", journal);
  const sys::RecoveryReport report = recoverAll();
  EXPECT_EQ(report.carriedForward, 1);
  EXPECT_EQ(state(), "new");
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(FileCommitTest, AppendOverwritesATornRecord) {
  root.put("C/L/log.dat", std::string(8, 'x') + "ab");  // a crash tore the third record
  sys::FileCommit commit;
  commit.appendRecord("C:\\L\\log.dat", "rrrr");
  commit.appendRecord("C:\\L\\new.dat", "ssss");  // created when missing
  commit.run();
  EXPECT_EQ(root.get("C/L/log.dat"), std::string(8, 'x') + "rrrr");
  EXPECT_EQ(root.get("C/L/new.dat"), "ssss");
}

TEST_F(FileCommitTest, RefusalsBeforeTheDecisionChangeNothing) {
  struct Case {
    const char* name;
    FileOp op;
    const char* pathPart;
    int error;
    int expectedCode;
  };
  const Case cases[] = {
      {"read-only card folder", FileOp::CheckWritable, "/K", EROFS, 5},
      {"access denied", FileOp::CheckWritable, "/D", EACCES, 5},
      {"disk full while writing", FileOp::Write, ".nvt-tmp", ENOSPC, 101},
      {"disk full writing the journal", FileOp::Write, ".nvt-journal", ENOSPC, 101},
      {"sync fails", FileOp::Sync, ".nvt-tmp", EIO, 29},
      {"temporary file refused", FileOp::Create, ".nvt-tmp", EACCES, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Injection::reset();
    Injection::anyOp = false;
    Injection::only = c.op;
    Injection::pathPart = c.pathPart;
    Injection::at = 1;
    Injection::error = c.error;
    sys::detail::ScopedFileOpHook hook(&Injection::hook);
    try {
      change();
      ADD_FAILURE() << "no error";
    } catch (const sys::IoError& e) {
      EXPECT_EQ(e.code(), c.expectedCode);
      EXPECT_FALSE(e.detail().empty());
    }
    EXPECT_EQ(state(), "old");
    EXPECT_TRUE(leftovers().empty());
  }
}

TEST_F(FileCommitTest, ReadOnlyFolderIsNamed) {
  Injection::anyOp = false;
  Injection::only = FileOp::CheckWritable;
  Injection::pathPart = "/K";
  Injection::at = 1;
  Injection::error = EROFS;
  sys::detail::ScopedFileOpHook hook(&Injection::hook);
  try {
    change();
    FAIL();
  } catch (const sys::FolderNotWritable& e) {
    EXPECT_EQ(e.detail(), "C:\\K");
  }
}

// A step of the decided change that fails once is tried again at once: the change lands whole.
TEST_F(FileCommitTest, AStepThatFailsOnceAfterTheDecisionIsTriedAgain) {
  Injection::anyOp = false;
  Injection::only = FileOp::Unlink;
  Injection::pathPart = "card.txt";
  Injection::at = 1;
  Injection::error = EACCES;
  {
    sys::detail::ScopedFileOpHook hook(&Injection::hook);
    EXPECT_NO_THROW(change());
  }
  EXPECT_EQ(state(), "new");
  sys::waitForCommits();
  EXPECT_TRUE(leftovers().empty());
}

// A crash at every change the commit makes: the next start finds the old state or the new one.
TEST_F(FileCommitTest, ACrashAtAnyStepLeavesTheOldOrTheNewState) {
  bool sawOld = false, sawNew = false;
  for (int k = 1;; ++k) {
    SCOPED_TRACE("crash at change " + std::to_string(k));
    SetUp();
    for (const std::string& name : leftovers()) {
      for (const auto& e : fs::recursive_directory_iterator(root.path()))
        if (e.path().filename() == name) fs::remove(e.path());
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Injection::reset();
      Injection::at = k;
      sys::detail::ScopedFileOpHook hook(&Injection::hook);
      try {
        change();
      } catch (...) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    const bool crashed = WEXITSTATUS(status) == 42;
    ASSERT_TRUE(crashed || WEXITSTATUS(status) == 0);
    recoverAll();
    const std::string s = state();
    EXPECT_TRUE(s == "old" || s == "new") << s;
    sawOld |= s == "old";
    sawNew |= s == "new";
    EXPECT_TRUE(leftovers().empty());
    if (!crashed) break;
    ASSERT_LT(k, 100);
  }
  EXPECT_TRUE(sawOld);
  EXPECT_TRUE(sawNew);
}

TEST_F(FileCommitTest, TornJournalIsDroppedWithItsTemporaryFiles) {
  root.put("C/D/.nvt-tmp-999999-1-0", "new a");
  root.put(".nvt-journal-999999",
           "nvt-journal 1\nR\t5\t0000000000000000\tC/D/.nvt-tmp-999999-1-0\tC/D/a.dat\n");
  const sys::RecoveryReport report = recoverAll();
  EXPECT_EQ(report.droppedUndecided, 1);
  EXPECT_EQ(state(), "old");
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(FileCommitTest, TemporaryFilesOfARunningProcessStay) {
  const std::string mine = ".nvt-tmp-1-5-0";  // process 1 runs as long as the system does
  root.put("C/D/" + mine, "x");
  root.put("C/D/sub/.nvt-tmp-999999-1-0", "x");
  recoverAll();
  EXPECT_EQ(leftovers(), std::vector<std::string>{mine});
}

}  // namespace
