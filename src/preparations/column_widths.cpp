/*
 * Computes list column widths for a grown window. columnRoom scales a column's wanted width to the
 * list font and caps its growth, and grownWidths splits the extra pixels first toward each wanted
 * width, then toward each most.
 */
#include "preparations/column_widths.h"

#include <algorithm>

namespace preparations {

ColumnRoom columnRoom(int designed, int wanted, int fontSize) {
  ColumnRoom c;
  c.designed = designed;
  // E.g. wanted 120 at 10 pt gives 150; a font size below 1 counts as 1.
  c.wanted = std::max(designed, wanted * std::max(fontSize, 1) / 8);
  c.most = std::max(2 * designed, c.wanted);
  return c;
}

std::vector<int> grownWidths(const std::vector<ColumnRoom>& columns, int growth) {
  growth = std::max(growth, 0);
  auto need = [](const ColumnRoom& c) { return std::max(0, c.wanted - c.designed); };
  auto extra = [](const ColumnRoom& c) { return std::max(0, c.most - std::max(c.wanted, c.designed)); };
  long long needs = 0, extras = 0;
  for (const ColumnRoom& c : columns) {
    needs += need(c);
    extras += extra(c);
  }
  // E.g. growth 150, needs 100, extras 100: first 1.0, rest 50, second 0.5; the int cast
  // truncates, so each column may fall one pixel short.
  const double first =
      needs > 0 ? std::min(1.0, static_cast<double>(growth) / static_cast<double>(needs)) : 0.0;
  const double rest = std::max(0.0, growth - first * static_cast<double>(needs));
  const double second = extras > 0 ? std::min(1.0, rest / static_cast<double>(extras)) : 0.0;
  std::vector<int> widths;
  widths.reserve(columns.size());
  for (const ColumnRoom& c : columns)
    widths.push_back(c.designed + static_cast<int>(first * need(c) + second * extra(c)));
  return widths;
}

}  // namespace preparations
