/*
 * Thin helpers over Form::add that give each new control its designed box and then one preset
 * state, returning the control for further setup. All of them go through the add template, which
 * sets the bounds after the form has adopted the control, except timer, which calls the form
 * directly because a timer takes no box.
 */
#include "ui/form_builder.h"

#include <utility>

namespace ui {

Button& FormBuilder::glass(const std::string& name, Box b, Panel* parent) {
  auto& button = add<Button>(name, b, parent);
  button.SetGlass(true);
  return button;
}

Label& FormBuilder::label(const std::string& name, Box b, Panel* parent) {
  return add<Label>(name, b, parent);
}

Label& FormBuilder::label(const std::string& name, Box b, const std::string& caption, Panel* parent) {
  auto& l = add<Label>(name, b, parent);
  l.SetCaption(caption);
  return l;
}

Edit& FormBuilder::display(const std::string& name, Box b, Panel* parent) {
  auto& e = add<Edit>(name, b, parent);
  e.SetReadOnly(true);
  return e;
}

Edit& FormBuilder::clientField(const std::string& name, Box b, const std::string& text) {
  auto& e = add<Edit>(name, b);
  e.SetText(text);
  e.SetEnabled(false);
  return e;
}

ScrollBar& FormBuilder::scroll(const std::string& name, Box b, int position, int min, int max,
                               Panel* parent) {
  auto& s = add<ScrollBar>(name, b, parent);
  s.SetParams(position, min, max);
  return s;
}

RadioGroup& FormBuilder::radio(const std::string& name, Box b, std::vector<std::string> items, int columns,
                               Panel* parent) {
  auto& r = add<RadioGroup>(name, b, parent);
  r.SetColumns(columns);
  if (!items.empty()) {
    r.SetItems(std::move(items));
    // The index is set only after SetItems, so it names an item that exists; an empty list skips
    // both calls and leaves items and index as the group starts with.
    r.SetItemIndex(0);
  }
  return r;
}

CheckBox& FormBuilder::mark(const std::string& name, Box b, Panel* parent) {
  auto& c = add<CheckBox>(name, b, parent);
  // Disabled so the user cannot toggle it while the program still changes its state.
  c.SetEnabled(false);
  return c;
}

Timer& FormBuilder::timer(const std::string& name, int interval) {
  // No Box and no parent: the timer is added to the form itself and never gets bounds.
  auto& t = form_.add<Timer>(name);
  t.SetInterval(interval);
  return t;
}

}  // namespace ui
