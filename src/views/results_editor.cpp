/*
 * Builds and runs the results editor. buildControls lays out the window at its designed 1044×628
 * size, and the constructor wires each named control to its handler and offers module values by
 * name. StartClick clears everything and clicks Startnacist, which reads the chosen detection's
 * three lists from the main window's results store into loaded_, copies them into vysledky_ and
 * clicks KomplexBtn. The list buttons set Druhmereni and page through vysledky_; FrequencyClick
 * and vlozitClick move a program into composed_, and Frequency1Click and Samazat1Click take one
 * out. PrenosClick checks that the detection is still shown, writes the export record, waits for
 * the file, then clicks Form1's Export and possibly Therapytlac.
 */
#include "views/results_editor.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "catalogues/result_names.h"
#include "core/catalogue.h"
#include "core/session.h"
#include "core/settings_files.h"
#include "core/wait_helper.h"
#include "core/window_look.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/files.h"
#include "sys/numbers.h"
#include "sys/scope_exit.h"
#include "ui/application.h"
#include "ui/form_builder.h"
#include "ui/services.h"
#include "ui/window_links.h"

namespace views {

namespace {

// The module name under which core::FATisk looks up this window's texts.
constexpr const char* kModule = "Unit17";
// The export record that PrenosClick writes and waits for before clicking Form1's Export.
constexpr const char* kExportFile = "C:\\WooFqDaz9\\qFqEdit.dat";
// A settings file holding the left list's font size as one byte; when the file is absent,
// kDefaultListFont applies.
constexpr const char* kFontFile = "datZoomAdd.dat";
constexpr int kDefaultListFont = 8;
// The upper end of the pricist scroll bar, whose position Kolikmin shows after "+" and
// editor::exportRecord receives.
constexpr int kMostAdded = 15;
// The standard edition's colour of the panels: a light blue.
constexpr ui::Color kStandardColour = 16746240;

// Texts of the window's own numbers.
constexpr int kOtherClient = 9470;
// With kOtherClient, it forms the refusal that PrenosClick hands to stillShown; kListFull is shown
// when composed_ can take no more.
constexpr int kOtherDetection = 9471;
constexpr int kListFull = 9472;

// Designed geometry at 96 pixels per inch. With ScaleWindows.dat the window shrinks to 75 pixels
// per inch and then fits the 530 pixels high window of the small screens. The left list's 35 rows
// have a relevance picture each beside them.
constexpr int kDesignedWidth = 1044;
constexpr int kDesignedHeight = 628;
constexpr int kLeftColumn = 112;
constexpr int kHeaderHeight = 46;
constexpr int kListLeft = 116, kListTop = 48, kListWidth = 232;
constexpr int kRowPitch = 16;
constexpr int kPicturesLeft = 350, kPicturesWidth = 306;
constexpr int kRightWidth = 384, kRightHeight = 198;
constexpr int kComposedWidth = 320;

// Index i of both arrays belongs to the same list (0 Komplex, 1 Detail, 2 Small); StartnacistClick
// shows page button i only when list i has a second page.
const char* const kListButtons[] = {"KomplexBtn", "DetailBtn", "SmallBtn"};
const char* const kPageButtons[] = {"KomplexBtnDwn", "DetailBtndwn", "SmallBtndwn"};
// StartClick clears all of these together.
const char* const kCountEdits[] = {"Poc_nalez", "Cas_celk", "Poc_nalez1", "Cas_celk1", "FrTyp", "FrTyp1"};
// applyColours paints these panels in one colour.
const char* const kPanels[] = {"PanelLeft", "PanelTop", "PanelPictures", "PanelRight"};

std::string picture(int k) {
  return "Image" + std::to_string(k);
}

// Creates every control at its designed 96 ppi place; layout later moves the right-hand ones to
// the actual client size, and the handlers find all controls by these names.
void buildControls(ui::Form& f) {
  f.SetClientSize(kDesignedWidth, kDesignedHeight);
  ui::FormBuilder b(f);
  auto& left = b.add<ui::Panel>("PanelLeft", {0, 0, kLeftColumn, kDesignedHeight});
  // Each list button has its "V" second-page button under it, 56 pixels per pair: Komplex at
  // 48/76, Detail at 104/132, Small at 160/188.
  for (int i = 0; i < 3; ++i) {
    b.add<ui::Button>(kListButtons[i], {8, 48 + 56 * i, 96, 26}, &left);
    b.add<ui::Button>(kPageButtons[i], {8, 76 + 56 * i, 96, 20}, &left).SetCaption("V");
  }
  // Detail's caption comes from text 1018 in FormCreate.
  f.get<ui::Button>("KomplexBtn").SetCaption("Komplex");
  f.get<ui::Button>("SmallBtn").SetCaption("Small");
  // Tall enough for its thumb to show which order is on: the label beside it is the one in force.
  auto& order = b.scroll("Prepinac", {8, 214, 17, 62}, 1, 1, 2, &left);
  // The range is 1..2, starting at 1: position 1 keeps the order as read, and position 2 makes
  // PrepinacChange reorder by frequency.
  order.SetOrientation(ui::Orientation::Vertical);
  b.label("PrepinacRelevance", {28, 218, 80, 16}, &left);
  b.label("PrepinacSekvence", {28, 256, 80, 16}, &left);
  b.label("CountLabel", {8, 284, 100, 16}, &left);
  b.label("CountLabel2", {8, 300, 100, 16}, &left);
  b.display("Poc_nalez", {8, 318, 60, 21}, &left);
  b.label("MinutesLabel", {8, 350, 100, 16}, &left);
  b.label("MinutesUnit", {8, 366, 100, 16}, &left);
  b.display("Cas_celk", {8, 384, 60, 21}, &left);
  // The font-size scroll bar and its label stay hidden until ErrorText ("*") is clicked;
  // storeFontSize hides them again.
  b.label("VelPismFr_Popis", {8, 540, 40, 20}, &left).Hide();
  b.scroll("VelPismFr", {8, 562, 96, 17}, kDefaultListFont, 5, 14, &left).Hide();
  b.add<ui::Button>("ErrorText", {8, 598, 22, 22}, &left).SetCaption("*");

  // The header runs from the left column to the pictures' right edge: 350 + 306 − 112 = 544 pixels
  // wide.
  auto& top = b.add<ui::Panel>("PanelTop",
                               {kLeftColumn, 0, kPicturesLeft + kPicturesWidth - kLeftColumn, kHeaderHeight});
  b.display("FrTyp", {4, 4, 110, 21}, &top);
  b.display("FrTyp1", {120, 4, 140, 21}, &top);
  b.add<ui::ListBox>("Frequency5", {266, 3, 272, 22}, &top);
  b.label("ColumnFrequency", {4, 28, 94, 16}, &top);
  b.label("ColumnTime", {100, 28, 80, 16}, &top);

  // Its height is kPageRows rows of 16 pixels plus 4; with the 35 rows that is 564 pixels at
  // design size.
  b.add<ui::ListBox>("Frequency", {kListLeft, kListTop, kListWidth, editor::kPageRows * kRowPitch + 4});
  auto& pictures = b.add<ui::Panel>(
      "PanelPictures", {kPicturesLeft, kHeaderHeight, kPicturesWidth, kDesignedHeight - kHeaderHeight});
  // Picture k starts at 48 − 46 + 2 + 16·(k − 1) inside PanelPictures, so picture 1 is at 4 and
  // picture 35 at 548.
  for (int k = 1; k <= editor::kPageRows; ++k)
    b.add<ui::Image>(picture(k),
                     {4, kListTop - kHeaderHeight + 2 + kRowPitch * (k - 1), kPicturesWidth - 8, kRowPitch},
                     &pictures);

  // layout keeps ">>" 380 pixels from the right edge at 96 ppi.
  b.add<ui::Button>("vlozit", {kDesignedWidth - kRightWidth + 4, kListTop, 44, 28}).SetCaption(">>");
  b.add<ui::ListBox>("Frequency1", {kDesignedWidth - kComposedWidth - 8, kListTop, kComposedWidth, 380});

  // Anchored to the bottom-right corner; layout places it again on every resize.
  auto& right = b.add<ui::Panel>("PanelRight", {kDesignedWidth - kRightWidth, kDesignedHeight - kRightHeight,
                                                kRightWidth, kRightHeight});
  b.add<ui::Button>("Entropy", {56, 8, 124, 26}, &right);
  b.add<ui::CheckBox>("ZEntropie", {56, 40, 160, 20}, &right);
  b.label("CountLabel1", {244, 6, 66, 16}, &right);
  b.label("CountLabel12", {244, 22, 66, 16}, &right);
  b.display("Poc_nalez1", {244, 40, 60, 21}, &right);
  b.label("MinutesLabel1", {314, 6, 66, 16}, &right);
  b.label("MinutesUnit1", {314, 22, 66, 16}, &right);
  b.display("Cas_celk1", {314, 40, 60, 21}, &right);
  b.label("PricistLabel", {56, 80, 24, 16}, "+", &right);
  // pricist runs from 0 to kMostAdded, starting at 0; pricistChange echoes its position into
  // Kolikmin.
  b.scroll("pricist", {80, 80, 180, 17}, 0, 0, kMostAdded, &right);
  b.label("Kolikmin", {266, 80, 28, 16}, "0", &right);
  b.label("PricistUnit", {296, 80, 40, 16}, &right);
  b.add<ui::Button>("Samazat1", {184, 116, 92, 26}, &right);
  b.add<ui::Button>("Smazat", {284, 116, 92, 26}, &right);
  b.add<ui::Button>("Prenos", {56, 158, 124, 32}, &right);
  b.add<ui::Button>("Konec", {284, 158, 92, 32}, &right);

  // Invisible buttons that act as subroutines: code runs them by clicking them by name.
  for (const char* name : {"Start", "Startnacist", "Vypln", "VyplnDown", "VynulObr"})
    b.hidden<ui::Button>(name);
  core::addWaitHelper(f);
}

}  // namespace

// values_ answers moduleValue by name; pocetexport and casyexport are computed from composed_ at
// each lookup rather than stored.
TForm17::TForm17(ui::Application& app, core::Session& session, core::MainWindowState main)
    : ui::Form(app, "Form17"),
      session_(session),
      main_(std::move(main)),
      values_{
          ui::valueRow("Languagem", Languagem),
          ui::valueRow("ScaleFontTXT", ScaleFontTXT),
          ui::valueRow("ScaleFontTXTSec", ScaleFontTXTSec),
          ui::valueRow("Aktz", Aktz),
          ui::valueRow("DatumKleint", DatumKleint),
          ui::valueRow("Druhmereni", Druhmereni),
          ui::valueRow("pocet", pocet),
          ui::valueRow("casy", casy),
          ui::valueRow("UpDownUper", UpDownUper),
          ui::valueRow("Pozadavek", Pozadavek),
          ui::valueRow("Pozadaveksmaz", Pozadaveksmaz),
          {"pocetexport", [this] { return ui::moduleText(composed_.count()); }},
          {"casyexport", [this] { return ui::moduleText(composed_.minutes()); }},
      } {
  // ui::wire connects handlers to controls by name, so the controls are built first.
  buildControls(*this);
  // The empty name with ui::Event::Resize binds FormResize to the form itself.
  ui::wire(*this, {
                      {"Start", &TForm17::StartClick},
                      {"Startnacist", &TForm17::StartnacistClick},
                      {"Vypln", &TForm17::VyplnClick},
                      {"VyplnDown", &TForm17::VyplnDownClick},
                      {"VynulObr", &TForm17::VynulObrClick},
                      {"KomplexBtn", &TForm17::KomplexBtnClick},
                      {"DetailBtn", &TForm17::DetailBtnClick},
                      {"SmallBtn", &TForm17::SmallBtnClick},
                      {"KomplexBtnDwn", &TForm17::KomplexBtnDwnClick},
                      {"DetailBtndwn", &TForm17::DetailBtndwnClick},
                      {"SmallBtndwn", &TForm17::SmallBtndwnClick},
                      {"Prepinac", &TForm17::PrepinacChange},
                      {"Frequency", &TForm17::FrequencyClick},
                      {"Frequency1", &TForm17::Frequency1Click},
                      {"vlozit", &TForm17::vlozitClick},
                      {"Samazat1", &TForm17::Samazat1Click},
                      {"Smazat", &TForm17::SmazatClick},
                      {"Prenos", &TForm17::PrenosClick},
                      {"Konec", &TForm17::KonecClick},
                      {"Entropy", &TForm17::EntropyClick},
                      {"ZEntropie", &TForm17::ZEntropieClick},
                      {"pricist", &TForm17::pricistChange},
                      {"VelPismFr", &TForm17::VelPismFrChange},
                      {"ErrorText", &TForm17::ErrorTextClick},
                      {"", &TForm17::FormResize, ui::Event::Resize},
                  });
}

// Languagem is copied from the session only in FormCreate, so texts asked for before that come in
// language 0.
std::string TForm17::FATisk(int volba) const {
  return core::FATisk(kModule, volba, Languagem);
}

std::string TForm17::moduleValue(const std::string& name) const {
  return values_.lookup(name);
}

void TForm17::FormCreate() {
  if (core::settings::exists("ScaleWindows.dat")) {
    ScaleForPPI(75);
    // Height 530 and width 1.57 times that, less the frame and title of the window.
    SetClientSize(static_cast<int>(530 * 1.57) - 16, 530 - 39);
  }
  CentreOnScreen();
  Languagem = session_.Languagem;
  applyColours();

  // The editor reads the shared font sizes again, with its own default, for the whole program.
  session_.rereadFontSizes(8);
  ScaleFontTXT = session_.ScaleFontTXT;
  ScaleFontTXTSec = session_.ScaleFontTXTSec;
  // Buttons, labels and check boxes take ScaleFontTXT, edits and list boxes take ScaleFontTXTSec,
  // and other kinds keep their size.
  for (ui::Control* c : controls()) {
    switch (c->kind()) {
      case ui::Kind::Button:
      case ui::Kind::Label:
      case ui::Kind::CheckBox:
        c->SetFontSize(ScaleFontTXT);
        break;
      case ui::Kind::Edit:
      case ui::Kind::ListBox:
        c->SetFontSize(ScaleFontTXTSec);
        break;
      default:
        break;
    }
  }
  // The left list's own size, kept by Konec and Save; the scroll bar limits it to 5..14.
  get<ui::ScrollBar>("VelPismFr").SetPosition(core::settings::readByte(kFontFile, kDefaultListFont));
  // Called directly so that the left list and its pictures take the size just read.
  VelPismFrChange();

  SetCaption("EDIT");
  // Maps control names to text numbers; the left and right count labels share the same numbers,
  // for example 1001 for both CountLabel and CountLabel1.
  static const ui::TextTable texts = {
      {"Prenos", 48},
      {"CountLabel", 1001},
      {"CountLabel2", 1002},
      {"MinutesLabel", 1003},
      {"CountLabel1", 1001},
      {"CountLabel12", 1002},
      {"MinutesLabel1", 1003},
      {"ColumnTime", 1005},
      {"PrepinacRelevance", 1006},
      {"PrepinacSekvence", 1007},
      {"Konec", 1008},
      {"Smazat", 1010},
      {"ZEntropie", 1011},
      {"Entropy", 1012},
      {"Samazat1", 1013},
      {"DetailBtn", 1018},
  };
  ui::applyTexts(*this, texts, [this](int n) { return FATisk(n); });
  // The minutes' unit without the blank the lists put before it.
  std::string minutes = FATisk(16);
  // On an all-blank text, find_first_not_of returns npos and erase(0, npos) empties it.
  minutes.erase(0, minutes.find_first_not_of(' '));
  for (const char* name : {"MinutesUnit", "MinutesUnit1", "PricistUnit"})
    get<ui::Label>(name).SetCaption(minutes);
  // Starts with kHz; showPage switches it to Hz for the Small list.
  get<ui::Label>("ColumnFrequency").SetCaption(FATisk(1004) + " kHz");
  // While unchecked, Startnacist reads detection 1 rather than the one Form1 asks for.
  get<ui::CheckBox>("ZEntropie").SetChecked(false);
  // Fits the controls to the client size, which ScaleWindows.dat may just have changed.
  layout();
}

void TForm17::applyColours() {
  // Koruvela, or VVnvt.DLL present, gives teal, otherwise the standard colour; with DarkColor.dat
  // these become gray and navy. With GlobalSetting.dll, a nonzero session colour overrides the
  // panels, another overrides both lists, and zero means no override.
  const bool dark = core::settings::exists("DarkColor.dat");
  ui::Color panels;
  if (session_.koruvelaLG() || core::settings::exists("VVnvt.DLL"))
    panels = dark ? ui::clGray : ui::clTeal;
  else
    panels = dark ? ui::clNavy : kStandardColour;
  if (core::settings::exists("GlobalSetting.dll")) {
    if (session_.WindowsColorT != 0) panels = session_.WindowsColorT;
    if (session_.FrekvencyColor1T != 0)
      for (const char* name : {"Frequency", "Frequency1"}) get(name).SetColor(session_.FrekvencyColor1T);
  }
  for (const char* name : kPanels) get(name).SetColor(panels);
}

void TForm17::FormResize() {
  layout();
}

// The left side keeps its place; the composed list and the controls below it keep theirs from the
// right edge.
void TForm17::layout() {
  // density is 1 at 96 ppi; at 75 ppi it is 0.78125, so px(384) gives 300.
  const double density = PixelsPerInch() / 96.0;
  auto px = [density](int designed) { return static_cast<int>(sys::Round(designed * density)); };
  const int W = ClientWidth();
  const int H = ClientHeight();
  get("PanelLeft").SetBounds(0, 0, px(kLeftColumn), H);
  auto& list = get("Frequency");
  auto& top = get("PanelTop");
  // The column captions stand over the left list's columns.
  const int captions = list.Left() - top.Left();
  get("ColumnFrequency").SetLeft(captions);
  get("ColumnTime").SetLeft(captions + px(100));

  auto& right = get("PanelRight");
  // PanelRight follows the right and bottom edges and is placed before Frequency1, whose height
  // runs down to 6 pixels above PanelRight's top.
  right.SetBounds(W - px(kRightWidth), H - px(kRightHeight), px(kRightWidth), px(kRightHeight));
  // The count captions 140 and 70 pixels from the right edge, the two delete buttons 200 and 100.
  for (const char* name : {"CountLabel1", "CountLabel12", "Poc_nalez1"})
    get(name).SetLeft(px(kRightWidth - 140));
  for (const char* name : {"MinutesLabel1", "MinutesUnit1", "Cas_celk1"})
    get(name).SetLeft(px(kRightWidth - 70));
  get("Samazat1").SetLeft(px(kRightWidth - 200));
  get("Smazat").SetLeft(px(kRightWidth - 100));
  get("Frequency1")
      .SetBounds(W - px(kComposedWidth + 8), list.Top(), px(kComposedWidth),
                 right.Top() - px(6) - list.Top());
  get("vlozit").SetLeft(W - px(kRightWidth - 4));
  // The pictures depend on the list's final position and font, so they are placed last.
  placePictures();
}

// One picture beside each row of the left list, as high as the rows are at the list's font; a
// picture whose row lies below the list's lower edge is not shown.
void TForm17::placePictures() {
  const auto& list = get("Frequency");
  const auto& panel = get("PanelPictures");
  const int pitch = editor::rowPitch(list.FontSize());
  // At design size, first = 48 − 46 + 1 = 3 and bottom = 48 + 564 − 46 − 1 = 565. A pitch of 17
  // puts picture 33 at 547..564, which is shown, and picture 34 at 564..581, which is hidden.
  const int first = list.Top() - panel.Top() + 1;
  const int bottom = list.Top() + list.Height() - panel.Top() - 1;
  for (int k = 1; k <= editor::kPageRows; ++k) {
    auto& image = get(picture(k));
    const int top = first + (k - 1) * pitch;
    image.SetBounds(image.Left(), top, image.Width(), pitch);
    image.SetVisible(top + pitch <= bottom);
  }
}

// --- Opening, loading ------------------------------------------------------------------------------

void TForm17::StartClick() {
  // Works while hidden: clears both lists, the count edits and composed_, resets both picks,
  // reloads through Startnacist, then shows itself.
  Hide();
  core::loadEditionIcon(*this, session_.koruvelaLG());
  applyColours();
  for (const char* name : {"Frequency", "Frequency1"}) get<ui::ListBox>(name).Clear();
  for (const char* name : kCountEdits) get<ui::Edit>(name).Clear();
  composed_.clear();
  // -1 stands for no pick; vlozitClick ignores it until a row of the left list is clicked.
  Pozadavek = -1;
  Pozadaveksmaz = -1;
  // Clicking the hidden button runs StartnacistClick.
  get<ui::Button>("Startnacist").Click();
  Show();
}

void TForm17::StartnacistClick() {
  auto& date = get<ui::ListBox>("Frequency5");
  date.Clear();
  shown_.clear();
  DatumKleint.clear();
  // Without a client nothing of the last one stays on show.
  loaded_ = {};
  // The results file name comes from Form1's PRSAdresaData edit; when it is empty or the file is
  // missing, loaded_ stays empty and the composed list is cleared.
  const std::string results = ui::control<ui::Edit>(app(), "Form1", "PRSAdresaData").Text();
  if (!results.empty() && sys::FileExists(results)) {
    records::ResultsStore& s = main_.store();
    long long slot = 1;
    // With ZEntropie checked, the detection comes from Form1's PRSKamKoukam, or from AKTt[0][1]
    // when that text is empty; unchecked, it is always detection 1.
    if (get<ui::CheckBox>("ZEntropie").Checked()) {
      const std::string requested = ui::control<ui::Edit>(app(), "Form1", "PRSKamKoukam").Text();
      slot = requested.empty() ? s.Klientdata.AKTt[0][1] : sys::StrToInt(requested);
    }
    // A slot outside 1..kSlots throws before VHL or Vdatum is indexed; for example, PRSKamKoukam
    // "0" throws.
    if (slot < 1 || slot > records::kSlots) throw std::out_of_range("Range check error");
    Aktz = static_cast<int>(slot);
    loaded_ = editor::loadLists(s.Klientdata.VHL[static_cast<std::size_t>(Aktz - 1)]);
    DatumKleint = sys::DateToStr(s.Klientdata.Vdatum[static_cast<std::size_t>(Aktz - 1)]);
    if (DatumKleint.size() > 40) DatumKleint.resize(40);
    // shown_ records the client and detection so that PrenosClick can later check the main window
    // still holds them.
    shown_.show(main_, Aktz);
  } else {
    // Nor the programs composed from it: there is no client to hand them to.
    SmazatClick();
  }
  // vysledky_ starts as an unordered copy; PrepinacChange copies it again from loaded_ each time.
  vysledky_ = loaded_;
  Druhmereni = editor::kMainList;
  date.Add(FATisk(1031) + " " + FATisk(1032) + DatumKleint);
  // The Detail buttons appear only when detailChoice is at least 1.
  const bool detail = editor::detailChoice(vysledky_) >= 1;
  for (const char* name : {"DetailBtn", "DetailBtndwn"}) get(name).SetVisible(detail);
  for (int i = 0; i < 3; ++i)
    get(kPageButtons[i]).SetVisible(editor::hasSecondPage(vysledky_[static_cast<std::size_t>(i)]));
  get<ui::Button>("KomplexBtn").Click();
}

// --- The left list ---------------------------------------------------------------------------------

void TForm17::chooseList(int list, bool firstPage) {
  Druhmereni = list;
  // Set to the relevance order and back, so that the new list is ordered too.
  auto& order = get<ui::ScrollBar>("Prepinac");
  // Druhmereni is set first because PrepinacChange orders shownList(), the list Druhmereni names;
  // in relevance order nothing is toggled and the list stays as last copied.
  if (order.Position() == 2) {
    order.SetPosition(1);
    order.SetPosition(2);
  }
  // The click runs VyplnClick or VyplnDownClick, showing the first or second page.
  get<ui::Button>(firstPage ? "Vypln" : "VyplnDown").Click();
}

void TForm17::KomplexBtnClick() {
  chooseList(editor::kMainList, true);
}

void TForm17::DetailBtnClick() {
  chooseList(editor::kDetailList, true);
}

void TForm17::SmallBtnClick() {
  chooseList(editor::kSmallList, true);
}

void TForm17::KomplexBtnDwnClick() {
  chooseList(editor::kMainList, false);
}

void TForm17::DetailBtndwnClick() {
  chooseList(editor::kDetailList, false);
}

void TForm17::SmallBtndwnClick() {
  chooseList(editor::kSmallList, false);
}

void TForm17::PrepinacChange() {
  // Every change starts again from the lists as read, so going back to position 1 undoes the
  // frequency order; only the shown list is reordered, and its first page is shown.
  vysledky_ = loaded_;
  if (get<ui::ScrollBar>("Prepinac").Position() == 2)
    editor::orderByFrequency(shownList(), editor::programCount(shownList()));
  get<ui::Button>("Vypln").Click();
}

void TForm17::VyplnClick() {
  showPage(true);
}

void TForm17::VyplnDownClick() {
  showPage(false);
}

void TForm17::showPage(bool firstPage) {
  // UpDownUper remembers the page so that pickedProgram maps a clicked row to the right program.
  UpDownUper = firstPage;
  const editor::EditorList& list = shownList();
  // FrTyp shows text 1018 for Detail, otherwise "Komplex:" or "Small:"; FrTyp1 shows the detail
  // name only for Detail.
  const char* heading = Druhmereni == editor::kMainList ? "Komplex:" : "Small:";
  get<ui::Edit>("FrTyp").SetText(Druhmereni == editor::kDetailList ? FATisk(1018) : heading);
  auto& detail = get<ui::Edit>("FrTyp1");
  detail.SetText(
      catalogues::FADetail(static_cast<int>(sys::Round(editor::detailChoice(vysledky_))), Languagem));
  detail.SetVisible(Druhmereni == editor::kDetailList);
  // The frequency column's caption names its unit.
  get<ui::Label>("ColumnFrequency")
      .SetCaption(FATisk(1004) + (Druhmereni == editor::kSmallList ? " Hz" : " kHz"));
  // pocet also bounds the program numbers that vlozitClick accepts.
  pocet = editor::programCount(list);
  casy = editor::programMinutes(list);
  get<ui::Edit>("Poc_nalez").SetText(sys::IntToStr(pocet));
  get<ui::Edit>("Cas_celk").SetText(sys::IntToStr(casy));
  editor::Page page = editor::pageOf(list, firstPage);
  get<ui::ListBox>("Frequency").SetItems(std::move(page.rows));
  // Every place gets its picture once: the rank of its program, or none.
  for (int k = 1; k <= editor::kPageRows; ++k)
    get<ui::Image>(picture(k)).LoadFromFile(page.pictures[static_cast<std::size_t>(k - 1)]);
}

void TForm17::VynulObrClick() {
  // Every picture gets the rank-0 picture of editor::relevancePicture.
  for (int k = 1; k <= editor::kPageRows; ++k)
    get<ui::Image>(picture(k)).LoadFromFile(editor::relevancePicture(0));
}

void TForm17::FrequencyClick() {
  const int row = get<ui::ListBox>("Frequency").ItemIndex();
  // Pozadavek is a 1-based program number in shownList, taken from the row and the page shown; no
  // selection gives -1.
  Pozadavek = row < 0 ? -1 : editor::pickedProgram(row, UpDownUper);
}

// --- The composed list -----------------------------------------------------------------------------

void TForm17::Frequency1Click() {
  const int row = get<ui::ListBox>("Frequency1").ItemIndex();
  // Counts from 1, so selecting the third row gives 3.
  Pozadaveksmaz = row < 0 ? -1 : row + 1;
}

void TForm17::showComposed() {
  get<ui::Edit>("Poc_nalez1").SetText(sys::IntToStr(composed_.count()));
  get<ui::Edit>("Cas_celk1").SetText(sys::IntToStr(composed_.minutes()));
}

void TForm17::vlozitClick() {
  // Only program numbers 1..pocet pass; -1, or a pick beyond the current list's count after a list
  // switch, is ignored.
  if (Pozadavek < 1 || Pozadavek > pocet) return;
  // The export record holds 70 programs; the list stays as it is.
  if (composed_.full()) {
    app().dialogs().message(FATisk(kListFull));
    return;
  }
  // The rank is dropped; the program goes in with its frequency, its minutes and the unit code of
  // the list shown.
  const auto& [frequency, minutes, rank] = shownList()[static_cast<std::size_t>(Pozadavek - 1)];
  composed_.add(frequency, minutes, editor::unitCode(Druhmereni));
  // Only the new row is appended, then the count and minutes are redrawn.
  get<ui::ListBox>("Frequency1").Add(composed_.rows().back());
  showComposed();
  // Reset so that a second ">>" click adds nothing until a new row is picked.
  Pozadavek = -1;
}

void TForm17::Samazat1Click() {
  // When remove refuses the number, nothing is redrawn; on success, the list is rebuilt from
  // composed_.rows().
  if (!composed_.remove(Pozadaveksmaz)) return;
  get<ui::ListBox>("Frequency1").SetItems(composed_.rows());
  showComposed();
  Pozadaveksmaz = -1;
}

void TForm17::SmazatClick() {
  // Startnacist also calls this when no client is open.
  get<ui::ListBox>("Frequency1").Clear();
  for (const char* name : {"Poc_nalez1", "Cas_celk1"}) get<ui::Edit>(name).Clear();
  composed_.clear();
}

// --- Save, close ---------------------------------------------------------------------------------

void TForm17::storeFontSize() {
  const int size = get<ui::ScrollBar>("VelPismFr").Position();
  // The default size removes the file rather than storing it, so a missing file and size 8 mean
  // the same; size 10 writes one byte, 10.
  if (size == kDefaultListFont)
    core::settings::remove(kFontFile);
  else
    core::settings::writeByte(kFontFile, static_cast<std::uint8_t>(size));
  for (const char* name : {"VelPismFr", "VelPismFr_Popis"}) get(name).Hide();
}

void TForm17::PrenosClick() {
  // Programs of a detection the main window no longer holds are not handed on: nothing is written.
  const core::WriteRefusal refusal{FATisk(kOtherClient), FATisk(kOtherDetection), {}, {}};
  // The check matters only when there is something to save; with an empty list, only the font size
  // is stored.
  if (composed_.count() >= 1 && !shown_.stillShown(app(), main_, refusal)) return;
  storeFontSize();
  if (composed_.count() < 1) return;
  auto& save = get<ui::Button>("Prenos");
  save.Hide();
  // ScopeExit shows Save again however the method leaves, including through an exception from the
  // write.
  sys::ScopeExit showSave([&save] { save.Show(); });

  // A failed write ends here with the error box naming the file: no export, no therapy, and the
  // window keeps the list for another try.
  records::writeExport(kExportFile,
                       editor::exportRecord(composed_, get<ui::ScrollBar>("pricist").Position()));
  // Form1 is told to export only after the wait for the file.
  core::waitForFile(*this, kExportFile);
  ui::control<ui::CheckBox>(app(), "Form1", "UlozenoOK").SetChecked(false);
  ui::clickIfPresent(app(), "Form1", "Export");
  Close();
  // The window closes first; when dBlc2.dat exists, the therapy is not started.
  if (!core::settings::exists("dBlc2.dat")) ui::clickIfPresent(app(), "Form1", "Therapytlac");
}

void TForm17::KonecClick() {
  // Closes without handing on the composed list but keeps the font size.
  storeFontSize();
  Close();
}

// --- Other controls --------------------------------------------------------------------------------

void TForm17::EntropyClick() {
  ui::clickIfPresent(app(), "Form1", "Antropie");
}

void TForm17::ZEntropieClick() {
  // Toggling reloads, switching between detection 1 and the one Form1 asks for.
  get<ui::Button>("Startnacist").Click();
}

void TForm17::pricistChange() {
  get<ui::Label>("Kolikmin").SetCaption(sys::IntToStr(get<ui::ScrollBar>("pricist").Position()));
}

void TForm17::VelPismFrChange() {
  const int size = get<ui::ScrollBar>("VelPismFr").Position();
  auto& label = get<ui::Label>("VelPismFr_Popis");
  label.SetCaption(sys::IntToStr(size));
  // The size applies to its label, the left list and, through placePictures, the pictures' row
  // heights.
  label.SetFontSize(size);
  get("Frequency").SetFontSize(size);
  placePictures();
}

void TForm17::ErrorTextClick() {
  // The "*" button is the only way to reveal the font-size controls.
  for (const char* name : {"VelPismFr", "VelPismFr_Popis"}) get(name).Show();
}

}  // namespace views
