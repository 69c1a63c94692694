/*
 * Gives the program Windows-style file access by mapping each Windows path through toHost() and
 * reporting failures as IoError codes or false. Every change of a whole file goes through
 * replaceFile: createTemporary, writeAll, fdatasync and renameEntry over the target, then
 * syncFolder. The folder and file functions route their changes through injectedError, and the
 * entry helpers report to noteEntryAdded/noteEntryRemoved. beforeChange is called before a target
 * is touched, so a pending unfinished change can refuse the write first. The writeHook and
 * fileOpHook slots are shared by all threads; when null, the real system calls run.
 */
#include "sys/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include "sys/errors.h"
#include "sys/paths.h"
#include "sys/unicode.h"

namespace fs = std::filesystem;

namespace sys {

namespace detail {

// Null means no hook; tests swap these in through ScopedHook, and they are read with load() at
// each use.
std::atomic<WriteFunction> writeHook{nullptr};
std::atomic<FileOpHook> fileOpHook{nullptr};

bool isTemporaryName(std::string_view name) {
  return name.rfind(kTemporaryPrefix, 0) == 0;
}

// The name carries the pid so that leftByEndedProcess can find its owner later. The counter keeps
// names unique within the process. The random salt, fixed for the process's life, makes a clash
// with a file left by an earlier process with the same pid unlikely; any clash still left is
// retried in createTemporary.
std::string temporaryName() {
  static std::atomic<unsigned> counter{0};
  static const unsigned salt = std::random_device{}();
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, ".nvt-tmp-%ld-%u-%08x", static_cast<long>(::getpid()), counter++,
                salt);
  return buffer;
}

// Reads the decimal run right after the prefix; for example ".nvt-tmp-4321-7-..." gives 4321.
// Returns 0 when the prefix is missing or there are no digits. The bound stops a long digit run
// before it can overflow long.
long processOfName(std::string_view name, std::string_view prefix) {
  if (name.rfind(prefix, 0) != 0) return 0;
  long pid = 0;
  for (std::size_t i = prefix.size(); i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
    if (pid > 100000000) return 0;
    pid = pid * 10 + (name[i] - '0');
  }
  return pid;
}

// A name without a pid counts as left behind. kill with signal 0 only checks that the process
// exists; EPERM means it exists but belongs to another user, so only ESRCH counts as ended.
bool leftByEndedProcess(std::string_view name, std::string_view prefix) {
  const long pid = processOfName(name, prefix);
  if (pid <= 0) return true;
  if (pid == static_cast<long>(::getpid())) return true;  // none of ours is in flight between calls
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

int injectedError(FileOp op, const fs::path& host) {
  const FileOpHook hook = fileOpHook.load();
  return hook ? hook(op, host) : 0;
}

// The folder is opened read-only only to get a descriptor that fsync can flush.
int syncFolder(const fs::path& folder) {
  if (const int e = injectedError(FileOp::Sync, folder)) return e;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int r = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  // Some file systems cannot sync a folder; its entries are then as safe as they can be made.
  return r == EINVAL ? 0 : r;
}

// The hook may refuse first, and then nothing is unlinked; the note is made only after a
// successful unlink.
int unlinkEntry(const fs::path& host) {
  if (const int e = injectedError(FileOp::Unlink, host)) return e;
  if (::unlink(host.c_str()) != 0) return errno;
  noteEntryRemoved(host);
  return 0;
}

// O_EXCL never reuses an existing entry. On EEXIST a fresh name is drawn, up to 101 tries in all
// (attempts 0 to 100). ENOENT here means the folder is missing, hence 3. `created` is cleared on
// failure so the caller's TemporaryFile does not unlink a file it never made.
int createTemporary(const fs::path& folder, const fs::path& target, const std::string& path,
                    fs::path& created) {
  for (int attempt = 0;; ++attempt) {
    created = folder / temporaryName();
    const int injected = injectedError(FileOp::Create, created);
    const int raw = injected ? -1 : ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (raw >= 0) {
      // The new file keeps the access rights of the one it replaces.
      struct stat old {};
      // When the target is missing, the file keeps 0666 less the umask.
      if (::stat(target.c_str(), &old) == 0) ::fchmod(raw, old.st_mode & 07777);
      return raw;
    }
    const int error = injected ? injected : errno;
    if (error == EEXIST && attempt < 100) continue;
    created.clear();  // nothing was created
    throw IoError(error == ENOENT ? 3 : ioCodeFromErrno(error, true), path);
  }
}

int renameEntry(const fs::path& from, const fs::path& to) {
  if (const int e = injectedError(FileOp::Rename, to)) return e;
  if (::rename(from.c_str(), to.c_str()) != 0) return errno;
  noteEntryRemoved(from);
  noteEntryAdded(to);
  return 0;
}

// Unknown errors fall back to the write or read fault code, chosen by `writing`.
int ioCodeFromErrno(int error, bool writing) {
  switch (error) {
    case ENOENT:
      return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
    case EEXIST:
      return 5;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return 101;
    default:
      return writing ? 29 : 30;  // Windows: write fault / read fault
  }
}

}  // namespace detail

namespace {

// Owns a file descriptor.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes any descriptor already held before taking the new one.
  void adopt(int fd) {
    reset();
    fd_ = fd;
  }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  // Closes and reports the result of close().
  int close() {
    const int r = ::close(fd_);
    fd_ = -1;
    return r;
  }

