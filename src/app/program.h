// The whole program on a toolkit: every window, created once in the order of the window registry,
// and the start-up. Both front ends (the desktop program and the script driver) build one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/session.h"
#include "ui/application.h"
#include "ui/form.h"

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
  // What the windows share.
  core::Session& session() { return session_; }

 private:
  ui::Application& app_;
  core::Session session_;
  // In creation order, the main window first.
  std::vector<std::unique_ptr<ui::Form>> windows_;
  int language() const;
  std::optional<int> language_;
};

}  // namespace app
