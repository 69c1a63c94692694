// A recommendation's mark as the windows toggle it, and the one flow of a click on a markable
// list. The mark is held twice: in the working arrays the lists are filled from and in the stored
// record the results file is written from. A toggle sets both to the opposite of the stored mark
// and writes the stored record, so that the file changes by this one mark only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "core/main_window_state.h"
#include "core/shown_detection.h"
#include "preparations/list_fills.h"
#include "ui/control.h"

namespace ui {
class Form;
}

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
  // Sets both copies to the toggled stored mark and runs `write`. When it throws, the file kept
  // its old content: each copy gets back the value it had before, even where the two differed,
  // and the error goes on.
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

// What a row that can be marked carries in its list: the entry it shows.
struct RowEntry {
  int entry = 0;   // from 1, 0 for the Q Informatika row
  int number = 0;  // the entry's preparation, line or item number
  bool qInformatika = false;
  bool operator==(const RowEntry&) const = default;
};

// Fills a list with rows: their texts, and the entry of each row that has one.
void showRows(ui::ListBox& list, Rows rows);
// The entry row `row` of the list carries; nullptr for a heading, separator or empty row.
const RowEntry* rowEntry(const ui::ListBox& list, int row);

// The marks of a row's entry in detection `slot` (from 0), for each kind of list.
MarkPair supplementRowMark(records::ResultsStore& s, std::size_t slot, const RowEntry& row);
MarkPair productLineRowMark(records::ResultsStore& s, std::size_t slot, const RowEntry& row);
MarkPair vitaminRowMark(records::ResultsStore& s, std::size_t slot, const RowEntry& row);
MarkPair vegetotestRowMark(records::ResultsStore& s, std::size_t slot, const RowEntry& row);
// Own preparations: in the pathogen file.
MarkPair ownPreparationRowMark(records::ResultsStore& s, std::size_t slot, const RowEntry& row);

// The file a list's marks are saved in: the results file or the pathogen file beside it.
enum class MarkFile { Results, Pathogens };

// One list of a window whose rows a click marks.
struct MarkableList {
  const char* control;
  MarkPair (*mark)(records::ResultsStore& s, std::size_t slot, const RowEntry& row);
  MarkFile file;
  // The window's hidden button that fills the list again.
  const char* refill;
};

// The row of `table` for the list `control`; throws std::out_of_range when it has none.
const MarkableList& markableList(std::span<const MarkableList> table, std::string_view control);

// What the flow needs of the window that holds the list.
struct MarkWindow {
  ui::Form& form;
  const core::MainWindowState& main;
  // The client and detection the window's lists show.
  const core::ShownDetection& shown;
  core::WriteRefusal refusal;
  // Reads the client's files into the working arrays again before the mark is looked up.
  std::function<void()> reread;
  // Runs after the file was written (may be empty).
  std::function<void()> written = {};
};

// A click on a row of `list`: a row with an entry toggles its mark and saves the file at once,
// then the list is filled again with the same row selected. The list is disabled meanwhile.
// Nothing is written (and the practitioner is told) when the window no longer shows the client or
// detection open in the main window, or the file is no longer the one read.
void toggleMark(const MarkWindow& window, const MarkableList& list);

}  // namespace preparations
