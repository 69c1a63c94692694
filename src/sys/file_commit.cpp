#include "sys/file_commit.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "sys/files.h"
#include "sys/paths.h"

namespace fs = std::filesystem;

namespace sys {

namespace detail {

std::uint64_t contentChecksum(std::string_view bytes) {
  // Four independent lanes of eight bytes: a scan checksums 2.6 MB, and one chain of dependent
  // multiplications would be felt there.
  std::uint64_t lane[4] = {0x9e3779b97f4a7c15ull ^ bytes.size(), 0xc2b2ae3d27d4eb4full, 0x165667b19e3779f9ull,
                           0x27d4eb2f165667c5ull};
  std::size_t i = 0;
  for (; i + 32 <= bytes.size(); i += 32) {
    for (int k = 0; k < 4; ++k) {
      std::uint64_t w;
      std::memcpy(&w, bytes.data() + i + 8 * k, 8);
      lane[k] = (lane[k] ^ w) * 0xff51afd7ed558ccdull;
      lane[k] ^= lane[k] >> 32;
    }
  }
  std::uint64_t h = lane[0];
  for (int k = 1; k < 4; ++k) h = (h ^ lane[k]) * 0x9e3779b97f4a7c15ull;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, bytes.data() + i, 8);
    h = (h ^ w) * 0xff51afd7ed558ccdull;
    h ^= h >> 32;
  }
  for (; i < bytes.size(); ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * 0x100000001b3ull;
  h ^= h >> 29;
  h *= 0xc4ceb9fe1a85ec53ull;
  return h ^ (h >> 32);
}

}  // namespace detail

namespace {

constexpr std::string_view kJournalPrefix = ".nvt-journal-";
constexpr std::string_view kJournalHeaderV1 = "nvt-journal 1\n";
constexpr std::string_view kJournalHeader = "nvt-journal 2\n";

// What a target held before the change, as the journal keeps it.
struct Old {
  enum class Kind {
    Unknown,  // a journal of the first version, which kept nothing of it
    Absent,   // there was no such file
    Linked,   // a second name of the old file beside it, and the old file's inode, size and
              // modification time (a write in place would reach the second name too)
    Summed,   // its size and checksum (where no second name could be made); for an append the
              // size and the checksum of the record before the new one
  };
  Kind kind = Kind::Unknown;
  fs::path backup;
  std::uint64_t inode = 0;
  std::uint64_t modified = 0;  // nanoseconds
  std::uint64_t size = 0;
  std::uint64_t checksum = 0;
};

// One decided step as the journal names it; paths relative to the data root.
struct Entry {
  char op = 'D';               // R rename a new file into place, A append, D delete
  fs::path temporary;          // R
  fs::path target;             // all
  std::uint64_t size = 0;      // R: size of the new file
  std::uint64_t checksum = 0;  // R
  std::uint64_t offset = 0;    // A
  std::string bytes;           // A
  Old old;
};

struct Journal {
  std::vector<Entry> entries;
  bool undo = false;  // the change is to be put back
};

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Each change has a journal of its own, so that one left unfinished does not stop the others.
fs::path newJournalPath() {
  static std::atomic<unsigned> counter{0};
  return dataRoot() /
         (std::string(kJournalPrefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

std::string hex(std::uint64_t v) {
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(v));
  return buffer;
}

std::optional<std::uint64_t> number(std::string_view text, int base) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : text) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else
      return std::nullopt;
    v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
  }
  return v;
}

// The root-relative form a journal keeps; names with a tab or a line end cannot be kept.
std::string relative(const fs::path& host, const std::string& windowsPath) {
  const fs::path rel = host.lexically_relative(dataRoot());
  const std::string text = rel.generic_string();
  if (rel.empty() || text.rfind("..", 0) == 0 || text.find_first_of("\t\n") != std::string::npos)
    throw IoError(3, windowsPath);
  return text;
}

std::vector<std::string_view> split(std::string_view line, char by) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find(by, start);
    parts.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A letter, then the fields separated by ':'. Appended piece by piece: a chain of + here draws a
// false overlap warning from GCC 12 in a Release build.
std::string joinFields(char kind, std::initializer_list<std::string> fields) {
  std::string text(1, kind);
  for (const std::string& field : fields) {
    if (text.size() > 1) text += ':';
    text += field;
  }
  return text;
}

std::string encodeOld(const Old& old) {
  switch (old.kind) {
    case Old::Kind::Absent:
      return "-";
    case Old::Kind::Linked:
      return joinFields('L', {std::to_string(old.inode), std::to_string(old.size),
                              std::to_string(old.modified), old.backup.generic_string()});
    default:
      return joinFields('C', {std::to_string(old.size), hex(old.checksum)});
  }
}

