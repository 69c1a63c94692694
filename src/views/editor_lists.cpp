/*
 * Converts a detection's stored program lists into the editor's three-value entries and reads the
 * generated count and minutes from each list's header. It builds the two pages of the left list
 * with their relevance pictures. It also keeps the composed list, which exportRecord packs for
 * saving. The rank that pageOf shows is the place loadLists gave each entry, and it moves with the
 * entry when orderByFrequency reorders the list.
 */
#include "views/editor_lists.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/text_helpers.h"
#include "sys/numbers.h"

namespace views::editor {

namespace {

constexpr int kLastProgram = 69;
constexpr int kGeneratedEntry = 71;  // entry 72: [0] programs generated, [1] their minutes
constexpr int kHeaderEntry = 72;     // entry 73: [0] of list 2 the body detail
constexpr const char* kPictures = "C:\\WooFqDaz9\\PicWnvt\\Prefrence";
constexpr const char* kGap = "          ";

std::string frequencyText(double frequency) {
  return core::FaMezera(sys::formatFixed(frequency, 3));
}

}  // namespace

EditorLists loadLists(const StoredLists& stored) {
  EditorLists lists{};
  // Every entry, header entries included, gets its stored pair and its place from 1 as the third
  // value: index 4 gets rank 5.
  for (std::size_t i = 0; i < lists.size(); ++i)
    for (std::size_t j = 0; j < lists[i].size(); ++j)
      lists[i][j] = {stored[i][j][0], stored[i][j][1], static_cast<double>(j + 1)};
  return lists;
}

int programCount(const EditorList& list) {
  // Rounded, then held to 0..69: a stored 80.4 gives 69, and -2 gives 0.
  return static_cast<int>(std::clamp<std::int64_t>(sys::Round(list[kGeneratedEntry][0]), 0, kLastProgram));
}

int programMinutes(const EditorList& list) {
  return static_cast<int>(sys::Round(list[kGeneratedEntry][1]));
}

double detailChoice(const EditorLists& lists) {
  return lists[kDetailList - 1][kHeaderEntry][0];
}

bool hasSecondPage(const EditorList& list) {
  // Compares the header value itself with 35: a count of 36 gives a second page that starts with
  // program 36.
  return list[kGeneratedEntry][0] > kPageRows;
}

void orderByFrequency(EditorList& list, int count) {
  count = std::clamp(count, 0, kLastProgram);
  // A strict comparison keeps equal frequencies in order. The count + 3 passes are more than the
  // count - 1 that neighbour exchanges need to finish.
  for (int pass = 0; pass < count + 3; ++pass)
    for (int e = 0; e + 1 < count; ++e)
      if (list[static_cast<std::size_t>(e + 1)][0] > list[static_cast<std::size_t>(e)][0])
        std::swap(list[static_cast<std::size_t>(e)], list[static_cast<std::size_t>(e + 1)]);
}

std::string relevancePicture(int rank) {
  // A rank of 50 shows picture 35, and -1 shows picture 0.
  return kPictures + std::to_string(std::clamp(rank, 0, kPageRows)) + ".jpg";
}

Page pageOf(const EditorList& list, bool firstPage) {
  Page page;
  // Places past the last program keep the rank 0 picture.
  page.pictures.fill(relevancePicture(0));
  const int first = firstPage ? 1 : kPageRows + 1;
  // With 50 programs the second page shows programs 36..50: 15 rows, pictures 0..14.
  const int last = firstPage ? std::min(programCount(list), kPageRows) : programCount(list);
  for (int k = first; k <= last; ++k) {
    const auto& [frequency, minutes, rank] = list[static_cast<std::size_t>(k - 1)];
    page.rows.push_back(frequencyText(frequency) + kGap + sys::FloatToStr(minutes));
    page.pictures[static_cast<std::size_t>(k - first)] = relevancePicture(static_cast<int>(sys::Round(rank)));
  }
  return page;
}

int rowPitch(int fontSize) {
  // A 12-point font is 12 * 96 / 72 = 16 pixels, so a pitch of 18.
  return static_cast<int>(sys::Round(fontSize * 96 / 72.0)) + 2;
}

int pickedProgram(int row, bool firstPage) {
  // Row 0 picks program 1 on the first page and program 36 on the second.
  return row + 1 + (firstPage ? 0 : kPageRows);
}

int unitCode(int list) {
  return list == kSmallList ? 2 : 1;
}

bool ComposedList::add(double frequency, double minutes, int unit) {
  if (full()) return false;
  entries_[static_cast<std::size_t>(count_)] = {frequency, minutes, static_cast<double>(unit)};
  ++count_;
  // Adds the rounded minutes; remove subtracts the same rounded value, so the total stays equal to
  // the sum over the entries.
  minutes_ += static_cast<int>(sys::Round(minutes));
  return true;
}

bool ComposedList::remove(int n) {
  if (n < 1 || n > count_) return false;
  minutes_ -= static_cast<int>(sys::Round(entries_[static_cast<std::size_t>(n - 1)].minutes));
  // Shifts entries n+1..count down one place: removing 2 of 3 moves the third to index 1.
  std::move(entries_.begin() + n, entries_.begin() + count_, entries_.begin() + n - 1);
  // The place left free holds nothing, so that a removed program cannot reach the export.
  --count_;
  entries_[static_cast<std::size_t>(count_)] = {};
  return true;
}

void ComposedList::clear() {
  *this = {};
}

std::vector<std::string> ComposedList::rows() const {
  std::vector<std::string> rows;
  std::string unit;
  for (int n = 0; n < count_; ++n) {
    const Entry& e = entries_[static_cast<std::size_t>(n)];
    // The unit string is carried over from the previous row for an unknown code, and stays empty
    // until a known code appears.
    if (e.unit == 1)
      unit = "      kHz";
    else if (e.unit == 2)
      unit = "        Hz";
    rows.push_back(frequencyText(e.frequency) + unit + kGap + sys::FloatToStr(e.minutes));
  }
  return rows;
}

records::Export exportRecord(const ComposedList& list, int added) {
  records::Export record{};
  // Empty slots are written too, so each exports frequency 0, `added` minutes and unit 0.
  for (std::size_t i = 0; i < record.VHL.size(); ++i) {
    const ComposedList::Entry& e = list.entries()[i];
    record.VHL[i] = {e.frequency, e.minutes + added, e.unit};
  }
  // Three programs of 20 minutes in all with `added` 2 give {3, 26, -3}.
  record.PC = {list.count(), added * list.count() + list.minutes(), -3};
  return record;
}

}  // namespace views::editor
