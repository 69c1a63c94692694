/*
 * Shows the preparation lists of one detection: product lines or their compact view, supplements,
 * vegetotest items, own preparations, vitamins, burdens and pathogens. Each list is filled from
 * the working arrays of the main window's store through the list fills, and a click on a markable
 * row toggles its mark through marks.cpp. VyplnPrepClick is the entry point: it reads the files
 * (NactSoubClick), takes the detection from the main window or the stored record, sets d_ and runs
 * every fill. Several fills also click the matching hidden button of Form4 and Form26. The Limit*
 * members record each list's separator row and can be read by name through moduleValue; layout
 * spreads any room the window gains over the name columns and the gaps.
 */
#include "preparations/preparations_window.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "core/catalogue.h"
#include "core/session.h"
#include "core/settings_files.h"
#include "core/wait_helper.h"
#include "core/window_look.h"
#include "preparations/column_widths.h"
#include "preparations/marks.h"
#include "sys/datetime.h"
#include "sys/errors.h"
#include "sys/files.h"
#include "sys/numbers.h"
#include "sys/paths.h"
#include "sys/scope_exit.h"
#include "sys/text_file.h"
#include "ui/application.h"
#include "ui/form_builder.h"
#include "ui/services.h"
#include "ui/window_links.h"

namespace preparations {

namespace {

constexpr const char* kModule = "Unit5";
// The standard edition's colours of this window: light blue, blue when dark.
constexpr ui::Color kStandardColour = 0xFF8080;

// Designed geometry at 96 pixels per inch.
constexpr int kMargin = 8;
// The client area buildControls starts from; FormCreate then sets the real width.
constexpr int kDesignedWidth = 1000;
constexpr int kDesignedHeight = 600;
constexpr int kSwitchSpacing = 3;  // between the sort switch and the supplements
// Designed widths of the columns; the product-line lists' height of the whole product column's.
constexpr int kProductWidth = 320, kProductPercentWidth = 62, kProductLinesHeight = 150, kProductHeight = 470;
constexpr int kSupplementWidth = 180, kOwnWidth = 160, kVitaminWidth = 200;
constexpr int kBurdenWidth = 170, kBurdenPercentWidth = 50, kPathogenWidth = 160;
// Where the longest names of a list read whole at the designed font (the catalogues' longest
// supplement, vitamin, product with its line; names from the practitioner's own files vary).
constexpr int kProductWanted = 440, kSupplementWanted = 310, kOwnWanted = 240, kVitaminWanted = 240;
constexpr int kPathogenWanted = 240;

// FormCreate sets these buttons to the first text font size; the lists in kLists and the two
// heading fields take the second.
constexpr const char* kButtons[] = {"PrapPrepinac", "Zavrit"};
constexpr const char* kLists[] = {"FrequencyPckPrep", "Frequency6",    "Frequency7",  "Frequency9",
                                  "Frequency10",      "PreparatyVege", "PreparatyVL", "FrequencyVit",
                                  "Frequency3",       "Frequency4",    "Patogeny"};
// When GlobalSetting.dll exists, these take the session's first or second list colour; a colour of
// 0 keeps the window look.
constexpr const char* kFirstColourLists[] = {"Patogeny",    "Frequency10", "FrequencyVit", "PreparatyVege",
                                             "PreparatyVL", "Frequency3",  "Frequency4"};
constexpr const char* kSecondColourControls[] = {"FrequencyPckPrep", "Frequency9", "Frequency6",
                                                 "Frequency7",       "Edit3",      "Edit4"};
// Hidden buttons that run the fills when clicked, by this window or by others; the constructor
// wires each one to the handler of the same name.
constexpr const char* kSubroutines[] = {
    "VyplnPrep",        "NactSoub",       "ButtFr6",      "ButtFr10",         "ButtFrPreparaty",
    "ButtVegetotest",   "ButtFrVit",      "VyplnPckPrep", "VyplnPckPrepDole", "VyplnPrepSec",
    "VyplnPrepSecDole", "SeradPreparaty", "SeradProcenta"};

// Refusals of a mark for a client or a detection the window no longer shows.
constexpr int kOtherClient = 9430;
constexpr int kOtherDetection = 9431;

// The lists a click marks, each with the refill that shows the new mark.
constexpr MarkableList kMarkableLists[] = {
    {"Frequency10", supplementRowMark, MarkFile::Results, "ButtFr10"},
    {"Frequency6", productLineRowMark, MarkFile::Results, "ButtFr6"},
    {"FrequencyVit", vitaminRowMark, MarkFile::Results, "ButtFrVit"},
    {"PreparatyVege", vegetotestRowMark, MarkFile::Results, "ButtVegetotest"},
    {"PreparatyVL", ownPreparationRowMark, MarkFile::Pathogens, "ButtFrPreparaty"},
};

constexpr const char* kPreparationNames = "C:\\WooFqDaz9\\Preparat.txt";
constexpr const char* kPathogenNames = "C:\\WooFqDaz9\\Patgn0.txt";

// Places every control at its designed spot in a 1000×600 client area; layout later moves and
// sizes the controls for the real size and pixel density.
void buildControls(ui::Form& f) {
  f.SetClientSize(kDesignedWidth, kDesignedHeight);
  ui::FormBuilder b(f);
  b.display("Edit3", {kMargin, 6, 250, 21});
  b.display("Edit4", {262, 6, 160, 21});

  b.add<ui::ListBox>("FrequencyPckPrep", {kMargin, 32, kProductWidth, kProductHeight});
  // The names list is 320 - 62 = 258 wide and the percentages start at 8 + 258 = 266, so together
  // they cover the width of the compact list above.
  b.add<ui::ListBox>("Frequency6", {kMargin, 32, kProductWidth - kProductPercentWidth, kProductLinesHeight});
  b.add<ui::ListBox>("Frequency7", {266, 32, kProductPercentWidth, kProductLinesHeight});
  b.add<ui::ListBox>("Frequency9", {kMargin, 186, kProductWidth, 316});
  b.add<ui::Button>("PrapPrepinac", {kMargin, 562, 64, 26}).SetCaption("VV");

  b.label("PopPrep1", {334, 32, 17, 16}, "V");
  // The sort switch: position 0 selects score order (see PrepinacPrepChange).
  auto& sort = b.scroll("PrepinacPrep", {334, 48, 17, 496}, 0, 0, 1);
  sort.SetOrientation(ui::Orientation::Vertical);
  b.label("PopPrep2", {334, 544, 17, 16}, "=");
  b.add<ui::ListBox>("Frequency10", {354, 32, kSupplementWidth, 528});
  b.add<ui::ListBox>("PreparatyVege", {539, 32, kOwnWidth, 264});
  b.add<ui::ListBox>("PreparatyVL", {539, 296, kOwnWidth, 264});
  b.add<ui::ListBox>("FrequencyVit", {704, 32, kVitaminWidth, 528});
  // Vitamins, burdens and pathogens start at the same designed spot; layout places the shown ones
  // side by side.
  b.add<ui::ListBox>("Frequency3", {704, 32, kBurdenWidth, 528});
  b.add<ui::ListBox>("Frequency4", {874, 32, kBurdenPercentWidth, 528});
  b.add<ui::ListBox>("Patogeny", {704, 32, kPathogenWidth, 528});
  // Names in the first list, their percentages in the second, row for row: they scroll as one,
  // so that a name always stands beside its own value.
  for (const auto& [names, values] :
       {std::pair{"Frequency6", "Frequency7"}, std::pair{"Frequency3", "Frequency4"}})
    f.get<ui::ListBox>(names).ScrollWith(f.get<ui::ListBox>(values));
  // All information buttons start at one spot; layout moves each one under its list.
  for (const char* name :
       {"IPrepPrep", "IPrepPrepPrep", "IVitMiner", "IZateze", "IPatogeny", "IPreparatyVege"})
    b.add<ui::Button>(name, {kMargin, 562, 24, 24}).SetCaption("i");
  b.add<ui::Button>("Zavrit", {900, 562, 92, 26});

  for (const char* name : kSubroutines) b.hidden<ui::Button>(name);
  core::addWaitHelper(f);
}

int right(const ui::Control& c) {
  return c.Left() + c.Width();
}
int bottom(const ui::Control& c) {
  return c.Top() + c.Height();
}

}  // namespace

// values_ answers the names other windows ask for with these members through moduleValue; "Aktz"
// answers with d_, the shown detection counted from 1.
TForm5::TForm5(ui::Application& app, core::Session& session, core::MainWindowState main)
    : ui::Form(app, "Form5"),
      session_(session),
      main_(std::move(main)),
      values_{
          ui::valueRow("Languagem", Languagem),
          ui::valueRow("Limit", Limit),
          ui::valueRow("LimitPrep", LimitPrep),
          ui::valueRow("LimitVit", LimitVit),
          ui::valueRow("LimitVZAT1", LimitVZAT1),
          ui::valueRow("LimitVZAT2", LimitVZAT2),
          ui::valueRow("LimitPrepPrep", LimitPrepPrep),
          ui::valueRow("PrepPrepProc", PrepPrepProc),
          ui::valueRow("SirkaForm5", SirkaForm5),
          ui::valueRow("ScaleFontTXT", ScaleFontTXT),
          ui::valueRow("ScaleFontTXTSec", ScaleFontTXTSec),
          ui::valueRow("Aktz", d_),
      } {
  // The controls must exist before wire binds handlers to them by name; the entry with an empty
  // name binds FormResize to the form's resize event.
  buildControls(*this);
  ui::wire(*this, {
                      {"VyplnPrep", &TForm5::VyplnPrepClick},
                      {"NactSoub", &TForm5::NactSoubClick},
                      {"ButtFr6", &TForm5::ButtFr6Click},
                      {"ButtFr10", &TForm5::ButtFr10Click},
                      {"ButtFrPreparaty", &TForm5::ButtFrPreparatyClick},
                      {"ButtVegetotest", &TForm5::ButtVegetotestClick},
                      {"ButtFrVit", &TForm5::ButtFrVitClick},
                      {"VyplnPckPrep", &TForm5::VyplnPckPrepClick},
                      {"VyplnPckPrepDole", &TForm5::VyplnPckPrepDoleClick},
                      {"VyplnPrepSec", &TForm5::VyplnPrepSecClick},
                      {"VyplnPrepSecDole", &TForm5::VyplnPrepSecDoleClick},
                      {"SeradPreparaty", &TForm5::SeradPreparatyClick},
                      {"SeradProcenta", &TForm5::SeradProcentaClick},
                      {"Frequency10", &TForm5::Frequency10Click},
                      {"Frequency6", &TForm5::Frequency6Click},
                      {"FrequencyVit", &TForm5::FrequencyVitClick},
                      {"PreparatyVege", &TForm5::PreparatyVegeClick},
                      {"PreparatyVL", &TForm5::PreparatyVLClick},
                      {"PrapPrepinac", &TForm5::PrapPrepinacClick},
                      {"PrepinacPrep", &TForm5::PrepinacPrepChange},
                      {"Zavrit", &TForm5::ZavritClick},
                      {"IPrepPrep", &TForm5::IPrepPrepClick},
                      {"IPrepPrepPrep", &TForm5::IVitMinerClick},
                      {"IVitMiner", &TForm5::IVitMinerClick},
                      {"IPreparatyVege", &TForm5::IPreparatyVegeClick},
                      {"IZateze", &TForm5::IZatezeClick},
                      {"IPatogeny", &TForm5::IPatogenyClick},
                      {"", &TForm5::FormResize, ui::Event::Resize},
                  });
}

std::string TForm5::FATisk(int volba) const {
  return core::FATisk(kModule, volba, Languagem);
}

std::string TForm5::moduleValue(const std::string& name) const {
  return values_.lookup(name);
}

// Marks on, this window's module, the full range of each list and the standard name rule.
FillOptions TForm5::options() const {
  return {Languagem, Limit, true, kModule};
}

// The working findings of the shown detection; valid only once VyplnPrepClick has set d_ to
// 1..kSlots.
FindingSlot& TForm5::zat() const {
  return store().VVZAT[static_cast<std::size_t>(d_ - 1)];
}

bool TForm5::ownListsShown() const {
  return get("PreparatyVege").Visible() || get("PreparatyVL").Visible();
}

void TForm5::FormCreate() {
  Languagem = session_.Languagem;
  // The limit the start-up has just read from datLimit.dat (80 without it): a damaged file is
  // reported once, not again by every window that reads it.
  Limit = session_.Limit;
  session_.rereadFontSizes(8);
  ScaleFontTXT = session_.ScaleFontTXT;
  ScaleFontTXTSec = session_.ScaleFontTXTSec;
  for (const char* name : kButtons) get(name).SetFontSize(ScaleFontTXT);
  for (const char* name : kLists) get(name).SetFontSize(ScaleFontTXTSec);
  for (const char* name : {"Edit3", "Edit4"}) get(name).SetFontSize(ScaleFontTXTSec);

  // ScaleWindows.dat selects the small window: scaled to 75 pixels per inch, with a client height
  // of 530 - 39 = 491.
  const bool small = core::settings::exists("ScaleWindows.dat");
  if (small) ScaleForPPI(75);
  for (const char* name :
       {"Patogeny", "IPatogeny", "PreparatyVL", "IPrepPrepPrep", "PreparatyVege", "IPreparatyVege"})
    get(name).Hide();
  const bool pathogens = core::settings::exists("DBlockPtg.dat");
  const bool ownPreparations = core::settings::exists("Preparat.txt");
  const bool vegetotest = core::settings::exists("datvegeTXT.dat");
  // The width is a multiple of the supplement column: 5.5 with no optional list, 6.4 with one
  // kind, 7.4 with pathogens and another one. For example, at 96 pixels per inch 180 × 6.4 = 1152;
  // at 144, Round(180 × 1.5) = 270 and 270 × 7.4 = 1998.
  double factor = 5.5;
  if (pathogens && (ownPreparations || vegetotest))
    factor = 7.4;
  else if (pathogens || ownPreparations || vegetotest)
    factor = 6.4;
  if (pathogens)
    for (const char* name : {"Patogeny", "IPatogeny"}) get(name).Show();
  if (ownPreparations)
    for (const char* name : {"PreparatyVL", "IPrepPrepPrep"}) get(name).Show();
  if (vegetotest)
    for (const char* name : {"PreparatyVege", "IPreparatyVege"}) get(name).Show();
  // Of the designed width: the layout may already have widened the list.
  const int width =
      static_cast<int>(sys::Round(factor * sys::Round(kSupplementWidth * PixelsPerInch() / 96.0)));
  // SirkaForm5 keeps the width the window was made with; layout measures any growth against it.
  SirkaForm5 = width;
  SetClientSize(width, small ? 530 - 39 : ClientHeight());
  // The columns keep their room: the window grows, but never below the size it was made for.
  SetSizeable(ClientWidth(), ClientHeight());
  CentreOnScreen();

  SetCaption(FATisk(161));
  static const ui::TextTable texts = {{"Zavrit", 803}};
  ui::applyTexts(*this, texts, [this](int n) { return FATisk(n); });
  layout();
}

void TForm5::FormResize() {
  layout();
}

void TForm5::layout() {
  const double density = PixelsPerInch() / 96.0;
  auto px = [density](int designed) { return static_cast<int>(sys::Round(designed * density)); };
  auto c = [this](const char* name) -> ui::Control& { return get(name); };
  const int W = ClientWidth();
  const int H = ClientHeight();
  const int margin = px(kMargin);

  auto& heading = c("Edit3");
  const int top = bottom(heading) + px(5);
  const int buttonHeight = c("Zavrit").Height();
  // The lists take 88% of the height, less if the buttons below would not fit, but at least 60
  // designed pixels. At 600 high and 96 pixels per inch, top is 27 + 5 = 32 and the height is
  // min(528, 600 - 32 - 26 - 6 = 536) = 528. The product column is then Round(0.89 × 528) = 470
  // and the buttons stand at 32 + 528 + 2 = 562.
  const int listHeight =
      std::max(px(60), std::min(static_cast<int>(sys::Round(0.88 * H)), H - top - buttonHeight - px(6)));
  const int productHeight = static_cast<int>(sys::Round(0.89 * listHeight));
  const int buttonTop = top + listHeight + px(2);

  auto& sort = c("PrepinacPrep");
  auto& vege = c("PreparatyVege");
  auto& own = c("PreparatyVL");
  const bool ownLists = vege.Visible() || own.Visible();
  const bool pathogens = c("Patogeny").Visible();
  // The room the window has grown by goes to the lists of names first, so that names cut at the
  // designed size read whole; what they cannot use widens the gaps between the columns.
  enum Grown { kProducts, kSupplements, kOwn, kVitamins, kBurdens, kPathogens };
  auto room = [&](int designed, int wanted) { return columnRoom(px(designed), px(wanted), ScaleFontTXTSec); };
  const std::vector<ColumnRoom> rooms = {
      room(kProductWidth - kProductPercentWidth, kProductWanted - kProductPercentWidth),
      room(kSupplementWidth, kSupplementWanted),
      ownLists ? room(kOwnWidth, kOwnWanted) : ColumnRoom{},
      room(kVitaminWidth, kVitaminWanted),
      room(kBurdenWidth, kBurdenWidth),
      pathogens ? room(kPathogenWidth, kPathogenWanted) : ColumnRoom{}};
  // Before the window knows its width (a layout while it is made) nothing has grown.
  const int growth = SirkaForm5 > 0 ? std::max(0, W - SirkaForm5) : 0;
  // grownWidths hands the growth to the name columns; unused is what they did not take.
  const std::vector<int> widths = grownWidths(rooms, growth);
  int unused = growth;
  for (std::size_t i = 0; i < rooms.size(); ++i) unused -= widths[i] - rooms[i].designed;
  const double share = ownLists ? 0.2 : 0.25;
  // Each gap is 0.3 of the switch width plus a share of the unused room: a fifth with the own
  // lists shown, a quarter without. With no growth and a 17-pixel switch this is Round(5.1) = 5.
  const int gap = std::max(px(3), static_cast<int>(sys::Round(0.3 * sort.Width() + share * unused)));

  // Product lines: the "VV" view's columns above its products, or the "<<>>" list. The columns
  // grow taller with the products below them.
  auto& names = c("Frequency6");
  auto& percents = c("Frequency7");
  auto& products = c("Frequency9");
  auto& compact = c("FrequencyPckPrep");
  const int percentWidth = px(kProductPercentWidth);
  // The grown name column plus the fixed percentage column gives the product column; the compact
  // list uses all of it.
  const int productWidth = widths[kProducts] + percentWidth;
  compact.SetBounds(margin, top, productWidth, productHeight);
  // The product-line columns keep the designed proportion 150/470 of the product column, at least
  // 150 designed pixels and at most half of it. With productHeight 470 this is min(235, max(150,
  // 150)) = 150.
  const int columnsHeight =
      std::min(productHeight / 2,
               std::max(px(kProductLinesHeight), productHeight * kProductLinesHeight / kProductHeight));
  names.SetBounds(margin, top, productWidth - percentWidth, columnsHeight);
  percents.SetBounds(right(names), top, percentWidth, columnsHeight);
  // The products fill the rest of the column, so both views end at the same line.
  products.SetBounds(margin, bottom(names) + px(4), productWidth,
                     top + productHeight - bottom(names) - px(4));
  c("PrapPrepinac").SetTop(buttonTop);
  c("PrapPrepinac").SetLeft(margin);

  // The sort switch between its labels, beside the supplements.
  int x = margin + productWidth + gap;
  auto& above = c("PopPrep1");
  auto& below = c("PopPrep2");
  above.SetBounds(x, top, sort.Width(), above.Height());
  // The switch takes the list height less its two labels.
  sort.SetBounds(x, bottom(above), sort.Width(), listHeight - above.Height() - below.Height());
  below.SetBounds(x, bottom(sort), sort.Width(), below.Height());
  x += sort.Width() + px(kSwitchSpacing);

  // Places a list at x with its information button under it, then moves x past the list by one
  // gap.
  auto column = [&](const char* list, const char* info, int width) {
    auto& l = c(list);
    l.SetBounds(x, top, width, listHeight);
    if (info) c(info).SetBounds(x, buttonTop, c(info).Width(), c(info).Height());
    x = right(l) + gap;
  };
  column("Frequency10", "IPrepPrep", widths[kSupplements]);

  // Own lists: vegetotest items above own preparations when both are shown.
  if (ownLists) {
    // With both own lists shown, vegetotest takes the upper half and own preparations the lower
    // (528 splits 264 / 264); one list alone takes the full height.
    const int half = listHeight / 2;
    const bool both = vege.Visible() && own.Visible();
    vege.SetBounds(x, top, widths[kOwn], both ? half : listHeight);
    own.SetBounds(x, both ? top + half : top, widths[kOwn], both ? listHeight - half : listHeight);
    auto& vegeInfo = c("IPreparatyVege");
    auto& ownInfo = c("IPrepPrepPrep");
    vegeInfo.SetBounds(x, buttonTop, vegeInfo.Width(), vegeInfo.Height());
    // The own-preparations information button stands right of the vegetotest one when that is
    // shown, otherwise at the column's left.
    ownInfo.SetBounds(vege.Visible() ? right(vegeInfo) + px(4) : x, buttonTop, ownInfo.Width(),
                      ownInfo.Height());
    x = std::max(right(vege), right(own)) + gap;
  }
  column("FrequencyVit", "IVitMiner", widths[kVitamins]);
  auto& burdens = c("Frequency3");
  auto& burdenPercents = c("Frequency4");
  burdens.SetBounds(x, top, widths[kBurdens], listHeight);
  burdenPercents.SetBounds(right(burdens), top, px(kBurdenPercentWidth), listHeight);
  c("IZateze").SetBounds(x, buttonTop, c("IZateze").Width(), c("IZateze").Height());
  x = right(burdenPercents) + gap;
  // lastRight tracks the right edge of the last shown column, so the close button ends flush with
  // it.
  int lastRight = right(burdenPercents);
  if (pathogens) {
    column("Patogeny", "IPatogeny", widths[kPathogens]);
    lastRight = right(c("Patogeny"));
  }
  auto& close = c("Zavrit");
  close.SetBounds(lastRight - close.Width(), buttonTop, close.Width(), close.Height());
}

// --- Fills -----------------------------------------------------------------------------------

void TForm5::showList(const char* name, Rows rows) {
  showRows(get<ui::ListBox>(name), std::move(rows));
}

// The stamp holds device, inode, size, and the modification and change times in nanoseconds
// (seconds × 1000000000 + nanoseconds). An empty path or a failing stat gives the default stamp,
// which callers treat as no file.
TForm5::FileStamp TForm5::stampOf(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(sys::toHost(path).c_str(), &st) != 0) return {};
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
          static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

// Reads the lines again only when the path or the stamp changed since the last read into this
// cache. A missing file empties the cache and gives nullptr; the pointer stays valid until the
// next call with the same cache.
const std::vector<std::string>* TForm5::cachedLines(CachedLines& cache, const std::string& path) const {
  const FileStamp stamp = stampOf(path);
  if (stamp == FileStamp{}) {
    cache = {};
    return nullptr;
  }
  if (cache.path != path || !(cache.stamp == stamp)) {
    cache.lines = sys::readLines(path);
    cache.path = path;
    cache.stamp = stamp;
  }
  return &cache.lines;
}

// The pathogen file into the stored record. A file unchanged since this window last read it is
// not read again: the stored record still holds it, as every change of the record is written to
// the file at once (which changes its stamp).
void TForm5::readPathogenFile(const std::string& path, const FileStamp& stamp) {
  if (path == pathogenFile_ && stamp == pathogenStamp_ && !(stamp == FileStamp{})) return;
  // The name is cleared before the read, so a read that throws leaves no match and the next call
  // reads the file again.
  pathogenFile_.clear();
  records::readPathogens(path, store().Klientdatapatog);
  pathogenFile_ = path;
  pathogenStamp_ = stamp;
}

void TForm5::VyplnPrepClick() {
  Show();
  core::applyWindowLook(*this, session_, {}, {kStandardColour, ui::clBlue});
  if (core::settings::exists("GlobalSetting.dll")) {
    if (session_.FrekvencyColor1T != 0)
      for (const char* name : kFirstColourLists) get(name).SetColor(session_.FrekvencyColor1T);
    if (session_.FrekvencyColor2T != 0)
      for (const char* name : kSecondColourControls) get(name).SetColor(session_.FrekvencyColor2T);
  }

  // Each opening starts in score order, with PrepPrepProc true and the switch at 0. settingSwitch_
  // keeps PrepinacPrepChange from filling the supplements meanwhile, before the files are read and
  // d_ is set.
  PrepPrepProc = true;
  {
    settingSwitch_ = true;
    sys::ScopeExit quiet([this] { settingSwitch_ = false; });
    get<ui::ScrollBar>("PrepinacPrep").SetPosition(0);
  }
  for (const char* name : kLists) get<ui::ListBox>(name).Clear();
  // The files are read into the working arrays before any fill reads them.
  NactSoubClick();

  records::ResultsStore& s = store();
  const std::string requested = ui::control<ui::Edit>(app(), "Form1", "PRSKamKoukam").Text();
  // Takes the detection the main window requests, or the one the stored record names when its
  // field is empty; a value outside 1..kSlots throws before d_ changes.
  const long long slot = requested.empty() ? s.Klientdata.AKTt[0][1] : sys::StrToInt(requested);
  if (slot < 1 || slot > records::kSlots) throw std::out_of_range("Range check error");
  d_ = static_cast<int>(slot);
  s.Aktz = static_cast<std::uint8_t>(d_);
  // The shown detection is recorded for the checks that run before a mark is written.
  shown_.show(main_, d_);
  // The heading names the detection the lists show.
  std::string date = sys::DateToStr(s.Klientdata.Vdatum[static_cast<std::size_t>(d_ - 1)]);
  // The date text is cut to 40 characters.
  if (date.size() > 40) date.resize(40);
  get<ui::Edit>("Edit3").SetText(FATisk(31) + " " + FATisk(32));
  get<ui::Edit>("Edit4").SetText("   " + date);

  // With d_ set, every fill below reads the right slot.
  ButtFr6Click();
  ButtFr10Click();
  ButtFrPreparatyClick();
  ButtVegetotestClick();
  ButtFrVitClick();
  fillPathogens();
  fillBurdens();

  // PckPrep.dat chooses the compact "<<>>" view at start, otherwise the "VV" columns; the button
  // caption records which view PrapPrepinacClick switches from.
  const bool compact = core::settings::exists("PckPrep.dat");
  get("FrequencyPckPrep").SetVisible(compact);
  for (const char* name : {"Frequency6", "Frequency7", "Frequency9"}) get(name).SetVisible(!compact);
  get<ui::Button>("PrapPrepinac").SetCaption(compact ? "<<>>" : "VV");
  if (compact)
    VyplnPckPrepClick();
  else
    VyplnPrepSecClick();
}

void TForm5::NactSoubClick() {
  const std::string results = ui::control<ui::Edit>(app(), "Form1", "PRSAdresaData").Text();
  // Reset first, so an empty results path leaves it false and fillPathogens shows nothing.
  pathogenFilePresent_ = false;
  if (results.empty()) return;
  records::ResultsStore& s = store();
  if (sys::FileExists(results)) records::fillWorkingCopies(s);
  const std::string pathogens = records::pathogenPath(results);
  bool read = false;
  const FileStamp stamp = stampOf(pathogens);
  pathogenFilePresent_ = !(stamp == FileStamp{});
  if (pathogenFilePresent_) {
    try {
      readPathogenFile(pathogens, stamp);
      read = true;
    } catch (const records::WrongRecordSize& e) {
      // A pathogen file of the wrong size is reported with its path, its size and the expected
      // size, and the working pathogen arrays are then emptied.
      app().dialogs().message(ui::fillIn(
          FATisk(9102), {e.path, sys::IntToStr(e.size), sys::IntToStr(static_cast<long long>(e.expected))}));
    }
  }
  // Only a successful read copies the pathogen record into the working arrays; otherwise they are
  // emptied, so no earlier client's entries show.
  if (read) {
    core::waitOnce(*this);
    s.Vpatog = s.Klientdatapatog.Vpatog;
    s.Vnatog = s.Klientdatapatog.Vnatog;
  } else {
    s.Vpatog = {};
    s.Vnatog = {};
  }
}

void TForm5::ButtFr6Click() {
  // A Q Informatika score of 0 reads as 95 in every list that shows it.
  auto& q = zat()[kChakraList][kQScoreEntry][2];
  // Writes 95 into the working score, so the columns, the compact view and the overview windows
  // all see the same value.
  if (q == 0) q = 95;
  Columns columns = productLineColumns(zat(), options());
  LimitVZAT2 = 53;
  // LimitVZAT2 ends as the last separator row from row 2 on, past the empty and Q Informatika
  // rows, or 53 when there is none.
  for (std::size_t i = 2; i < columns.names.size(); ++i)
    if (columns.names[i].separator) LimitVZAT2 = static_cast<int>(i);
  showList("Frequency6", std::move(columns.names));
  showList("Frequency7", std::move(columns.percents));
  refillOverviews({"Form4", "Form26"}, "ButtFr6");
}

namespace {

// The row index of a list's separator, or `none`.
int separatorRow(const Rows& rows, int none) {
  // Returns the first separator row; for example, a separator after three rows gives 3. `none` is
  // what each caller stores when a list has no separator (999, 1999 or 53).
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].separator) return static_cast<int>(i);
  return none;
}

}  // namespace

