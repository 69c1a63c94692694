/*
 * Checks the mapping between drive-letter paths and host paths under a temporary data root, in
 * both directions. PathsTest gives each test a fresh TempDataRoot and builds expected host paths
 * with its host helper. LinksTest adds a folder beside the root that must stay untouched, and
 * FolderNamesTest adds a fake clock so the caching of folder listings can be timed. The tests
 * cover case-insensitive matching of existing components and normalisation that keeps results
 * inside the root. They also cover rejection of unusable names with IoError code 3, refusal with
 * code 5 of links leading out of the root, reuse of a listing until its folder changes, and the
 * string helpers and data-root settings.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "sys/errors.h"
#include "sys/files.h"
#include "sys/paths.h"
#include "sys/temp_root.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own TempDataRoot, and host() turns a root-relative path into the full host
// path that sys::toHost is expected to return.
class PathsTest : public ::testing::Test {
 protected:
  sys::TempDataRoot root;
  fs::path host(std::string_view relative) const { return root.host(relative); }
};

// Drive letters in either case become an upper-case top folder, both slash kinds separate
// components, and "C:\\" and "C:" both map to the C folder itself.
TEST_F(PathsTest, DriveLetterIsAnUpperCaseFolder) {
  EXPECT_EQ(sys::toHost("C:\\WooFqDaz9\\datC.dat"), host("C/WooFqDaz9/datC.dat"));
  EXPECT_EQ(sys::toHost("c:\\WooFqDaz9\\datC.dat"), host("C/WooFqDaz9/datC.dat"));
  EXPECT_EQ(sys::toHost("d:/x/y.txt"), host("D/x/y.txt"));
  EXPECT_EQ(sys::toHost("C:\\"), host("C"));
  EXPECT_EQ(sys::toHost("C:"), host("C"));
}

TEST_F(PathsTest, ExistingComponentsAreMatchedWithoutRegardToCase) {
  // With C/WooFqDaz9/DATC.dat on disk, every differently cased component that exists resolves to
  // its spelling on disk.
  root.put("C/WooFqDaz9/DATC.dat", "x");
  EXPECT_EQ(sys::toHost("c:\\woofqdaz9\\datc.DAT"), host("C/WooFqDaz9/DATC.dat"));
  // A new file in an existing folder keeps its own spelling.
  EXPECT_EQ(sys::toHost("C:\\WOOFQDAZ9\\NewFile.Txt"), host("C/WooFqDaz9/NewFile.Txt"));
  // Below a missing folder nothing is matched.
  EXPECT_EQ(sys::toHost("C:\\Missing\\DatC.dat"), host("C/Missing/DatC.dat"));
}

// Two names differing only in case both exist here; an exact match wins over a case-insensitive
// one, so each spelling reaches its own file.
TEST_F(PathsTest, ExactSpellingIsPreferred) {
  root.put("C/a/File.txt", "1");
  root.put("C/a/FILE.TXT", "2");
  EXPECT_EQ(sys::toHost("C:\\a\\FILE.TXT"), host("C/a/FILE.TXT"));
  EXPECT_EQ(sys::toHost("C:\\a\\File.txt"), host("C/a/File.txt"));
}

// Case-insensitive matching covers letters beyond ASCII, both Latin letters with diacritics and
// Cyrillic.
TEST_F(PathsTest, NonAsciiNamesAreMatchedWithoutRegardToCase) {
  root.put("C/Klienti/Řehoř Žluťoučký/Příliš.txt", "x");
  EXPECT_EQ(sys::toHost("C:\\KLIENTI\\řEHOŘ ŽLUŤOUČKÝ\\PŘÍLIŠ.TXT"),
            host("C/Klienti/Řehoř Žluťoučký/Příliš.txt"));
  root.put("C/Данные/Файл.txt", "x");
  EXPECT_EQ(sys::toHost("C:\\данные\\ФАЙЛ.TXT"), host("C/Данные/Файл.txt"));
  // Different letters stay different.
  EXPECT_EQ(sys::toHost("C:\\Klienti\\Rehor Zlutoucky"), host("C/Klienti/Rehor Zlutoucky"));
}

// One table row: the Windows path given to toHost and the path it must map to.
struct NastyPath {
  const char* windows;
  const char* host;  // relative to the root
};

// gtest calls PrintTo to show a parameter in test output; only the quoted Windows path is printed.
void PrintTo(const NastyPath& c, std::ostream* os) {
  *os << '"' << c.windows << '"';
}

class NastyPathsTest : public PathsTest, public ::testing::WithParamInterface<NastyPath> {};

TEST_P(NastyPathsTest, NeverLeavesTheRoot) {
  const fs::path mapped = sys::toHost(GetParam().windows);
  EXPECT_EQ(mapped, host(GetParam().host));
  // Equality alone would pass a wrong expectation, so the result is also checked against the root:
  // lexically_relative is empty when no relative path can be formed, and a leading ".." would mean
  // the path is above the root.
  const auto rel = mapped.lexically_relative(root.path());
  ASSERT_FALSE(rel.empty());
  EXPECT_NE(*rel.begin(), "..");
}

// ".." never climbs above the drive folder: in "C:\\a\\..\\..\\..\\x" the first ".." undoes a, the
// extra ones stop at C, giving C/x. Paths without a drive land under C, repeated separators and
// "." vanish, trailing dots and spaces are stripped ("name. ." gives name), and a leading-dot name
// is kept.
INSTANTIATE_TEST_SUITE_P(
    Table, NastyPathsTest,
    ::testing::Values(NastyPath{"C:\\..\\..\\etc\\passwd", "C/etc/passwd"},
                      NastyPath{"C:\\a\\..\\..\\..\\x", "C/x"}, NastyPath{"C:/a\\b/../..\\../c/./d", "C/c/d"},
                      NastyPath{"..\\..\\..\\etc\\passwd", "C/etc/passwd"}, NastyPath{"\\..\\x", "C/x"},
                      NastyPath{"C:..\\x", "C/x"}, NastyPath{"C:\\a\\\\\\b\\", "C/a/b"},
                      NastyPath{"C:\\.\\.\\a\\.", "C/a"}, NastyPath{"C:\\a\\..", "C"},
                      NastyPath{"C:\\..", "C"}, NastyPath{"relative\\file.txt", "C/relative/file.txt"},
                      NastyPath{"C:\\name. .", "C/name"}, NastyPath{"C:\\.bashrc", "C/.bashrc"},
                      NastyPath{"z:\\..\\..", "Z"}));

// Each of these must throw IoError with code 3: an empty path, server and device prefixes, a colon
// after the drive part, wildcard and other reserved characters, a digit as drive and a tab.
TEST_F(PathsTest, UnusablePathsAreInvalidFilenames) {
  for (const char* bad :
       {"", "\\\\server\\share\\x.txt", "//server/share/x", "\\\\?\\C:\\x", "\\\\.\\COM1", "C:\\a\\b:stream",
        "C:\\a?.txt", "C:\\a*.txt", "C:\\a\"b", "C:\\a<b", "C:\\a|b", "1:\\x", "C:\\a\tb"}) {
    try {
      sys::toHost(bad);
      ADD_FAILURE() << "no error for " << bad;
    } catch (const sys::IoError& e) {
      EXPECT_EQ(e.code(), 3) << bad;
    }
  }
  // The length 6 keeps the embedded null byte in the string; built from a const char* it would end
  // at the null and become a valid path.
  EXPECT_THROW(sys::toHost(std::string("C:\\a\0b", 6)), sys::IoError);
}

// toHost followed by toWindows gives a canonical Windows path back unchanged, for existing and
// missing files alike.
TEST_F(PathsTest, RoundTripsBetweenHostAndWindows) {
  root.put("C/WooFqDaz9/DATC.dat", "x");
  for (const char* windows :
       {"C:\\WooFqDaz9\\DATC.dat", "C:\\", "D:\\a\\b.txt", "C:\\Příliš žluťoučký\\kůň.txt"}) {
    EXPECT_EQ(sys::toWindows(sys::toHost(windows)), windows);
  }
  // For another spelling the result takes the spelling on disk of each existing component.
  EXPECT_EQ(sys::toWindows(sys::toHost("c:\\woofqdaz9\\datc.DAT")), "C:\\WooFqDaz9\\DATC.dat");
  // A lower-case drive folder still maps to "C:", and the trailing slash is dropped.
  EXPECT_EQ(sys::toWindows(host("c/x/")), "C:\\x");
  // ".." in a host path is resolved lexically before mapping, so x/../y becomes y.
  EXPECT_EQ(sys::toWindows(host("C/x/../y")), "C:\\y");
  // A name too long for the file system cannot be there, and is no way out of the root.
  const std::string longName = "C:\\WooFqDaz9\\" + std::string(300, 'a');
  EXPECT_EQ(sys::toWindows(sys::toHost(longName)), longName);
}

// toWindows needs a path strictly below a single-letter drive folder: outside paths, the root
// itself, a path climbing out through "..", a two-letter top folder and a sibling of the root all
// give code 3.
TEST_F(PathsTest, HostPathsOutsideTheRootAreRejected) {
  for (const fs::path& outside : {fs::path("/etc/passwd"), root.path(), root.path() / "C" / ".." / "..",
                                  root.path() / "CC" / "x", root.path().parent_path() / "other"}) {
    try {
      sys::toWindows(outside);
      ADD_FAILURE() << "no error for " << outside;
    } catch (const sys::IoError& e) {
      EXPECT_EQ(e.code(), 3);
    }
  }
  // A host name containing a backslash cannot be written as a Windows path, so it is refused as
  // well.
  EXPECT_THROW(sys::toWindows(host("C/back\\slash")), sys::IoError);
}

// The root reached through a link placed beside it still maps back to a drive path; the link is
// removed afterwards.
TEST_F(PathsTest, HostPathThroughASymbolicLinkMapsBack) {
  fs::create_directories(host("C/real"));
  const fs::path link = root.path().parent_path() / (root.path().filename().string() + "-link");
  fs::create_directory_symlink(root.path(), link);
  EXPECT_EQ(sys::toWindows(link / "C" / "real" / "f.txt"), "C:\\real\\f.txt");
  fs::remove(link);
}

// The IoError code f throws, 0 when it throws none.
int ioErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const sys::IoError& e) {
    return e.code();
  }
  return 0;
}

// The file names directly in dir, used to show that nothing appeared in or vanished from the
// outside folder.
std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// A folder beside the data root, with one file the program must never reach.
class LinksTest : public PathsTest {
 protected:
  // mkdtemp replaces the XXXXXX with a unique suffix and creates the folder in the root's parent,
  // writing the chosen name into pattern, which is why a mutable buffer is passed.
  LinksTest() {
    std::string pattern = (root.path().parent_path() / "nvt-outside-XXXXXX").string();
    outside = ::mkdtemp(pattern.data());
    // The C folder must exist so the test tables can place their links in it.
    fs::create_directories(host("C"));
    std::ofstream(outside / "secret.txt") << "keep";
  }
  // remove_all also removes anything a failing test managed to create outside.
  ~LinksTest() override { fs::remove_all(outside); }
  fs::path outside;
};

// One way to plant a link out of the root: make receives the root and outside folders, and windows
// names a path that goes through the link.
struct OutsideLink {
  const char* name;
  void (*make)(const fs::path& root, const fs::path& outside);
  const char* windows;  // a path through the link
};

void PrintTo(const OutsideLink& c, std::ostream* os) {
  *os << c.name;
}

class OutsideLinksTest : public LinksTest, public ::testing::WithParamInterface<OutsideLink> {};

// Every access through the link is refused: the mapping, read and replace fail with code 5, and
// the existence, delete and folder-creation calls report false.
TEST_P(OutsideLinksTest, NothingOutsideTheRootIsReadWrittenOrDeleted) {
  GetParam().make(root.path(), outside);
  const std::string path = GetParam().windows;
  EXPECT_EQ(ioErrorOf([&] { sys::toHost(path); }), 5);
  EXPECT_EQ(ioErrorOf([&] { sys::readFile(path); }), 5);
  EXPECT_EQ(ioErrorOf([&] { sys::replaceFile(path, "overwritten"); }), 5);
  EXPECT_FALSE(sys::FileExists(path));
  EXPECT_FALSE(sys::DeleteFile(path));
  EXPECT_FALSE(sys::ForceDirectories(path + "\\sub"));
  // The outside folder must still hold exactly secret.txt, so nothing was created or deleted
  // there.
  EXPECT_EQ(namesIn(outside), std::set<std::string>{"secret.txt"});
  std::ifstream in(outside / "secret.txt");
  // The content check shows the file was not overwritten.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep");
}

// Cases cover links to an outside folder and file, dangling links whose target a write would
// create outside, a chain through an inside link, and the drive folder itself replaced by a link;
// the last lambda names each instance after its name field.
INSTANTIATE_TEST_SUITE_P(
    Table, OutsideLinksTest,
    ::testing::Values(OutsideLink{"FolderLink",
                                  [](const fs::path& r, const fs::path& o) {
                                    fs::create_directory_symlink(o, r / "C" / "Out");
                                  },
                                  "c:\\OUT\\SECRET.TXT"},
                      OutsideLink{"FileLink",
                                  [](const fs::path& r, const fs::path& o) {
                                    fs::create_symlink(o / "secret.txt", r / "C" / "card.txt");
                                  },
                                  "C:\\Card.txt"},
                      OutsideLink{"DanglingLink",
                                  [](const fs::path& r, const fs::path& o) {
                                    fs::create_symlink(o / "made.txt", r / "C" / "new.txt");
                                  },
                                  "C:\\new.txt"},
                      OutsideLink{"DanglingRelativeLink",
                                  [](const fs::path& r, const fs::path& o) {
                                    // The relative target is resolved from C: the first ".."
                                    // reaches the root, the second its parent, where the
                                    // constructor placed the outside folder.
                                    fs::create_symlink(fs::path("..") / ".." / o.filename() / "made.txt",
                                                       r / "C" / "new.txt");
                                  },
                                  "C:\\new.txt"},
                      OutsideLink{"DanglingFolderLink",
                                  [](const fs::path& r, const fs::path& o) {
                                    fs::create_directory_symlink(o / "made", r / "C" / "Dir");
                                  },
                                  "C:\\Dir\\x.txt"},
                      OutsideLink{"InsideLinkToADanglingLink",
                                  [](const fs::path& r, const fs::path& o) {
                                    fs::create_symlink(o / "made.txt", r / "C" / "b.txt");
                                    fs::create_symlink("b.txt", r / "C" / "a.txt");
                                  },
                                  "C:\\A.TXT"},
                      OutsideLink{"DriveFolderLink",
                                  [](const fs::path& r, const fs::path& o) {
                                    // The constructor's empty C folder is removed so the link can
                                    // take its name.
                                    fs::remove(r / "C");
                                    fs::create_directory_symlink(o, r / "C");
                                  },
                                  "C:\\secret.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// Links whose targets stay inside the root work in both directions, whether absolute or relative,
// to a folder or a file, and even dangling.
TEST_F(LinksTest, LinksThatStayInsideTheRootWork) {
  root.put("C/Real/Card.txt", "1");
  fs::create_directory_symlink(host("C/Real"), host("C/Abs"));
  fs::create_directory_symlink("Real", host("C/Rel"));
  fs::create_symlink("Real/Card.txt", host("C/card-link.txt"));
  fs::create_symlink("Real/later.txt", host("C/later.txt"));
  // toHost keeps the link in the result rather than its target, while matching "abs" to Abs and
  // "CARD.TXT" to Card.txt through the link.
  EXPECT_EQ(sys::toHost("c:\\abs\\CARD.TXT"), host("C/Abs/Card.txt"));
  EXPECT_EQ(sys::readFile("C:\\rel\\card.txt"), "1");
  EXPECT_EQ(sys::readFile("C:\\CARD-LINK.TXT"), "1");
  EXPECT_EQ(sys::toHost("C:\\later.txt"), host("C/later.txt"));
  // Writes and deletes through a folder link land in the folder it points to.
  sys::replaceFile("C:\\ABS\\new.txt", "2");
  EXPECT_EQ(root.get("C/Real/new.txt"), "2");
  EXPECT_TRUE(sys::DeleteFile("C:\\rel\\NEW.TXT"));
  EXPECT_FALSE(fs::exists(host("C/Real/new.txt")));
  EXPECT_EQ(sys::toWindows(host("C/Abs/Card.txt")), "C:\\Abs\\Card.txt");
}

// toWindows checks where a host path really leads, so a path through C/Out fails with code 5
// whether its last name exists or not.
TEST_F(LinksTest, HostPathsLeavingTheRootThroughALinkAreRefused) {
  fs::create_directory_symlink(outside, host("C/Out"));
  EXPECT_EQ(ioErrorOf([&] { sys::toWindows(host("C/Out/secret.txt")); }), 5);
  EXPECT_EQ(ioErrorOf([&] { sys::toWindows(host("C/Out/new.txt")); }), 5);
  // Into the root through one link and out of it through another.
  const fs::path alias = outside / "root-alias";
  fs::create_directory_symlink(root.path(), alias);
  // Here the path enters the root through alias and leaves again through Out; only a nonzero code
  // is required.
  EXPECT_NE(ioErrorOf([&] { sys::toWindows(alias / "C" / "Out" / "secret.txt"); }), 0);
  EXPECT_EQ(sys::toWindows(alias / "C" / "x.txt"), "C:\\x.txt");
}

// The data root is set through a linked parent folder (alias points at real). Links inside it
// count as inside whether their target is spelled by the real path or the alias, while a link to
// the folder beside the root is refused.
TEST(LinkedRoot, ARootReachedThroughALinkWorks) {
  const sys::TempDataRoot base;
  fs::create_directories(base.host("real/root/C/Real"));
  fs::create_directories(base.host("real/other"));
  fs::create_directory_symlink(base.host("real"), base.host("alias"));
  sys::setDataRoot(base.host("alias/root"));
  std::ofstream(base.host("real/root/C/Real/Card.txt")) << "1";
  fs::create_directory_symlink(base.host("real/root/C/Real"), base.host("real/root/C/ByRealPath"));
  fs::create_directory_symlink(base.host("alias/root/C/Real"), base.host("real/root/C/ByAlias"));
  fs::create_directory_symlink(base.host("alias/other"), base.host("real/root/C/Out"));
  EXPECT_EQ(sys::readFile("C:\\Real\\card.txt"), "1");
  EXPECT_EQ(sys::readFile("C:\\byrealpath\\card.txt"), "1");
  EXPECT_EQ(sys::readFile("C:\\byalias\\card.txt"), "1");
  EXPECT_EQ(ioErrorOf([] { sys::toHost("C:\\Out\\x.txt"); }), 5);
  // toWindows accepts the root under either spelling.
  EXPECT_EQ(sys::toWindows(base.host("real/root/C/Real/Card.txt")), "C:\\Real\\Card.txt");
  EXPECT_EQ(sys::toWindows(base.host("alias/root/C/ByAlias/Card.txt")), "C:\\ByAlias\\Card.txt");
}

// The lookups' clock, set by the tests.
std::atomic<std::int64_t> fakeNow{0};

// Current wall-clock time in nanoseconds, the same unit the test below builds from a folder's stat
// times.
std::int64_t realNow() {
  timespec t{};
  ::clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Nanoseconds per millisecond.
constexpr std::int64_t kMilli = 1'000'000;

// A folder of names and the lookups in it; changes are made with plain calls, as another
// program would make them.
class FolderNamesTest : public PathsTest {
 protected:
  // setFolderClock makes the lookups read fakeNow; the destructor passes nullptr in its place when
  // the fixture ends.
  FolderNamesTest() {
    // Every listing counts as taken well after the folder's last change unless a test says else.
    fakeNow = realNow() + 10'000 * kMilli;
    sys::detail::setFolderClock([] { return fakeNow.load(); });
  }
  ~FolderNamesTest() override { sys::detail::setFolderClock(nullptr); }

  fs::path folder() const { return host("C/Cards"); }
  // Creates an empty file with a plain system call, so the mapping can learn of it only from the
  // folder itself.
  void make(const std::string& name) const {
    const int fd = ::open((folder() / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
  // Sets the folder's modification time far back, so that the next change surely moves it.
  void ageFolder() const {
    // UTIME_OMIT leaves the access time alone; the modification time is set to second
    // 1'000'000'000 of the epoch.
    const timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, folder().c_str(), times, 0), 0);
  }
  // The name the mapping gives to C:\Cards\<name>.
  std::string lookUp(const std::string& name) const {
    // Only the last component is returned, which is where the spelling chosen from the listing
    // shows.
    return sys::toHost("C:\\Cards\\" + name).filename().string();
  }
  // The count of folder listings taken so far, used to tell a fresh listing from a reused one.
  std::uint64_t listings() const { return sys::detail::folderListings(); }
};

// A test row: files present at first, the name asked, the names expected before and after a change
// made by a plain system call with no report to the mapping.
struct ForeignChange {
  const char* name;
  std::vector<const char*> before;
  const char* asked;
  const char* foundBefore;
  void (*change)(const fs::path& folder);
  const char* foundAfter;
};

void PrintTo(const ForeignChange& c, std::ostream* os) {
  *os << c.name;
}

class ForeignChangesTest : public FolderNamesTest, public ::testing::WithParamInterface<ForeignChange> {};

// Aging the folder first makes sure the change below moves its modification time, which is what
// invalidates the cached listing.
TEST_P(ForeignChangesTest, AreSeenOnceTheFolderChanged) {
  const ForeignChange& c = GetParam();
  fs::create_directories(folder());
  for (const char* name : c.before) make(name);
  ageFolder();
  EXPECT_EQ(lookUp(c.asked), c.foundBefore);
  const std::uint64_t listed = listings();
  EXPECT_EQ(lookUp(c.asked), c.foundBefore);
  EXPECT_EQ(listings(), listed) << "an unchanged folder is not listed again";
  c.change(folder());
  EXPECT_EQ(lookUp(c.asked), c.foundAfter);
}

// In SmallestOfTwoRemoved both a.txt and A.TXT match "a.Txt" without an exact match, and A.TXT is
// found since it sorts first byte by byte; once it is removed, a.txt is found. When no entry
// matches, the asked spelling is kept.
INSTANTIATE_TEST_SUITE_P(
    Table, ForeignChangesTest,
    ::testing::Values(ForeignChange{"Created",
                                    {"Alpha.txt"},
                                    "BETA.TXT",
                                    "BETA.TXT",
                                    [](const fs::path& f) {
                                      ::close(::open((f / "beta.txt").c_str(), O_WRONLY | O_CREAT, 0666));
                                    },
                                    "beta.txt"},
                      ForeignChange{"RenamedToAnotherCase",
                                    {"beta.txt"},
                                    "BETA.TXT",
                                    "beta.txt",
                                    [](const fs::path& f) {
                                      ::rename((f / "beta.txt").c_str(), (f / "Beta.TXT").c_str());
                                    },
                                    "Beta.TXT"},
                      ForeignChange{"SmallestOfTwoRemoved",
                                    {"a.txt", "A.TXT"},
                                    "a.Txt",
                                    "A.TXT",
                                    [](const fs::path& f) { ::unlink((f / "A.TXT").c_str()); },
                                    "a.txt"},
                      ForeignChange{"Removed",
                                    {"beta.txt"},
                                    "BETA.TXT",
                                    "beta.txt",
                                    [](const fs::path& f) { ::unlink((f / "beta.txt").c_str()); },
                                    "BETA.TXT"}),
    [](const auto& info) { return std::string(info.param.name); });

// Changes reported through noteEntryAdded and noteEntryRemoved update the cached listing directly,
// so a rename is seen with no new listing.
TEST_F(FolderNamesTest, ReportedChangesKeepTheListing) {
  fs::create_directories(folder());
  make("Alpha.txt");
  ageFolder();
  EXPECT_EQ(lookUp("NEW.TXT"), "NEW.TXT");
  const std::uint64_t listed = listings();

  make("New.txt");
  sys::detail::noteEntryAdded(folder() / "New.txt");
  EXPECT_EQ(lookUp("NEW.TXT"), "New.txt");
  ASSERT_EQ(::rename((folder() / "Alpha.txt").c_str(), (folder() / "Beta.txt").c_str()), 0);
  sys::detail::noteEntryRemoved(folder() / "Alpha.txt");
  sys::detail::noteEntryAdded(folder() / "Beta.txt");
  EXPECT_EQ(lookUp("ALPHA.TXT"), "ALPHA.TXT");
  EXPECT_EQ(lookUp("beta.TXT"), "Beta.txt");
  EXPECT_EQ(listings(), listed);

  // A report long after the folder was last seen unchanged may hide another program's change.
  fakeNow += 5'000 * kMilli;
  make("other.txt");
  make("Gamma.txt");
  sys::detail::noteEntryAdded(folder() / "Gamma.txt");
  // The late report makes the next lookup list the folder again, which also reveals other.txt,
  // created without any report.
  EXPECT_EQ(lookUp("OTHER.TXT"), "other.txt");
  EXPECT_EQ(listings(), listed + 1);
}

// When a listing is taken within 10 ms of the folder's latest time, it is not kept, so two lookups
// give two listings. Ten seconds later the first lookup lists once and the next two reuse it, for
// three in all.
TEST_F(FolderNamesTest, AListingTakenJustAfterAChangeIsNotTrusted) {
  fs::create_directories(folder());
  // The second time the folder's modification time is set back; its change time still counts.
  for (const bool setBack : {false, true}) {
    SCOPED_TRACE(setBack ? "time set back" : "fresh change");
    make(setBack ? "Beta.txt" : "Alpha.txt");
    if (setBack) ageFolder();
    struct stat st {};
    ASSERT_EQ(::stat(folder().c_str(), &st), 0);
    // The newer of modification and change time in nanoseconds; after ageFolder the modification
    // time is old, but utimensat itself updates the change time, so that one is recent.
    const std::int64_t changed = std::max(st.st_mtim.tv_sec * 1'000'000'000 + st.st_mtim.tv_nsec,
                                          st.st_ctim.tv_sec * 1'000'000'000 + st.st_ctim.tv_nsec);
    // In the same tick as the change another one may still come without moving the folder's times.
    fakeNow = changed + 10 * kMilli;
    const std::uint64_t before = listings();
    lookUp("MISSING.TXT");
    lookUp("MISSING.TXT");
    EXPECT_EQ(listings(), before + 2);
    // Well after it the listing holds until the folder changes.
    fakeNow = changed + 10'000 * kMilli;
    lookUp("MISSING.TXT");
    lookUp("MISSING.TXT");
    lookUp("Other.txt");
    EXPECT_EQ(listings(), before + 3);
  }
}

// The directory part keeps its trailing backslash or the drive colon, and the extension starts at
// the last dot of the file name only. So "C:\\a.b\\file" has none, ".profile" is its own extension
// and "file." has ".".
TEST(PathTexts, ExtractPartsAsTheToolkit) {
  struct Case {
    const char* path;
    const char* dir;
    const char* name;
    const char* ext;
  };
  for (const Case& c :
       {Case{"C:\\WooFqDaz9\\datC.dat", "C:\\WooFqDaz9\\", "datC.dat", ".dat"},
        Case{"C:\\a.b\\file", "C:\\a.b\\", "file", ""}, Case{"C:x.txt", "C:", "x.txt", ".txt"},
        Case{"name.tar.gz", "", "name.tar.gz", ".gz"}, Case{"C:\\dir\\", "C:\\dir\\", "", ""},
        Case{"C:\\dir\\.profile", "C:\\dir\\", ".profile", ".profile"}, Case{"file.", "", "file.", "."}}) {
    EXPECT_EQ(sys::windowsDirOf(c.path), c.dir) << c.path;
    EXPECT_EQ(sys::windowsFileName(c.path), c.name) << c.path;
    EXPECT_EQ(sys::windowsExtension(c.path), c.ext) << c.path;
  }
  EXPECT_EQ(sys::changeFileExt("C:\\a.b\\x.txt", ".pdf"), "C:\\a.b\\x.pdf");
  EXPECT_EQ(sys::changeFileExt("C:\\a.b\\x", ".pdf"), "C:\\a.b\\x.pdf");
  EXPECT_EQ(sys::includeTrailingBackslash("C:\\a"), "C:\\a\\");
  EXPECT_EQ(sys::includeTrailingBackslash("C:\\a\\"), "C:\\a\\");
  EXPECT_EQ(sys::excludeTrailingBackslash("C:\\a\\"), "C:\\a");
  // Normalising upper-cases the drive, turns slashes into backslashes, drops "." and resolves
  // "..", and strips a trailing dot.
  EXPECT_EQ(sys::normalizeWindowsPath("c:/a/./b/../c."), "C:\\a\\c");
}

// A nonempty first argument is used as it is, else a nonempty second one with nvt appended, else
// the third with .local/share/nvt; null and empty count alike.
TEST(DataRoot, DefaultFromTheEnvironment) {
  using sys::detail::defaultDataRoot;
  EXPECT_EQ(defaultDataRoot("/data/nvt", "/xdg", "/home/u"), fs::path("/data/nvt"));
  EXPECT_EQ(defaultDataRoot("", "/xdg", "/home/u"), fs::path("/xdg/nvt"));
  EXPECT_EQ(defaultDataRoot(nullptr, nullptr, "/home/u"), fs::path("/home/u/.local/share/nvt"));
  EXPECT_EQ(defaultDataRoot(nullptr, "", "/home/u"), fs::path("/home/u/.local/share/nvt"));
}

// A relative root is resolved against the current directory and loses its trailing slash; the old
// root is restored so later tests are not affected.
TEST(DataRoot, SetterMakesTheRootAbsolute) {
  const fs::path before = sys::dataRoot();
  sys::setDataRoot("relative/root/");
  EXPECT_EQ(sys::dataRoot(), fs::current_path() / "relative" / "root");
  sys::setDataRoot(before);
  EXPECT_EQ(sys::dataRoot(), before);
}

}  // namespace
