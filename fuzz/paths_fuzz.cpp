// Windows paths onto the data root: whatever a file, a card or a dialog hands over, the host path
// stays below the data root, maps back to the same Windows path, and the path helpers agree with
// each other. A few folders and files exist, in mixed case, so that matching without regard to
// case is exercised. The input is a path, optionally followed by a NUL and an extension.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "sys/errors.h"
#include "sys/paths.h"
#include "sys/unicode.h"

namespace fs = std::filesystem;

namespace {

void layOut() {
  const sys::TempDataRoot& root = fuzz::root();
  root.put("C/WooFqDaz9/datC.dat", "x");
  root.put("C/WooFqDaz9/ClientDatFull/2026121.dat", "x");
  root.put("C/Data/Sub/a.txt", "x");
  root.put("C/data/b.txt", "x");
  root.put("C/DATA.TXT", "x");
  root.put("D/Klienti/Novák Jan/Ďábel.txt", "x");
  root.put("D/KLIENTI/NOVÁK JAN/x", "x");
}

bool forbidden(char c) {
  return static_cast<unsigned char>(c) < 0x20 ||
         std::string_view("<>:\"|?*\\/").find(c) != std::string_view::npos;
}

// Lexically below root/<drive>, with no "." or ".." left in it.
bool below(const fs::path& host, const fs::path& root, char drive) {
  const std::string s = host.string();
  const std::string prefix = root.string() + "/" + drive;
  if (!s.starts_with(prefix) || (s.size() > prefix.size() && s[prefix.size()] != '/')) return false;
  for (const fs::path& part : fs::path(s.substr(prefix.size()))) {
    if (part == "." || part == "..") return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool laidOut = (layOut(), true);
  (void)laidOut;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = input.find('\0');
  const std::string_view path = input.substr(0, nul);
  const std::string_view ext =
      nul == std::string_view::npos ? std::string_view(".dtt") : input.substr(nul + 1);
  const fs::path root = sys::dataRoot();

  // The helpers of file names, which never fail.
  const std::string dir = sys::windowsDirOf(path);
  const std::string name = sys::windowsFileName(path);
  FUZZ_CHECK(dir + name == path);
  const std::string extension = sys::windowsExtension(path);
  FUZZ_CHECK(extension.empty() || (extension[0] == '.' && name.ends_with(extension)));
  FUZZ_CHECK(sys::changeFileExt(path, ext).ends_with(ext));
  FUZZ_CHECK(sys::windowsExtension(sys::changeFileExt(path, ".dtt")) == ".dtt");
  FUZZ_CHECK(sys::includeTrailingBackslash(path).ends_with('\\'));

  sys::WindowsPath parsed;
  try {
    parsed = sys::parseWindowsPath(path);
  } catch (const sys::IoError& e) {
    FUZZ_CHECK(e.code() == 3);
    try {
      sys::toHost(path);
      fuzz::broken("toHost takes a path parseWindowsPath refuses", __FILE__, __LINE__);
    } catch (const sys::IoError& e2) {
      FUZZ_CHECK(e2.code() == 3);
    }
    return 0;
  }
  FUZZ_CHECK(parsed.drive >= 'A' && parsed.drive <= 'Z');
  for (const std::string& part : parsed.parts) {
    FUZZ_CHECK(!part.empty() && part != "." && part != "..");
    for (const char c : part) FUZZ_CHECK(!forbidden(c));
  }

  const std::string normal = sys::normalizeWindowsPath(path);
  FUZZ_CHECK(normal.size() >= 3 && normal[0] == parsed.drive && normal.substr(1, 2) == ":\\");
  // A last component that keeps trailing dots or blanks only because a separator follows it
  // ("C:\a.\") loses them when its normal form is read again; that case is not settled yet.
  const bool keptTrailing =
      !parsed.parts.empty() && (parsed.parts.back().ends_with('.') || parsed.parts.back().ends_with(' '));
  if (!keptTrailing) FUZZ_CHECK(sys::normalizeWindowsPath(normal) == normal);

  const fs::path host = sys::toHost(path);
  FUZZ_CHECK(below(host, root, parsed.drive));
  if (!keptTrailing) FUZZ_CHECK(sys::toHost(normal) == host);
  FUZZ_CHECK(sys::sameTextIgnoreCase(sys::toWindows(host), normal));

  // Any host path: below the root it gives a Windows path that parses, elsewhere IoError(3), or 5
  // when it cannot be resolved on disk.
  try {
    const std::string windows = sys::toWindows(root / std::string(path));
    sys::normalizeWindowsPath(windows);
  } catch (const sys::IoError& e) {
    FUZZ_CHECK(e.code() == 3 || e.code() == 5);
  }
  return 0;
}
