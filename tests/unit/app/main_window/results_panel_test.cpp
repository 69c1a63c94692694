// The main window's results panel: the program lists of the shown detection with their counts,
// marks and follow-up programs, and the buttons that open the result windows.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "program_fixture.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "ui/form.h"
#include "ui/user_actions.h"

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kResults = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dat";
constexpr const char* kResultsHost = "C/WooFqDaz9/ClientDatFull/197503121.dat";

constexpr const char* kResultButtons[] = {"Antropie",      "Antropie1",      "Graf",          "FQToolopen",
                                          "Preparatytlac", "Preparatytlac1", "Frequencytlac", "Frqadd",
                                          "FrequGENER",    "Export",         "Export1",       "Therapytlac"};

class ResultsPanelTest : public ::testing::Test, protected testing_fixtures::ProgramFixture {
 protected:
  records::Vysledkyklient* data = nullptr;
  const double today = sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0});
  const std::string savedFormat = sys::shortDateFormat();

  void SetUp() override {
    sys::setShortDateFormat("dd.MM.yyyy");
    kit.clock.set(today);
    ASSERT_NO_FATAL_FAILURE(start());
    kit.dialogs.takeLog();
    root.put(kResultsHost, "");
    main().get<ui::Edit>("PRSAdresaData").SetText(kResults);
    main().get<ui::Edit>("PRSKamKoukam").SetText("1");
    data = &main().store().Klientdata;
    records::clearResults(*data, today);
  }
  void TearDown() override { sys::setShortDateFormat(savedFormat); }

  // Programs of list `list` (1..3) in detection `slot`, with the list's count and minutes.
  void programs(int slot, int list, const std::vector<std::pair<double, double>>& entries, double count,
                double minutes) {
    auto& l = data->VHL[slot - 1][list - 1];
    for (std::size_t e = 0; e < entries.size(); ++e) l[e] = {entries[e].first, entries[e].second};
    l[70] = {count, minutes};
  }
  // Entry 73 of a list: list 1 total time or list 2 body detail, and the list's mark.
  void listHeader(int slot, int list, double value, double mark) {
    data->VHL[slot - 1][list - 1][72] = {value, mark};
  }
  // One finding byte of the chakra list (entry 1..53, byte 1..3).
  void chakra(int slot, int entry, int k, int value) {
    data->VZAT[slot - 1][2][entry - 1][k - 1] = static_cast<std::uint8_t>(value);
  }

  void show() { main().get<ui::Button>("ZapsatFr").Click(); }
  // As code in a handler clicks it: an error ends in the error box.
  bool showDispatched() {
    return kit.app.dispatch([this] { show(); });
  }
  Lines items(const char* list) { return main().get<ui::ListBox>(list).Items(); }
  std::string text(const char* edit) { return main().get<ui::Edit>(edit).Text(); }
  bool checked(const char* box) { return main().get<ui::CheckBox>(box).Checked(); }
  int index(const char* group) { return main().get<ui::RadioGroup>(group).ItemIndex(); }
  void put(const char* name) { root.put(std::string("C/WooFqDaz9/") + name, ""); }
};

// A detection of today: no date lines; frequencies with three decimals padded to their width,
// times in general number form.
TEST_F(ResultsPanelTest, TodaysDetectionListsItsProgramsWithoutDateLines) {
  programs(1, 1, {{12.345, 5}, {1234.5678, 10}, {0.5, 2.5}}, 3, 17);
  programs(1, 3, {{7.83, 3}}, 1, 3);
  programs(1, 2, {{95.5, 4}}, 1, 4);
  listHeader(1, 2, 3, 0);
  show();
  EXPECT_EQ(
      items("Frequency"),
      (Lines{"Nelvo Komplex", "", "Frekvence:       Čas:", "kHz                  min.", "__________________",
             "    12.345           5", "  1234.568           10", "      0.500           2.5"}));
  EXPECT_EQ(items("Frequency2"),
            (Lines{"Nelvo small", "", "Frekvence:       Čas:", "Hz                   min.",
                   "__________________", "      7.830           3"}));
  EXPECT_EQ(items("Frequency1"),
            (Lines{"Detail: Ruce", "", "Frekvence:       Čas:", "kHz                  min.",
                   "__________________", "    95.500           4"}));
  EXPECT_TRUE(kit.dialogs.takeLog().empty());
  EXPECT_EQ(main().DatumKleint, "12.12.2026");
}

