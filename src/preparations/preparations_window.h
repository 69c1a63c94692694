// The preparations window TForm5: everything the shown detection recommends (Q Informatika, the
// product lines with their products, supplements, own preparations, vegetotest items, vitamins
// and minerals, burdens, pathogens), ordered, separated at the limit and named. A click on a row
// marks or unmarks its recommendation and saves the client's results at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/main_window_state.h"
#include "core/shown_detection.h"
#include "preparations/list_fills.h"
#include "ui/form.h"
#include "ui/form_tables.h"

namespace core {
struct Session;
}

namespace preparations {

class TForm5 : public ui::Form {
 public:
  TForm5(ui::Application& app, core::Session& session, core::MainWindowState main);

  void FormCreate();
  void FormResize();

  // Fills.
  void VyplnPrepClick();
  void NactSoubClick();
  void ButtFr6Click();
  void ButtFr10Click();
  void ButtFrPreparatyClick();
  void ButtVegetotestClick();
  void ButtFrVitClick();
  void VyplnPckPrepClick();
  void VyplnPckPrepDoleClick();
  void VyplnPrepSecClick();
  void VyplnPrepSecDoleClick();
  void SeradPreparatyClick();
  void SeradProcentaClick();
  // Marks.
  void Frequency10Click();
  void Frequency6Click();
  void FrequencyVitClick();
  void PreparatyVegeClick();
  void PreparatyVLClick();
  // Switches, information and closing.
  void PrapPrepinacClick();
  void PrepinacPrepChange();
  void ZavritClick();
  void IPrepPrepClick();
  void IVitMinerClick();
  void IPreparatyVegeClick();
  void IZatezeClick();
  void IPatogenyClick();

  // Module state of the window's unit.
  int Languagem = 0;
  int Limit = 80;
  int LimitPrep = 999, LimitVit = 999, LimitVZAT1 = 53, LimitVZAT2 = 53, LimitPrepPrep = 1999;
  bool PrepPrepProc = true;
  int SirkaForm5 = 0;
  int ScaleFontTXT = 8, ScaleFontTXTSec = 8;

  // The detection the lists show (1..70).
  int shownDetection() const { return d_; }
  std::string moduleValue(const std::string& name) const;

 private:
  std::string FATisk(int volba) const;
  FillOptions options() const;
  records::ResultsStore& store() const { return main_.store(); }
  // The shown detection's slots of the working arrays.
  FindingSlot& zat() const;
  // Fills a list with the rows, each carrying the entry a click on it marks.
  void showList(const char* name, Rows rows);
  void toggleMark(const char* control);
  void refillOverviews(std::initializer_list<const char*> windows, const char* button);
  void fillPathogens();
  void fillBurdens();
  // Column positions and heights for the window's size.
  void layout();
  bool ownListsShown() const;

  // A file as it was when last read: the same stamp means the same content, so a refill of the
  // window reads its names files and the pathogen file again only after they changed.
  struct FileStamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified = 0, changed = 0;
    bool operator==(const FileStamp&) const = default;
  };
  static FileStamp stampOf(const std::string& path);
  struct CachedLines {
    std::string path;
    FileStamp stamp;
    std::vector<std::string> lines;
  };
  // The lines of a names file; nullptr when it is missing.
  const std::vector<std::string>* cachedLines(CachedLines& cache, const std::string& path) const;
  void readPathogenFile(const std::string& path, const FileStamp& stamp);

  core::Session& session_;
  core::MainWindowState main_;
  // The client and detection the lists show, which a mark is written for.
  core::ShownDetection shown_;
  mutable CachedLines preparationNames_, pathogenNames_, vegetotestNames_;
  std::string pathogenFile_;
  FileStamp pathogenStamp_;
  bool pathogenFilePresent_ = false;
  ui::ValueTable values_;
  int d_ = 1;
  bool settingSwitch_ = false;
};

}  // namespace preparations
