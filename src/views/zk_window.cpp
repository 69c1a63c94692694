/*
 * TForm3 shows one detection of the open client in three panels, each with count buttons, a count
 * and minutes, plus a total. FrequLanguaClick runs through a hidden button. It refills the store's
 * working array vysledky from the client record and copies the chosen slot into lists_. Through
 * shown_ it records what it showed. VyplnZmenaClick redraws everything from lists_. The count
 * buttons and Max. change lists_ through the zk functions and copy it back into the working slot,
 * but only after stillShown confirms the main window still holds this detection; otherwise
 * dropStale closes the window. ZavritClick stores the font size and, when the results file is
 * still writable, writes the working array into the record and the file. It restores the record if
 * the write throws.
 */
#include "views/zk_window.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "catalogues/result_names.h"
#include "core/catalogue.h"
#include "core/session.h"
#include "core/settings_files.h"
#include "core/wait_helper.h"
#include "core/window_look.h"
#include "sys/datetime.h"
#include "sys/files.h"
#include "sys/numbers.h"
#include "sys/scope_exit.h"
#include "ui/application.h"
#include "ui/form_builder.h"
#include "ui/window_links.h"

namespace views {

namespace {

constexpr const char* kModule = "Unit3";
// The standard edition's colour of this window: a light blue.
constexpr ui::Color kStandardColour = 16746240;
// This file keeps the lists' font size as one byte between sessions. It exists only while the size
// differs from 8.
constexpr const char* kFontFile = "datZoomAddFr.dat";
constexpr int kDefaultListFont = 8;
constexpr const char* kPictures = "C:\\WooFqDaz9\\PicWnvt\\";
// Pictures are loaded only while this first one exists. The level pictures are named relative to
// kPictures.
constexpr const char* kFirstPicture = "C:\\WooFqDaz9\\PicWnvt\\barvyp00.png";

// Texts of the window's own numbers.
constexpr int kResultsMissing = 9400;
constexpr int kResultsReplaced = 9401;
constexpr int kFontLabel = 9402;
constexpr int kClientChanged = 9403;

// Designed geometry at 96 pixels per inch: the side picture, three panels side by side, and a row
// of totals and buttons below them. With ScaleWindows.dat it shrinks to 75 pixels per inch and
// still fits the 530 pixels high window the small screens get.
constexpr int kDesignedWidth = 1040;
constexpr int kDesignedHeight = 628;
// Panels start at 56, 384 and 712 and, being 320 wide, end at 1032, 8 short of the width. They end
// at 584, and the bottom row sits 8 below.
constexpr int kPanelLeft = 56, kPanelTop = 8, kPanelWidth = 320, kPanelHeight = 576, kPanelGap = 8;
constexpr int kBottomRow = 592;

// One panel of the window, left to right: its list of the detection and its controls.
struct PanelRow {
  const char* panel;
  const char* list;
  const char* letter;  // of its buttons: Minus3F, Plus1S, ...
  const char* heading;
  const char* count;
  const char* minutes;
  const char* suffix;  // of its labels
  int programs;        // zk::kMainList, ...
};
// The middle panel shows kSecondList (index 2) and the right one kDetailList (index 1), so panel
// order differs from list order.
constexpr PanelRow kPanels[] = {
    {"PanelFrequency", "Frequency", "F", "Edit3", "Poc_nalez", "Cas_celk", "", zk::kMainList},
    {"PanelFrequency2", "Frequency2", "S", "Edit4", "Poc_nalez2", "Cas_celk2", "2", zk::kSecondList},
    {"PanelFrequency1", "Frequency1", "D", "Edit2", "Poc_nalez1", "Cas_celk1", "1", zk::kDetailList},
};
constexpr const char* kSteps[] = {"Minus3", "Minus1", "Plus1", "Plus3"};
constexpr const char* kStepCaptions[] = {"-3", "-1", "+1", "+3"};

// clearLists empties these edits; Celkovytime holds the total.
constexpr const char* kValueEdits[] = {"Poc_nalez",  "Cas_celk",  "Poc_nalez2", "Cas_celk2",
                                       "Poc_nalez1", "Cas_celk1", "Celkovytime"};
constexpr const char* kLists[] = {"Frequency", "Frequency2", "Frequency1", "Frequency5"};
// Only the three program lists follow the font bar; Frequency5 keeps ScaleFontTXTSec.
constexpr const char* kProgramLists[] = {"Frequency", "Frequency2", "Frequency1"};
constexpr const char* kFirstColourControls[] = {"Frequency", "Frequency2", "Celkovytime",
                                                "Poc_nalez", "Cas_celk",   "Poc_nalez2",
                                                "Cas_celk2", "Edit3",      "Edit4"};
constexpr const char* kSecondColourControls[] = {"Frequency1", "Poc_nalez1", "Cas_celk1", "Edit2"};

std::string named(const char* base, const char* suffix) {
  return std::string(base) + suffix;
}

void buildControls(ui::Form& f) {
  f.SetClientSize(kDesignedWidth, kDesignedHeight);
  ui::FormBuilder b(f);
  auto& side = b.add<ui::Image>("Image1", {8, kPanelTop, 40, 240});
  side.SetStretch(true);

  int left = kPanelLeft;
  for (const PanelRow& p : kPanels) {
    auto& panel = b.add<ui::Panel>(p.panel, {left, kPanelTop, kPanelWidth, kPanelHeight});
    left += kPanelWidth + kPanelGap;
    b.display(p.heading, {8, 8, 304, 21}, &panel);
    b.add<ui::ListBox>(p.list, {8, 34, 304, 440}, &panel);
    // Column captions the lists carry in their own rows.
    b.label(named("ColumnFrequency", p.suffix), {8, 34, 80, 16}, &panel).Hide();
    b.label(named("ColumnTime", p.suffix), {96, 34, 80, 16}, &panel).Hide();
    // Button names join step and letter, for example Plus1S, and must match the names wired in the
    // constructor. At 8 + 78i the buttons sit at 8, 86, 164 and 242, and the last ends at 312,
    // inside the panel.
    for (int i = 0; i < 4; ++i)
      b.add<ui::Button>(std::string(kSteps[i]) + p.letter, {8 + 78 * i, 482, 70, 28}, &panel)
          .SetCaption(kStepCaptions[i]);
    b.label(named("CountLabel", p.suffix), {8, 521, 196, 18}, &panel);
    b.display(p.count, {212, 518, 60, 21}, &panel);
    b.label(named("MinutesLabel", p.suffix), {8, 549, 196, 18}, &panel);
    b.display(p.minutes, {212, 546, 60, 21}, &panel);
    b.label(named("MinutesUnit", p.suffix), {278, 549, 34, 18}, "min.", &panel);
  }

  b.label("TotalLabel", {kPanelLeft, kBottomRow + 4, 160, 18});
  b.display("Celkovytime", {220, kBottomRow, 60, 21});
  b.add<ui::ListBox>("Frequency5", {296, kBottomRow - 1, 280, 22});
  b.label("VelPismFrLabel", {592, kBottomRow + 4, 120, 18});
  b.scroll("VelPismFr", {716, kBottomRow + 1, 100, 18}, kDefaultListFont, 5, 14);
  b.add<ui::Button>("Maxima", {836, kBottomRow - 4, 90, 28}).SetCaption("Max.");
  b.add<ui::Button>("Zavrit", {934, kBottomRow - 4, 98, 28});

  // These three hidden buttons are wired to ErrorTextClick, VyplnZmenaClick and FrequLanguaClick.
  b.hidden<ui::Button>("ErrorText").SetCaption("*");
  b.hidden<ui::Button>("VyplnZmena");
  b.hidden<ui::Button>("FrequLangua");
  core::addWaitHelper(f);
}

}  // namespace

// values_ names the module fields for moduleValue. Each of the twelve count buttons binds
// countClick with its list and step as template arguments.
TForm3::TForm3(ui::Application& app, core::Session& session, core::MainWindowState main)
    : ui::Form(app, "Form3"),
      session_(session),
      main_(std::move(main)),
      values_{
          ui::valueRow("Languagem", Languagem),
          ui::valueRow("ScaleFontTXT", ScaleFontTXT),
          ui::valueRow("ScaleFontTXTSec", ScaleFontTXTSec),
          ui::valueRow("Aktz", Aktz),
          ui::valueRow("DatumKleint", DatumKleint),
      } {
  buildControls(*this);
  ui::wire(*this, {
                      {"FrequLangua", &TForm3::FrequLanguaClick},
                      {"VyplnZmena", &TForm3::VyplnZmenaClick},
                      {"Maxima", &TForm3::MaximaClick},
                      {"Zavrit", &TForm3::ZavritClick},
                      {"VelPismFr", &TForm3::VelPismFrChange},
                      {"ErrorText", &TForm3::ErrorTextClick},
                      {"Minus3F", &TForm3::countClick<zk::kMainList, zk::Step::Minus3>},
                      {"Minus1F", &TForm3::countClick<zk::kMainList, zk::Step::Minus1>},
                      {"Plus1F", &TForm3::countClick<zk::kMainList, zk::Step::Plus1>},
                      {"Plus3F", &TForm3::countClick<zk::kMainList, zk::Step::Plus3>},
                      {"Minus3S", &TForm3::countClick<zk::kSecondList, zk::Step::Minus3>},
                      {"Minus1S", &TForm3::countClick<zk::kSecondList, zk::Step::Minus1>},
                      {"Plus1S", &TForm3::countClick<zk::kSecondList, zk::Step::Plus1>},
                      {"Plus3S", &TForm3::countClick<zk::kSecondList, zk::Step::Plus3>},
                      {"Minus3D", &TForm3::countClick<zk::kDetailList, zk::Step::Minus3>},
                      {"Minus1D", &TForm3::countClick<zk::kDetailList, zk::Step::Minus1>},
                      {"Plus1D", &TForm3::countClick<zk::kDetailList, zk::Step::Plus1>},
                      {"Plus3D", &TForm3::countClick<zk::kDetailList, zk::Step::Plus3>},
                  });
}

std::string TForm3::FATisk(int volba) const {
  return core::FATisk(kModule, volba, Languagem);
}

std::string TForm3::moduleValue(const std::string& name) const {
  return values_.lookup(name);
}

// Aktz is 1-based, so slot 1 is index 0. It is valid only after FrequLanguaClick has set it within
// 1..kSlots, and the reference points into the store's working array.
zk::DetectionLists& TForm3::workingLists() const {
  return store().vysledky[static_cast<std::size_t>(Aktz - 1)];
}

core::WriteRefusal TForm3::refusal() const {
  // The same client-changed text fills the first two places.
  return {FATisk(kClientChanged), FATisk(kClientChanged), FATisk(kResultsMissing), FATisk(kResultsReplaced)};
}

bool TForm3::stillShown() const {
  return shown_.stillShown(app(), main_, refusal());
}

// After this shown_ is empty, so later count and Max. clicks return at once, and Zavrit only
// closes without storing.
void TForm3::dropStale() {
  clearLists();
  shown_.clear();
  Close();
}

void TForm3::FormCreate() {
  const bool small = core::settings::exists("ScaleWindows.dat");
  // With ScaleWindows.dat the width is 530 × 1.57 = 832.1, truncated to 832, less 16, giving 816;
  // the height is 530 - 39 = 491.
  if (small) {
    ScaleForPPI(75);
    // Height 530 and width 1.57 times that, less the frame and title of the window.
    SetClientSize(static_cast<int>(530 * 1.57) - 16, 530 - 39);
  }
  const bool dark = core::settings::exists("DarkColor.dat");
  if (core::settings::exists("VVnvt.DLL"))
    SetColor(dark ? ui::clGray : ui::clTeal);
  else
    SetColor(dark ? ui::clNavy : kStandardColour);

  // The font sizes as the start-up read them, without changing the main window's.
  core::Session fonts = session_;
  fonts.rereadFontSizes(8);
  ScaleFontTXT = fonts.ScaleFontTXT;
  ScaleFontTXTSec = fonts.ScaleFontTXTSec;
  // Buttons and labels take the first size and edits the second; the list boxes are sized by the
  // font bar.
  for (ui::Control* c : controls()) {
    if (c->kind() == ui::Kind::Button || c->kind() == ui::Kind::Label) c->SetFontSize(ScaleFontTXT);
    if (c->kind() == ui::Kind::Edit) c->SetFontSize(ScaleFontTXTSec);
  }
  get("Frequency5").SetFontSize(ScaleFontTXTSec);
  // The lists' own size, kept from the last Zavrit; the scroll bar limits it to 5..14.
  auto& fontSize = get<ui::ScrollBar>("VelPismFr");
  fontSize.SetPosition(core::settings::readByte(kFontFile, kDefaultListFont));
  // Called directly so the lists take the stored size at once.
  VelPismFrChange();

  Languagem = session_.Languagem;
  SetCaption("ZK");
  static const ui::TextTable texts = {
      {"Zavrit", 48},
      {"Edit2", 18},
      {"ColumnFrequency", 604},
      {"ColumnTime", 605},
      {"ColumnFrequency2", 604},
      {"ColumnTime2", 605},
      {"ColumnFrequency1", 604},
      {"ColumnTime1", 605},
      {"VelPismFrLabel", kFontLabel},
  };
  ui::applyTexts(*this, texts, [this](int n) { return FATisk(n); });
  get<ui::Edit>("Edit3").SetText("   FQ");
  get<ui::Edit>("Edit4").SetText("Small");
  // Two catalogue texts make one caption; English has no first word of the count's.
  auto joined = [this](int first, int second) {
    const std::string a = FATisk(first);
    // An empty first text gives the second alone, with no leading space.
    return a.empty() ? FATisk(second) : a + " " + FATisk(second);
  };
  for (const PanelRow& p : kPanels) {
    get<ui::Label>(named("CountLabel", p.suffix)).SetCaption(joined(601, 602));
    get<ui::Label>(named("MinutesLabel", p.suffix)).SetCaption(FATisk(603));
  }
  get<ui::Label>("TotalLabel").SetCaption(joined(606, 607));
}

void TForm3::clearLists() {
  for (const char* name : kLists) get<ui::ListBox>(name).Clear();
  for (const char* name : kValueEdits) get<ui::Edit>(name).Clear();
}

void TForm3::FrequLanguaClick() {
  core::loadEditionIcon(*this, session_.koruvelaLG());
  if (core::settings::exists("GlobalSetting.dll")) {
    if (session_.WindowsColorT != 0) SetColor(session_.WindowsColorT);
    if (session_.FrekvencyColor1T != 0)
      for (const char* name : kFirstColourControls) get(name).SetColor(session_.FrekvencyColor1T);
    if (session_.FrekvencyColor2T != 0)
      for (const char* name : kSecondColourControls) get(name).SetColor(session_.FrekvencyColor2T);
  }
  // The window is hidden and emptied before loading, so a failed load leaves nothing of an earlier
  // detection on show.
  Hide();
  clearLists();
  shown_.clear();
  DatumKleint.clear();

  const std::string results = ui::control<ui::Edit>(app(), "Form1", "PRSAdresaData").Text();
  if (!results.empty() && sys::FileExists(results)) {
    records::ResultsStore& s = store();
    const std::string requested = ui::control<ui::Edit>(app(), "Form1", "PRSKamKoukam").Text();
    // PRSKamKoukam chooses the slot when it is filled, otherwise the record's AKTt[0][1] does. A
    // slot outside 1..kSlots throws before Aktz or the store changes.
    const long long slot = requested.empty() ? s.Klientdata.AKTt[0][1] : sys::StrToInt(requested);
    if (slot < 1 || slot > records::kSlots) throw std::out_of_range("Range check error");
    Aktz = static_cast<int>(slot);
    s.Aktz = static_cast<std::uint8_t>(Aktz);
    // The working array is refilled from the record, which drops changes not yet written; lists_
    // then copies the chosen slot.
    s.vysledky = s.Klientdata.VHL;
    lists_ = workingLists();
    DatumKleint = sys::DateToStr(s.Klientdata.Vdatum[static_cast<std::size_t>(Aktz - 1)]);
    // The date text is cut to 40 characters.
    if (DatumKleint.size() > 40) DatumKleint.resize(40);
    // The side picture follows the main list's generated count; a count of 40, for example, gives
    // barvyp02.png.
    if (sys::FileExists(kFirstPicture))
      get<ui::Image>("Image1").LoadFromFile(kPictures +
                                            zk::levelPicture(zk::generatedCount(lists_[zk::kMainList])));
    // Only here does shown_ become non-empty. Without a results file the window shows empty lists.
    shown_.show(main_, Aktz);
  }
  VyplnZmenaClick();
  CentreOnScreen();
  Show();
}

void TForm3::VyplnZmenaClick() {
  clearLists();
  // Without a detection (no client, no results file) the lists stay empty.
  if (shown_.empty()) return;
  // Frequency5 holds one row: two catalogue texts and the detection's date.
  get<ui::ListBox>("Frequency5").Add(FATisk(31) + " " + FATisk(32) + DatumKleint);

  const zk::DetectionLists& lists = lists_;
  const zk::ColumnTexts columns{FATisk(164), FATisk(16400), FATisk(16401)};
  const bool percent = core::settings::exists("ProcZobr.dat");
  const double detail = zk::detailChoice(lists);
  // A detail panel with no chosen detail is skipped, so its list and edits stay as clearLists left
  // them.
  for (const PanelRow& p : kPanels) {
    std::string heading;
    if (p.programs == zk::kMainList)
      heading = "Nelvo Komplex";
    else if (p.programs == zk::kSecondList)
      heading = "Nelvo small";
    else if (detail > 0)
      heading = FATisk(18) + catalogues::FADetail(static_cast<int>(sys::Round(detail)), Languagem);
    else
      continue;  // no detail list at this detection
    const zk::ProgramList& programs = lists[static_cast<std::size_t>(p.programs)];
    get<ui::ListBox>(p.list).SetItems(zk::listRows(lists, p.programs, heading, columns, percent));
    get<ui::Edit>(p.count).SetText(sys::IntToStr(zk::shownCount(programs)));
    get<ui::Edit>(p.minutes).SetText(sys::IntToStr(sys::Round(zk::shownMinutes(programs))));
  }

  // A long main list scrolls down to its generated programs.
  const zk::ProgramList& mainList = lists[zk::kMainList];
  auto& frequency = get<ui::ListBox>("Frequency");
  // Five rows come before program 1, so a shown program e is row e + 4 and a generated one is row
  // e + 5. With s = 45 and g = 50 there are 57 rows, and row 53, program 48, is selected.
  if (zk::shownCount(mainList) > 39)
    frequency.SetItemIndex(std::min(zk::generatedCount(mainList) + 3, frequency.Count() - 1));
  // The total shows only when it is above 0; otherwise Celkovytime stays empty.
  if (zk::totalTime(lists) > 0)
    get<ui::Edit>("Celkovytime").SetText(sys::IntToStr(sys::Round(zk::totalTime(lists))));
}

template <int List, zk::Step S>
void TForm3::countClick() {
  changeCount(List, S);
}

void TForm3::changeCount(int list, zk::Step step) {
  // The order matters. An empty view does nothing, and a stale one is dropped and closed. A
  // refused step changes and redraws nothing. Only an applied step copies lists_ into its working
  // slot for ZavritClick to write.
  if (shown_.empty()) return;
  if (!stillShown()) return dropStale();
  if (!zk::applyStep(lists_, list, step)) return;
  workingLists() = lists_;
  VyplnZmenaClick();
}

void TForm3::MaximaClick() {
  if (shown_.empty()) return;
  if (!stillShown()) return dropStale();
  // applyMaximum cannot refuse, so Max. always writes lists_ back and redraws.
  zk::applyMaximum(lists_);
  workingLists() = lists_;
  VyplnZmenaClick();
}

void TForm3::VelPismFrChange() {
  const int size = get<ui::ScrollBar>("VelPismFr").Position();
  for (const char* name : kProgramLists) get(name).SetFontSize(size);
}

void TForm3::ErrorTextClick() {
  get("VelPismFrLabel").Show();
  get("VelPismFr").Show();
}

void TForm3::ZavritClick() {
  auto& close = get("Zavrit");
  // Zavrit stays hidden while it works. The ScopeExit shows it again on every way out, including a
  // throw.
  close.Hide();
  sys::ScopeExit showClose([&close] { close.Show(); });
  const int fontSize = get<ui::ScrollBar>("VelPismFr").Position();
  // The default size removes the file instead of storing 8, so readByte's default applies next
  // time.
  if (fontSize == kDefaultListFont)
    core::settings::remove(kFontFile);
  else
    core::settings::writeByte(kFontFile, static_cast<std::uint8_t>(fontSize));

  if (shown_.empty()) {
    // Nothing on show, nothing to store.
    Close();
    return;
  }
  if (!stillShown()) return dropStale();
  // A file deleted or replaced since it was read is left alone; the counts stay in the working
  // array until the practitioner opens the client again.
  const std::string results = shown_.path();
  // When stillWritable refuses, the method returns without closing, and the counts stay on show.
  if (!shown_.stillWritable(app(), main_, results, sizeof(records::Vysledkyklient), refusal())) return;
  records::ResultsStore& s = store();
  // The counts as shown, also when another window has refilled the working array meanwhile.
  workingLists() = lists_;
  // The old lists are kept on the heap for the restore below.
  auto before = std::make_unique<records::ProgramLists>(s.Klientdata.VHL);
  // The record takes the whole working array, every slot, not only lists_.
  s.Klientdata.VHL = s.vysledky;
  try {
    records::writeResults(results, s.Klientdata);
  } catch (...) {
    // The file kept its old content: so does the record in memory.
    s.Klientdata.VHL = *before;
    throw;
  }
  // The wait for the written file comes before UlozenoOK is cleared and the main window's buttons
  // are clicked.
  core::waitForFile(*this, results);
  ui::control<ui::CheckBox>(app(), "Form1", "UlozenoOK").SetChecked(false);

  if (sys::FileExists(kFirstPicture)) get<ui::Image>("Image1").LoadFromFile(kFirstPicture);
  clearLists();
  shown_.clear();
  // Messages are processed before ZapsatFr is clicked and again after Close, before Export. Export
  // is skipped while dBlc3.dat exists.
  app().ProcessMessages();
  ui::clickIfPresent(app(), "Form1", "ZapsatFr");
  close.Show();
  Close();
  app().ProcessMessages();
  // The program files follow the new counts; the export's own handler does the work.
  if (!core::settings::exists("dBlc3.dat")) ui::clickIfPresent(app(), "Form1", "Export");
}

}  // namespace views
