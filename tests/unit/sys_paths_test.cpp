/*
 * Tests the mapping between Windows-style paths and host paths under a temporary data root.
 * sys::toHost puts each drive letter in an upper-case folder and matches existing components
 * without regard to case. It also clamps ".." at the drive folder and rejects unusable text with
 * IoError code 3, while sys::toWindows maps back and rejects host paths outside a drive folder.
 * The fixture's TempDataRoot gives each test an empty root, and host() builds expected paths from
 * root-relative ones.
 */
#include <gtest/gtest.h>

#include "sys/errors.h"
#include "sys/paths.h"
#include "sys/temp_root.h"

namespace fs = std::filesystem;

namespace {

class PathsTest : public ::testing::Test {
 protected:
  sys::TempDataRoot root;
  fs::path host(std::string_view relative) const { return root.host(relative); }
};

TEST_F(PathsTest, DriveLetterIsAnUpperCaseFolder) {
  EXPECT_EQ(sys::toHost("C:\\WooFqDaz9\\datC.dat"), host("C/WooFqDaz9/datC.dat"));
  EXPECT_EQ(sys::toHost("c:\\WooFqDaz9\\datC.dat"), host("C/WooFqDaz9/datC.dat"));
  EXPECT_EQ(sys::toHost("d:/x/y.txt"), host("D/x/y.txt"));
  EXPECT_EQ(sys::toHost("C:\\"), host("C"));
  EXPECT_EQ(sys::toHost("C:"), host("C"));
}

TEST_F(PathsTest, ExistingComponentsAreMatchedWithoutRegardToCase) {
  // Only components found on disk lend their spelling to the result; the rest keep the spelling
  // that was asked for.
  root.put("C/WooFqDaz9/DATC.dat", "x");
  EXPECT_EQ(sys::toHost("c:\\woofqdaz9\\datc.DAT"), host("C/WooFqDaz9/DATC.dat"));
  // A new file in an existing folder keeps its own spelling.
  EXPECT_EQ(sys::toHost("C:\\WOOFQDAZ9\\NewFile.Txt"), host("C/WooFqDaz9/NewFile.Txt"));
  // Below a missing folder nothing is matched.
  EXPECT_EQ(sys::toHost("C:\\Missing\\DatC.dat"), host("C/Missing/DatC.dat"));
}

TEST_F(PathsTest, ExactSpellingIsPreferred) {
  root.put("C/a/File.txt", "1");
  root.put("C/a/FILE.TXT", "2");
  // Of two names that differ only in case, the one spelled exactly as asked wins.
  EXPECT_EQ(sys::toHost("C:\\a\\FILE.TXT"), host("C/a/FILE.TXT"));
  EXPECT_EQ(sys::toHost("C:\\a\\File.txt"), host("C/a/File.txt"));
}

TEST_F(PathsTest, NonAsciiNamesAreMatchedWithoutRegardToCase) {
  root.put("C/Klienti/Řehoř Žluťoučký/Příliš.txt", "x");
  EXPECT_EQ(sys::toHost("C:\\KLIENTI\\řEHOŘ ŽLUŤOUČKÝ\\PŘÍLIŠ.TXT"),
            host("C/Klienti/Řehoř Žluťoučký/Příliš.txt"));
  root.put("C/Данные/Файл.txt", "x");
  EXPECT_EQ(sys::toHost("C:\\данные\\ФАЙЛ.TXT"), host("C/Данные/Файл.txt"));
  // Different letters stay different.
  EXPECT_EQ(sys::toHost("C:\\Klienti\\Rehor Zlutoucky"), host("C/Klienti/Rehor Zlutoucky"));
}

struct NastyPath {
  const char* windows;
  const char* host;  // relative to the root
};

void PrintTo(const NastyPath& c, std::ostream* os) {
  *os << '"' << c.windows << '"';
}

class NastyPathsTest : public PathsTest, public ::testing::WithParamInterface<NastyPath> {};

// Besides equalling the expected path, the mapped path must be non-empty relative to the root and
// must not start with "..", so it stays inside the root.
TEST_P(NastyPathsTest, NeverLeavesTheRoot) {
  const fs::path mapped = sys::toHost(GetParam().windows);
  EXPECT_EQ(mapped, host(GetParam().host));
  const auto rel = mapped.lexically_relative(root.path());
  ASSERT_FALSE(rel.empty());
  EXPECT_NE(*rel.begin(), "..");
}

// Any ".." above the drive folder is dropped, paths without a drive go under C, "." and doubled
// separators vanish, and trailing dots and spaces are cut from a name. For example
// "C:\a\..\..\..\x" loses "a" to the first "..", the clamp absorbs the other two, and the result
// is "C/x".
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

TEST_F(PathsTest, UnusablePathsAreInvalidFilenames) {
  // Network shares, device and long-path prefixes, a second colon, wildcard or reserved
  // characters, a drive that is not a letter and a control character must each give code 3.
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
  // The explicit length keeps the NUL inside the string; read as a C string, the path would end
  // before it and be valid.
  EXPECT_THROW(sys::toHost(std::string("C:\\a\0b", 6)), sys::IoError);
}

TEST_F(PathsTest, RoundTripsBetweenHostAndWindows) {
  root.put("C/WooFqDaz9/DATC.dat", "x");
  for (const char* windows :
       {"C:\\WooFqDaz9\\DATC.dat", "C:\\", "D:\\a\\b.txt", "C:\\Příliš žluťoučký\\kůň.txt"}) {
    EXPECT_EQ(sys::toWindows(sys::toHost(windows)), windows);
  }
  EXPECT_EQ(sys::toWindows(sys::toHost("c:\\woofqdaz9\\datc.DAT")), "C:\\WooFqDaz9\\DATC.dat");
  EXPECT_EQ(sys::toWindows(host("c/x/")), "C:\\x");
  EXPECT_EQ(sys::toWindows(host("C/x/../y")), "C:\\y");
}

TEST_F(PathsTest, HostPathsOutsideTheRootAreRejected) {
  // Refused: a path outside the root, the root itself, a ".." that climbs out, "CC" which is no
  // single drive letter, and a sibling of the root.
  for (const fs::path& outside : {fs::path("/etc/passwd"), root.path(), root.path() / "C" / ".." / "..",
                                  root.path() / "CC" / "x", root.path().parent_path() / "other"}) {
    try {
      sys::toWindows(outside);
      ADD_FAILURE() << "no error for " << outside;
    } catch (const sys::IoError& e) {
      EXPECT_EQ(e.code(), 3);
    }
  }
  EXPECT_THROW(sys::toWindows(host("C/back\\slash")), sys::IoError);
}

TEST_F(PathsTest, HostPathThroughASymbolicLinkMapsBack) {
  fs::create_directories(host("C/real"));
  // The link sits beside the root, so toWindows has to resolve it to the real root before it can
  // find the drive folder.
  const fs::path link = root.path().parent_path() / (root.path().filename().string() + "-link");
  fs::create_directory_symlink(root.path(), link);
  EXPECT_EQ(sys::toWindows(link / "C" / "real" / "f.txt"), "C:\\real\\f.txt");
  fs::remove(link);
}

TEST(PathTexts, ExtractPartsAsTheToolkit) {
  struct Case {
    const char* path;
    const char* dir;
    const char* name;
    const char* ext;
  };
  // The directory part keeps its trailing backslash, and the extension comes from the last dot of
  // the name only, so ".profile" is its own extension and "file." has ".".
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
  EXPECT_EQ(sys::normalizeWindowsPath("c:/a/./b/../c."), "C:\\a\\c");
}

TEST(DataRoot, DefaultFromTheEnvironment) {
  using sys::detail::defaultDataRoot;
  // A non-empty first argument wins, then the second with "nvt" appended, then the third with
  // ".local/share/nvt"; an empty string counts as unset, like a null.
  EXPECT_EQ(defaultDataRoot("/data/nvt", "/xdg", "/home/u"), fs::path("/data/nvt"));
  EXPECT_EQ(defaultDataRoot("", "/xdg", "/home/u"), fs::path("/xdg/nvt"));
  EXPECT_EQ(defaultDataRoot(nullptr, nullptr, "/home/u"), fs::path("/home/u/.local/share/nvt"));
  EXPECT_EQ(defaultDataRoot(nullptr, "", "/home/u"), fs::path("/home/u/.local/share/nvt"));
}

TEST(DataRoot, SetterMakesTheRootAbsolute) {
  // The current root is saved and restored for later tests; a relative root is made absolute
  // against the current directory and loses its trailing slash.
  const fs::path before = sys::dataRoot();
  sys::setDataRoot("relative/root/");
  EXPECT_EQ(sys::dataRoot(), fs::current_path() / "relative" / "root");
  sys::setDataRoot(before);
  EXPECT_EQ(sys::dataRoot(), before);
}

}  // namespace
