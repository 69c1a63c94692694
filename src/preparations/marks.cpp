/*
 * Toggles one recommendation mark in both the working arrays and the stored record, writes the
 * stored record to its file, and runs the click flow of a markable list. toggleMark checks that
 * the window still shows the main window's client and detection, rereads the files and checks that
 * the file may still be written. It then resolves the clicked row's RowEntry to a MarkPair through
 * the list's mark function, toggles and writes, clicks the list's hidden refill button and selects
 * the same entry again. showRows attaches a RowEntry to each clickable row, so the flow can find
 * the row's entry and find the row again after a refill.
 */
#include "preparations/marks.h"

#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/wait_helper.h"
#include "sys/scope_exit.h"
#include "ui/form.h"

namespace preparations {

namespace {

// Both copies take the value derived from the stored mark, not the working one, so a working copy
// that differs is overwritten. For integer marks, stored 1 gives 0 and stored 0 or 2 gives 1; for
// double marks, 0.5 gives 0 and 0 gives 1. The old values are kept apart, so a throwing write puts
// each copy back to its own earlier value.
template <class T>
void toggle(void* working, void* stored, const std::function<void()>& write) {
  T& w = *static_cast<T*>(working);
  T& s = *static_cast<T*>(stored);
  const T oldWorking = w;
  const T oldStored = s;
  T toggled;
  if constexpr (std::is_floating_point_v<T>)
    toggled = oldStored != 0 ? T(0) : T(1);
  else
    toggled = oldStored == 1 ? T(0) : T(1);
  w = toggled;
  s = toggled;
  try {
    write();
  } catch (...) {
    w = oldWorking;
    s = oldStored;
    throw;
  }
}

}  // namespace

// Kind::None returns before `write` runs, so an empty pair writes nothing.
void MarkPair::toggleAndWrite(const std::function<void()>& write) {
  switch (kind_) {
    case Kind::None:
      return;
    case Kind::Byte:
      return toggle<std::uint8_t>(working_, stored_, write);
    case Kind::Word:
      return toggle<std::uint16_t>(working_, stored_, write);
    case Kind::Double:
      return toggle<double>(working_, stored_, write);
  }
}

// Takes the first stored entry whose number ([0]) matches and whose score ([1]) is non-zero. For
// example, number 17 at index 4 with score 0 and again at index 9 with score 85 gives 9.
std::optional<std::size_t> supplementEntry(const PreparationSlot& stored, int number) {
  for (std::size_t l = 0; l < stored.size(); ++l)
    if (stored[l][0] == number && stored[l][1] != 0) return l;
  return std::nullopt;
}

MarkPair findingMark(records::ResultsStore& s, std::size_t slot, int list, int entry) {
  const auto l = static_cast<std::size_t>(list);
  const auto e = static_cast<std::size_t>(entry);
  // Index [2] of the triple is the mark; the working VVZAT and the stored Klientdata.VZAT are
  // addressed at the same slot, list and entry.
  return {s.VVZAT[slot][l][e][2], s.Klientdata.VZAT[slot][l][e][2]};
}

MarkPair supplementMark(records::ResultsStore& s, std::size_t slot, int number) {
  const auto entry = supplementEntry(s.Klientdata.Vprep[slot], number);
  // With no scored stored entry for this number the pair is empty, which toggleMark treats as
  // nothing to do.
  if (!entry) return {};
  return {s.VVprep[slot][*entry][2], s.Klientdata.Vprep[slot][*entry][2]};
}

// --- Rows that carry their entry -----------------------------------------------------------------

void showRows(ui::ListBox& list, Rows rows) {
  std::vector<ui::ListItem> items;
  items.reserve(rows.size());
  // Rows are taken by value so that their texts can be moved into the items; only clickable rows
  // get a RowEntry, so heading, separator and empty rows carry no data.
  for (ListRow& row : rows) {
    ui::ItemData data;
    if (row.clickable()) data = ui::ItemData(RowEntry{row.entry, row.number, row.qInformatika});
    items.push_back({std::move(row.text), std::move(data)});
  }
  list.SetItemsWithData(std::move(items));
}

const RowEntry* rowEntry(const ui::ListBox& list, int row) {
  return list.Data(row).get<RowEntry>();
}

MarkPair supplementRowMark(records::ResultsStore& s, std::size_t slot, const RowEntry& row) {
  return supplementMark(s, slot, row.number);
}

MarkPair productLineRowMark(records::ResultsStore& s, std::size_t slot, const RowEntry& row) {
  // The Q Informatika row (entry 0) marks the colour entry of the chakra list; other rows turn
  // their 1-based entry into the 0-based index.
  return row.qInformatika ? findingMark(s, slot, kChakraList, kQColourEntry)
                          : findingMark(s, slot, kProductLineList, row.entry - 1);
}

MarkPair vitaminRowMark(records::ResultsStore& s, std::size_t slot, const RowEntry& row) {
  return findingMark(s, slot, kVitaminList, row.entry - 1);
}

MarkPair vegetotestRowMark(records::ResultsStore& s, std::size_t slot, const RowEntry& row) {
  return findingMark(s, slot, kVegetotestList, row.entry - 1);
}

MarkPair ownPreparationRowMark(records::ResultsStore& s, std::size_t slot, const RowEntry& row) {
  // This mark lives in the pathogen record: the working Vnatog against the stored
  // Klientdatapatog.Vnatog, at the same index.
  const auto entry = static_cast<std::size_t>(row.entry - 1);
  return {s.Vnatog[slot][entry][2], s.Klientdatapatog.Vnatog[slot][entry][2]};
}

// --- The flow of a click -------------------------------------------------------------------------

const MarkableList& markableList(std::span<const MarkableList> table, std::string_view control) {
  // Linear search; the first row whose control name matches wins.
  for (const MarkableList& list : table)
    if (list.control == control) return list;
  throw std::out_of_range("no markable list " + std::string(control));
}

void toggleMark(const MarkWindow& window, const MarkableList& markable) {
  auto& list = window.form.get<ui::ListBox>(markable.control);
  const RowEntry* clicked = rowEntry(list, list.ItemIndex());
  // A click on a row without an entry, or on no row, does nothing and leaves the list enabled.
  if (!clicked) return;
  // The refill replaces the list's rows: the entry is kept by value.
  const RowEntry row = *clicked;

  list.SetEnabled(false);
  // Re-enables the list on every exit, including the early returns and a throwing write.
  sys::ScopeExit enable([&list] { list.SetEnabled(true); });
  // Before anything is read again: a window left open on another client or an earlier detection
  // would take the mark of the entry at the same place of what is open now.
  if (!window.shown.stillShown(window.form.app(), window.main, window.refusal)) return;
  // The reread runs before the writability check and the lookup, so both see what the files hold
  // now.
  window.reread();
  const bool pathogens = markable.file == MarkFile::Pathogens;
  const std::string path = pathogens ? records::pathogenPath(window.shown.path()) : window.shown.path();
  // The pathogen file goes with its own record size; path and size are both checked before
  // anything is written.
  const std::size_t size = pathogens ? sizeof(records::Vysledkyklientpatog) : sizeof(records::Vysledkyklient);
  if (!window.shown.stillWritable(window.form.app(), window.main, path, size, window.refusal)) return;

  records::ResultsStore& s = window.main.store();
  const auto slot = static_cast<std::size_t>(window.shown.detection() - 1);
  MarkPair mark = markable.mark(s, slot, row);
  // An empty pair, such as a supplement that no longer has a score, ends the flow without a write
  // or a refill.
  if (!mark) return;
  mark.toggleAndWrite([&] {
    if (pathogens)
      records::writePathogens(path, s.Klientdatapatog);
    else
      records::writeResults(path, s.Klientdata);
  });
  // Waits for the written file before the refill reads it again.
  core::waitForFile(window.form, path);
  if (window.written) window.written();

  // The refill replaces the rows, which is why the entry was copied by value; FindData then looks
  // up the row carrying that same RowEntry.
  window.form.get<ui::Button>(markable.refill).Click();
  // The same entry selected again, wherever the refill put it.
  list.SetItemIndex(list.FindData(ui::ItemData(row)));
}

}  // namespace preparations
