#include "sys/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>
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
  // A name too long to exist is as missing as one that is not there.
  if (errno != ENOENT && errno != ENOTDIR && errno != ENAMETOOLONG) return std::nullopt;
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

// ---- The names of folders, kept for case-insensitive lookups.

constexpr std::int64_t kNanosPerMilli = 1'000'000;
// File times come from a coarse clock, a few milliseconds a tick: a listing taken within this
// time of the folder's last change may have missed another change that got the same time.
constexpr std::int64_t kSameTickMargin = 50 * kNanosPerMilli;
// A reported change is applied to a kept listing only when a stat found the folder unchanged this
// recently (the lookup that led to the change); after a longer gap another process may have
// changed it too. A change another process makes within that short gap, or in the same tick
// just after ours, stays unseen until the folder changes again: the price of not listing the
// folder after each of our own writes.
constexpr std::int64_t kReportWindow = 1000 * kNanosPerMilli;
constexpr std::size_t kMaxFolders = 256;
constexpr std::size_t kMaxNames = 131072;

std::atomic<detail::WallClock> wallClock{nullptr};
std::atomic<std::uint64_t> listingCount{0};

std::int64_t nanos(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

std::int64_t now() {
  if (const detail::WallClock clock = wallClock.load()) return clock();
  timespec t{};
  ::clock_gettime(CLOCK_REALTIME, &t);
  return nanos(t);
}

bool isAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The key two names share exactly when they are equal without regard to case: the UTF-8 of
// caseFoldKey with each ill-formed byte as 0xFF and the byte (0xFF never occurs in UTF-8). Most
// names are ASCII, and their upper case is that key, without decoding.
std::string foldedName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  if (isAscii(name)) {
    for (char c : name) out += upperAscii(c);
    return out;
  }
  for (char32_t cp : caseFoldKey(name)) {
    if (cp >= 0x110000) {
      out += '\xFF';
      out += static_cast<char>(cp - 0x110000);
    } else {
      appendUtf8(out, cp);
    }
  }
  return out;
}

struct FolderId {
  dev_t dev;
  ino_t ino;
  bool operator==(const FolderId&) const = default;
};

struct FolderIdHash {
  std::size_t operator()(const FolderId& id) const {
    return std::hash<std::uint64_t>()(static_cast<std::uint64_t>(id.ino) * 0x9E3779B97F4A7C15u ^
                                      static_cast<std::uint64_t>(id.dev));
  }
};

// What a folder's stat says about its entries: any change of an entry moves both times, and the
// change time also catches a modification time set back by a tool.
struct Stamp {
  std::int64_t mtime;
  std::int64_t ctime;
  bool operator==(const Stamp&) const = default;
  std::int64_t latest() const { return std::max(mtime, ctime); }
};

Stamp stampOf(const struct stat& st) {
  return {nanos(st.st_mtim), nanos(st.st_ctim)};
}

using NameList = std::vector<std::pair<std::string, std::string>>;  // (folded, name), sorted

// The entry equal to name without regard to case: its exact spelling if present, else the
// smallest of the matches.
std::optional<std::string> findIn(const NameList& names, std::string_view name) {
  const std::string key = foldedName(name);
  auto it = std::lower_bound(names.begin(), names.end(), key,
                             [](const auto& entry, const std::string& k) { return entry.first < k; });
  if (it == names.end() || it->first != key) return std::nullopt;
  for (auto same = it; same != names.end() && same->first == key; ++same) {
    if (same->second == name) return same->second;
  }
  return it->second;
}

class FolderNames {
 public:
  // Answers from the kept listing of the folder whose stat is dirStat into found, when there is
  // one to trust; false when there is none (a kept listing of a folder that changed is dropped).
  bool cached(const struct stat& dirStat, std::string_view name, std::optional<std::string>& found) {
    std::lock_guard lock(mutex_);
    auto it = folders_.find({dirStat.st_dev, dirStat.st_ino});
    if (it == folders_.end()) return false;
    Folder& folder = it->second;
    if (!(folder.stamp == stampOf(dirStat))) {
      drop(it);
      return false;
    }
    if (!folder.trusted) return false;
    folder.checkedAt = now();
    lru_.splice(lru_.begin(), lru_, folder.lru);
    found = findIn(folder.names, name);
    return true;
  }

  // Lists dir, keeps its names and answers as cached does; nullopt also when dir cannot be read.
  std::optional<std::string> list(const fs::path& dir, std::string_view name) {
    std::lock_guard lock(mutex_);
    Folder listed;
    const std::optional<FolderId> id = read(dir, listed);
    if (!id) return std::nullopt;
    std::optional<std::string> found = findIn(listed.names, name);
    keep(*id, std::move(listed));
    return found;
  }

