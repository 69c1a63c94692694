#include "sys/paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>

#include "sys/errors.h"
#include "sys/unicode.h"

namespace fs = std::filesystem;

namespace sys {

namespace {

std::mutex rootMutex;
std::optional<fs::path> currentRoot;
// The real path of the root value it was made for; kept only once the root exists.
std::optional<std::pair<fs::path, fs::path>> realRootCache;

fs::path makeAbsolute(const fs::path& p) {
  std::error_code ec;
  fs::path a = fs::absolute(p, ec);
  if (ec) a = p;
  a = a.lexically_normal();
  // "a/b/" -> "a/b"
  if (!a.has_filename() && a.has_relative_path()) a = a.parent_path();
  return a;
}

bool forbiddenInName(unsigned char c) {
  return c < 0x20 || c == '<' || c == '>' || c == ':' || c == '"' || c == '|' || c == '?' || c == '*';
}

bool isAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char upperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The components of p below root, or nullopt when p is not below root.
std::optional<std::vector<std::string>> componentsBelow(const fs::path& p, const fs::path& root) {
  auto pi = p.begin();
  for (auto ri = root.begin(); ri != root.end(); ++ri, ++pi) {
    if (ri->empty()) continue;  // trailing separator of the root
    if (pi == p.end() || *pi != *ri) return std::nullopt;
  }
  std::vector<std::string> parts;
  for (; pi != p.end(); ++pi) {
    const std::string s = pi->string();
    if (s.empty() || s == ".") continue;
    if (s == "..") return std::nullopt;
    parts.push_back(s);
  }
  return parts;
}

bool strictlyBelow(const fs::path& p, const fs::path& root) {
  const auto parts = componentsBelow(p, root);
  return parts && !parts->empty();
}

// The real path of an absolute path: symbolic links followed, "." and ".." resolved. From the
// first component that does not exist on, the rest is taken by its text, and a dangling link is
// followed through its target's text, since a write through it would create that target.
// nullopt for a loop of links or an error other than a missing entry.
std::optional<fs::path> realPathOf(const fs::path& p, int hops = 0) {
  if (hops > 40) return std::nullopt;
  if (char* resolved = ::realpath(p.c_str(), nullptr)) {
    fs::path out(resolved);
    std::free(resolved);
    return out;
  }
  if (errno != ENOENT && errno != ENOTDIR) return std::nullopt;
  const fs::path name = p.filename();
  const fs::path parentText = p.parent_path();
  if (parentText.empty() || parentText == p) return p.lexically_normal();
  const auto parent = realPathOf(parentText, hops);
  if (!parent) return std::nullopt;
  if (name.empty() || name == ".") return parent;
  if (name == "..") return parent->parent_path();
  const fs::path candidate = *parent / name;
  struct stat st {};
  if (::lstat(candidate.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    std::error_code ec;
    const fs::path target = fs::read_symlink(candidate, ec);
    if (ec) return std::nullopt;
    return realPathOf(target.is_absolute() ? target : *parent / target, hops + 1);
  }
  return candidate;
}

// The real path of the data root. Computed when a link is first met and kept for that root value,
// so a mapping without links never pays for it.
fs::path realRootOf(const fs::path& root) {
  {
    std::lock_guard lock(rootMutex);
    if (realRootCache && realRootCache->first == root) return realRootCache->second;
  }
  char* resolved = ::realpath(root.c_str(), nullptr);
  if (!resolved) return realPathOf(root).value_or(root);
  fs::path real(resolved);
  std::free(resolved);
  std::lock_guard lock(rootMutex);
  realRootCache.emplace(root, real);
  return real;
}

// Throws IoError(5) unless the link at host leads (in the end) to a place below the data root.
void refuseLinkOutsideRoot(const fs::path& host, const fs::path& root, std::string_view windowsPath) {
  const auto real = realPathOf(host);
  if (!real || !strictlyBelow(*real, realRootOf(root))) throw IoError(5, std::string(windowsPath));
}

bool isAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The entry of dir equal to name without regard to case, the exact spelling preferred; entry
// receives its lstat. nullopt when there is none.
std::optional<std::string> findEntry(const fs::path& dir, const struct stat&, const std::string& name,
                                     struct stat& entry) {
  if (::lstat((dir / name).c_str(), &entry) == 0) return name;
  // Most names are ASCII; comparing those directly spares the full case folding of every entry
  // of the folder, which a check for a missing file would otherwise pay.
  auto asciiEqualNoCase = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return upperAscii(x) == upperAscii(y); });
  };
  const bool asciiName = isAscii(name);
  std::optional<std::u32string> key;
  std::optional<std::string> best;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) return std::nullopt;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    std::string found = it->path().filename().string();
    bool same;
    if (asciiName && isAscii(found)) {
      same = asciiEqualNoCase(found, name);
    } else {
      if (!key) key = caseFoldKey(name);
      same = caseFoldKey(found) == *key;
    }
    if (same && (!best || found < *best)) best = std::move(found);
  }
  if (!best || ::lstat((dir / *best).c_str(), &entry) != 0) return std::nullopt;
  return best;
}

