// The window registry: one row a window, read by the program for creation and by the driver's
// module values.
#include "app/window_registry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/program.h"
#include "program_fixture.h"
#include "ui/form.h"

namespace {

// start(), kit, program and main() come from ProgramFixture; each test builds its own program.
class WindowRegistryTest : public ::testing::Test, protected testing_fixtures::ProgramFixture {};

// The created form names must equal the registry's row names element by element, so both the count
// and the order have to match.
TEST_F(WindowRegistryTest, TheProgramCreatesTheRegistrysWindowsInItsOrder) {
  start();
  std::vector<std::string> created, rows;
  for (ui::Form* f : kit.app.forms()) created.push_back(f->Name());
  for (const app::WindowRow& row : app::windowRegistry()) rows.push_back(row.name);
  EXPECT_EQ(created, rows);
}

// One lookup accepts either a window name or a unit name: Unit1 finds Form1 and Unit2 finds Form2.
// Form8 has a row under its window name but Unit8 finds none, and unknown or empty names give
// nullptr.
TEST_F(WindowRegistryTest, RowsAreFoundByWindowOrUnitName) {
  const struct {
    const char* name;
    const char* window;  // nullptr: no row
  } cases[] = {{"Form1", "Form1"}, {"Unit1", "Form1"},  {"Unit2", "Form2"}, {"Form8", "Form8"},
               {"Unit8", nullptr}, {"Form99", nullptr}, {"", nullptr}};
  for (const auto& c : cases) {
    const app::WindowRow* row = app::findWindowRow(c.name);
    if (!c.window) {
      EXPECT_EQ(row, nullptr) << c.name;
      continue;
    }
    // ASSERT ends the test before a null row would be dereferenced.
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(std::string(row->name), c.window) << c.name;
  }
}

// Before start() even a known value throws. Afterwards Limit reads "80" and Editedit reads
// "False". An unknown value name or an empty argument list throws invalid_argument.
TEST_F(WindowRegistryTest, ModuleValuesAreReadThroughTheRegistry) {
  EXPECT_THROW(program.callFunction("Unit2", {"Editedit"}), std::invalid_argument);
  start();
  EXPECT_EQ(program.callFunction("Unit1", {"Limit"}), "80");
  EXPECT_EQ(program.callFunction("Unit2", {"Editedit"}), "False");
  EXPECT_THROW(program.callFunction("Unit2", {"NoSuchValue"}), std::invalid_argument);
  EXPECT_THROW(program.callFunction("Unit2", {}), std::invalid_argument);
  // A window without a unit of module values is no function.
  EXPECT_THROW(program.callFunction("Unit8", {"x"}), std::invalid_argument);
}

// Form8 exists hidden after start(). Clicking Adresar shows it, but its vyplnset button stays
// hidden and no dialog is logged.
TEST_F(WindowRegistryTest, AClickIntoAWindowNotBuiltYetDoesNothingElse) {
  start();
  ui::Form& settings = *kit.app.findForm("Form8");
  EXPECT_FALSE(settings.Visible());
  main().get<ui::Button>("Adresar").Click();
  EXPECT_TRUE(settings.Visible());
  EXPECT_FALSE(settings.get<ui::Button>("vyplnset").Visible());
  EXPECT_TRUE(kit.dialogs.takeLog().empty());
}

}  // namespace
