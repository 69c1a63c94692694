/*
 * Runs the overview window, which shows a client's detections in two parts: a strip of ten
 * columns, one for each detection on the current page, and a lower area holding the lists, state
 * pictures and chakra panel of the chosen detection. One class serves two layouts through
 * OverviewConfig; the constructor hides, once and for good, whatever a layout lacks, and the fills
 * and layout check the same flags. StartNactiClick opens the window: it rereads the results file
 * into the store, sets the page range, then fills the strip (VyplVRCHClick) and the lower area
 * (fillLowerArea, which calls VyplSPODNIClick and the list fills). Page, column and mark clicks
 * act only while sameClient confirms the results path still names the client on show. The page and
 * column choice lives in AKTt[0][1..2] and is written back on close only when it differs from what
 * the file held.
 */
#include "views/overview_window.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "catalogues/findings_catalogues.h"
#include "core/catalogue.h"
#include "core/file_guard.h"
#include "core/session.h"
#include "core/settings_files.h"
#include "core/wait_helper.h"
#include "core/window_look.h"
#include "preparations/column_widths.h"
#include "preparations/marks.h"
#include "sys/datetime.h"
#include "sys/files.h"
#include "sys/numbers.h"
#include "sys/scope_exit.h"
#include "ui/application.h"
#include "ui/form_builder.h"
#include "ui/services.h"
#include "ui/window_links.h"
#include "views/overview_fills.h"

