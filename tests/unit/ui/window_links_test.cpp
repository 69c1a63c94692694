/*
 * Checks that code can reach a control on another window through the application by form name and
 * control name, and that clicking by name into a window or button that may not exist returns a
 * flag instead of throwing. The fixture builds Form1 with an edit holding a path, a hidden button
 * that counts clicks, and a label, while Form2 stays empty.
 */
#include "ui/window_links.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ui/form.h"
#include "ui/headless.h"

namespace {

struct WindowLinksTest : ::testing::Test {
  ui::HeadlessToolkit tk;
  ui::Form main{tk.app, "Form1"};
  ui::Form other{tk.app, "Form2"};
  int clicks = 0;
  void SetUp() override {
    main.add<ui::Edit>("PRSAdresaAkt").SetText("C:\\karta.txt");
    auto& load = main.add<ui::Button>("Nactiklient");
    load.SetVisible(false);
    load.OnClick = [this] { ++clicks; };
    main.add<ui::Label>("Popis");
  }
};

TEST_F(WindowLinksTest, AnotherWindowsControlIsReachedByName) {
  auto& path = ui::control<ui::Edit>(tk.app, "Form1", "PRSAdresaAkt");
  EXPECT_EQ(path.Text(), "C:\\karta.txt");
  path.SetText("C:\\jina.txt");
  EXPECT_EQ(main.get<ui::Edit>("PRSAdresaAkt").Text(), "C:\\jina.txt");
  // A hidden button is clicked from code as a subroutine.
  ui::control<ui::Button>(tk.app, "Form1", "Nactiklient").Click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowLinksTest, AMissingWindowOrControlOrAnotherKindIsAnError) {
  const struct {
    const char* form;
    const char* name;
  } cases[] = {{"Form9", "PRSAdresaAkt"}, {"Form1", "Chybi"}, {"Form1", "Popis"}};
  // An unknown form, an unknown control and a label asked for as an edit all throw
  // std::out_of_range.
  for (const auto& c : cases)
    EXPECT_THROW(ui::control<ui::Edit>(tk.app, c.form, c.name), std::out_of_range) << c.form << "." << c.name;
}

TEST_F(WindowLinksTest, AClickIntoAWindowOrButtonNotBuiltYetDoesNothing) {
  const struct {
    const char* form;
    const char* name;
    bool clicked;
  } cases[] = {{"Form1", "Nactiklient", true},
               {"Form8", "vyplnset", false},
               {"Form2", "vyplnset", false},
               {"Form1", "PRSAdresaAkt", false}};
  for (const auto& c : cases) {
    clicks = 0;
    // Only the hidden button on Form1 is clicked. An edit found by that name counts as absent, and
    // the counter stays at zero.
    EXPECT_EQ(ui::clickIfPresent(tk.app, c.form, c.name), c.clicked) << c.form << "." << c.name;
    EXPECT_EQ(clicks, c.clicked ? 1 : 0) << c.form << "." << c.name;
  }
}

}  // namespace
