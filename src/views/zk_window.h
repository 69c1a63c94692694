// The ZK window TForm3: the three program lists of one detection in full, with buttons that move
// the border between the shown and the generated programs.
#pragma once

#include <string>

#include "preparations/preparations_window.h"
#include "ui/form.h"

namespace core {
struct Session;
}

namespace views {

class TForm3 : public ui::Form {
 public:
  TForm3(ui::Application& app, core::Session& session, preparations::MainWindowState main);

  void FormCreate();
  std::string moduleValue(const std::string& name) const;

 private:
  core::Session& session_;
  preparations::MainWindowState main_;
};

}  // namespace views