  void noteChange(const fs::path& hostPath, bool added) {
    const std::string name = hostPath.filename().string();
    if (name.empty() || name == "." || name == "..") return;
    struct stat st {};
    if (::stat(hostPath.parent_path().c_str(), &st) != 0) return;
    std::lock_guard lock(mutex_);
    auto it = folders_.find({st.st_dev, st.st_ino});
    if (it == folders_.end()) return;
    Folder& folder = it->second;
    const std::int64_t t = now();
    if (!folder.trusted || t - folder.checkedAt > kReportWindow) {
      drop(it);
      return;
    }
    std::pair<std::string, std::string> entry(foldedName(name), name);
    const auto at = std::lower_bound(folder.names.begin(), folder.names.end(), entry);
    const bool present = at != folder.names.end() && *at == entry;
    if (added && !present) {
      folder.names.insert(at, std::move(entry));
      ++totalNames_;
    } else if (!added && present) {
      folder.names.erase(at);
      --totalNames_;
    }
    folder.stamp = stampOf(st);
    folder.checkedAt = t;
    evict();
  }

  void clear() {
    std::lock_guard lock(mutex_);
    folders_.clear();
    lru_.clear();
    totalNames_ = 0;
  }

 private:
  struct Folder {
    Stamp stamp{};
    bool trusted = false;  // listed clearly after its last change, or kept up to date since
    std::int64_t checkedAt = 0;
    NameList names;
    std::list<FolderId>::iterator lru;
  };
  using Map = std::unordered_map<FolderId, Folder, FolderIdHash>;

  // Lists dir into folder; the id of the folder listed, nullopt when it cannot be read.
  static std::optional<FolderId> read(const fs::path& dir, Folder& folder) {
    // The time is taken before the stat: a change after it moves the folder's times past the
    // stamp, so only one made in the same tick as the stamp could go unseen.
    const std::int64_t listedAt = now();
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
      ::close(fd);
      return std::nullopt;
    }
    DIR* d = ::fdopendir(fd);
    if (!d) {
      ::close(fd);
      return std::nullopt;
    }
    listingCount.fetch_add(1, std::memory_order_relaxed);
    while (const dirent* e = ::readdir(d)) {
      const std::string_view name = e->d_name;
      if (name == "." || name == "..") continue;
      folder.names.emplace_back(foldedName(name), name);
    }
    ::closedir(d);
    std::sort(folder.names.begin(), folder.names.end());
    folder.stamp = stampOf(st);
    folder.trusted = listedAt - folder.stamp.latest() >= kSameTickMargin;
    folder.checkedAt = listedAt;
    return FolderId{st.st_dev, st.st_ino};
  }

  void keep(const FolderId& id, Folder&& listed) {
    auto it = folders_.find(id);
    if (it != folders_.end()) drop(it);
    if (listed.names.size() > kMaxNames) return;
    totalNames_ += listed.names.size();
    lru_.push_front(id);
    listed.lru = lru_.begin();
    folders_.emplace(id, std::move(listed));
    evict();
  }

  void drop(Map::iterator it) {
    totalNames_ -= it->second.names.size();
    lru_.erase(it->second.lru);
    folders_.erase(it);
  }

  // Drops the least recently used folders beyond the bounds; the most recent one stays.
  void evict() {
    while (lru_.size() > 1 && (lru_.size() > kMaxFolders || totalNames_ > kMaxNames)) {
      drop(folders_.find(lru_.back()));
    }
  }

  std::mutex mutex_;
  Map folders_;
  std::list<FolderId> lru_;  // most recently used first
  std::size_t totalNames_ = 0;
};

FolderNames folderNames;

// The entry of dir (whose stat is dirStat) equal to name without regard to case, the exact
// spelling preferred; entry receives its lstat. nullopt when there is none.
std::optional<std::string> findEntry(const fs::path& dir, const struct stat& dirStat, const std::string& name,
                                     struct stat& entry) {
  std::optional<std::string> found;
  if (!folderNames.cached(dirStat, name, found)) {
    // Without a listing to trust, an exact match still needs none.
    if (::lstat((dir / name).c_str(), &entry) == 0) return name;
    found = folderNames.list(dir, name);
  }
  if (!found || ::lstat((dir / *found).c_str(), &entry) != 0) return std::nullopt;
  return found;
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

void noteEntryAdded(const fs::path& hostPath) {
  folderNames.noteChange(hostPath, true);
}

void noteEntryRemoved(const fs::path& hostPath) {
  folderNames.noteChange(hostPath, false);
}

void forgetFolderNames() {
  folderNames.clear();
}

std::uint64_t folderListings() {
  return listingCount.load();
}

void setFolderClock(WallClock clock) {
  wallClock.store(clock);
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
  detail::forgetFolderNames();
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
