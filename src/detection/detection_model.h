// The detection model: a detection is drawn from the platform's random generator under a fixed
// model, driven by the sensitivity, the Detail choice, the client's previous detection and the
// time since it. Everything is written into slot 1 (index 0) of the store's working arrays. The
// random calls are made in a fixed order with fixed arguments, so a scripted generator
// reproduces a detection exactly.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "records/results_store.h"

namespace ui {
class Random;
}

namespace detection {

// How long ago the client's last detection was; true means "none within".
struct RecencyFlags {
  bool delenezmesic = true;  // 30 days: fresh mode, every value is drawn anew
  bool deleneztyden = true;  // 7 days
  bool deleneztyd3 = true;   // 4 days
  bool deleneztri = true;    // 1 day: a full scan; otherwise only the frequency lists are stored
};

// The counts derived from the sensitivity scroll bar.
int citlivostOf(int sensitivity);      // Round(sqrt(s) * 10 / 6), at least 6
int citlivostcelkOf(int sensitivity);  // Trunc(s * 0.7)
// How far a walked value may move toward its bound, in percent: 68, 45 or 23.
int koefdelenezOf(const RecencyFlags& flags);

// The start state of slot 1 and the list sizes. `pathogenSources`: "DBlockPtg.dat" or
// "Preparat.txt" exists, so the previous pathogen and own-preparation values carry over.
// Returns `pocetzazn`, the number of earlier detections the product-line picks look back on.
int startSlot(records::ResultsStore& store, const RecencyFlags& flags, bool pathogenSources,
              ui::Random& random);

// The locals of the program draw that later steps read.
struct ProgramCounts {
  int citlivost = 0;
  int citlivostcelk = 0;
  int poc = 0, poccelk = 0;    // list 1
  int poc1 = 0, poccelk1 = 0;  // list 2 (detail programs)
  int poc2 = 0, poccelk2 = 0;  // list 3
  int pocApoc = 0;
  double pocAReal = 0;
  int pocAZat = 0, pocA = 0, pocD = 0;
  double Celkovy = 0;
};

// The three program lists with their times, the burden level and the two state values.
// `detailvolba`: the Detail choice taken at the start of the scan (list 2 is drawn when > 0);
// `detailNow`: the Detail radio group's index when the model runs (stored as the list's detail).
ProgramCounts drawPrograms(records::ResultsStore& store, int sensitivity, int detailvolba, int detailNow,
                           ui::Random& random);

// The vegetotest items of this scan.
struct VegetotestItems {
  int count = 0;             // items to rank, 0..52
  bool LikeLastLOG = false;  // walk the previous values instead of drawing them anew
};

// What the second half of the model reads besides the store. The scan supplies it from the
// files; each callback is called at its place in the order of the draws, and may throw (the
// platform's file error ends the scan there).
struct FindingsSources {
  // The number of pathogen names to rank; nullopt when pathogens are switched off.
  std::function<std::optional<int>()> pathogens;
  // The number of own preparations to rank; nullopt when there are none.
  std::function<std::optional<int>()> ownPreparations;
  // The vegetotest items; nullopt when the vegetotest is switched off.
  std::function<std::optional<VegetotestItems>()> vegetotest;
  // Product line 1..10 switched on (its switch file exists).
  std::function<bool(int line)> lineSwitch;
  // Preparation number switched on.
  std::function<bool(int number)> preparationSwitch;
  // "datPurpV.dat" exists: a Purple dose always follows the Q Informatika colour.
  std::function<bool()> purpleDose;
  // "datQIB.dat" exists: the Q Informatika colour, dose and percent are drawn (between the Bach
  // group and the Energy group). Left empty it counts as on, since the program re-creates the
  // marker at every start and every save of the settings.
  std::function<bool()> qInformatika;
};

// Module values the second half leaves behind.
struct FindingsResult {
  int koefdelenez = 0;
  int PctPp = 0;  // pathogens ranked
  int PctPn = 0;  // own preparations ranked
  bool VegeHledej = false;
  bool hledat = false;   // of the last product-line group handled
  bool maxopak = false;  // of the last product-line group handled
};

// Ranked findings and product-line picks; runs right after drawPrograms when the last detection
// is at least a day old.
FindingsResult drawFindings(records::ResultsStore& store, const RecencyFlags& flags, int pocetzazn,
                            const FindingsSources& sources, ui::Random& random);

// Sorts entries [first, first + count) by their value (component 1), largest first; equal values
// keep their order, as the passes of adjacent exchanges the files were always ranked with do.
template <typename Entry>
void rankByValue(Entry* first, int count) {
  if (count < 2) return;
  std::stable_sort(first, first + count, [](const Entry& a, const Entry& b) { return a[1] > b[1]; });
}

}  // namespace detection