// With "ProcZobr.dat" each line also shows its percentage, 99 for the first and one less for
// each next; a detection of another day begins with its date.
TEST_F(ResultsPanelTest, PercentagesAndDateLinesOfAnOlderDetection) {
  put("ProcZobr.dat");
  data->Vdatum[0] = sys::encodeDateTime({2026, 12, 1, 9, 30, 0, 0});
  programs(1, 1, {{12.345, 5}, {1234.5678, 10}, {0.5, 2.5}}, 3, 17);
  programs(1, 3, {{7.83, 3}}, 1, 3);
  programs(1, 2, {{95.5, 4}}, 1, 4);
  listHeader(1, 2, 7, 0);
  show();
  EXPECT_EQ(items("Frequency"), (Lines{"Data z detekce", "ze dne: 01.12.2026", "", "Nelvo Komplex", "",
                                       "Frekvence: Čas: Proc.:", "kHz            min.      %",
                                       "__________________", "    12.345       5       99",
                                       "  1234.568       10       98", "      0.500       2.5       97"}));
  EXPECT_EQ(items("Frequency2"), (Lines{"Data z detekce", "ze dne: 01.12.2026", "", "Nelvo small", "",
                                        "Frekvence: Čas: Proc.:", "Hz              min.      %",
                                        "__________________", "      7.830       3       99"}));
  EXPECT_EQ(items("Frequency1"),
            (Lines{"Data z detekce", "ze dne: 01.12.2026", "__________________", "Detail: Nohy", "",
                   "Frekvence: Čas: Proc.:", "kHz            min.      %", "__________________",
                   "    95.500       4       99"}));
  EXPECT_EQ(main().DatumKleint, "01.12.2026");
}

// A date that differs from today's only by its time of day is today.
TEST_F(ResultsPanelTest, ADetectionOfEarlierTodayHasNoDateLines) {
  data->Vdatum[0] = sys::encodeDateTime({2026, 12, 12, 0, 0, 1, 0});
  show();
  EXPECT_EQ(items("Frequency")[0], "Nelvo Komplex");
}

// The stored dates of a results file without detections are those of its creation; the panel
// then shows the bare lists, and the follow-up programs of number 0.
TEST_F(ResultsPanelTest, AClientWithoutDetectionsShowsTheBareListsAndZeroCounts) {
  records::clearResults(*data, sys::encodeDateTime({2026, 11, 30, 8, 0, 0, 0}));
  show();
  EXPECT_EQ(items("Frequency"),
            (Lines{"Data z detekce", "ze dne: 30.11.2026", "", "Nelvo Komplex", "",
                   "Frekvence:       Čas:", "kHz                  min.", "__________________"}));
  EXPECT_EQ(items("Frequency2"),
            (Lines{"Data z detekce", "ze dne: 30.11.2026", "", "Nelvo small", "",
                   "Frekvence:       Čas:", "Hz                   min.", "__________________"}));
  EXPECT_EQ(items("Frequency1"), Lines{});
  for (const char* count : {"Poc_nalez", "Cas_celk", "Poc_nalez2", "Cas_celk2"})
    EXPECT_EQ(text(count), "0") << count;
  for (const char* empty : {"Poc_nalez1", "Cas_celk1", "Celkovytime"}) EXPECT_EQ(text(empty), "") << empty;
  EXPECT_EQ(items("Tirsel"), Lines{"    ?????"});
  EXPECT_EQ(items("TirselPower"), Lines{"    ?????"});
}

