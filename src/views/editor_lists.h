// The results editor's lists as plain functions of one detection's program lists: the pages of the
// left list with their relevance pictures, the order by frequency, and the composed list that
// "Save" hands to the export as an Export record.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/results_store.h"

namespace views::editor {

// One program list as the editor holds it: entries 1..69 are programs ([0] frequency, [1] minutes,
// [2] the program's place in the detection, its relevance rank), 70..73 the list's header.
using EditorList = std::array<std::array<double, 3>, records::kProgramEntries>;
// The five program lists of one detection.
using EditorLists = std::array<EditorList, records::kLists>;
// One detection's program lists as the results record stores them.
using StoredLists = std::array<std::array<std::array<double, 2>, records::kProgramEntries>, records::kLists>;

// The list shown on the left (Druhmereni): 1 main programs, 2 detail programs, 3 programs in Hz.
inline constexpr int kMainList = 1;
inline constexpr int kDetailList = 2;
inline constexpr int kSmallList = 3;

inline constexpr int kPageRows = 35;
// The size of the composed list and of the Export record.
inline constexpr int kMostComposed = records::kSlots;

// The stored lists with each program's place as its rank.
EditorLists loadLists(const StoredLists& stored);

// The programs generated (entry 72), limited to the 69 program entries so that a damaged count
// never reaches into the header; and their minutes, rounded.
int programCount(const EditorList& list);
int programMinutes(const EditorList& list);
// The body detail of the scan (list 2 entry 73); the detail list exists from 1 on.
double detailChoice(const EditorLists& lists);
// The list's programs on a second page: more than a page generated.
bool hasSecondPage(const EditorList& list);

// Programs 1..count by frequency, highest first: count + 3 passes of neighbour exchanges (all
// three values), equal frequencies keeping their order.
void orderByFrequency(EditorList& list, int count);

// The relevance picture of rank n: Prefrence0.jpg .. Prefrence35.jpg, 35 for every rank above.
std::string relevancePicture(int rank);

// One page of the left list: its rows and the picture of each of the 35 places (rank 0 where no
// program stands).
struct Page {
  std::vector<std::string> rows;
  std::array<std::string, kPageRows> pictures;
};
// The first page shows programs 1..35, the second 36 and up.
Page pageOf(const EditorList& list, bool firstPage);

// The height of a row of the left list at a font size, as list boxes draw it on a screen of 96
// pixels per inch: the font's pixel height and a margin. The relevance pictures follow it, one
// beside each row.
int rowPitch(int fontSize);

// The program a click on `row` of a page picks, from 1 in the whole list.
int pickedProgram(int row, bool firstPage);

// The unit code of a composed program: 1 kHz for lists 1 and 2, 2 Hz for list 3.
int unitCode(int list);

// The practitioner's own list of up to 70 programs.
class ComposedList {
 public:
  struct Entry {
    double frequency = 0, minutes = 0, unit = 0;
  };

  int count() const { return count_; }
  // The sum of the programs' rounded minutes.
  int minutes() const { return minutes_; }
  bool full() const { return count_ >= kMostComposed; }
  const std::array<Entry, kMostComposed>& entries() const { return entries_; }

  // Appends a program; false, with nothing changed, when the list is full.
  bool add(double frequency, double minutes, int unit);
  // Removes program n (from 1); false, with nothing changed, outside 1..count.
  bool remove(int n);
  void clear();
  // The rows the right list shows: each entry's unit from its code, an unknown code keeping the
  // unit of the row before.
  std::vector<std::string> rows() const;

 private:
  std::array<Entry, kMostComposed> entries_{};
  int count_ = 0;
  int minutes_ = 0;
};

// The record "Save" writes: every entry with `added` minutes more, the count, the minutes with the
// added ones, and -3.
records::Export exportRecord(const ComposedList& list, int added);

}  // namespace views::editor