void TForm5::ButtFr10Click() {
  PreparationSlot& prep = store().VVprep[static_cast<std::size_t>(d_ - 1)];
  // Score order lists the separator and records its row; number order has none, so LimitPrep is
  // 999, and Form26 is refreshed as well.
  if (PrepPrepProc) {
    Rows rows = supplementRows(prep, options());
    LimitPrep = separatorRow(rows, 999);
    showList("Frequency10", std::move(rows));
    refillOverviews({"Form4"}, "ButtFr10");
  } else {
    LimitPrep = 999;
    // supplementRowsByNumber sorts the working slot in place and returns it to score order.
    showList("Frequency10", supplementRowsByNumber(prep, options()));
    refillOverviews({"Form4", "Form26"}, "ButtFr10");
  }
}

// Sorts the shown slot's working supplements in place; the list changes only when a fill runs.
void TForm5::SeradPreparatyClick() {
  sortByNumber(store().VVprep[static_cast<std::size_t>(d_ - 1)]);
}

void TForm5::SeradProcentaClick() {
  sortByScore(store().VVprep[static_cast<std::size_t>(d_ - 1)]);
}

void TForm5::ButtFrPreparatyClick() {
  Rows rows;
  LimitPrepPrep = 1999;
  const PathogenSlot& natog = store().Vnatog[static_cast<std::size_t>(d_ - 1)];
  // Own preparations show only when Preparat.txt exists and the first working entry has a score; a
  // missing names file leaves the list empty.
  if (core::settings::exists("Preparat.txt") && natog[0][1] != 0) {
    if (const auto* names = cachedLines(preparationNames_, kPreparationNames))
      rows = ownPreparationRows(natog, *names, options());
    LimitPrepPrep = separatorRow(rows, 1999);
  }
  showList("PreparatyVL", std::move(rows));
  // Form4 is refreshed through its ButtFr10 button.
  refillOverviews({"Form4"}, "ButtFr10");
}

