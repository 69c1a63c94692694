// Changes of several files that land together. A scan stores a client's results and pathogen
// files and counts the scan in the logs; an edit renames a card; a delete removes a card with its
// results. A crash at any moment must leave either all of such a change or none of it.
//
// The new contents are first written as temporary files beside their targets, each file the
// change replaces or deletes gets a second name beside it (a hard link, so that its old content
// stays at hand), and a journal under the data root names every rename, append and deletion with
// the size and checksum of each new file and what each target held before. Once the temporary
// files and the journal are on disk the change is decided; it is carried out, synced and the
// journal removed. A step that fails is tried once more; when it fails again the change is put
// back. At the next start recoverInterruptedCommits() finds a journal left by a crash: when every
// new file it names is whole (still temporary or already in place) the change is carried forward,
// otherwise it had not been decided and its temporary files are removed. A target that is neither
// what the journal found nor what it was to become was written after the journal: it is kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sys/errors.h"

namespace sys {

// A folder a change needs to write in is read-only or cannot be changed: nothing was changed.
// detail() is the folder's Windows path.
class FolderNotWritable : public IoError {
 public:
  explicit FolderNotWritable(std::string folder) : IoError(5, std::move(folder)) {}
};

class FileCommit {
 public:
  // The whole new content of a file, created or replaced.
  void write(const std::string& path, std::string bytes);
  // A record appended to a log of fixed-size records, in place after its last whole record (a
  // record torn by an earlier crash is overwritten). The file is created when missing.
  void appendRecord(const std::string& path, std::string record);
  // A file deleted; nothing when it is missing. Deletions run in the order given, after the
  // writes and appends given before them.
  void remove(const std::string& path);

  bool empty() const { return steps_.empty(); }

  // Carries out every step. Before anything changes, each target's folder must exist (IoError 3)
  // and be writable (FolderNotWritable), and every new content is written to disk; a failure
  // there (a full disk: IoError 101) leaves every file as it was. A step of the decided change
  // that fails twice puts the change back and throws IoError: every file is as it was. When even
  // that fails, ChangeLeftUnfinished is thrown with the journal left; until it is finished or put
  // back, which each later change tries first, writes of the files it names are refused
  // (HeldBack, or ChangedBySettling for a file the settling has just changed).
  void run();

 private:
  enum class Kind { Write, Append, Remove };
  struct Step {
    Kind kind;
    std::string path;
    std::string bytes;
  };
  std::vector<Step> steps_;
};

// Waits until the last change is durable and its journal removed; the program calls it before it
// ends (changes are made durable beside the program once they are decided).
void waitForCommits();

// What the recovery did. failures: one file per journal that could not be finished (its Windows
// path, or the journal's host path); failedInThisRun: those of them whose change this process
// left half done after a failed step (the others were left by a crash). conflicts: the files
// (Windows paths) that were written after their journal and so were kept as they are instead of
// being carried forward or put back.
struct RecoveryReport {
  int carriedForward = 0;
  int droppedUndecided = 0;
  int rolledBack = 0;
  std::vector<std::string> failures;
  std::vector<std::string> failedInThisRun;
  std::vector<std::string> conflicts;
};

// Carries forward, puts back or drops the changes that processes which have ended left half done,
// and those of this process that failed. Call it before the program touches its files; when it
// reports no failure, removeStrayTemporaries may clear the folders (a journal that could not be
// finished still needs its temporary files).
RecoveryReport recoverInterruptedCommits();

namespace detail {
// The checksum the journal keeps of each new file.
std::uint64_t contentChecksum(std::string_view bytes);
}  // namespace detail

}  // namespace sys
