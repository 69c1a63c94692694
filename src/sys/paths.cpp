#include "sys/paths.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "sys/errors.h"
#include "sys/unicode.h"

namespace fs = std::filesystem;

namespace sys {

namespace {

std::mutex rootMutex;
std::optional<fs::path> currentRoot;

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

// The name of an entry of dir equal to name without regard to case; the exact spelling if it
// exists. nullopt when there is none.
std::optional<std::string> findEntry(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(dir / name, ec))) return name;
  // Most names are ASCII; comparing those directly spares the full case folding of every entry
  // of the folder, which a check for a missing file would otherwise pay.
  auto ascii = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  };
  auto asciiEqualNoCase = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) ==
                    std::tolower(static_cast<unsigned char>(y));
           });
  };
  const bool asciiName = ascii(name);
  std::optional<std::u32string> key;
  std::optional<std::string> best;
  fs::directory_iterator it(dir, ec);
  if (ec) return std::nullopt;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    std::string entry = it->path().filename().string();
    bool same;
    if (asciiName && ascii(entry)) {
      same = asciiEqualNoCase(entry, name);
    } else {
      if (!key) key = caseFoldKey(name);
      same = caseFoldKey(entry) == *key;
    }
    if (same && (!best || entry < *best)) best = std::move(entry);
  }
  return best;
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
  std::lock_guard lock(rootMutex);
  currentRoot = makeAbsolute(root);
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
  fs::path host = dataRoot() / std::string(1, p.drive);
  std::error_code ec;
  bool matching = fs::is_directory(host, ec);
  for (const std::string& part : p.parts) {
    if (matching) {
      if (auto found = findEntry(host, part)) {
        host /= *found;
        matching = fs::is_directory(host, ec);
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
  auto parts = componentsBelow(makeAbsolute(host), root);
  if (!parts) {
    // The host path may reach the root through a symbolic link (e.g. a dialog's real path).
    std::error_code ec1, ec2;
    const fs::path canonicalHost = fs::weakly_canonical(makeAbsolute(host), ec1);
    const fs::path canonicalRoot = fs::weakly_canonical(root, ec2);
    if (!ec1 && !ec2) parts = componentsBelow(makeAbsolute(canonicalHost), makeAbsolute(canonicalRoot));
  }
  const std::string detail = host.string();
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
