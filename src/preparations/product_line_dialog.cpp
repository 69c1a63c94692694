/*
 * Builds a settings dialog of check boxes, one for each number `dialogNumbers` gives for a
 * product-line row, with an all box and Save, Close and optional leaflet buttons below. The
 * constructor lays out and wires the controls. The hidden `Nastav` button, clicked by the opener
 * after `Show`, reloads colour, language, texts and each box's state. `UlozClick` hands the boxes'
 * states to `saveSwitches`, refreshes `Form8` and closes. `addDialogOpeners` puts one button per
 * row on a settings form, and each button opens and prepares its dialog.
 */
#include "preparations/product_line_dialog.h"

#include <algorithm>

#include "catalogues/product_catalogues.h"
#include "core/catalogue.h"
#include "core/session.h"
#include "core/settings_files.h"
#include "core/window_look.h"
#include "ui/application.h"
#include "ui/form_builder.h"
#include "ui/form_tables.h"
#include "ui/services.h"
#include "ui/window_links.h"

namespace preparations {

namespace {

// The dialogs' own grey, lighter than the dark theme's.
constexpr ui::Color kSilver = 0xC0C0C0;

constexpr int kMargin = 12;
constexpr int kRowPitch = 22;
constexpr int kBoxHeight = 19;
constexpr int kButtonHeight = 28;
constexpr int kGap = 8;
constexpr int kAllBoxWidth = 20;
constexpr int kAllButtonWidth = 180;
constexpr int kButtonWidth = 90;
constexpr int kLeafletWidth = 70;

// A caption shows "&" only doubled: a single one marks the access key.
std::string captionOf(const std::string& text) {
  std::string caption;
  for (char c : text) {
    caption += c;
    if (c == '&') caption += '&';
  }
  return caption;
}

}  // namespace

ProductLineDialog::ProductLineDialog(ui::Application& app, core::Session& session,
                                     const ProductLineDialogRow& row)
    : ui::Form(app, std::string(row.form)), session_(session), row_(row), numbers_(dialogNumbers(row)) {
  buildControls();
  ui::wire(*this, {
                      {"Nastav", &ProductLineDialog::NastavClick},
                      {"Uloz", &ProductLineDialog::UlozClick},
                      {"Vse", &ProductLineDialog::VseClick},
                      {"Konec", &ProductLineDialog::KonecClick},
                  });
  // The leaflet buttons are built only for rows with leaflets, so their handlers are wired only
  // then.
  if (row_.leaflets)
    ui::wire(*this, {
                        {"Info1", &ProductLineDialog::Info1Click},
                        {"Info2", &ProductLineDialog::Info2Click},
                    });
  // This language is the session's; `NastavClick` later reads it again from `dLangv.dat`.
  Languagem = session_.Languagem;
  SetCaption(dialogCaption(row_, Languagem));
}

void ProductLineDialog::buildControls() {
  ui::FormBuilder b(*this);
  const BoxGrid grid = boxGrid(row_);
  for (std::size_t i = 0; i < numbers_.size(); ++i) {
    const int column = static_cast<int>(i) / grid.rows;
    const int line = static_cast<int>(i) % grid.rows;
    b.add<ui::CheckBox>(boxName(row_, numbers_[i]),
                        {kMargin + column * grid.columnWidth, kMargin + line * kRowPitch,
                         grid.columnWidth - kGap, kBoxHeight});
  }
  // The last column's trailing gap is left out of the width.
  const int gridWidth = grid.columns * grid.columnWidth - kGap;
  const int buttonsTop = kMargin + grid.rows * kRowPitch + kGap;
  int left = kMargin;
  // The all box is centred on the button row: (28 - 19) / 2 puts it 4 pixels below the buttons'
  // top.
  b.add<ui::CheckBox>("CheckVSE",
                      {left, buttonsTop + (kButtonHeight - kBoxHeight) / 2, kAllBoxWidth, kBoxHeight});
  left += kAllBoxWidth;
  b.add<ui::Button>("Vse", {left, buttonsTop, kAllButtonWidth, kButtonHeight});
  left += kAllButtonWidth + kGap;
  b.add<ui::Button>("Uloz", {left, buttonsTop, kButtonWidth, kButtonHeight});
  left += kButtonWidth + kGap;
  b.add<ui::Button>("Konec", {left, buttonsTop, kButtonWidth, kButtonHeight});
  left += kButtonWidth;
  if (row_.leaflets) {
    left += kGap;
    b.add<ui::Button>("Info1", {left, buttonsTop, kLeafletWidth, kButtonHeight}).SetCaption("Info 1");
    left += kLeafletWidth + kGap;
    b.add<ui::Button>("Info2", {left, buttonsTop, kLeafletWidth, kButtonHeight}).SetCaption("Info 2");
    left += kLeafletWidth;
  }
  // `Nastav` has no visible button; openers click it through `clickIfPresent` after showing the
  // dialog.
  b.hidden<ui::Button>("Nastav");
  // The window is as wide as the wider of the grid and the button row, plus a margin on each side.
  SetClientSize(std::max(kMargin + gridWidth, left) + kMargin, buttonsTop + kButtonHeight + kMargin);
}

void ProductLineDialog::NastavClick() {
  core::loadEditionIcon(*this, session_.koruvelaLG());
  // The mere presence of `DarkColor.dat` selects the darker grey.
  SetColor(core::settings::exists("DarkColor.dat") ? ui::clGray : kSilver);
  Languagem = core::settings::readInt32("dLangv.dat", 0);
  SetCaption(dialogCaption(row_, Languagem));
  static const ui::TextTable texts = {{"Uloz", 418}, {"Konec", 419}, {"Vse", 429}};
  ui::applyTexts(*this, texts, [this](int n) { return core::FATisk(row_.unit, n, Languagem); });
  for (int number : numbers_) {
    auto& box = get<ui::CheckBox>(boxName(row_, number));
    box.SetCaption(captionOf(boxLabel(row_, number, Languagem)));
    // Each opening sets the boxes from the current switch states, so unsaved changes from an
    // earlier opening are dropped.
    box.SetChecked(catalogues::FAZapnutDopl(number));
  }
  CentreOnScreen();
}

void ProductLineDialog::UlozClick() {
  std::vector<std::pair<int, bool>> states;
  states.reserve(numbers_.size());
  for (int number : numbers_) states.emplace_back(number, get<ui::CheckBox>(boxName(row_, number)).Checked());
  saveSwitches(states);
  // Asks `Form8` to redraw its squares from the new switches; nothing happens when that form is
  // absent.
  ui::clickIfPresent(app(), "Form8", "VyplnCtverecky");
  Close();
}

void ProductLineDialog::VseClick() {
  const bool all = get<ui::CheckBox>("CheckVSE").Checked();
  for (int number : numbers_) get<ui::CheckBox>(boxName(row_, number)).SetChecked(all);
  // Setting all boxes saves and closes at once, with no separate Save.
  UlozClick();
}

void ProductLineDialog::KonecClick() {
  Close();
}

void ProductLineDialog::Info1Click() {
  app().shell().openDocument(kLeaflet1);
}

void ProductLineDialog::Info2Click() {
  app().shell().openDocument(kLeaflet2);
}

void addDialogOpeners(ui::Form& settings, const core::Session& session) {
  ui::FormBuilder b(settings);
  int top = kMargin;
  for (const ProductLineDialogRow& row : productLineDialogs()) {
    auto& button = b.add<ui::Button>(std::string(row.settingsButton), {kMargin, top, 200, 24});
    button.SetCaption(dialogCaption(row, session.Languagem));
    ui::Application& app = settings.app();
    // The form name is copied so the handler no longer depends on the loop's row.
    const std::string form(row.form);
    button.OnClick = [&app, form] {
      ui::Form* dialog = app.findForm(form);
      // The dialog is looked up by name on every click; if it is not found, the click does
      // nothing.
      if (!dialog) return;
      dialog->Show();
      ui::clickIfPresent(app, form, "Nastav");
    };
    // The 26-pixel step is the 24-pixel button height plus a 2-pixel gap.
    top += 26;
  }
}

}  // namespace preparations
