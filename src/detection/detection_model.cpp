/*
 * Fills the results store with randomly drawn session findings. startSlot prepares slot 1 from the
 * carried previous results or from blank, numbered rows. drawPrograms draws the three program
 * lists with their counts, time sums and burden values. drawFindings draws or walks the findings
 * lists and the product-line groups. All three write index 0 of the store's arrays and share the
 * caller's ui::Random, so adding, removing or reordering a single draw changes every later value.
 * startSlot must run first, because it overwrites vysledky, VVZAT and the groups that the other
 * two fill or read.
 */
#include "detection/detection_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <type_traits>

#include "ui/services.h"

namespace detection {

namespace {

// The arithmetic of the model is that of the x87 unit: products, logarithms and exponentials in
// extended precision (long double on x86-64), Round halves to even, Trunc toward zero.
using Ext = long double;

// nearbyintl follows the current rounding mode, which is round-half-to-even by default: 2.5 gives
// 2 and 3.5 gives 4.
long long roundExt(Ext value) {
  return static_cast<long long>(std::nearbyintl(value));
}
long long truncExt(Ext value) {
  // The conversion truncates toward zero: -2.7 gives -2.
  return static_cast<long long>(value);
}

// Slot 1 of the working arrays.
constexpr int kSlot = 0;

// The list indices of VHL (0-based).
constexpr int kMain = 0, kDetail = 1, kSecond = 2;
// The header entries of a program list (entries 70..73 counted from 1).
constexpr int kE70 = 69, kE71 = 70, kE72 = 71, kE73 = 72;
// The header entry of a findings list (entry 53 counted from 1).
constexpr int kE53 = 52;

// Five digits d1 + d2 0.1 + d3 0.01 + d4 0.001 + d5 0.0001, summed in extended precision and
// rounded to a Double.
double frequencyDigits(ui::Random& random) {
  // The weights are long double constants, so the sum is formed in extended precision and rounded
  // to double only once. With digits 0..9 the value lies in 0..9.9999.
  static constexpr std::array<Ext, 5> kWeights{1.0L, 0.1L, 0.01L, 0.001L, 0.0001L};
  Ext x = 0;
  for (Ext w : kWeights) x += static_cast<Ext>(random.next(10)) * w;
  return static_cast<double>(x);
}

// Three digits t1 + t2 0.1 + t3 0.01, rounded to a Double.
double timeDigits(ui::Random& random) {
  static constexpr std::array<Ext, 3> kWeights{1.0L, 0.1L, 0.01L};
  Ext t = 0;
  for (Ext w : kWeights) t += static_cast<Ext>(random.next(10)) * w;
  return static_cast<double>(t);
}

// Round(f * 1000) / 1000.
double threeDecimals(Ext f) {
  // Example: f = 12.34567 gives 12345.67, which rounds to 12346 and so to 12.346.
  return static_cast<double>(static_cast<Ext>(roundExt(f * 1000.0L)) / 1000.0L);
}

// A program of list 1 (lower 1) or list 2 (lower 1.001): f = 256 ln(x + 1.001).
double logFrequency(ui::Random& random, Ext floor) {
  const double x = frequencyDigits(random);
  // With x >= 0 the argument of the logarithm is at least 1.001, so f is at least about 0.256. The
  // floor replaces the few values below 1, which come only from x at or below 0.0029. Example: x =
  // 0 gives about 0.256, which becomes the floor.
  Ext f = 256.0L * std::log(static_cast<Ext>(x) + 1.001L);
  if (f < 1) f = floor;
  return threeDecimals(f);
}

// A program of list 3: f = 0.09 e^(0.93 x).
double expFrequency(ui::Random& random) {
  const double x = frequencyDigits(random);
  // Example: x = 5 gives 0.09 e^4.65, about 9.41.
  return threeDecimals(0.09L * std::exp(0.93L * static_cast<Ext>(x)));
}

// Round(factor ln(t + 2.71)).
int programTime(ui::Random& random, Ext factor) {
  const double t = timeDigits(random);
  // Example with factor 1.9: t = 0 gives Round(1.9 ln 2.71) = Round(1.894) = 2, and t = 9.99 gives
  // Round(1.9 ln 12.7), about Round(4.83) = 5.
  return static_cast<int>(roundExt(factor * std::log(static_cast<Ext>(t) + 2.71L)));
}

// The sum of the times of entries 1..count of a program list.
double sumOfTimes(const std::array<std::array<double, 2>, records::kProgramEntries>& list, long long count) {
  // The clamp keeps an oversized header count from reading past the list and turns a negative one
  // into 0.
  count = std::clamp<long long>(count, 0, records::kProgramEntries);
  double sum = 0;
  for (long long e = 0; e < count; ++e) sum += list[static_cast<std::size_t>(e)][1];
  return sum;
}

// The model's shorthand: R(n) = Random(n) + 1, Qk = (Random(10k) + 1) mod k.
int R(ui::Random& random, int n) {
  return random.next(n) + 1;
}
int Q(ui::Random& random, int k) {
  // If random.next(n) yields 0..n-1, then Random(10k) + 1 runs over 1..10k, and each residue
  // 0..k-1 comes from exactly ten of those values.
  return (random.next(10 * k) + 1) % k;
}

// The bounds of a walked list and its special rule.
enum class Special { None, Chakra, ProductLine };
struct Walk {
  // L and H are the points the steps move toward; Fl and Ce are the floor and ceiling the result
  // is clamped to.
  int L, Fl, H, Ce;
  Special special = Special::None;
};

// One step of the recency walk; `line` is the product line of the entry.
int walk(int v, const Walk& w, int koefdelenez, ui::Random& random, int line = 0) {
  // Half the time the value steps down by a random share of its distance to L, otherwise up by a
  // share of its distance to H; koefdelenez scales the step as a percentage. Example: v = 50, L =
  // 11, r = 40, koefdelenez 23 gives m = Round(0.40 × 39 × 0.23) = Round(3.588) = 4, so v becomes
  // 46.
  const int q = Q(random, 2);
  if (q == 1) {
    const int r = random.next(100) + 1;
    const long long m = roundExt(static_cast<Ext>(r) / 100.0L * static_cast<Ext>(v - w.L) *
                                 static_cast<Ext>(koefdelenez) / 100.0L);
    v = static_cast<int>(v - m);
    if (w.special == Special::ProductLine && (line == 1 || line == 2))
      v = static_cast<int>(truncExt(static_cast<Ext>(v) * 0.89L));
    if (v < w.Fl) v = w.Fl;
  } else {
    // Applied before the step, so the distance H - v of a chakra above 93 is measured from 90.
    if (w.special == Special::Chakra && v > 93) v = 90;
    const int r = random.next(100) + 1;
    const long long m = roundExt(static_cast<Ext>(r) / 100.0L * static_cast<Ext>(w.H - v) *
                                 static_cast<Ext>(koefdelenez) / 100.0L);
    v = static_cast<int>(v + m);
    if (w.special == Special::ProductLine && (line == 7 || line == 8 || line == 9))
      v = static_cast<int>(truncExt(static_cast<Ext>(v) * 1.19L));
    if (v > w.Ce) v = w.Ce;
  }
  return v;
}

// The walk of the pathogens: steps of √(Random(100) + 1) / 20 of the distance to 0 or 999.
int walkPathogen(int v, ui::Random& random) {
  const int q = Q(random, 2);
  const Ext root = std::sqrt(static_cast<Ext>(random.next(100) + 1));
  if (q == 1) {
    // root lies in 1..10, so a step moves 1/20 to 1/2 of the distance. Example: v = 400 with a
    // draw of 24 gives root 5, and v steps down by Round(5 × 400 / 20) = 100 to 300. The clamp at
    // 1 keeps the value nonzero, so it is walked again next time.
    v = static_cast<int>(v - roundExt(root * static_cast<Ext>(v) / 20.0L));
    if (v < 1) v = 1;
  } else {
    v = static_cast<int>(v + roundExt(root * static_cast<Ext>(999 - v) / 20.0L));
    if (v > 999) v = 999;
  }
  return v;
}

// Draws or walks the values of entries 1..count of a ranked list and ranks it. `fresh(random)`
// gives a fresh value; `walked(v)` tells whether v is walked; `on(entry)` false gives value 0
// without a draw.
template <typename Entry, typename Fresh, typename Walked, typename Step, typename On>
void drawList(Entry* entries, int count, int drawn, Fresh fresh, Walked walked, Step step, On on) {
  // Only the first `drawn` entries are drawn, but all `count` are passed to rankByValue. An entry
  // at or past `drawn` keeps its value and still takes part in the ranking.
  for (int e = 0; e < drawn; ++e) {
    Entry& entry = entries[e];
    using Value = std::remove_reference_t<decltype(entry[1])>;
    if (!on(entry)) {
      // A switched-off entry gets 0 without using a random number, so switching an entry on or off
      // changes the draws of every later entry.
      entry[1] = 0;
      continue;
    }
    const int v = entry[1];
    // A carried nonzero value is walked from where it stood; any other value is drawn afresh. The
    // cast narrows the result to the row's element type.
    entry[1] = static_cast<Value>(walked(v) ? step(v, entry) : fresh());
  }
  rankByValue(entries, count);
}

bool differsFromAll(int value, std::initializer_list<int> others) {
  return std::none_of(others.begin(), others.end(), [&](int o) { return o == value; });
}

using Group = std::array<std::uint8_t, 10>;

void set(Group& b, int k, int value) {
  // k is 1-based and must be 1..10; the value is narrowed to a byte.
  b[static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(value);
}
int at(const Group& b, int k) {
  return b[static_cast<std::size_t>(k - 1)];
}

// The draws of the product-line groups; b[k] is byte k of the group, 1-based.
void drawBioligo(Group& b, ui::Random& random) {
  set(b, 1, R(random, 20));
  set(b, 2, R(random, 3));
  // The group holds either the carried previous group or zeros. Byte 3 is redrawn, along with byte
  // 4, when Q is 0 or when a carried byte 3 equals the new byte 1. A zero byte 3 can never equal
  // byte 1, which is at least 1.
  const int q = Q(random, 3);
  if (q == 0 || at(b, 3) == at(b, 1)) {
    do set(b, 3, R(random, 20));
    while (at(b, 3) == at(b, 1));
    set(b, 4, R(random, 3));
  }
}

void drawBach(Group& b, ui::Random& random) {
  // Maps a draw of 1..7 to the category used for bytes 4 and 5. BachovP gives the range of the
  // item draw within each category.
  static constexpr std::array<int, 7> kSecondGroup{6, 3, 1, 2, 3, 4, 6};
  const int c = R(random, 7);
  set(b, 1, c);
  set(b, 2, R(random, records::BachovP[static_cast<std::size_t>(c - 1)]));
  // The loop runs until byte 3 differs from byte 2, so BachovP of every category must be at least
  // 2 for the loop to end.
  do set(b, 3, R(random, records::BachovP[static_cast<std::size_t>(c - 1)]));
  while (at(b, 3) == at(b, 2));
  const int q = Q(random, 3);
  // This check reads the carried byte 5 before any new one is drawn.
  if (q == 0 || at(b, 5) == at(b, 2) || at(b, 5) == at(b, 3)) {
    do {
      const int t = R(random, 7);
      set(b, 4, kSecondGroup[static_cast<std::size_t>(t - 1)]);
      set(b, 5, R(random, records::BachovP[static_cast<std::size_t>(at(b, 4) - 1)]));
    } while (at(b, 5) == at(b, 2) || at(b, 5) == at(b, 3));
  }
}

void drawEnergy(Group& b, ui::Random& random) {
  set(b, 1, R(random, 5));
  set(b, 2, R(random, 19));
  const int q = Q(random, 3);
  // Otherwise the carried byte 3, or 0, stays as it is.
  if (q == 0 || at(b, 3) == at(b, 2)) {
    do set(b, 3, R(random, 19));
    while (at(b, 3) == at(b, 2));
  }
}

// Each "If [k] ≠ 0" of a group is a step of its own, not nested in the one before: a byte that
// stays 0 in one step does not end the draw, since a carried later byte is still walked.
void drawNadeje(Group& b, ui::Random& random) {
  set(b, 1, R(random, 154));
  int q = Q(random, 3);
  // Byte 2 is drawn anew unless Q is 2. When Q is 2, a carried byte 2 that already differs from
  // byte 1 is kept.
  if (q != 2 || at(b, 2) == at(b, 1)) {
    do set(b, 2, R(random, 154));
    while (at(b, 2) == at(b, 1));
  }
  // On a fresh group whose Q above was 2, byte 2 is still 0 here, and this step is skipped. A
  // carried 0 always passes differsFromAll, since drawn bytes are at least 1.
  if (at(b, 2) != 0) {
    q = Q(random, 3);
    if (q == 0 || !differsFromAll(at(b, 3), {at(b, 1), at(b, 2)})) {
      do set(b, 3, R(random, 154));
      while (!differsFromAll(at(b, 3), {at(b, 1), at(b, 2)}));
    }
  }
  if (at(b, 3) != 0) {
    q = Q(random, 3);
    if (q == 0 || !differsFromAll(at(b, 4), {at(b, 1), at(b, 2), at(b, 3)})) {
      do set(b, 4, R(random, 154));
      while (!differsFromAll(at(b, 4), {at(b, 1), at(b, 2), at(b, 3)}));
    }
  }
  if (at(b, 4) != 0) {
    // Q(5) makes a new fifth byte rarer: it is drawn one time in five unless a clash forces it.
    q = Q(random, 5);
    if (q == 0 || !differsFromAll(at(b, 5), {at(b, 1), at(b, 2), at(b, 3), at(b, 4)})) {
      do set(b, 5, R(random, 154));
      while (!differsFromAll(at(b, 5), {at(b, 1), at(b, 2), at(b, 3), at(b, 4)}));
    }
  }
}

void drawJoalis(Group& b, ui::Random& random) {
  set(b, 1, R(random, 5));
  int q = Q(random, 3);
  // When no new byte 2 is drawn, it keeps its carried value.
  if (q != 2) set(b, 2, R(random, 102));
  if (at(b, 2) != 0) {
    q = Q(random, 3);
    if (q == 0 || at(b, 3) == at(b, 2)) {
      do set(b, 3, R(random, 102));
      while (at(b, 3) == at(b, 2));
    }
  }
  if (at(b, 3) != 0) {
    q = Q(random, 4);
    if (q == 0 || !differsFromAll(at(b, 4), {at(b, 2), at(b, 3)})) {
      do set(b, 4, R(random, 102));
      while (!differsFromAll(at(b, 4), {at(b, 2), at(b, 3)}));
    }
  }
}

void drawDiochi(Group& b, ui::Random& random) {
  // The first Q sets the range of byte 1: 1..15 when Q is 2, else 1..12. Bytes 2 and 3 are always
  // drawn anew. Byte 4 is drawn only when a second Q is 0, and otherwise keeps its carried value.
  int q = Q(random, 3);
  set(b, 1, q == 2 ? R(random, 15) : R(random, 12));
  set(b, 2, R(random, 12));
  set(b, 3, R(random, 13));
  q = Q(random, 3);
  if (q == 0) set(b, 4, R(random, 7));
}

void drawSchussler(Group& b, ui::Random& random) {
  set(b, 1, R(random, 14));
  const int q = Q(random, 3);
  // When Q is 2, byte 2 keeps its carried value.
  if (q != 2) set(b, 2, R(random, 6));
}

void drawDoTerra(Group& b, ui::Random& random) {
  set(b, 1, R(random, 16));
  int q = Q(random, 4);
  if (q != 3) set(b, 2, R(random, 24));
  if (at(b, 2) != 0) {
    q = Q(random, 2);
    if (q == 0 || at(b, 3) == at(b, 2)) {
      // Byte 3 ranges over 1..11 and byte 2 over 1..24, so the loop retries only while byte 2 is
      // 11 or less.
      do set(b, 3, R(random, 11));
      while (at(b, 3) == at(b, 2));
    }
  }
}

void drawAustralian(Group& b, ui::Random& random) {
  set(b, 1, R(random, 69));
  const int q = Q(random, 3);
  set(b, 2, q == 2 ? 0 : R(random, 20));
}

// Unlike the other lines, herbal sets a later byte to 0 in a step, so a carried [3] or [4] can
// follow a 0: [2] := 0 leaves a carried [3] to its own step, [3] := 0 a carried [4].
void drawHerbal(Group& b, ui::Random& random) {
  set(b, 1, R(random, 94));
  // Byte 2 is drawn when Q(4) is nonzero and cleared otherwise.
  int q = Q(random, 4);
  if (q != 0) {
    do set(b, 2, R(random, 94));
    while (at(b, 2) == at(b, 1));
  } else {
    set(b, 2, 0);
  }
  if (at(b, 2) != 0) {
    q = Q(random, 2);
    if (q != 0) {
      do set(b, 3, R(random, 94));
      while (!differsFromAll(at(b, 3), {at(b, 1), at(b, 2)}));
    } else {
      set(b, 3, 0);
    }
  }
  if (at(b, 3) != 0) {
    // Byte 4 is drawn only when Q(5) is 0 and is cleared otherwise; byte 5 follows the same rule
    // with Q(10).
    q = Q(random, 5);
    if (q != 0) {
      set(b, 4, 0);
    } else {
      do set(b, 4, R(random, 94));
      while (!differsFromAll(at(b, 4), {at(b, 1), at(b, 2), at(b, 3)}));
    }
  }
  if (at(b, 4) != 0) {
    q = Q(random, 10);
    if (q != 0) {
      set(b, 5, 0);
    } else {
      do set(b, 5, R(random, 94));
      while (!differsFromAll(at(b, 5), {at(b, 1), at(b, 2), at(b, 3), at(b, 4)}));
    }
  }
}

}  // namespace

int citlivostOf(int sensitivity) {
  // Example: sensitivity 100 gives Round(10 × 10 / 6) = Round(16.67) = 17. Sensitivity 9 gives
  // Round(5) = 5, which is raised to the minimum of 6.
  const long long c = roundExt(std::sqrt(static_cast<Ext>(sensitivity)) * 10.0L / 6.0L);
  return static_cast<int>(std::max<long long>(c, 6));
}

int citlivostcelkOf(int sensitivity) {
  // Trunc drops the fraction, so the result never rounds up.
  return static_cast<int>(truncExt(static_cast<Ext>(sensitivity) * 0.7L));
}

int koefdelenezOf(const RecencyFlags& flags) {
  // deleneztyden is checked first and wins when both flags are set; with neither flag set the step
  // factor is the smallest, 23.
  if (flags.deleneztyden) return 68;
  if (flags.deleneztyd3) return 45;
  return 23;
}

int startSlot(records::ResultsStore& store, const RecencyFlags& flags, bool pathogenSources,
              ui::Random& random) {
  // The result is pocetzazn, the number of carried slots that drawFindings compares when looking
  // for a repeated group; the fresh branch returns 1.
  int pocetzazn = 1;
  auto& vv = store.VVZAT[kSlot];
  // Start from scratch: every findings and preparation row gets its 1-based number and zero
  // values, and the groups are cleared.
  if (flags.delenezmesic) {
    store.vysledky[kSlot] = {};
    for (auto& list : vv)
      for (int e = 0; e < records::kFindingEntries; ++e)
        list[static_cast<std::size_t>(e)] = {static_cast<std::uint8_t>(e + 1), 0, 0};
    for (int e = 0; e < records::kPreparations; ++e)
      store.VVprep[kSlot][static_cast<std::size_t>(e)] = {static_cast<std::uint16_t>(e + 1), 0, 0};
    store.Bachovy[kSlot] = {};
    store.BachovyPrenos = {};
  } else {
    const records::Vysledkyklient& prev = store.KlinetPrenos;
    store.vysledky = prev.VHL;
    // Entry 73 of each program list is cleared so that it is not carried over.
    for (int l : {kMain, kDetail, kSecond}) store.vysledky[kSlot][static_cast<std::size_t>(l)][kE73][1] = 0;
    // Example: AKTt[0][0] = 6 is capped at 4, then lowered by a draw of 0 or 1 to 4 or 3. A stored
    // 0 gives max(0, -1) = 0.
    pocetzazn = std::max(0, std::min<int>(prev.AKTt[0][0], 4) - random.next(2));
    store.VVZAT = prev.VZAT;
    // Column 2 of each carried row is cleared. Columns 0 and 1, the row number and its value,
    // carry over for walking.
    for (auto& list : vv)
      for (auto& entry : list) entry[2] = 0;
    store.VVprep = prev.Vprep;
    for (auto& entry : store.VVprep[kSlot]) entry[2] = 0;
    // The previous groups go to BachovyPrenos, and drawFindings copies each group it processes
    // from there.
    store.Bachovy = {};
    store.BachovyPrenos = prev.VBach;
  }
  // Pathogen rows are carried only when pathogen sources are on and the month flag is off;
  // otherwise they restart numbered, with zero values.
  if (pathogenSources && !flags.delenezmesic) {
    store.Vpatog = store.KlinetPrenospatog.Vpatog;
    store.Vnatog = store.KlinetPrenospatog.Vnatog;
    for (auto& entry : store.Vpatog[kSlot]) entry[2] = 0;
    for (auto& entry : store.Vnatog[kSlot]) entry[2] = 0;
  } else {
    for (int e = 0; e < records::kPathogens; ++e) {
      const auto n = static_cast<std::uint16_t>(e + 1);
      store.Vpatog[kSlot][static_cast<std::size_t>(e)] = {n, 0, 0};
      store.Vnatog[kSlot][static_cast<std::size_t>(e)] = {n, 0, 0};
    }
  }
  // Header entry 53 holds the length of each findings list; these match the counts drawFindings
  // uses for lists 0, 1, 2 and 4.
  vv[0][kE53][0] = 32;
  vv[1][kE53][0] = 10;
  vv[2][kE53][0] = 7;
  vv[4][kE53][0] = 29;
  return pocetzazn;
}

ProgramCounts drawPrograms(records::ResultsStore& store, int sensitivity, int detailvolba, int detailNow,
                           ui::Random& random) {
  ProgramCounts c;
  c.citlivost = citlivostOf(sensitivity);
  c.citlivostcelk = citlivostcelkOf(sensitivity);
  auto& slot = store.vysledky[kSlot];

  // Counts of list 1.
  c.poc = random.next(c.citlivost) + 5;
  // pocApoc keeps the uncapped count for the burden level computed at the end.
  c.pocApoc = c.poc;
  c.poc = std::min(c.poc, 21);
  c.poccelk = random.next(c.citlivostcelk) + 1;
  // The total is always at least poc + 5, and a large draw also gets 5 added. Example: with poc
  // 10, a draw of 12 is not above 14 and gives 15, while a draw of 20 gives 25.
  c.poccelk = c.poccelk > c.poc + 4 ? c.poccelk + 5 : c.poc + 5;
  c.poccelk = std::min(c.poccelk, 69);
  auto& main = slot[kMain];
  main[kE71][0] = c.poc;
  main[kE70][0] = c.poc;
  main[kE72][0] = c.poccelk;

  // The programs of list 1.
  for (int e = 0; e < c.poccelk; ++e) {
    const double frequency = logFrequency(random, 1.0L);
    int time = programTime(random, 1.9L);
    // When the count is the minimum of 5, each program of list 1 gets one more unit of time.
    if (c.poc == 5) ++time;
    main[static_cast<std::size_t>(e)] = {frequency, static_cast<double>(time)};
  }

  // Sums of list 1.
  main[kE71][1] = std::trunc(sumOfTimes(main, truncExt(main[kE71][0])));
  main[kE72][1] = std::trunc(sumOfTimes(main, truncExt(main[kE72][0])));
  c.Celkovy = main[kE71][1];

  // List 3.
  auto& second = slot[kSecond];
  // The same draw feeds both pocApoc and the count of list 3.
  const int r = random.next(c.citlivost) + 1;
  c.pocApoc += r;
  c.poc2 = std::min(r / 2 + 1, 9);
  c.poccelk2 = static_cast<int>(roundExt(static_cast<Ext>(random.next(c.citlivostcelk)) / 3.0L)) + 1;
  // Example: a draw of 9 gives Round(3) + 1 = 4. With poc2 = 3, 3 + 2 >= 4, so poccelk2 becomes 6.
  if (c.poc2 + 2 >= c.poccelk2) c.poccelk2 = c.poc2 + 3;
  c.poccelk2 = std::min(c.poccelk2, 25);
  second[kE71][0] = c.poc2;
  second[kE70][0] = c.poc2;
  second[kE72][0] = c.poccelk2;
  for (int e = 0; e < c.poccelk2; ++e) {
    const double frequency = expFrequency(random);
    const int time = programTime(random, 1.9L);
    second[static_cast<std::size_t>(e)] = {frequency, static_cast<double>(time)};
  }
  second[kE71][1] = std::trunc(sumOfTimes(second, roundExt(second[kE71][0])));
  // Unlike the other sums, this one is not truncated.
  second[kE72][1] = sumOfTimes(second, roundExt(second[kE72][0]));
  c.Celkovy += second[kE71][1];
  auto& detail = slot[kDetail];
  // Written first and set back to 0 below when detailvolba is not positive.
  detail[kE73][0] = detailNow;

  // List 2, the detail programs.
  if (detailvolba > 0) {
    const int r1 = random.next(c.citlivost) + 1;
    // Round halves to even: r1 = 5 gives Round(2.5) = 2, plus 1, so 3.
    c.poc1 = static_cast<int>(roundExt(static_cast<Ext>(r1) / 2.0L)) + 1;
    c.poc1 = std::clamp(c.poc1, 2, 11);
    c.poccelk1 = static_cast<int>(roundExt(static_cast<Ext>(random.next(c.citlivostcelk)) / 2.0L)) + 1;
    // A large draw gets 3 added; a small one becomes poc1 + 3.
    c.poccelk1 = c.poc1 + 2 >= c.poccelk1 ? c.poc1 + 3 : c.poccelk1 + 3;
    c.poccelk1 = std::min(c.poccelk1, 31);
    detail[kE71][0] = c.poc1;
    detail[kE70][0] = c.poc1;
    detail[kE72][0] = c.poccelk1;
    for (int e = 0; e < c.poccelk1; ++e) {
      const double frequency = logFrequency(random, 1.001L);
      const int time = programTime(random, 2.28L);
      detail[static_cast<std::size_t>(e)] = {frequency, static_cast<double>(time)};
    }
    detail[kE71][1] = std::trunc(sumOfTimes(detail, roundExt(detail[kE71][0])));
    detail[kE72][1] = std::trunc(sumOfTimes(detail, roundExt(detail[kE72][0])));
    c.Celkovy += detail[kE71][1];
  } else {
    detail[kE73][0] = 0;
  }

  // Total time.
  main[kE73][0] = c.Celkovy;

  // Burden level and states.
  c.pocAReal = static_cast<double>(static_cast<Ext>(c.pocApoc) / (2.0L * c.citlivost));
  c.pocAZat = static_cast<int>(roundExt(33.0L * c.pocAReal + 7.0L));
  c.pocAReal = static_cast<double>((1.0L - c.pocAReal) * 100.0L);
  if (c.pocAReal > 93) c.pocAReal = 93;
  if (c.pocAReal < 3) c.pocAReal = 3;
  c.pocA = std::min(static_cast<int>(roundExt(c.pocAReal * 0.47L + 50.0L)), 93);
  const int step = random.next(9) + 1;
  // pocD lies above pocA by 1..9 tenths of the gap up to 98. Example: pocA 74 with a step of 5
  // gives 74 + Round(5 × 2.4) = 86.
  c.pocD = static_cast<int>(roundExt(static_cast<Ext>(step) * ((98 - c.pocA) * 0.1L) + c.pocA));
  // For a pocA near the top, the rounding can land on pocA itself, so pocD is forced to at least
  // pocA + 1.
  if (c.pocD - c.pocA < 1) c.pocD = c.pocA + 1;
  auto& chakras = store.VVZAT[kSlot][2];
  // The results go into rows 49 and 51 of the chakra list (0-based 48 and 50), outside the 7 rows
  // that drawFindings draws and ranks.
  chakras[48][0] = static_cast<std::uint8_t>(c.pocAZat);
  chakras[50][0] = static_cast<std::uint8_t>(c.pocA);
  chakras[50][1] = static_cast<std::uint8_t>(c.pocD);
  return c;
}

FindingsResult drawFindings(records::ResultsStore& store, const RecencyFlags& flags, int pocetzazn,
                            const FindingsSources& sources, ui::Random& random) {
  FindingsResult result;
  result.koefdelenez = koefdelenezOf(flags);
  const int koef = result.koefdelenez;
  const bool fresh = flags.delenezmesic;
  auto& vv = store.VVZAT[kSlot];

  // Follow-up programs.
  int a = random.next(21);
  // If next(21) yields 0..20, then a ends in 1..18: 0, 10 and 11 become 9, and 12..20 shift down
  // to 10..18. b follows the same pattern and ends in 1..12.
  if (a == 0 || a == 10 || a == 11) a = 9;
  if (a > 11) a -= 2;
  vv[2][51][0] = static_cast<std::uint8_t>(a);
  int b = random.next(15);
  if (b == 0 || b == 9 || b == 10) b = 8;
  if (b > 10) b -= 2;
  vv[2][51][1] = static_cast<std::uint8_t>(b);

  const auto always = [](const auto&) { return true; };
  // In month mode nothing is walked; otherwise a value of 0 counts as unset and is drawn afresh.
  const auto walkedUnlessFresh = [fresh](int v) { return !fresh && v != 0; };
  // freshValue(n, offset) makes a generator of values offset..offset + n - 1 when next(n) yields
  // 0..n-1, so (70, 19) gives 19..88.
  const auto freshValue = [&random](int n, int offset) {
    return [&random, n, offset] { return random.next(n) + offset; };
  };
  // The Walk is captured by value, so the braced bounds at each call site stay valid inside
  // drawList.
  const auto walkWith = [&](Walk w) {
    return [&random, koef, w](int v, const auto&) { return walk(v, w, koef, random); };
  };

  // Pathogens and own preparations.
  if (const std::optional<int> lines = sources.pathogens()) {
    result.PctPp = std::clamp(*lines, 0, records::kPathogens);
    drawList(
        store.Vpatog[kSlot].data(), result.PctPp, result.PctPp, freshValue(998, 1), walkedUnlessFresh,
        [&random](int v, const auto&) { return walkPathogen(v, random); }, always);
  }
  if (const std::optional<int> lines = sources.ownPreparations()) {
    result.PctPn = std::clamp(*lines, 0, records::kPathogens);
    drawList(store.Vnatog[kSlot].data(), result.PctPn, result.PctPn, freshValue(70, 19), walkedUnlessFresh,
             walkWith({11, 11, 96, 96}), always);
  }

  // Vegetotest.
  if (const std::optional<VegetotestItems> items = sources.vegetotest()) {
    const int count = std::clamp(items->count, 0, records::kFindingEntries - 1);
    vv[3][kE53][0] = static_cast<std::uint8_t>(count);
    result.VegeHledej = count >= 1;
    if (result.VegeHledej) {
      // Here walking follows LikeLastLOG instead of the month flag.
      const bool likeLast = items->LikeLastLOG;
      drawList(
          vv[3].data(), count, count, freshValue(85, 7), [likeLast](int v) { return likeLast && v != 0; },
          walkWith({7, 7, 94, 94}), always);
    }
  }

  // Burdens, chakras, product lines, vitamins and minerals, preparations.
  drawList(vv[0].data(), 32, 32, freshValue(70, 19), walkedUnlessFresh, walkWith({11, 11, 96, 96}), always);
  drawList(vv[2].data(), 7, 7, freshValue(50, 37), walkedUnlessFresh,
           walkWith({11, 11, 91, 91, Special::Chakra}), always);
  // Read after drawList has ranked the chakras, so this copies the number of the chakra now ranked
  // first.
  vv[2][kE53][1] = vv[2][0][0];
  drawList(
      vv[1].data(), 10, 10, freshValue(70, 21), walkedUnlessFresh,
      [&random, koef](int v, const auto& entry) {
        // entry[0] is the product line's number, which the walk uses for its extra shrink or
        // growth.
        return walk(v, {9, 7, 94, 95, Special::ProductLine}, koef, random, entry[0]);
      },
      [&sources](const auto& entry) { return sources.lineSwitch(entry[0]); });
  drawList(vv[4].data(), 29, 29, freshValue(75, 13), walkedUnlessFresh, walkWith({9, 7, 94, 95}), always);
  // Every preparation row is ranked, but the last one is neither drawn nor cleared.
  drawList(store.VVprep[kSlot].data(), records::kPreparations, records::kPreparations - 1, freshValue(70, 21),
           walkedUnlessFresh, walkWith({9, 7, 94, 97}),
           [&sources](const auto& entry) { return sources.preparationSwitch(entry[0]); });

  // Product-line picks.
  enum : int { kQInformatika = 0 };
  // This order fixes the sequence of random draws across the product lines; kQInformatika marks
  // where that step falls.
  static constexpr std::array<int, 11> kOrder{6, 2, kQInformatika, 4, 5, 3, 10, 1, 7, 8, 9};
  for (int g : kOrder) {
    if (g == kQInformatika) {
      // An empty qInformatika callable counts as on; only a callable that returns false skips the
      // step.
      if (sources.qInformatika && !sources.qInformatika()) continue;
      int colour = random.next(8);
      if (colour == 0) colour = 7;
      const int q = Q(random, 2);
      const int bachGroup = store.Bachovy[kSlot][1][0];
      vv[2][49][0] = static_cast<std::uint8_t>(q == 0 && bachGroup != 0 ? bachGroup : colour);
      // With purpleDose on the value is 1; otherwise it is 1 unless R(7) gives 4.
      vv[2][49][1] = sources.purpleDose() ? 1 : (R(random, 7) == 4 ? 0 : 1);
      vv[2][48][2] = static_cast<std::uint8_t>(random.next(4) + 95);
      continue;
    }
    if (!sources.lineSwitch(g)) continue;
    const auto gi = static_cast<std::size_t>(g - 1);
    Group& group = store.Bachovy[kSlot][gi];
    bool hledat = true;
    const Group& previous = store.BachovyPrenos[kSlot][gi];
    if (previous[0] != 0) {
      // The carried group is copied in first, so the draw functions below see its bytes and may
      // keep them.
      group = previous;
      bool maxopak = false;
      if (pocetzazn >= 2) {
        int d = 1;
        // d counts how many of the pocetzazn carried slots share the first byte of the latest
        // group. When all of them do, maxopak is set and the group is always redrawn; otherwise it
        // is redrawn only when Q(4) is nonzero.
        for (int m = 2; m <= pocetzazn; ++m)
          if (store.BachovyPrenos[static_cast<std::size_t>(m - 1)][gi][0] == previous[0]) ++d;
        maxopak = d == pocetzazn;
      }
      result.maxopak = maxopak;
      if (!maxopak) hledat = Q(random, 4) != 0;
    }
    result.hledat = hledat;
    // When the group is not redrawn, it keeps the carried bytes exactly as copied.
    if (!hledat) continue;
    switch (g) {
      case 6:
        drawBioligo(group, random);
        break;
      case 2:
        drawBach(group, random);
        break;
      case 4:
        drawEnergy(group, random);
        break;
      case 5:
        drawNadeje(group, random);
        break;
      case 3:
        drawJoalis(group, random);
        break;
      case 10:
        drawDiochi(group, random);
        break;
      case 1:
        drawSchussler(group, random);
        break;
      case 7:
        drawDoTerra(group, random);
        break;
      case 8:
        drawAustralian(group, random);
        break;
      case 9:
        drawHerbal(group, random);
        break;
      default:
        break;
    }
  }
  return result;
}

}  // namespace detection
