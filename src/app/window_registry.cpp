/*
 * Builds the fixed table of window rows that Program walks at start-up, and finds rows by window
 * or unit name. Each row pairs a maker with an optional created hook (the window's FormCreate) and
 * an optional module-value reader, stamped out by small templates for the concrete window classes.
 * Result windows receive, as they are constructed, accessors into the main window found through
 * the application, so the main row has to come first. Windows not built yet are plain forms that
 * carry only hidden buttons and, when asked, the wait helper. The product-line dialogs share one
 * class, configured by name. The table is built once, on first use.
 */
#include "app/window_registry.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/main_window/main_window.h"
#include "clients/client_editor.h"
#include "core/main_window_state.h"
#include "core/wait_helper.h"
#include "preparations/preparations_window.h"
#include "preparations/product_line_dialog.h"
#include "records/results_store.h"
#include "views/graph_window.h"
#include "views/overview_window.h"
#include "views/results_editor.h"
#include "views/vegetotest_window.h"
#include "views/zk_window.h"

namespace app {

namespace {

template <class Window>
std::unique_ptr<ui::Form> make(ui::Application& app, core::Session& session) {
  return std::make_unique<Window>(app, session);
}

template <class Window>
void formCreate(ui::Form& form, core::Session&) {
  // The static_cast holds because every row pairs make<W> with formCreate<W> and valueOf<W> of the
  // same W, including the rows built from makeZk, makeGraph, makePreparations and overviewRow.
  static_cast<Window&>(form).FormCreate();
}

template <class Window>
std::string valueOf(const ui::Form& form, const std::string& name) {
  return static_cast<const Window&>(form).moduleValue(name);
}

// The result windows read the open client's records, its results file and a flag of the main
// window's unit.
core::MainWindowState mainWindowState(ui::Application& app) {
  // Found by name through the application rather than through Program, so it works while
  // Program::start is still filling its list; without a TForm1 named "Form1" it throws
  // std::logic_error.
  auto* main = dynamic_cast<TForm1*>(app.findForm("Form1"));
  if (!main) throw std::logic_error("the result windows need the main window");
  // Each accessor captures the pointer and reads on every call, so it sees the main window's state
  // at call time, not at construction. The last one maps a 1-based d to index d - 1: d = 1 reads
  // element 0, and .at throws std::out_of_range for d = 0 or for d past the end.
  return {
      [main]() -> records::ResultsStore& { return main->store(); },
      [main] { return main->NEZobrVPrep; },
      [main] { return main->get<ui::Edit>("PRSAdresaData").Text(); },
      [main](int d) { return main->store().Klientdata.Vdatum.at(static_cast<std::size_t>(d - 1)); },
  };
}

std::unique_ptr<ui::Form> makePreparations(ui::Application& app, core::Session& session) {
  return std::make_unique<preparations::TForm5>(app, session, mainWindowState(app));
}

std::unique_ptr<ui::Form> makeZk(ui::Application& app, core::Session& session) {
  return std::make_unique<views::TForm3>(app, session, mainWindowState(app));
}

std::unique_ptr<ui::Form> makeGraph(ui::Application& app, core::Session& session) {
  return std::make_unique<views::TForm6>(app, session, mainWindowState(app));
}

// Both overview windows are one class; the row says which layout.
WindowRow overviewRow(const char* name, const char* unit, views::OverviewLayout layout) {
  return {name, unit,
          [layout](ui::Application& app, core::Session& session) -> std::unique_ptr<ui::Form> {
            return std::make_unique<views::OverviewWindow>(app, session, mainWindowState(app), layout);
          },
          formCreate<views::OverviewWindow>, valueOf<views::OverviewWindow>};
}

std::vector<WindowRow> buildRows() {
  // A window still to be built: the wait helper where its unit has one, and hidden buttons that
  // other windows click.
  auto plain = [](const char* name, bool waitHelper, std::initializer_list<const char*> hidden = {}) {
    // The names are copied into strings because the initializer_list's storage ends with this
    // call, and make runs later, at start-up.
    std::vector<std::string> buttons(hidden.begin(), hidden.end());
    // Only name is set; with unit, created and moduleValue empty, Program queues no hook for the
    // row and callFunction reads no module value from it.
    WindowRow row{name, nullptr, nullptr, nullptr, nullptr};
    row.make = [name, waitHelper, buttons](ui::Application& app, core::Session&) {
      auto form = std::make_unique<ui::Form>(app, name);
      if (waitHelper) core::addWaitHelper(*form);
      for (const std::string& button : buttons) form->add<ui::Button>(button).SetVisible(false);
      return std::unique_ptr<ui::Form>(std::move(form));
    };
    return row;
  };
  // A product-line dialog: one class, configured by its row of the dialogs' table.
  auto dialog = [](const char* name) {
    const preparations::ProductLineDialogRow* config = preparations::findProductLineDialog(name);
    WindowRow row{name, nullptr, nullptr, nullptr, nullptr};
    // config is looked up in the dialogs' table once, while the rows are built, and each window
    // made from the row receives it by reference.
    row.make = [config](ui::Application& app, core::Session& session) -> std::unique_ptr<ui::Form> {
      return std::make_unique<preparations::ProductLineDialog>(app, session, *config);
    };
    return row;
  };
  std::vector<WindowRow> rows;
  // Form1 has to stay first: Program treats the front row as the main window, and mainWindowState
  // looks it up by this name.
  rows.push_back({"Form1", "Unit1", make<TForm1>, formCreate<TForm1>, valueOf<TForm1>});
  rows.push_back(
      {"Form2", "Unit2", make<clients::TForm2>, formCreate<clients::TForm2>, valueOf<clients::TForm2>});
  rows.push_back({"Form3", "Unit3", makeZk, formCreate<views::TForm3>, valueOf<views::TForm3>});
  rows.push_back(overviewRow("Form4", "Unit4", views::OverviewLayout::Koruvela));
  rows.push_back(
      {"Form5", "Unit5", makePreparations, formCreate<preparations::TForm5>, valueOf<preparations::TForm5>});
  rows.push_back({"Form6", "Unit6", makeGraph, formCreate<views::TForm6>, valueOf<views::TForm6>});
  for (const char* name : {"Form7"}) rows.push_back(plain(name, false));
  // The settings window's stand-in opens the product-line dialogs with its buttons for them.
  WindowRow settings = plain("Form8", false, {"vyplnset", "VyplnCtverecky"});
  // The maker that plain filled in is moved into the capture and wrapped, so the form first gets
  // its hidden buttons and then the dialog openers.
  settings.make = [plainSettings = settings.make](ui::Application& app, core::Session& session) {
    std::unique_ptr<ui::Form> form = plainSettings(app, session);
    preparations::addDialogOpeners(*form, session);
    return form;
  };
  rows.push_back(std::move(settings));
  rows.push_back(plain("Form9", false));
  for (const char* name : {"Form10", "Form11", "Form12", "Form13", "Form14", "Form15", "Form16"})
    rows.push_back(dialog(name));
  // The results editor reads the font size again as it is created, with its own default; the
  // value in force after start-up is its.
  rows.push_back({"Form17", "Unit17",
                  [](ui::Application& app, core::Session& session) -> std::unique_ptr<ui::Form> {
                    return std::make_unique<views::TForm17>(app, session, mainWindowState(app));
                  },
                  formCreate<views::TForm17>, valueOf<views::TForm17>});
  rows.push_back(dialog("Form20"));
  rows.push_back(dialog("Form24"));
  rows.push_back(plain("Form25", false));
  rows.push_back(dialog("Form19"));
  // No created hook, so Program never runs this window's FormCreate; its module values are still
  // readable as Unit21.
  rows.push_back({"Form21", "Unit21", make<views::TForm21>, nullptr, valueOf<views::TForm21>});
  rows.push_back(dialog("Form22"));
  rows.push_back(overviewRow("Form26", "Unit26", views::OverviewLayout::Standard));
  rows.push_back(plain("Form27", false));
  for (const char* name : {"Form28", "Form29", "Form30", "Form31", "Form32", "Form33"})
    rows.push_back(dialog(name));
  return rows;
}

}  // namespace

std::span<const WindowRow> windowRegistry() {
  // Built on the first call as a function-local static. The span and the pointers that
  // findWindowRow returns stay valid for the rest of the program, which the hooks that start
  // queues depend on.
  static const std::vector<WindowRow> rows = buildRows();
  return rows;
}

const WindowRow* findWindowRow(const std::string& name) {
  for (const WindowRow& row : windowRegistry())
    if (name == row.name || (row.unit && name == row.unit)) return &row;
  return nullptr;
}

}  // namespace app
