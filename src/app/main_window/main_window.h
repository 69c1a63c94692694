// The main window TForm1 and the module state of its unit that every other window reads: the
// language, the settings read at start-up, the open client's names and the edition.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/session.h"
#include "sys/datetime.h"
#include "ui/form.h"
#include "ui/form_tables.h"

namespace detection {
struct VegetotestItems;
}
namespace preparations {
struct FillOptions;
}
namespace records {
struct ResultsStore;
struct Vysledkyklient;
}  // namespace records
namespace sys {
class FileCommit;
struct RecoveryReport;
}  // namespace sys

namespace app {

class TForm1 : public ui::Form {
 public:
  TForm1(ui::Application& app, core::Session& session);
  ~TForm1() override;

  // FormCreate: only clicks the hidden "Language" button, whose handler is the start-up.
  void FormCreate();

  // FATisk of the main window's module in its language.
  std::string FATisk(int volba) const;

  // What the other windows read of the main window's unit lives in the session.
  core::Session& session() const { return session_; }

  // Module state (globals of the main window's unit), with their values before start-up.
  bool otevrsoubor = false;
  bool AnmimalNE = true;
  bool InfoTherap = true;
  int SeupOpak = 1;
  bool NEZobrVPrep = true;
  bool Frequencadd = true;
  int Citldat = 0;
  int LimitPom = 0;
  std::string AdrSmer;
  int timerc = 0;
  sys::TDateTime DatumKurz = 0;
  // The open client.
  bool novyklient = false;
  bool otevmozno = false;
  // The scan (recency of the client's detections, the model's derived values) and the results
  // panel.
  bool delenezmesic = true, deleneztyden = true, deleneztyd3 = true, deleneztri = true;
  bool delenezhod = true;
  int KolikHOD = 2;
  int PocEntr = 10;
  int detailvolba = 0;
  int citlivost = 0, citlivostcelk = 0, pocetzazn = 0, koefdelenez = 0;
  int PctPp = 0, PctPn = 0;
  bool LikeLastLOG = false, VegeHledej = false, hledat = false, maxopak = false;
  std::string DatumKleint;
  // The open client's results and the working arrays (about 8 MB, allocated at first use).
  records::ResultsStore& store() const;

  // Module state of another window's unit by name (for the driver): "Limit", "ScaleFontTXT", ...
  std::string moduleValue(const std::string& name) const;

  // The edition flag that every window tests.
  bool koruvelaLG() const;

  // Handlers.
  void LanguageClick();
  void TimerSouborAllClick();
  void KonecClick();
  void FormClose();
  void FormResize();
  void AdresarClick();
  void nastav_citlivostChange();
  void pricistChange();
  void PlusRifeChange();
  void TherapyopakChange();
  void Therapyopak2Change();
  void Timer1Timer();
  void TimerOdkladNactuTimer();
  void TimerPocetOkenTimer();
  // The client buttons and the loading routine behind them.
  void OtevritClick();
  void NovyClick();
  void EditNClick();
  void BtDeleteClick();
  void BtDeleteDataClick();
  void NactiklientClick();
  void SoubAdrdatErrorClick();
  void SetSoubAdrdatClick();
  // The scan and the results panel.
  void TlacitkoClick();
  void ZapsatFrClick();
  void DetailClick();
  void FrequencytlacClick();
  void AntropieClick();
  void Antropie1Click();
  void GrafClick();
  void PreparatytlacClick();
  void FrqaddClick();
  // The Koruvela edition's preparation lists and the vegetotest button.
  void VyplnPrepClick();
  void ButtFr10Click();
  void ButtFrVitClick();
  void VyplnPckPrepClick();
  void VyplnPckPrepDoleClick();
  void VegeTlacClick();
  // The export of the shown detection.
  void ExportClick();
  void Export1Click();

  // Pauses for `ticks` ticks of Timer1 (100 ms each), processing messages.
  void pauseTicks(int ticks);

 private:
  void wireHandlers();
  // Start-up steps that group several of the routine's steps.
  void applyEdition();
  void applyIcons();
  void applyGlobalLook();
  void applyTexts();
  void applyFontSizes();
  void readOneByteSettings();
  void reopenLastClient();
  // Changes of several files that a crash or a disk error interrupted are finished, put back (or
  // dropped when they had not been decided) before any client file is read; files written after
  // such a change are kept, and the practitioner told of them. False, with the practitioner told,
  // when one cannot be finished: nothing may then write into the files it concerns.
  bool finishInterruptedChanges();
  // The files of the changes left unfinished: by a crash, and by a disk error of this run.
  void keepUnfinished(const sys::RecoveryReport& report);
  std::vector<std::string> unfinishedChanges_;
  std::vector<std::string> unfinishedHere_;
  std::vector<std::string> keptFiles_;
  // Client loading steps.
  // Shows the client editor and runs its start (its hidden "Language" button).
  void showEditor();
  void prepareEditor(bool newOrEdit);
  void readTherapySettings();
  void resetClientView();
  bool readCardIntoWindow();
  void verifyResultsPath();
  void applyAnimalMode();
  bool loadResults();
  // Reads a results file into `into`; a file of the wrong size or with values no scan stores is
  // reported, and false leaves `into` as it was.
  bool readCheckedResults(const std::string& path, records::Vysledkyklient& into);
  // Scan steps.
  // What a scan writes into its logs, in the commit that stores it: empty paths for the logs it
  // leaves, and on the first scan of a day the new day of the hour log.
  struct ScanLogs {
    double when = 0;
    std::string day;
    std::string hour;
    std::string newHourDay;  // the bytes of DataHodNow.dat, empty when the day goes on
    std::string newHourDayText;
  };
  void addLogRecords(sys::FileCommit& commit, const ScanLogs& logs) const;
  detection::VegetotestItems readVegetotest(std::vector<std::string>& cutNotes);
  int readKeptDetections();
  void storeFullScan(bool pathogensStored, const ScanLogs& logs);
  void rotateVegetotest(sys::FileCommit& commit);
  void storeFrequencyScan(const ScanLogs& logs);
  void unlockAfterScan();
  preparations::FillOptions preparationListOptions() const;
  core::Session& session_;
  mutable std::unique_ptr<records::ResultsStore> store_;
  // After session_: its rows read the session's fields.
  ui::ValueTable values_;
};

}  // namespace app
