// The smallest size of a sizeable form: what the user may resize it to, as the program changes its
// size and pixel density.
#include <gtest/gtest.h>

#include <functional>

#include "ui/form.h"
#include "ui/headless.h"

namespace {

TEST(FormSize, TheMinimumFollowsTheProgramsOwnSizesAndDensity) {
  struct Case {
    const char* what;
    std::function<void(ui::Form&)> act;
    bool sizeable;
    int minWidth, minHeight;
  };
  const Case cases[] = {
      {"fixed: its own size", [](ui::Form&) {}, false, 1000, 600},
      {"fixed after a new size", [](ui::Form& f) { f.SetClientSize(800, 500); }, false, 800, 500},
      {"sizeable", [](ui::Form& f) { f.SetSizeable(900, 550); }, true, 900, 550},
      {"a minimum above the size is the size", [](ui::Form& f) { f.SetSizeable(1200, 550); }, true, 1000,
       550},
      {"growing keeps the minimum",
       [](ui::Form& f) {
         f.SetSizeable(900, 550);
         f.SetClientSize(1400, 900);
       },
       true, 900, 550},
      {"the program's smaller height lowers it",
       [](ui::Form& f) {
         f.SetSizeable(900, 550);
         f.SetClientHeight(480);
         f.SetClientHeight(700);
       },
       true, 900, 480},
      {"scaled with the controls",
       [](ui::Form& f) {
         f.SetSizeable(960, 480);
         f.ScaleForPPI(72);
       },
       true, 720, 360},
  };
  for (const Case& c : cases) {
    ui::HeadlessToolkit tk;
    ui::Form form(tk.app, "Form1");
    form.SetClientSize(1000, 600);
    c.act(form);
    EXPECT_EQ(form.Sizeable(), c.sizeable) << c.what;
    EXPECT_EQ(form.MinClientWidth(), c.minWidth) << c.what;
    EXPECT_EQ(form.MinClientHeight(), c.minHeight) << c.what;
  }
}

}  // namespace