namespace views {

namespace {

using preparations::FillOptions;
using preparations::findingMark;
using preparations::kChakraList;
using preparations::kListHeader;
using preparations::kQColourEntry;
using preparations::kQScoreEntry;
using preparations::MarkPair;
using preparations::Rows;

constexpr OverviewConfig kStandard{"Form26", "Unit26", true, true, false, false};
constexpr OverviewConfig kKoruvela{"Form4", "Unit4", false, false, true, true};

// The toolkit's system colours as this window uses them.
constexpr ui::Color clHighlight = 0xD77800;
constexpr ui::Color clBtnHighlight = ui::clWhite;

// Entries of the chakra list with single values (0-based).
constexpr int kStateEntry = 50;
constexpr int kFollowUpEntry = 51;
constexpr int kChakraHeader = 52;

// The overview shows the first 20 supplements and vitamins and the first 16 burdens, with longer
// name rules than the preparations window.
constexpr int kShownEntries = 20;
constexpr int kShownBurdens = 16;
constexpr std::size_t kProductLineRule = 25;
constexpr std::size_t kBurdenRule = 20;

// Designed geometry at 96 pixels per inch.
constexpr int kDesignedWidth = 1134;
constexpr int kDesignedHeight = 660;
constexpr int kMinimumHeight = 600;
constexpr int kMargin = 4;
constexpr int kCaptionColumn = 120;
constexpr int kTitleHeight = 28;
constexpr int kButtonRow = 28;
constexpr int kChakraPictures = 7;

constexpr const char* kPictureFolder = "C:\\WooFqDaz9\\PicWnvt\\";

constexpr const char* kSubroutines[] = {"StartNacti",      "NactSoub",     "VynulVSE",         "VyplVRCH",
                                        "VyplSPODNI",      "ButtFr6",      "ButtFr10",         "ButtFr11",
                                        "ButtFrVit",       "VyplnPckPrep", "VyplnPckPrepDole", "VyplnPrepSec",
                                        "VyplnPrepSecDole"};
// These are the lower area's lists, cleared together by clearLowerArea and sized together by
// applyFonts.
constexpr const char* kLists[] = {"Frequency7",       "Frequency6",  "Frequency9",
                                  "FrequencyPckPrep", "Frequency10", "FrequencyVit",
                                  "Frequency11",      "Frequency3",  "Frequency4"};
constexpr const char* kFirstColourControls[] = {"Frequency3",  "Frequency4",   "Frequency11",
                                                "Frequency10", "FrequencyVit", "Edit2",
                                                "Edit3",       "StavPO",       "StavPR"};
constexpr const char* kSecondColourControls[] = {"FrequencyPckPrep", "Frequency9", "Frequency6",
                                                 "Frequency7"};
constexpr const char* kHeaderEdits[] = {"Pocetmereni", "Volbamereni", "Zedne", "Zatizenacakra1"};
constexpr const char* kCaptions[] = {"Dattxt", "RelatZ", "Zatez",    "Detaipopis",    "Preparat",
                                     "Frekv1", "Frekv",  "DesiTxtx", "Zatizenacakra", "Zcakra"};
constexpr const char* kButtons[] = {"PrapPrepinac", "Preparatytlac", "Zavrit"};
constexpr const char* kSmallEdits[] = {"Edit2", "StavPR", "Edit3", "StavPO"};
// The strip's labels of a column, by their name before the column number.
constexpr const char* kStripLabels[] = {"Datum", "PocAc", "StavP", "Prepprv", "PrgPow", "PrgTirsel"};
// What the Koruvela layout leaves out.
constexpr const char* kFindingsOnly[] = {"Frequency11",   "Frequency3", "Frequency4",    "Panel3",
                                         "Panel4",        "Panel5",     "IZateze",       "iAkcelerace",
                                         "IPrepPrepPrep", "Zatez",      "Zatizenacakra1"};
constexpr const char* kFullStripOnly[] = {"RelatZ", "Detaipopis", "Frekv1", "Frekv"};
// Names in the first list, their percentages in the second, row for row: they scroll as one, so
// that a name always stands beside its own value.
constexpr std::pair<const char*, const char*> kPairedLists[] = {{"Frequency6", "Frequency7"},
                                                                {"Frequency3", "Frequency4"}};

// Builds a per-column control name; for example, column("Datum", 3) gives "Datum3".
std::string column(const char* name, int c) {
  return name + std::to_string(c);
}

int right(const ui::Control& c) {
  return c.Left() + c.Width();
}

void buildControls(ui::Form& f) {
  // The client size is set first, so that the first placing below matches the designed geometry.
  f.SetClientSize(kDesignedWidth, kDesignedHeight);
  ui::FormBuilder b(f);
  // Geometry here is a first placing; the layout sets it for the window's size.
  auto& top = b.add<ui::Panel>("Panel1", {0, 0, kDesignedWidth, kTitleHeight});
  b.display("Pocetmereni", {kMargin, 3, 230, 21}, &top);
  b.display("Volbamereni", {238, 3, 210, 21}, &top);
  // This is the page scrollbar. StartNactiClick gives it its real range, one step for each page of
  // detections.
  b.scroll("DesiScr", {460, 5, 200, 17}, 1, 1, 1, &top);
  // Light on the dark title panel.
  b.label("DesiTxtx", {666, 6, 70, 16}, &top).SetFontColor(ui::clWhite);

  for (const char* caption : {"Dattxt", "RelatZ", "Zatez", "Detaipopis", "Preparat", "Frekv1", "Frekv"})
    b.label(caption, {kMargin, 30, kCaptionColumn - 6, 16});
  // The radio group has ten empty items laid out in ten columns, one item above each strip column.
  b.radio("Zvolenemereni", {kCaptionColumn, 30, 970, 20}, std::vector<std::string>(kPageColumns),
          kPageColumns);
  for (int c = 1; c <= kPageColumns; ++c) {
    // All six strip labels of a column start at the same spot; layout then stacks them.
    for (const char* name : kStripLabels) b.label(column(name, c), {kCaptionColumn, 52, 95, 15});
    b.add<ui::Image>(column("Cakrpic", c), {kCaptionColumn, 70, 40, 40});
    b.add<ui::Image>(column("PocNpic", c), {kCaptionColumn, 70, 25, 40});
    b.add<ui::Image>(column("FrekvPic", c), {kCaptionColumn, 190, 25, 40});
    b.add<ui::ListBox>(column("VysledFr", c), {kCaptionColumn, 234, 95, 70});
  }

  auto& lower = b.add<ui::Panel>("Panel2", {0, 306, kDesignedWidth, 26});
  b.display("Zedne", {kMargin, 3, 220, 21}, &lower);
  b.display("Zatizenacakra1", {230, 3, 200, 21}, &lower);

  for (const char* name : kLists) b.add<ui::ListBox>(name, {kMargin, 334, 100, 290});
  // Linking the two lists keeps a name and its percentage on the same row while the user scrolls.
  for (const auto& [names, values] : kPairedLists)
    f.get<ui::ListBox>(names).ScrollWith(f.get<ui::ListBox>(values));
  b.add<ui::Image>("Cakrpic11", {kMargin, 580, 40, 40});

  auto& acceleration = b.add<ui::Panel>("Panel4", {0, 0, 150, 78});
  b.display("Edit2", {2, 2, 102, 21}, &acceleration);
  b.display("StavPR", {106, 2, 40, 21}, &acceleration);
  b.add<ui::Image>("Image1", {2, 26, 48, 48}, &acceleration);
  b.add<ui::Image>("PocNpic0", {56, 26, 30, 48}, &acceleration);
  b.add<ui::Button>("iAkcelerace", {122, 50, 24, 24}, &acceleration).SetCaption("i");
  auto& after = b.add<ui::Panel>("Panel5", {0, 0, 150, 76});
  b.display("Edit3", {2, 2, 102, 21}, &after);
  b.display("StavPO", {106, 2, 40, 21}, &after);
  b.add<ui::Image>("Imgakt", {2, 26, 48, 48}, &after);

  auto& chakras = b.add<ui::Panel>("Panel3", {0, 0, 136, 270});
  b.label("Zatizenacakra", {4, 4, 128, 16}, &chakras);
  b.label("Zcakra", {4, 20, 128, 16}, &chakras);
  for (int k = 1; k <= kChakraPictures; ++k)
    b.add<ui::Image>(column("CakraPic", k), {4, 40 + 32 * (k - 1), 28, 28}, &chakras);
  b.add<ui::Image>("ImgCakry", {34, 40, 98, 196}, &chakras);

  b.add<ui::Button>("PrapPrepinac", {kMargin, 632, 40, 24}).SetCaption("VV");
  b.add<ui::Button>("Preparatytlac", {48, 632, 100, 24});
  for (const char* name : {"IPrepPrep", "IPrepPrepPrep", "IVitMiner", "IZateze"})
    b.add<ui::Button>(name, {kMargin, 632, 24, 24}).SetCaption("i");
  b.add<ui::Button>("Zavrit", {960, 632, 92, 24});

  // The hidden buttons carry the subroutines by name. The constructor wires them to handlers, so a
  // click by name reaches the right one.
  for (const char* name : kSubroutines) b.hidden<ui::Button>(name);
  core::addWaitHelper(f);
}

}  // namespace

const OverviewConfig& overviewConfig(OverviewLayout layout) {
  // Any layout other than Standard gets the Koruvela configuration.
  return layout == OverviewLayout::Standard ? kStandard : kKoruvela;
}

// values_ maps each module variable's name to its field, and moduleValue answers lookups from it.
OverviewWindow::OverviewWindow(ui::Application& app, core::Session& session, core::MainWindowState main,
                               OverviewLayout layout)
    : ui::Form(app, overviewConfig(layout).form),
      session_(session),
      main_(std::move(main)),
      config_(overviewConfig(layout)),
      values_{
          ui::valueRow("Dolindx", Dolindx),
          ui::valueRow("Horindx", Horindx),
          ui::valueRow("zp1", zp1),
          ui::valueRow("zp2", zp2),
          ui::valueRow("pocA", pocA),
          ui::valueRow("pocD", pocD),
          ui::valueRow("LimitVZAT1", LimitVZAT1),
          ui::valueRow("LimitVZAT2", LimitVZAT2),
          ui::valueRow("LimitPrep", LimitPrep),
          ui::valueRow("LimitVit", LimitVit),
          ui::valueRow("pompatog", pompatog),
          ui::valueRow("Languagem", Languagem),
          ui::valueRow("Limit", Limit),
          ui::valueRow("ScaleFontTXT", ScaleFontTXT),
          ui::valueRow("ScaleFontTXTSec", ScaleFontTXTSec),
          ui::valueRow("DatumKleint", DatumKleint),
          ui::valueRow("Aktz", Aktz),
      } {
  buildControls(*this);
  // Several controls share a handler: both VyplnPckPrep buttons, both VyplnPrepSec buttons, and
  // IPrepPrepPrep together with IVitMiner. The entries with empty names bind the form's resize and
  // close events.
  ui::wire(*this, {
                      {"StartNacti", &OverviewWindow::StartNactiClick},
                      {"NactSoub", &OverviewWindow::NactSoubClick},
                      {"VynulVSE", &OverviewWindow::VynulVSEClick},
                      {"VyplVRCH", &OverviewWindow::VyplVRCHClick},
                      {"VyplSPODNI", &OverviewWindow::VyplSPODNIClick},
                      {"ButtFr6", &OverviewWindow::ButtFr6Click},
                      {"ButtFr10", &OverviewWindow::ButtFr10Click},
                      {"ButtFr11", &OverviewWindow::ButtFr11Click},
                      {"ButtFrVit", &OverviewWindow::ButtFrVitClick},
                      {"VyplnPckPrep", &OverviewWindow::VyplnPckPrepClick},
                      {"VyplnPckPrepDole", &OverviewWindow::VyplnPckPrepClick},
                      {"VyplnPrepSec", &OverviewWindow::VyplnPrepSecClick},
                      {"VyplnPrepSecDole", &OverviewWindow::VyplnPrepSecClick},
                      {"DesiScr", &OverviewWindow::DesiScrChange},
                      {"Zvolenemereni", &OverviewWindow::ZvolenemereniClick},
                      {"Frequency6", &OverviewWindow::Frequency6Click},
                      {"Frequency10", &OverviewWindow::Frequency10Click},
                      {"FrequencyVit", &OverviewWindow::FrequencyVitClick},
                      {"Frequency11", &OverviewWindow::Frequency11Click},
                      {"PrapPrepinac", &OverviewWindow::PrapPrepinacClick},
                      {"Preparatytlac", &OverviewWindow::PreparatytlacClick},
                      {"Zavrit", &OverviewWindow::ZavritClick},
                      {"iAkcelerace", &OverviewWindow::iAkceleraceClick},
                      {"IVitMiner", &OverviewWindow::IVitMinerClick},
                      {"IPrepPrepPrep", &OverviewWindow::IVitMinerClick},
                      {"IZateze", &OverviewWindow::IZatezeClick},
                      {"IPrepPrep", &OverviewWindow::IPrepPrepClick},
                      {"", &OverviewWindow::FormResize, ui::Event::Resize},
                      {"", &OverviewWindow::FormClose, ui::Event::Close},
                  });
  // What this layout does not show stays hidden for good.
  if (!config_.findings)
    for (const char* name : kFindingsOnly) get(name).Hide();
  // A layout without the full strip keeps only the Datum and Prepprv labels in each column, which
  // VyplVRCHClick fills for both layouts.
  if (!config_.fullStrip) {
    for (const char* name : kFullStripOnly) get(name).Hide();
    for (int c = 1; c <= kPageColumns; ++c)
      for (const char* name :
           {"Cakrpic", "PocNpic", "FrekvPic", "VysledFr", "PocAc", "StavP", "PrgPow", "PrgTirsel"})
        get(column(name, c)).Hide();
  }
  if (!config_.preparationsButton) get("Preparatytlac").Hide();
  get("FrequencyPckPrep").Hide();
}

std::string OverviewWindow::FATisk(int volba) const {
  return core::FATisk(config_.module, volba, Languagem);
}

std::string OverviewWindow::moduleValue(const std::string& name) const {
  return values_.lookup(name);
}

FillOptions OverviewWindow::options() const {
  FillOptions o{Languagem, Limit, true, config_.module};
  return o;
}

preparations::FindingSlot& OverviewWindow::zat() const {
  // Aktz is 1-based. fillLowerArea clamps it to 1..kSlots before the lower fills index the slots
  // through it.
  return store().VVZAT[static_cast<std::size_t>(Aktz - 1)];
}

int OverviewWindow::detections() const {
  // The stored count is capped at kSlots, so an oversized count byte never indexes past the slots.
  return std::min<int>(store().Klientdata.AKTt[0][0], records::kSlots);
}

int OverviewWindow::page() const {
  return get<ui::ScrollBar>("DesiScr").Position();
}

std::string OverviewWindow::resultsPath() const {
  return ui::control<ui::Edit>(app(), "Form1", "PRSAdresaData").Text();
}

bool OverviewWindow::canFill() const {
  // StartNactiClick fills while the window is hidden, and filling_ lets the fills run during that
  // time. Otherwise a hidden window ignores refills, and so does a client with no detections.
  return (filling_ || Visible()) && detections() > 0;
}

void OverviewWindow::FormCreate() {
  Languagem = session_.Languagem;
  Limit = session_.Limit;
  applyFonts();
  SetSizeable(kDesignedWidth, kMinimumHeight);
  layout();
}

// --- Look ------------------------------------------------------------------------------------

void OverviewWindow::applyColours() {
  const bool dark = core::settings::exists("DarkColor.dat");
  ui::Color panels;
  // The teal or gray panels are used for the Koruvela configuration, the Koruvela edition, or when
  // VVnvt.DLL exists; DarkColor.dat picks the darker colour of each pair.
  if (config_.koruvelaColours || session_.koruvelaLG() || core::settings::exists("VVnvt.DLL"))
    panels = dark ? ui::clGray : ui::clTeal;
  else
    panels = dark ? ui::clNavy : clHighlight;
  SetColor(clBtnHighlight);
  // Inside GlobalSetting.dll's override, a colour of 0 means not set and leaves the default in
  // place.
  if (core::settings::exists("GlobalSetting.dll")) {
    if (session_.WindowsColorT != 0) panels = session_.WindowsColorT;
    if (session_.FrekvencyColor1T != 0)
      for (const char* name : kFirstColourControls) get(name).SetColor(session_.FrekvencyColor1T);
    if (session_.FrekvencyColor2T != 0)
      for (const char* name : kSecondColourControls) get(name).SetColor(session_.FrekvencyColor2T);
  }
  for (const char* name : {"Panel1", "Panel2"}) get(name).SetColor(panels);
}

// The font sizes as the window reads them when it opens; the session keeps those of start-up.
void OverviewWindow::applyFonts() {
  // The font sizes are reread on a copy, so the session keeps its start-up sizes. The header edits
  // are capped at size 10.
  core::Session sizes = session_;
  sizes.rereadFontSizes(8);
  ScaleFontTXT = sizes.ScaleFontTXT;
  ScaleFontTXTSec = sizes.ScaleFontTXTSec;
  for (const char* name : kHeaderEdits) get(name).SetFontSize(std::min(ScaleFontTXT, 10));
  for (const char* name : kButtons) get(name).SetFontSize(ScaleFontTXT);
  for (const char* name : kCaptions) get(name).SetFontSize(ScaleFontTXT);
  for (const char* name : kSmallEdits) get(name).SetFontSize(ScaleFontTXTSec);
  for (const char* name : kLists) get(name).SetFontSize(ScaleFontTXTSec);
  for (int c = 1; c <= kPageColumns; ++c) {
    for (const char* name : kStripLabels) get(column(name, c)).SetFontSize(ScaleFontTXTSec);
    get(column("VysledFr", c)).SetFontSize(ScaleFontTXTSec);
  }
}

void OverviewWindow::FormResize() {
  layout();
}

void OverviewWindow::layout() {
  // Design sizes scale by pixel density; for example, at 144 pixels per inch density is 1.5 and
  // the 28-pixel title becomes 42.
  const double density = PixelsPerInch() / 96.0;
  auto px = [density](int designed) { return static_cast<int>(sys::Round(designed * density)); };
  auto c = [this](const std::string& name) -> ui::Control& { return get(name); };
  const int W = ClientWidth();
  const int H = ClientHeight();
  const int margin = px(kMargin);

  c("Panel1").SetBounds(0, 0, W, px(kTitleHeight));

  // The strip: a caption column, then ten equal columns.
  const int captionWidth = px(kCaptionColumn);
  // Example: at 96 pixels per inch and a width of 1134, (1134 - 120 - 4) / 10 = 101 pixels per
  // column. No column goes below 40 design pixels.
  const int columnWidth = std::max(px(40), (W - captionWidth - margin) / kPageColumns);
  int y = px(kTitleHeight + 2);
  c("Zvolenemereni").SetBounds(captionWidth, y, columnWidth * kPageColumns, px(20));
  y += px(22);
  // Each row helper places its controls at the running y and then advances y. The order of the
  // calls below therefore fixes the strip's vertical order, and Panel2 ends up directly under the
  // last row.
  auto caption = [&](const char* name, int top) {
    c(name).SetBounds(margin, top, captionWidth - margin - px(2), px(15));
  };
  auto labels = [&](const char* name, const char* captionName) {
    if (captionName) caption(captionName, y);
    for (int k = 1; k <= kPageColumns; ++k)
      c(column(name, k)).SetBounds(captionWidth + (k - 1) * columnWidth, y, columnWidth - px(2), px(15));
    y += px(17);
  };
  auto pictures = [&](std::initializer_list<std::pair<const char*, int>> row, const char* captionName,
                      int height) {
    // A picture row's caption is centred vertically against the picture height.
    if (captionName) caption(captionName, y + (height - px(15)) / 2);
    for (int k = 1; k <= kPageColumns; ++k) {
      int x = captionWidth + (k - 1) * columnWidth + px(4);
      for (const auto& [name, width] : row) {
        c(column(name, k)).SetBounds(x, y, px(width), height);
        x += px(width) + px(6);
      }
    }
    y += height + px(2);
  };
  labels("Datum", "Dattxt");
  if (config_.fullStrip) {
    pictures({{"Cakrpic", 40}, {"PocNpic", 25}}, "RelatZ", px(40));
    labels("PocAc", "Detaipopis");
    labels("StavP", "Zatez");
  }
  labels("Prepprv", "Preparat");
  if (config_.fullStrip) {
    labels("PrgPow", nullptr);
    labels("PrgTirsel", nullptr);
    pictures({{"FrekvPic", 25}}, "Frekv1", px(40));
    caption("Frekv", y);
    for (int k = 1; k <= kPageColumns; ++k)
      c(column("VysledFr", k))
          .SetBounds(captionWidth + (k - 1) * columnWidth, y, columnWidth - px(2), px(70));
    y += px(72);
  }
  c("Panel2").SetBounds(0, y, W, px(26));
  y += px(28);

  // The lower area: columns side by side, centred when the window is wider than they need.
  const int buttonTop = H - px(kButtonRow) + px(2);
  const int listTop = y;
  const int listHeight = std::max(px(120), buttonTop - px(2) - listTop);
  // The compact view is read from visibility, so setCompactView must set visibility before it
  // calls layout, and it does.
  const bool compact = c("FrequencyPckPrep").Visible();
  // How a column meets a window of another size than designed: a small screen narrows the lists
  // alike, but the program list and the chakra panel keep the width of the panels they carry; a
  // larger window widens the lists of names (`wanted`: where their longest names read whole at the
  // designed font, 0 for a column that keeps its width), percentages and pictures keep theirs.
  struct Column {
    const char* name;
    int width;
    bool narrows;
    int wanted;
  };
  std::vector<Column> columns;
  if (compact)
    columns.push_back({"FrequencyPckPrep", 318, true, 440});
  else
    columns.insert(
        columns.end(),
        {{"Frequency7", 38, true, 0}, {"Frequency6", 130, true, 210}, {"Frequency9", 150, true, 230}});
  columns.insert(columns.end(), {{"Frequency10", 180, true, 310}, {"FrequencyVit", 190, true, 240}});
  if (config_.findings)
    columns.insert(columns.end(), {{"Frequency11", 150, false, 150},
                                   {"Frequency3", 118, true, 118},
                                   {"Frequency4", 34, true, 0},
                                   {"Panel3", 136, false, 0}});
  // designed is the sum of all column widths; narrowing is the part that may shrink.
  int designed = 0, narrowing = 0;
  std::vector<preparations::ColumnRoom> rooms;
  for (const Column& col : columns) {
    designed += px(col.width);
    if (col.narrows) narrowing += px(col.width);
    // A column whose wanted width is 0 gets a room whose three values are all its own width, so it
    // never grows.
    rooms.push_back(col.wanted ? preparations::columnRoom(px(col.width), px(col.wanted), ScaleFontTXTSec)
                               : preparations::ColumnRoom{px(col.width), px(col.width), px(col.width)});
  }
  const int room = W - 2 * margin;
  // Beside the last list's information button the close button needs a place of its own; the
  // chakra panel, when it ends the row, leaves one below itself.
  const int closeWidth = px(92);
  const int closeRoom = config_.findings ? 0 : closeWidth + px(4);
  std::vector<int> widths;
  // When space is short, fixed columns keep their width and the narrowing ones share what remains,
  // scaled by a factor clamped to 0.2..1.0. For the standard full view at 96 pixels per inch,
  // designed is 1126 and narrowing is 840. With room 992 the factor is (992 - 286) / 840 = 0.84,
  // so Frequency6 goes from 130 to 109.
  if (room < designed) {
    const double narrowed =
        std::clamp(static_cast<double>(room - (designed - narrowing)) / std::max(narrowing, 1), 0.2, 1.0);
    for (const Column& col : columns)
      widths.push_back(col.narrows ? static_cast<int>(px(col.width) * narrowed) : px(col.width));
  } else {
    // When there is spare room, grownWidths hands out what is left after the close button's place.
    widths = preparations::grownWidths(rooms, room - closeRoom - designed);
  }
  int blockWidth = 0;
  for (const int width : widths) blockWidth += width;
  const int rowWidth = blockWidth + closeRoom;
  // The block is centred only when the window is more than 5% wider than the row. Example: a row
  // of 1126 in a window of 1200 exceeds 1182.3, so x = (1200 - 1126) / 2 = 37.
  int x = W > 1.05 * rowWidth ? (W - rowWidth) / 2 : margin;
  const int blockLeft = x;
  // The row height scales with the list font: font 8 gives 13 pixels at 96 pixels per inch.
  // Frequency7 starts one row lower because ButtFr6 drops the percentages' empty first row, which
  // keeps each value beside its name.
  const int row = px(13 * ScaleFontTXTSec / 8);
  const int qPicture = px(40);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const int width = widths[i];
    const std::string name = columns[i].name;
    if (name == "Frequency7") {
      c(name).SetBounds(x, listTop + row, width, listHeight - qPicture - px(4) - row);
    } else if (name == "Frequency6") {
      c(name).SetBounds(x, listTop, width, listHeight - qPicture - px(4));
      c("Cakrpic11").SetBounds(x, listTop + listHeight - qPicture, qPicture, qPicture);
    } else if (name == "Frequency11") {
      auto& acceleration = c("Panel4");
      auto& after = c("Panel5");
      // The state panels take space from the bottom of Frequency11: one panel, or two when Panel5
      // is visible.
      const int panels = px(78) + (after.Visible() ? px(78) : 0);
      c(name).SetBounds(x, listTop, width, listHeight - panels);
      acceleration.SetBounds(x, listTop + listHeight - panels + px(2), width, px(76));
      after.SetBounds(x, acceleration.Top() + px(78), width, px(76));
    } else {
      c(name).SetBounds(x, listTop, width, listHeight);
    }
    x += width;
  }
  const int blockRight = x;

