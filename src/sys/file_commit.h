// Changes of several files that land together. A scan stores a client's results and pathogen
// files and counts the scan in the logs; an edit renames a card; a delete removes a card with its
// results. A crash at any moment must leave either all of such a change or none of it.
//
// The new contents are first written as temporary files beside their targets, and a journal under
// the data root names every rename, append and deletion with the size and checksum of each new
// file. Once the temporary files and the journal are on disk the change is decided; it is carried
// out, synced and the journal removed. At the next start recoverInterruptedCommits() finds a
// journal left by a crash: when every new file it names is whole (still temporary or already in
// place) the change is carried forward, otherwise it had not been decided and its temporary files
// are removed.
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
  // there (a full disk: IoError 101) leaves every file as it was. A failure while the decided
  // change is carried out throws IoError; the journal stays and the next start finishes the
  // change.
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

// What the start-up recovery found and could not finish: one text per journal (the file that
// failed and why). Empty when every interrupted change was carried forward or dropped.
struct RecoveryReport {
  int carriedForward = 0;
  int droppedUndecided = 0;
  std::vector<std::string> failures;
};

// Carries forward or drops the changes that processes which have ended left half done. Call it
// before the program touches its files; when it reports no failure, removeStrayTemporaries may
// clear the folders (a journal that could not be finished still needs its temporary files).
RecoveryReport recoverInterruptedCommits();

namespace detail {
// The checksum the journal keeps of each new file.
std::uint64_t contentChecksum(std::string_view bytes);
}  // namespace detail

}  // namespace sys
