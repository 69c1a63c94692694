// The overview windows' layout, without a client: at the smallest size the window allows, the
// ranking column shows all seven chakra pictures whole, inside its panel and clear of every other
// control; a grown window widens the lists of names (up to twice their width) and keeps the
// percentages and pictures as they are; the columns stay side by side inside the window, the
// buttons below them apart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/main_window_state.h"
#include "core/session.h"
#include "records/results_store.h"
#include "sys/temp_root.h"
#include "ui/control.h"
#include "ui/headless.h"
#include "views/overview_window.h"

namespace {

struct Rect {
  int left, top, right, bottom;
};

// A control's rectangle in the window's coordinates.
Rect onWindow(const ui::Control& c) {
  Rect r{c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()};
  for (const ui::Panel* p = c.Parent(); p; p = p->Parent()) {
    r.left += p->Left();
    r.right += p->Left();
    r.top += p->Top();
    r.bottom += p->Top();
  }
  return r;
}

bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A window of one layout, made as the program makes it, with no client open.
class OverviewLayoutTest : public ::testing::TestWithParam<views::OverviewLayout> {
 protected:
  void SetUp() override {
    window = std::make_unique<views::OverviewWindow>(
        kit.app, session,
        core::MainWindowState{[this]() -> records::ResultsStore& { return *store; }, [] { return false; },
                              [] { return std::string(); }, [](int) { return 0.0; }},
        GetParam());
    window->FormCreate();
  }

  void toMinimum() { window->SetClientSize(window->MinClientWidth(), window->MinClientHeight()); }

  sys::TempDataRoot root;
  ui::HeadlessToolkit kit;
  core::Session session;
  std::unique_ptr<records::ResultsStore> store = std::make_unique<records::ResultsStore>();
  std::unique_ptr<views::OverviewWindow> window;
};

std::string layoutName(const ::testing::TestParamInfo<views::OverviewLayout>& info) {
  return info.param == views::OverviewLayout::Standard ? "Standard" : "Koruvela";
}

TEST(OverviewLayout, AllSevenChakrasWholeAtTheSmallestSize) {
  for (const bool stateAfter : {false, true}) {
    SCOPED_TRACE(stateAfter ? "with the state after" : "without the state after");
    sys::TempDataRoot root;
    ui::HeadlessToolkit kit;
    core::Session session;
    auto store = std::make_unique<records::ResultsStore>();
    views::OverviewWindow w(kit.app, session,
                            {[&store]() -> records::ResultsStore& { return *store; }, [] { return false; },
                             [] { return std::string(); }, [](int) { return 0.0; }},
                            views::OverviewLayout::Standard);
    w.FormCreate();
    w.get("Panel5").SetVisible(stateAfter);
    w.SetClientSize(w.MinClientWidth(), w.MinClientHeight());
    ASSERT_LT(w.ClientHeight(), 660) << "the smallest size is below the designed one";

    const ui::Control& panel = w.get("Panel3");
    const Rect inPanel{0, 0, panel.Width(), panel.Height()};
    std::vector<Rect> pictures;
    for (int k = 1; k <= 7; ++k) {
      const ui::Control& picture = w.get("CakraPic" + std::to_string(k));
      SCOPED_TRACE(picture.Name());
      ASSERT_TRUE(picture.Visible());
      const Rect r{picture.Left(), picture.Top(), picture.Left() + picture.Width(),
                   picture.Top() + picture.Height()};
      EXPECT_GE(r.left, inPanel.left);
      EXPECT_GE(r.top, inPanel.top);
      EXPECT_LE(r.right, inPanel.right);
      EXPECT_LE(r.bottom, inPanel.bottom);
      // Small enough to fit, large enough to tell the colours apart; square, as drawn.
      EXPECT_GE(picture.Width(), 20);
      EXPECT_EQ(picture.Width(), picture.Height());
      for (const Rect& other : pictures) EXPECT_FALSE(overlap(r, other));
      for (const char* other : {"Zatizenacakra", "Zcakra", "ImgCakry"})
        EXPECT_FALSE(overlap(onWindow(picture), onWindow(w.get(other)))) << other;
      pictures.push_back(r);
    }
    // The panel itself: inside the window and clear of every other control the window shows.
    const Rect whole = onWindow(panel);
    EXPECT_GE(whole.left, 0);
    EXPECT_LE(whole.right, w.ClientWidth());
    EXPECT_LE(whole.bottom, w.ClientHeight());
    for (const ui::Control* c : w.controls()) {
      if (c == &panel || !c->Visible() || c->Parent() || c->kind() == ui::Kind::Timer) continue;
      if (c->Width() == 0 || c->Height() == 0) continue;
      EXPECT_FALSE(overlap(whole, onWindow(*c))) << c->Name();
    }
  }
}

TEST_P(OverviewLayoutTest, AGrownWindowWidensTheListsOfNames) {
  const std::vector<std::string> names =
      GetParam() == views::OverviewLayout::Standard
          ? std::vector<std::string>{"Frequency6",   "Frequency9",  "Frequency10",
                                     "FrequencyVit", "Frequency11", "Frequency3"}
          : std::vector<std::string>{"Frequency6", "Frequency9", "Frequency10", "FrequencyVit"};
  const std::vector<std::string> fixed = GetParam() == views::OverviewLayout::Standard
                                             ? std::vector<std::string>{"Frequency7", "Frequency4", "Panel3"}
                                             : std::vector<std::string>{"Frequency7"};
  toMinimum();
  std::vector<int> widths, heights;
  for (const std::string& n : names) {
    widths.push_back(window->get(n).Width());
    heights.push_back(window->get(n).Height());
  }
  std::vector<int> fixedWidths;
  for (const std::string& n : fixed) fixedWidths.push_back(window->get(n).Width());

  // A maximised window on a common screen, then one far wider than any list needs.
  window->SetClientSize(1920, 1000);
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_GT(window->get(names[i]).Width(), widths[i]);
    EXPECT_GT(window->get(names[i]).Height(), heights[i]);
  }
  for (std::size_t i = 0; i < fixed.size(); ++i)
    EXPECT_EQ(window->get(fixed[i]).Width(), fixedWidths[i]) << fixed[i];