// Steps onto host, whose lstat is entry: a link must stay below the root. st receives the stat of
// what host leads to; false when that is not a folder (or a dangling link).
bool enter(const fs::path& host, const struct stat& entry, struct stat& st, const fs::path& root,
           std::string_view windowsPath) {
  if (!S_ISLNK(entry.st_mode)) {
    st = entry;
    return S_ISDIR(st.st_mode);
  }
  refuseLinkOutsideRoot(host, root, windowsPath);
  return ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

namespace detail {

fs::path defaultDataRoot(const char* nvtRoot, const char* xdgDataHome, const char* home) {
  if (nvtRoot && *nvtRoot) return fs::path(nvtRoot);
  if (xdgDataHome && *xdgDataHome) return fs::path(xdgDataHome) / "nvt";
  if (home && *home) return fs::path(home) / ".local" / "share" / "nvt";
  return fs::path(".local") / "share" / "nvt";
}

}  // namespace detail

fs::path dataRoot() {
  std::lock_guard lock(rootMutex);
  if (!currentRoot) {
    currentRoot = makeAbsolute(
        detail::defaultDataRoot(std::getenv("NVT_ROOT"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
  }
  return *currentRoot;
}

void setDataRoot(fs::path root) {
  {
    std::lock_guard lock(rootMutex);
    currentRoot = makeAbsolute(root);
    realRootCache.reset();
  }
}

WindowsPath parseWindowsPath(std::string_view windowsPath) {
  const std::string detail(windowsPath);
  if (windowsPath.empty()) throw IoError(3, detail);
  std::string s(windowsPath);
  std::replace(s.begin(), s.end(), '/', '\\');
  if (s.size() >= 2 && s[0] == '\\' && s[1] == '\\') throw IoError(3, detail);  // UNC, \\?\, \\.\ .

  WindowsPath result;
  std::string_view rest = s;
  if (s.size() >= 2 && s[1] == ':' && isAsciiLetter(s[0])) {
    result.drive = upperAscii(s[0]);
    rest.remove_prefix(2);
  }
  const bool endsWithSeparator = !rest.empty() && rest.back() == '\\';
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; start <= rest.size();) {
    std::size_t end = rest.find('\\', start);
    if (end == std::string_view::npos) end = rest.size();
    if (end > start) pieces.push_back(rest.substr(start, end - start));
    start = end + 1;
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    std::string_view piece = pieces[i];
    if (piece == ".") continue;
    if (piece == "..") {
      if (!result.parts.empty()) result.parts.pop_back();
      continue;
    }
    if (i + 1 == pieces.size() && !endsWithSeparator) {
      // Windows drops trailing dots and blanks of the last component ("name." is "name").
      while (!piece.empty() && (piece.back() == '.' || piece.back() == ' ')) piece.remove_suffix(1);
      if (piece.empty()) continue;
    }
    for (char c : piece) {
      if (forbiddenInName(static_cast<unsigned char>(c))) throw IoError(3, detail);
    }
    result.parts.emplace_back(piece);
  }
  return result;
}

std::string normalizeWindowsPath(std::string_view windowsPath) {
  const WindowsPath p = parseWindowsPath(windowsPath);
  std::string out{p.drive, ':', '\\'};
  for (std::size_t i = 0; i < p.parts.size(); ++i) {
    if (i > 0) out += '\\';
    out += p.parts[i];
  }
  return out;
}

fs::path toHost(std::string_view windowsPath) {
  const WindowsPath p = parseWindowsPath(windowsPath);
  const fs::path root = dataRoot();
  fs::path host = root / std::string(1, p.drive);
  // One lstat per existing component; only links cost more.
  struct stat entry {
  }, st{};
  bool matching = ::lstat(host.c_str(), &entry) == 0 && enter(host, entry, st, root, windowsPath);
  for (const std::string& part : p.parts) {
    if (matching) {
      if (auto found = findEntry(host, st, part, entry)) {
        host /= *found;
        matching = enter(host, entry, st, root, windowsPath);
        continue;
      }
      matching = false;
    }
    host /= part;
  }
  return host;
}

std::string toWindows(const fs::path& host) {
  const fs::path root = dataRoot();
  const fs::path absolute = makeAbsolute(host);
  const std::string detail = host.string();
  const auto real = realPathOf(absolute);
  const fs::path realRoot = realRootOf(root);
  auto parts = componentsBelow(absolute, root);
  if (parts && !parts->empty()) {
    // Below the root by its text: a link on the way must not lead out of it.
    if (!real || !strictlyBelow(*real, realRoot)) throw IoError(5, detail);
  } else if (real) {
    // The host path may reach the root through a symbolic link (e.g. a dialog's real path).
    parts = componentsBelow(*real, realRoot);
  }
  if (!parts || parts->empty()) throw IoError(3, detail);
  const std::string& drive = parts->front();
  if (drive.size() != 1 || !isAsciiLetter(drive[0])) throw IoError(3, detail);
  std::string out{upperAscii(drive[0]), ':', '\\'};
  for (std::size_t i = 1; i < parts->size(); ++i) {
    const std::string& part = (*parts)[i];
    for (char c : part) {
      if (c == '\\' || forbiddenInName(static_cast<unsigned char>(c))) throw IoError(3, detail);
    }
    if (i > 1) out += '\\';
    out += part;
  }
  return out;
}

namespace {
std::size_t lastDelimiter(std::string_view path, std::string_view delimiters) {
  return path.find_last_of(delimiters);
}
}  // namespace

std::string windowsDirOf(std::string_view path) {
  const std::size_t i = lastDelimiter(path, "\\:");
  return i == std::string_view::npos ? std::string() : std::string(path.substr(0, i + 1));
}

std::string windowsFileName(std::string_view path) {
  const std::size_t i = lastDelimiter(path, "\\:");
  return std::string(i == std::string_view::npos ? path : path.substr(i + 1));
}

std::string windowsExtension(std::string_view path) {
  const std::size_t i = lastDelimiter(path, ".\\:");
  if (i == std::string_view::npos || path[i] != '.') return {};
  return std::string(path.substr(i));
}

std::string changeFileExt(std::string_view path, std::string_view ext) {
  const std::size_t i = lastDelimiter(path, ".\\:");
  std::string out(i != std::string_view::npos && path[i] == '.' ? path.substr(0, i) : path);
  out += ext;
  return out;
}

std::string includeTrailingBackslash(std::string_view path) {
  std::string out(path);
  if (out.empty() || out.back() != '\\') out += '\\';
  return out;
}

std::string excludeTrailingBackslash(std::string_view path) {
  std::string out(path);
  if (!out.empty() && out.back() == '\\') out.pop_back();
  return out;
}

}  // namespace sys