  // The ranked chakras share the panel's height below its captions: all seven whole, however low
  // the window.
  const int chakrasTop = px(40);
  // This must run after the column loop, which has just set Panel3's height. Example: a height of
  // 270 gives (270 - 40 - 2) / 7 = 32, so step is 32 and each picture is 28.
  const int step = std::min(px(32), (c("Panel3").Height() - chakrasTop - px(2)) / kChakraPictures);
  const int chakraSize = std::max(1, std::min(px(28), step - px(2)));
  for (int k = 1; k <= kChakraPictures; ++k)
    c(column("CakraPic", k)).SetBounds(px(4), chakrasTop + (k - 1) * step, chakraSize, chakraSize);
  // With step 32 and size 28 this gives 7 * 32 - 4 = 220, which is capped at 196; the body picture
  // is half as wide as it is high.
  const int bodyHeight = std::min(px(196), kChakraPictures * step - (step - chakraSize));
  c("ImgCakry").SetBounds(px(34), chakrasTop, bodyHeight / 2, bodyHeight);

  auto info = [&](const char* button, const char* list) {
    auto& b = c(button);
    // Each information button sits flush with its list's right edge.
    b.SetBounds(right(c(list)) - px(24), buttonTop, px(24), px(24));
  };
  info("IPrepPrep", compact ? "FrequencyPckPrep" : "Frequency9");
  info("IPrepPrepPrep", "Frequency10");
  info("IVitMiner", "FrequencyVit");
  info("IZateze", "Frequency4");
  c("PrapPrepinac").SetBounds(blockLeft, buttonTop, px(40), px(24));
  c("Preparatytlac").SetBounds(blockLeft + px(44), buttonTop, px(100), px(24));
  auto& close = c("Zavrit");
  // The close button goes to the right of the block when it fits there; otherwise it covers the
  // last 92 pixels of the block, which in the findings layout is the bottom of the chakra panel.
  const int closeLeft =
      blockRight + px(4) + closeWidth <= W - margin ? blockRight + px(4) : blockRight - closeWidth;
  close.SetBounds(closeLeft, buttonTop, closeWidth, px(24));
}

