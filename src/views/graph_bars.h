// The graph window's picture of one detection as plain functions: the 63 bars over the frequency
// axis with the picture of each band's best rank, the Hz bar, the fifteen band columns, and the
// rank values and frequency order the drawing leaves in the working copy.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "views/zk_lists.h"

namespace views::graph {

using zk::DetectionLists;
using zk::ProgramList;

inline constexpr int kBars = 63;     // FrP0 (the Hz bar) .. FrP62
inline constexpr int kColumns = 15;  // Fr0 (Hz) .. Fr14

// Which programs the window draws: Druhfr 1 (list 1) or 2 (list 2).
enum class View { Main = 1, Detail = 2 };

// The number of bar picture n as its file names it: 0..9, and 10 for any n above 9.
int barPicture(int n);
// The bar picture file FrFscanNN.jpg of n (FAFRDR).
std::string FAFRDR(int n);

// The bar (1..62) of a frequency in kHz: FrP1 for 1 <= f < 10, FrPk for 10(k-1) <= f < 10k, FrP62
// from 610 on; 0 for a frequency below 1, which has no bar.
int barOf(double kiloHertz);
// The band column (1..14) of a frequency above 0: Fr1 below 50, Frk for 50(k-1) <= f < 50k, Fr14
// from 650 on; 0 for none.
int columnOf(double kiloHertz);

// The picture numbers of FrP0..FrP62 for the shown programs of one list: each band the picture of
// its best rank (1 the best), 0 for a band without programs; FrP0, the Hz bar, 5 down to 2 for
// none to three or more programs of list 3 in the main view, 0 in the detail view.
std::array<int, kBars> barPictures(const DetectionLists& lists, View view);

// Every program entry 1..69 of lists 1, 2 and 3 gets the value 100 - e in place of its minutes.
void setRankValues(DetectionLists& lists);
// The first `count` entries by frequency, largest first, in `count` + 3 passes of neighbour swaps
// (frequency and value together); equal frequencies keep their order.
void sortByFrequency(ProgramList& list, int count);

// A row of the Hz column: the frequency with three decimals padded by FaMezeraG; with the percent
// column three decimals below 10, two below 100, else one, padded by FaMezeraGProc, then " |" and
// the value.
std::string hertzRow(double frequency, double value, bool percent);
// A row of a band column: as the Hz column's, but one decimal with the percent column.
std::string bandRow(double frequency, double value, bool percent);

// What the window shows below the bars: Fr0..Fr14.
using Columns = std::array<std::vector<std::string>, kColumns>;

// Draws one detection as the window does, on the working copy: the bars first (ranks as stored),
// then the rank values, list 3 and list 1 sorted by frequency, the Hz column (main view only:
// "  Hz" and list 3's shown programs from the lowest frequency) and the band columns of the view's
// list (each band's frequencies in increasing order for the sorted main list).
struct Drawing {
  std::array<int, kBars> bars{};
  Columns columns;
};
Drawing draw(DetectionLists& lists, View view, bool percent);

// The texts the header shows, from the window's catalogue texts.
struct HeaderTexts {
  std::string measurement;  // 801
  std::string ofTheDay;     // 802
  std::string complex;      // 805
  std::string detail;       // 806
};
// Frequency5: the detection's date.
std::string dateLine(const HeaderTexts& texts, const std::string& date);
// Frequency6: which programs are shown; `detailName` is the body detail of the detection.
std::string viewLine(const HeaderTexts& texts, View view, const std::string& detailName);
// Prepianac: the view the button switches to.
std::string switchCaption(const HeaderTexts& texts, View view);

}  // namespace views::graph
