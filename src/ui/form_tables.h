// A window's handlers, catalogue texts and module values as tables. A wrong row is a programming
// error: it throws std::logic_error when the form is built, so the first test that builds the
// form finds it.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "sys/datetime.h"
#include "ui/form.h"

namespace ui {

// A control by name (empty for the form itself), the form's member function that handles it and
// the event; without an event, the kind's usual one (Control::defaultEvent).
template <class F>
struct HandlerRow {
  std::string control;
  void (F::*method)();
  std::optional<Event> event = std::nullopt;
};

// The handler slot a row names. Throws std::logic_error naming the form and control when the
// control does not exist, its kind never fires the event, or the row names no event where the
// kind has no usual one (edits, memos, the form).
Handler& handlerSlot(Form& form, const std::string& control, std::optional<Event> event);

// ui::wire(*this, {{"Ulozit", &TForm2::UlozitClick}, {"Jmeno", &TForm2::JmenoExit, Event::Exit},
//                  {"", &TForm2::FormClose, Event::Close}});
template <class F>
void wire(F& form, std::initializer_list<HandlerRow<F>> rows) {
  static_assert(std::is_base_of_v<Form, F>, "handlers belong to a form");
  for (const HandlerRow<F>& row : rows) {
    Handler& slot = handlerSlot(form, row.control, row.event);
    auto method = row.method;
    if (!method) throw std::logic_error(form.Name() + "." + row.control + " has no handler");
    slot = [&form, method] { (form.*method)(); };
  }
}

// The catalogue's text of a number; the catalogue lives above this layer.
using TextLookup = std::function<std::string(int)>;

// The main text of a control (Control::setMainText) from one catalogue number, or with an empty
// name the form's caption; itemTexts rows give the items of a radio group or list box instead.
struct TextRow {
  TextRow(std::string control, int number) : control(std::move(control)), numbers{number} {}
  std::string control;
  std::vector<int> numbers;
  bool items = false;
};

// A radio group keeps its chosen item, limited to the new items.
TextRow itemTexts(std::string control, std::vector<int> numbers);
// The numbers first..last.
TextRow itemTexts(std::string control, int first, int last);

using TextTable = std::vector<TextRow>;

// Throws std::logic_error naming the form and control when a control does not exist or has no
// text of the row's sort.
void applyTexts(Form& form, const TextTable& table, const TextLookup& lookup);

// The module values the driver prints with `print fn UnitN NAME`.
class ValueTable {
 public:
  using Getter = std::function<std::string()>;
  struct Row {
    std::string name;
    Getter value;
  };

  // Throws std::logic_error for a name given twice.
  ValueTable(std::initializer_list<Row> rows);
  // Throws std::invalid_argument "no module value NAME".
  std::string lookup(const std::string& name) const;

 private:
  std::map<std::string, Getter, std::less<>> rows_;
};

// Module values as the driver prints them: True/False, decimal integers, texts as they are.
std::string moduleText(bool b);
std::string moduleText(int n);
std::string moduleText(const std::string& s);
std::string moduleText(const char* s);

// A row reading a member each time it is printed.
template <class T>
ValueTable::Row valueRow(std::string name, const T& member) {
  return {std::move(name), [&member] { return moduleText(member); }};
}
// A temporary would be gone by the time the row is read.
template <class T>
ValueTable::Row valueRow(std::string name, const T&& member) = delete;
// Dates and times in the short date and long time format.
ValueTable::Row dateTimeRow(std::string name, const sys::TDateTime& member);
ValueTable::Row dateTimeRow(std::string name, const sys::TDateTime&& member) = delete;

}  // namespace ui
