/*
 * Builds the headless program fixture and its failure reports. Lookups of windows that fail throw
 * a logic_error carrying the caller's file and line and, for a wrong class, both class names
 * demangled.
 */
#include "program_fixture.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace testing_fixtures {

namespace {

// Falls back to the mangled name when demangling fails; free accepts the null it then returns.
std::string readableName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}

// An exception rather than a gtest assertion: the callers return references, and gtest reports an
// exception with its text and ends the test.
[[noreturn]] void fail(const std::source_location& where, const std::string& what) {
  throw std::logic_error(std::string(where.file_name()) + ":" + std::to_string(where.line()) + ": " + what);
}

}  // namespace

// ownRoot_ is declared before root, so it already exists when root binds to it.
ProgramFixture::ProgramFixture() : ownRoot_(std::make_unique<sys::TempDataRoot>()), root(*ownRoot_) {}

ProgramFixture::ProgramFixture(sys::TempDataRoot& root) : root(root) {}

// On failure, the dialogs' log shows what start-up reported.
void ProgramFixture::start() {
  ASSERT_TRUE(kit.app.dispatch([this] { program.start(); }))
      << ::testing::PrintToString(kit.dialogs.takeLog());
}

app::TForm1& ProgramFixture::main(std::source_location where) {
  if (app::TForm1* window = program.mainWindow()) return *window;
  fail(where, "the program has no main window before start()");
}

void ProgramFixture::failForm(const std::string& name, const ui::Form* found, const std::type_info& wanted,
                              const std::source_location& where) {
  if (found == nullptr) fail(where, "the program has no window " + name);
  // typeid of the dereferenced form gives its dynamic class, since Form is polymorphic.
  fail(where, "window " + name + " is a " + readableName(typeid(*found)) + ", not a " + readableName(wanted));
}

}  // namespace testing_fixtures
