// nvt-script on the small test window, for the driver's own scenarios.
#include "demo_form.h"
#include "driver.h"
#include "sys/paths.h"

namespace {

class DemoTarget : public driver::Target {
 public:
  explicit DemoTarget(ui::Application& app) : app_(app) {}
  void start() override {
    form_ = std::make_unique<demo::DemoForm>(app_);
    form_->CentreOnScreen();
    form_->Show();
  }
  std::string callFunction(const std::string& name, const std::vector<std::string>& args) override {
    if (name == "join") {
      std::string out;
      for (const auto& a : args) out += (out.empty() ? "" : "|") + a;
      return out + " @" + std::to_string(language_);
    }
    throw std::invalid_argument("unknown function " + name);
  }
  void setLanguage(int language) override { language_ = language; }

 private:
  ui::Application& app_;
  std::unique_ptr<demo::DemoForm> form_;
  int language_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  return driver::runMain(argc, argv, [](ui::HeadlessToolkit& tk) -> std::unique_ptr<driver::Target> {
    return std::make_unique<DemoTarget>(tk.app);
  });
}
