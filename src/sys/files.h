// Files and folders by their Windows paths (UTF-8), mapped onto the host through toHost().
// Whole files are always replaced atomically, so a crash or a full disk never leaves a missing
// or half-written file.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// True for an existing regular file.
bool FileExists(const std::string& path);
// True for an existing folder; the drive root "C:\" always exists.
bool DirectoryExists(const std::string& path);
// Creates one folder whose parent exists; false when it exists already or cannot be made.
bool CreateDir(const std::string& path);
// Creates a folder with all missing parents; true when the folder exists afterwards.
bool ForceDirectories(const std::string& path);
// Deletes a file; false when it is missing or cannot be deleted.
bool DeleteFile(const std::string& path);
// Deletes an empty folder; false otherwise.
bool RemoveDir(const std::string& path);
// Copies a file through the atomic replace, keeping its modification time. With failIfExists an
// existing target makes it fail. False on any failure.
bool CopyFile(const std::string& from, const std::string& to, bool failIfExists);
// Renames or moves a file or folder; false when the source is missing or the target exists
// (a change of case only of the same name is allowed, as on Windows).
bool RenameFile(const std::string& from, const std::string& to);
// The size in bytes of a regular file, -1 when it is missing.
std::int64_t FileSize(const std::string& path);

// The whole file as bytes. Throws IoError 2 when the file is missing (3 when its folder is
// missing, as Windows reports it), 5 when it cannot be read.
std::string readFile(const std::string& path);
// count bytes from offset; throws IoError(100) when the file is shorter, else as readFile.
std::string readFileRange(const std::string& path, std::uint64_t offset, std::size_t count);

// Who a file is and how it was when looked at: the same stamp means the same file, unchanged.
struct FileStamp {
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modified = 0, changed = 0;  // nanoseconds
  bool operator==(const FileStamp&) const = default;
  bool exists() const { return inode != 0; }
};
// The stamp of a host file (links followed); an empty stamp when it is missing or not a file.
FileStamp stampOfHost(const std::filesystem::path& host);

// Up to `count` bytes from the start of a file, with its host path and its stamp as it was read.
// Throws as readFile.
struct FileHead {
  std::string bytes;
  std::filesystem::path host;
  FileStamp stamp;
};
FileHead readFileHead(const std::string& path, std::size_t count);

// Replaces the whole file atomically: a temporary file in the same folder is written, flushed to
// disk and renamed over the target. On any failure the temporary file is removed, the old file is
// left whole, and IoError is thrown: 3 when the folder does not exist, 5 when access is denied or
// the target is a folder, 101 when the disk is full or a write comes short. The folder "C:\" is
// created under the root when missing; other folders are not.
void replaceFile(const std::string& path, std::string_view bytes);

// replaceFile, but nothing is written when the file already holds exactly these bytes; true when
// it was written.
bool replaceFileIfChanged(const std::string& path, std::string_view bytes);

// Removes the temporary files that processes which have ended left in the folder (and in its
// sub-folders when recursive), after a crash or a power cut. Temporary files of a process still
// running are left alone.
void removeStrayTemporaries(const std::string& folder, bool recursive);

// True when name matches a Windows wildcard ("*" any text, "?" one character) without regard
// to case; "*.*" matches every name.
bool matchesWildcard(std::string_view name, std::string_view pattern);

// Names of the regular files in dir that match pattern, sorted without regard to case (as
// NTFS lists them). Empty when the folder is missing. Temporary files of replaceFile are left out.
std::vector<std::string> listFiles(const std::string& dir, std::string_view pattern);
// Names of the sub-folders of dir that match pattern, sorted as listFiles.
std::vector<std::string> listDirectories(const std::string& dir, std::string_view pattern);

namespace detail {

// A replacement of ::write for tests: it gets the same arguments and returns as ::write does
// (set errno on -1). replaceFile retries on EINTR and on short writes; 0 counts as disk full.
using WriteFunction = long (*)(int fd, const void* data, std::size_t size);
extern std::atomic<WriteFunction> writeHook;

// Installs a hook in its slot for the life of the object.
template <class Hook, std::atomic<Hook>& slot>
class ScopedHook {
 public:
  explicit ScopedHook(Hook hook) : previous_(slot.exchange(hook)) {}
  ~ScopedHook() { slot.store(previous_); }
  ScopedHook(const ScopedHook&) = delete;
  ScopedHook& operator=(const ScopedHook&) = delete;

 private:
  Hook previous_;
};

using ScopedWriteHook = ScopedHook<WriteFunction, writeHook>;

inline constexpr std::string_view kTemporaryPrefix = ".nvt-tmp-";
// True for the name of a temporary file of replaceFile (".nvt-tmp-...").
bool isTemporaryName(std::string_view name);
// A new name for a temporary file of this process.
std::string temporaryName();
// The process that made a temporary file or journal, from its name; 0 when the name has none.
long processOfName(std::string_view name, std::string_view prefix);
// True when the process that made a file of that name can no longer be writing it.
bool leftByEndedProcess(std::string_view name, std::string_view prefix);

// The changes the file layer makes on disk, in the order it makes them.
enum class FileOp { Create, Write, Sync, Rename, Unlink, MakeDir, RemoveDir, CheckWritable, Link };

// A hook that sees every change before it is made: it returns 0 to let it happen or an errno value
// to make it fail as if the system had refused it. Tests use it to count the changes, to stop the
// process at one of them (a crash) or to inject EACCES, EROFS or ENOSPC.
using FileOpHook = int (*)(FileOp op, const std::filesystem::path& host);
extern std::atomic<FileOpHook> fileOpHook;

using ScopedFileOpHook = ScopedHook<FileOpHook, fileOpHook>;

// 0, or the errno the hook injects for this change.
int injectedError(FileOp op, const std::filesystem::path& host);

// Flushes the folder's entries to disk; returns 0 or an errno value.
int syncFolder(const std::filesystem::path& folder);
// The entries of a host folder that this process creates, renames or removes go through these,
// so that the hook sees them; each returns 0 or an errno value.
int unlinkEntry(const std::filesystem::path& host);
int renameEntry(const std::filesystem::path& from, const std::filesystem::path& to);
// Creates a new temporary file in folder for replacing target (whose access rights it takes) and
// returns its descriptor; its path goes to `created`. Throws IoError for `path` on failure.
int createTemporary(const std::filesystem::path& folder, const std::filesystem::path& target,
                    const std::string& path, std::filesystem::path& created);

// The IoError code for an errno value of a read or a write.
int ioCodeFromErrno(int error, bool writing);

// Called before a file is written, replaced, renamed or deleted. A change of several files that
// this process could neither finish nor put back is tried again first; while it stays unfinished,
// or when trying it changed this very file (whose new content may have been made from what it
// held before), the write is refused with IoError 29. Nothing to do, and cheap, otherwise.
// (Lives with the commits in file_commit.cpp.)
void beforeChange(const std::filesystem::path& host);

}  // namespace detail

}  // namespace sys