// --- Opening, pages, the column choice ----------------------------------------------------------

void OverviewWindow::setChoice(int item) {
  // quiet_ keeps ZvolenemereniClick from treating this programmatic change as a user click.
  // ScopeExit clears the flag on every way out.
  quiet_ = true;
  sys::ScopeExit loud([this] { quiet_ = false; });
  get<ui::RadioGroup>("Zvolenemereni").SetItemIndex(item);
}

void OverviewWindow::StartNactiClick() {
  core::loadEditionIcon(*this, session_.koruvelaLG());
  // Filled while hidden, then shown at the centre.
  Hide();
  filling_ = true;
  sys::ScopeExit filled([this] { filling_ = false; });
  // scaled_ limits the PPI scaling to once for each window object, however often the window is
  // opened again.
  if (core::settings::exists("ScaleWindows.dat") && !scaled_) {
    ScaleForPPI(75);
    scaled_ = true;
    SetClientSize(static_cast<int>(530 * 1.57), 530 - 39);
  }
  Languagem = session_.Languagem;
  Limit = session_.Limit;
  if (config_.findings) {
    // The after-state controls are shown only while PredViz.dat exists.
    const bool after = core::settings::exists("PredViz.dat");
    for (const char* name : {"Edit3", "StavPO", "Imgakt", "Panel5"}) get(name).SetVisible(after);
  }
  applyColours();
  applyFonts();
  SetCaption(FATisk(159));
  ui::TextTable texts = {{"Edit2", 10},    {"Edit3", 11},         {"Detaipopis", 18},
                         {"RelatZ", 37},   {"Zatez", 38},         {"Dattxt", 40},
                         {"Preparat", 46}, {"Preparatytlac", 47}, {"Zavrit", 48}};
  if (config_.fullStrip) texts.insert(texts.end(), {{"Frekv", 36}, {"Frekv1", 39}});
  ui::applyTexts(*this, texts, [this](int n) { return FATisk(n); });
  setCompactView(core::settings::exists("PckPrep.dat"));

  // The store is reread from the results file before anything below reads it.
  NactSoubClick();
  // The opening shows the first detection.
  shown_.show(main_, 1);
  const int n = detections();
  {
    quiet_ = true;
    sys::ScopeExit loud([this] { quiet_ = false; });
    // The range is set while quiet_ is on, so that DesiScrChange does not treat it as a page
    // change.
    get<ui::ScrollBar>("DesiScr").SetParams(1, 1, pageCount(n));
  }
  // The first page covers detections 1..min(n, 10).
  Horindx = std::min(n, kPageColumns);
  Dolindx = 1;
  auto& aktt = store().Klientdata.AKTt[0];
  // The file's choice is read before AKTt is reset to 1, 1, so saveChoice compares the final
  // choice with what the file held. Example: if the file had 3 and 1 and the user changes nothing,
  // closing writes 1, 1.
  storedChoice_ = fileChoice();
  aktt[1] = 1;
  aktt[2] = 1;
  ui::control<ui::Edit>(app(), "Form1", "PRSKamKoukam").Clear();

  setChoice(0);
  // The fills that follow set every picture, so clearAll leaves the pictures alone.
  clearAll(false);
  get<ui::Label>("DesiTxtx").SetCaption(catalogues::FADesiZv(1));
  VyplVRCHClick();
  fillLowerArea();
  layout();
  CentreOnScreen();
  Show();
}