std::optional<Old> decodeOld(std::string_view text) {
  Old old;
  if (text == "-") {
    old.kind = Old::Kind::Absent;
    return old;
  }
  const std::size_t colon = text.find(':');
  if (text.size() < 3 || colon == std::string_view::npos) return std::nullopt;
  const auto first = number(text.substr(1, colon - 1), 10);
  if (!first) return std::nullopt;
  const std::string_view rest = text.substr(colon + 1);
  if (text[0] == 'L') {
    const auto f = split(rest, ':');
    if (f.size() < 3) return std::nullopt;
    const auto size = number(f[0], 10), modified = number(f[1], 10);
    if (!size || !modified) return std::nullopt;
    old.kind = Old::Kind::Linked;
    old.inode = *first;
    old.size = *size;
    old.modified = *modified;
    old.backup = std::string(rest.substr(f[0].size() + f[1].size() + 2));
    if (old.backup.empty() || !detail::isTemporaryName(old.backup.filename().string())) return std::nullopt;
    return old;
  }
  const auto sum = number(rest, 16);
  if (text[0] != 'C' || !sum) return std::nullopt;
  old.kind = Old::Kind::Summed;
  old.size = *first;
  old.checksum = *sum;
  return old;
}

std::string encode(const std::vector<Entry>& entries) {
  std::string text(kJournalHeader);
  for (const Entry& e : entries) {
    const std::string old = encodeOld(e.old);
    switch (e.op) {
      case 'R':
        text += "R\t" + std::to_string(e.size) + '\t' + hex(e.checksum) + '\t' + old + '\t' +
                e.temporary.generic_string() + '\t' + e.target.generic_string() + '\n';
        break;
      case 'A': {
        std::string bytes;
        for (unsigned char c : e.bytes) bytes += hex(c).substr(14);
        text += "A\t" + std::to_string(e.offset) + '\t' + bytes + '\t' + old + '\t' +
                e.target.generic_string() + '\n';
        break;
      }
      default:
        text += "D\t" + old + '\t' + e.target.generic_string() + '\n';
    }
  }
  text += "E\t" + hex(detail::contentChecksum(text)) + '\n';
  return text;
}

bool unsafe(const fs::path& p) {
  return p.is_absolute() || p.generic_string().find("..") != std::string::npos;
}

// The journal's entries; nullopt when it is torn or not one of ours. `temporaries` collects the
// temporary files and second names of every line that could be read, so that even a torn
// journal's files can be removed. A whole undo line after the end line says that the change is to
// be put back.
std::optional<Journal> decode(std::string_view text, std::vector<fs::path>& temporaries) {
  const bool first = text.rfind(kJournalHeaderV1, 0) == 0;
  if (!first && text.rfind(kJournalHeader, 0) != 0) return std::nullopt;
  Journal journal;
  std::size_t pos = kJournalHeader.size();
  while (pos < text.size()) {
    const std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(pos, end - pos);
    const auto f = split(line, '\t');
    Entry e;
    e.op = line.empty() ? '?' : line[0];
    if (e.op == 'E' && f.size() == 2) {
      const auto sum = number(f[1], 16);
      if (!sum || *sum != detail::contentChecksum(text.substr(0, pos))) return std::nullopt;
      // After the end only the undo line; torn by a crash, it did not decide anything.
      const std::string_view after = text.substr(end + 1);
      if (!after.empty() && (first || after[0] != 'U')) return std::nullopt;
      if (after.size() == 20 && after.substr(0, 2) == "U\t" && after.back() == '\n') {
        const auto undoSum = number(after.substr(2, 16), 16);
        journal.undo = undoSum && *undoSum == detail::contentChecksum(text.substr(0, end + 1));
      }
      return journal;
    }
    // The first version kept nothing of the old files: one field fewer.
    const std::size_t extra = first ? 0 : 1;
    std::string_view old;
    if (e.op == 'R' && f.size() == 5 + extra) {
      const auto size = number(f[1], 10);
      const auto sum = number(f[2], 16);
      if (!first) old = f[3];
      e.temporary = std::string(f[3 + extra]);
      e.target = std::string(f[4 + extra]);
      if (detail::isTemporaryName(e.temporary.filename().string())) temporaries.push_back(e.temporary);
      if (!size || !sum) return std::nullopt;
      e.size = *size;
      e.checksum = *sum;
    } else if (e.op == 'A' && f.size() == 4 + extra && f[2].size() % 2 == 0) {
      const auto offset = number(f[1], 10);
      if (!offset) return std::nullopt;
      e.offset = *offset;
      for (std::size_t i = 0; i < f[2].size(); i += 2) {
        const auto byte = number(f[2].substr(i, 2), 16);
        if (!byte) return std::nullopt;
        e.bytes += static_cast<char>(*byte);
      }
      if (!first) old = f[3];
      e.target = std::string(f[3 + extra]);
    } else if (e.op == 'D' && f.size() == 2 + extra) {
      if (!first) old = f[1];
      e.target = std::string(f[1 + extra]);
    } else {
      return std::nullopt;
    }
    if (!first) {
      const auto decoded = decodeOld(old);
      if (!decoded) return std::nullopt;
      e.old = *decoded;
      if (e.old.kind == Old::Kind::Linked) temporaries.push_back(e.old.backup);
    }
    if (e.target.empty() || unsafe(e.target) || unsafe(e.temporary) || unsafe(e.old.backup))
      return std::nullopt;
    journal.entries.push_back(std::move(e));
    pos = end + 1;
  }
  return std::nullopt;
}

