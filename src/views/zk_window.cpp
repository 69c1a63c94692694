#include "views/zk_window.h"

#include <stdexcept>
#include <utility>

#include "core/wait_helper.h"

namespace views {

TForm3::TForm3(ui::Application& app, core::Session& session, preparations::MainWindowState main)
    : ui::Form(app, "Form3"), session_(session), main_(std::move(main)) {
  core::addWaitHelper(*this);
}

void TForm3::FormCreate() {}

std::string TForm3::moduleValue(const std::string& name) const {
  throw std::invalid_argument("no module value " + name);
}

}  // namespace views
