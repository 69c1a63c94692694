// A change of several files whose decided steps fail: tried again, put back, or held back with
// its files refused until it is settled; and the recovery, which never carries a change over a
// file written after its journal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sys/errors.h"
#include "sys/file_commit.h"
#include "sys/files.h"
#include "sys/paths.h"
#include "sys/temp_root.h"

namespace fs = std::filesystem;

namespace {

using sys::detail::FileOp;

constexpr int kCrashed = 42;

// Changes whose path contains `part` fail with `error` (0: stop the process) from their `from`-th
// occurrence on, `times` times (-1: for good).
struct Rule {
  FileOp op;
  std::string part;
  int error = EIO;
  int from = 1;
  int times = -1;
  int seen = 0;
};

struct Faults {
  static inline std::vector<Rule> rules;
  static inline int count = 0;
  static inline int crashAt = -1;  // the change (of any kind) that stops the process

  static int hook(FileOp op, const fs::path& host) {
    if (++count == crashAt) ::_exit(kCrashed);
    for (Rule& r : rules) {
      if (r.op != op || host.string().find(r.part) == std::string::npos) continue;
      ++r.seen;
      if (r.seen < r.from || (r.times >= 0 && r.seen >= r.from + r.times)) continue;
      if (r.error == 0) ::_exit(kCrashed);
      return r.error;
    }
    return 0;
  }
  static void reset(std::vector<Rule> with = {}) {
    rules = std::move(with);
    count = 0;
    crashAt = -1;
  }
};

class CommitFailureTest : public ::testing::Test {
 public:
  sys::TempDataRoot root;
  void SetUp() override {
    Faults::reset();
    root.put("C/D/a.dat", "old a");
    root.put("C/D/b.dtt", "old b");
    root.put("C/L/log.dat", std::string(8, 'x'));
    root.put("C/K/card.txt", "card");
  }
  void TearDown() override {
    sys::detail::fileOpHook.store(nullptr);
    // Nothing this process left unfinished may reach the next test.
    sys::recoverInterruptedCommits();
  }

  // Two files replaced, a record appended, a card deleted.
  static void change() {
    sys::FileCommit commit;
    commit.write("C:\\D\\A.DAT", "new a");
    commit.write("C:\\D\\b.dtt", "new b!");
    commit.appendRecord("C:\\L\\log.dat", "rrrr");
    commit.remove("C:\\K\\card.txt");
    commit.run();
  }

  std::string state() const {
    const std::string a = root.get("C/D/a.dat"), b = root.get("C/D/b.dtt"), log = root.get("C/L/log.dat");
    const bool card = fs::exists(root.host("C/K/card.txt"));
    if (a == "old a" && b == "old b" && log == std::string(8, 'x') && card) return "old";
    if (a == "new a" && b == "new b!" && log == std::string(8, 'x') + "rrrr" && !card) return "new";
    return "mixed: " + a + "|" + b + "|" + log + "|" + (card ? "card" : "no card");
  }

  std::vector<std::string> leftovers() const {
    sys::waitForCommits();
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(root.path())) {
      const std::string name = e.path().filename().string();
      if (name.rfind(".nvt-", 0) == 0) names.push_back(name);
    }
    return names;
  }

  // The IoError `act` throws: its code and detail, after the kind of a change left unfinished or
  // of a refusal (each has a message of its own), or "none".
  static std::string errorOf(const std::function<void()>& act) {
    try {
      act();
    } catch (const sys::IoError& e) {
      const char* kind = dynamic_cast<const sys::ChangeLeftUnfinished*>(&e) ? "left unfinished "
                         : dynamic_cast<const sys::HeldBack*>(&e)           ? "held back "
                         : dynamic_cast<const sys::ChangedBySettling*>(&e)  ? "changed by settling "
                                                                            : "";
      return kind + std::to_string(e.code()) + " " + e.detail();
    }
    return "none";
  }
};

