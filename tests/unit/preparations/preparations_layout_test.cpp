// The preparations window's layout with each set of shown columns: a grown window widens its lists
// of names (up to twice their width) and lets them grow taller, keeps the percentages beside their
// names at their width, and keeps every column and button inside the window and apart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/main_window_state.h"
#include "core/session.h"
#include "preparations/preparations_window.h"
#include "records/results_store.h"
#include "sys/temp_root.h"
#include "ui/control.h"
#include "ui/headless.h"

namespace {

// True only when the two rectangles share interior area; the comparisons are strict, so controls
// that merely touch (one's right edge equal to the other's left) do not overlap. This lets
// Frequency7 sit flush against Frequency6 and still pass.
bool overlap(const ui::Control& a, const ui::Control& b) {
  return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() &&
         a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height();
}

// The right edge is exclusive, e.g. Left 10 and Width 90 give 100, which is the same convention
// overlap uses.
int right(const ui::Control& c) {
  return c.Left() + c.Width();
}

// Each marker set is written as empty files under a fresh temporary data root before the window is
// built, so FormCreate sees different data files and may show different columns.
TEST(PreparationsLayout, AGrownWindowWidensTheListsOfNames) {
  const std::vector<std::vector<std::string>> markerSets = {
      {}, {"DBlockPtg.dat"}, {"Preparat.txt"}, {"DBlockPtg.dat", "Preparat.txt", "datvegeTXT.dat"}};
  for (const auto& markers : markerSets) {
    std::string where;
    for (const std::string& m : markers) where += m + " ";
    SCOPED_TRACE(where);
    sys::TempDataRoot root;
    for (const std::string& m : markers) root.put("C/WooFqDaz9/" + m, "");
    ui::HeadlessToolkit kit;
    core::Session session;
    auto store = std::make_unique<records::ResultsStore>();
    // The four callbacks hand back the store by reference, false, an empty string and 0.0 for any
    // int. The store is captured by reference, so the window reads the same object the test holds.
    preparations::TForm5 w(kit.app, session,
                           {[&store]() -> records::ResultsStore& { return *store; }, [] { return false; },
                            [] { return std::string(); }, [](int) { return 0.0; }});
    w.FormCreate();

    // Only lists visible after FormCreate are measured; hidden ones are left out of the growth
    // checks.
    std::vector<std::string> names;
    for (const char* n : {"Frequency6", "Frequency9", "Frequency10", "PreparatyVege", "PreparatyVL",
                          "FrequencyVit", "Frequency3", "Patogeny"})
      if (w.get(n).Visible()) names.push_back(n);
    std::vector<int> widths, heights;
    for (const std::string& n : names) {
      widths.push_back(w.get(n).Width());
      heights.push_back(w.get(n).Height());
    }
    // The baselines are taken right after FormCreate, before any SetClientSize.
    const int percents = w.get("Frequency7").Width();
    const int burdenPercents = w.get("Frequency4").Width();
    const int lineHeight = w.get("Frequency6").Height();

    // A common screen width and an extreme one. Even at 5000 each list may grow to at most twice
    // its width, plus one pixel of slack.
    for (const int width : {1920, 5000}) {
      SCOPED_TRACE(width);
      w.SetClientSize(width, 1040);
      for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_GT(w.get(names[i]).Width(), widths[i]);
        EXPECT_LE(w.get(names[i]).Width(), 2 * widths[i] + 1);
        EXPECT_GT(w.get(names[i]).Height(), heights[i]);
      }
      EXPECT_EQ(w.get("Frequency7").Width(), percents);
      EXPECT_EQ(w.get("Frequency4").Width(), burdenPercents);
      EXPECT_GT(w.get("Frequency6").Height(), lineHeight) << "the product lines above their products";
      EXPECT_EQ(w.get("Frequency7").Left(), right(w.get("Frequency6")));
      EXPECT_EQ(w.get("Frequency4").Left(), right(w.get("Frequency3")));
      // FrequencyPckPrep must span exactly from Frequency6's left edge to Frequency7's right edge.
      EXPECT_EQ(w.get("FrequencyPckPrep").Width(), right(w.get("Frequency7")) - w.get("Frequency6").Left());

      std::vector<const ui::Control*> shown;
      for (const ui::Control* c : w.controls()) {
        // Timers are skipped; every other visible control must lie within 0..width horizontally
        // and end at or above 1040.
        if (!c->Visible() || c->kind() == ui::Kind::Timer) continue;
        EXPECT_GE(c->Left(), 0) << c->Name();
        EXPECT_LE(right(*c), width) << c->Name();
        EXPECT_LE(c->Top() + c->Height(), 1040) << c->Name();
        shown.push_back(c);
      }
      // The two product views take the same place, one at a time.
      for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
          if (shown[i]->Name() != "FrequencyPckPrep" && shown[j]->Name() != "FrequencyPckPrep") {
            // Each pair is checked once because j starts after i.
            EXPECT_FALSE(overlap(*shown[i], *shown[j])) << shown[i]->Name() << " and " << shown[j]->Name();
          }
    }
  }
}

}  // namespace