void OverviewWindow::showPage(int p) {
  // The store is reread before the new page is drawn. The selected detection and the page's first
  // detection both become the page's first.
  NactSoubClick();
  const Page range = pageOf(detections(), p);
  Dolindx = range.first;
  Horindx = range.last;
  auto& aktt = store().Klientdata.AKTt[0];
  aktt[1] = static_cast<std::uint8_t>(Dolindx);
  aktt[2] = static_cast<std::uint8_t>(Dolindx);
  setChoice(0);
  clearAll(false);
  get<ui::Label>("DesiTxtx").SetCaption(catalogues::FADesiZv(p));
  VyplVRCHClick();
  fillLowerArea();
}

void OverviewWindow::DesiScrChange() {
  if (quiet_) return;
  if (!sameClient()) {
    // The page of the client shown stays.
    quiet_ = true;
    sys::ScopeExit loud([this] { quiet_ = false; });
    // The scrollbar goes back to the shown client's page; for example, Dolindx 11 gives (11 - 1) /
    // 10 + 1 = 2.
    get<ui::ScrollBar>("DesiScr").SetPosition((Dolindx - 1) / kPageColumns + 1);
    return;
  }
  showPage(page());
}

void OverviewWindow::ZvolenemereniClick() {
  if (quiet_) return;
  auto& choice = get<ui::RadioGroup>("Zvolenemereni");
  // An ItemIndex of -1 (no item chosen) counts as column 0.
  const int item = std::max(choice.ItemIndex(), 0);
  if (!sameClient()) {
    // The radio goes back to the column of the detection on show.
    setChoice(Aktz - Dolindx);
    return;
  }
  NactSoubClick();
  auto& aktt = store().Klientdata.AKTt[0];
  // aktt[2] holds the page's first detection. When the column lies beyond the last detection,
  // chosenDetection falls back to that first one, and the radio is reset to match it.
  const int chosen = chosenDetection(detections(), aktt[2], item);
  aktt[1] = static_cast<std::uint8_t>(chosen);
  if (chosen != aktt[2] + item) setChoice(0);
  // Only the lower area changes here; the strip keeps the page it already shows.
  clearLowerArea(false);
  get<ui::Label>("DesiTxtx").SetCaption(catalogues::FADesiZv(page()));
  fillLowerArea();
}