// Counts and minutes are rounded halves to even; the list shows as many programs as the count.
TEST_F(ResultsPanelTest, CountsAndMinutesAreRoundedHalvesToEven) {
  programs(1, 1, {{1, 1}, {2, 1}, {3, 1}}, 2.5, 15.5);
  programs(1, 3, {{4, 1}, {5, 1}}, 1.5, 2.5);
  programs(1, 2, {{6, 1}}, 0.5, 3.5);
  listHeader(1, 2, 2, 0);
  listHeader(1, 1, 27.5, 0);
  show();
  EXPECT_EQ(text("Poc_nalez"), "2");
  EXPECT_EQ(text("Cas_celk"), "16");
  EXPECT_EQ(text("Poc_nalez2"), "2");
  EXPECT_EQ(text("Cas_celk2"), "2");
  EXPECT_EQ(text("Poc_nalez1"), "0");
  EXPECT_EQ(text("Cas_celk1"), "4");
  EXPECT_EQ(text("Celkovytime"), "28");
  EXPECT_EQ(items("Frequency").size(), 5u + 2);
  EXPECT_EQ(items("Frequency2").size(), 5u + 2);
  EXPECT_EQ(items("Frequency1").size(), 5u);
}

// A count beyond the 69 program entries stops before the list's own header entries.
TEST_F(ResultsPanelTest, AnOverlongCountShowsNoMoreThanTheProgramEntries) {
  put("ProcZobr.dat");
  auto& list = data->VHL[0][0];
  for (int e = 0; e < 69; ++e) list[e] = {100.0 + e, 1};
  list[69] = {999, 999};
  programs(1, 1, {}, 80, 69);
  show();
  const Lines lines = items("Frequency");
  ASSERT_EQ(lines.size(), 5u + 69);
  EXPECT_EQ(lines.back(), "  168.000       1       31");
  EXPECT_EQ(text("Poc_nalez"), "80");
}

// A new detection clears every field of the one shown before, those it does not fill included.
TEST_F(ResultsPanelTest, TheNextDetectionReplacesEverythingOfThePreviousOne) {
  programs(1, 1, {{12.345, 5}}, 1, 5);
  programs(1, 2, {{95.5, 4}}, 1, 4);
  listHeader(1, 2, 3, 1);
  listHeader(1, 1, 9, 1);
  chakra(1, 50, 1, 4);
  chakra(1, 50, 2, 1);
  show();
  ASSERT_EQ(text("Celkovytime"), "9");
  ASSERT_FALSE(items("Frequency1").empty());
  main().get<ui::RadioGroup>("Rozsirene").SetItemIndex(3);
  main().get<ui::Edit>("PRSKamKoukam").SetText("2");
  show();
  EXPECT_EQ(items("Frequency").size(), 5u);
  EXPECT_EQ(items("Frequency1"), Lines{});
  for (const char* empty : {"Poc_nalez1", "Cas_celk1", "Celkovytime"}) EXPECT_EQ(text(empty), "") << empty;
  EXPECT_EQ(text("Poc_nalez"), "0");
  for (const char* mark : {"ZnackaCheck", "ZnackaCheck1", "ZnackaCheck2", "QInformPurple"})
    EXPECT_FALSE(checked(mark)) << mark;
  EXPECT_EQ(index("QInformVyber"), 0);
  EXPECT_EQ(index("Rozsirene"), 0);
  EXPECT_EQ(items("Tirsel").size(), 1u);
}

struct MarkCase {
  double mark1, mark2, mark3, detail;
  bool check1, check2, check3;
};

// Each list's mark is its check box; the detail list's only when the scan had a detail.
TEST_F(ResultsPanelTest, TheListMarksFollowTheStoredMarks) {
  const MarkCase cases[] = {
      {1, 1, 1, 2, true, true, true},   {0, 0, 0, 2, false, false, false}, {1, 0, 1, 1, true, false, true},
      {0, 1, 0, 5, false, true, false}, {1, 1, 1, 0, true, false, true},   {2, 2, 2, 3, false, false, false},
  };
  for (const MarkCase& c : cases) {
    listHeader(1, 1, 0, c.mark1);
    listHeader(1, 2, c.detail, c.mark2);
    listHeader(1, 3, 0, c.mark3);
    show();
    const std::string at = "marks " + std::to_string(c.mark1) + " " + std::to_string(c.mark2) + " " +
                           std::to_string(c.mark3) + " detail " + std::to_string(c.detail);
    EXPECT_EQ(checked("ZnackaCheck"), c.check1) << at;
    EXPECT_EQ(checked("ZnackaCheck1"), c.check2) << at;
    EXPECT_EQ(checked("ZnackaCheck2"), c.check3) << at;
  }
}

