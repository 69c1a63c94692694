// The whole program on the headless toolkit and a temporary data root, as the tests of its windows
// build it: scripted dialog answers and random values, a virtual clock, the windows by name.
#pragma once

#include <memory>
#include <source_location>
#include <string>
#include <typeinfo>

#include "app/main_window/main_window.h"
#include "app/program.h"
#include "sys/temp_root.h"
#include "ui/form.h"
#include "ui/headless.h"

namespace testing_fixtures {

// Usable as a base of a test fixture (beside ::testing::Test) or on its own, e.g. once per case
// of a table.
class ProgramFixture {
 public:
  // On a data root of its own, in force until the fixture goes.
  ProgramFixture();
  // On a root the caller keeps, for files that outlive one run of the program.
  explicit ProgramFixture(sys::TempDataRoot& root);
  ProgramFixture(const ProgramFixture&) = delete;
  ProgramFixture& operator=(const ProgramFixture&) = delete;

 private:
  std::unique_ptr<sys::TempDataRoot> ownRoot_;

 public:
  sys::TempDataRoot& root;
  ui::HeadlessToolkit kit;
  app::Program program{kit.app};

  // Starts the program inside an event dispatch, as the desktop does; start-up that ends in the
  // error box fails the test.
  void start();
  // The main window; throws when the program has not been started.
  app::TForm1& main(std::source_location where = std::source_location::current());
  // The window `name` as its class; throws, naming the caller, when it is missing or of another
  // class.
  template <class T>
  T& form(const std::string& name, std::source_location where = std::source_location::current()) {
    ui::Form* found = kit.app.findForm(name);
    if (T* typed = dynamic_cast<T*>(found)) return *typed;
    failForm(name, found, typeid(T), where);
  }

 private:
  [[noreturn]] static void failForm(const std::string& name, const ui::Form* found,
                                    const std::type_info& wanted, const std::source_location& where);
};

}  // namespace testing_fixtures