void TForm5::ButtVegetotestClick() {
  Rows rows;
  const std::string folder = ui::control<ui::Edit>(app(), "Form1", "PRSAdresaVegeTXT").Text();
  // One names file per detection: for d_ 3 it is the folder followed by DatVT3.dll.
  const std::string file = folder + "DatVT" + sys::IntToStr(d_) + ".dll";
  if (core::settings::exists("datvegeTXT.dat") && !folder.empty() &&
      zat()[kVegetotestList][kListHeader][0] != 0)
    if (const auto* names = cachedLines(vegetotestNames_, file))
      rows = vegetotestRows(zat(), *names, options());
  showList("PreparatyVege", std::move(rows));
}

void TForm5::ButtFrVitClick() {
  Rows rows = vitaminRows(zat(), options());
  LimitVit = separatorRow(rows, 999);
  showList("FrequencyVit", std::move(rows));
  refillOverviews({"Form4", "Form26"}, "ButtFrVit");
}

void TForm5::fillPathogens() {
  auto& list = get<ui::ListBox>("Patogeny");
  list.Clear();
  const std::size_t slot = static_cast<std::size_t>(d_ - 1);
  // Pathogens need DBlockPtg.dat and a score in the first working entry, then the names file and
  // the pathogen file that NactSoubClick found. Their rows are plain texts, so a click marks
  // nothing.
  if (!core::settings::exists("DBlockPtg.dat") || store().Vpatog[slot][0][1] == 0) return;
  // The pathogen file was looked for by the refresh at the start of the fill.
  const std::vector<std::string>* names = cachedLines(pathogenNames_, kPathogenNames);
  if (!names || !pathogenFilePresent_) return;
  list.SetItems(pathogenRows(store().Vpatog[slot], *names));
}