// One sync of a file (by its open descriptor) or a folder; the hook sees each before any runs.
struct SyncJob {
  int fd = -1;
  fs::path path;
};

// Runs the syncs side by side, so that the disk flushes them together instead of one after
// another. Returns the index of the first that failed and its errno, or -1.
std::pair<int, int> syncAll(const std::vector<SyncJob>& jobs) {
  std::vector<int> errors(jobs.size(), 0);
  for (std::size_t i = 0; i < jobs.size(); ++i)
    errors[i] = detail::injectedError(detail::FileOp::Sync, jobs[i].path);
  auto run = [&](std::size_t i) {
    if (errors[i]) return;
    if (jobs[i].fd >= 0) {
      errors[i] = ::fdatasync(jobs[i].fd) == 0 ? 0 : errno;
      return;
    }
    const int fd = ::open(jobs[i].path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      errors[i] = errno;
      return;
    }
    // Some file systems cannot sync a folder; its entries are then as safe as they can be made.
    if (::fsync(fd) != 0 && errno != EINVAL) errors[i] = errno;
    ::close(fd);
  };
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < jobs.size(); ++i) threads.emplace_back(run, i);
  if (!jobs.empty()) run(0);
  for (auto& t : threads) t.join();
  for (std::size_t i = 0; i < jobs.size(); ++i)
    if (errors[i]) return {static_cast<int>(i), errors[i]};
  return {-1, 0};
}

void addFolder(std::vector<SyncJob>& jobs, std::set<fs::path>& seen, const fs::path& folder) {
  if (seen.insert(folder).second) jobs.push_back({-1, folder});
}

bool entryExists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// The bytes of a host file; nullopt when it cannot be read.
std::optional<std::string> readHost(const fs::path& host) {
  const int raw = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (raw < 0) return std::nullopt;
  Fd fd(raw);
  std::string bytes;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
}

// count bytes of a host file from offset; nullopt when it cannot be read or is shorter.
std::optional<std::string> readHostRange(const fs::path& host, std::uint64_t offset, std::size_t count) {
  const int raw = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (raw < 0) return std::nullopt;
  Fd fd(raw);
  std::string bytes(count, '\0');
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = ::pread(fd.get(), bytes.data() + got, count - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    got += static_cast<std::size_t>(n);
  }
  return bytes;
}

std::optional<struct stat> statOf(const fs::path& host) {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) return std::nullopt;
  return st;
}

std::uint64_t modifiedNs(const struct stat& st) {
  return static_cast<std::uint64_t>(st.st_mtim.tv_sec) * 1000000000u +
         static_cast<std::uint64_t>(st.st_mtim.tv_nsec);
}

// True when the host file holds exactly `size` bytes of this checksum.
bool holds(const fs::path& host, std::uint64_t size, std::uint64_t checksum) {
  const auto st = statOf(host);
  if (!st || !S_ISREG(st->st_mode) || static_cast<std::uint64_t>(st->st_size) != size) return false;
  const auto bytes = readHost(host);
  return bytes && bytes->size() == size && detail::contentChecksum(*bytes) == checksum;
}

// The same file: one inode, or (a copy of the data root that did not keep the second names as
// links) the same bytes.
bool sameFile(const fs::path& a, const fs::path& b) {
  const auto sa = statOf(a), sb = statOf(b);
  if (!sa || !sb) return false;
  if (sa->st_dev == sb->st_dev && sa->st_ino == sb->st_ino) return true;
  if (sa->st_size != sb->st_size) return false;
  const auto x = readHost(a), y = readHost(b);
  return x && y && *x == *y;
}

// What a failed step names: the file (its Windows path when it has one) and the errno.
struct Failure {
  std::string file;
  int error = 0;
  explicit operator bool() const { return error != 0; }
};

std::string windowsName(const fs::path& host) {
  try {
    return toWindows(host);
  } catch (const IoError&) {
    return host.string();
  }
}

Failure failed(const fs::path& host, int error) {
  return {windowsName(host), error};
}

// What a carried-out change still has to make durable: the folders whose entries changed and
// the files written in place (their descriptors stay open until synced).
struct Unsynced {
  std::vector<SyncJob> syncs;
  std::vector<Fd> written;
  std::set<fs::path> folders;

  void folder(const fs::path& f) { addFolder(syncs, folders, f); }
  void file(Fd fd, const fs::path& path) {
    syncs.push_back({fd.get(), path});
    written.push_back(std::move(fd));
  }
  void take(Unsynced&& other) {
    for (SyncJob& job : other.syncs) syncs.push_back(std::move(job));
    for (Fd& fd : other.written) written.push_back(std::move(fd));
    other.syncs.clear();
    other.written.clear();
  }
};

