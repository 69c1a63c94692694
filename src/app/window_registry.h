// The program's windows in the order it creates them: one row a window. A window not built yet is
// a plain form with the hidden controls other windows click, so that those clicks do nothing
// until it lands.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "core/session.h"
#include "ui/application.h"
#include "ui/form.h"

namespace app {

struct WindowRow {
  const char* name;  // "Form2"
  // The unit whose module values the driver reads by name ("Unit2"); nullptr for none.
  const char* unit;
  std::function<std::unique_ptr<ui::Form>(ui::Application&, core::Session&)> make;
  // Runs once the window exists, inside its own dispatch (the form's FormCreate); may be empty.
  std::function<void(ui::Form&, core::Session&)> created;
  // A module value of the unit by name; throws std::invalid_argument for an unknown one.
  std::function<std::string(const ui::Form&, const std::string&)> moduleValue;
};

// Every window, the main one first.
std::span<const WindowRow> windowRegistry();
// The row of a window or of a unit ("Form2" or "Unit2"); nullptr when none has that name.
const WindowRow* findWindowRow(const std::string& name);

}  // namespace app