void TForm5::fillBurdens() {
  LimitVZAT1 = 53;
  // Separators appear in both columns only when datZatPr.dat exists; LimitVZAT1 becomes the names'
  // separator row, or 53.
  Columns columns = burdenColumns(zat(), options(), core::settings::exists("datZatPr.dat"));
  LimitVZAT1 = separatorRow(columns.names, 53);
  showList("Frequency3", std::move(columns.names));
  showList("Frequency4", std::move(columns.percents));
}

void TForm5::VyplnPckPrepClick() {
  // The compact view is drawn whole by one fill.
  VyplnPckPrepDoleClick();
}

void TForm5::VyplnPckPrepDoleClick() {
  auto& q = zat()[kChakraList][kQScoreEntry][2];
  if (q == 0) q = 95;
  const std::size_t slot = static_cast<std::size_t>(d_ - 1);
  // When main_.NEZobrVPrep() holds, each product row also names its line.
  showList("FrequencyPckPrep", pckPrepRows(zat(), store().Bachovy[slot], options(), main_.NEZobrVPrep()));
}

void TForm5::VyplnPrepSecClick() {
  // Refills the product-line columns first, then clears and refills the product groups below them.
  ButtFr6Click();
  get<ui::ListBox>("Frequency9").Clear();
  VyplnPrepSecDoleClick();
}

