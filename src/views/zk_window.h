// The ZK window TForm3: the three program lists of one detection in full, with buttons that move
// the border between the shown and the generated programs. Closing with Zavrit stores the counts,
// refills the main window's results panel and exports again; closing it any other way leaves the
// counts unstored in the working array.
#pragma once

#include <string>

#include "core/main_window_state.h"
#include "core/shown_detection.h"
#include "ui/form.h"
#include "ui/form_tables.h"
#include "views/zk_lists.h"

namespace core {
struct Session;
}

namespace views {

class TForm3 : public ui::Form {
 public:
  TForm3(ui::Application& app, core::Session& session, core::MainWindowState main);

  void FormCreate();
  std::string moduleValue(const std::string& name) const;

  void FrequLanguaClick();
  void VyplnZmenaClick();
  void MaximaClick();
  void ZavritClick();
  void VelPismFrChange();
  void ErrorTextClick();
  // The twelve count buttons: list (zk::kMainList, ...) and step.
  template <int List, zk::Step S>
  void countClick();

  // Module state of the window's unit.
  int Languagem = 0;
  int ScaleFontTXT = 8, ScaleFontTXTSec = 8;
  int Aktz = 1;
  std::string DatumKleint;

 private:
  std::string FATisk(int volba) const;
  records::ResultsStore& store() const { return main_.store(); }
  // The working array's lists of the shown detection.
  zk::DetectionLists& workingLists() const;
  void clearLists();
  // True while the main window still holds the client and the detection this window shows: a
  // client opened or a scan made meanwhile must not take this detection's counts. Otherwise the
  // practitioner is told that they are not stored.
  bool stillShown() const;
  // Empties and closes the window whose detection is no longer the one open.
  void dropStale();
  core::WriteRefusal refusal() const;
  void changeCount(int list, zk::Step step);

  core::Session& session_;
  core::MainWindowState main_;
  ui::ValueTable values_;
  // The client and detection on show (none while the window shows no detection), and its lists
  // as this window shows them: the working array may be refilled from the file by another window
  // meanwhile.
  core::ShownDetection shown_;
  zk::DetectionLists lists_{};
};

}  // namespace views
