// The ZK window's lists and counts as plain functions of one detection's program lists: the rows
// each list shows, and how the count buttons move the border between the shown programs and the
// programs generated beyond them, keeping the minute sums and the total time consistent.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "records/results_store.h"

namespace views::zk {

// One program list of a detection: entries 1..69 are programs ([0] frequency, [1] minutes),
// 70..73 the list's header.
using ProgramList = std::array<std::array<double, 2>, records::kProgramEntries>;
// The five program lists of one detection (slot of `vysledky`).
using DetectionLists = std::array<ProgramList, records::kLists>;

// Indexes of the three lists the window shows, as the record holds them.
inline constexpr int kMainList = 0;    // list 1, kHz
inline constexpr int kDetailList = 1;  // list 2, kHz, only with a body detail
inline constexpr int kSecondList = 2;  // list 3, Hz

// Counts are rounded halves to even and limited to the 69 program entries, so that a damaged
// count never reaches into the list's header.
int shownCount(const ProgramList& list);      // s, entry 71
int generatedCount(const ProgramList& list);  // g, entry 72
// The minutes of the shown programs (entry 71).
double shownMinutes(const ProgramList& list);
// The body detail chosen at the scan (list 2 entry 73); the detail list exists when above 0.
double detailChoice(const DetectionLists& lists);
// The detection's total time (list 1 entry 73).
double totalTime(const DetectionLists& lists);

// The texts of the window's language the column headings use (164, 16400, 16401).
struct ColumnTexts {
  std::string frequency, time, percent;
};

// The rows of list `list` (kMainList, kDetailList or kSecondList): `heading` and an empty row, the
// column headings (with or without the percent column), a rule, the shown programs, a rule, the
// generated programs beyond them and an empty row.
std::vector<std::string> listRows(const DetectionLists& lists, int list, const std::string& heading,
                                  const ColumnTexts& texts, bool percent);

enum class Step { Minus3, Minus1, Plus1, Plus3 };

// The shown count after `step` from s with g generated, or nullopt when the step is refused
// (fewer than one program would remain, or more than were generated would be shown).
std::optional<int> steppedCount(int s, int g, Step step);

// Applies `step` to list `list`: its shown count, its minutes and the total time. False, with
// nothing changed, when the step is refused.
bool applyStep(DetectionLists& lists, int list, Step step);
// "Max.": every list that exists shows all its generated programs; minutes and total follow.
void applyMaximum(DetectionLists& lists);

// The side picture of the main list's generated count: "barvyp00.png" (50 and more) to
// "barvyp09.png" (3 and fewer).
std::string levelPicture(int generated);

}  // namespace views::zk
