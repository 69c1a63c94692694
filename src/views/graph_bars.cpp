/*
 * Computes the graph window's content from one detection's lists. barPictures puts each shown
 * program of the view's list on a 10 kHz bar and keeps the picture of its best rank. draw then
 * replaces values with rank values, sorts list 3 and list 1 by frequency, and fills the Hz column
 * and fourteen 50 kHz band columns. Order matters in draw: the bars are read before sorting and
 * rank values, while the columns show the sorted lists with rank values.
 */
#include "views/graph_bars.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/text_helpers.h"
#include "sys/numbers.h"

namespace views::graph {

namespace {

constexpr int kLastProgram = 69;
constexpr int kLastBar = kBars - 1;
constexpr int kLastColumn = kColumns - 1;

const ProgramList& listOf(const DetectionLists& lists, View view) {
  // Main reads list 1; any other view reads list 2.
  return lists[view == View::Main ? zk::kMainList : zk::kDetailList];
}

// The band of f among `last` bands of `width` from 0 (band 1 from `first`), counted from 1, the
// last open above; 0 below the first.
int bandOf(double f, double width, double first, int last) {
  // Written negated so that a NaN frequency also gets band 0.
  if (!(f >= first)) return 0;
  // With width 10 and last 62, f = 615 reaches 610 and gets band 62.
  if (f >= width * (last - 1)) return last;
  // For f = 25, floor(2.5) + 1 = 3, band 3 covering 20..30. For f = 5, band 1.
  int band = static_cast<int>(std::floor(f / width)) + 1;
  // The quotient may round across a band's edge; the edges themselves are exact.
  if (f < width * (band - 1)) --band;
  if (f >= width * band) ++band;
  return std::clamp(band, 1, last);
}

}  // namespace

int barPicture(int n) {
  // 12 gives 10, and -1 gives 0.
  return std::clamp(n, 0, 10);
}

std::string FAFRDR(int n) {
  const int picture = barPicture(n);
  // Padded to two digits: 3 gives "03", 10 gives "10".
  return std::string("C:\\WooFqDaz9\\PicWnvt\\FrFscan") + (picture < 10 ? "0" : "") +
         std::to_string(picture) + ".jpg";
}

int barOf(double kiloHertz) {
  return bandOf(kiloHertz, 10, 1, kLastBar);
}

int columnOf(double kiloHertz) {
  // bandOf would take 0 with a first of 0, so zero and below are excluded here. For 120,
  // floor(2.4) + 1 gives column 3.
  if (!(kiloHertz > 0)) return 0;
  return bandOf(kiloHertz, 50, 0, kLastColumn);
}

std::array<int, kBars> barPictures(const DetectionLists& lists, View view) {
  std::array<int, kBars> bars{};
  const ProgramList& programs = listOf(lists, view);
  // From the last shown program to the first: the best rank of a band is drawn last.
  for (int e = zk::shownCount(programs); e >= 1; --e)
    if (const int bar = barOf(programs[static_cast<std::size_t>(e - 1)][0]); bar > 0)
      bars[static_cast<std::size_t>(bar)] = barPicture(e);
  // In the main view, 0 programs of list 3 give 5, 1 gives 4, and 3 or more give 2. The detail
  // view leaves 0.
  if (view == View::Main) bars[0] = 5 - std::min(zk::shownCount(lists[zk::kSecondList]), 3);
  return bars;
}

void setRankValues(DetectionLists& lists) {
  for (int list : {zk::kMainList, zk::kDetailList, zk::kSecondList})
    for (int e = 1; e <= kLastProgram; ++e)
      lists[static_cast<std::size_t>(list)][static_cast<std::size_t>(e - 1)][1] = 100 - e;
}

void sortByFrequency(ProgramList& list, int count) {
  count = std::clamp(count, 0, kLastProgram);
  for (int pass = 0; pass < count + 3; ++pass)
    for (int e = 1; e < count; ++e) {
      auto& first = list[static_cast<std::size_t>(e - 1)];
      auto& second = list[static_cast<std::size_t>(e)];
      if (second[0] > first[0]) std::swap(first, second);
    }
}

std::string hertzRow(double frequency, double value, bool percent) {
  if (!percent) return core::FaMezeraG(sys::formatFixed(frequency, 3));
  // 5 Hz gets three decimals, 50 two, and 500 one.
  const int decimals = frequency < 10 ? 3 : frequency < 100 ? 2 : 1;
  return core::FaMezeraGProc(sys::formatFixed(frequency, decimals)) + " |" + sys::FloatToStr(value);
}

std::string bandRow(double frequency, double value, bool percent) {
  if (!percent) return core::FaMezeraG(sys::formatFixed(frequency, 3));
  return core::FaMezeraGProc(sys::formatFixed(frequency, 1)) + " |" + sys::FloatToStr(value);
}

Drawing draw(DetectionLists& lists, View view, bool percent) {
  Drawing d;
  d.bars = barPictures(lists, view);
  setRankValues(lists);
  ProgramList& second = lists[zk::kSecondList];
  const int hertz = zk::shownCount(second);
  sortByFrequency(second, hertz);
  if (view == View::Main) {
    auto& column = d.columns[0];
    column.emplace_back("  Hz");
    // List 3 is sorted highest first, so counting down lists its lowest frequency first.
    for (int e = hertz; e >= 1; --e) {
      const auto& program = second[static_cast<std::size_t>(e - 1)];
      column.push_back(hertzRow(program[0], program[1], percent));
    }
  }
  ProgramList& mainList = lists[zk::kMainList];
  // List 1 is sorted in both views; in the detail view the columns read list 2, which is not
  // sorted here.
  sortByFrequency(mainList, zk::shownCount(mainList));

  const ProgramList& programs = listOf(lists, view);
  // Counting down again puts each band's frequencies in increasing order when the list is sorted.
  for (int e = zk::shownCount(programs); e >= 1; --e) {
    const auto& program = programs[static_cast<std::size_t>(e - 1)];
    if (const int column = columnOf(program[0]); column > 0)
      d.columns[static_cast<std::size_t>(column)].push_back(bandRow(program[0], program[1], percent));
  }
  return d;
}

std::string dateLine(const HeaderTexts& texts, const std::string& date) {
  return texts.measurement + " " + texts.ofTheDay + date;
}

std::string viewLine(const HeaderTexts& texts, View view, const std::string& detailName) {
  if (view == View::Main) return "       " + texts.complex;
  return "   " + texts.detail + ":  " + detailName;
}

std::string switchCaption(const HeaderTexts& texts, View view) {
  // The caption names the other view: Main offers the detail text, Detail the complex text.
  return ">>   " + (view == View::Detail ? texts.complex : texts.detail) + "     ";
}

}  // namespace views::graph
