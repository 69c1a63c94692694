// The driver's target for the small test window.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "demo_form.h"
#include "driver.h"

namespace demo {

class DemoTarget : public driver::Target {
 public:
  explicit DemoTarget(ui::Application& app) : app_(app) {}
  void start() override {
    form_ = std::make_unique<DemoForm>(app_);
    form_->CentreOnScreen();
    form_->Show();
  }
  // "count" tells how many arguments it got and in which language.
  std::string callFunction(const std::string& name, const std::vector<std::string>& args) override {
    if (name != "count") throw std::invalid_argument("unknown function " + name);
    return std::to_string(args.size()) + " in language " + std::to_string(language_);
  }
  void setLanguage(int language) override { language_ = language; }

 private:
  ui::Application& app_;
  std::unique_ptr<DemoForm> form_;
  int language_ = 0;
};

inline std::unique_ptr<driver::Target> makeDemoTarget(ui::HeadlessToolkit& tk) {
  return std::make_unique<DemoTarget>(tk.app);
}

}  // namespace demo
