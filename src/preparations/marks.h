// A recommendation's mark as the windows toggle it. The mark is held twice: in the working arrays
// the lists are filled from and in the stored record the results file is written from. The two
// agree after a refresh, so a toggle changes both and the file by this one mark only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "preparations/list_fills.h"

namespace preparations {

class MarkPair {
 public:
  MarkPair() = default;
  // Byte and word marks: 1 becomes 0, anything else 1.
  MarkPair(std::uint8_t& working, std::uint8_t& stored)
      : kind_(Kind::Byte), working_(&working), stored_(&stored) {}
  MarkPair(std::uint16_t& working, std::uint16_t& stored)
      : kind_(Kind::Word), working_(&working), stored_(&stored) {}
  // A program list's mark: non-zero becomes 0, zero 1.
  MarkPair(double& working, double& stored) : kind_(Kind::Double), working_(&working), stored_(&stored) {}

  explicit operator bool() const { return kind_ != Kind::None; }
  // Toggles the mark in both places and runs `write`; when it throws, both are put back as they
  // were (the file kept its old content, so does the record in memory) and the error goes on.
  void toggleAndWrite(const std::function<void()>& write);

 private:
  enum class Kind { None, Byte, Word, Double };
  Kind kind_ = Kind::None;
  void* working_ = nullptr;
  void* stored_ = nullptr;
};

// The entry (from 0) of the stored supplements that holds preparation `number` with a score: a
// mark finds its preparation there whatever order a sort of the working list put it in.
std::optional<std::size_t> supplementEntry(const PreparationSlot& stored, int number);

// The marks of detection `slot` (from 0) in the open client's store: entry `entry` (from 0) of
// findings list `list`; supplement preparation `number` (none when the detection has no such
// supplement).
MarkPair findingMark(records::ResultsStore& s, std::size_t slot, int list, int entry);
MarkPair supplementMark(records::ResultsStore& s, std::size_t slot, int number);

}  // namespace preparations
