// The overview windows TForm26 (standard layout) and TForm4 (Koruvela layout): ten detections of
// the open client side by side, paged, and the findings of the chosen one below. One class; the
// layout's differences are data.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/main_window_state.h"
#include "core/shown_detection.h"
#include "preparations/list_fills.h"
#include "ui/form.h"
#include "ui/form_tables.h"

namespace core {
struct Session;
}

namespace views {

enum class OverviewLayout {
  Standard,  // TForm26, opened by the main window's Antropie
  Koruvela,  // TForm4, opened by Antropie1
};

// What a layout shows beyond the preparations, and how it looks.
struct OverviewConfig {
  const char* form;
  const char* module;
  // The strip's pictures, detail, level, program names and first frequencies (else only the
  // date and the first product line).
  bool fullStrip;
  // The program list, burdens, chakra panel, state group and their information buttons.
  bool findings;
  // The button that opens the preparations window in step with this one.
  bool preparationsButton;
  // Title panels in the Koruvela and Mirt colours whatever the edition.
  bool koruvelaColours;
};
const OverviewConfig& overviewConfig(OverviewLayout layout);

class OverviewWindow : public ui::Form {
 public:
  OverviewWindow(ui::Application& app, core::Session& session, core::MainWindowState main,
                 OverviewLayout layout);

  void FormCreate();
  void FormResize();
  void FormClose();
  std::string moduleValue(const std::string& name) const;

  // Subroutines, clicked by name (the main window, the preparations window).
  void StartNactiClick();
  void NactSoubClick();
  void VynulVSEClick();
  void VyplVRCHClick();
  void VyplSPODNIClick();
  void ButtFr6Click();
  void ButtFr10Click();
  void ButtFr11Click();
  void ButtFrVitClick();
  void VyplnPckPrepClick();
  void VyplnPrepSecClick();
  // The user.
  void DesiScrChange();
  void ZvolenemereniClick();
  void Frequency6Click();
  void Frequency10Click();
  void FrequencyVitClick();
  void Frequency11Click();
  void PrapPrepinacClick();
  void PreparatytlacClick();
  void ZavritClick();
  void iAkceleraceClick();
  void IVitMinerClick();
  void IZatezeClick();
  void IPrepPrepClick();

  // Module state of the window's unit.
  int Dolindx = 1, Horindx = 0;
  int zp1 = 0, zp2 = 0;
  int pocA = 0, pocD = 0;
  int LimitVZAT1 = 53, LimitVZAT2 = 53, LimitPrep = 999, LimitVit = 999;
  std::string pompatog;
  int Languagem = 0;
  int Limit = 80;
  int ScaleFontTXT = 8, ScaleFontTXTSec = 8;
  std::string DatumKleint;
  // The detection the lower area shows (1..70).
  int Aktz = 1;

 private:
  std::string FATisk(int volba) const;
  preparations::FillOptions options() const;
  records::ResultsStore& store() const { return main_.store(); }
  preparations::FindingSlot& zat() const;
  int detections() const;
  int page() const;
  std::string resultsPath() const;
  // The results record into the client's file; false (and nothing written) without a client or
  // when the file is no longer the one read.
  bool saveResults(int missingText, int wrongSizeText);
  // The page and column chosen, written when the window closes (a mark's save takes it along):
  // paging through the detections writes nothing, and what the choice is for, the detection the
  // results panel and the next opening show, is read from memory until then.
  void saveChoice();
  // The choice as the client's file holds it.
  std::array<std::uint8_t, 2> fileChoice() const;
  // True while the main window holds the client this window shows; otherwise tells the
  // practitioner that nothing is saved.
  bool sameClient();
  // The refills other windows ask for do nothing while this window is not showing a detection.
  bool canFill() const;
  // Fills a list with the rows, each carrying the entry a click on it marks.
  void showList(const char* name, preparations::Rows rows);
  void loadPicture(const std::string& control, const std::string& path);
  void setChoice(int item);
  void showPage(int page);
  void fillLowerArea();
  void clearAll(bool pictures);
  void clearLowerArea(bool pictures);
  void clearLowerPictures();
  // Loads the three pictures of strip column c (the full strip only).
  void loadStripPictures(int c, const std::string& chakra, const std::string& level,
                         const std::string& programs);
  void setCompactView(bool compact);
  void applyColours();
  void applyFonts();
  void toggleMark(const char* control);
  void layout();

  core::Session& session_;
  core::MainWindowState main_;
  const OverviewConfig& config_;
  ui::ValueTable values_;
  bool quiet_ = false;    // the program moves the scroll bar or the column choice
  bool filling_ = false;  // opening: the window fills its lists while hidden
  bool scaled_ = false;
  // The client and detection the window shows, which a mark or the choice is written for.
  core::ShownDetection shown_;
  // The choice as the results file holds it.
  std::array<std::uint8_t, 2> storedChoice_{};
};

}  // namespace views
