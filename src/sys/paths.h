// The data root and the mapping of Windows paths ("C:\WooFqDaz9\datC.dat", UTF-8) onto the host:
// drive X: is the folder <root>/X, and existing components are matched without regard to case.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// The folder that holds the drives. On first use: $NVT_ROOT, else $XDG_DATA_HOME/nvt, else
// $HOME/.local/share/nvt. Always absolute.
std::filesystem::path dataRoot();
// Sets the data root (made absolute); tests use temporary roots.
void setDataRoot(std::filesystem::path root);

// A Windows path split into its parts: drive letter (upper case) and the components below the
// drive root, with "." and ".." resolved textually.
struct WindowsPath {
  char drive = 'C';
  std::vector<std::string> parts;
};

// Parses a Windows path as Windows does: "\" and "/" are separators, repeated separators count
// once, "." and ".." are resolved and never climb above the drive root, trailing dots and blanks
// of the last component are dropped, a path without a drive is taken relative to "C:\". A UNC
// path, an empty path or a name with a character Windows forbids (<>:"|?* or a control code)
// throws IoError(3).
WindowsPath parseWindowsPath(std::string_view windowsPath);

// The canonical Windows text of a path: "c:/a/./b" -> "C:\a\b", "c:" -> "C:\". Throws IoError(3).
std::string normalizeWindowsPath(std::string_view windowsPath);

// The host path of a Windows path: <root>/<DRIVE>/<components>, each existing component
// matched case-insensitively on disk (an exact match preferred, else the smallest of several
// matches); components that do not exist keep their spelling. Throws IoError(3) for an unusable
// path, IoError(5) when a symbolic link on the way (the drive folder included) leads outside the
// data root, dangling or not.
std::filesystem::path toHost(std::string_view windowsPath);

// The Windows path of a host path under the root: "<root>/C/a/b.txt" -> "C:\a\b.txt". A path
// outside the root (or not below a drive folder) throws IoError(3); one below the root whose real
// path leads outside it through a symbolic link throws IoError(5).
std::string toWindows(const std::filesystem::path& host);

// The toolkit's ExtractFilePath: the text up to and including the last "\" or ":".
std::string windowsDirOf(std::string_view path);
// The toolkit's ExtractFileName: the text after the last "\" or ":".
std::string windowsFileName(std::string_view path);
// The toolkit's ExtractFileExt: from the last "." of the file name on (".txt"), or empty.
std::string windowsExtension(std::string_view path);
// The toolkit's ChangeFileExt: ext replaces the extension (or is appended); ext includes the dot.
std::string changeFileExt(std::string_view path, std::string_view ext);
// The toolkit's IncludeTrailingPathDelimiter: path ending with exactly one "\" added if missing.
std::string includeTrailingBackslash(std::string_view path);
// The toolkit's ExcludeTrailingPathDelimiter.
std::string excludeTrailingBackslash(std::string_view path);

namespace detail {
// The default data root for the given environment values (each may be null or empty).
std::filesystem::path defaultDataRoot(const char* nvtRoot, const char* xdgDataHome, const char* home);

// The case-insensitive lookups keep each folder's names while the folder's times show no change.
// The file layer reports the entries this process has just created, renamed or removed (by their
// host paths), so that its own writes do not make the next lookup list the folder again. Only an
// optimisation: a folder that changed is listed again whether or not it was reported.
void noteEntryAdded(const std::filesystem::path& hostPath);
void noteEntryRemoved(const std::filesystem::path& hostPath);
// Drops every kept folder listing (setDataRoot does).
void forgetFolderNames();
// How many folder listings the lookups have made since the program started.
std::uint64_t folderListings();

// The wall clock, in nanoseconds since 1970, against which a listing is judged old enough to
// trust; nullptr restores the system clock. For tests.
using WallClock = std::int64_t (*)();
void setFolderClock(WallClock clock);

}  // namespace detail

}  // namespace sys
