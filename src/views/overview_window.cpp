#include "views/overview_window.h"

#include <stdexcept>
#include <utility>

#include "core/wait_helper.h"

namespace views {

OverviewWindow::OverviewWindow(ui::Application& app, core::Session& session,
                               preparations::MainWindowState main, OverviewLayout layout)
    : ui::Form(app, layout == OverviewLayout::Standard ? "Form26" : "Form4"),
      session_(session),
      main_(std::move(main)),
      layout_(layout) {
  core::addWaitHelper(*this);
}

void OverviewWindow::FormCreate() {}

std::string OverviewWindow::moduleValue(const std::string& name) const {
  throw std::invalid_argument("no module value " + name);
}

}  // namespace views