struct FollowUpCase {
  int language, program, programMark, power, powerMark;
  const char* tirsel;
  const char* tirselPower;
};

TEST_F(ResultsPanelTest, TheFollowUpProgramsShowTheirNamesAndMarks) {
  const FollowUpCase cases[] = {
      {0, 9, 1, 12, 0, "•  Tirsel", "    Bolest"},
      {0, 7, 0, 1, 1, "    Nalada", "•  Nadledvinky"},
      {1, 7, 1, 1, 0, "•  Mood", "    Adrenal Glands"},
      {1, 19, 0, 13, 0, "    ?????", "    ?????"},
  };
  for (const FollowUpCase& c : cases) {
    main().session().Languagem = c.language;
    chakra(1, 52, 1, c.program);
    chakra(1, 52, 2, c.power);
    chakra(1, 52, 3, c.programMark);
    chakra(1, 53, 3, c.powerMark);
    show();
    EXPECT_EQ(items("Tirsel"), Lines{c.tirsel});
    EXPECT_EQ(items("TirselPower"), Lines{c.tirselPower});
  }
}

TEST_F(ResultsPanelTest, TheQInformatikaColourAndThePurpleDose) {
  const struct {
    int colour, purple;
    int index;
    bool checked;
  } cases[] = {{0, 0, 0, false}, {5, 1, 5, true}, {7, 1, 7, true}, {3, 2, 3, false}, {9, 0, 7, false}};
  for (const auto& c : cases) {
    chakra(1, 50, 1, c.colour);
    chakra(1, 50, 2, c.purple);
    show();
    EXPECT_EQ(index("QInformVyber"), c.index) << c.colour;
    EXPECT_EQ(checked("QInformPurple"), c.checked) << c.purple;
  }
}

// The edit names the detection; only when it is empty the stored selection does.
TEST_F(ResultsPanelTest, TheEditChoosesTheDetectionBeforeTheStoredSelection) {
  for (int slot = 1; slot <= 3; ++slot) {
    programs(slot, 1, {}, slot * 10, 0);
    data->Vdatum[slot - 1] = sys::encodeDate(2026, 11, slot);
  }
  data->AKTt[0][0] = 3;
  data->AKTt[0][1] = 2;
  const struct {
    const char* edit;
    const char* count;
    const char* date;
  } cases[] = {{"3", "30", "03.11.2026"}, {"1", "10", "01.11.2026"}, {"", "20", "02.11.2026"}};
  for (const auto& c : cases) {
    main().get<ui::Edit>("PRSKamKoukam").SetText(c.edit);
    show();
    EXPECT_EQ(text("Poc_nalez"), c.count) << c.edit;
    EXPECT_EQ(main().DatumKleint, c.date) << c.edit;
    EXPECT_EQ(main().store().Aktz, std::stoi(c.count) / 10) << c.edit;
  }
}

// The working copies follow the stored record whenever the panel is filled.
TEST_F(ResultsPanelTest, TheWorkingCopiesAreFilledFromTheStoredRecord) {
  programs(70, 5, {{1.5, 2}}, 1, 2);
  data->VZAT[69][4][0] = {7, 8, 1};
  show();
  const records::ResultsStore& s = main().store();
  EXPECT_EQ(s.vysledky[69][4][0][0], 1.5);
  EXPECT_EQ(s.VVZAT[69][4][0][1], 8);
}

