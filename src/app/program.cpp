#include "app/program.h"

#include <stdexcept>

#include "ui/form.h"

namespace app {

struct Program::Windows {
  explicit Windows(ui::Application& app) : main(app, "Form1") {}
  ui::Form main;
};

Program::Program(ui::Application& app) : app_(app) {}

Program::~Program() = default;

void Program::start() {
  if (windows_) throw std::logic_error("the program is already started");
  windows_ = std::make_unique<Windows>(app_);
  ui::Form& main = windows_->main;
  main.SetCaption("Nelvo Therapy 2.01.30");
  main.SetClientSize(1062, 668);
  main.SetColor(16698467);
  main.CentreOnScreen();
  main.Show();
}

std::string Program::callFunction(const std::string& name, const std::vector<std::string>&) const {
  throw std::invalid_argument("unknown function " + name);
}

void Program::setLanguage(int language) {
  if (language < 0 || language > 4) throw std::invalid_argument("language must be 0..4");
  language_ = language;
}

}  // namespace app
