/*
 * Reads and changes the count fields of one detection's program lists. In each list, entry 71
 * (index 70) holds the shown count and its minutes and entry 72 the generated count; list 1's
 * entry 73 holds the total time and list 2's entry 73 the detail choice. A step moves the shown
 * count within 1..generated, sums the minutes of the programs now shown and re-adds the total.
 * listRows turns programs 1..s, a rule, then s+1..g into text rows.
 */
#include "views/zk_lists.h"

#include <algorithm>
#include <cstdint>

#include "core/program_row.h"
#include "sys/numbers.h"

namespace views::zk {

namespace {

constexpr int kLastProgram = 69;
constexpr int kCountEntry = 70;      // entry 71: [0] shown count, [1] its minutes
constexpr int kGeneratedEntry = 71;  // entry 72: [0] generated count
constexpr int kHeaderEntry = 72;     // entry 73: [0] list 1 total time / list 2 detail choice

constexpr const char* kRule = "__________________";

int limitedCount(double value) {
  // Rounding and then clamping keeps every count usable as a bound over the program entries: -2
  // gives 0 and 75.4 gives 69.
  return static_cast<int>(std::clamp<std::int64_t>(sys::Round(value), 0, kLastProgram));
}

double minutesOf(const ProgramList& list, int count) {
  double sum = 0;
  // Entry e sits at index e - 1. A count of 0 sums nothing and gives 0.
  for (int e = 1; e <= count; ++e) sum += list[static_cast<std::size_t>(e - 1)][1];
  return sum;
}

void setShownCount(ProgramList& list, int count) {
  list[kCountEntry][0] = count;
  list[kCountEntry][1] = minutesOf(list, count);
}

void updateTotalTime(DetectionLists& lists) {
  // The total adds the shown minutes of lists 1 and 3, and list 2's only when a detail was chosen:
  // 30 + 12, plus 20 with a detail, gives 62.
  double total = lists[kMainList][kCountEntry][1] + lists[kSecondList][kCountEntry][1];
  if (detailChoice(lists) > 0) total += lists[kDetailList][kCountEntry][1];
  lists[kMainList][kHeaderEntry][0] = total;
}

}  // namespace

int shownCount(const ProgramList& list) {
  return limitedCount(list[kCountEntry][0]);
}

int generatedCount(const ProgramList& list) {
  return limitedCount(list[kGeneratedEntry][0]);
}

double shownMinutes(const ProgramList& list) {
  return list[kCountEntry][1];
}

double detailChoice(const DetectionLists& lists) {
  return lists[kDetailList][kHeaderEntry][0];
}

double totalTime(const DetectionLists& lists) {
  return lists[kMainList][kHeaderEntry][0];
}

std::vector<std::string> listRows(const DetectionLists& lists, int list, const std::string& heading,
                                  const ColumnTexts& texts, bool percent) {
  const bool hertz = list == kSecondList;
  std::vector<std::string> rows{heading, ""};
  if (percent) {
    rows.push_back(texts.frequency + " " + texts.time + " " + texts.percent);
    rows.emplace_back(hertz ? "Hz              min.      %" : "kHz            min.      %");
  } else {
    rows.push_back(texts.frequency + "       " + texts.time);
    rows.emplace_back(hertz ? "Hz                   min." : "kHz                  min.");
  }
  rows.emplace_back(kRule);

  const ProgramList& programs = lists[static_cast<std::size_t>(list)];
  const int shown = shownCount(programs);
  const int generated = generatedCount(programs);
  // The main list keeps its percentages two places nearer the minutes than the other two.
  const int gap = list == kMainList ? 5 : 7;
  auto addRows = [&](int first, int last) {
    for (int e = first; e <= last; ++e) {
      const auto& [frequency, minutes] = programs[static_cast<std::size_t>(e - 1)];
      rows.push_back(core::programRow(frequency, minutes, e, percent, gap));
    }
  };
  // With s = 5 and g = 8 the rows are programs 1 to 5, a rule, then 6 to 8. When g is not above s,
  // the second range is empty.
  addRows(1, shown);
  rows.emplace_back(kRule);
  addRows(shown + 1, generated);
  rows.emplace_back("");
  return rows;
}

std::optional<int> steppedCount(int s, int g, Step step) {
  // Each accepted step keeps the result within 1..g. From s = 3, Minus3 is refused because it
  // would leave 0. With s = 4 and g = 6, Plus3 is refused because 6 > 6 fails, while g = 7 gives
  // 7.
  switch (step) {
    case Step::Minus1:
      if (s > 1) return s - 1;
      break;
    case Step::Minus3:
      if (s > 3) return s - 3;
      break;
    case Step::Plus1:
      if (g > s) return s + 1;
      break;
    case Step::Plus3:
      if (g > s + 2) return s + 3;
      break;
  }
  return std::nullopt;
}

bool applyStep(DetectionLists& lists, int list, Step step) {
  ProgramList& programs = lists[static_cast<std::size_t>(list)];
  // Both counts are read through the clamp, so a step starts from at most 69.
  const std::optional<int> count = steppedCount(shownCount(programs), generatedCount(programs), step);
  if (!count) return false;
  setShownCount(programs, *count);
  updateTotalTime(lists);
  return true;
}

void applyMaximum(DetectionLists& lists) {
  for (int list : {kMainList, kSecondList}) {
    ProgramList& programs = lists[static_cast<std::size_t>(list)];
    // The main and second lists always take their generated count, even when it is 0. The detail
    // list does so only when it exists.
    setShownCount(programs, generatedCount(programs));
  }
  if (detailChoice(lists) > 0) setShownCount(lists[kDetailList], generatedCount(lists[kDetailList]));
  updateTotalTime(lists);
}

std::string levelPicture(int generated) {
  static constexpr int kLowestOfLevel[] = {50, 42, 35, 29, 23, 17, 12, 7, 4};
  int level = 0;
  while (level < 9 && generated < kLowestOfLevel[level]) ++level;
  return "barvyp0" + std::to_string(level) + ".png";
}

}  // namespace views::zk