TEST_F(ResultsPanelTest, ADetectionNumberOutsideTheStoreIsAnError) {
  for (const char* edit : {"0", "71", "x"}) {
    main().get<ui::Edit>("PRSKamKoukam").SetText(edit);
    EXPECT_FALSE(showDispatched()) << edit;
    const auto log = kit.dialogs.takeLog();
    ASSERT_EQ(log.size(), 1u) << edit;
    EXPECT_EQ(log[0].rfind("Error: ", 0), 0u) << log[0];
  }
}

// Showing a detection makes the result windows and the export available again, and a shown
// detection is not exported yet.
TEST_F(ResultsPanelTest, ShowingADetectionEnablesTheResultButtons) {
  for (const char* name : kResultButtons) main().get(name).SetEnabled(false);
  main().get<ui::CheckBox>("UlozenoOK").SetChecked(true);
  show();
  for (const char* name : kResultButtons) EXPECT_TRUE(main().get(name).Enabled()) << name;
  EXPECT_FALSE(checked("UlozenoOK"));
}

// Without a results path or file nothing of the panel changes.
TEST_F(ResultsPanelTest, AMissingPathOrFileIsReportedAndLeavesThePanel) {
  programs(1, 1, {{12.345, 5}}, 1, 5);
  show();
  const Lines before = items("Frequency");
  for (const char* name : kResultButtons) main().get(name).SetEnabled(false);

  main().get<ui::Edit>("PRSAdresaData").Clear();
  main().session().SoubAdrdat = "unchanged";
  show();
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{"No Address DatKlCest 5"});
  EXPECT_EQ(main().session().SoubAdrdat, "unchanged");

  const std::string missing = "C:\\WooFqDaz9\\ClientDatFull\\198002011.dat";
  main().get<ui::Edit>("PRSAdresaData").SetText(missing);
  main().get<ui::Label>("PocitdlSCAN").Show();
  show();
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{"Error Data to ZapsatFr"});
  EXPECT_EQ(main().session().SoubAdrdat, missing);
  EXPECT_FALSE(main().get("PocitdlSCAN").Visible());

  EXPECT_EQ(items("Frequency"), before);
  EXPECT_EQ(text("Poc_nalez"), "1");
  for (const char* name : kResultButtons) EXPECT_FALSE(main().get(name).Enabled()) << name;
}

TEST_F(ResultsPanelTest, TheListsFontFollowsTheSharedFontSize) {
  const struct { int scale, points; } cases[] = {{8, 8}, {11, 8}, {12, 10}, {14, 10}};
  for (const auto& c : cases) {
    main().session().ScaleFontTXT = c.scale;
    show();
    for (const char* list : {"Frequency", "Frequency1", "Frequency2"})
      EXPECT_EQ(main().get(list).FontSize(), c.points) << c.scale << " " << list;
  }
}

TEST_F(ResultsPanelTest, EnglishTexts) {
  main().session().Languagem = 1;
  put("ProcZobr.dat");
  data->Vdatum[0] = sys::encodeDate(2026, 12, 1);
  programs(1, 2, {{95.5, 4}}, 1, 4);
  listHeader(1, 2, 1, 0);
  show();
  EXPECT_EQ(items("Frequency1"),
            (Lines{"Last measurement", "from date: 01.12.2026", "__________________", "Detail: Head", "",
                   "Frequency: Time: Perc.:", "kHz            min.      %", "__________________",
                   "    95.500       4       99"}));
}

// The Koruvela edition fills its preparation lists after each shown detection, but not while
// its start-up timer runs.
TEST_F(ResultsPanelTest, TheKoruvelaEditionFillsItsPreparationListsOnceStarted) {
  int fills = 0;
  main().get<ui::Button>("VyplnPrep").OnClick = [&] { ++fills; };
  auto& timer = main().get<ui::Timer>("TimerKoruvela");
  auto& koruvela = main().get<ui::CheckBox>("koruvelaLG");
  const struct {
    bool edition, timerRuns;
    int fills;
  } cases[] = {{false, false, 0}, {true, true, 0}, {true, false, 1}};
  for (const auto& c : cases) {
    fills = 0;
    koruvela.SetChecked(c.edition);
    timer.SetEnabled(c.timerRuns);
    show();
    EXPECT_EQ(fills, c.fills) << c.edition << c.timerRuns;
  }
  timer.SetEnabled(false);
}

