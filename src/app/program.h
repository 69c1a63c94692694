// The whole program on a toolkit: every window, created once in the program's fixed order, and
// the start-up. Both front ends (the desktop program and the script driver) build one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/application.h"

namespace app {

class TForm1;

class Program {
 public:
  explicit Program(ui::Application& app);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Creates every window, runs the start-up and shows the main window.
  void start();
  ui::Application& application() const { return app_; }

  // Evaluates a catalogue or text helper by name in the current language; throws
  // std::invalid_argument for an unknown name or unfit arguments.
  std::string callFunction(const std::string& name, const std::vector<std::string>& args) const;
  // The language of callFunction; until set, the main window's. Values outside 0..4 select no
  // language, as a damaged language file does.
  void setLanguage(int language);
  // The main window once started, else nullptr.
  TForm1* mainWindow() const;

 private:
  struct Windows;
  ui::Application& app_;
  std::unique_ptr<Windows> windows_;
  int language() const;
  std::optional<int> language_;
};

}  // namespace app
