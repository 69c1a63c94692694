// The detection model: the start state of slot 1, the program lists and the
// levels, the ranked findings and the product-line picks, each with the exact order and
// arguments of its random calls. Indices are 0-based: the model's list l, entry e,
// component k are [l-1][e-1][k-1].
#include "detection/detection_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ui/services.h"

namespace {

using namespace detection;
using namespace records;

// A scripted generator: each call takes the next queued value (v mod n) and is recorded. Random(10)
// (the digits of the programs, the only calls with that argument) gives `digit` without taking from
// the queue when it is set. With the queue empty the calls give `otherwise`, `otherwise` + 1, ...
// (so that every repeat loop ends), or fail the test when `otherwise` is not set.
class Script : public ui::Random {
 public:
  // Appends the values to the queue in order and returns the script, so calls can be chained.
  Script& add(std::initializer_list<int> values) {
    queue_.insert(queue_.end(), values);
    return *this;
  }
  // Appends the same value `times` times; for example, add(29, 74) queues 74 for each of the 29
  // vitamin draws.
  Script& add(int times, int value) {
    queue_.insert(queue_.end(), static_cast<std::size_t>(times), value);
    return *this;
  }
  // Gives the value for one Random(n) call and records it, trying the sources in the order of
  // these branches.
  int next(int n) override {
    int v = 0;
    // The digit comes before the queue, so while it is set the program digits never use up queued
    // values.
    if (n == 10 && digit) {
      v = *digit;
    } else if (!queue_.empty()) {
      v = queue_.front();
      queue_.pop_front();
    } else if (otherwise) {
      v = (*otherwise)++;
    } else {
      // ADD_FAILURE does not stop the test: the call still returns 0 and the draw goes on, and the
      // failure names the 1-based call and its argument.
      ADD_FAILURE() << "no value queued for call " << calls.size() + 1 << ", Random(" << n << ")";
    }
    // The value is reduced into 0..n-1 and recorded after the reduction, so calls holds what the
    // model saw: a queued 12 for Random(10) gives 2, and an n of 0 or less gives 0 without a
    // division.
    v = n <= 0 ? 0 : v % n;
    calls.emplace_back(n, v);
    return v;
  }
  // Reseeding does nothing, so the results depend only on the script.
  void randomize() override {}
  // Returns only the arguments of the calls from index `from` on, so a test can skip the draws of
  // an earlier phase by their count.
  std::vector<int> arguments(std::size_t from = 0) const {
    std::vector<int> ns;
    for (std::size_t i = from; i < calls.size(); ++i) ns.push_back(calls[i].first);
    return ns;
  }
  // A test expects 0 here after a draw, to show that each scripted value was used.
  std::size_t queued() const { return queue_.size(); }

  // When set, the result of each Random(10).
  std::optional<int> digit;
  // The next fallback value, advanced by each fallback call.
  std::optional<int> otherwise;
  // Each call as (argument, result), in call order.
  std::vector<std::pair<int, int>> calls;

 private:
  // Values are taken from the front and added at the back.
  std::deque<int> queue_;
};

// The documented order of random calls, built from the counts.
struct Order {
  // The expected arguments in call order.
  std::vector<int> ns;
  // Appends n `times` times, for a run of equal calls such as the eight Random(10) of one program.
  Order& then(int n, int times = 1) {
    ns.insert(ns.end(), static_cast<std::size_t>(times), n);
    return *this;
  }
  // Appends each argument of the list once, for a run of different calls.
  Order& then(std::initializer_list<int> list) {
    ns.insert(ns.end(), list);
    return *this;
  }
};

// The recency flags for a last detection so many days ago.
constexpr RecencyFlags kFresh{};                                // 30 days or more
constexpr RecencyFlags kWeekAgo{false, true, true, true};       // koefdelenez 68
constexpr RecencyFlags kFourDaysAgo{false, false, true, true};  // koefdelenez 45
constexpr RecencyFlags kYesterday{false, false, false, true};   // koefdelenez 23
constexpr RecencyFlags kToday{false, false, false, false};      // frequency-only

// The file-dependent inputs of the second half; by default everything off.
struct Inputs {
  // An empty optional stands for a source that is switched off; a value is the number of items the
  // source gives.
  std::optional<int> pathogens, own;
  std::optional<VegetotestItems> vegetotest;
  // The line numbers and preparation numbers whose switches are on; any other number reads as off.
  std::set<int> lines, preparations;
  // purple is what purpleDose answers, qInformatika what the Q Informatika switch answers.
  bool purple = false, qInformatika = false;
  // Each number that preparationSwitch is asked for, in order, so a test can check which positions
  // were asked.
  std::vector<int> preparationsAsked;
  // The number of random calls made when each callback was first called.
  std::vector<std::pair<std::string, std::size_t>> callbacks;

