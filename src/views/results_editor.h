// The results editor TForm17: the programs of one detection's lists in pages of 35, from which the
// practitioner composes a list of their own; "Save" hands it to the export through qFqEdit.dat and
// starts the therapy.
#pragma once

#include <string>

#include "core/main_window_state.h"
#include "core/shown_detection.h"
#include "ui/form.h"
#include "ui/form_tables.h"
#include "views/editor_lists.h"

namespace core {
struct Session;
}

namespace views {

class TForm17 : public ui::Form {
 public:
  TForm17(ui::Application& app, core::Session& session, core::MainWindowState main);

  void FormCreate();
  void FormResize();
  std::string moduleValue(const std::string& name) const;

  // Subroutines, clicked by name (the main window's Frqadd clicks Start).
  void StartClick();
  void StartnacistClick();
  void VyplnClick();
  void VyplnDownClick();
  void VynulObrClick();
  // The user.
  void KomplexBtnClick();
  void DetailBtnClick();
  void SmallBtnClick();
  void KomplexBtnDwnClick();
  void DetailBtndwnClick();
  void SmallBtndwnClick();
  void PrepinacChange();
  void FrequencyClick();
  void Frequency1Click();
  void vlozitClick();
  void Samazat1Click();
  void SmazatClick();
  void PrenosClick();
  void KonecClick();
  void EntropyClick();
  void ZEntropieClick();
  void pricistChange();
  void VelPismFrChange();
  void ErrorTextClick();

  // Module state of the window's unit.
  int Languagem = 0;
  int ScaleFontTXT = 8, ScaleFontTXTSec = 8;
  int Aktz = 1;
  std::string DatumKleint;
  int Druhmereni = editor::kMainList;
  int pocet = 0, casy = 0;
  bool UpDownUper = true;
  int Pozadavek = -1, Pozadaveksmaz = -1;

 private:
  std::string FATisk(int volba) const;
  editor::EditorList& shownList() { return vysledky_[static_cast<std::size_t>(Druhmereni - 1)]; }
  void chooseList(int list, bool firstPage);
  void showPage(bool firstPage);
  void showComposed();
  void storeFontSize();
  void placePictures();
  void applyColours();
  void layout();

  core::Session& session_;
  core::MainWindowState main_;
  ui::ValueTable values_;
  // The detection as read and as shown (reordered by frequency when Prepinac says so); another
  // window may refill the main window's records meanwhile.
  editor::EditorLists loaded_{};
  editor::EditorLists vysledky_{};
  editor::ComposedList composed_;
  // The client and detection the programs come from, which "Save" must still be showing.
  core::ShownDetection shown_;
};

}  // namespace views