void TForm5::VyplnPrepSecDoleClick() {
  const std::size_t slot = static_cast<std::size_t>(d_ - 1);
  showList("Frequency9", productGroupRows(zat(), store().Bachovy[slot], options()));
}

void TForm5::refillOverviews(std::initializer_list<const char*> windows, const char* button) {
  // Clicks `button` on each named window through clickIfPresent.
  for (const char* window : windows) ui::clickIfPresent(app(), window, button);
}

// --- Marks -----------------------------------------------------------------------------------

void TForm5::toggleMark(const char* control) {
  // The refusal texts come from this window's catalogue, and NactSoubClick serves as the reread
  // that runs before the mark is looked up.
  const core::WriteRefusal refusal{FATisk(kOtherClient), FATisk(kOtherDetection), FATisk(9101), FATisk(9100)};
  preparations::toggleMark({*this, main_, shown_, refusal, [this] { NactSoubClick(); }},
                           markableList(kMarkableLists, control));
}

void TForm5::Frequency10Click() {
  // Each markable list's click goes through its row of kMarkableLists.
  toggleMark("Frequency10");
}

void TForm5::Frequency6Click() {
  toggleMark("Frequency6");
}

void TForm5::FrequencyVitClick() {
  toggleMark("FrequencyVit");
}