// A step that fails again when tried once more: every file is put back as it was, the caller is
// told which file failed, and the next change lands as if nothing had happened.
TEST_F(CommitFailureTest, AStepThatKeepsFailingPutsTheChangeBack) {
  struct Case {
    const char* name;
    FileOp op;
    const char* part;
    const char* reported;
  };
  const Case cases[] = {
      {"the first file's rename", FileOp::Rename, "a.dat", "29 C:\\D\\a.dat"},
      {"the second file's rename", FileOp::Rename, "b.dtt", "29 C:\\D\\b.dtt"},
      {"the append", FileOp::Write, "log.dat", "29 C:\\L\\log.dat"},
      {"the deletion", FileOp::Unlink, "card.txt", "29 C:\\K\\card.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Faults::reset({{c.op, c.part}});
    {
      sys::detail::ScopedFileOpHook hook(&Faults::hook);
      EXPECT_EQ(errorOf(change), c.reported);
    }
    EXPECT_EQ(state(), "old");
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
    change();
    EXPECT_EQ(state(), "new");
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
  }
}

// The second file cannot be renamed and the first cannot be put back: the change stays half done,
// and its files are refused until it is settled, first by whatever the program writes next.
TEST_F(CommitFailureTest, WhenNeitherFinishingNorPuttingBackWorksItsFilesAreRefused) {
  const std::vector<Rule> stuck = {{FileOp::Rename, "b.dtt"}, {FileOp::Rename, "a.dat", EIO, 2}};
  struct Case {
    const char* name;
    std::function<void(CommitFailureTest&)> settle;
    const char* stateAfter;
  };
  const Case cases[] = {
      {"a write of another file settles it first",
       [](CommitFailureTest& t) {
         sys::replaceFile("C:\\D\\free.txt", "y");
         EXPECT_EQ(t.root.get("C/D/free.txt"), "y");
       },
       "old"},
      {"a write of one of its files settles it and is refused (its content may stem from the half change)",
       [](CommitFailureTest& t) {
         EXPECT_EQ(errorOf([] { sys::replaceFile("C:\\D\\a.dat", "mine!"); }),
                   "changed by settling 29 C:\\D\\a.dat");
         EXPECT_EQ(t.state(), "old");
         sys::replaceFile("C:\\D\\a.dat", "mine!");
         EXPECT_EQ(t.root.get("C/D/a.dat"), "mine!");
       },
       "mixed: mine!|old b|xxxxxxxx|card"},
      {"the recovery settles it",
       [](CommitFailureTest&) {
         const sys::RecoveryReport report = sys::recoverInterruptedCommits();
         EXPECT_EQ(report.rolledBack, 1);
         EXPECT_TRUE(report.failures.empty());
         EXPECT_TRUE(report.conflicts.empty());
       },
       "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Faults::reset(stuck);
    {
      sys::detail::ScopedFileOpHook hook(&Faults::hook);
      EXPECT_EQ(errorOf(change), "left unfinished 29 C:\\D\\b.dtt");
      EXPECT_EQ(state(), "mixed: new a|old b|xxxxxxxx|card");
      // While it stands, none of its files is written; other files are.
      EXPECT_EQ(errorOf([] { sys::replaceFile("C:\\D\\a.dat", "other"); }), "held back 29 C:\\D\\a.dat");
      EXPECT_EQ(errorOf([] { sys::replaceFile("C:\\D\\b.dtt", "other"); }), "held back 29 C:\\D\\b.dtt");
      EXPECT_EQ(errorOf([] {
                  sys::FileCommit commit;
                  commit.appendRecord("C:\\L\\log.dat", "ssss");
                  commit.appendRecord("C:\\L\\other.dat", "ssss");
                  commit.run();
                }),
                "held back 29 C:\\L\\log.dat");
      EXPECT_FALSE(sys::DeleteFile("C:\\K\\card.txt"));
      sys::replaceFile("C:\\D\\free.txt", "x");
      EXPECT_EQ(root.get("C/D/free.txt"), "x");
      EXPECT_EQ(state(), "mixed: new a|old b|xxxxxxxx|card");
      EXPECT_FALSE(fs::exists(root.host("C/L/other.dat")));
    }
    c.settle(*this);
    EXPECT_EQ(state(), c.stateAfter);
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
  }
}

// Where the file system keeps no second names the old content is not at hand: a change that
// cannot be finished at once is finished later rather than put back.
TEST_F(CommitFailureTest, WithoutSecondNamesAChangeThatCannotBeFinishedIsFinishedLater) {
  const std::vector<Rule> noLinks = {{FileOp::Link, "", EPERM}};
  Faults::reset(noLinks);
  {
    sys::detail::ScopedFileOpHook hook(&Faults::hook);
    change();
  }
  EXPECT_EQ(state(), "new");
  EXPECT_EQ(leftovers(), std::vector<std::string>{});

  // Settled by the next write of any file, or by the recovery.
  for (const bool byWrite : {true, false}) {
    SCOPED_TRACE(byWrite ? "the next write" : "the recovery");
    SetUp();
    Faults::reset(noLinks);
    Faults::rules.push_back({FileOp::Rename, "b.dtt"});
    {
      sys::detail::ScopedFileOpHook hook(&Faults::hook);
      EXPECT_EQ(errorOf(change), "left unfinished 29 C:\\D\\b.dtt");
      EXPECT_EQ(errorOf([] { sys::replaceFile("C:\\D\\a.dat", "other"); }), "held back 29 C:\\D\\a.dat");
    }
    if (byWrite) {
      sys::replaceFile("C:\\D\\free.txt", "x");
    } else {
      EXPECT_EQ(sys::recoverInterruptedCommits().carriedForward, 1);
    }
    EXPECT_EQ(state(), "new");
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
  }
}

// Where the file system keeps no second names, a step that fails twice is not put back but
// finished; when that works, the change landed whole and the caller is not told of a failure.
TEST_F(CommitFailureTest, AChangeFinishedOnItsThirdTryIsNotReportedAsFailed) {
  Faults::reset({{FileOp::Link, "", EPERM}, {FileOp::Rename, "b.dtt", EIO, 1, 2}});
  {
    sys::detail::ScopedFileOpHook hook(&Faults::hook);
    EXPECT_EQ(errorOf(change), "none");
  }
  EXPECT_EQ(state(), "new");
  EXPECT_EQ(leftovers(), std::vector<std::string>{});
  sys::replaceFile("C:\\D\\a.dat", "later");
  EXPECT_EQ(root.get("C/D/a.dat"), "later");
}

// The recovery tells a change that a crash interrupted from one that a failed step of this run
// left half done: the practitioner was told of the second when it failed, and neither left the
// files as they were.
TEST_F(CommitFailureTest, TheRecoveryNamesTheChangesThisRunLeftUnfinished) {
  root.put("C/E/x.dat", "old x");
  root.put("C/E/y.dat", "old y");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Faults::reset({{FileOp::Rename, "y.dat", 0}});
    sys::detail::fileOpHook.store(&Faults::hook);
    try {
      sys::FileCommit commit;
      commit.write("C:\\E\\x.dat", "new x");
      commit.write("C:\\E\\y.dat", "new y");
      commit.run();
    } catch (...) {
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), kCrashed);

  // This run's change cannot put its first file back; the crashed one cannot finish its second.
  Faults::reset({{FileOp::Rename, "b.dtt"}, {FileOp::Rename, "a.dat", EIO, 2}, {FileOp::Rename, "y.dat"}});
  sys::detail::ScopedFileOpHook hook(&Faults::hook);
  EXPECT_EQ(errorOf(change), "left unfinished 29 C:\\D\\b.dtt");
  sys::RecoveryReport report = sys::recoverInterruptedCommits();
  std::sort(report.failures.begin(), report.failures.end());
  EXPECT_EQ(report.failures, (std::vector<std::string>{"C:\\D\\a.dat", "C:\\E\\y.dat"}));
  EXPECT_EQ(report.failedInThisRun, std::vector<std::string>{"C:\\D\\a.dat"});

  // Once both are settled, neither is named again.
  Faults::reset();
  report = sys::recoverInterruptedCommits();
  EXPECT_EQ(report.rolledBack, 1);
  EXPECT_EQ(report.carriedForward, 1);
  EXPECT_EQ(report.failures, std::vector<std::string>{});
  EXPECT_EQ(report.failedInThisRun, std::vector<std::string>{});
  EXPECT_EQ(state(), "old");
  EXPECT_EQ(root.get("C/E/y.dat"), "new y");
}

// A process stopped in the middle of a change (its second file not yet renamed); then another one
// writes both files directly. The next start carries the rest of the change forward but keeps the
// two files as they were written, and names them.
TEST_F(CommitFailureTest, RecoveryKeepsFilesWrittenAfterTheJournal) {
  struct Case {
    const char* name;
    bool links;
    bool inPlace;  // the later write rewrites the file where it is instead of replacing it
  };
  const Case cases[] = {
      {"second names", true, false},
      {"second names, written in place", true, true},
      {"no second names", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Faults::reset({{FileOp::Rename, "b.dtt", 0}});
      if (!c.links) Faults::rules.push_back({FileOp::Link, "", EPERM});
      sys::detail::fileOpHook.store(&Faults::hook);
      try {
        change();
      } catch (...) {
      }
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), kCrashed);
    ASSERT_EQ(state(), "mixed: new a|old b|xxxxxxxx|card");

    // Same sizes as before: only who the file is or its content tells the write apart.
    sys::replaceFile("C:\\D\\a.dat", "LATER");
    if (c.inPlace)
      root.put("C/D/b.dtt", "later b");
    else
      sys::replaceFile("C:\\D\\b.dtt", "later");
    const std::string b = root.get("C/D/b.dtt");

    const sys::RecoveryReport report = sys::recoverInterruptedCommits();
    EXPECT_EQ(report.carriedForward, 1);
    EXPECT_EQ(report.conflicts, (std::vector<std::string>{"C:\\D\\a.dat", "C:\\D\\b.dtt"}));
    EXPECT_EQ(root.get("C/D/a.dat"), "LATER");
    EXPECT_EQ(root.get("C/D/b.dtt"), b);
    EXPECT_EQ(root.get("C/L/log.dat"), std::string(8, 'x') + "rrrr");
    EXPECT_FALSE(fs::exists(root.host("C/K/card.txt")));
    sys::removeStrayTemporaries("C:\\", true);
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
  }
}