void OverviewWindow::NactSoubClick() {
  const std::string path = resultsPath();
  // An empty path returns without a message. A missing file reports an error and leaves the store
  // as it was.
  if (path.empty()) return;
  if (!sys::FileExists(path)) {
    app().dialogs().message("Error Read 5 Entropie");
    return;
  }
  records::fillWorkingCopies(store());
}

bool OverviewWindow::sameClient() {
  // The client counts as the same only when the main window's results path equals the path shown.
  // The message naming the shown path appears only once something has been shown.
  if (resultsPath() == shown_.path()) return true;
  if (!shown_.empty()) app().dialogs().message(ui::fillIn(FATisk(9422), {shown_.path()}));
  return false;
}

bool OverviewWindow::saveResults(int missingText, int wrongSizeText) {
  const std::string path = resultsPath();
  // A write goes only to the file the window showed, and only after stillWritable has checked it
  // against the record's size. The window then waits for the file.
  if (path.empty() || path != shown_.path()) return false;
  if (!core::stillWritable(app(), path, sizeof(records::Vysledkyklient), FATisk(missingText),
                           FATisk(wrongSizeText)))
    return false;
  records::writeResults(path, store().Klientdata);
  core::waitForFile(*this, path);
  return true;
}

void OverviewWindow::saveChoice() {
  if (shown_.empty()) return;
  const auto& aktt = store().Klientdata.AKTt[0];
  const std::array<std::uint8_t, 2> choice{aktt[1], aktt[2]};
  // Only for the client and the detections the window has shown: another client, or a scan
  // since, has a choice of its own.
  if (!shown_.current(main_)) return;
  if (choice == storedChoice_) return;
  // Tried once: a file refused is not tried again as the window closes.
  storedChoice_ = choice;
  saveResults(9421, 9420);
}

std::array<std::uint8_t, 2> OverviewWindow::fileChoice() const {
  const std::string path = resultsPath();
  // The selected detection and the page's first, bytes 1 and 2 of the file; none read, none known.
  if (path.empty() || sys::FileSize(path) != static_cast<std::int64_t>(sizeof(records::Vysledkyklient)))
    return {};
  // Bytes 1 and 2 of the file are the values compared against aktt[1] and aktt[2].
  const std::string head = sys::readFileRange(path, 0, 3);
  return {static_cast<std::uint8_t>(head[1]), static_cast<std::uint8_t>(head[2])};
}

void OverviewWindow::FormClose() {
  saveChoice();
}

// --- The strip ---------------------------------------------------------------------------------

void OverviewWindow::loadPicture(const std::string& control, const std::string& path) {
  auto& image = get<ui::Image>(control);
  if (path.empty())
    image.ClearPicture();
  else
    image.LoadFromFile(path);
}

void OverviewWindow::loadStripPictures(int c, const std::string& chakra, const std::string& level,
                                       const std::string& programs) {
  // The layout without the full strip has no strip pictures at all.
  if (!config_.fullStrip) return;
  loadPicture(column("Cakrpic", c), chakra);
  loadPicture(column("PocNpic", c), level);
  loadPicture(column("FrekvPic", c), programs);
}

void OverviewWindow::VynulVSEClick() {
  clearAll(true);
}

// The fills that follow a clearing set every picture themselves, so they ask it to leave them.
void OverviewWindow::clearAll(bool pictures) {
  for (int c = 1; c <= kPageColumns; ++c) {
    for (const char* name : kStripLabels) get<ui::Label>(column(name, c)).SetCaption("");
    get<ui::ListBox>(column("VysledFr", c)).Clear();
    if (pictures)
      loadStripPictures(c, catalogues::FACakraSOub(0), catalogues::FAAApoc(0), catalogues::FAFRpoc(0));
  }
  // clearLowerArea also clears the findings layout's state edits and chakra captions.
  clearLowerArea(pictures);
  for (const char* name : kHeaderEdits) get<ui::Edit>(name).Clear();
  get<ui::Button>("Zavrit").SetCaption("");
  if (config_.preparationsButton) get<ui::Button>("Preparatytlac").SetCaption("");
}

void OverviewWindow::clearLowerPictures() {
  loadPicture("Cakrpic11", catalogues::FAQInfsoub(0));
  if (!config_.findings) return;
  for (int k = 1; k <= kChakraPictures; ++k) loadPicture(column("CakraPic", k), catalogues::FACakraSOub(0));
  loadPicture("PocNpic0", catalogues::FAAApoc(0));
  get<ui::Image>("ImgCakry").ClearPicture();
}

void OverviewWindow::clearLowerArea(bool pictures) {
  for (const char* name : kLists) get<ui::ListBox>(name).Clear();
  if (pictures) clearLowerPictures();
  if (config_.findings) {
    for (const char* name : {"StavPR", "StavPO"}) get<ui::Edit>(name).Clear();
    for (const char* name : {"Zatizenacakra", "Zcakra"}) get<ui::Label>(name).SetCaption("");
  }
}

void OverviewWindow::VyplVRCHClick() {
  zp2 = 0;
  // zp2 is the 1-based strip column; for example, Dolindx 11 and i 13 give column 3. pompatog and
  // zp1 end up holding the last column's values.
  for (int i = Dolindx; i <= Horindx; ++i) {
    zp2 = i - Dolindx + 1;
    const StripColumn col = stripColumn(store(), i, Languagem);
    get<ui::Label>(column("Datum", zp2)).SetCaption(col.date);
    get<ui::Label>(column("Prepprv", zp2)).SetCaption(col.productLine);
    pompatog = col.productLine;
    if (!config_.fullStrip) continue;
    loadStripPictures(zp2, col.chakraPicture, col.levelPicture, col.programsPicture);
    get<ui::Label>(column("PocAc", zp2)).SetCaption(col.detail);
    get<ui::Label>(column("StavP", zp2)).SetCaption(col.level);
    get<ui::Label>(column("PrgPow", zp2)).SetCaption(col.powerProgram);
    get<ui::Label>(column("PrgTirsel", zp2)).SetCaption(col.followUpProgram);
    zp1 = static_cast<int>(col.frequencies.size());
    get<ui::ListBox>(column("VysledFr", zp2)).SetItems(col.frequencies);
  }
  // The remaining columns get empty pictures; for example, Dolindx 11 and Horindx 13 clear columns
  // 4..10. With no detections, Horindx 0 and Dolindx 1 clear all ten.
  for (int c = std::max(Horindx - Dolindx + 2, 1); c <= kPageColumns; ++c)
    loadStripPictures(c, catalogues::FACakraSOub(0), catalogues::FAAApoc(0), catalogues::FAFRpoc(0));
}

// --- The lower area ------------------------------------------------------------------------------

