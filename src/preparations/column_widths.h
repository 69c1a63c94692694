// How the lists of a sizeable window share the width it has grown by: first toward the widths at
// which their longest names read whole, then alike, so that a maximised window uses its room.
#pragma once

#include <vector>

namespace preparations {

// A list column's widths, in pixels at the window's density.
struct ColumnRoom {
  int designed = 0;
  // Where its longest names read whole; no less than designed.
  int wanted = 0;
  // The most it grows to; no less than wanted. Beyond, names gain nothing but distance from their
  // percentages.
  int most = 0;
};

// A column of `designed` width whose longest names need `wanted` at the list font's designed size
// of 8 points, for a list font of `fontSize` points, growing to twice its width at most.
ColumnRoom columnRoom(int designed, int wanted, int fontSize);

// The widths of the columns in a window `growth` pixels wider than designed: every column moves
// toward its wanted width, all in step, so that the longest names read whole as soon as the room
// allows; the room left then widens them alike toward their most. The sum grows by at most
// `growth`; what the columns cannot use is the caller's.
std::vector<int> grownWidths(const std::vector<ColumnRoom>& columns, int growth);

}  // namespace preparations
