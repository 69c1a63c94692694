// What the file layer changes while a benchmark's round runs: the syncs and renames, and the span
// from the first change on disk to the last (the hook sees a change just before it is made, so
// the last change's own time is not in it). The rest of a round is the program's own work.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>

#include "sys/files.h"

namespace bench_support {

struct FileChanges {
  long syncs = 0;
  long renames = 0;
  std::int64_t spanNs = 0;

  FileChanges& operator+=(const FileChanges& o) {
    syncs += o.syncs;
    renames += o.renames;
    spanNs += o.spanNs;
    return *this;
  }
};

namespace detail {
struct Seen {
  std::atomic<long> syncs{0}, renames{0};
  std::atomic<std::int64_t> first{0}, last{0};
};
inline Seen seen;

inline int note(sys::detail::FileOp op, const std::filesystem::path&) {
  const std::int64_t now = std::chrono::steady_clock::now().time_since_epoch().count();
  std::int64_t none = 0;
  seen.first.compare_exchange_strong(none, now);
  seen.last = now;
  if (op == sys::detail::FileOp::Sync) ++seen.syncs;
  if (op == sys::detail::FileOp::Rename) ++seen.renames;
  return 0;
}
}  // namespace detail

// Runs `act` and returns what it changed on disk.
template <class Act>
FileChanges watchFileChanges(Act&& act) {
  auto& s = detail::seen;
  s.syncs = 0;
  s.renames = 0;
  s.first = 0;
  s.last = 0;
  {
    sys::detail::ScopedFileOpHook hook(detail::note);
    act();
  }
  return {s.syncs, s.renames, s.last - s.first};
}

}  // namespace bench_support