Failure appendAt(const fs::path& target, const Entry& e, Unsynced& unsynced) {
  const bool created = !entryExists(target);
  if (const int error = detail::injectedError(detail::FileOp::Write, target)) return failed(target, error);
  Fd fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
  if (fd.get() < 0) return failed(target, errno);
  std::size_t done = 0;
  while (done < e.bytes.size()) {
    const ssize_t n =
        ::pwrite(fd.get(), e.bytes.data() + done, e.bytes.size() - done, static_cast<off_t>(e.offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return failed(target, n < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(n);
  }
  unsynced.file(std::move(fd), target);
  if (created) {
    detail::noteEntryAdded(target);
    unsynced.folder(target.parent_path());
  }
  return {};
}

// Carries out decided entries as this process has just decided them; a step done by an earlier
// attempt is passed over (a renamed file's temporary file is gone, a deleted file is missing, an
// append writes the same bytes at the same place again).
Failure carryOut(const std::vector<Entry>& entries, Unsynced& unsynced) {
  const fs::path root = dataRoot();
  for (const Entry& e : entries) {
    const fs::path target = root / e.target;
    if (e.op == 'R') {
      const fs::path temporary = root / e.temporary;
      if (!entryExists(temporary)) continue;
      if (const int error = detail::renameEntry(temporary, target)) return failed(target, error);
      unsynced.folder(target.parent_path());
    } else if (e.op == 'A') {
      if (Failure f = appendAt(target, e, unsynced)) return f;
    } else {
      if (!entryExists(target)) continue;
      if (const int error = detail::unlinkEntry(target); error && error != ENOENT)
        return failed(target, error);
      unsynced.folder(target.parent_path());
    }
  }
  return {};
}

Failure syncCarriedOut(const Unsynced& unsynced) {
  if (const auto [index, error] = syncAll(unsynced.syncs); index >= 0)
    return failed(unsynced.syncs[static_cast<std::size_t>(index)].path, error);
  return {};
}

// Where a target stands against its journal entry: as the journal found it, as the change makes
// it, or neither (written by someone after the journal).
enum class Found { Old, New, Changed };

bool isOld(const Old& old, const fs::path& target, const fs::path& root) {
  switch (old.kind) {
    case Old::Kind::Unknown:
      return true;
    case Old::Kind::Absent:
      return !entryExists(target);
    case Old::Kind::Linked: {
      const auto st = statOf(target);
      if (!st || static_cast<std::uint64_t>(st->st_size) != old.size || modifiedNs(*st) != old.modified)
        return false;
      const fs::path backup = root / old.backup;
      if (entryExists(backup)) return sameFile(target, backup);
      // Put back already: the old file is in place under its own name again.
      return static_cast<std::uint64_t>(st->st_ino) == old.inode;
    }
    case Old::Kind::Summed:
      return holds(target, old.size, old.checksum);
  }
  return false;
}

Found find(const Entry& e, const fs::path& root) {
  const fs::path target = root / e.target;
  if (e.op == 'R') {
    if (holds(target, e.size, e.checksum)) return Found::New;
    return isOld(e.old, target, root) ? Found::Old : Found::Changed;
  }
  if (e.op == 'D') {
    if (!entryExists(target)) return Found::New;
    return e.old.kind != Old::Kind::Absent && isOld(e.old, target, root) ? Found::Old : Found::Changed;
  }
  // An append: the record before it unchanged, and the file ending with the new record or
  // anywhere within its place (a record torn by a crash).
  if (e.old.kind == Old::Kind::Unknown) return Found::Old;
  const auto st = statOf(target);
  if (!st) return e.old.kind == Old::Kind::Absent ? Found::Old : Found::Changed;
  const std::uint64_t size = static_cast<std::uint64_t>(st->st_size);
  if (size < e.offset) return Found::Changed;
  if (e.old.kind == Old::Kind::Summed) {
    const std::size_t before = static_cast<std::size_t>(std::min<std::uint64_t>(e.offset, e.bytes.size()));
    const auto previous = readHostRange(target, e.offset - before, before);
    if (!previous || detail::contentChecksum(*previous) != e.old.checksum) return Found::Changed;
  }
  const std::uint64_t end = e.offset + e.bytes.size();
  if (size == end && readHostRange(target, e.offset, e.bytes.size()) == e.bytes) return Found::New;
  return size < end ? Found::Old : Found::Changed;
}

// What settling a journal did.
struct Settled {
  enum class Outcome { CarriedForward, RolledBack, Dropped, Failed } outcome = Outcome::Failed;
  Failure failure;
  std::vector<fs::path> targets;    // every target the journal names (host paths)
  std::vector<fs::path> touched;    // the targets it changed
  std::vector<fs::path> conflicts;  // the targets kept because they were written after the journal
};

// One entry carried forward or put back, as the target is found.
Failure settleEntry(const Entry& e, bool undo, const fs::path& root, Unsynced& unsynced, Settled& settled) {
  const fs::path target = root / e.target;
  const Found found = find(e, root);
  if (found == Found::Changed) {
    settled.conflicts.push_back(target);
    return {};
  }
  if (found == (undo ? Found::Old : Found::New)) return {};
  settled.touched.push_back(target);
  if (!undo) {
    if (e.op == 'R') {
      const fs::path temporary = root / e.temporary;
      if (!entryExists(temporary)) return failed(target, ENOENT);
      if (const int error = detail::renameEntry(temporary, target)) return failed(target, error);
      unsynced.folder(target.parent_path());
    } else if (e.op == 'A') {
      return appendAt(target, e, unsynced);
    } else {
      if (const int error = detail::unlinkEntry(target); error && error != ENOENT)
        return failed(target, error);
      unsynced.folder(target.parent_path());
    }
    return {};
  }
  // Putting back needs the old file: its second name, or nothing for a file the change created.
  if (e.op == 'A') {
    if (e.old.kind == Old::Kind::Absent) {
      if (const int error = detail::unlinkEntry(target); error && error != ENOENT)
        return failed(target, error);
      unsynced.folder(target.parent_path());
      return {};
    }
    if (const int error = detail::injectedError(detail::FileOp::Write, target)) return failed(target, error);
    Fd fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    if (fd.get() < 0 || ::ftruncate(fd.get(), static_cast<off_t>(e.offset)) != 0)
      return failed(target, errno);
    unsynced.file(std::move(fd), target);
    return {};
  }
  if (e.old.kind == Old::Kind::Absent) {
    if (const int error = detail::unlinkEntry(target); error && error != ENOENT) return failed(target, error);
  } else if (e.old.kind == Old::Kind::Linked) {
    if (const int error = detail::renameEntry(root / e.old.backup, target)) return failed(target, error);
  } else {
    return failed(target, ENOTSUP);  // the old content is not at hand
  }
  unsynced.folder(target.parent_path());
  return {};
}

// Appends the line that decides to put the change back; the journal is whole without it.
int markUndo(const fs::path& journal, const std::string& text) {
  const std::string line = "U\t" + hex(detail::contentChecksum(text)) + "\n";
  if (const int error = detail::injectedError(detail::FileOp::Write, journal)) return error;
  Fd fd(::open(journal.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
  if (fd.get() < 0) return errno;
  if (::write(fd.get(), line.data(), line.size()) != static_cast<ssize_t>(line.size()))
    return errno ? errno : EIO;
  if (const int error = detail::injectedError(detail::FileOp::Sync, journal)) return error;
  return ::fdatasync(fd.get()) == 0 ? 0 : errno;
}

// Finishes, puts back (when the journal says so, or `undo`) or drops the change a journal names.
Settled settleJournal(const fs::path& journal, bool undo) {
  Settled settled;
  const fs::path root = dataRoot();
  const auto text = readHost(journal);
  if (!text) {
    settled.failure = {journal.string(), errno ? errno : EIO};
    return settled;
  }
  std::vector<fs::path> temporaries;
  const auto decoded = decode(*text, temporaries);
  bool decided = decoded.has_value();
  bool markIt = false;
  if (decided) {
    for (const Entry& e : decoded->entries) settled.targets.push_back(root / e.target);
    if (decoded->undo) {
      undo = true;
    } else if (undo) {
      // Asked by this process, which decided the change. A file it replaced or deleted without a
      // second name cannot be put back: the change is finished instead.
      for (const Entry& e : decoded->entries)
        if (e.op != 'A' && e.old.kind != Old::Kind::Linked && e.old.kind != Old::Kind::Absent &&
            find(e, root) == Found::New)
          undo = false;
      markIt = undo;
    } else {
      // The change was decided when every new file is whole, still temporary or already in
      // place. A target written after the journal says nothing either way; a temporary file that
      // is torn, or missing while its target is still the old one, says that the journal reached
      // the disk but the new file did not.
      for (const Entry& e : decoded->entries) {
        if (e.op != 'R' || holds(root / e.temporary, e.size, e.checksum)) continue;
        if (entryExists(root / e.temporary) || find(e, root) == Found::Old) {
          decided = false;
          break;
        }
      }
    }
  }
  if (decided) {
    if (markIt) {
      if (const int error = markUndo(journal, *text)) {
        settled.failure = failed(journal, error);
        return settled;
      }
    }
    Unsynced unsynced;
    std::vector<const Entry*> order;
    for (const Entry& e : decoded->entries) order.push_back(&e);
    if (undo) std::reverse(order.begin(), order.end());
    for (const Entry* e : order) {
      settled.failure = settleEntry(*e, undo, root, unsynced, settled);
      if (settled.failure) return settled;
    }
    // Steps done before may not have reached the disk (their syncs failed, or the power went):
    // every folder and log the change names is synced before its journal goes.
    for (const Entry& e : decoded->entries) {
      const fs::path target = root / e.target;
      unsynced.folder(target.parent_path());
      if (e.op != 'A') continue;
      if (Fd fd(::open(target.c_str(), O_RDONLY | O_CLOEXEC)); fd.get() >= 0)
        unsynced.file(std::move(fd), target);
    }
    settled.failure = syncCarriedOut(unsynced);
    if (settled.failure) return settled;
  }
  // Temporary files and second names are no longer needed once the change is finished, put back
  // or dropped.
  for (const fs::path& t : temporaries)
    if (entryExists(root / t)) detail::unlinkEntry(root / t);
  if (const int error = detail::unlinkEntry(journal); error && error != ENOENT) {
    settled.failure = {journal.string(), error};
    return settled;
  }
  settled.outcome = !decided ? Settled::Outcome::Dropped
                    : undo   ? Settled::Outcome::RolledBack
                             : Settled::Outcome::CarriedForward;
  return settled;
}

// The journals of this process that are left: a change that could be neither finished nor put
// back, or one whose last syncs failed beside the program. Each is settled before the files it
// names are written again.
class Unfinished {
 public:
  void add(fs::path journal, bool undo, std::vector<fs::path> targets) {
    std::lock_guard lock(mutex_);
    journals_.push_back({std::move(journal), undo, std::move(targets)});
    any_ = true;
  }
  bool any() const { return any_.load(); }

  // Settles every journal left; returns the targets still held back by one that stays, and those
  // the settling changed.
  void settle(std::vector<fs::path>& heldBack, std::vector<fs::path>& touched) {
    std::vector<Left> journals;
    {
      std::lock_guard lock(mutex_);
      journals.swap(journals_);
    }
    std::vector<Left> still;
    for (Left& left : journals) {
      if (!entryExists(left.journal)) continue;  // settled by the recovery already
      const Settled s = settleJournal(left.journal, left.undo);
      touched.insert(touched.end(), s.touched.begin(), s.touched.end());
      if (s.outcome == Settled::Outcome::Failed) {
        // Its own list of targets: a journal that cannot be read names none.
        heldBack.insert(heldBack.end(), left.targets.begin(), left.targets.end());
        still.push_back(std::move(left));
      }
    }
    std::lock_guard lock(mutex_);
    for (Left& left : still) journals_.push_back(std::move(left));
    any_ = !journals_.empty();
  }

  bool undoWanted(const fs::path& journal) {
    std::lock_guard lock(mutex_);
    for (const Left& left : journals_)
      if (left.journal == journal) return left.undo;
    return false;
  }
  bool holds(const fs::path& journal) {
    std::lock_guard lock(mutex_);
    return std::any_of(journals_.begin(), journals_.end(),
                       [&](const Left& left) { return left.journal == journal; });
  }
  void forget(const fs::path& journal) {
    std::lock_guard lock(mutex_);
    std::erase_if(journals_, [&](const Left& left) { return left.journal == journal; });
    any_ = !journals_.empty();
  }

  // `ours`: the journal was left by a failure of this run, not by a crash.
  static void count(const Settled& s, bool ours, RecoveryReport& report) {
    switch (s.outcome) {
      case Settled::Outcome::CarriedForward:
        ++report.carriedForward;
        break;
      case Settled::Outcome::RolledBack:
        ++report.rolledBack;
        break;
      case Settled::Outcome::Dropped:
        ++report.droppedUndecided;
        break;
      case Settled::Outcome::Failed:
        report.failures.push_back(s.failure.file);
        if (ours) report.failedInThisRun.push_back(s.failure.file);
        break;
    }
    for (const fs::path& c : s.conflicts) report.conflicts.push_back(windowsName(c));
  }

 private:
  struct Left {
    fs::path journal;
    bool undo;  // the caller was told that the change failed: it is put back, not finished
    std::vector<fs::path> targets;
  };
  std::mutex mutex_;
  std::vector<Left> journals_;
  std::atomic<bool> any_{false};
};

Unfinished& unfinished() {
  static Unfinished instance;
  return instance;
}

// The last syncs of a commit and the removal of its journal and second names run beside the
// program: the change is decided and on disk in its journal, so nothing waits for them but the
// next change, the recovery and the end of the program.
class Finishing {
 public:
  ~Finishing() { wait(); }
  void start(Unsynced unsynced, fs::path journal, std::vector<fs::path> backups,
             std::vector<fs::path> targets) {
    wait();
    thread_ = std::thread([u = std::move(unsynced), j = std::move(journal), b = std::move(backups),
                           t = std::move(targets)]() mutable {
      if (syncCarriedOut(u)) {
        // The change is made durable again before the files it names are written again.
        unfinished().add(j, false, std::move(t));
        return;
      }
      ::unlink(j.c_str());
      for (const fs::path& backup : b)
        if (::unlink(backup.c_str()) == 0) detail::noteEntryRemoved(backup);
    });
  }
  void wait() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

Finishing& finishing() {
  static Finishing* f = [] {
    unfinished();  // made first, so that it outlives the thread this one waits for at the end
    static Finishing instance;
    // A forked child has no copy of the thread: the parent finishes first.
    ::pthread_atfork([] { finishing().wait(); }, nullptr, nullptr);
    return &instance;
  }();
  return *f;
}

// Settles what this process left unfinished; throws for the first of `paths` that is still held
// back by it (HeldBack) or that the settling changed (ChangedBySettling).
void settleBefore(const std::vector<fs::path>& hosts, const std::vector<std::string>& paths) {
  finishing().wait();
  if (!unfinished().any()) return;
  std::vector<fs::path> heldBack, touched;
  unfinished().settle(heldBack, touched);
  for (std::size_t i = 0; i < hosts.size(); ++i) {
    const auto hit = [&](const fs::path& p) { return p == hosts[i]; };
    if (std::any_of(heldBack.begin(), heldBack.end(), hit)) throw HeldBack(paths[i]);
    if (std::any_of(touched.begin(), touched.end(), hit)) throw ChangedBySettling(paths[i]);
  }
}

// A second name of an existing target, so that its old content stays at hand until the change is
// finished; in its place the content's size and checksum where the file system has no such names.
Old keepOld(const fs::path& target, const std::string& path, std::vector<fs::path>& backups) {
  Old old;
  const auto st = statOf(target);
  if (!st) {
    old.kind = Old::Kind::Absent;
    return old;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path backup = target.parent_path() / detail::temporaryName();
    int error = detail::injectedError(detail::FileOp::Link, backup);
    if (!error && ::link(target.c_str(), backup.c_str()) != 0) error = errno;
    if (error == EEXIST) continue;
    if (error) break;
    detail::noteEntryAdded(backup);
    backups.push_back(backup);
    old.kind = Old::Kind::Linked;
    old.backup = relative(backup, path);
    old.inode = static_cast<std::uint64_t>(st->st_ino);
    old.size = static_cast<std::uint64_t>(st->st_size);
    old.modified = modifiedNs(*st);
    return old;
  }
  const auto bytes = readHost(target);
  if (!bytes) throw IoError(detail::ioCodeFromErrno(errno ? errno : EIO, false), path);
  old.kind = Old::Kind::Summed;
  old.size = bytes->size();
  old.checksum = detail::contentChecksum(*bytes);
  return old;
}

}  // namespace

namespace detail {

void beforeChange(const fs::path& host) {
  if (!unfinished().any()) return;
  settleBefore({host}, {windowsName(host)});
}

}  // namespace detail

void FileCommit::write(const std::string& path, std::string bytes) {
  steps_.push_back({Kind::Write, path, std::move(bytes)});
}

void FileCommit::appendRecord(const std::string& path, std::string record) {
  steps_.push_back({Kind::Append, path, std::move(record)});
}

void FileCommit::remove(const std::string& path) {
  steps_.push_back({Kind::Remove, path, {}});
}

void FileCommit::run() {
  if (steps_.empty()) return;
  finishing().wait();

  struct Planned {
    const Step* step;
    fs::path host;
    fs::path temporary;
    Fd fd;
    bool skip = false;
  };
  std::vector<Planned> plan;
  std::vector<fs::path> folders;
  for (const Step& step : steps_) {
    Planned p{&step, toHost(step.path), {}, Fd(), false};
    const fs::path folder = p.host.parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
      if (step.kind == Kind::Remove) continue;  // nothing to delete
      throw IoError(3, step.path);
    }
    const fs::file_status status = fs::symlink_status(p.host, ec);
    if (fs::is_directory(status)) throw IoError(5, step.path);
    if (step.kind == Kind::Remove && !fs::exists(status)) continue;
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    plan.push_back(std::move(p));
  }
  // A change of this process that an earlier failure left half done comes first.
  if (unfinished().any()) {
    std::vector<fs::path> hosts;
    std::vector<std::string> paths;
    for (const Planned& p : plan) {
      hosts.push_back(p.host);
      paths.push_back(p.step->path);
    }
    settleBefore(hosts, paths);
  }
  for (const fs::path& folder : folders) {
    const int injected = detail::injectedError(detail::FileOp::CheckWritable, folder);
    if (injected || ::access(folder.c_str(), W_OK | X_OK) != 0) throw FolderNotWritable(toWindows(folder));
  }
  if (plan.empty()) return;
  if (plan.size() == 1 && plan[0].step->kind == Kind::Write) {
    replaceFile(plan[0].step->path, plan[0].step->bytes);
    return;
  }

  // Stage: the new contents as temporary files and the old ones under second names, removed
  // again unless the change is decided.
  struct Staged {
    std::vector<fs::path> files;
    std::vector<fs::path> backups;
    bool decided = false;
    ~Staged() {
      if (decided) return;
      for (const fs::path& f : files) ::unlink(f.c_str());
      for (const fs::path& f : backups)
        if (::unlink(f.c_str()) == 0) detail::noteEntryRemoved(f);
    }
  } staged;
  std::vector<Entry> entries;
  std::vector<SyncJob> syncs;
  std::set<fs::path> syncedFolders;
  for (Planned& p : plan) {
    Entry e;
    e.target = relative(p.host, p.step->path);
    if (p.step->kind == Kind::Write) {
      p.fd = Fd(detail::createTemporary(p.host.parent_path(), p.host, p.step->path, p.temporary));
      staged.files.push_back(p.temporary);
      const std::string& bytes = p.step->bytes;
      std::size_t done = 0;
      while (done < bytes.size()) {
        int injected = detail::injectedError(detail::FileOp::Write, p.temporary);
        const ssize_t n = injected ? -1 : ::write(p.fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && !injected && errno == EINTR) continue;
        if (n <= 0)
          throw IoError(n == 0 ? 101 : detail::ioCodeFromErrno(injected ? injected : errno, true),
                        p.step->path);
        done += static_cast<std::size_t>(n);
      }
      // Start the write-back now, so that the syncs below find most of it done.
      ::sync_file_range(p.fd.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
      e.op = 'R';
      e.temporary = relative(p.temporary, p.step->path);
      e.size = bytes.size();
      e.checksum = detail::contentChecksum(bytes);
      e.old = keepOld(p.host, p.step->path, staged.backups);
      syncs.push_back({p.fd.get(), p.temporary});
      addFolder(syncs, syncedFolders, p.host.parent_path());
    } else if (p.step->kind == Kind::Append) {
      const auto st = statOf(p.host);
      const std::uint64_t whole = st ? static_cast<std::uint64_t>(st->st_size) : 0;
      const std::uint64_t recordSize = std::max<std::uint64_t>(p.step->bytes.size(), 1);
      e.op = 'A';
      e.offset = whole - whole % recordSize;
      e.bytes = p.step->bytes;
      if (!st) {
        e.old.kind = Old::Kind::Absent;
      } else {
        // The record before the new one tells the log apart from one written anew since.
        const std::size_t before =
            static_cast<std::size_t>(std::min<std::uint64_t>(e.offset, e.bytes.size()));
        const auto previous = readHostRange(p.host, e.offset - before, before);
        if (!previous) throw IoError(detail::ioCodeFromErrno(errno ? errno : EIO, false), p.step->path);
        e.old.kind = Old::Kind::Summed;
        e.old.size = whole;
        e.old.checksum = detail::contentChecksum(*previous);
      }
    } else {
      e.op = 'D';
      e.old = keepOld(p.host, p.step->path, staged.backups);
      addFolder(syncs, syncedFolders, p.host.parent_path());
    }
    entries.push_back(std::move(e));
  }

  // Decide: the journal and the new contents reach the disk together.
  const fs::path journal = newJournalPath();
  const std::string text = encode(entries);
  const int injected = detail::injectedError(detail::FileOp::Create, journal);
  Fd journalFd(injected ? -1 : ::open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (journalFd.get() < 0)
    throw IoError(detail::ioCodeFromErrno(injected ? injected : errno, true), steps_.front().path);
  staged.files.push_back(journal);
  for (std::size_t done = 0; done < text.size();) {
    const int injected = detail::injectedError(detail::FileOp::Write, journal);
    const ssize_t n = injected ? -1 : ::write(journalFd.get(), text.data() + done, text.size() - done);
    if (n < 0 && !injected && errno == EINTR) continue;
    if (n <= 0)
      throw IoError(n == 0 ? 101 : detail::ioCodeFromErrno(injected ? injected : errno, true),
                    steps_.front().path);
    done += static_cast<std::size_t>(n);
  }
  syncs.push_back({journalFd.get(), journal});
  addFolder(syncs, syncedFolders, journal.parent_path());
  if (const auto [index, error] = syncAll(syncs); index >= 0) {
    // Name the file the practitioner knows rather than a temporary one.
    std::string file = steps_.front().path;
    for (const Planned& p : plan)
      if (p.temporary == syncs[static_cast<std::size_t>(index)].path) file = p.step->path;
    throw IoError(detail::ioCodeFromErrno(error, true), file);
  }
  staged.decided = true;

  std::vector<fs::path> targets;
  for (Planned& p : plan) {
    p.fd = Fd();
    targets.push_back(p.host);
  }
  journalFd = Fd();
  Unsynced unsynced;
  if (const Failure failure = carryOut(entries, unsynced)) {
    // Once more, then back to the old files: the caller is told that the change failed, so it
    // must not turn up later, nor stand half done under what the program writes next.
    Unsynced again;
    if (carryOut(entries, again)) {
      unsynced = Unsynced();
      again = Unsynced();
      const Settled back = settleJournal(journal, true);
      const int code = detail::ioCodeFromErrno(failure.error, true);
      switch (back.outcome) {
        case Settled::Outcome::RolledBack:
          throw IoError(code, failure.file);
        case Settled::Outcome::CarriedForward:
          // An old file without a second name could not be put back, and finishing the change
          // worked this time: it landed whole, and the caller must not be told otherwise.
          return;
        default:
          unfinished().add(journal, true, targets);
          throw ChangeLeftUnfinished(code, failure.file);
      }
    }
    unsynced.take(std::move(again));
  }
  // The last syncs and the removal of the journal (which needs no sync: a journal found again is
  // carried out again, which changes nothing) and of the second names run beside the program.
  // They call no hook, so that a test's count of changes stays in order.
  finishing().start(std::move(unsynced), journal, std::move(staged.backups), std::move(targets));
}

void waitForCommits() {
  finishing().wait();
}

RecoveryReport recoverInterruptedCommits() {
  finishing().wait();
  RecoveryReport report;
  std::error_code ec;
  std::vector<fs::path> journals;
  for (fs::directory_iterator it(dataRoot(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(kJournalPrefix, 0) == 0 && detail::leftByEndedProcess(name, kJournalPrefix))
      journals.push_back(it->path());
  }
  std::sort(journals.begin(), journals.end());
  for (const fs::path& journal : journals) {
    const bool ours = unfinished().holds(journal);
    const Settled settled = settleJournal(journal, unfinished().undoWanted(journal));
    if (settled.outcome != Settled::Outcome::Failed) unfinished().forget(journal);
    Unfinished::count(settled, ours, report);
  }
  return report;
}

}  // namespace sys
