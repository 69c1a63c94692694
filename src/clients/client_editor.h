// The client editor TForm2: creates, edits and deletes client cards and deletes a client's
// results. The main window shows it and drives it through its hidden buttons; a save ends in
// loading the client into the main window, through that window's controls by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"
#include "ui/form_tables.h"
#include "ui/window_links.h"

namespace core {
struct Session;
}

namespace clients {

class TForm2 : public ui::Form {
 public:
  TForm2(ui::Application& app, core::Session& session);

  void FormCreate();

  // Handlers.
  void LanguageClick();
  void nactiClick();
  void NovyClick();
  void EeditClick();
  void ZvireClick();
  void SaveClick();
  void KonecClick();
  void BtDeleteClick();
  void DeleteJenDataClick();
  void ImportClick();
  void ImportZrusitClick();
  void TimerImportTimer();
  void Timer1Timer();
  void Datum_naroz_denExit();
  void Datum_naroz_mesicExit();
  void Datum_naroz_rokExit();
  void TelefonExit();
  void EmailExit();

  // Module state of the editor's unit.
  bool Editedit = false;
  bool EditJm = false;
  std::string JmenoPom, PrijmeniPom, Datum_naroz_denPom, Datum_naroz_mesicPom, Datum_naroz_rokPom,
      JmenoFixPom;
  std::string AdresaAkt;
  std::string AdresaAktPom;
  std::string SoubAdrdat, PodadrJm, ExportFr;
  bool AnmimalNE = true;
  int Languagem = 0;

  // How long the import waits for the converter's data before it gives up.
  static constexpr double kImportLimitDays = 2.0 / (24 * 60);

  // Module state by name, for the driver.
  std::string moduleValue(const std::string& name) const;

 private:
  std::string FATisk(int volba) const;
  std::string text(const std::string& name) const;
  void setText(const std::string& name, const std::string& value);
  void clearFields();
  void takeSnapshot();
  void setPersonLabels(bool animal);
  void showTaskButtons(bool visible);
  std::string cardDirectory() const;
  // A card chosen in the open dialog of the card directory; nullopt when cancelled.
  std::optional<std::string> chooseCard();
  // Rejects a field's value: the message, the reset value and the focus back.
  void refuseField(const std::string& field, int message, const std::string& reset);
  // A birth-date field's check: its placeholder `none` passes, a good value is normalised.
  void checkDateField(const std::string& field, std::string_view none,
                      std::optional<std::string> (*check)(const std::string&), int message);
  void finishImport(bool restoreFields);

  // The main window's client fields and buttons, which the editor fills and clicks.
  template <class T>
  T& mainControl(const std::string& name) const {
    return ui::control<T>(app(), "Form1", name);
  }

  core::Session& session_;
  ui::ValueTable values_;
  int timerc_ = 0;
  // Set while the window closes: the focus leaves its field without the field's check.
  bool uncheckedLeave_ = false;
  double importStarted_ = 0;
  std::vector<std::pair<std::string, std::string>> fieldsBeforeImport_;
};

}  // namespace clients
