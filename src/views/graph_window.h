// The graph window TForm6: the programs of one detection as a spectrum, 63 bars over 0..650 kHz
// in 10 kHz bands whose height tells the best rank in the band, and below them the frequencies in
// fifteen columns, 50 kHz each and one for the programs in Hz. A button switches between the main
// and the detail programs. The window reads the results file into the working copy and draws on
// it; it never writes the file.
#pragma once

#include <string>

#include "core/main_window_state.h"
#include "ui/form.h"
#include "ui/form_tables.h"
#include "views/graph_bars.h"

namespace core {
struct Session;
}

namespace views {

class TForm6 : public ui::Form {
 public:
  TForm6(ui::Application& app, core::Session& session, core::MainWindowState main);

  void FormCreate();
  void FormResize();
  std::string moduleValue(const std::string& name) const;

  void StartClick();
  void GrafKresliClick();
  void PrepianacClick();
  void ZavritClick();
  void NactSoubClick();

  // Module state of the window's unit.
  int Druhfr = 1;
  int pocet = 0;
  int Languagem = 0;
  int ScaleFontTXT = 8;
  int Aktz = 1;
  std::string DatumKleint;

 private:
  std::string FATisk(int volba) const;
  void applyColours();
  void applyFonts();
  void layout();
  // Loads the bar pictures; a missing file empties its bar and the first one missing is reported
  // once all are set.
  void showBars(const std::array<int, graph::kBars>& pictures);

  core::Session& session_;
  core::MainWindowState main_;
  ui::ValueTable values_;
  bool scaled_ = false;
};

}  // namespace views