void OverviewWindow::fillLowerArea() {
  // The selected-detection byte is clamped to 1..kSlots so that every slot index derived from Aktz
  // stays in range.
  Aktz = std::clamp<int>(store().Klientdata.AKTt[0][1], 1, records::kSlots);
  std::string date = sys::DateToStr(store().Klientdata.Vdatum[static_cast<std::size_t>(Aktz - 1)]);
  if (date.size() > 40) date.resize(40);
  DatumKleint = date;
  shown_.show(main_, Aktz);
  VyplSPODNIClick();
}

void OverviewWindow::VyplSPODNIClick() {
  const int n = detections();
  const int chakra = zat()[kChakraList][kChakraHeader][1];
  // Header texts and captions stand with or without a detection.
  get<ui::Edit>("Pocetmereni").SetText(FATisk(34) + sys::IntToStr(n));
  get<ui::Edit>("Volbamereni").SetText(FATisk(35) + sys::IntToStr(store().Klientdata.AKTt[0][1]));
  get<ui::Button>("Zavrit").SetCaption(FATisk(48));
  if (config_.preparationsButton) get<ui::Button>("Preparatytlac").SetCaption(FATisk(47));
  get<ui::Edit>("Edit2").SetText(FATisk(10));
  // With n of 0 the function returns after the header texts, before any list fill.
  if (n == 0) {
    // Nothing stored: the lists stay empty rather than show an empty slot as a detection.
    clearLowerPictures();
    if (config_.findings)
      for (const char* name : {"Image1", "Imgakt"})
        loadPicture(name, std::string(kPictureFolder) + "pict00.jpg");
    return;
  }
  get<ui::Edit>("Zedne").SetText(FATisk(32) + " " + DatumKleint);

  if (config_.findings) {
    ButtFr11Click();
    const auto& chakras = zat()[kChakraList];
    // Ranks beyond the chakra list's own count, or beyond seven, get the zero picture.
    const int ranked = std::min<int>(chakras[kListHeader][0], kChakraPictures);
    for (int k = 1; k <= kChakraPictures; ++k)
      loadPicture(column("CakraPic", k),
                  catalogues::FACakraSOub(k <= ranked ? chakras[static_cast<std::size_t>(k - 1)][0] : 0));
    // The body picture is shown only when 7PURPLE.jpg exists in the folder; otherwise the image is
    // cleared.
    loadPicture("ImgCakry",
                sys::FileExists(std::string(kPictureFolder) + "7PURPLE.jpg") ? bodyPicture(chakra) : "");
    preparations::FillOptions o = options();
    o.lastEntry = kShownBurdens;
    o.nameRule = kBurdenRule;
    preparations::Columns burdens =
        preparations::burdenColumns(zat(), o, core::settings::exists("datZatPr.dat"));
    // LimitVZAT1 is 53 unless a separator row exists. The loop does not stop at the first one, so
    // the last separator's 1-based row wins; a separator at row 5 gives 6.
    LimitVZAT1 = 53;
    for (std::size_t r = 0; r < burdens.names.size(); ++r)
      if (burdens.names[r].separator) LimitVZAT1 = static_cast<int>(r) + 1;
    showList("Frequency3", std::move(burdens.names));
    showList("Frequency4", std::move(burdens.percents));
  }
  loadPicture("Cakrpic11", catalogues::FAQInfsoub(zat()[kChakraList][kQColourEntry][0]));
  ButtFr10Click();
  ButtFrVitClick();
  // The preparations list that gets filled follows the view on show.
  if (get("FrequencyPckPrep").Visible())
    VyplnPckPrepClick();
  else
    VyplnPrepSecClick();

  const std::string chakraText = catalogues::FACakraEntropy(chakra, Languagem);
  if (config_.findings) {
    get<ui::Label>("Zatizenacakra").SetCaption(FATisk(33) + sys::IntToStr(chakra));
    get<ui::Label>("Zcakra").SetCaption(chakraText);
    get<ui::Edit>("Zatizenacakra1").SetText(FATisk(33) + sys::IntToStr(chakra) + "  " + chakraText);

    const auto& state = zat()[kChakraList][kStateEntry];
    pocA = state[0];
    pocD = state[1];
    const StatePictures pictures = statePictures(pocA);
    loadPicture("Image1", pictures.before);
    loadPicture("Imgakt", pictures.after);
    // StavPR shows pocD - pocA, and the level picture takes twice that value. Example: pocD 80 and
    // pocA 65 give 15 and FAAApoc(30).
    get<ui::Edit>("StavPR").SetText("  " + sys::IntToStr(pocD - pocA));
    get<ui::Edit>("StavPO").SetText("  " + sys::IntToStr(pocA) + " %");
    loadPicture("PocNpic0", catalogues::FAAApoc(2 * (pocD - pocA)));
  }
}

void OverviewWindow::showList(const char* name, Rows rows) {
  preparations::showRows(get<ui::ListBox>(name), std::move(rows));
}

namespace {

// The limit variable of a list: one more than the separator's place among the item rows.
int limitOf(const Rows& rows, std::size_t firstItemRow, int none) {
  // The first separator wins. Example: with firstItemRow 2 and a separator at row 6, the result is
  // 5. Without any separator, none is returned.
  for (std::size_t r = firstItemRow; r < rows.size(); ++r)
    if (rows[r].separator) return static_cast<int>(r - firstItemRow) + 1;
  return none;
}

}  // namespace

// The refills the preparations window asks for reach this window only while it shows a detection.
void OverviewWindow::ButtFr6Click() {
  if (!canFill()) return;
  auto& q = zat()[kChakraList][kQScoreEntry][2];
  // A zero Q score is replaced with 95 in the store itself before the fill, not just for display.
  if (q == 0) q = 95;
  preparations::FillOptions o = options();
  o.nameRule = kProductLineRule;
  preparations::Columns columns = preparations::productLineColumns(zat(), o);
  // The percentages stand one row lower: their column has no empty first row.
  if (!columns.percents.empty()) columns.percents.erase(columns.percents.begin());
  // The count starts at row 2, skipping the two rows ahead of the product-line items.
  LimitVZAT2 = limitOf(columns.names, 2, 53);
  showList("Frequency6", std::move(columns.names));
  showList("Frequency7", std::move(columns.percents));
}

void OverviewWindow::ButtFr10Click() {
  if (!canFill()) return;
  preparations::FillOptions o = options();
  o.lastEntry = kShownEntries;
  Rows rows = preparations::supplementRows(store().VVprep[static_cast<std::size_t>(Aktz - 1)], o);
  LimitPrep = limitOf(rows, 0, 999);
  showList("Frequency10", std::move(rows));
}

void OverviewWindow::ButtFrVitClick() {
  if (!canFill()) return;
  preparations::FillOptions o = options();
  o.lastEntry = kShownEntries;
  Rows rows = preparations::vitaminRows(zat(), o);
  LimitVit = limitOf(rows, 0, 999);
  showList("FrequencyVit", std::move(rows));
}

