/*
 * Checks the main window that app::buildMainWindowControls builds and app::layoutMainWindow
 * places: each named control exists with its kind and parent panel, its designed captions, ranges,
 * visibility and timers, and its position follows fixed fractions of the client size in several
 * window situations. A window is built by setting the designed client size, building the controls
 * and then hooking OnResize to the layout, in that order, so that size changes made afterwards
 * pass through the layout. Fixture makes one such form for the simple tests. Window makes a fresh
 * one per Situation, so that no situation inherits another's sizes or shown controls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/main_window/controls.h"
#include "sys/numbers.h"
#include "ui/headless.h"

namespace {

using ui::Kind;

// Expected pixel positions come from fractions such as 0.44 * H; sys::Round gives the pixel value
// and the cast makes it comparable with the int coordinates of a control.
int round(double v) {
  return static_cast<int>(sys::Round(v));
}
// One past the last column of the control, so right(a) == b.Left() means the two touch without
// overlapping, which ShownControlsStayInsideAndApart counts as apart.
int right(const ui::Control& c) {
  return c.Left() + c.Width();
}
int bottom(const ui::Control& c) {
  return c.Top() + c.Height();
}

// The client size is set before the controls are built and the resize hook only after, so
// LayoutAtTheDesignedSizeKeepsTheDesign sees the positions as built before it runs the layout
// itself.
struct Fixture : ::testing::Test {
  Fixture() {
    form.SetClientSize(app::kMainClientWidth, app::kMainClientHeight);
    app::buildMainWindowControls(form);
    form.OnResize = [this] { app::layoutMainWindow(form); };
  }
  ui::Control& c(const std::string& name) { return form.get(name); }

  // Declared before form on purpose: members are built in declaration order and form takes tk.app,
  // so tk must exist first and is destroyed after form.
  ui::HeadlessToolkit tk;
  ui::Form form{tk.app, "Form1"};
};

// The window as the start-up leaves it in each edition: the standard one with every optional
// control shown, the Koruvela edition with its own layout (without vegetotest, whose button
// would cover the last client row at that edition's height).
void showStandard(ui::Form& form) {
  // These three start hidden (StaticPropertiesAsDesigned checks that), so the standard situations
  // show them to put them in the overlap and bounds checks.
  for (const char* name : {"BtDeleteData", "VegeTlac", "PocitdlSCAN"}) form.get(name).Show();
}
void showKoruvela(ui::Form& form) {
  for (const char* name :
       {"Antropie1", "Export1", "Preparatytlac1", "Panel5", "Edit3", "Edit4", "BtDeleteData", "PocitdlSCAN"})
    form.get(name).Show();
  // The scan button is set to height 70 while the standard-edition controls are hidden, so the
  // Koruvela layout is checked with its own button height.
  form.get("Tlacitko").SetHeight(70);
  for (const char* name :
       {"Panel3", "PanelFq", "PozadPcNVT", "Frequencytlac", "Antropie", "Graf", "Preparatytlac", "Frqadd",
        "Vyber_programu1", "Detail", "Detail1", "Panel4", "Panel1", "Specifikace", "Poznamka4"})
    form.get(name).Hide();
}

// The name is both the trace text and, in PlacementFollowsTheWindowSize, the key that picks the
// one situation where the sensitivity bar must sit exactly at its fraction; renaming the first
// entry changes that check.
struct Situation {
  const char* name;
  std::function<void(ui::Form&)> apply;
};

// Six situations, each applied to a freshly built window; the Koruvela ones differ only in client
// height and scaling.
const Situation kSituations[] = {
    {"standard at the designed size", [](ui::Form& f) { showStandard(f); }},
    {"standard at 75 ppi",
     [](ui::Form& f) {
       showStandard(f);
       // ScalingTo75PpiGivesTheSmallerWindow checks that this scaling alone leaves an 830 x 522
       // client area.
       f.ScaleForPPI(75);
     }},
    {"standard enlarged",
     [](ui::Form& f) {
       showStandard(f);
       f.SetClientSize(1300, 800);
     }},
    {"Koruvela, client height 570",
     [](ui::Form& f) {
       showKoruvela(f);
       // A client height of 570, against 531 in the next entry, whose name calls that the window
       // height of 570.
       f.SetClientHeight(570);
     }},
    {"Koruvela, window height 570",
     [](ui::Form& f) {
       showKoruvela(f);
       f.SetClientHeight(531);
     }},
    {"Koruvela at 75 ppi",
     [](ui::Form& f) {
       showKoruvela(f);
       f.SetClientHeight(531);
       // The height is set first and then the whole window is scaled, so the 531 height shrinks
       // with it.
       f.ScaleForPPI(75);
     }},
};

// A main window on its own toolkit, laid out on every resize as the program does.
struct Window {
  // Same build order as Fixture; the situation is applied last so its size changes reach the
  // layout through OnResize.
  explicit Window(const Situation& situation) {
    form.SetClientSize(app::kMainClientWidth, app::kMainClientHeight);
    app::buildMainWindowControls(form);
    form.OnResize = [this] { app::layoutMainWindow(form); };
    situation.apply(form);
  }
  // kit must stay declared before form, for the same construction-order reason as in Fixture.
  ui::HeadlessToolkit kit;
  ui::Form form{kit.app, "Form1"};
};

// A control counts as shown only if it and every panel above it are visible; a control whose own
// flag is set but that sits in PanelFq, which showKoruvela hides, is skipped by the bounds and
// overlap checks.
bool shown(const ui::Control& c) {
  for (const ui::Control* p = &c; p; p = p->Parent())
    if (!p->Visible()) return false;
  return true;
}

using MainWindowControls = Fixture;

// An empty panel name means the control sits directly on the form; the final set comparison also
// fails on any control built but not listed here.
TEST_F(MainWindowControls, EveryControlExistsWithItsKindAndPanel) {
  struct Group {
    const char* panel;
    Kind kind;
    std::vector<const char*> names;
  };
  const Group groups[] = {
      {"", Kind::Button, {"Otevrit",        "Novy",          "EditN",     "BtDelete",       "Konec",
                          "BtDeleteData",   "Adresar",       "VegeTlac",  "Tlacitko",       "Frequencytlac",
                          "Antropie",       "Preparatytlac", "Graf",      "Frqadd",         "FQToolopen",
                          "FrequGENER",     "Export1",       "Antropie1", "Preparatytlac1", "Language",
                          "ZapsatFr",       "Nactiklient",   "PoNastav",  "SetSoubAdrdat",  "SoubAdrdatError",
                          "TimerSouborAll", "NVTPrenos"}},
      {"", Kind::Label, {"PocitdlSCAN",     "Citlivos_popis",    "Citlivos_mala",   "citlivost_ukazatel",
                         "Citlivos_popis1", "Citlivos_mala1",    "Vyber_programu1", "Citlivos_popis2",
                         "Specifikace",     "PersonL",           "PersonL2",        "Datum_popis",
                         "Datum_den_popis", "Datum_mesic_popis", "Datum_rok_popis", "Bydliste_popis",
                         "Poznamka_popis",  "Telefon_popis",     "Email_Popis",     "Aktualni_misto"}},
      {"", Kind::Edit, {"Datum_aktual",
                        "Poznamka4",
                        "Jmeno",
                        "Prijmeni",
                        "JmenoFix",
                        "Datum_naroz_den",
                        "Datum_naroz_mesic",
                        "Datum_naroz_rok",
                        "Bydliste1",
                        "Bydliste2",
                        "Poznamka1",
                        "Poznamka2",
                        "Telefon",
                        "Email",
                        "Poznamka3",
                        "Edit3",
                        "Edit4",
                        "PRSAdresaAkt",
                        "PRSAdresaData",
                        "PRSKamKoukam",
                        "PRSAdresaDBZ",
                        "PRSAdresaVegeTXT"}},
      {"", Kind::Memo, {"MemoNONE", "MemoNONEVege", "ProtokolSUMA", "AdresAktCheck"}},
      {"", Kind::ScrollBar, {"nastav_citlivost"}},
      {"", Kind::RadioGroup, {"Detail", "Detail1", "Zpusob_mereni"}},
      {"", Kind::CheckBox, {"koruvelaLG"}},
      {"", Kind::Panel, {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "PanelFq"}},
      {"", Kind::Timer, {"Timer1", "TimerSoubor", "TimerOdkladNactu", "TimerPocetOken", "TimerKoruvela"}},
      {"Panel2", Kind::Image, {"Image1"}},
      {"Panel3", Kind::Image, {"PozadPcUloz"}},
      {"Panel3", Kind::Label, {"pops3", "Kolikmin", "PlusRifePop", "PlusRifeStav"}},
      {"Panel3", Kind::ScrollBar, {"pricist", "PlusRife"}},
      {"Panel3", Kind::RadioGroup, {"detail_samost3"}},
      {"Panel3", Kind::Button, {"Export"}},
      {"Panel3", Kind::CheckBox, {"UlozenoOK"}},
      {"Panel4", Kind::Image, {"PozadPcNVT"}},
      {"Panel4", Kind::Label, {"TherapRepat", "RepeatRep", "TherapRepat2", "RepeatRep2"}},
      {"Panel4", Kind::ScrollBar, {"Therapyopak", "Therapyopak2"}},
      {"Panel4", Kind::Button, {"Therapytlac", "NelvoTherapy_casovac"}},
      {"PanelFq", Kind::ListBox, {"Frequency", "Frequency1", "Frequency2", "Tirsel", "TirselPower"}},
      {"PanelFq",
       Kind::Edit,
       {"Edit1", "Edit2", "Poc_nalez", "Cas_celk", "Celkovytime", "Poc_nalez1", "Cas_celk1", "Poc_nalez2",
        "Cas_celk2"}},
      {"PanelFq",
       Kind::Label,
       {"Frequency_popis", "Frequency_popis2", "Frequency_popis4", "Frequency_popis0", "Frequency_popis20",
        "Frequency_popis40", "Poce_nalezu3", "Poce_nalezu4", "Poce_nalezu5", "Poce_nalezu6", "Celk_cas3",
        "Celk_cas4", "Celk_cas6", "Vyber_programu3", "Q_Inform_popis", "Dalsi_prg_popis"}},
      {"PanelFq", Kind::CheckBox, {"ZnackaCheck", "ZnackaCheck1", "ZnackaCheck2", "QInformPurple"}},
      {"PanelFq", Kind::RadioGroup, {"QInformVyber", "Rozsirene"}},
      {"Panel5", Kind::ListBox, {"FrequencyPckPrep", "Frequency10", "FrequencyVit"}},
      {"Panel5", Kind::Button, {"VyplnPrep", "ButtFr10", "ButtFrVit", "VyplnPckPrep", "VyplnPckPrepDole"}},
  };
  // A name listed in two groups would collapse to one entry here while both groups' kind and panel
  // checks would run on it.
  std::set<std::string> expected;
  for (const auto& g : groups) {
    for (const char* name : g.names) {
      expected.insert(name);
      const ui::Control* control = form.find(name);
      ASSERT_NE(control, nullptr) << name;
      EXPECT_EQ(control->kind(), g.kind) << name;
      // A control without a parent yields "", matching the form-level groups.
      EXPECT_EQ(control->Parent() ? control->Parent()->Name() : "", g.panel) << name;
    }
  }
  std::set<std::string> actual;
  for (const ui::Control* control : form.controls()) actual.insert(control->Name());
  EXPECT_EQ(actual, expected);
}

TEST_F(MainWindowControls, StaticPropertiesAsDesigned) {
  struct Text {
    const char* name;
    const char* caption;
  };
  for (auto [name, caption] :
       {Text{"Tlacitko", "Scan"}, Text{"VegeTlac", "IIIII"}, Text{"FQToolopen", "FQ Tool"},
        Text{"Therapytlac", "Nelvo Therapy"}, Text{"NelvoTherapy_casovac", "Nelvo Time"}})
    EXPECT_EQ(form.get<ui::Button>(name).Caption(), caption) << name;
  for (auto [name, caption] :
       {Text{"Citlivos_mala", "0 %"}, Text{"Citlivos_mala1", "120 %"}, Text{"Citlivos_popis1", "%"},
        Text{"pops3", "Plus + %"}, Text{"PlusRifePop", "Export + %"}})
    EXPECT_EQ(form.get<ui::Label>(name).Caption(), caption) << name;
  for (auto [name, text] : {Text{"Datum_naroz_den", "88"}, Text{"Datum_naroz_mesic", "88"},
                            Text{"Datum_naroz_rok", "8888"}, Text{"Jmeno", ""}})
    EXPECT_EQ(form.get<ui::Edit>(name).Text(), text) << name;

  struct Range {
    const char* name;
    int position, min, max;
  };
  // The two therapy repeat bars differ: Therapyopak may go down to 0, Therapyopak2 only to 1.
  for (auto r :
       {Range{"nastav_citlivost", 50, 10, 120}, Range{"pricist", 0, 0, 8}, Range{"PlusRife", 0, 0, 8},
        Range{"Therapyopak", 1, 0, 10}, Range{"Therapyopak2", 1, 1, 10}}) {
    const auto& bar = form.get<ui::ScrollBar>(r.name);
    EXPECT_EQ(bar.Position(), r.position) << r.name;
    EXPECT_EQ(bar.Min(), r.min) << r.name;
    EXPECT_EQ(bar.Max(), r.max) << r.name;
  }

  struct Choice {
    const char* name;
    std::vector<std::string> items;
    int columns, index;
  };
  // Rozsirene is built with no items, so its index is -1, meaning nothing selected.
  for (const auto& r :
       {Choice{"detail_samost3", {"X", "[", "Σ"}, 3, 0},
        Choice{"Detail", {"0", "1", "2", "3", "4", "5", "6", "7"}, 1, 0},
        Choice{"QInformVyber", {"---", "Red", "Orange", "Yellow", "Green", "Blue", "Violet", "Purple"}, 2, 0},
        Choice{"Rozsirene", {}, 2, -1}}) {
    const auto& group = form.get<ui::RadioGroup>(r.name);
    EXPECT_EQ(group.Items(), r.items) << r.name;
    EXPECT_EQ(group.Columns(), r.columns) << r.name;
    EXPECT_EQ(group.ItemIndex(), r.index) << r.name;
  }

  for (const char* name :
       {"BtDeleteData",    "VegeTlac",        "PocitdlSCAN",   "Datum_den_popis", "Datum_mesic_popis",
        "Datum_rok_popis", "Citlivos_popis2", "Zpusob_mereni", "Panel5",          "Antropie1",
        "Export1",         "Preparatytlac1",  "Edit3",         "Edit4",           "Language",
        "ZapsatFr",        "PRSKamKoukam",    "MemoNONE",      "koruvelaLG",      "VyplnPrep"})
    EXPECT_FALSE(c(name).Visible()) << name;
  for (const char* name : {"Jmeno", "Prijmeni", "JmenoFix", "Datum_naroz_den", "Datum_naroz_mesic",
                           "Datum_naroz_rok", "Bydliste1", "Bydliste2", "Poznamka1", "Poznamka2", "Telefon",
                           "Email", "UlozenoOK", "ZnackaCheck", "ZnackaCheck1", "ZnackaCheck2"})
    EXPECT_FALSE(c(name).Enabled()) << name;
  for (const char* name : {"Poznamka3", "Poznamka4", "QInformPurple", "Tlacitko", "Adresar"})
    EXPECT_TRUE(c(name).Enabled() && c(name).Visible()) << name;
  for (const char* name : {"Datum_aktual", "Poc_nalez", "Cas_celk", "Poc_nalez1", "Cas_celk1", "Poc_nalez2",
                           "Cas_celk2", "Edit1"})
    EXPECT_TRUE(form.get<ui::Edit>(name).ReadOnly()) << name;
  EXPECT_FALSE(form.get<ui::Edit>("Poznamka3").ReadOnly());

  // Command buttons are glass buttons, the buttons that serve the code plain hidden ones.
  const std::set<std::string> helpers{"Language",        "ZapsatFr",        "Nactiklient",    "PoNastav",
                                      "SetSoubAdrdat",   "SoubAdrdatError", "TimerSouborAll", "NVTPrenos",
                                      "VyplnPrep",       "ButtFr10",        "ButtFrVit",      "VyplnPckPrep",
                                      "VyplnPckPrepDole"};
  // Every button is checked: Glass() must be the opposite of helper, so a command button listed as
  // a helper or a helper given glass both fail.
  for (const ui::Control* control : form.controls()) {
    if (control->kind() != Kind::Button) continue;
    const bool helper = helpers.count(control->Name()) > 0;
    EXPECT_NE(static_cast<const ui::Button*>(control)->Glass(), helper) << control->Name();
    if (helper) {
      EXPECT_FALSE(control->Visible()) << control->Name();
    }
  }

  struct Interval {
    const char* name;
    int ms;
  };
  // All four listed timers start disabled with these intervals; TimerKoruvela's interval is not
  // checked, only that it is off.
  for (auto [name, ms] : {Interval{"Timer1", 100}, Interval{"TimerSoubor", 200},
                          Interval{"TimerOdkladNactu", 4000}, Interval{"TimerPocetOken", 6000}}) {
    EXPECT_EQ(form.get<ui::Timer>(name).Interval(), ms) << name;
    EXPECT_FALSE(form.get<ui::Timer>(name).Enabled()) << name;
  }
  EXPECT_FALSE(form.get<ui::Timer>("TimerKoruvela").Enabled());
}

// The positions are captured before the layout runs; at the designed size the layout must
// reproduce every left, top, width and height exactly.
TEST_F(MainWindowControls, LayoutAtTheDesignedSizeKeepsTheDesign) {
  std::map<std::string, std::vector<int>> designed;
  for (const ui::Control* control : form.controls())
    designed[control->Name()] = {control->Left(), control->Top(), control->Width(), control->Height()};
  app::layoutMainWindow(form);
  for (const ui::Control* control : form.controls())
    EXPECT_EQ((std::vector<int>{control->Left(), control->Top(), control->Width(), control->Height()}),
              designed[control->Name()])
        << control->Name();
}

TEST_F(MainWindowControls, ScalingTo75PpiGivesTheSmallerWindow) {
  form.ScaleForPPI(75);
  EXPECT_EQ(form.ClientWidth(), 830);
  EXPECT_EQ(form.ClientHeight(), 522);
}

// Each situation gets its own window; positions are checked against W and H as the situation left
// them. For "standard enlarged" (1300 x 800): Panel3 top is 0.53 * 800 = 424, L is 0.18 * 1300 =
// 234, and PanelFq left is 0.48 * 1300 = 624.
TEST_F(MainWindowControls, PlacementFollowsTheWindowSize) {
  for (const Situation& situation : kSituations) {
    Window window(situation);
    const ui::Form& f = window.form;
    SCOPED_TRACE(situation.name);
    auto g = [&f](const char* name) -> const ui::Control& { return f.get(name); };
    const double W = f.ClientWidth(), H = f.ClientHeight();

    struct Fraction {
      const char* name;
      double f;
    };
    for (auto [name, fraction] :
         {Fraction{"Panel6", 0.885}, Fraction{"Poznamka4", 0.85}, Fraction{"Specifikace", 0.82},
          Fraction{"Frqadd", 0.82}, Fraction{"FrequGENER", 0.90}, Fraction{"FQToolopen", 0.866},
          Fraction{"Graf", 0.77}, Fraction{"Preparatytlac", 0.72}, Fraction{"Antropie", 0.67},
          Fraction{"Frequencytlac", 0.62}, Fraction{"Detail", 0.54}, Fraction{"Detail1", 0.54},
          Fraction{"Datum_aktual", 0.38}, Fraction{"Panel2", 0.44}, Fraction{"Tlacitko", 0.44},
          Fraction{"Panel3", 0.53}})
      EXPECT_EQ(g(name).Top(), round(fraction * H)) << name;
    EXPECT_EQ(g("PanelFq").Height(), round(0.94 * H));
    for (const char* name : {"PanelFq", "Panel5"}) EXPECT_EQ(g(name).Left(), round(0.48 * W)) << name;
    const int L = round(0.18 * W);
    for (const char* name :
         {"PersonL", "Jmeno", "Bydliste_popis", "Bydliste1", "Bydliste2", "Poznamka_popis", "Poznamka1",
          "Poznamka2", "Telefon_popis", "Telefon", "Email_Popis", "Email", "Aktualni_misto", "Poznamka3",
          "Tlacitko", "Export1", "VegeTlac", "Panel3", "Panel4"})
      EXPECT_EQ(g(name).Left(), L) << name;
    const auto& scan = g("Tlacitko");
    for (const char* name : {"Panel2", "Graf", "FQToolopen", "Antropie", "Preparatytlac", "Preparatytlac1",
                             "Frequencytlac", "Frqadd", "FrequGENER", "Edit4"})
      EXPECT_EQ(g(name).Left(), round(scan.Left() + 1.32 * scan.Width())) << name;

    // Controls placed beside their anchors.
    EXPECT_EQ(g("VegeTlac").Top(), scan.Top() - round(1.05 * g("VegeTlac").Height()));
    EXPECT_EQ(bottom(g("Panel4")), bottom(g("FrequGENER")));
    EXPECT_EQ(bottom(g("Panel1")), bottom(g("Detail")));
    EXPECT_EQ(g("Vyber_programu1").Top(), g("Detail").Top() - round(0.1 * g("Detail").Height()));
    // The sensitivity group at its fraction, or lower where the date would stand beside its caption.
    const auto& bar = g("nastav_citlivost");
    // Only the designed size pins the bar exactly at 0.48 * H; elsewhere it may be pushed lower,
    // which the next check on the date's clearance explains.
    if (situation.name == std::string("standard at the designed size"))
      EXPECT_EQ(bar.Top(), round(0.48 * H));
    else
      EXPECT_GE(bar.Top(), round(0.48 * H));
    // The clearance is 4 pixels at 96 ppi, scaled with the window; at 75 ppi it is round(3.125) =
    // 3.
    EXPECT_GE(g("Citlivos_popis").Top() - bottom(g("Datum_aktual")), round(4 * f.PixelsPerInch() / 96.0))
        << "the date stands clear of the caption";
    // The four percentage labels share one row, 0.9 bar heights above the bar's top.
    for (const char* name : {"Citlivos_mala", "citlivost_ukazatel", "Citlivos_popis1", "Citlivos_mala1"})
      EXPECT_EQ(g(name).Top(), bar.Top() - round(0.9 * bar.Height())) << name;
    EXPECT_EQ(g("Citlivos_popis").Top(),
              bar.Top() - round(1.4 * bar.Height() + g("Citlivos_popis").Height()));
    // Surname and its caption follow the first-name field with a 2-pixel gap; JmenoFix follows the
    // surname the same way.
    for (const char* name : {"PersonL2", "Prijmeni"})
      EXPECT_EQ(g(name).Left(), L + g("Jmeno").Width() + 2) << name;
    EXPECT_EQ(g("JmenoFix").Left(), right(g("Prijmeni")) + 2);
    // The birth date fields are laid right to left from Bydliste1's right edge, each 2 pixels
    // apart.
    EXPECT_EQ(right(g("Datum_naroz_rok")), right(g("Bydliste1")));
    EXPECT_EQ(right(g("Datum_naroz_mesic")) + 2, g("Datum_naroz_rok").Left());
    EXPECT_EQ(right(g("Datum_naroz_den")) + 2, g("Datum_naroz_mesic").Left());

    // Results panel: captions at fixed fractions of the width, the time captions right-aligned
    // with their list, the radio groups at the bottom and the lists filling the rest.
    const auto& panel = g("PanelFq");
    struct Column {
      const char* caption;
      const char* time;
      const char* list;
      const char* count;
      double f;
    };
    // Caption lefts are relative to PanelFq, so the panel's left is added before comparing with
    // the fraction of the window width. The pairs are not in name order: Frequency_popis2 goes
    // with Frequency2 and Frequency_popis4 with Frequency1.
    for (auto col : {Column{"Frequency_popis", "Frequency_popis0", "Frequency", "Poc_nalez", 0.52},
                     Column{"Frequency_popis2", "Frequency_popis20", "Frequency2", "Poc_nalez2", 0.67},
                     Column{"Frequency_popis4", "Frequency_popis40", "Frequency1", "Poc_nalez1", 0.82}}) {
      EXPECT_EQ(panel.Left() + g(col.caption).Left(), round(col.f * W)) << col.caption;
      EXPECT_EQ(right(g(col.time)), right(g(col.list))) << col.time;
      // The count field must start at the list's bottom or at most 2 pixels below it, so the lists
      // fill down to the counts.
      EXPECT_LE(bottom(g(col.list)), g(col.count).Top()) << col.list;
      EXPECT_LE(g(col.count).Top() - bottom(g(col.list)), 2) << col.list;
    }
    // Tops here are relative to the panel: each group sits at the panel's bottom with a margin of
    // 0.02 of its own height.
    for (const char* name : {"Rozsirene", "QInformVyber"})
      EXPECT_EQ(g(name).Top(), panel.Height() - round(1.02 * g(name).Height())) << name;
  }
}

TEST_F(MainWindowControls, ShownControlsStayInsideAndApart) {
  // Background pictures lie under the controls of their panel by design.
  const std::set<std::string> backgrounds{"PozadPcUloz", "PozadPcNVT"};
  for (const Situation& situation : kSituations) {
    Window window(situation);
    const ui::Form& f = window.form;
    SCOPED_TRACE(situation.name);

    // Timers take no place in the window, so they are left out of both checks.
    std::vector<const ui::Control*> visible;
    for (const ui::Control* control : f.controls())
      if (control->kind() != Kind::Timer && shown(*control)) visible.push_back(control);
    for (const ui::Control* control : visible) {
      const ui::Panel* parent = control->Parent();
      // Coordinates are relative to the parent, so the limit is the panel's size or, for a control
      // on the form, the client area.
      const int width = parent ? parent->Width() : f.ClientWidth();
      const int height = parent ? parent->Height() : f.ClientHeight();
      EXPECT_TRUE(control->Left() >= 0 && control->Top() >= 0 && right(*control) <= width &&
                  bottom(*control) <= height)
          << control->Name() << " at " << control->Left() << "," << control->Top() << " size "
          << control->Width() << "x" << control->Height() << " outside " << width << "x" << height;
      EXPECT_GT(control->Width(), 0) << control->Name();
      EXPECT_GT(control->Height(), 0) << control->Name();
    }
    // Every pair of shown controls is compared once; only pairs with the same parent share a
    // coordinate system, so other pairs are skipped.
    for (std::size_t i = 0; i < visible.size(); ++i) {
      for (std::size_t j = i + 1; j < visible.size(); ++j) {
        const ui::Control& a = *visible[i];
        const ui::Control& b = *visible[j];
        if (a.Parent() != b.Parent() || backgrounds.count(a.Name()) || backgrounds.count(b.Name())) continue;
        // Two rectangles are apart when one lies wholly left of, right of, above or below the
        // other; shared edges count as apart.
        const bool apart =
            right(a) <= b.Left() || right(b) <= a.Left() || bottom(a) <= b.Top() || bottom(b) <= a.Top();
        EXPECT_TRUE(apart) << a.Name() << " overlaps " << b.Name();
      }
    }
  }
}

}  // namespace