void TForm5::PreparatyVegeClick() {
  toggleMark("PreparatyVege");
}

void TForm5::PreparatyVLClick() {
  toggleMark("PreparatyVL");
}

// --- Switches, information, closing ----------------------------------------------------------

void TForm5::PrapPrepinacClick() {
  auto& button = get<ui::Button>("PrapPrepinac");
  // The caption tells which view is shown: "VV" switches to the compact list, "<<>>" back to the
  // columns, and each switch fills the view it shows.
  const bool toCompact = button.Caption() == "VV";
  get("FrequencyPckPrep").SetVisible(toCompact);
  for (const char* name : {"Frequency6", "Frequency7", "Frequency9"}) get(name).SetVisible(!toCompact);
  button.SetCaption(toCompact ? "<<>>" : "VV");
  if (toCompact)
    VyplnPckPrepClick();
  else
    VyplnPrepSecClick();
}

void TForm5::PrepinacPrepChange() {
  // Ignores the reset that VyplnPrepClick makes.
  if (settingSwitch_) return;
  // Position 0 means score order; any other position means number order.
  PrepPrepProc = get<ui::ScrollBar>("PrepinacPrep").Position() == 0;
  ButtFr10Click();
}

void TForm5::ZavritClick() {
  // Form4's supplements are refilled before this window's lists are cleared and it closes.
  refillOverviews({"Form4"}, "ButtFr10");
  for (const char* name : kLists) get<ui::ListBox>(name).Clear();
  core::waitOnce(*this);
  Close();
}

void TForm5::IPrepPrepClick() {
  app().shell().openDocument("C:\\WooFqDaz9\\PicWnvt\\PreparatP.pdf");
}

void TForm5::IVitMinerClick() {
  app().dialogs().message(FATisk(128));
}

void TForm5::IPreparatyVegeClick() {
  app().dialogs().message(FATisk(600));
}

void TForm5::IZatezeClick() {
  // Czech and Swedish have their own document; every other language gets the English one.
  const char* file = Languagem == core::kCzech     ? "C:\\WooFqDaz9\\PicWnvt\\ZatezP.pdf"
                     : Languagem == core::kSwedish ? "C:\\WooFqDaz9\\PicWnvt\\ZatezPSE.pdf"
                                                   : "C:\\WooFqDaz9\\PicWnvt\\ZatezPEN.pdf";
  app().shell().openDocument(file);
}

void TForm5::IPatogenyClick() {
  app().shell().openDocument("c:\\WooFqDaz9\\Patgn0.pdf");
}

}  // namespace preparations
