#include "sys/file_commit.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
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
constexpr std::string_view kJournalHeader = "nvt-journal 1\n";

// One decided step as the journal names it; paths relative to the data root.
struct Entry {
  char op = 'D';               // R rename a new file into place, A append, D delete
  fs::path temporary;          // R
  fs::path target;             // all
  std::uint64_t size = 0;      // R: size of the new file
  std::uint64_t checksum = 0;  // R
  std::uint64_t offset = 0;    // A
  std::string bytes;           // A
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

fs::path journalPath() {
  return dataRoot() / (std::string(kJournalPrefix) + std::to_string(::getpid()));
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

std::string encode(const std::vector<Entry>& entries) {
  std::string text(kJournalHeader);
  for (const Entry& e : entries) {
    switch (e.op) {
      case 'R':
        text += "R\t" + std::to_string(e.size) + '\t' + hex(e.checksum) + '\t' +
                e.temporary.generic_string() + '\t' + e.target.generic_string() + '\n';
        break;
      case 'A': {
        std::string bytes;
        for (unsigned char c : e.bytes) bytes += hex(c).substr(14);
        text += "A\t" + std::to_string(e.offset) + '\t' + bytes + '\t' + e.target.generic_string() + '\n';
        break;
      }
      default:
        text += "D\t" + e.target.generic_string() + '\n';
    }
  }
  text += "E\t" + hex(detail::contentChecksum(text)) + '\n';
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

// The entries of a whole journal; nullopt when it is torn or not one of ours. `temporaries`
// collects the temporary files of every line that could be read, so that even a torn journal's
// files can be removed.
std::optional<std::vector<Entry>> decode(std::string_view text, std::vector<fs::path>& temporaries) {
  if (text.rfind(kJournalHeader, 0) != 0) return std::nullopt;
  std::vector<Entry> entries;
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
      if (!sum || *sum != detail::contentChecksum(text.substr(0, pos)) || end + 1 != text.size())
        return std::nullopt;
      return entries;
    }
    if (e.op == 'R' && f.size() == 5) {
      const auto size = number(f[1], 10);
      const auto sum = number(f[2], 16);
      e.temporary = std::string(f[3]);
      e.target = std::string(f[4]);
      if (detail::isTemporaryName(e.temporary.filename().string())) temporaries.push_back(e.temporary);
      if (!size || !sum) return std::nullopt;
      e.size = *size;
      e.checksum = *sum;
    } else if (e.op == 'A' && f.size() == 4 && f[2].size() % 2 == 0) {
      const auto offset = number(f[1], 10);
      if (!offset) return std::nullopt;
      e.offset = *offset;
      for (std::size_t i = 0; i < f[2].size(); i += 2) {
        const auto byte = number(f[2].substr(i, 2), 16);
        if (!byte) return std::nullopt;
        e.bytes += static_cast<char>(*byte);
      }
      e.target = std::string(f[3]);
    } else if (e.op == 'D' && f.size() == 2) {
      e.target = std::string(f[1]);
    } else {
      return std::nullopt;
    }
    const std::string check = e.target.generic_string() + "/" + e.temporary.generic_string();
    if (e.target.empty() || e.target.is_absolute() || check.find("..") != std::string::npos)
      return std::nullopt;
    entries.push_back(std::move(e));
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

// A file's size and checksum as the journal compares them; nullopt when it cannot be read.
std::optional<std::pair<std::uint64_t, std::uint64_t>> fileChecksum(const fs::path& host) {
  const auto bytes = readHost(host);
  if (!bytes) return std::nullopt;
  return std::pair{static_cast<std::uint64_t>(bytes->size()), detail::contentChecksum(*bytes)};
}

// What failed: the file (its Windows path when it has one) and the errno.
struct Failure {
  std::string file;
  int error = 0;
  explicit operator bool() const { return error != 0; }
};

Failure failed(const fs::path& host, int error) {
  try {
    return {toWindows(host), error};
  } catch (const IoError&) {
    return {host.string(), error};
  }
}

// What a carried-out change still has to make durable: the folders whose entries changed and
// the logs appended to (their descriptors stay open until synced).
struct Unsynced {
  std::vector<SyncJob> syncs;
  std::vector<Fd> appended;
};

// Carries out decided entries; each step may have been done already by an earlier attempt.
Failure carryOut(const std::vector<Entry>& entries, Unsynced& unsynced) {
  const fs::path root = dataRoot();
  std::vector<SyncJob>& syncs = unsynced.syncs;
  std::set<fs::path> folders;
  std::vector<Fd>& appended = unsynced.appended;
  auto failure = failed;
  for (const Entry& e : entries) {
    const fs::path target = root / e.target;
    if (e.op == 'R') {
      const fs::path temporary = root / e.temporary;
      if (!entryExists(temporary)) continue;  // renamed by an earlier attempt
      if (const int error = detail::renameEntry(temporary, target)) return failure(target, error);
      addFolder(syncs, folders, target.parent_path());
    } else if (e.op == 'A') {
      const bool created = !entryExists(target);
      if (const int error = detail::injectedError(detail::FileOp::Write, target))
        return failure(target, error);
      Fd fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
      if (fd.get() < 0) return failure(target, errno);
      std::size_t done = 0;
      while (done < e.bytes.size()) {
        const ssize_t n = ::pwrite(fd.get(), e.bytes.data() + done, e.bytes.size() - done,
                                   static_cast<off_t>(e.offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return failure(target, n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
      }
      syncs.push_back({fd.get(), target});
      appended.push_back(std::move(fd));
      if (created) {
        detail::noteEntryAdded(target);
        addFolder(syncs, folders, target.parent_path());
      }
    } else {
      if (!entryExists(target)) continue;
      if (const int error = detail::unlinkEntry(target); error && error != ENOENT)
        return failure(target, error);
      addFolder(syncs, folders, target.parent_path());
    }
  }
  return {};
}

Failure syncCarriedOut(const Unsynced& unsynced) {
  if (const auto [index, error] = syncAll(unsynced.syncs); index >= 0)
    return failed(unsynced.syncs[static_cast<std::size_t>(index)].path, error);
  return {};
}

// The last syncs of a commit and the removal of its journal run beside the program: the change
// is decided and on disk in its journal, so nothing waits for them but the next change, the
// recovery and the end of the program.
class Finishing {
 public:
  ~Finishing() { wait(); }
  void start(Unsynced unsynced, fs::path journal) {
    wait();
    thread_ = std::thread([u = std::move(unsynced), j = std::move(journal)] {
      // A failed sync leaves the journal: the change is made durable again before the next one.
      if (!syncCarriedOut(u)) ::unlink(j.c_str());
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
    static Finishing instance;
    // A forked child has no copy of the thread: the parent finishes first.
    ::pthread_atfork([] { finishing().wait(); }, nullptr, nullptr);
    return &instance;
  }();
  return *f;
}

enum class Outcome { CarriedForward, Dropped, Failed };

// Finishes or drops the change a journal names; failure gets what went wrong.
Outcome finishJournal(const fs::path& journal, Failure& failure) {
  const fs::path root = dataRoot();
  const auto text = readHost(journal);
  if (!text) {
    failure = {journal.string(), errno ? errno : EIO};
    return Outcome::Failed;
  }
  std::vector<fs::path> temporaries;
  const auto entries = decode(*text, temporaries);
  bool decided = entries.has_value();
  if (decided) {
    for (const Entry& e : *entries) {
      if (e.op != 'R') continue;
      const std::pair want{e.size, e.checksum};
      if (fileChecksum(root / e.temporary) != want && fileChecksum(root / e.target) != want) {
        decided = false;
        break;
      }
    }
  }
  if (decided) {
    Unsynced unsynced;
    failure = carryOut(*entries, unsynced);
    if (!failure) failure = syncCarriedOut(unsynced);
    if (failure) return Outcome::Failed;
  }
  // Temporary files of an undecided change, and any a decided one left (one whose target was
  // already in place), are no longer needed.
  for (const fs::path& t : temporaries)
    if (entryExists(root / t)) detail::unlinkEntry(root / t);
  if (const int error = detail::unlinkEntry(journal); error && error != ENOENT) {
    failure = {journal.string(), error};
    return Outcome::Failed;
  }
  return decided ? Outcome::CarriedForward : Outcome::Dropped;
}

}  // namespace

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
  // A change of this process that an earlier failure left half done comes first.
  if (const fs::path own = journalPath(); entryExists(own)) {
    Failure failure;
    if (finishJournal(own, failure) == Outcome::Failed)
      throw IoError(detail::ioCodeFromErrno(failure.error, true), failure.file);
  }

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
  for (const fs::path& folder : folders) {
    const int injected = detail::injectedError(detail::FileOp::CheckWritable, folder);
    if (injected || ::access(folder.c_str(), W_OK | X_OK) != 0) throw FolderNotWritable(toWindows(folder));
  }
  if (plan.empty()) return;
  if (plan.size() == 1 && plan[0].step->kind == Kind::Write) {
    replaceFile(plan[0].step->path, plan[0].step->bytes);
    return;
  }

  // Stage: the new contents as temporary files, removed again unless the change is decided.
  struct Staged {
    std::vector<fs::path> files;
    bool decided = false;
    ~Staged() {
      if (!decided)
        for (const fs::path& f : files) ::unlink(f.c_str());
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
      syncs.push_back({p.fd.get(), p.temporary});
      addFolder(syncs, syncedFolders, p.host.parent_path());
    } else if (p.step->kind == Kind::Append) {
      std::error_code ec;
      const auto size = fs::file_size(p.host, ec);
      const std::uint64_t whole = ec ? 0 : size;
      const std::uint64_t recordSize = std::max<std::uint64_t>(p.step->bytes.size(), 1);
      e.op = 'A';
      e.offset = whole - whole % recordSize;
      e.bytes = p.step->bytes;
    } else {
      e.op = 'D';
    }
    entries.push_back(std::move(e));
  }

  // Decide: the journal and the new contents reach the disk together.
  const fs::path journal = journalPath();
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

  for (Planned& p : plan) p.fd = Fd();
  Unsynced unsynced;
  if (const Failure failure = carryOut(entries, unsynced))
    throw IoError(detail::ioCodeFromErrno(failure.error, true), failure.file);
  // The last syncs and the journal's removal (which needs no sync: a journal found again is
  // carried out again, which changes nothing) run beside the program. They call no hook, so a
  // test's count of changes stays in order.
  finishing().start(std::move(unsynced), journal);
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
    Failure failure;
    switch (finishJournal(journal, failure)) {
      case Outcome::CarriedForward:
        ++report.carriedForward;
        break;
      case Outcome::Dropped:
        ++report.droppedUndecided;
        break;
      case Outcome::Failed:
        report.failures.push_back(failure.file);
        break;
    }
  }
  return report;
}

}  // namespace sys