 private:
  int fd_;
};

bool isDir(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

bool isRegular(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

bool existsAny(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// True for an existing folder or the drive root of C:, which always exists on Windows.
bool folderExists(const fs::path& host) {
  return isDir(host) || host == dataRoot() / "C";
}

// The drive C: always exists on Windows: create its folder under the root when a write needs it.
void ensureDriveFolder(const std::string& path) {
  const WindowsPath p = parseWindowsPath(path);
  if (p.drive != 'C') return;
  std::error_code ec;
  fs::create_directories(dataRoot() / "C", ec);
}

// Opens a file for reading, with the error codes Windows gives.
int openForReading(const std::string& path) {
  const fs::path host = toHost(path);
  const int raw = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (raw < 0) {
    const int error = errno;
    // Picks 2 or 3 the way Windows does: 3 when the parent folder is missing too.
    if (error == ENOENT) throw IoError(folderExists(host.parent_path()) ? 2 : 3, path);
    throw IoError(detail::ioCodeFromErrno(error, false), path);
  }
  struct stat st {};
  // open() succeeds on a folder with O_RDONLY, so folders are refused here as access denied.
  if (::fstat(raw, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(raw);
    throw IoError(5, path);
  }
  return raw;
}

// Retries after EINTR and after short reads. It stops early at end of file, so a `got` below
// `count` means the file was shorter. `got` is always set, even when it returns without a throw at
// end of file.
void readExactly(int fd, std::uint64_t offset, char* out, std::size_t count, const std::string& path,
                 std::size_t& got) {
  got = 0;
  while (got < count) {
    const ssize_t n = ::pread(fd, out + got, count - got, static_cast<off_t>(offset + got));
    if (n < 0) {
      if (errno == EINTR) continue;
      throw IoError(detail::ioCodeFromErrno(errno, false), path);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
}

// Removes the temporary file unless the replace went through.
struct TemporaryFile {
  fs::path path;
  Fd fd;
  bool committed = false;
  // The descriptor is closed before the unlink. Once committed, the path names the renamed target,
  // so it must not be removed.
  ~TemporaryFile() {
    fd.reset();
    if (!committed && !path.empty()) ::unlink(path.c_str());
  }
};

// Loops until every byte is written, retrying after EINTR. A write that returns 0 is taken as a
// full disk (101), which also keeps the loop from spinning.
void writeAll(int fd, std::string_view bytes, const std::string& path, const fs::path& host) {
  const char* p = bytes.data();
  std::size_t remaining = bytes.size();
  while (remaining > 0) {
    const detail::WriteFunction hook = detail::writeHook.load();
    long n;
    if (const int injected = detail::injectedError(detail::FileOp::Write, host)) {
      errno = injected;
      n = -1;
    } else {
      n = hook ? hook(fd, p, remaining) : static_cast<long>(::write(fd, p, remaining));
    }
    if (n < 0) {
      if (errno == EINTR) continue;
      throw IoError(detail::ioCodeFromErrno(errno, true), path);
    }
    if (n == 0) throw IoError(101, path);
    p += n;
    remaining -= static_cast<std::size_t>(n);
  }
}

// Only IoError and filesystem_error turn into false; other exceptions, such as bad_alloc, still
// propagate.
template <class Fn>
bool noThrow(Fn fn) {
  try {
    return fn();
  } catch (const IoError&) {
    return false;
  } catch (const fs::filesystem_error&) {
    return false;
  }
}

// A path that cannot be mapped or a folder that cannot be opened gives an empty list. An error
// partway through keeps the names found so far.
std::vector<std::string> listEntries(const std::string& dir, std::string_view pattern, bool folders) {
  std::vector<std::string> names;
  fs::path host;
  try {
    host = toHost(dir);
  } catch (const IoError&) {
    return names;
  }
  std::error_code ec;
  fs::directory_iterator it(host, ec);
  if (ec) return names;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    std::error_code typeError;
    const bool wanted = folders ? it->is_directory(typeError) : it->is_regular_file(typeError);
    if (!wanted) continue;
    std::string name = it->path().filename().string();
    if (detail::isTemporaryName(name) || !matchesWildcard(name, pattern)) continue;
    names.push_back(std::move(name));
  }
  // Sorted by pair, so names with the same case-folded key are ordered by their original bytes.
  std::vector<std::pair<std::u32string, std::string>> keyed;
  keyed.reserve(names.size());
  for (auto& n : names) keyed.emplace_back(caseFoldKey(n), std::move(n));
  std::sort(keyed.begin(), keyed.end());
  names.clear();
  for (auto& k : keyed) names.push_back(std::move(k.second));
  return names;
}

// For example "a*c" against "abxc": the "*" first matches nothing; on the mismatch at "b" it
// backtracks, and starN grows until "c" meets "c". Trailing stars match the empty rest of the
// name.
bool matchFrom(const std::u32string& name, std::size_t n, const std::u32string& pattern, std::size_t p) {
  // Iterative wildcard match with backtracking to the last "*".
  std::size_t starP = std::u32string::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == U'*') {
      starP = p++;
      starN = n;
    } else if (starP != std::u32string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == U'*') ++p;
  return p == pattern.size();
}

}  // namespace

bool FileExists(const std::string& path) {
  return noThrow([&] { return isRegular(toHost(path)); });
}

bool DirectoryExists(const std::string& path) {
  return noThrow([&] {
    const WindowsPath p = parseWindowsPath(path);
    // The C: root counts as present even before its host folder is created.
    if (p.parts.empty() && p.drive == 'C') return true;
    return isDir(toHost(path));
  });
}

bool CreateDir(const std::string& path) {
  return noThrow([&] {
    ensureDriveFolder(path);
    const fs::path host = toHost(path);
    if (detail::injectedError(detail::FileOp::MakeDir, host)) return false;
    std::error_code ec;
    if (!fs::create_directory(host, ec) || ec) return false;
    detail::noteEntryAdded(host);
    return true;
  });
}

// For example, when the host of C:\a exists and C:\a\b\c is asked for, firstNew is C:\a\b, the
// only new entry in a folder that already existed. has_relative_path stops the walk at the
// filesystem root.
bool ForceDirectories(const std::string& path) {
  return noThrow([&] {
    const fs::path host = toHost(path);
    if (isDir(host)) return true;
    if (detail::injectedError(detail::FileOp::MakeDir, host)) return false;
    // Only the first new level appears in a folder that already existed.
    fs::path firstNew = host;
    while (firstNew.has_relative_path() && !isDir(firstNew.parent_path())) firstNew = firstNew.parent_path();
    std::error_code ec;
    fs::create_directories(host, ec);
    // Success is judged by the folder existing afterwards, so a folder made at the same moment by
    // someone else also counts.
    if (!isDir(host)) return false;
    detail::noteEntryAdded(firstNew);
    return true;
  });
}

bool DeleteFile(const std::string& path) {
  return noThrow([&] {
    const fs::path host = toHost(path);
    std::error_code ec;
    // symlink_status makes a link itself be deleted rather than what it points to; folders are
    // refused.
    const fs::file_status st = fs::symlink_status(host, ec);
    if (!fs::is_regular_file(st) && !fs::is_symlink(st)) return false;
    // beforeChange may throw IoError 29, which becomes false here.
    detail::beforeChange(host);
    return detail::unlinkEntry(host) == 0;
  });
}

bool RemoveDir(const std::string& path) {
  return noThrow([&] {
    const fs::path host = toHost(path);
    if (!isDir(host)) return false;
    if (detail::injectedError(detail::FileOp::RemoveDir, host)) return false;
    if (::rmdir(host.c_str()) != 0) return false;
    detail::noteEntryRemoved(host);
    return true;
  });
}

bool CopyFile(const std::string& from, const std::string& to, bool failIfExists) {
  return noThrow([&] {
    if (!FileExists(from)) return false;
    if (failIfExists && existsAny(toHost(to))) return false;
    // Going through replaceFile means the target is never seen half copied. A failure to set the
    // time afterwards is ignored.
    replaceFile(to, readFile(from));
    std::error_code ec;
    fs::last_write_time(toHost(to), fs::last_write_time(toHost(from), ec), ec);
    return true;
  });
}

bool RenameFile(const std::string& from, const std::string& to) {
  return noThrow([&] {
    const fs::path source = toHost(from);
    if (!existsAny(source)) return false;
    ensureDriveFolder(to);
    fs::path target = toHost(to);
    detail::beforeChange(source);
    detail::beforeChange(target);
    if (existsAny(target)) {
      std::error_code ec;
      // Only the same entry under a different case is allowed. The new name is the final part
      // exactly as the caller wrote it, so the new case is used.
      if (!fs::equivalent(source, target, ec) || ec) return false;
      // The same entry: a change of the name's case only.
      const WindowsPath parsed = parseWindowsPath(to);
      if (parsed.parts.empty()) return false;
      target = target.parent_path() / parsed.parts.back();
      if (target == source) return true;
      return detail::renameEntry(source, target) == 0;
    }
    if (detail::injectedError(detail::FileOp::Rename, target)) return false;
    // RENAME_NOREPLACE refuses an existing target in the same step as the move. When the file
    // system or kernel lacks it (EINVAL, ENOSYS), the code falls back to checking for the target
    // and then renaming.
    bool moved = ::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0;
    if (!moved && errno != EINVAL && errno != ENOSYS) return false;
    if (!moved) moved = !existsAny(target) && ::rename(source.c_str(), target.c_str()) == 0;
    if (!moved) return false;
    detail::noteEntryRemoved(source);
    detail::noteEntryAdded(target);
    return true;
  });
}

std::int64_t FileSize(const std::string& path) {
  try {
    const fs::path host = toHost(path);
    std::error_code ec;
    if (!fs::is_regular_file(host, ec)) return -1;
    const auto size = fs::file_size(host, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
  } catch (const IoError&) {
    return -1;
  }
}

std::string readFile(const std::string& path) {
  Fd owned(openForReading(path));
  struct stat st {};
  // Error 5 here means the file was opened but its size could not be read.
  if (::fstat(owned.get(), &st) != 0) throw IoError(5, path);
  std::string bytes;
  std::size_t got = 0;
  // Starts with the size fstat reports. A file that shrank is cut back to what was read, and a
  // file that grew is read on in 64 KiB chunks.
  bytes.resize(static_cast<std::size_t>(st.st_size));
  readExactly(owned.get(), 0, bytes.data(), bytes.size(), path, got);
  bytes.resize(got);
  // The file may have grown since fstat: read on to its end.
  char chunk[65536];
  for (;;) {
    readExactly(owned.get(), bytes.size(), chunk, sizeof chunk, path, got);
    if (got == 0) break;
    bytes.append(chunk, got);
  }
  return bytes;
}

namespace {
// Times become nanoseconds since the epoch, so two stamps compare as plain integers.
FileStamp stampOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
          static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}
}  // namespace

FileStamp stampOfHost(const fs::path& host) {
  struct stat st {};
  // The returned empty stamp has inode 0, so exists() is false.
  if (::stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return stampOf(st);
}

FileHead readFileHead(const std::string& path, std::size_t count) {
  FileHead head;
  head.host = toHost(path);
  const int raw = ::open(head.host.c_str(), O_RDONLY | O_CLOEXEC);
  if (raw < 0) {
    const int error = errno;
    if (error == ENOENT) throw IoError(folderExists(head.host.parent_path()) ? 2 : 3, path);
    throw IoError(detail::ioCodeFromErrno(error, false), path);
  }
  Fd owned(raw);
  struct stat st {};
  if (::fstat(raw, &st) != 0 || !S_ISREG(st.st_mode)) throw IoError(5, path);
  head.stamp = stampOf(st);
  // Never reserves more than the file holds; a file that shrank before the read is cut to what was
  // read.
  head.bytes.resize(std::min<std::size_t>(count, static_cast<std::size_t>(st.st_size)));
  std::size_t got = 0;
  readExactly(raw, 0, head.bytes.data(), head.bytes.size(), path, got);
  head.bytes.resize(got);
  return head;
}

std::string readFileRange(const std::string& path, std::uint64_t offset, std::size_t count) {
  Fd owned(openForReading(path));
  std::string bytes(count, '\0');
  std::size_t got = 0;
  readExactly(owned.get(), offset, bytes.data(), count, path, got);
  if (got < count) throw IoError(100, path);
  return bytes;
}

void replaceFile(const std::string& path, std::string_view bytes) {
  const fs::path host = toHost(path);
  const fs::path folder = host.parent_path();
  // Only the C: drive folder is created on demand; any other missing folder gives 3.
  if (folder == dataRoot() / "C") ensureDriveFolder(path);
  if (!isDir(folder)) throw IoError(3, path);
  if (isDir(host)) throw IoError(5, path);
  // beforeChange may throw before anything is created, leaving the target untouched.
  detail::beforeChange(host);

  TemporaryFile temp;
  temp.fd.adopt(detail::createTemporary(folder, host, path, temp.path));
  writeAll(temp.fd.get(), bytes, path, temp.path);
  // Every failure below throws, and the TemporaryFile destructor then removes the temporary file,
  // so the old target stays whole.
  auto fail = [&](int error) { throw IoError(detail::ioCodeFromErrno(error, true), path); };
  if (const int e = detail::injectedError(detail::FileOp::Sync, temp.path)) fail(e);
  // The data reaches disk before the rename, so after a crash the target name never points at
  // content that was not written out.
  if (::fdatasync(temp.fd.get()) != 0) fail(errno);
  if (temp.fd.close() != 0) fail(errno);
  if (const int e = detail::renameEntry(temp.path, host)) fail(e);
  temp.committed = true;
  // The new content is in place; a folder that cannot be synced does not undo it.
  detail::syncFolder(folder);
}

bool replaceFileIfChanged(const std::string& path, std::string_view bytes) {
  // The cheap size check comes first; the file is read and compared only when the sizes match.
  if (FileSize(path) == static_cast<std::int64_t>(bytes.size())) {
    try {
      if (readFile(path) == bytes) return false;
    } catch (const IoError&) {
      // Unreadable: write it anew.
    }
  }
  replaceFile(path, bytes);
  return true;
}

void removeStrayTemporaries(const std::string& folder, bool recursive) {
  fs::path host;
  try {
    host = toHost(folder);
  } catch (const IoError&) {
    return;
  }
  auto removeIfStray = [](const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    std::error_code ec;
    // Removes only regular files with the temporary prefix whose owning process has ended.
    // unlinkEntry's result is ignored, so one file that cannot be removed does not stop the sweep.
    if (detail::isTemporaryName(name) && entry.is_regular_file(ec) &&
        detail::leftByEndedProcess(name, detail::kTemporaryPrefix))
      detail::unlinkEntry(entry.path());
  };
  std::error_code ec;
  if (!recursive) {
    // Any iteration error ends the sweep quietly.
    for (fs::directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec)) removeIfStray(*it);
    return;
  }
  // Links are not followed: a folder reached through one may lie outside the data root.
  for (fs::recursive_directory_iterator it(host, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec))
    removeIfStray(*it);
}

bool matchesWildcard(std::string_view name, std::string_view pattern) {
  // Windows lets "*.*" match names without a dot too, so it is treated as "*".
  if (pattern == "*.*") pattern = "*";
  return matchFrom(caseFoldKey(name), 0, caseFoldKey(pattern), 0);
}

std::vector<std::string> listFiles(const std::string& dir, std::string_view pattern) {
  return listEntries(dir, pattern, false);
}

std::vector<std::string> listDirectories(const std::string& dir, std::string_view pattern) {
  return listEntries(dir, pattern, true);
}

}  // namespace sys
