/*
 * Checks the file layer that maps drive-letter paths such as C:\d\x.txt onto folders below a
 * temporary root, matching names without regard to case. A parameterised table swaps the low-level
 * write for hooks that fail after a byte budget, then checks that replaceFile keeps the old bytes
 * whole and leaves no temporary entry. Another hook checks that short and interrupted writes are
 * resumed. The remaining tests cover reading, existence, size, folder and file operations,
 * wildcard listing and the texts of IoError codes. All the failing hooks share one global budget,
 * which each case sets before it installs its hook.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>
#include <stdexcept>

#include "sys/errors.h"
#include "sys/files.h"
#include "sys/temp_root.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  sys::TempDataRoot root;

  // Names of all entries of a host folder below the root (to see temporary files).
  std::vector<std::string> entries(std::string_view relative) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(root.host(relative))) names.push_back(e.path().filename());
    // Sorting by byte value gives a fixed order to compare against; upper-case letters sort first,
    // so C.TXT comes before b.txt.
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Write hooks for the atomic replace: each lets `budget` bytes through, then fails as named.
long budget = 0;
// Writes no more than the remaining budget and spends what was written; once the budget is used up
// it returns -1, with errno as the calling hook set it. With a budget of 4096 and 20000 bytes
// asked for, the first call writes 4096 bytes and every later call fails.
long writeUpToBudget(int fd, const void* data, std::size_t size) {
  if (budget <= 0) return -1;
  const std::size_t n = std::min<std::size_t>(size, static_cast<std::size_t>(budget));
  const long written = ::write(fd, data, n);
  budget -= written;
  return written;
}
// Setting errno before the call makes a refused write look like ENOSPC, which the table below
// expects to see as code 101.
long diskFullAfterBudget(int fd, const void* data, std::size_t size) {
  errno = ENOSPC;
  return writeUpToBudget(fd, data, size);
}
long accessDeniedAfterBudget(int fd, const void* data, std::size_t size) {
  errno = EACCES;
  return writeUpToBudget(fd, data, size);
}
// Returns 0 instead of failing once the budget is spent, so a writer that only retried would never
// finish; the table expects this reported as code 101.
long stalledAfterBudget(int fd, const void* data, std::size_t size) {
  return budget <= 0 ? 0 : writeUpToBudget(fd, data, size);
}
// Throws instead of returning, to check that an exception leaving the write hook still removes the
// temporary file.
long interruptedAfterBudget(int fd, const void* data, std::size_t size) {
  if (budget <= 0) throw std::runtime_error("interrupted");
  return writeUpToBudget(fd, data, size);
}
// Short writes of 3 bytes, each preceded by an EINTR: a correct writer still completes.
long choppy(int fd, const void* data, std::size_t size) {
  // The flag lives across calls and starts false, so the first call is interrupted and calls then
  // alternate. For the 16 bytes written below, that is six interrupted calls and six writes of 3,
  // 3, 3, 3, 3 and 1 bytes.
  static bool interrupt = false;
  interrupt = !interrupt;
  if (interrupt) {
    errno = EINTR;
    return -1;
  }
  return ::write(fd, data, std::min<std::size_t>(size, 3));
}

struct FailedWrite {
  const char* name;
  sys::detail::WriteFunction hook;
  long budget;
  int code;  // expected IoError code, 0 for the hook's own exception
};

void PrintTo(const FailedWrite& c, std::ostream* os) {
  *os << c.name;
}

class FailedWriteTest : public FilesTest, public ::testing::WithParamInterface<FailedWrite> {};

// The new content is twice the size of the old, so a failure midway leaves a partly written
// temporary file; the list of the folder's entries shows it was removed and nothing else was made.
TEST_P(FailedWriteTest, LeavesTheOldFileWholeAndNoTemporaryFile) {
  const std::string oldBytes(10000, 'o');
  root.put("C/d/data.dat", oldBytes);
  budget = GetParam().budget;
  sys::detail::ScopedWriteHook hook(GetParam().hook);
  try {
    sys::replaceFile("C:\\d\\data.dat", std::string(20000, 'n'));
    ADD_FAILURE() << "the write did not fail";
  } catch (const sys::IoError& e) {
    EXPECT_EQ(e.code(), GetParam().code);
    EXPECT_EQ(e.detail(), "C:\\d\\data.dat");
  } catch (const std::runtime_error& e) {
    // A code of 0 marks the row whose hook throws std::runtime_error; replaceFile has to let that
    // exception through instead of turning it into an IoError.
    EXPECT_EQ(GetParam().code, 0) << e.what();
  }
  EXPECT_EQ(root.get("C/d/data.dat"), oldBytes);
  EXPECT_EQ(entries("C/d"), std::vector<std::string>{"data.dat"});
}

// Each row names a hook, its byte budget and the expected code: 101 and 5 are the codes the
// IoErrors test shows as Disk full and File access denied, and 0 stands for the hook's own
// exception. The lambda turns each row's name into the test's name.
INSTANTIATE_TEST_SUITE_P(Table, FailedWriteTest,
                         ::testing::Values(FailedWrite{"DiskFullAtOnce", diskFullAfterBudget, 0, 101},
                                           FailedWrite{"DiskFullMidway", diskFullAfterBudget, 4096, 101},
                                           FailedWrite{"AccessDenied", accessDeniedAfterBudget, 100, 5},
                                           FailedWrite{"NoProgress", stalledAfterBudget, 7, 101},
                                           FailedWrite{"Interrupted", interruptedAfterBudget, 5000, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, ShortAndInterruptedWritesAreResumed) {
  sys::detail::ScopedWriteHook hook(choppy);
  sys::replaceFile("C:\\x.txt", "0123456789abcdef");
  EXPECT_EQ(root.get("C/x.txt"), "0123456789abcdef");
  // Only x.txt is left, so the temporary file used during the write was either renamed into place
  // or removed.
  EXPECT_EQ(entries("C"), std::vector<std::string>{"x.txt"});
}

TEST_F(FilesTest, WritingIntoAMissingFolderThrowsAndCreatesNothing) {
  try {
    // Neither missing folder is created along the way; code 3 is the one whose text reads Invalid
    // filename, with the path added in parentheses.
    sys::replaceFile("C:\\Missing\\Deeper\\x.txt", "abc");
    FAIL() << "no error";
  } catch (const sys::IoError& e) {
    EXPECT_EQ(e.code(), 3);
    EXPECT_STREQ(e.what(), "Invalid filename (C:\\Missing\\Deeper\\x.txt)");
  }
  EXPECT_FALSE(fs::exists(root.host("C/Missing")));
  // Only C has a folder below the root here, so a path on D fails in the same way and creates no D
  // folder.
  EXPECT_THROW(sys::replaceFile("D:\\x.txt", "abc"), sys::IoError);  // a drive that does not exist
  EXPECT_FALSE(fs::exists(root.host("D")));
}

TEST_F(FilesTest, TheDriveRootOfCAlwaysExists) {
  EXPECT_TRUE(sys::DirectoryExists("C:\\"));
  EXPECT_FALSE(sys::DirectoryExists("D:\\"));
  sys::replaceFile("C:\\top.txt", "t");
  EXPECT_EQ(root.get("C/top.txt"), "t");
  // The drive letter matches without regard to case, and the new folder keeps the case it was
  // given.
  EXPECT_TRUE(sys::CreateDir("c:\\NewDir"));
  EXPECT_TRUE(fs::is_directory(root.host("C/NewDir")));
}

TEST_F(FilesTest, ReplacesEmptyAndLargeFiles) {
  root.put("C/d/empty.dat", "");
  sys::replaceFile("C:\\d\\empty.dat", "now");
  EXPECT_EQ(root.get("C/d/empty.dat"), "now");
  sys::replaceFile("C:\\d\\empty.dat", "");
  // Replacing with an empty string leaves a file of size 0, not a missing file.
  EXPECT_EQ(sys::FileSize("C:\\d\\empty.dat"), 0);

  std::string large(1 << 20, '\0');
  // A byte pattern that contains zeros and has no short period, so a misplaced or lost block would
  // show up.
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7919 % 251);
  // The old file is three times the size of the new one; reading back exactly the new content
  // shows that no old tail was left behind.
  root.put("C/d/large.dat", std::string(3 << 20, 'x'));
  // The upper-case path finds the existing lower-case file, and the entry list below shows that no
  // second file was made.
  sys::replaceFile("C:\\D\\LARGE.DAT", large);
  EXPECT_EQ(sys::readFile("c:\\d\\large.dat"), large);
  EXPECT_EQ(entries("C/d"), (std::vector<std::string>{"empty.dat", "large.dat"}));
}

TEST_F(FilesTest, ReplaceKeepsThePermissionsOfTheOldFile) {
  root.put("C/d/script.sh", "old");
  // Gives the old file owner read, write and execute plus group read, which the replace must carry
  // over to the file that takes its name.
  fs::permissions(root.host("C/d/script.sh"), fs::perms::owner_all | fs::perms::group_read);
  sys::replaceFile("C:\\d\\script.sh", "new");
  EXPECT_EQ(fs::status(root.host("C/d/script.sh")).permissions(),
            fs::perms::owner_all | fs::perms::group_read);
}

TEST_F(FilesTest, ReplacingAFolderIsDenied) {
  fs::create_directories(root.host("C/d/sub"));
  try {
    // A folder at the target path is refused with code 5, the access-denied code.
    sys::replaceFile("C:\\d\\sub", "x");
    FAIL() << "no error";
  } catch (const sys::IoError& e) {
    EXPECT_EQ(e.code(), 5);
  }
}

TEST_F(FilesTest, ReadFileErrors) {
  root.put("C/d/a.txt", "abc");
  EXPECT_EQ(sys::readFile("C:\\D\\A.TXT"), "abc");
  struct Case {
    const char* path;
    int code;
  };
  // Each path fails with its own code: 2 for a missing file, 3 for a missing folder or a name with
  // a wildcard character, and 5 for a folder read as a file.
  for (const Case& c : {Case{"C:\\d\\missing.txt", 2}, Case{"C:\\nofolder\\a.txt", 3}, Case{"C:\\d", 5},
                        Case{"C:\\d\\a?.txt", 3}}) {
    try {
      sys::readFile(c.path);
      ADD_FAILURE() << "no error for " << c.path;
    } catch (const sys::IoError& e) {
      EXPECT_EQ(e.code(), c.code) << c.path;
    }
  }
  if (::geteuid() != 0) {  // root reads anything
    fs::permissions(root.host("C/d/a.txt"), fs::perms::none);
    EXPECT_THROW(sys::readFile("C:\\d\\a.txt"), sys::IoError);
  }
}

TEST_F(FilesTest, ExistenceAndSize) {
  root.put("C/Dir/File.txt", "12345");
  EXPECT_TRUE(sys::FileExists("c:\\dir\\file.TXT"));
  // FileExists answers false for a folder and for a name with a wildcard character, instead of
  // throwing.
  EXPECT_FALSE(sys::FileExists("C:\\Dir"));
  EXPECT_FALSE(sys::FileExists("C:\\Dir\\Other.txt"));
  EXPECT_FALSE(sys::FileExists("C:\\Dir\\bad?.txt"));
  EXPECT_TRUE(sys::DirectoryExists("C:\\DIR"));
  // A trailing backslash on a folder path is accepted.
  EXPECT_TRUE(sys::DirectoryExists("C:\\DIR\\"));
  EXPECT_FALSE(sys::DirectoryExists("C:\\Dir\\File.txt"));
  EXPECT_EQ(sys::FileSize("C:\\dir\\file.txt"), 5);
  // FileSize gives -1 both for a missing file and for a folder.
  EXPECT_EQ(sys::FileSize("C:\\dir\\none.txt"), -1);
  EXPECT_EQ(sys::FileSize("C:\\dir"), -1);
}

TEST_F(FilesTest, FoldersAreCreatedAndRemoved) {
  // CreateDir makes a single level and fails when the parent is missing; ForceDirectories makes
  // every missing level.
  EXPECT_FALSE(sys::CreateDir("C:\\a\\b"));  // the parent is missing
  EXPECT_TRUE(sys::ForceDirectories("C:\\a\\b\\c"));
  // The existing folders are found despite the different case, so no second set is made, as the
  // single entry a shows.
  EXPECT_TRUE(sys::ForceDirectories("c:\\A\\B\\C"));  // exists already (case differs)
  EXPECT_EQ(entries("C"), std::vector<std::string>{"a"});
  EXPECT_FALSE(sys::CreateDir("C:\\A"));  // exists
  EXPECT_TRUE(sys::CreateDir("C:\\A\\New"));
  EXPECT_TRUE(fs::is_directory(root.host("C/a/New")));
  // RemoveDir refuses a folder that still holds a subfolder, and answers false for one that is
  // already gone.
  EXPECT_FALSE(sys::RemoveDir("C:\\a\\b"));  // not empty
  EXPECT_TRUE(sys::RemoveDir("C:\\A\\B\\C"));
  EXPECT_FALSE(sys::RemoveDir("C:\\a\\b\\c"));  // gone
  // An empty path and a path that runs through a file both fail without throwing.
  EXPECT_FALSE(sys::ForceDirectories(""));
  root.put("C/file", "x");
  EXPECT_FALSE(sys::ForceDirectories("C:\\file\\sub"));
}

TEST_F(FilesTest, DeleteFile) {
  root.put("C/d/x.txt", "x");
  // DeleteFile refuses a folder and leaves it in place; a second delete of the same file answers
  // false.
  EXPECT_FALSE(sys::DeleteFile("C:\\d"));
  EXPECT_TRUE(sys::DeleteFile("C:\\D\\X.TXT"));
  EXPECT_FALSE(sys::DeleteFile("C:\\d\\x.txt"));
  EXPECT_TRUE(fs::is_directory(root.host("C/d")));
}

TEST_F(FilesTest, CopyFile) {
  root.put("C/src/a.txt", "source");
  root.put("C/dst/b.txt", "old");
  // Moves the source's time five hours back, so a copy stamped with the time of copying would
  // differ from it.
  const auto time = fs::last_write_time(root.host("C/src/a.txt")) - std::chrono::hours(5);
  fs::last_write_time(root.host("C/src/a.txt"), time);

  // With the third argument true the copy fails when the target exists, and B.TXT finds the
  // existing b.txt despite the case.
  EXPECT_FALSE(sys::CopyFile("C:\\src\\a.txt", "C:\\dst\\B.TXT", true));
  EXPECT_EQ(root.get("C/dst/b.txt"), "old");
  EXPECT_TRUE(sys::CopyFile("C:\\src\\a.txt", "C:\\dst\\B.TXT", false));
  EXPECT_EQ(root.get("C/dst/b.txt"), "source");
  EXPECT_TRUE(sys::CopyFile("C:\\SRC\\A.TXT", "C:\\dst\\new.txt", true));
  EXPECT_EQ(root.get("C/dst/new.txt"), "source");
  EXPECT_EQ(fs::last_write_time(root.host("C/dst/new.txt")), time);
  EXPECT_FALSE(sys::CopyFile("C:\\src\\none.txt", "C:\\dst\\c.txt", false));
  // A missing source or a missing target folder gives false, and the folder is not created.
  EXPECT_FALSE(sys::CopyFile("C:\\src\\a.txt", "C:\\nofolder\\c.txt", false));
  EXPECT_FALSE(fs::exists(root.host("C/nofolder")));
}

TEST_F(FilesTest, RenameFile) {
  root.put("C/d/a.txt", "a");
  root.put("C/d/b.txt", "b");
  // The target is found without regard to case, so renaming onto B.TXT counts as renaming onto the
  // existing b.txt.
  EXPECT_FALSE(sys::RenameFile("C:\\d\\a.txt", "C:\\d\\B.TXT"));  // the target exists
  EXPECT_FALSE(sys::RenameFile("C:\\d\\none.txt", "C:\\d\\c.txt"));
  EXPECT_TRUE(sys::RenameFile("C:\\D\\A.txt", "C:\\d\\c.txt"));
  EXPECT_EQ(root.get("C/d/c.txt"), "a");
  // A rename that changes only the case is allowed, and the new case is kept on disk; the
  // byte-sorted entries then put C.TXT first.
  EXPECT_TRUE(sys::RenameFile("C:\\d\\c.txt", "C:\\d\\C.TXT"));  // change of case only
  EXPECT_EQ(entries("C/d"), (std::vector<std::string>{"C.TXT", "b.txt"}));
  EXPECT_TRUE(sys::RenameFile("C:\\d", "C:\\e"));  // folders too
  EXPECT_EQ(root.get("C/e/b.txt"), "b");
}

TEST_F(FilesTest, ListFilesMatchesWildcardsWithoutRegardToCase) {
  for (const char* name :
       {"b.TXT", "a.txt", "C.txt", "d.txt.bak", "e.dat", "noext", "Čaj.txt", ".nvt-tmp-1-2-3"}) {
    root.put(std::string("C/d/") + name, "x");
  }
  fs::create_directories(root.host("C/d/folder.txt"));
  // Results come back in case-insensitive order, with Čaj.txt after C.txt. d.txt.bak does not
  // match *.txt, and the folder named folder.txt is left out of file listings.
  EXPECT_EQ(sys::listFiles("C:\\D", "*.txt"),
            (std::vector<std::string>{"a.txt", "b.TXT", "C.txt", "Čaj.txt"}));
  EXPECT_EQ(sys::listFiles("C:\\d\\", "?.TXT"), (std::vector<std::string>{"a.txt", "b.TXT", "C.txt"}));
  // Eight files were put but only seven come back, even though *.* matches names with or without a
  // dot, so one of those files is kept out of the listing.
  EXPECT_EQ(sys::listFiles("C:\\d", "*.*").size(), 7u);
  EXPECT_EQ(sys::listFiles("C:\\d", "*"), sys::listFiles("C:\\d", "*.*"));
  // Case folding reaches beyond ASCII: the lower-case č matches the upper-case Č.
  EXPECT_EQ(sys::listFiles("C:\\d", "č*"), std::vector<std::string>{"Čaj.txt"});
  // A missing folder gives an empty list, not an error.
  EXPECT_EQ(sys::listFiles("C:\\missing", "*"), std::vector<std::string>{});
  EXPECT_EQ(sys::listDirectories("C:\\d", "*"), std::vector<std::string>{"folder.txt"});
}

TEST(Wildcards, Table) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  };
  for (const Case& c :
       {Case{"abc.txt", "*.txt", true}, Case{"abc.txt", "*.TXT", true}, Case{"abc.txt", "a*c.*", true},
        Case{"abc.txt", "*b*", true}, Case{"abc.txt", "?bc.txt", true}, Case{"abc.txt", "??.txt", false},
        Case{"abc.txtx", "*.txt", false}, Case{"abc", "*.*", true}, Case{"", "*", true},
        Case{"ář.txt", "??.txt", true}, Case{"aaa", "*a*a*a*", true}, Case{"aa", "*a*a*a*", false}}) {
    EXPECT_EQ(sys::matchesWildcard(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
  }
}

TEST(IoErrors, TextsAsTheToolkitShowsThem) {
  EXPECT_STREQ(sys::IoError(2).what(), "File not found");
  EXPECT_STREQ(sys::IoError(2, "C:\\x.dat").what(), "File not found (C:\\x.dat)");
  EXPECT_STREQ(sys::IoError(3).what(), "Invalid filename");
  EXPECT_STREQ(sys::IoError(5).what(), "File access denied");
  EXPECT_STREQ(sys::IoError(100).what(), "Read beyond end of file");
  EXPECT_STREQ(sys::IoError(101).what(), "Disk full");
  EXPECT_STREQ(sys::IoError(103).what(), "File not open");
  EXPECT_STREQ(sys::IoError(106).what(), "Invalid numeric input");
  // A code with no text of its own is shown as its number.
  EXPECT_STREQ(sys::IoError(32).what(), "I/O error 32");
  EXPECT_EQ(sys::IoError(101, "x").code(), 101);
}

}  // namespace
