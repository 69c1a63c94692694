/*
 * Turns declarative rows into form state: handlerSlot resolves a control name and event to the
 * Handler slot that wire fills, applyTexts writes catalogue texts into captions, main texts and
 * item lists, and ValueTable maps module value names to getters run on each lookup. Each bad row
 * fails with an exception carrying the form.control label built by fullName.
 */
#include "ui/form_tables.h"

#include <stdexcept>
#include <utility>

#include "sys/numbers.h"

namespace ui {

namespace {

std::string fullName(const Form& form, const std::string& control) {
  // An empty control name means the form itself, so the label is the form name alone; form F and
  // control Ok give "F.Ok".
  return control.empty() ? form.Name() : form.Name() + "." + control;
}

}  // namespace

Handler& handlerSlot(Form& form, const std::string& control, std::optional<Event> event) {
  const std::string who = fullName(form, control);
  Handler* slot = nullptr;
  if (control.empty()) {
    if (!event) throw std::logic_error(who + ": a row for the form names its event");
    slot = form.handler(*event);
  } else {
    Control* c = form.find(control);
    if (!c) throw std::logic_error(who + ": no such control");
    // A row without an event takes the kind's default; a kind with none leaves event empty, and
    // the next check throws.
    if (!event) event = Control::defaultEvent(c->kind());
    if (!event) throw std::logic_error(who + ": a row for an edit or memo names its event");
    slot = c->handler(*event);
  }
  // Both branches leave event set, so eventName can print it; a null slot means the form or this
  // control kind does not fire that event.
  if (!slot) throw std::logic_error(who + " has no " + eventName(*event) + " event");
  return *slot;
}

TextRow itemTexts(std::string control, std::vector<int> numbers) {
  TextRow row(std::move(control), 0);
  row.numbers = std::move(numbers);
  row.items = true;
  return row;
}

TextRow itemTexts(std::string control, int first, int last) {
  std::vector<int> numbers;
  // An inclusive range: first 3, last 5 give 3, 4, 5; last below first gives no numbers and so an
  // empty item list.
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return itemTexts(std::move(control), std::move(numbers));
}

void applyTexts(Form& form, const TextTable& table, const TextLookup& lookup) {
  for (const TextRow& row : table) {
    const std::string who = fullName(form, row.control);
    if (row.control.empty()) {
      if (row.items) throw std::logic_error(who + " has no items");
      // Non-item rows built by the TextRow constructor hold exactly one number, read with front().
      form.SetCaption(lookup(row.numbers.front()));
      continue;
    }
    Control* c = form.find(row.control);
    if (!c) throw std::logic_error(who + ": no such control");
    if (!row.items) {
      // setMainText reports whether the control has a main text at all; false becomes a
      // logic_error.
      if (!c->setMainText(lookup(row.numbers.front()))) throw std::logic_error(who + " has no text");
      continue;
    }
    std::vector<std::string> items;
    for (int n : row.numbers) items.push_back(lookup(n));
    // Only radio groups and list boxes take items; dynamic_cast tries each kind in turn.
    if (auto* radio = dynamic_cast<RadioGroup*>(c))
      radio->SetItems(std::move(items));
    else if (auto* list = dynamic_cast<ListBox*>(c))
      list->SetItems(std::move(items));
    else
      throw std::logic_error(who + " has no items");
  }
}

ValueTable::ValueTable(std::initializer_list<Row> rows) {
  // emplace leaves the map unchanged for a name already present and returns false in second, which
  // turns a duplicate into an error.
  for (const Row& row : rows)
    if (!rows_.emplace(row.name, row.value).second)
      throw std::logic_error("module value " + row.name + " given twice");
}

std::string ValueTable::lookup(const std::string& name) const {
  auto it = rows_.find(name);
  if (it == rows_.end()) throw std::invalid_argument("no module value " + name);
  // The getter runs on every lookup, so the text shows the member's value at the time it is
  // printed.
  return it->second();
}

std::string moduleText(bool b) {
  return b ? "True" : "False";
}

std::string moduleText(int n) {
  return sys::IntToStr(n);
}

std::string moduleText(const std::string& s) {
  return s;
}

std::string moduleText(const char* s) {
  return s;
}

ValueTable::Row dateTimeRow(std::string name, const sys::TDateTime& member) {
  // The lambda holds a reference to member, so the member must outlive every lookup of this row.
  return {std::move(name), [&member] { return sys::DateTimeToStr(member); }};
}

}  // namespace ui
