// The overview windows TForm26 (standard layout) and TForm4 (Koruvela layout): ten detections of
// the open client side by side, paged, and the findings of the chosen one below. One class; the
// layout's differences are data.
#pragma once

#include <string>

#include "preparations/preparations_window.h"
#include "ui/form.h"

namespace core {
struct Session;
}

namespace views {

enum class OverviewLayout {
  Standard,  // TForm26, opened by the main window's Antropie
  Koruvela,  // TForm4, opened by Antropie1
};

class OverviewWindow : public ui::Form {
 public:
  OverviewWindow(ui::Application& app, core::Session& session, preparations::MainWindowState main,
                 OverviewLayout layout);

  void FormCreate();
  std::string moduleValue(const std::string& name) const;

 private:
  core::Session& session_;
  preparations::MainWindowState main_;
  OverviewLayout layout_;
};

}  // namespace views