TEST_F(ResultsPanelTest, DetailNoneClearsTheDetailNote) {
  auto& note = main().get<ui::Edit>("Poznamka4");
  auto& detail = main().get<ui::RadioGroup>("Detail");
  note.SetText("levá ruka");
  ui::userClickItem(detail, 3);
  EXPECT_EQ(note.Text(), "levá ruka");
  ui::userClickItem(detail, 0);
  EXPECT_EQ(note.Text(), "");
}

struct WindowCase {
  const char* button;
  const char* form;
  const char* start;
  std::vector<const char*> held;  // the main window's buttons held back while the window starts
  bool hides;
};

const WindowCase kWindows[] = {
    {"Frequencytlac", "Form3", "FrequLangua", {"Frequencytlac"}, false},
    {"Antropie", "Form26", "StartNacti", {"Antropie"}, false},
    {"Antropie1", "Form4", "StartNacti", {"Antropie1"}, false},
    {"Graf", "Form6", "Start", {"Graf"}, false},
    {"Preparatytlac", "Form5", "VyplnPrep", {"Preparatytlac", "Preparatytlac1"}, false},
    {"Preparatytlac1", "Form5", "VyplnPrep", {"Preparatytlac", "Preparatytlac1"}, false},
    {"Frqadd", "Form17", "Start", {"Frqadd"}, true},
};

// Each result button shows its window and starts it; the button is held back meanwhile so that
// it cannot start the window a second time, and comes back afterwards.
TEST_F(ResultsPanelTest, AResultButtonShowsAndStartsItsWindow) {
  for (const WindowCase& c : kWindows) {
    ui::Form& window = form<ui::Form>(c.form);
    window.Hide();
    auto* start = dynamic_cast<ui::Button*>(window.find(c.start));
    if (!start) start = &window.add<ui::Button>(c.start);
    int starts = 0;
    start->OnClick = [&] {
      ++starts;
      EXPECT_TRUE(window.Visible()) << c.button;
      for (const char* held : c.held) {
        EXPECT_EQ(main().get(held).Enabled(), c.hides) << c.button << " holds " << held;
        EXPECT_NE(main().get(held).Visible(), c.hides) << c.button << " holds " << held;
      }
    };
    for (const char* held : c.held) main().get(held).Show();
    main().get(c.button).SetEnabled(true);
    main().get<ui::Button>(c.button).Click();
    EXPECT_EQ(starts, 1) << c.button;
    for (const char* held : c.held) {
      EXPECT_TRUE(main().get(held).Enabled()) << c.button << " " << held;
      EXPECT_TRUE(main().get(held).Visible()) << c.button << " " << held;
    }
    start->OnClick = nullptr;
  }
}

// A window that fails while it starts shows the error and gives the button back.
TEST_F(ResultsPanelTest, AResultButtonComesBackWhenItsWindowFails) {
  for (const WindowCase& c : kWindows) {
    ui::Form& window = form<ui::Form>(c.form);
    auto* start = dynamic_cast<ui::Button*>(window.find(c.start));
    if (!start) start = &window.add<ui::Button>(c.start);
    start->OnClick = [] { throw std::runtime_error("broken window"); };
    for (const char* held : c.held) main().get(held).Show();
    main().get(c.button).SetEnabled(true);
    EXPECT_FALSE(kit.app.dispatch([&] { main().get<ui::Button>(c.button).Click(); }));
    EXPECT_EQ(kit.dialogs.takeLog(), Lines{"Error: broken window"});
    for (const char* held : c.held) {
      EXPECT_TRUE(main().get(held).Enabled()) << c.button << " " << held;
      EXPECT_TRUE(main().get(held).Visible()) << c.button << " " << held;
    }
    start->OnClick = nullptr;
  }
}

}  // namespace