  window->SetClientSize(5000, 1000);
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    // Twice the width at the designed size at most: the standard layout's smallest width is its
    // designed width; the Koruvela lists are already wider there.
    EXPECT_LE(window->get(names[i]).Width(), 2 * widths[i] + 1);
  }

  for (const int width : {window->MinClientWidth(), 1500, 1920, 5000}) {
    window->SetClientSize(width, 1000);
    SCOPED_TRACE(width);
    // Side by side without gaps, inside the window.
    const auto& percents = window->get("Frequency7");
    EXPECT_EQ(percents.Left() + percents.Width(), window->get("Frequency6").Left());
    EXPECT_EQ(window->get("Frequency9").Left() + window->get("Frequency9").Width(),
              window->get("Frequency10").Left());
    EXPECT_EQ(window->get("Frequency10").Left() + window->get("Frequency10").Width(),
              window->get("FrequencyVit").Left());
    std::vector<const ui::Control*> buttons;
    for (const ui::Control* c : window->controls()) {
      if (!c->Visible() || c->Parent() || c->kind() == ui::Kind::Timer) continue;
      EXPECT_GE(c->Left(), 0) << c->Name();
      EXPECT_LE(c->Left() + c->Width(), width) << c->Name();
      if (c->kind() == ui::Kind::Button) buttons.push_back(c);
    }
    // The buttons below the lists each in a place of their own.
    for (std::size_t i = 0; i < buttons.size(); ++i)
      for (std::size_t j = i + 1; j < buttons.size(); ++j)
        EXPECT_FALSE(overlap(onWindow(*buttons[i]), onWindow(*buttons[j])))
            << buttons[i]->Name() << " and " << buttons[j]->Name();
  }
}

// The compact view's one list grows in the place of the three.
TEST_P(OverviewLayoutTest, TheCompactViewGrowsToo) {
  window->Show();
  window->get<ui::Button>("PrapPrepinac").Click();
  ASSERT_TRUE(window->get("FrequencyPckPrep").Visible());
  toMinimum();
  const int designed = window->get("FrequencyPckPrep").Width();
  window->SetClientSize(1920, 1000);
  EXPECT_GT(window->get("FrequencyPckPrep").Width(), designed);
  EXPECT_EQ(window->get("FrequencyPckPrep").Left() + window->get("FrequencyPckPrep").Width(),
            window->get("Frequency10").Left());
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, OverviewLayoutTest,
                         ::testing::Values(views::OverviewLayout::Standard, views::OverviewLayout::Koruvela),
                         layoutName);

}  // namespace
