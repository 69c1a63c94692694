// The product-line selection dialogs TForm10 ... TForm33: one check box a preparation of a
// supplier's block, each switched on by an empty file in the switch folder. All seventeen are one
// class configured by a row of the table below; the settings window opens them by name and clicks
// their hidden buttons (Nastav, Uloz, Vse).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogues/product_catalogues.h"
#include "ui/form.h"

namespace core {
struct Session;
}

namespace preparations {

struct ProductLineDialogRow {
  std::string_view form;  // "Form12"
  // The window module whose catalogue texts the dialog shows ("Unit12").
  std::string_view unit;
  // Check boxes are named this prefix followed by the preparation number ("DopButt30").
  std::string_view boxPrefix;
  // The settings window's button that opens the dialog.
  std::string_view settingsButton;
  // Labels padded with a hyphen leader, as the older dialogs show them.
  bool paddedLabels;
  // The two buttons that open the supplier's leaflets.
  bool leaflets;
};

// The seventeen dialogs in the order the catalogue lists their blocks.
std::span<const ProductLineDialogRow> productLineDialogs();
// The row of window `form` ("Form12"); nullptr for any other window.
const ProductLineDialogRow* findProductLineDialog(std::string_view form);

// The dialog's block of preparation numbers, in the order of the numbers.
std::vector<int> dialogNumbers(const ProductLineDialogRow& row);
// The check box of preparation `number`.
std::string boxName(const ProductLineDialogRow& row, int number);
// The window caption in `language`.
std::string dialogCaption(const ProductLineDialogRow& row, int language);
// The label of preparation `number`'s check box in `language`: the supplement's name, spelled
// out or shortened where the dialog always showed it so.
std::string boxLabel(const ProductLineDialogRow& row, int number, int language);

// The leaflets of the Health Detox dialog.
inline constexpr const char* kLeaflet1 = "c:\\WooFqDaz9\\HealthDetox1.pdf";
inline constexpr const char* kLeaflet2 = "c:\\WooFqDaz9\\HealthDetox2.pdf";

// Switches each number on (an empty switch file) or off (no file), in the order given; the first
// file that cannot be written or removed throws sys::IoError and leaves the later ones as they
// were.
void saveSwitches(const std::vector<std::pair<int, bool>>& states);

// Where the check boxes stand: columns of at most kMaxRows, as wide as the longest label of the
// dialog in any language, so that a language never cuts a label off.
struct BoxGrid {
  static constexpr int kMaxRows = 14;
  int columns = 1;
  int rows = 1;
  int columnWidth = 0;
};
BoxGrid boxGrid(const ProductLineDialogRow& row);
// A generous estimate of a text's width in pixels in the dialogs' 8 point font.
int textWidthEstimate(std::string_view text);

class ProductLineDialog : public ui::Form {
 public:
  ProductLineDialog(ui::Application& app, core::Session& session, const ProductLineDialogRow& row);

  // Load: look, language, texts, the boxes from the switch files; centred.
  void NastavClick();
  // Save every box in the order of the numbers, refresh the settings window, close.
  void UlozClick();
  // Every box to the state of CheckVSE, then save.
  void VseClick();
  // Close without saving.
  void KonecClick();
  void Info1Click();
  void Info2Click();

  const ProductLineDialogRow& row() const { return row_; }
  const std::vector<int>& numbers() const { return numbers_; }
  int Languagem = 0;

 private:
  void buildControls();

  core::Session& session_;
  const ProductLineDialogRow& row_;
  std::vector<int> numbers_;
};

// The settings window's button for a dialog: shows the dialog and clicks its Nastav, as that
// window does once it has its full set of controls. Until then its stand-in carries these.
void addDialogOpeners(ui::Form& settings, const core::Session& session);

}  // namespace preparations
