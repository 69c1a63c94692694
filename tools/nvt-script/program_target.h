// The driver's target for the whole program.
#pragma once

#include "app/program.h"
#include "driver.h"

namespace driver {

// Forwards each Target call to an app::Program built on the toolkit's Application, so the driver
// reaches the whole program only through this class.
class ProgramTarget : public Target {
 public:
  explicit ProgramTarget(ui::Application& app) : program_(app) {}
  void start() override { program_.start(); }
  std::string callFunction(const std::string& name, const std::vector<std::string>& args) override {
    return program_.callFunction(name, args);
  }
  void setLanguage(int language) override { program_.setLanguage(language); }

 private:
  app::Program program_;
};

}  // namespace driver