void OverviewWindow::ButtFr11Click() {
  if (!config_.findings || !canFill()) return;
  showList("Frequency11", programRows(zat(), store().vysledky[static_cast<std::size_t>(Aktz - 1)], Languagem,
                                      config_.module));
}

void OverviewWindow::VyplnPckPrepClick() {
  if (!canFill()) return;
  auto& q = zat()[kChakraList][kQScoreEntry][2];
  if (q == 0) q = 95;
  showList("FrequencyPckPrep",
           preparations::pckPrepRows(zat(), store().Bachovy[static_cast<std::size_t>(Aktz - 1)], options(),
                                     main_.NEZobrVPrep()));
}

void OverviewWindow::VyplnPrepSecClick() {
  if (!canFill()) return;
  showList("Frequency9", preparations::productGroupRows(
                             zat(), store().Bachovy[static_cast<std::size_t>(Aktz - 1)], options()));
  // The product-line lists are refilled too, because this view shows them beside the product
  // groups.
  ButtFr6Click();
}

// --- Marks ---------------------------------------------------------------------------------------

namespace {

// A program row's mark: the follow-up and Power flags of the chakra list, or a program list's
// mark, a Double of the list's header entry.
MarkPair programRowMark(records::ResultsStore& s, std::size_t slot, const preparations::RowEntry& row) {
  auto programMark = [&](std::size_t list) -> MarkPair {
    // A program list's mark is the second field of entry 72, read from both the results and VHL.
    return {s.vysledky[slot][list][72][1], s.Klientdata.VHL[slot][list][72][1]};
  };
  // The cases match the entry numbers that programRows gives its rows. The heading and the empty
  // row fall to default and return an empty pair.
  switch (row.entry) {
    case 1:
      return findingMark(s, slot, kChakraList, kFollowUpEntry);
    case 2:
      return findingMark(s, slot, kChakraList, kChakraHeader);
    case 4:
      return programMark(0);
    case 5:
      return programMark(2);
    case 6:
      return programMark(1);
    default:
      return {};
  }
}

// The lists a click marks, each with the refill that shows the new mark.
constexpr preparations::MarkableList kMarkableLists[] = {
    {"Frequency10", preparations::supplementRowMark, preparations::MarkFile::Results, "ButtFr10"},
    {"Frequency6", preparations::productLineRowMark, preparations::MarkFile::Results, "ButtFr6"},
    {"FrequencyVit", preparations::vitaminRowMark, preparations::MarkFile::Results, "ButtFrVit"},
    {"Frequency11", programRowMark, preparations::MarkFile::Results, "ButtFr11"},
};

}  // namespace

void OverviewWindow::toggleMark(const char* control) {
  const core::WriteRefusal refusal{FATisk(9422), FATisk(9423), FATisk(9101), FATisk(9100)};
  // The mark's save takes the page and column chosen along.
  auto written = [this] {
    const auto& aktt = store().Klientdata.AKTt[0];
    storedChoice_ = {aktt[1], aktt[2]};
  };
  // NactSoubClick is passed as the reload step, so the toggle works on the file's current data.
  preparations::toggleMark({*this, main_, shown_, refusal, [this] { NactSoubClick(); }, written},
                           preparations::markableList(kMarkableLists, control));
}

void OverviewWindow::Frequency6Click() {
  toggleMark("Frequency6");
}

void OverviewWindow::Frequency10Click() {
  toggleMark("Frequency10");
}

void OverviewWindow::FrequencyVitClick() {
  toggleMark("FrequencyVit");
}

void OverviewWindow::Frequency11Click() {
  toggleMark("Frequency11");
}

// --- Views, buttons -------------------------------------------------------------------------------

void OverviewWindow::setCompactView(bool compact) {
  get("FrequencyPckPrep").SetVisible(compact);
  for (const char* name : {"Frequency6", "Frequency7", "Frequency9", "Cakrpic11"})
    get(name).SetVisible(!compact);
  // The caption names the view on show: "<>" for compact, "VV" for the full lists.
  get<ui::Button>("PrapPrepinac").SetCaption(compact ? "<>" : "VV");
  layout();
}

// The switch goes both ways; its caption names the view shown.
void OverviewWindow::PrapPrepinacClick() {
  // A caption of "VV" means the full view is on show, so this click switches to compact and fills
  // that list.
  const bool toCompact = get<ui::Button>("PrapPrepinac").Caption() == "VV";
  setCompactView(toCompact);
  if (toCompact)
    VyplnPckPrepClick();
  else
    VyplnPrepSecClick();
}

void OverviewWindow::PreparatytlacClick() {
  core::waitOnce(*this);
  ui::Form* preparations = app().findForm("Form5");
  if (!preparations) return;
  preparations->Show();
  ui::clickIfPresent(app(), "Form5", "VyplnPrep");
  // The preparations window names its compact view "<<>>".
  const bool compact = get<ui::Button>("PrapPrepinac").Caption() != "VV";
  const bool theirsCompact = ui::control<ui::Button>(app(), "Form5", "PrapPrepinac").Caption() != "VV";
  if (compact != theirsCompact) ui::clickIfPresent(app(), "Form5", "PrapPrepinac");
}

void OverviewWindow::ZavritClick() {
  // The button stays hidden while closing, so it cannot be clicked a second time. ScopeExit shows
  // it again on every way out, including when something throws.
  auto& close = get<ui::Button>("Zavrit");
  close.Hide();
  sys::ScopeExit showAgain([&close] { close.Show(); });
  saveChoice();
  if (config_.findings) {
    for (const char* name : {"StavPR", "StavPO"}) get<ui::Edit>(name).Clear();
    get<ui::Edit>("Edit2").SetText(FATisk(10));
    loadPicture("PocNpic0", catalogues::FAAApoc(0));
    for (const char* name : {"Image1", "Imgakt"})
      loadPicture(name, std::string(kPictureFolder) + "pict00.jpg");
  }
  VynulVSEClick();
  ui::control<ui::Edit>(app(), "Form1", "PRSKamKoukam").Clear();
  // The main window's results-path edit is emptied first, then its ZapsatFr button is clicked, and
  // the window waits once before it closes.
  ui::clickIfPresent(app(), "Form1", "ZapsatFr");
  core::waitOnce(*this);
  close.Show();
  Close();
}

void OverviewWindow::iAkceleraceClick() {
  app().dialogs().message(FATisk(809));
}

void OverviewWindow::IVitMinerClick() {
  app().dialogs().message(FATisk(128));
}

void OverviewWindow::IZatezeClick() {
  // Czech and Swedish each get their own document; every other language gets the third one.
  const char* file = Languagem == core::kCzech     ? "C:\\WooFqDaz9\\PicWnvt\\ZatezP.pdf"
                     : Languagem == core::kSwedish ? "C:\\WooFqDaz9\\PicWnvt\\ZatezPSE.pdf"
                                                   : "C:\\WooFqDaz9\\PicWnvt\\ZatezPEN.pdf";
  app().shell().openDocument(file);
}

void OverviewWindow::IPrepPrepClick() {
  app().shell().openDocument("C:\\WooFqDaz9\\PicWnvt\\PreparatP.pdf");
}

}  // namespace views