// A crash at every change made while a failed change is put back: the next start finds the old
// state or the new one, never a mixture, and nothing left behind.
TEST_F(CommitFailureTest, ACrashWhilePuttingBackLeavesTheOldOrTheNewState) {
  bool sawOld = false, sawNew = false;
  for (int k = 1;; ++k) {
    SCOPED_TRACE("crash at change " + std::to_string(k));
    SetUp();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Faults::reset({{FileOp::Rename, "b.dtt"}});
      Faults::crashAt = k;
      sys::detail::fileOpHook.store(&Faults::hook);
      try {
        change();
      } catch (const sys::IoError&) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    const bool crashed = WEXITSTATUS(status) == kCrashed;
    ASSERT_TRUE(crashed || WEXITSTATUS(status) == 1);
    const sys::RecoveryReport report = sys::recoverInterruptedCommits();
    EXPECT_TRUE(report.failures.empty());
    EXPECT_TRUE(report.conflicts.empty());
    sys::removeStrayTemporaries("C:\\", true);
    const std::string s = state();
    EXPECT_TRUE(s == "old" || s == "new") << s;
    sawOld |= s == "old";
    sawNew |= s == "new";
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
    if (!crashed) break;
    ASSERT_LT(k, 200);
  }
  EXPECT_TRUE(sawOld);
  EXPECT_TRUE(sawNew);
}

// The last syncs run beside the program. One that fails leaves the journal, and the change is
// made durable again before one of its files is written; while that fails too, they are refused.
TEST_F(CommitFailureTest, ASyncThatFailedBesideTheProgramIsMadeAgainBeforeItsFilesAreWritten) {
  static std::atomic<int> folderSyncs{0}, failing{0};
  auto hook = +[](FileOp op, const fs::path& host) {
    // The first sync of the folder decides the change; the later ones fail while asked to.
    if (op != FileOp::Sync || host.filename() != "D") return 0;
    return ++folderSyncs > 1 && failing > 0 ? (--failing, EIO) : 0;
  };
  folderSyncs = 0;
  failing = 2;
  sys::detail::ScopedFileOpHook scoped(hook);
  change();
  sys::waitForCommits();
  EXPECT_EQ(state(), "new");
  EXPECT_EQ(errorOf([] { sys::replaceFile("C:\\D\\a.dat", "later"); }), "held back 29 C:\\D\\a.dat");
  sys::replaceFile("C:\\D\\a.dat", "later");
  EXPECT_EQ(root.get("C/D/a.dat"), "later");
  EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

}  // namespace
