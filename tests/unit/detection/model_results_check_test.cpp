// The results check on the detection model's own output: whatever the model draws, a scan can
// store it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "detection/detection_model.h"
#include "records/results_check.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "ui/services.h"

namespace {

// Always the same draw: 0 (every digit 0) or the largest (every digit 9), so that the programs,
// times and counts reach the model's extremes.
struct Constant : ui::Random {
  explicit Constant(bool largest) : largest(largest) {}
  int next(int n) override { return n <= 0 ? 0 : largest ? n - 1 : 0; }
  void randomize() override {}
  bool largest;
};

TEST(ResultsCheckTest, TheModelsOwnDetectionsPass) {
  for (const int sensitivity : {10, 120, 150}) {
    for (const bool largest : {false, true}) {
      auto store = std::make_unique<records::ResultsStore>();
      Constant random(largest);
      for (int scan = 0; scan < 3; ++scan) {
        records::takeSnapshot(*store);
        detection::startSlot(*store, {}, false, random);
        detection::drawPrograms(*store, sensitivity, 1, 3, random);
        records::shiftAndStore(*store, 10, sys::encodeDate(2026, 12, 12) + scan, false);
      }
      EXPECT_EQ(records::findInvalidValue(store->Klientdata), std::nullopt)
          << "sensitivity " << sensitivity << (largest ? ", largest draws" : ", draws of 0");
      if (largest) {
        EXPECT_NEAR(store->Klientdata.VHL[0][2][0][0], 984.33, 0.01) << "list 3 at its highest";
      }
    }
  }
}

}  // namespace