  // The lambdas capture this Inputs and the script by reference and read the fields only when
  // called, so both must outlive the draw.
  FindingsSources sources(Script& script) {
    // Records a callback's name with the number of random calls made so far, on its first call
    // only, so a repeated call does not move its mark.
    auto mark = [this, &script](const char* name) {
      const bool seen =
          std::any_of(callbacks.begin(), callbacks.end(), [&](auto& c) { return c.first == name; });
      if (!seen) callbacks.emplace_back(name, script.calls.size());
    };
    FindingsSources s;
    s.pathogens = [this, mark] {
      mark("pathogens");
      return pathogens;
    };
    s.ownPreparations = [this, mark] {
      mark("ownPreparations");
      return own;
    };
    s.vegetotest = [this, mark] {
      mark("vegetotest");
      return vegetotest;
    };
    // The switches are left unmarked; only the whole-source callbacks record their position.
    s.lineSwitch = [this](int line) { return lines.count(line) > 0; };
    s.preparationSwitch = [this](int number) {
      preparationsAsked.push_back(number);
      return preparations.count(number) > 0;
    };
    s.purpleDose = [this, mark] {
      mark("purpleDose");
      return purple;
    };
    s.qInformatika = [this] { return qInformatika; };
    return s;
  }
};

// make_unique with no arguments value-initializes the store, so each test starts from a store of
// its own.
std::unique_ptr<ResultsStore> newStore() {
  return std::make_unique<ResultsStore>();
}

using Finding = std::array<std::uint8_t, 3>;
using Program = std::array<double, 2>;

// The value of item `item` in a findings list (-1 when absent).
template <typename List>
int valueOf(const List& list, int count, int item) {
  // Searches by the item in component 0, since ranking moves items, and returns component 1 of the
  // first match.
  for (int e = 0; e < count; ++e)
    if (list[static_cast<std::size_t>(e)][0] == item) return list[static_cast<std::size_t>(e)][1];
  return -1;
}

// The first `count` items of a list, in their order.
std::vector<int> itemsOf(std::span<const Finding> list, int count) {
  // span::first needs count to be at most the list's size.
  std::vector<int> items;
  for (const Finding& f : list.first(static_cast<std::size_t>(count))) items.push_back(f[0]);
  return items;
}

// Widened to int so the bytes compare directly with int vectors of expected values.
std::vector<int> bytesOf(const std::array<std::uint8_t, 10>& group) {
  return {group.begin(), group.end()};
}

// ---------------------------------------------------------------------------------------------
// A worked example: one complete fresh scan at sensitivity 10 without Detail, every value
// scripted and computed by hand.

TEST(DetectionModelTest, WorkedExampleOfAFreshScan) {
  auto store = newStore();
  // No digit is set, so each of the eight digits of every program comes from the queue below.
  Script random;
  // The programs and levels. citlivost 6, citlivostcelk 7.
  random.add({0, 3});  // poc = 0 + 5 = 5, poccelk = 3 + 1 = 4, not above poc + 4: poc + 5 = 10
  random.add({0, 0, 0, 0, 0, 0, 0, 0});  // program 1: x = 0 (256 ln 1.001 < 1): 1.000; t = 0: 2 + 1 min
  random.add({9, 9, 9, 9, 9, 9, 9, 9});  // program 2: x = 9.9999: 613.882; t = 9.99: 5 + 1 min
  random.add({1, 2, 3, 4, 5, 5, 0, 0});  // program 3: x = 1.2345: 205.943; t = 5: 4 + 1 min
  random.add(7 * 8, 0);                  // programs 4..10 as program 1
  random.add({3, 6});  // r = 4: pocApoc = 9, poc2 = 3; poccelk2 = Round(6 / 3) + 1 = 3 <= poc2 + 2: 6
  random.add({0, 0, 0, 0, 0, 0, 0, 0});  // list 3, program 1: 0.09 (0.090), 2 min
  random.add({9, 9, 9, 9, 9, 9, 9, 9});  // program 2: 984.330, 5 min
  random.add({1, 2, 3, 4, 5, 5, 0, 0});  // program 3: 0.09 e^(0.93 1.2345) = 0.284, 4 min
  random.add(3 * 8, 0);                  // programs 4..6: 0.09, 2 min
  random.add({4});                       // pocD = Round(5 * (98 - 62) * 0.1 + 62) = 80
  // The findings. koefdelenez 68, nothing is walked.
  random.add({20, 0});                           // Tirsel 20 - 2 = 18, Power 0 -> 8
  random.add({5, 997, 5});                       // pathogens 6, 998, 6
  random.add({0, 69});                           // own preparations 19, 88
  random.add({10, 20, 10});                      // vegetotest 17, 27, 17
  for (int e = 0; e < 32; ++e) random.add({e});  // burden e: 19 + e - 1
  random.add({0, 0, 49, 0, 0, 0, 0});            // chakras 37, 37, 86, 37, 37, 37, 37
  random.add({0, 10, 20, 30, 69, 5, 5, 60, 0});  // lines 1..4, 6..10 (5 is off): 21 31 41 51 90 26 26 81 21
  random.add(29, 74);                            // vitamins and minerals 87
  random.add({0, 69, 34});                       // preparations 1, 2, 3 (the others off): 21, 90, 55
  random.add({4, 1, 2, 4, 4, 9, 2});             // Bioligo: 5, 2; q = 0; [3] 5 5 10; [4] 3
  random.add({1, 2, 2, 2, 4, 2, 0, 2, 3, 4, 6, 7});  // Bach: group 2; 3; [3] 3 3 5; q = 0;
                                                     // (t 1: group 6, 3) (t 4: group 2, 5) (t 7: group 6, 8)
  random.add({0, 1, 3, 2});                          // Q Informatika: 0 -> 7; q = 0: Bach group 2;
                                                     // R(7) = 4: no dose; 95 + 2
  random.add({0, 18, 0});                            // Energy: 1, 19; q = 1
  random.add({4, 1});                                // Joalis: 5; q = 2: no [2]
  random.add({1, 14, 11, 12, 2, 6});                 // Diochi: q = 2: R(15) 15; 12; 13; q = 0: 7
  random.add({13, 0, 5});                            // Schüssler: 14; q = 1: 6
  random.add({15, 2});                               // doTERRA: 16; q = 3: no [2]
  random.add({68, 0, 19});                           // Australian: 69; q = 1: 20
  random.add({0, 0, 0, 1, 0, 1, 2, 4, 2, 3, 9, 0, 4});  // herbal: 1; q4 = 1: [2] 1 2; q2 = 1: [3] 2 3;
                                                        // q5 = 0: [4] 3 4; q10 = 0: [5] 1 5

  ASSERT_EQ(startSlot(*store, kFresh, true, random), 1);
  // Sensitivity 10 with both Detail arguments 0: list 2 is not drawn, so the first half ends with
  // list 3 and the Random(9) of the levels.
  const ProgramCounts c = drawPrograms(*store, 10, 0, 0, random);
  // 133 calls: 2 counts and 80 digits for list 1, 2 counts and 48 digits for list 3, and the
  // Random(9). The callback marks below count from here.
  const std::size_t firstHalf = random.calls.size();
  Inputs in;
  // Three pathogens and two own preparations are drawn fresh, which gives the three Random(998)
  // and two Random(70) in the order below.
  in.pathogens = 3;
  in.own = 2;
  // Three vegetotest items, not like the last one, so they are drawn with Random(85) rather than
  // walked.
  in.vegetotest = VegetotestItems{3, false};
  in.lines = {1, 2, 3, 4, 6, 7, 8, 9, 10};
  in.preparations = {1, 2, 3};
  in.qInformatika = true;
  // The 1 returned by startSlot is passed on as the number of detections looked back on.
  const FindingsResult r = drawFindings(*store, kFresh, 1, in.sources(random), random);
  // The script holds exactly as many values as calls were made; a leftover would mean fewer draws
  // than were computed by hand.
  EXPECT_EQ(random.queued(), 0u);

  // The random calls in the documented order.
  Order order;
  // Random(6) and Random(7) are citlivost and citlivostcelk at sensitivity 10; then ten programs
  // of eight digits for list 1 and six for list 3.
  order.then({6, 7}).then(10, 8 * 10).then({6, 7}).then(10, 8 * 6).then(9);
  order.then({21, 15})
      .then(998, 3)
      .then(70, 2)
      .then(85, 3)
      .then(70, 32)
      .then(50, 7)
      .then(70, 9)
      .then(75, 29)
      .then(70, 3);
  order.then({20, 3, 30, 20, 20, 20, 3});                             // Bioligo
  order.then({7, 6, 6, 6, 6, 30, 7, 8, 7, 6, 7, 8});                  // Bach
  order.then({8, 20, 7, 4});                                          // Q Informatika
  order.then({5, 19, 30});                                            // Energy
  order.then({5, 30});                                                // Joalis
  order.then({30, 15, 12, 13, 30, 7});                                // Diochi
  order.then({14, 30, 6});                                            // Schüssler
  order.then({16, 40});                                               // doTERRA
  order.then({69, 30, 20});                                           // Australian
  order.then({94, 40, 94, 94, 20, 94, 94, 50, 94, 94, 100, 94, 94});  // herbal
  EXPECT_EQ(random.arguments(), order.ns);
  // The file-dependent inputs are asked for at their place: after the follow-up programs, after
  // the pathogens, after the own preparations.
  using Mark = std::pair<std::string, std::size_t>;
  // purpleDose is asked after Bioligo's 7 calls, Bach's 12 and the first two Q Informatika calls,
  // just before the Random(7) that a purple dose skips.
  EXPECT_EQ(in.callbacks, (std::vector<Mark>{
                              {"pathogens", firstHalf + 2},
                              {"ownPreparations", firstHalf + 5},
                              {"vegetotest", firstHalf + 7},
                              {"purpleDose", firstHalf + 2 + 3 + 2 + 3 + 32 + 7 + 9 + 29 + 3 + 7 + 12 + 2}}));

  // The counts of the program lists.
  EXPECT_EQ(c.citlivost, 6);
  // The values of citlivostOf and citlivostcelkOf at sensitivity 10, as in the counts table below.
  EXPECT_EQ(c.citlivostcelk, 7);
  EXPECT_EQ(c.poc, 5);
  // poccelk is poc + 5 because Random(7) + 1 = 4 is not above poc + 4.
  EXPECT_EQ(c.poccelk, 10);
  EXPECT_EQ(c.poc2, 3);
  EXPECT_EQ(c.poccelk2, 6);
  // poc1 stays 0 because list 2 is not drawn.
  EXPECT_EQ(c.poc1, 0);
  EXPECT_EQ(c.pocApoc, 9);
  EXPECT_EQ(c.pocAZat, 32);  // Round(33 * 9/12 + 7) = Round(31.75)
  EXPECT_EQ(c.pocAReal, 25.0);
  EXPECT_EQ(c.pocA, 62);  // Round(25 * 0.47 + 50) = Round(61.75)
  EXPECT_EQ(c.pocD, 80);
  // 31 minutes: the first poc programs of list 1 take 3 + 6 + 5 + 3 + 3 = 20, and the first poc2
  // of list 3 take 2 + 5 + 4 = 11; list1[72] below holds the same total.
  EXPECT_EQ(c.Celkovy, 31.0);

  // Slot 0, list 1: entries 0 to 9 hold the ten programs as {frequency, minutes}, and entries 69
  // to 72 hold the counts with their minutes and the total.
  const auto& list1 = store->vysledky[0][0];
  EXPECT_EQ(list1[0], (Program{1.0, 3}));
  EXPECT_EQ(list1[1], (Program{613.882, 6}));
  EXPECT_EQ(list1[2], (Program{205.943, 5}));
  for (int e = 3; e < 10; ++e) EXPECT_EQ(list1[e], (Program{1.0, 3})) << e;
  // Entries past poccelk stay zero.
  EXPECT_EQ(list1[10], (Program{0, 0}));
  EXPECT_EQ(list1[69], (Program{5, 0}));
  EXPECT_EQ(list1[70], (Program{5, 20}));   // 3 + 6 + 5 + 3 + 3
  EXPECT_EQ(list1[71], (Program{10, 35}));  // + 5 * 3
  EXPECT_EQ(list1[72], (Program{31, 0}));   // 20 + 11
  // No program of list 3 gets the extra minute: 2, 5 and 4 minutes, against 3, 6 and 5 in list 1.
  const auto& list3 = store->vysledky[0][2];
  EXPECT_EQ(list3[0], (Program{0.09, 2}));
  EXPECT_EQ(list3[1], (Program{984.33, 5}));
  EXPECT_EQ(list3[2], (Program{0.284, 4}));
  for (int e = 3; e < 6; ++e) EXPECT_EQ(list3[e], (Program{0.09, 2})) << e;
  // poc2 is 3 at entry 69; entry 70 holds the first three programs' 11 minutes, and entry 71 adds
  // 3 × 2 minutes for programs 4 to 6.
  EXPECT_EQ(list3[69], (Program{3, 0}));
  EXPECT_EQ(list3[70], (Program{3, 11}));
  EXPECT_EQ(list3[71], (Program{6, 17}));
  // With Detail 0, list 2 stays all zero.
  const auto& list2 = store->vysledky[0][1];
  EXPECT_TRUE(std::all_of(list2.begin(), list2.end(), [](const Program& p) { return p == Program{0, 0}; }));

  // In slot 0, the chakra list (index 2) also carries the values of the whole scan in entries 48
  // to 52.
  const auto& vv = store->VVZAT[0];
  EXPECT_EQ(vv[2][48], (Finding{32, 0, 97}));  // burden level; Q Informatika percent
  EXPECT_EQ(vv[2][49], (Finding{2, 0, 0}));    // Q Informatika colour = Bach group 2, no dose
  EXPECT_EQ(vv[2][50], (Finding{62, 80, 0}));  // states before and after
  EXPECT_EQ(vv[2][51], (Finding{18, 8, 0}));   // follow-up programs
  EXPECT_EQ(vv[2][52], (Finding{7, 3, 0}));    // 7 chakras, chakra 3 first

  // Pathogens are ranked by value, largest first, with ties in item order: item 2 with 998, then
  // items 1 and 3 with 6 each; item 4, past the three drawn, keeps 0.
  const auto& pathogens = store->Vpatog[0];
  EXPECT_EQ(pathogens[0], (std::array<std::uint16_t, 3>{2, 998, 0}));
  EXPECT_EQ(pathogens[1], (std::array<std::uint16_t, 3>{1, 6, 0}));
  EXPECT_EQ(pathogens[2], (std::array<std::uint16_t, 3>{3, 6, 0}));
  EXPECT_EQ(pathogens[3], (std::array<std::uint16_t, 3>{4, 0, 0}));
  // The own preparations drew 19 and 88, so item 2 ranks first.
  const auto& own = store->Vnatog[0];
  EXPECT_EQ(own[0], (std::array<std::uint16_t, 3>{2, 88, 0}));
  EXPECT_EQ(own[1], (std::array<std::uint16_t, 3>{1, 19, 0}));
  // The vegetotest values 17, 27 and 17 put item 2 first, then items 1 and 3; entry 52 holds the
  // count 3.
  EXPECT_EQ(itemsOf(vv[3], 3), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(vv[3][0][1], 27);
  EXPECT_EQ(vv[3][52][0], 3);

  // Burden item k was drawn k - 1 and got 19 + k - 1, so ranking puts item 32 with 50 first and
  // item 1 with 19 last.
  std::vector<int> burdens;
  for (int item = 32; item >= 1; --item) burdens.push_back(item);
  EXPECT_EQ(itemsOf(vv[0], 32), burdens);
  EXPECT_EQ(vv[0][0][1], 50);
  EXPECT_EQ(vv[0][31][1], 19);
  // Chakra 3 with 86 comes first, and the six chakras at 37 keep their item order.
  EXPECT_EQ(itemsOf(vv[2], 7), (std::vector<int>{3, 1, 2, 4, 5, 6, 7}));
  EXPECT_EQ(vv[2][0][1], 86);
  EXPECT_EQ(itemsOf(vv[1], 10), (std::vector<int>{6, 9, 4, 3, 2, 7, 8, 1, 10, 5}));
  EXPECT_EQ(vv[1][9], (Finding{5, 0, 0}));  // line 5 switched off
  EXPECT_EQ(valueOf(vv[1], 10, 8), 26);
  // Each vitamin was drawn 74 and got 87.
  EXPECT_EQ(valueOf(vv[4], 29, 29), 87);
  // Entry 52 of each list holds its count: 32 burdens, 10 lines and 29 vitamins.
  EXPECT_EQ(vv[0][52][0], 32);
  EXPECT_EQ(vv[1][52][0], 10);
  EXPECT_EQ(vv[4][52][0], 29);

  // The preparations drawn 0, 69 and 34 got 21, 90 and 55 and rank first; the rest keep natural
  // order with 0, and position 1000 still holds number 1000.
  const auto& prep = store->VVprep[0];
  EXPECT_EQ(prep[0], (std::array<std::uint16_t, 3>{2, 90, 0}));
  EXPECT_EQ(prep[1], (std::array<std::uint16_t, 3>{3, 55, 0}));
  EXPECT_EQ(prep[2], (std::array<std::uint16_t, 3>{1, 21, 0}));
  EXPECT_EQ(prep[3], (std::array<std::uint16_t, 3>{4, 0, 0}));
  EXPECT_EQ(prep[999], (std::array<std::uint16_t, 3>{1000, 0, 0}));
  // 999 numbers are asked, so position 1000 is not asked.
  EXPECT_EQ(in.preparationsAsked.size(), 999u);

  const auto& g = store->Bachovy[0];
  EXPECT_EQ(bytesOf(g[5]), (std::vector<int>{5, 2, 10, 3, 0, 0, 0, 0, 0, 0}));    // Bioligo
  EXPECT_EQ(bytesOf(g[1]), (std::vector<int>{2, 3, 5, 6, 8, 0, 0, 0, 0, 0}));     // Bach
  EXPECT_EQ(bytesOf(g[3]), (std::vector<int>{1, 19, 0, 0, 0, 0, 0, 0, 0, 0}));    // Energy
  EXPECT_EQ(bytesOf(g[4]), std::vector<int>(10, 0));                              // Naděje, off
  EXPECT_EQ(bytesOf(g[2]), (std::vector<int>{5, 0, 0, 0, 0, 0, 0, 0, 0, 0}));     // Joalis
  EXPECT_EQ(bytesOf(g[9]), (std::vector<int>{15, 12, 13, 7, 0, 0, 0, 0, 0, 0}));  // Diochi
  EXPECT_EQ(bytesOf(g[0]), (std::vector<int>{14, 6, 0, 0, 0, 0, 0, 0, 0, 0}));    // Schüssler
  EXPECT_EQ(bytesOf(g[6]), (std::vector<int>{16, 0, 0, 0, 0, 0, 0, 0, 0, 0}));    // doTERRA
  EXPECT_EQ(bytesOf(g[7]), (std::vector<int>{69, 20, 0, 0, 0, 0, 0, 0, 0, 0}));   // Australian
  EXPECT_EQ(bytesOf(g[8]), (std::vector<int>{1, 2, 3, 4, 5, 0, 0, 0, 0, 0}));     // herbal

  // 68 is the koefdelenez for kFresh; PctPp and PctPn are the pathogen and own-preparation counts,
  // 3 and 2.
  EXPECT_EQ(r.koefdelenez, 68);
  EXPECT_EQ(r.PctPp, 3);
  EXPECT_EQ(r.PctPn, 2);
  // VegeHledej is set because the vegetotest gave items, and hledat because the product-line picks
  // were drawn.
  EXPECT_TRUE(r.VegeHledej);
  EXPECT_TRUE(r.hledat);
  EXPECT_FALSE(r.maxopak);
}

// ---------------------------------------------------------------------------------------------
// The counts, the programs and the levels.

TEST(DetectionModelTest, CountsFromTheSensitivity) {
  // Each row is a sensitivity with its citlivost and citlivostcelk; 8, below 10, still gives
  // citlivost 6.
  struct Case {
    int sensitivity, citlivost, citlivostcelk;
  } cases[] = {{10, 6, 7},    {50, 12, 35},   {67, 14, 46}, {90, 16, 63},
               {120, 18, 84}, {150, 20, 105}, {8, 6, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(citlivostOf(c.sensitivity), c.citlivost) << c.sensitivity;
    // The citlivostcelk column fits 7/10 of the sensitivity with the fraction dropped: 67 gives
    // 46.9, kept as 46.
    EXPECT_EQ(citlivostcelkOf(c.sensitivity), c.citlivostcelk) << c.sensitivity;
  }
}

TEST(DetectionModelTest, AtSensitivityTenTheFullListIsAlwaysFiveMore) {
  auto store = newStore();
  for (int p = 0; p < 6; ++p) {
    for (int q = 0; q < 7; ++q) {
      Script random;
      random.digit = 0;
      // p and q for list 1, the two counts of list 3 and the Random(9); the digit 0 covers every
      // program digit.
      random.add({p, q, 0, 0, 0});
      const ProgramCounts c = drawPrograms(*store, 10, 0, 0, random);
      EXPECT_EQ(c.poc, p + 5);
      // With poc between 5 and 10 and Random(7) + 1 at most 7, the drawn count is never above poc
      // + 4, so poccelk is poc + 5 for all 42 pairs.
      EXPECT_EQ(c.poccelk, c.poc + 5) << p << " " << q;
      // Entry 71 of list 1 records poccelk.
      EXPECT_EQ(store->vysledky[0][0][71][0], c.poc + 5);
    }
  }
}

TEST(DetectionModelTest, ListOneIsCutAt21And69) {
  auto store = newStore();
  Script random;
  random.digit = 0;
  random.add({17, 83, 0, 0, 0});  // poc 22 -> 21; poccelk 84 > 25: 89 -> 69; r = 1
  const ProgramCounts c = drawPrograms(*store, 120, 0, 0, random);
  EXPECT_EQ(c.poc, 21);
  EXPECT_EQ(c.pocApoc, 22 + 1);  // the uncut value counts toward the burden level
  EXPECT_EQ(c.poccelk, 69);
  const auto& list1 = store->vysledky[0][0];
  EXPECT_EQ(list1[69][0], 21);
  EXPECT_EQ(list1[70][0], 21);
  EXPECT_EQ(list1[71][0], 69);
  // The last program, entry 68, gets 2 minutes, because 21 programs earn no extra minute.
  EXPECT_EQ(list1[68], (Program{1.0, 2}));
  // Entry 70 holds 21 programs of 2 minutes; entry 71 does the same for 69 programs.
  EXPECT_EQ(list1[70][1], 21 * 2);
  EXPECT_EQ(list1[71][1], 69 * 2);
  // 18 and 84 are citlivost and citlivostcelk at sensitivity 120; list 3, with r and celk 0, has
  // four programs, as in the first row of the next test.
  EXPECT_EQ(random.arguments(),
            Order{}.then({18, 84}).then(10, 69 * 8).then({18, 84}).then(10, 8 * 4).then(9).ns);
}

TEST(DetectionModelTest, ListThreeCounts) {
  struct Case {
    // r and celk are the two queued list 3 values; at sensitivity 150, poc2 is cut at 9 and
    // poccelk2 at 25.
    int sensitivity, r, celk, poc2, poccelk2;
  } cases[] = {
      {10, 0, 0, 1, 4},       // r = 1: poc2 = 0 + 1; poccelk2 1 <= poc2 + 2: poc2 + 3
      {10, 5, 6, 4, 7},       // r = 6: 4; Round(6 / 3) + 1 = 3: 7
      {150, 19, 104, 9, 25},  // r = 20: 11 -> 9; Round(104 / 3) + 1 = 36 -> 25
      {150, 1, 59, 2, 21},    // r = 2: 2; Round(59 / 3) + 1 = 21, above poc2 + 2: kept
      {150, 1, 4, 2, 5},      // Round(4 / 3) + 1 = 2: poc2 + 3
  };
  auto store = newStore();
  for (const Case& c : cases) {
    Script random;
    random.digit = 0;
    // 1 and 0 for list 1, r and celk for list 3, and 0 for the Random(9).
    random.add({1, 0, c.r, c.celk, 0});
    const ProgramCounts counts = drawPrograms(*store, c.sensitivity, 0, 0, random);
    EXPECT_EQ(counts.poc2, c.poc2) << c.r;
    EXPECT_EQ(counts.poccelk2, c.poccelk2) << c.celk;
    // Entries 70 and 71 of list 3 record poc2 and poccelk2.
    EXPECT_EQ(store->vysledky[0][2][70][0], c.poc2);
    EXPECT_EQ(store->vysledky[0][2][71][0], c.poccelk2);
  }
}

TEST(DetectionModelTest, ListTwoCountsRoundHalvesToEven) {
  struct Case {
    int r, celk, poc1, poccelk1;
  } cases[] = {
      {0, 0, 2, 5},  // r = 1: Round(0.5) + 1 = 1 -> at least 2; celk Round(0) + 1 = 1: poc1 + 3
      {1, 6, 2, 5},  // r = 2: 2; Round(3) + 1 = 4 <= 4: 5
      {2, 1, 3, 6},  // r = 3: Round(1.5) + 1 = 3; Round(0.5) + 1 = 1: 6
      {4, 6, 3, 6},  // r = 5: Round(2.5) + 1 = 3; 4 <= 5: 6
      {5, 6, 4, 7},  // r = 6: 4
  };
  auto store = newStore();
  for (const Case& c : cases) {
    Script random;
    random.digit = 0;
    // List 2 is drawn after list 3 and before the Random(9): 1 and 0 for list 1, 0 and 0 for list
    // 3, then r and celk.
    random.add({1, 0, 0, 0, c.r, c.celk, 0});
    // A nonzero third argument makes the draw include list 2.
    const ProgramCounts counts = drawPrograms(*store, 10, 2, 2, random);
    EXPECT_EQ(counts.poc1, c.poc1) << c.r;
    EXPECT_EQ(counts.poccelk1, c.poccelk1) << c.celk;
  }
  Script random;  // sensitivity 150: poc1 at most 11, poccelk1 at most 31
  random.digit = 0;
  random.add({0, 0, 0, 0, 19, 104, 0});
  const ProgramCounts counts = drawPrograms(*store, 150, 1, 1, random);
  EXPECT_EQ(counts.poc1, 11);
  EXPECT_EQ(counts.poccelk1, 31);
}

TEST(DetectionModelTest, FrequenciesAndTimesOfAllZeroAndAllNineDigits) {
  struct Case {
    int digit;
    double list1, list2, list3;
    double time1, time2, time3;
  } cases[] = {
      {0, 1.000, 1.001, 0.09, 2, 2, 2},
      {9, 613.882, 613.882, 984.330, 5, 6, 5},
  };
  for (const Case& c : cases) {
    auto store = newStore();
    Script random;
    random.digit = c.digit;
    random.add({1, 0, 0, 0, 0, 0, 0});  // poc 6 (no extra minute), 11 programs; 4; detail 5
    const ProgramCounts counts = drawPrograms(*store, 10, 3, 3, random);
    // A poccelk1 of 5 is what r and celk of 0 give, as in the first row of the previous test.
    ASSERT_EQ(counts.poccelk1, 5);
    // With one digit for every call, each program of a list gets the same frequency and minutes.
    for (int e = 0; e < counts.poccelk; ++e) EXPECT_EQ(store->vysledky[0][0][e], (Program{c.list1, c.time1}));
    for (int e = 0; e < counts.poccelk1; ++e)
      EXPECT_EQ(store->vysledky[0][1][e], (Program{c.list2, c.time2}));
    for (int e = 0; e < counts.poccelk2; ++e)
      EXPECT_EQ(store->vysledky[0][2][e], (Program{c.list3, c.time3}));
    const auto& list2 = store->vysledky[0][1];
    // Entry 69 holds poc1, and entries 70 and 71 hold 2 and 5 programs times the minutes of each.
    EXPECT_EQ(list2[69][0], 2);
    EXPECT_EQ(list2[70], (Program{2, 2 * c.time2}));
    EXPECT_EQ(list2[71], (Program{5, 5 * c.time2}));
    EXPECT_EQ(list2[72][0], 3);                                          // the Detail choice
    EXPECT_EQ(counts.Celkovy, 6 * c.time1 + 1 * c.time3 + 2 * c.time2);  // shown: 6, 1 and 2 programs
    EXPECT_EQ(store->vysledky[0][0][72][0], counts.Celkovy);
  }
}

TEST(DetectionModelTest, FivePrimaryProgramsGetAnExtraMinute) {
  // p 0 gives poc 5 and the extra minute, p 1 gives poc 6 and none; list 3 stays at 2 minutes
  // either way.
  for (int p : {0, 1}) {
    auto store = newStore();
    Script random;
    random.digit = 0;
    random.add({p, 0, 0, 0, 0});
    const ProgramCounts c = drawPrograms(*store, 10, 0, 0, random);
    const double minutes = c.poc == 5 ? 3 : 2;
    for (int e = 0; e < c.poccelk; ++e) EXPECT_EQ(store->vysledky[0][0][e][1], minutes) << c.poc;
    for (int e = 0; e < c.poccelk2; ++e) EXPECT_EQ(store->vysledky[0][2][e][1], 2) << c.poc;
  }
}

TEST(DetectionModelTest, DetailChoiceOfTheRadioGroupAndListTwoWithoutDetail) {
  auto store = newStore();
  // List 2 is seeded so the test can see whether the draw replaces it.
  store->vysledky[0][1][0] = {5.5, 4};
  store->vysledky[0][1][72] = {7, 0};
  Script random;
  random.digit = 0;
  random.add({1, 0, 0, 0, 0, 0, 0});
  drawPrograms(*store, 10, 4, 6, random);  // Detail changed to 6 while the scan ran
  EXPECT_EQ(store->vysledky[0][1][72][0], 6);
  // Detail 4 draws list 2 anew, giving the digit-0 program: 1.001 at 2 minutes.
  EXPECT_EQ(store->vysledky[0][1][0], (Program{1.001, 2}));

  store->vysledky[0][1][0] = {5.5, 4};
  Script without;
  without.digit = 0;
  without.add({1, 0, 0, 0, 0});
  // Detail 0 with a choice of 6: the choice is not stored, and list 2 is neither drawn nor
  // cleared.
  drawPrograms(*store, 10, 0, 6, without);
  EXPECT_EQ(store->vysledky[0][1][72][0], 0);
  EXPECT_EQ(store->vysledky[0][1][0], (Program{5.5, 4}));  // list 2 keeps what it had
  // Without list 2 the order is list 1 (11 programs, as poc is 6), list 3, then the Random(9).
  EXPECT_EQ(without.arguments(),
            Order{}.then({6, 7}).then(10, 8 * 11).then({6, 7}).then(10, 8 * 4).then(9).ns);
}

TEST(DetectionModelTest, LevelsStayInTheirBounds) {
  auto store = newStore();
  // Every p and r below citlivost and every Random(9) result, at three sensitivities, must keep
  // the levels inside the bounds checked below.
  for (int sensitivity : {10, 50, 150}) {
    const int citlivost = citlivostOf(sensitivity);
    for (int p = 0; p < citlivost; ++p) {
      for (int r = 0; r < citlivost; ++r) {
        for (int k = 0; k < 9; ++k) {
          Script random;
          random.digit = 0;
          random.add({p, 0, r, 0, k});
          const ProgramCounts c = drawPrograms(*store, sensitivity, 0, 0, random);
          // The Random(9) is the last call and took k, so the sweep reaches each of its results.
          ASSERT_EQ(random.calls.back(), std::make_pair(9, k));
          EXPECT_GE(c.pocD, c.pocA + 1);
          EXPECT_LE(c.pocD, 98);
          EXPECT_GE(c.pocA, 51);
          EXPECT_LE(c.pocA, 93);
          EXPECT_GE(c.pocAZat, 12);
          EXPECT_LE(c.pocAZat, 51);
          const auto& levels = store->VVZAT[0][2];
          // Entry 48 of the chakra list holds the burden level, and entry 50 holds the states
          // before and after.
          EXPECT_EQ(levels[48][0], c.pocAZat);
          EXPECT_EQ(levels[50][0], c.pocA);
          EXPECT_EQ(levels[50][1], c.pocD);
        }
      }
    }
  }
}

TEST(DetectionModelTest, StateAfterOneStepAboveTheStateBefore) {
  // pocApoc = 6 at sensitivity 10: pocAReal 0.5, level Round(23.5) = 24 (halves to even);
  // state before Round(50 * 0.47 + 50) = 74 (the extended product is 23.5 exactly, so 73.5 goes
  // to the even 74); after Round(1 * 2.4 + 74) = 76.
  auto store = newStore();
  Script random;
  random.digit = 0;
  random.add({0, 0, 0, 0, 0});
  const ProgramCounts c = drawPrograms(*store, 10, 0, 0, random);
  EXPECT_EQ(c.pocApoc, 6);
  EXPECT_EQ(c.pocAZat, 24);
  EXPECT_EQ(c.pocAReal, 50.0);
  EXPECT_EQ(c.pocA, 74);
  EXPECT_EQ(c.pocD, 76);
  // pocApoc = 16: pocAReal 4/3 -> (1 - 4/3) * 100 below 3: 3; state before Round(51.41) = 51.
  Script high;
  high.digit = 0;
  // p 5 and r 5 give the largest poc and r at sensitivity 10, and k 8 is the largest Random(9)
  // result.
  high.add({5, 0, 5, 0, 8});
  const ProgramCounts h = drawPrograms(*store, 10, 0, 0, high);
  EXPECT_EQ(h.pocApoc, 16);
  EXPECT_EQ(h.pocAZat, 51);
  EXPECT_EQ(h.pocAReal, 3.0);
  EXPECT_EQ(h.pocA, 51);
  EXPECT_EQ(h.pocD, 93);  // Round(9 * 4.7 + 51) = Round(93.3)
}

// ---------------------------------------------------------------------------------------------
// The start state of slot 1.

// A stored record with something in every field that the start state carries or clears.
void fillPrevious(ResultsStore& store, int count) {
  auto& p = store.KlinetPrenos;
  // AKTt[0][0] holds the number of stored detections.
  p.AKTt[0][0] = static_cast<std::uint8_t>(count);
  // Slots 0 and 1 differ in the frequency at entry 0, so a copy into the wrong slot shows; each
  // third component is 1, the mark that the start state clears or keeps.
  for (int slot : {0, 1}) {
    // Items count down from 53, so a carried list can be told apart from a list in natural order.
    for (int l = 0; l < kLists; ++l) {
      p.VHL[slot][l][0] = {100.5 + slot, 3};
      p.VHL[slot][l][72] = {40, 1};
      for (int e = 0; e < kFindingEntries; ++e)
        p.VZAT[slot][l][e] = {static_cast<std::uint8_t>(53 - e), 50, 1};
    }
    // Preparations count down from 1000 for the same reason.
    for (int e = 0; e < kPreparations; ++e) p.Vprep[slot][e] = {static_cast<std::uint16_t>(1000 - e), 60, 1};
    p.VBach[slot][1] = {3, 1, 2, 0, 0, 0, 0, 0, 0, 0};
  }
  for (int slot : {0, 1}) {
    for (int e = 0; e < kPathogens; ++e) {
      // Pathogens and own preparations count down from 2000, with values 500 and 50.
      store.KlinetPrenospatog.Vpatog[slot][e] = {static_cast<std::uint16_t>(2000 - e), 500, 1};
      store.KlinetPrenospatog.Vnatog[slot][e] = {static_cast<std::uint16_t>(2000 - e), 50, 1};
    }
  }
  // Leftovers of the working arrays that the start state replaces.
  store.vysledky[0][0][0] = {9, 9};
  store.vysledky[5][0][0] = {9, 9};
  store.Bachovy[0][0][0] = 9;
  store.Bachovy[5][0][0] = 9;
  store.BachovyPrenos[5][0][0] = 9;
  store.Vpatog[0][0] = {9, 9, 9};
}

TEST(DetectionModelTest, FreshStartDrawsNothingAndStartsFromNaturalOrder) {
  auto store = newStore();
  fillPrevious(*store, 3);
  Script random;
  // A fresh start returns slot 1 without any random call, though the record holds three
  // detections.
  EXPECT_EQ(startSlot(*store, kFresh, true, random), 1);
  EXPECT_TRUE(random.calls.empty());
  const auto& slot = store->vysledky[0];
  EXPECT_TRUE(std::all_of(slot.begin(), slot.end(), [](const auto& list) {
    return std::all_of(list.begin(), list.end(), [](const Program& p) { return p == Program{0, 0}; });
  }));
  EXPECT_EQ(store->vysledky[5][0][0], (Program{9, 9}));  // other slots are not touched
  const int sizes[] = {32, 10, 7, 53, 29};  // list 4 keeps its natural 53 until the findings are drawn
  for (int l = 0; l < kLists; ++l) {
    // Entries 0 to 51 of each list hold the items in natural order, with 0 and no mark; entry 52
    // holds the list size.
    for (int e = 0; e < 52; ++e) EXPECT_EQ(store->VVZAT[0][l][e], (Finding{std::uint8_t(e + 1), 0, 0}));
    EXPECT_EQ(store->VVZAT[0][l][52], (Finding{std::uint8_t(sizes[l]), 0, 0})) << l;
  }
  for (int e = 0; e < kPreparations; ++e)
    ASSERT_EQ(store->VVprep[0][e], (std::array<std::uint16_t, 3>{std::uint16_t(e + 1), 0, 0}));
  // Bachovy is cleared in slot 0 only, while slot 5 keeps its 9.
  EXPECT_EQ(store->Bachovy[0][0][0], 0);
  EXPECT_EQ(store->Bachovy[5][0][0], 9);
  EXPECT_EQ(store->BachovyPrenos[5][0][0], 0);  // all 70 slots cleared
  // No carry-over of the pathogens in fresh mode, even with the sources there.
  for (int e = 0; e < kPathogens; ++e) {
    ASSERT_EQ(store->Vpatog[0][e], (std::array<std::uint16_t, 3>{std::uint16_t(e + 1), 0, 0}));
    ASSERT_EQ(store->Vnatog[0][e], (std::array<std::uint16_t, 3>{std::uint16_t(e + 1), 0, 0}));
  }
}

TEST(DetectionModelTest, LaterStartCarriesThePreviousDetectionWithoutItsMarks) {
  // Carrying the pathogens depends on the third argument of startSlot, so the test runs with both
  // values.
  for (bool pathogenSources : {true, false}) {
    auto store = newStore();
    fillPrevious(*store, 3);
    Script random;
    random.add({1});
    EXPECT_EQ(startSlot(*store, kWeekAgo, pathogenSources, random), 2);  // min(3, 4) - 1
    // The later start makes a single Random(2) call.
    EXPECT_EQ(random.arguments(), std::vector<int>{2});
    const auto& v = store->vysledky;
    for (int l = 0; l < 3; ++l) EXPECT_EQ(v[0][l][72], (Program{40, 0})) << l;  // marks of lists 1..3 cleared
    EXPECT_EQ(v[0][3][72], (Program{40, 1}));
    EXPECT_EQ(v[1][0][72], (Program{40, 1}));
    // Slot 0 of the record goes to slot 0 and slot 1 to slot 1, told apart by 100.5 and 101.5.
    EXPECT_EQ(v[0][1][0], (Program{100.5, 3}));
    EXPECT_EQ(v[1][1][0], (Program{101.5, 3}));
    EXPECT_EQ(v[5][0][0], (Program{0, 0}));  // all 70 slots copied
    const auto& vv = store->VVZAT;
    // Entry 0 of the chakra list keeps the carried item 53 and its value 50, with the mark cleared
    // in slot 0.
    EXPECT_EQ(vv[0][2][0], (Finding{53, 50, 0}));
    EXPECT_EQ(vv[0][2][52], (Finding{7, 50, 0}));  // the size replaces entry 53's item
    EXPECT_EQ(vv[0][3][52], (Finding{1, 50, 0}));  // list 4: carried, mark cleared
    // Slot 1 keeps its marks.
    EXPECT_EQ(vv[1][2][0], (Finding{53, 50, 1}));
    // Preparations are carried the same way, with the mark cleared in slot 0 only.
    EXPECT_EQ(store->VVprep[0][0], (std::array<std::uint16_t, 3>{1000, 60, 0}));
    EXPECT_EQ(store->VVprep[1][0], (std::array<std::uint16_t, 3>{1000, 60, 1}));
    EXPECT_EQ(store->Bachovy[0][0][0], 0);
    EXPECT_EQ(store->Bachovy[5][0][0], 0);
    EXPECT_EQ(store->BachovyPrenos[1][1][0], 3);
    EXPECT_EQ(store->BachovyPrenos[5][0][0], 0);
    using Entry = std::array<std::uint16_t, 3>;
    if (pathogenSources) {
      // With pathogen sources, the stored pathogens and own preparations are carried, with the
      // mark cleared in slot 0.
      EXPECT_EQ(store->Vpatog[0][0], (Entry{2000, 500, 0}));
      EXPECT_EQ(store->Vnatog[0][1999], (Entry{1, 50, 0}));
      EXPECT_EQ(store->Vpatog[1][0], (Entry{2000, 500, 1}));
    } else {
      // Without them, both lists start in natural order with 0, though the record holds values.
      EXPECT_EQ(store->Vpatog[0][0], (Entry{1, 0, 0}));
      EXPECT_EQ(store->Vnatog[0][1999], (Entry{2000, 0, 0}));
    }
  }
}

TEST(DetectionModelTest, DetectionsLookedBackOn) {
  struct Case {
    int stored, random, pocetzazn;
  } cases[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 1}, {3, 0, 3}, {3, 1, 2}, {7, 0, 4}, {70, 1, 3}};
  // One store serves every row; only AKTt[0][0] changes between them.
  auto store = newStore();
  for (const Case& c : cases) {
    store->KlinetPrenos.AKTt[0][0] = static_cast<std::uint8_t>(c.stored);
    Script random;
    random.add({c.random});
    EXPECT_EQ(startSlot(*store, kYesterday, false, random), c.pocetzazn) << c.stored << " " << c.random;
  }
}

// ---------------------------------------------------------------------------------------------
// The recency walk.

TEST(DetectionModelTest, KoefdelenezFromTheFlags) {
  // A week ago and a fresh start both give 68; yesterday and today both give 23.
  EXPECT_EQ(koefdelenezOf(kFresh), 68);
  EXPECT_EQ(koefdelenezOf(kWeekAgo), 68);
  EXPECT_EQ(koefdelenezOf(kFourDaysAgo), 45);
  EXPECT_EQ(koefdelenezOf(kYesterday), 23);
  EXPECT_EQ(koefdelenezOf(kToday), 23);
}

// A later scan in which one entry of one list has the value v, all else is 0 and switched off;
// the entry is walked with q and r. Returns the walked value.
struct WalkCase {
  const char* what;
  int list;  // 0 burdens, 1 product lines, 2 chakras, 4 vitamins and minerals
  int item;  // the item number (the product line)
  // The value the entry holds before the walk.
  int v;
  RecencyFlags flags;
  int q, r;  // q = (Random(20) + 1) mod 2; r = Random(100) + 1
  // The walked value that the case expects.
  int expected;
};

int walkOnce(const WalkCase& c, std::vector<int>* arguments = nullptr) {
  auto store = newStore();
  Script random;
  // A fresh start puts each list in natural order with value 0.
  startSlot(*store, kFresh, false, random);
  auto& list = store->VVZAT[0][c.list];
  // Moving the item to position 0 makes it the first entry of its list, so its q and r come right
  // after the fresh draws of earlier lists.
  std::swap(list[0], list[c.item - 1]);
  list[0][1] = static_cast<std::uint8_t>(c.v);
  // The follow-up programs, then one fresh draw per list before this one (all 0).
  random.add({0, 0});
  // Chakras follow the 32 burdens, and lines and vitamins also follow the 7 chakras; no line is on
  // when a vitamin is walked, so no line is drawn.
  if (c.list == 2 || c.list == 1 || c.list == 4) random.add(32, 0);
  if (c.list == 1 || c.list == 4) random.add(7, 0);
  // q = (Random(20) + 1) mod 2, so a result of 0 gives q 1 and a result of 1 gives q 0;
  // Random(100) takes r - 1.
  random.add({c.q == 1 ? 0 : 1, c.r - 1});
  // The later fresh draws of the same list take 0, 1, 2 and so on.
  random.otherwise = 0;
  Inputs in;
  if (c.list == 1) in.lines = {c.item};
  drawFindings(*store, c.flags, 1, in.sources(random), random);
  if (arguments) *arguments = random.arguments();
  EXPECT_EQ(random.queued(), 0u) << c.what;  // every queued value was taken
  // The count in entry 52 bounds the search, since ranking may have moved the item.
  const int count = store->VVZAT[0][c.list][52][0];
  return valueOf(list, count, c.item);
}

TEST(DetectionModelTest, WalkedValuesMoveTowardTheirBounds) {
  const WalkCase cases[] = {
      {"burden down, 23 %: 50 - Round(39 * 0.23)", 0, 1, 50, kYesterday, 1, 100, 41},
      {"burden down, 45 %: 50 - Round(17.55)", 0, 1, 50, kFourDaysAgo, 1, 100, 32},
      {"burden down, 68 %: 50 - Round(26.52)", 0, 1, 50, kWeekAgo, 1, 100, 23},
      {"burden up, 23 %: 50 + Round(46 * 0.23)", 0, 7, 50, kYesterday, 0, 100, 61},
      {"burden down, half the step: 50 - Round(4.485)", 0, 1, 50, kYesterday, 1, 50, 46},
      {"burden below its L rises, bounded by 11", 0, 1, 5, kWeekAgo, 1, 100, 11},
      {"burden up at most 96", 0, 1, 99, kWeekAgo, 0, 100, 96},
      {"chakra above 93 lowered to 90 before an upward step", 2, 1, 95, kWeekAgo, 0, 50, 90},
      {"chakra above 93 steps down from its value", 2, 4, 95, kWeekAgo, 1, 100, 38},
      {"line 1 down: Trunc(41 * 0.89)", 1, 1, 50, kYesterday, 1, 100, 36},
      {"line 2 down: Trunc(17 * 0.89)", 1, 2, 20, kYesterday, 1, 100, 15},
      {"line 2 at 7: Trunc(7 * 0.89) raised to 7", 1, 2, 7, kYesterday, 1, 100, 7},
      {"line 8 up: Trunc(90 * 1.19) capped at 95", 1, 8, 80, kWeekAgo, 0, 100, 95},
      {"line 8 up: Trunc(60 * 1.19)", 1, 8, 50, kYesterday, 0, 100, 71},
      {"line 9 up: Trunc(60 * 1.19)", 1, 9, 50, kYesterday, 0, 100, 71},
      {"line 3 up, no factor", 1, 3, 50, kYesterday, 0, 100, 60},
      {"line 7 down, no factor", 1, 7, 50, kYesterday, 1, 100, 41},
      {"line 1 up, no factor", 1, 1, 50, kYesterday, 0, 100, 60},
      {"vitamin above its H steps down, at most 95", 4, 3, 96, kWeekAgo, 0, 100, 95},
      {"vitamin below its L steps up: 8 - Round(-0.68)", 4, 3, 8, kWeekAgo, 1, 100, 9},
  };
  for (const WalkCase& c : cases) EXPECT_EQ(walkOnce(c), c.expected) << c.what;
}

TEST(DetectionModelTest, AWalkMovesAtMostKoefdelenezPercentOfTheDistance) {
  // v = 50, q = 1, Random(100) = 99 with 23 %: 9 of the 39 to L = 11.
  std::vector<int> arguments;
  EXPECT_EQ(walkOnce({"", 0, 1, 50, kYesterday, 1, 100, 0}, &arguments), 41);
  // Random(21) and Random(15) for the follow-up programs, then Random(20) and Random(100) for
  // burden 1, which is the first entry walked.
  EXPECT_EQ(std::vector<int>(arguments.begin(), arguments.begin() + 4), (std::vector<int>{21, 15, 20, 100}));
  for (int v : {11, 30, 50, 80, 96}) {
    for (int q : {0, 1}) {
      for (int r : {1, 37, 50, 99, 100}) {
        const int walked = walkOnce({"", 0, 1, v, kYesterday, q, r, 0});
        // The distance to the bound the step heads for: 11 below, 96 above.
        const int distance = q == 1 ? v - 11 : 96 - v;
        // The extra 0.5 allows for the rounding of the step.
        EXPECT_LE(std::abs(walked - v), distance * 23 / 100.0 + 0.5) << v << " " << q << " " << r;
      }
    }
  }
}

TEST(DetectionModelTest, PathogensWalkBySquareRootsAndOwnPreparationsByKoefdelenez) {
  auto store = newStore();
  Script random;
  // The fresh start only sets the natural order; the draw below uses kFourDaysAgo, so the stored
  // values are walked.
  startSlot(*store, kFresh, false, random);
  using Entry = std::array<std::uint16_t, 3>;
  auto& pathogens = store->Vpatog[0];
  // Items 1 to 4 get stored values, and item 5 is left at 0.
  pathogens[0] = {1, 400, 0};
  pathogens[1] = {2, 400, 0};
  pathogens[2] = {3, 10, 0};
  pathogens[3] = {4, 990, 0};
  store->Vnatog[0][0] = {1, 50, 0};
  random.add({0, 0});
  random.add({0, 99});  // q = 1: 400 - Round(10 * 400 / 20) = 200
  random.add({1, 3});   // q = 0: 400 + Round(2 * 599 / 20) = 460
  random.add({0, 99});  // q = 1: 10 - Round(10 * 10 / 20) = 5
  random.add({1, 99});  // q = 0: 990 + Round(10 * 9 / 20) = 990 + Round(4.5) = 994
  random.add({0});      // entry 5 is 0: drawn fresh, 1
  random.add({1, 99});  // own preparation: q = 0: 50 + Round(46 * 0.45) = 71
  random.otherwise = 0;
  Inputs in;
  // Five pathogens are asked for, so item 5, at 0, is drawn fresh with Random(998).
  in.pathogens = 5;
  in.own = 1;
  const FindingsResult r = drawFindings(*store, kFourDaysAgo, 1, in.sources(random), random);
  EXPECT_EQ(r.PctPp, 5);
  EXPECT_EQ(r.PctPn, 1);
  // Ranked largest first: 994, 460, 200, 5, then the fresh 1.
  EXPECT_EQ(pathogens[0], (Entry{4, 994, 0}));
  EXPECT_EQ(pathogens[1], (Entry{2, 460, 0}));
  EXPECT_EQ(pathogens[2], (Entry{1, 200, 0}));
  EXPECT_EQ(pathogens[3], (Entry{3, 5, 0}));
  EXPECT_EQ(pathogens[4], (Entry{5, 1, 0}));
  EXPECT_EQ(store->Vnatog[0][0], (Entry{1, 71, 0}));
  const std::vector<int> args = random.arguments();
  ASSERT_GE(args.size(), 13u);
  // The four pathogen walks, the fresh Random(998), then the walk of the own preparation.
  EXPECT_EQ(std::vector<int>(args.begin(), args.begin() + 13),
            (std::vector<int>{21, 15, 20, 100, 20, 100, 20, 100, 20, 100, 998, 20, 100}));
}

TEST(DetectionModelTest, FreshModeDrawsPathogensAnewWhateverTheyHeld) {
  auto store = newStore();
  Script random;
  startSlot(*store, kFresh, false, random);
  // These values are put in after the start, but kFresh below draws anew whatever they are.
  store->Vpatog[0][0] = {1, 400, 0};
  store->Vnatog[0][0] = {1, 50, 0};
  // 0 and 0 for the follow-ups, then 9 for the pathogen and 9 for the own preparation.
  random.add({0, 0, 9, 9});
  random.otherwise = 0;
  Inputs in;
  in.pathogens = 1;
  in.own = 1;
  drawFindings(*store, kFresh, 1, in.sources(random), random);
  // Random(998) = 9 gives 10, and Random(70) = 9 gives 28, the same offsets that turn 997 into 998
  // and 69 into 88 in the worked example.
  EXPECT_EQ(store->Vpatog[0][0][1], 10);
  EXPECT_EQ(store->Vnatog[0][0][1], 28);
  const std::vector<int> args = random.arguments();
  EXPECT_EQ(std::vector<int>(args.begin(), args.begin() + 4), (std::vector<int>{21, 15, 998, 70}));
}

TEST(DetectionModelTest, VegetotestWalksOnlyLikeTheLastOne) {
  struct Case {
    RecencyFlags flags;
    bool likeLast;
    std::vector<int> values;  // Random values after the follow-up programs
    std::vector<int> arguments;
    int item1, item2;
  } cases[] = {
      // Walked in fresh mode too: 40 - Round(33 * 0.68) = 18; item 2 (0) drawn: 7 + 3.
      {kFresh, true, {0, 99, 3}, {20, 100, 85}, 18, 10},
      // Not like the last: drawn anew even outside fresh mode.
      {kYesterday, false, {3, 50}, {85, 85}, 10, 57},
  };
  for (const Case& c : cases) {
    auto store = newStore();
    Script random;
    startSlot(*store, kFresh, false, random);
    auto& vege = store->VVZAT[0][3];
    // Item 1 holds 40 before the draw, and item 2 is 0.
    vege[0] = {1, 40, 0};
    random.add({0, 0});
    for (int v : c.values) random.add({v});
    random.otherwise = 0;
    Inputs in;
    // Two items; the flag, not the recency, decides between walking and drawing anew.
    in.vegetotest = VegetotestItems{2, c.likeLast};
    const FindingsResult r = drawFindings(*store, c.flags, 1, in.sources(random), random);
    EXPECT_TRUE(r.VegeHledej);
    EXPECT_EQ(vege[52][0], 2);
    EXPECT_EQ(valueOf(vege, 2, 1), c.item1);
    EXPECT_EQ(valueOf(vege, 2, 2), c.item2);
    const auto args = random.arguments();
    // The first two calls are the follow-up programs.
    EXPECT_EQ(std::vector<int>(args.begin() + 2, args.begin() + 2 + static_cast<long>(c.arguments.size())),
              c.arguments);
  }
}

TEST(DetectionModelTest, VegetotestOffOrEmpty) {
  for (std::optional<VegetotestItems> items :
       {std::optional<VegetotestItems>{}, std::optional(VegetotestItems{0, true})}) {
    auto store = newStore();
    Script random;
    startSlot(*store, kFresh, false, random);
    // A mark in entry 0 and a count of 99 show what the draw leaves alone.
    store->VVZAT[0][3][0] = {1, 40, 1};
    store->VVZAT[0][3][52] = {99, 0, 0};
    random.otherwise = 0;
    Inputs in;
    in.vegetotest = items;
    const FindingsResult r = drawFindings(*store, kYesterday, 1, in.sources(random), random);
    EXPECT_FALSE(r.VegeHledej);
    EXPECT_EQ(store->VVZAT[0][3][0], (Finding{1, 40, 1}));
    EXPECT_EQ(store->VVZAT[0][3][52][0], items ? 0 : 99);  // switched off: not even the count
    // Only the follow-ups, burdens, chakras and vitamins are drawn, because no line or preparation
    // is on.
    EXPECT_EQ(random.calls.size(), 2u + 32 + 7 + 29);
  }
}

TEST(DetectionModelTest, SwitchedOffLinesAndPreparationsAreZeroWithoutADraw) {
  auto store = newStore();
  Script setup;
  startSlot(*store, kFresh, false, setup);
  auto& lines = store->VVZAT[0][1];
  for (int e = 0; e < 10; ++e) lines[e] = {std::uint8_t(e + 1), 80, 0};
  auto& prep = store->VVprep[0];
  for (int e = 0; e < kPreparations; ++e) prep[e] = {std::uint16_t(e + 1), 0, 0};
  prep[0][1] = 80;    // number 1: switched off
  prep[1][1] = 0;     // number 2: on, drawn fresh
  prep[2][1] = 50;    // number 3: on, walked
  prep[999][1] = 30;  // position 1000 is not drawn but ranked
  Script random;
  // The follow-ups, burdens and chakras are drawn 0.
  random.add(2 + 32 + 7, 0);
  random.add({0, 99});  // line 4: q = 1: 80 - Round(71 * 0.23) = 64
  random.add(29, 0);
  random.add({69});     // preparation 2: 90
  random.add({1, 99});  // preparation 3: q = 0: 50 + Round(44 * 0.23) = 60
  random.add({0, 0});   // Energy group: 1, 1; q3 = 1
  random.add({0});
  Inputs in;
  in.lines = {4};
  // 1000 is listed but never asked for, so its 30 stands untouched.
  in.preparations = {2, 3, 1000};
  drawFindings(*store, kYesterday, 1, in.sources(random), random);
  EXPECT_EQ(random.queued(), 0u);
  EXPECT_EQ(itemsOf(lines, 10), (std::vector<int>{4, 1, 2, 3, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(lines[0][1], 64);
  for (int e = 1; e < 10; ++e) EXPECT_EQ(lines[e][1], 0);
  // Number 1 held 80 but is switched off, so it drops to 0 and ranks after 1000.
  EXPECT_EQ(prep[0], (std::array<std::uint16_t, 3>{2, 90, 0}));
  EXPECT_EQ(prep[1], (std::array<std::uint16_t, 3>{3, 60, 0}));
  EXPECT_EQ(prep[2], (std::array<std::uint16_t, 3>{1000, 30, 0}));
  EXPECT_EQ(prep[3], (std::array<std::uint16_t, 3>{1, 0, 0}));
  EXPECT_EQ(prep[999], (std::array<std::uint16_t, 3>{999, 0, 0}));
  EXPECT_EQ(in.preparationsAsked.size(), 999u);  // positions 1..999 only
  EXPECT_EQ(in.preparationsAsked.back(), 999);
  EXPECT_EQ(random.arguments(), Order{}
                                    .then({21, 15})
                                    .then(70, 32)
                                    .then(50, 7)
                                    .then({20, 100})
                                    .then(75, 29)
                                    .then({70, 20, 100})
                                    .then({5, 19, 30})
                                    .ns);
}

// ---------------------------------------------------------------------------------------------
// The product-line picks.

// A fresh scan in which only product line `line` is on: its group is drawn from `values`.
struct GroupCase {
  const char* what;
  int line;
  // values are the queued group draws and arguments the expected calls; bytes are the first bytes
  // of the row, and the rest are expected to be 0.
  std::vector<int> values, arguments, bytes;
};

TEST(DetectionModelTest, GroupDrawsAndTheirRepeatLoops) {
  // Reading the Bach row: Random(7) = 6 gives [1] 7 and Random(5) = 0 gives [2] 1; the [3] draws
  // of 0 equal [2] and are redone until 4 gives 5; then Random(30) is called.
  const GroupCase cases[] = {
      {"Bioligo, q3 = 1: no second", 6, {0, 0, 0}, {20, 3, 30}, {1, 1}},
      {"Bach, [3] equal to [2] twice", 2, {6, 0, 0, 0, 4, 0}, {7, 5, 5, 5, 5, 30}, {7, 1, 5}},
      {"Energy, q3 = 0: [3] drawn until it differs",
       4,
       {2, 4, 2, 4, 4, 5},
       {5, 19, 30, 19, 19, 19},
       {3, 5, 6}},
      {"Naděje, q3 = 2 and [2] = 0 ends", 5, {9, 1}, {154, 30}, {10}},
      {"Naděje, three picks",
       5,
       {9, 0, 9, 19, 2, 9, 19, 29, 0},
       {154, 30, 154, 154, 30, 154, 154, 154, 30},
       {10, 20, 30}},
      {"Naděje, five picks",
       5,
       {9, 0, 19, 2, 29, 2, 39, 4, 9, 49},
       {154, 30, 154, 30, 154, 30, 154, 50, 154, 154},
       {10, 20, 30, 40, 50}},
      {"Joalis, [3] and [4] repeated",
       3,
       {0, 0, 9, 2, 9, 10, 3, 9, 10, 11},
       {5, 30, 102, 30, 102, 102, 40, 102, 102, 102},
       {1, 10, 11, 12}},
      {"Joalis, q3 = 2: no [2]", 3, {0, 1}, {5, 30}, {1}},
      {"Diochi, q3 = 1: R(12); no [4]", 10, {0, 11, 0, 0, 0}, {30, 12, 12, 13, 30}, {12, 1, 1}},
      {"Schüssler, q3 = 2: no [2]", 1, {0, 1}, {14, 30}, {1}},
      {"doTERRA, [3] repeated", 7, {0, 0, 4, 1, 4, 5}, {16, 40, 24, 20, 11, 11}, {1, 5, 6}},
      {"doTERRA, [2] above 11: [3] ends at once", 7, {0, 0, 19, 1, 4}, {16, 40, 24, 20, 11}, {1, 20, 5}},
      {"Australian, q3 = 2: no [2]", 8, {0, 1}, {69, 30}, {1}},
      {"herbal, q4 = 0: one pick", 9, {0, 3}, {94, 40}, {1}},
      {"herbal, q2 = 0: two picks", 9, {0, 0, 1, 1}, {94, 40, 94, 20}, {1, 2}},
      {"herbal, q5 = 1: three picks", 9, {0, 0, 1, 0, 2, 0}, {94, 40, 94, 20, 94, 50}, {1, 2, 3}},
  };
  for (const GroupCase& c : cases) {
    auto store = newStore();
    Script random;
    startSlot(*store, kFresh, false, random);
    // The follow-ups, 32 burdens, 7 chakras, the single line's finding and 29 vitamins are all
    // drawn 0; nothing else is on.
    random.add(2 + 32 + 7 + 1 + 29, 0);
    for (int v : c.values) random.add({v});
    Inputs in;
    in.lines = {c.line};
    const FindingsResult r = drawFindings(*store, kFresh, 1, in.sources(random), random);
    EXPECT_EQ(random.queued(), 0u) << c.what;
    // Only the group's own calls are compared.
    const auto args = random.arguments(2 + 32 + 7 + 1 + 29);
    EXPECT_EQ(args, c.arguments) << c.what;
    std::vector<int> bytes = c.bytes;
    bytes.resize(10, 0);
    // The row of line l in Bachovy is l - 1.
    EXPECT_EQ(bytesOf(store->Bachovy[0][c.line - 1]), bytes) << c.what;
    // hledat is set in every case, and maxopak stays false because nothing is carried.
    EXPECT_TRUE(r.hledat);
    EXPECT_FALSE(r.maxopak);
  }
}

// A later scan with only Schüssler (line 1) on; its previous picks are `previous` (slots 1..4).
struct CarryCase {
  const char* what;
  // Passed to drawFindings as the number of detections looked back on.
  int pocetzazn;
  std::array<int, 4> previous;  // [1] of the group in slots 1..4
  std::vector<int> values, arguments;
  bool hledat, maxopak;
  std::vector<int> bytes;
};

TEST(DetectionModelTest, CarriedPicksAndTheirRenewal) {
  const CarryCase cases[] = {
      {"the same first pick in four detections: always drawn anew",
       4,
       {7, 7, 7, 7},
       {0, 0, 5},
       {14, 30, 6},
       true,
       true,
       {1, 6, 0, 0, 9}},
      {"three of four the same: Q4 = 0 keeps the pick",
       4,
       {7, 7, 5, 7},
       {3},
       {40},
       false,
       false,
       {7, 2, 0, 0, 9}},
      {"three of four the same: Q4 = 1 draws anew",
       4,
       {7, 7, 5, 7},
       {0, 0, 1},
       {40, 14, 30},
       true,
       false,
       {1, 2, 0, 0, 9}},
      {"two detections the same: drawn anew", 2, {7, 7, 0, 0}, {0, 1}, {14, 30}, true, true, {1, 2, 0, 0, 9}},
      {"one detection looked back on", 1, {7, 7, 7, 7}, {39}, {40}, false, false, {7, 2, 0, 0, 9}},
      {"none looked back on", 0, {7, 7, 7, 7}, {3}, {40}, false, false, {7, 2, 0, 0, 9}},
      {"no previous pick: drawn, no Q4", 4, {0, 7, 7, 7}, {0, 0, 5}, {14, 30, 6}, true, false, {1, 6}},
  };
  for (const CarryCase& c : cases) {
    auto store = newStore();
    Script setup;
    startSlot(*store, kFresh, false, setup);
    for (int m = 0; m < 4; ++m) store->BachovyPrenos[m][0] = {std::uint8_t(c.previous[m]), 2, 0, 0, 9};
    Script random;
    random.add(2 + 32 + 7 + 1 + 29, 0);
    for (int v : c.values) random.add({v});
    Inputs in;
    in.lines = {1};
    const FindingsResult r = drawFindings(*store, kYesterday, c.pocetzazn, in.sources(random), random);
    EXPECT_EQ(random.queued(), 0u) << c.what;
    EXPECT_EQ(random.arguments(2 + 32 + 7 + 1 + 29), c.arguments) << c.what;
    // hledat is set when the pick is drawn anew and unset when it is kept.
    EXPECT_EQ(r.hledat, c.hledat) << c.what;
    EXPECT_EQ(r.maxopak, c.maxopak) << c.what;
    std::vector<int> bytes = c.bytes;
    bytes.resize(10, 0);
    // The bytes the draw does not set keep their carried value ([5] = 9).
    EXPECT_EQ(bytesOf(store->Bachovy[0][0]), bytes) << c.what;
  }
}

TEST(DetectionModelTest, ACarriedSecondBioligoEqualToTheNewFirstIsDrawnAgain) {
  auto store = newStore();
  Script setup;
  startSlot(*store, kFresh, false, setup);
  // The carried Bioligo row in slot 0: [1] 9, [2] 1, [3] 5 and [4] 2.
  store->BachovyPrenos[0][5] = {9, 1, 5, 2};
  Script random;
  random.add(2 + 32 + 7 + 1 + 29, 0);
  random.add({0, 4, 2, 0, 4, 6, 0});  // Q4 = 1; [1] 5 = carried [3]; [2] 3; q3 = 1, yet [3]: 5 7; [4] 1
  Inputs in;
  in.lines = {6};
  drawFindings(*store, kYesterday, 1, in.sources(random), random);
  EXPECT_EQ(random.queued(), 0u);
  EXPECT_EQ(random.arguments(2 + 32 + 7 + 1 + 29), (std::vector<int>{40, 20, 3, 30, 20, 20, 3}));
  EXPECT_EQ(bytesOf(store->Bachovy[0][5]), (std::vector<int>{5, 3, 7, 1, 0, 0, 0, 0, 0, 0}));
}

// A herbal pick carried from the previous detection and drawn anew (Q4 = 1): a step that leaves
// a byte 0 does not end the draw, the carried bytes after it get their own steps.
struct HerbalCase {
  const char* what;
  std::array<int, 5> carried;
  std::vector<int> values, arguments, bytes;
};

TEST(DetectionModelTest, CarriedHerbalBytesAfterAZeroAreStillWalked) {
  const HerbalCase cases[] = {
      {"[2] := 0, carried [3]: Q5 = 1 clears [4]",
       {5, 6, 7, 8, 9},
       {0, 0, 3, 0},
       {40, 94, 40, 50},
       {1, 0, 7, 0, 9}},
      {"[2] := 0, carried [3]: Q5 = 0 draws [4] past [1] and [3], then Q10 = 1 clears [5]",
       {5, 6, 7, 8, 9},
       {0, 0, 3, 4, 0, 6, 19, 0},
       {40, 94, 40, 50, 94, 94, 94, 100},
       {1, 0, 7, 20, 0}},
      {"[2] := 0, [3] carried 0, carried [4]: Q10 = 0 draws [5] past [4]",
       {5, 6, 0, 8, 9},
       {0, 0, 3, 9, 7, 1},
       {40, 94, 40, 100, 94, 94},
       {1, 0, 0, 8, 2}},
      {"[3] := 0, carried [4]: Q10 = 1 clears [5]",
       {5, 6, 7, 8, 9},
       {0, 0, 0, 1, 1, 0},
       {40, 94, 40, 94, 20, 100},
       {1, 2, 0, 8, 0}},
      {"[2] := 0 with [3] and [4] carried 0: the draw ends with its carried [5]",
       {5, 6, 0, 0, 9},
       {0, 0, 3},
       {40, 94, 40},
       {1, 0, 0, 0, 9}},
  };
  for (const HerbalCase& c : cases) {
    auto store = newStore();
    Script setup;
    startSlot(*store, kFresh, false, setup);
    for (std::size_t k = 0; k < c.carried.size(); ++k)
      store->BachovyPrenos[0][8][k] = std::uint8_t(c.carried[k]);
    Script random;
    random.add(2 + 32 + 7 + 1 + 29, 0);
    for (int v : c.values) random.add({v});
    Inputs in;
    in.lines = {9};
    // One detection looked back on, so the carried row is taken into account.
    const FindingsResult r = drawFindings(*store, kYesterday, 1, in.sources(random), random);
    EXPECT_EQ(random.queued(), 0u) << c.what;
    EXPECT_EQ(random.arguments(2 + 32 + 7 + 1 + 29), c.arguments) << c.what;
    EXPECT_TRUE(r.hledat) << c.what;
    std::vector<int> bytes = c.bytes;
    bytes.resize(10, 0);
    EXPECT_EQ(bytesOf(store->Bachovy[0][8]), bytes) << c.what;
  }
}

TEST(DetectionModelTest, QInformatika) {
  struct Case {
    const char* what;
    bool bachOn, purple;
    std::vector<int> values, arguments;
    // colour and dose are entry 49 of the chakra list; percent is component 2 of entry 48.
    int colour, dose, percent;
  } cases[] = {
      {"purple dose: no R(7)", false, true, {5, 0, 3}, {8, 20, 4}, 5, 1, 98},
      {"R(7) = 4: no dose", false, false, {0, 0, 3, 0}, {8, 20, 7, 4}, 7, 0, 95},
      {"R(7) = 1: a dose", false, false, {3, 0, 0, 1}, {8, 20, 7, 4}, 3, 1, 96},
      {"q = 0 without a Bach group: the drawn colour", false, true, {2, 1, 0}, {8, 20, 4}, 2, 1, 95},
      {"q = 0 with the carried Bach group 4", true, true, {3, 2, 1, 0}, {40, 8, 20, 4}, 4, 1, 95},
      {"q = 1 with the carried Bach group 4", true, true, {3, 2, 0, 0}, {40, 8, 20, 4}, 2, 1, 95},
  };
  for (const Case& c : cases) {
    auto store = newStore();
    Script setup;
    startSlot(*store, kFresh, false, setup);
    store->BachovyPrenos[0][1] = {4, 1, 2};
    Script random;
    // With Bach on, its line finding adds one call before the Q Informatika draws.
    const int before = 2 + 32 + 7 + (c.bachOn ? 1 : 0) + 29;
    random.add(before, 0);
    for (int v : c.values) random.add({v});
    Inputs in;
    if (c.bachOn) in.lines = {2};
    in.purple = c.purple;
    in.qInformatika = true;
    drawFindings(*store, kYesterday, 1, in.sources(random), random);
    EXPECT_EQ(random.queued(), 0u) << c.what;
    EXPECT_EQ(random.arguments(before), c.arguments) << c.what;
    const auto& chakras = store->VVZAT[0][2];
    EXPECT_EQ(chakras[49][0], c.colour) << c.what;
    EXPECT_EQ(chakras[49][1], c.dose) << c.what;
    // The percent is 95 plus the last queued value: 3 gives 98, 0 gives 95 and 1 gives 96.
    EXPECT_EQ(chakras[48][2], c.percent) << c.what;
  }
}

TEST(DetectionModelTest, QInformatikaSwitchedOffDrawsNothingAndUnsetCountsAsOn) {
  for (bool unset : {false, true}) {
    auto store = newStore();
    Script random;
    startSlot(*store, kFresh, false, random);
    // A stored colour and dose, to show whether the draw replaces them.
    store->VVZAT[0][2][49] = {6, 1, 0};
    random.add(2 + 32 + 7 + 29, 0);
    // These values are used only when the switch is unset: colour 1, Random(7) = 3 so no dose, and
    // percent 95 + 3.
    random.add({1, 1, 3, 3});
    Inputs in;
    FindingsSources sources = in.sources(random);
    // A null switch is read as on.
    if (unset) sources.qInformatika = nullptr;
    drawFindings(*store, kFresh, 1, sources, random);
    if (unset) {
      EXPECT_EQ(random.arguments(2 + 32 + 7 + 29), (std::vector<int>{8, 20, 7, 4}));
      EXPECT_EQ(store->VVZAT[0][2][49], (Finding{1, 0, 0}));
      EXPECT_EQ(store->VVZAT[0][2][48][2], 98);
    } else {
      // Switched off, nothing is drawn after the vitamins, and entry 49 keeps its values.
      EXPECT_EQ(random.calls.size(), 2u + 32 + 7 + 29);
      EXPECT_EQ(store->VVZAT[0][2][49], (Finding{6, 1, 0}));
    }
  }
}

TEST(DetectionModelTest, FollowUpProgramsSkipTheirGaps) {
  // The distinct Tirsel and Power values seen over all the draws.
  std::set<int> tirsel, power;
  for (int a = 0; a < 21; ++a) {
    // The one-value loop pairs each a with a % 15, so all 15 Power results occur among the 21
    // runs.
    for (int b : {a % 15}) {
      auto store = newStore();
      Script random;
      startSlot(*store, kFresh, false, random);
      random.add({a, b});
      random.otherwise = 0;
      Inputs in;
      drawFindings(*store, kFresh, 1, in.sources(random), random);
      tirsel.insert(store->VVZAT[0][2][51][0]);
      power.insert(store->VVZAT[0][2][51][1]);
    }
  }
  std::set<int> all18, all12;
  for (int i = 1; i <= 18; ++i) all18.insert(i);
  for (int i = 1; i <= 12; ++i) all12.insert(i);
  // 21 results give the 18 Tirsel values 1 to 18 and 15 results give the 12 Power values 1 to 12,
  // none outside, just as 20 became 18 in the worked example.
  EXPECT_EQ(tirsel, all18);
  EXPECT_EQ(power, all12);
}

TEST(DetectionModelTest, RankingIsStableLargestFirst) {
  // The ties at 50 and at 20 keep their original order.
  std::array<Finding, 6> list{{{1, 20, 0}, {2, 50, 1}, {3, 20, 0}, {4, 50, 0}, {5, 0, 1}, {6, 20, 1}}};
  // Sorts the first count entries by component 1, largest first, keeping ties in order and moving
  // whole triples.
  rankByValue(list.data(), 6);
  EXPECT_EQ(itemsOf(list, 6), (std::vector<int>{2, 4, 1, 3, 6, 5}));
  EXPECT_EQ(list[0], (Finding{2, 50, 1}));  // all three components move together
  std::array<Finding, 3> partial{{{1, 10, 0}, {2, 30, 0}, {3, 99, 0}}};
  // With count 2, the third entry stays in place although its 99 is the largest.
  rankByValue(partial.data(), 2);
  EXPECT_EQ(itemsOf(partial, 3), (std::vector<int>{2, 1, 3}));
}

}  // namespace
