#include "views/graph_window.h"

#include <algorithm>
#include <cstdint>
#include <exception>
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
#include "ui/window_links.h"

namespace views {

namespace {

constexpr const char* kModule = "Unit6";
// The toolkit's light grey.
constexpr ui::Color clSilver = 0xC0C0C0;

// Designed geometry at 96 pixels per inch. One slot of the bar row is a 10 kHz band, a band
// column below it five slots (50 kHz), so that each column stands under the bars of its band; the
// Hz column comes first, under the scale and the Hz bar.
constexpr int kMargin = 8;
constexpr int kSlot = 14;
constexpr int kSlotsPerColumn = 5;
constexpr int kBlockSlots = graph::kColumns * kSlotsPerColumn;
constexpr int kScaleSlots = 2;  // the scale's width; the Hz bar stands in the rest of its column
constexpr int kHeaderHeight = 32;
constexpr int kGap = 4;
constexpr int kAxisHeight = 18;
constexpr int kBarPadding = 4;
constexpr int kDesignedWidth = kBlockSlots * kSlot + 2 * kMargin;
constexpr int kDesignedHeight = 640;

// The scale beside the bars: the heights of the levels the bar pictures are drawn to (a rank r
// reaches level 11 - r of 10), on a picture 180 pixels high with its baseline 2 above its bottom.
constexpr int kScaleLevels[] = {10, 9, 8, 7, 6, 4, 1};
constexpr double kPictureHeight = 180;
constexpr double kPictureFoot = 2;
constexpr double kPictureScale = 176;

constexpr const char* kAxis[] = {"0 kHz", "50",  "100", "150", "200", "250", "300",
                                 "350",   "400", "450", "500", "550", "600", "650 kHz"};
constexpr const char* kColouredPanels[] = {"Panel1", "Panel2", "Panel4", "Panel5"};
constexpr const char* kHeaderLists[] = {"Frequency5", "Frequency6"};

std::string numbered(const char* base, int n) {
  // Appended rather than prefixed: GCC 12 warns falsely of an overlap when a string is put in front.
  std::string name(base);
  name += std::to_string(n);
  return name;
}

void buildControls(ui::Form& f) {
  f.SetClientSize(kDesignedWidth, kDesignedHeight);
  ui::FormBuilder b(f);
  // Geometry here is a first placing; the layout sets it for the window's size.
  auto& header = b.add<ui::Panel>("Panel1", {kMargin, kMargin, kBlockSlots * kSlot, kHeaderHeight});
  b.add<ui::ListBox>("Frequency5", {6, 5, 400, 22}, &header);
  b.add<ui::ListBox>("Frequency6", {412, 5, 400, 22}, &header);

  auto& scale = b.add<ui::Panel>("Panel2", {kMargin, 44, kScaleSlots * kSlot, 224});
  for (int i = 1; i <= 7; ++i)
    b.label(numbered("L", i), {2, 0, kScaleSlots * kSlot - 2, 14}, std::to_string(kScaleLevels[i - 1]),
            &scale);
  auto& bars = b.add<ui::Panel>("Panel3", {kMargin + kScaleSlots * kSlot, 44, 65 * kSlot, 224});
  for (int k = 0; k < graph::kBars; ++k) b.add<ui::Image>(numbered("FrP", k), {0, 4, kSlot - 2, 216}, &bars);
  auto& right = b.add<ui::Panel>("Panel4", {kMargin + 67 * kSlot, 44, 8 * kSlot, 224});
  b.add<ui::Button>("Prepianac", {4, 4, 8 * kSlot - 8, 28}, &right);
  b.add<ui::Button>("Zavrit", {4, 192, 8 * kSlot - 8, 28}, &right);

  auto& lists = b.add<ui::Panel>("Panel5", {kMargin, 272, kBlockSlots * kSlot, 360});
  for (int k = 1; k <= 14; ++k) b.label(numbered("Popis", k), {k * 70 + 2, 2, 66, 15}, kAxis[k - 1], &lists);
  for (int k = 0; k < graph::kColumns; ++k)
    b.add<ui::ListBox>(numbered("Fr", k), {k * 70, 18, 68, 340}, &lists);

  for (const char* name : {"Start", "GrafKresli", "NactSoub"}) b.hidden<ui::Button>(name);
  core::addWaitHelper(f);
}

}  // namespace

TForm6::TForm6(ui::Application& app, core::Session& session, core::MainWindowState main)
    : ui::Form(app, "Form6"),
      session_(session),
      main_(std::move(main)),
      values_{
          ui::valueRow("Druhfr", Druhfr),       ui::valueRow("pocet", pocet),
          ui::valueRow("Languagem", Languagem), ui::valueRow("ScaleFontTXT", ScaleFontTXT),
          ui::valueRow("Aktz", Aktz),           ui::valueRow("DatumKleint", DatumKleint),
      } {
  buildControls(*this);
  ui::wire(*this, {
                      {"Start", &TForm6::StartClick},
                      {"GrafKresli", &TForm6::GrafKresliClick},
                      {"NactSoub", &TForm6::NactSoubClick},
                      {"Prepianac", &TForm6::PrepianacClick},
                      {"Zavrit", &TForm6::ZavritClick},
                      {"", &TForm6::FormResize, ui::Event::Resize},
                  });
}

std::string TForm6::FATisk(int volba) const {
  return core::FATisk(kModule, volba, Languagem);
}

std::string TForm6::moduleValue(const std::string& name) const {
  return values_.lookup(name);
}

void TForm6::FormCreate() {
  Languagem = session_.Languagem;
  SetSizeable(kDesignedWidth, kDesignedHeight);
  layout();
}

void TForm6::FormResize() {
  layout();
}

void TForm6::layout() {
  const double density = PixelsPerInch() / 96.0;
  auto px = [density](int designed) { return static_cast<int>(sys::Round(designed * density)); };
  auto c = [this](const std::string& name) -> ui::Control& { return get(name); };
  const int W = ClientWidth();
  const int H = ClientHeight();
  const int margin = px(kMargin);

  // A wider window widens the slots, and with them the bars and the columns under them.
  const int slot = std::max(px(6), (W - 2 * margin) / kBlockSlots);
  const int column = kSlotsPerColumn * slot;
  const int blockWidth = kBlockSlots * slot;
  const int header = px(kHeaderHeight);
  const int gap = px(kGap);
  const int axis = px(kAxisHeight);
  const int rest = std::max(px(200), H - 2 * margin - header - 2 * gap - axis);
  // A little more than half the height for the bars, the rest for the columns of frequencies,
  // which seldom hold more than a few rows each.
  const int barRow = std::max(px(120), rest * 11 / 20);
  const int listHeight = std::max(px(60), rest - barRow);
  const int blockHeight = header + gap + barRow + gap + axis + listHeight;
  // Small screens keep the block at the window's corner; otherwise it is centred.
  const bool small = core::settings::exists("ScaleWindows.dat");
  const int left = small ? margin : std::max(margin, (W - blockWidth) / 2);
  const int top = small ? margin : std::max(margin, (H - blockHeight) / 2);

  c("Panel1").SetBounds(left, top, blockWidth, header);
  const int lineHeight = px(22);
  const int inner = blockWidth - 3 * px(6);
  const int dateWidth = inner * 2 / 5;
  c("Frequency5").SetBounds(px(6), (header - lineHeight) / 2, dateWidth, lineHeight);
  c("Frequency6").SetBounds(2 * px(6) + dateWidth, (header - lineHeight) / 2, inner - dateWidth, lineHeight);

  const int barTop = top + header + gap;
  const int scaleWidth = kScaleSlots * slot;
  const int barsLeft = left + scaleWidth;
  const int bandsLeft = left + column;  // FrP1 stands over Fr1
  const int bandsRight = bandsLeft + (graph::kBars - 1) * slot;
  c("Panel2").SetBounds(left, barTop, scaleWidth, barRow);
  c("Panel3").SetBounds(barsLeft, barTop, bandsRight - barsLeft, barRow);
  c("Panel4").SetBounds(bandsRight, barTop, left + blockWidth - bandsRight, barRow);

  // Every bar the same height from the same top: they stand on one baseline.
  const int padding = px(kBarPadding);
  const int barHeight = barRow - 2 * padding;
  const int barWidth = std::max(1, slot - px(2));
  const int barInset = (slot - barWidth) / 2;
  // The Hz bar in the middle of what the scale leaves of the Hz column.
  c("FrP0").SetBounds((column - scaleWidth - slot) / 2 + barInset, padding, barWidth, barHeight);
  for (int k = 1; k < graph::kBars; ++k)
    c(numbered("FrP", k))
        .SetBounds(bandsLeft - barsLeft + (k - 1) * slot + barInset, padding, barWidth, barHeight);

  // Each caption at the height of its level on the bars.
  const int labelHeight = px(14);
  for (int i = 1; i <= 7; ++i) {
    const double level = kScaleLevels[i - 1];
    const double y =
        (kPictureHeight - kPictureFoot - kPictureScale * level / 10) / kPictureHeight * barHeight;
    const int labelTop = std::clamp(padding + static_cast<int>(y) - labelHeight / 2, 0, barRow - labelHeight);
    c(numbered("L", i)).SetBounds(px(2), labelTop, scaleWidth - px(2), labelHeight);
  }

  const int rightWidth = left + blockWidth - bandsRight;
  const int buttonHeight = px(28);
  c("Prepianac").SetBounds(px(4), padding, rightWidth - px(8), buttonHeight);
  c("Zavrit").SetBounds(px(4), barRow - padding - buttonHeight, rightWidth - px(8), buttonHeight);

  c("Panel5").SetBounds(left, barTop + barRow + gap, blockWidth, axis + listHeight);
  for (int k = 1; k <= 14; ++k)
    c(numbered("Popis", k)).SetBounds(k * column + px(2), px(2), column - px(4), axis - px(3));
  for (int k = 0; k < graph::kColumns; ++k)
    c(numbered("Fr", k)).SetBounds(k * column + px(1), axis, column - px(2), listHeight - px(1));
}

void TForm6::applyColours() {
  SetColor(ui::clWhite);
  ui::Color panels = core::settings::exists("DarkColor.dat") ? ui::clGray : clSilver;
  if (core::settings::exists("GlobalSetting.dll")) {
    if (session_.WindowsColorT != 0) panels = session_.WindowsColorT;
    if (session_.FrekvencyColor1T != 0)
      for (const char* name : kHeaderLists) get(name).SetColor(session_.FrekvencyColor1T);
  }
  for (const char* name : kColouredPanels) get(name).SetColor(panels);
  // The bar pictures are drawn on white.
  get("Panel3").SetColor(ui::clWhite);
}

void TForm6::applyFonts() {
  core::Session sizes = session_;
  sizes.rereadFontSizes(8);
  ScaleFontTXT = sizes.ScaleFontTXT;
  for (const char* name : kHeaderLists) get(name).SetFontSize(ScaleFontTXT);
  for (const char* name : {"Prepianac", "Zavrit"}) get(name).SetFontSize(ScaleFontTXT);
  for (int i = 1; i <= 7; ++i) get(numbered("L", i)).SetFontSize(8);
  for (int k = 1; k <= 14; ++k) get(numbered("Popis", k)).SetFontSize(8);
  const int listFont = core::settings::exists("ProcZobr.dat") ? 7 : 8;
  for (int k = 0; k < graph::kColumns; ++k) get(numbered("Fr", k)).SetFontSize(listFont);
}

void TForm6::StartClick() {
  Hide();
  if (core::settings::exists("ScaleWindows.dat") && !scaled_) {
    ScaleForPPI(75);
    scaled_ = true;
    // Height 530 and width 1.57 times that, less the frame and title of the window.
    SetClientSize(static_cast<int>(530 * 1.57) - 16, 530 - 39);
  }
  core::loadEditionIcon(*this, session_.koruvelaLG());
  applyColours();
  applyFonts();
  Druhfr = 1;
  // Shown also when a bar picture is missing: the columns are there to read.
  sys::ScopeExit show([this] {
    layout();
    CentreOnScreen();
    Show();
  });
  GrafKresliClick();
}

void TForm6::NactSoubClick() {
  const std::string results = main_.resultsPath();
  if (!results.empty() && sys::FileExists(results)) records::fillWorkingCopies(main_.store());
}

void TForm6::GrafKresliClick() {
  Languagem = core::settings::readInt32("dLangv.dat", 0);
  for (const char* name : kHeaderLists) get<ui::ListBox>(name).Clear();
  for (int k = 0; k < graph::kColumns; ++k) get<ui::ListBox>(numbered("Fr", k)).Clear();
  static const ui::TextTable texts = {{"Zavrit", 803}, {"", 804}};
  ui::applyTexts(*this, texts, [this](int n) { return FATisk(n); });

  graph::Drawing drawing;
  const std::string results = main_.resultsPath();
  const bool loaded = !results.empty() && sys::FileExists(results);
  NactSoubClick();
  records::ResultsStore& s = main_.store();
  const std::string requested = ui::control<ui::Edit>(app(), "Form1", "PRSKamKoukam").Text();
  const long long slot = requested.empty() ? s.Klientdata.AKTt[0][1] : sys::StrToInt(requested);
  if (slot < 1 || slot > records::kSlots) {
    // Nothing was ever loaded: an empty graph. A file that names no detection is damaged.
    showBars(drawing.bars);
    get("Prepianac").Hide();
    if (loaded) throw std::out_of_range("Range check error");
    return;
  }
  Aktz = static_cast<int>(slot);
  s.Aktz = static_cast<std::uint8_t>(Aktz);
  DatumKleint = sys::DateToStr(s.Klientdata.Vdatum[static_cast<std::size_t>(Aktz - 1)]);

  graph::DetectionLists& lists = s.vysledky[static_cast<std::size_t>(Aktz - 1)];
  const double detail = zk::detailChoice(lists);
  const graph::View view = Druhfr == 2 ? graph::View::Detail : graph::View::Main;
  const graph::HeaderTexts header{FATisk(801), FATisk(802), FATisk(805), FATisk(806)};
  auto& button = get<ui::Button>("Prepianac");
  button.SetVisible(detail > 0);
  button.SetCaption(graph::switchCaption(header, view));
  get<ui::ListBox>("Frequency5").Add(graph::dateLine(header, DatumKleint));
  const std::string detailName = view == graph::View::Detail
                                     ? catalogues::FADetail(static_cast<int>(sys::Round(detail)), Languagem)
                                     : "";
  get<ui::ListBox>("Frequency6").Add(graph::viewLine(header, view, detailName));
  pocet = zk::shownCount(lists[view == graph::View::Main ? zk::kMainList : zk::kDetailList]);

  drawing = graph::draw(lists, view, core::settings::exists("ProcZobr.dat"));
  for (int k = 0; k < graph::kColumns; ++k)
    get<ui::ListBox>(numbered("Fr", k)).SetItems(drawing.columns[static_cast<std::size_t>(k)]);
  showBars(drawing.bars);
}

void TForm6::showBars(const std::array<int, graph::kBars>& pictures) {
  std::exception_ptr missing;
  for (int k = 0; k < graph::kBars; ++k) {
    auto& bar = get<ui::Image>(numbered("FrP", k));
    try {
      bar.LoadFromFile(graph::FAFRDR(pictures[static_cast<std::size_t>(k)]));
    } catch (const ui::PictureError&) {
      bar.ClearPicture();
      if (!missing) missing = std::current_exception();
    }
  }
  if (missing) std::rethrow_exception(missing);
}

void TForm6::PrepianacClick() {
  Druhfr = Druhfr == 1 ? 2 : 1;
  GrafKresliClick();
}

void TForm6::ZavritClick() {
  Close();
}

}  // namespace views
