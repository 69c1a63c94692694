// Places controls on a form from their designed geometry, so that a window's layout reads as a
// table of names and boxes.
#pragma once

#include <string>
#include <vector>

#include "ui/form.h"

namespace ui {

// Geometry at the designed size (96 pixels per inch), relative to the parent.
struct Box {
  int left, top, width, height;
};

class FormBuilder {
 public:
  explicit FormBuilder(Form& form) : form_(form) {}

  template <class T>
  T& add(const std::string& name, Box b, Panel* parent = nullptr) {
    T& c = form_.add<T>(name, parent);
    c.SetBounds(b.left, b.top, b.width, b.height);
    return c;
  }
  Button& glass(const std::string& name, Box b, Panel* parent = nullptr);
  Label& label(const std::string& name, Box b, Panel* parent = nullptr);
  Label& label(const std::string& name, Box b, const std::string& caption, Panel* parent = nullptr);
  // A field that shows a value but takes no input.
  Edit& display(const std::string& name, Box b, Panel* parent = nullptr);
  // A disabled field on the form itself: the open client's data, changed only in the editor.
  Edit& clientField(const std::string& name, Box b, const std::string& text = "");
  ScrollBar& scroll(const std::string& name, Box b, int position, int min, int max, Panel* parent = nullptr);
  // With items, the first one is chosen.
  RadioGroup& radio(const std::string& name, Box b, std::vector<std::string> items, int columns,
                    Panel* parent = nullptr);
  // A check box the program ticks to show a state; the user cannot change it.
  CheckBox& mark(const std::string& name, Box b, Panel* parent);
  // Controls that only serve the code: subroutine buttons and line buffers.
  template <class T>
  T& hidden(const std::string& name, Panel* parent = nullptr) {
    T& c = form_.add<T>(name, parent);
    c.Hide();
    return c;
  }
  // Stopped until the program enables it.
  Timer& timer(const std::string& name, int interval);

 private:
  Form& form_;
};

}  // namespace ui
