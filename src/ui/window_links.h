// How one window reaches another: by window and control name, through the control model, so that
// no window depends on another window's class.
#pragma once

#include <stdexcept>
#include <string>

#include "ui/application.h"
#include "ui/form.h"

namespace ui {

// Another window's control; throws std::out_of_range when the window or the control does not
// exist or has another kind.
template <class T = Control>
T& control(const Application& app, const std::string& form, const std::string& name) {
  Form* window = app.findForm(form);
  if (!window) throw std::out_of_range("no window " + form);
  return window->get<T>(name);
}

// Clicks a button of another window. A window or button the program does not have yet does
// nothing: false then.
inline bool clickIfPresent(const Application& app, const std::string& form, const std::string& name) {
  Form* window = app.findForm(form);
  if (!window) return false;
  auto* button = dynamic_cast<Button*>(window->find(name));
  if (!button) return false;
  button->Click();
  return true;
}

}  // namespace ui
