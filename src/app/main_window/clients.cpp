// The main window's client buttons and the loading routine behind them: every way of opening,
// creating, editing or deleting a client ends in NactiklientClick.
#include <algorithm>
#include <cstring>
#include <memory>

#include "app/main_window/main_window.h"
#include "clients/card_fields.h"
#include "core/settings_files.h"
#include "core/wait_helper.h"
#include "records/client_card.h"
#include "records/results_check.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/errors.h"
#include "sys/file_commit.h"
#include "sys/files.h"
#include "sys/numbers.h"
#include "sys/text_file.h"
#include "ui/application.h"
#include "ui/services.h"
#include "ui/window_links.h"

namespace app {

namespace {

constexpr const char* kVegeTextDir = "C:\\WooFqDaz9\\datVTXT\\";

void clearControl(ui::Control* c) {
  if (c) c->setMainText("");
}

// The client column as it is with no client: a card that was not loaded leaves nothing of itself
// or of the client before it, so no name is shown that the Scan would not belong to.
void showNoClient(TForm1& f) {
  clients::clearCardFields(f);
  f.get<ui::Label>("PersonL").SetCaption(f.FATisk(29));
  f.get<ui::Label>("PersonL2").SetCaption(f.FATisk(58));
}

}  // namespace

void TForm1::showEditor() {
  auto& start = ui::control<ui::Button>(app(), "Form2", "Language");
  start.form().Show();
  start.Click();
}

void TForm1::readTherapySettings() {
  get<ui::ScrollBar>("pricist").SetPosition(core::settings::readByte("datPricisC.dat", 0));
  core::waitOnce(*this);
  get<ui::ScrollBar>("PlusRife").SetPosition(core::settings::readByte("datPlusRife.dat", 0));
  core::waitOnce(*this);
}

// The common start of "Nový" and "Edit": today's date, the export's repeat and plus settings,
// then the editor prepared with the open client.
void TForm1::prepareEditor(bool newOrEdit) {
  get<ui::Edit>("Datum_aktual").SetText(sys::DateToStr(app().clock().now()));
  if (newOrEdit) {
    AdrSmer.clear();
    novyklient = true;
    core::settings::remove("AdresaAktFQ.txt");
    otevrsoubor = false;
    get<ui::ScrollBar>("Therapyopak").SetPosition(1);
    get<ui::ScrollBar>("Therapyopak2").SetPosition(1);
    SeupOpak = 1;
    readTherapySettings();
  }
  showEditor();
}

void TForm1::NovyClick() {
  prepareEditor(true);
  ui::control<ui::Button>(app(), "Form2", "Novy").Click();
}

void TForm1::EditNClick() {
  prepareEditor(true);
  if (!core::settings::exists("AdresaAkt.txt")) ui::control<ui::Button>(app(), "Form2", "Edit").Click();
}

void TForm1::BtDeleteClick() {
  prepareEditor(false);
  ui::control<ui::Button>(app(), "Form2", "BtDelete").Click();
}

void TForm1::BtDeleteDataClick() {
  prepareEditor(false);
  ui::control<ui::Button>(app(), "Form2", "DeleteJenData").Click();
}

void TForm1::OtevritClick() {
  get<ui::Edit>("Datum_aktual").SetText(sys::DateToStr(app().clock().now()));
  const char* const buttons[] = {"Otevrit", "Novy", "BtDelete", "BtDeleteData", "EditN", "Konec", "Adresar"};
  for (const char* name : buttons) get(name).SetEnabled(false);
  // The buttons come back however the open ends, also when the load fails.
  struct Reenable {
    TForm1& f;
    const char* const* names;
    ~Reenable() {
      for (std::size_t i = 0; i < 7; ++i) f.get(names[i]).SetEnabled(true);
    }
  } reenable{*this, buttons};
  AdrSmer.clear();
  AnmimalNE = true;
  otevmozno = true;
  const std::optional<std::string> chosen =
      otevmozno ? app().dialogs().openFile("", get<ui::Edit>("PRSAdresaDBZ").Text(), "*.txt|*.txt")
                : std::nullopt;
  if (!chosen) return;
  get<ui::ScrollBar>("Therapyopak").SetPosition(1);
  get<ui::ScrollBar>("Therapyopak2").SetPosition(1);
  SeupOpak = 1;
  readTherapySettings();
  get<ui::Edit>("PRSAdresaAkt").SetText(*chosen);
  otevrsoubor = true;
  get<ui::Button>("Nactiklient").Click();
}

void TForm1::SoubAdrdatErrorClick() {
  auto& open = get<ui::Edit>("PRSAdresaAkt");
  AdrSmer = open.Text();
  if (!AdrSmer.empty() && sys::FileExists(AdrSmer)) {
    std::vector<std::string> lines = sys::readLines(AdrSmer);
    if (lines.size() >= 15) {
      if (auto ident = records::repairedIdent(lines[14], records::identTaken)) {
        lines[14] = *ident;
        sys::writeLines(AdrSmer, lines);
      }
    }
    session_.AdresaAkt = open.Text();
  }
  AdrSmer.clear();
  // Loading the same client again writes nothing: only a changed file is written.
  core::settings::updateLines("AdresaAkt.txt", {session_.AdresaAkt});
  core::waitForFile(*this, core::settings::path("AdresaAkt.txt"));
  open.SetText(session_.AdresaAkt);
  get<ui::Edit>("PRSAdresaData").Clear();
  get<ui::Edit>("PRSKamKoukam").SetText("1");
  core::settings::updateLines("AdresaAktFQT.txt", {session_.AdresaAkt});
  core::waitForFile(*this, core::settings::path("AdresaAktFQT.txt"));
  core::settings::remove("AdresaAktFQ.txt");
}

void TForm1::resetClientView() {
  for (const char* name : {"Poznamka3", "Poznamka4", "Telefon", "Email"}) clearControl(find(name));
  for (const char* name : {"Export", "Export1", "Therapytlac", "Antropie", "Antropie1", "Graf",
                           "Preparatytlac", "Preparatytlac1", "Frequencytlac", "Frqadd"})
    get(name).SetEnabled(false);
  get<ui::CheckBox>("UlozenoOK").SetChecked(false);
  if (koruvelaLG())
    for (const char* name : {"FrequencyPckPrep", "Frequency10", "FrequencyVit", "Edit3", "Edit4"})
      clearControl(find(name));
  for (const char* name :
       {"JmenoFix", "Frequency", "Frequency1", "Frequency2", "Tirsel", "TirselPower", "Poc_nalez", "Cas_celk",
        "Celkovytime", "Poc_nalez1", "Cas_celk1", "Poc_nalez2", "Cas_celk2"})
    clearControl(find(name));
  for (const char* name : {"QInformVyber", "Detail", "Rozsirene"}) get<ui::RadioGroup>(name).SetItemIndex(0);
  get<ui::CheckBox>("QInformPurple").SetChecked(false);
  get<ui::Label>("PocitdlSCAN").SetCaption("Read Address Akt");
}

// Reads the open card into the window. False when the card names no usable results file: the
// load stops there, and nothing of any client's results is touched.
bool TForm1::readCardIntoWindow() {
  const std::string cardPath = session_.AdresaAkt;
  const records::ClientCard card = records::parseCard(sys::readLines(cardPath));
  if (!records::validIdent(card.SoubAdrdat)) {
    AnmimalNE = true;
    showNoClient(*this);
    core::settings::remove("AdresaAkt.txt");
    core::settings::remove("AdresaAktFQT.txt");
    get<ui::Edit>("PRSAdresaAkt").Clear();
    get<ui::Edit>("PRSAdresaData").Clear();
    get<ui::Label>("PocitdlSCAN").Hide();
    app().dialogs().message(ui::fillIn(FATisk(9012), {cardPath}));
    return false;
  }
  clients::showCardFields(*this, card);
  AnmimalNE = !card.animal;
  session_.AdresaAkt = card.AdresaAkt;
  session_.PodadrJm = card.PodadrJm;
  session_.ExportFr = card.ExportFr;
  session_.SoubAdrdatIdent = card.SoubAdrdat;
  if (core::settings::exists("datvegeTXT.dat")) {
    const std::string dir = kVegeTextDir + session_.SoubAdrdatIdent + "\\";
    get<ui::Edit>("PRSAdresaVegeTXT").SetText(dir);
    if (!sys::DirectoryExists(dir)) sys::ForceDirectories(dir);
  }
  session_.SoubAdrdat = records::kResultsDir + session_.SoubAdrdatIdent + ".dat";
  core::waitOnce(*this);
  get<ui::Label>("PocitdlSCAN").SetCaption("Read SoubAdrdat");
  get<ui::Edit>("PRSAdresaData").SetText(session_.SoubAdrdat);
  get<ui::Edit>("PRSKamKoukam").SetText("1");
  return true;
}

// The results path goes through the disk and back before it is used, as the outside tools
// read it from there.
void TForm1::verifyResultsPath() {
  const std::string check = core::settings::path("DatKlCest.txt");
  for (int attempt = 1; attempt <= 10; ++attempt) {
    core::settings::updateLines("DatKlCest.txt", {session_.SoubAdrdat});
    core::waitForFile(*this, check);
    const std::string back = core::settings::readFirstLine("DatKlCest.txt").value_or("");
    for (int k = 0; k < attempt; ++k) core::waitOnce(*this);
    if (back == session_.SoubAdrdat) break;
  }
  auto& progress = get<ui::Label>("PocitdlSCAN");
  progress.SetCaption("");
  progress.Hide();
}

void TForm1::applyAnimalMode() {
  auto& sensitivity = get<ui::ScrollBar>("nastav_citlivost");
  if (const auto c = core::settings::readByte("datC.dat")) {
    Citldat = *c;
    sensitivity.SetPosition(Citldat);
  }
  core::settings::setMarker("datAnimal.dat", !AnmimalNE);
  if (!AnmimalNE) {
    get<ui::Label>("PersonL").SetCaption(FATisk(30));
    get<ui::Label>("PersonL2").SetCaption(FATisk(59));
    Citldat = static_cast<int>(std::max<std::int64_t>(3, sys::Round(sensitivity.Position() * 4.0 / 5.0)));
    sensitivity.SetPosition(Citldat);
  } else {
    get<ui::Label>("PersonL").SetCaption(FATisk(29));
    get<ui::Label>("PersonL2").SetCaption(FATisk(58));
  }
}

// Reads the results into memory; a file of the wrong size is reported and left as it is, and
// the load ends without the Scan, which would otherwise replace it.
bool TForm1::loadResults() {
  session_.SoubAdrdat = get<ui::Edit>("PRSAdresaData").Text();
  session_.SoubAdrdatpatog = records::pathogenPath(session_.SoubAdrdat);
  records::ResultsStore& s = store();
  if (sys::FileExists(session_.SoubAdrdat)) {
    if (!readCheckedResults(session_.SoubAdrdat, s.Klientdata)) return false;
    pauseTicks(2);
    if (s.Klientdata.AKTt[0][0] != 0) {
      // The newest detection is shown; the file is written only when another one was chosen.
      if (s.Klientdata.AKTt[0][1] != 1) {
        s.Klientdata.AKTt[0][1] = 1;
        records::writeResults(session_.SoubAdrdat, s.Klientdata);
      }
      core::waitForFile(*this, session_.SoubAdrdat);
      pauseTicks(2);
      get<ui::Button>("ZapsatFr").Click();
    }
  } else {
    get<ui::Button>("SetSoubAdrdat").Click();
  }
  if ((core::settings::exists("DBlockPtg.dat") || core::settings::exists("Preparat.txt")) &&
      !sys::FileExists(session_.SoubAdrdatpatog))
    get<ui::Button>("SetSoubAdrdat").Click();
  return true;
}

bool TForm1::finishInterruptedChanges() {
  const sys::RecoveryReport report = sys::recoverInterruptedCommits();
  keepUnfinished(report);
  auto tell = [this](int text, const std::vector<std::string>& named) {
    if (named.empty()) return;
    std::string files;
    for (const std::string& f : named) files += (files.empty() ? "" : ", ") + f;
    app().dialogs().message(ui::fillIn(FATisk(text), {files}));
  };
  tell(9447, report.conflicts);
  if (report.failures.empty()) {
    // The client's vegetotest folder is small; the large folders were cleared at start-up.
    const std::string vegetotest = get<ui::Edit>("PRSAdresaVegeTXT").Text();
    if (!vegetotest.empty()) sys::removeStrayTemporaries(vegetotest, false);
    return true;
  }
  tell(9024, unfinishedChanges_);
  tell(9453, unfinishedHere_);
  return false;
}

void TForm1::keepUnfinished(const sys::RecoveryReport& report) {
  // A change that a disk error of this run left half done is told apart from one a crash
  // interrupted: the practitioner saw that save fail, and its files are not as they were.
  unfinishedChanges_ = report.failures;
  unfinishedHere_.clear();
  for (const std::string& f : report.failedInThisRun) {
    const auto at = std::find(unfinishedChanges_.begin(), unfinishedChanges_.end(), f);
    if (at == unfinishedChanges_.end()) continue;
    unfinishedChanges_.erase(at);
    unfinishedHere_.push_back(f);
  }
}

bool TForm1::readCheckedResults(const std::string& path, records::Vysledkyklient& into) {
  // Read aside first: a damaged file leaves the record in memory as it was.
  auto read = std::make_unique_for_overwrite<records::Vysledkyklient>();
  try {
    records::readResults(path, *read);
  } catch (const records::WrongRecordSize& e) {
    app().dialogs().message(ui::fillIn(
        FATisk(9016), {path, sys::IntToStr(e.size), sys::IntToStr(static_cast<long long>(e.expected))}));
    return false;
  }
  if (const auto bad = records::findInvalidValue(*read)) {
    app().dialogs().message(ui::fillIn(FATisk(9021), {path, ui::fillIn(FATisk(bad->text()), bad->values())}));
    return false;
  }
  into = *read;
  return true;
}

void TForm1::NactiklientClick() {
  if (!finishInterruptedChanges()) return;
  get<ui::Button>("SoubAdrdatError").Click();
  auto& open = get<ui::Edit>("PRSAdresaAkt");
  if (open.Text().empty()) {
    app().dialogs().message("NO Data Address to Read");
    return;
  }
  readTherapySettings();
  get<ui::ScrollBar>("Therapyopak").SetPosition(1);
  get<ui::ScrollBar>("Therapyopak2").SetPosition(1);
  SeupOpak = 1;
  resetClientView();

  session_.AdresaAkt = open.Text();
  if (!sys::FileExists(session_.AdresaAkt)) {
    core::settings::remove("AdresaAkt.txt");
    open.Clear();
    get<ui::Edit>("PRSAdresaData").Clear();
    get<ui::Edit>("PRSKamKoukam").SetText("1");
    showNoClient(*this);
    app().dialogs().message(FATisk(54));
  } else {
    // A load that stops at a damaged card or results file leaves no Scan that could write into
    // another client's file.
    bool loaded = readCardIntoWindow();
    if (loaded) {
      verifyResultsPath();
      applyAnimalMode();
      loaded = loadResults();
    }
    if (!loaded) {
      get("Tlacitko").SetEnabled(false);
      get("VegeTlac").SetEnabled(false);
      return;
    }
    get<ui::RadioGroup>("detail_samost3").SetItemIndex(core::settings::readByte("datDavkaSum.dat", 0));
    for (const char* name : {"ZnackaCheck", "ZnackaCheck1", "ZnackaCheck2"})
      get<ui::CheckBox>(name).SetChecked(false);
  }
  core::settings::remove("qFqEdit.dat");
  pauseTicks(10);
  get("Tlacitko").SetEnabled(true);
  get("VegeTlac").SetEnabled(true);
  // The practitioner's next step is the Scan; the focus must not stay in a field they cannot
  // change.
  get("Tlacitko").SetFocus();
  core::settings::remove("LikeLast1.dat");
}

void TForm1::SetSoubAdrdatClick() {
  session_.SoubAdrdat = get<ui::Edit>("PRSAdresaData").Text();
  session_.SoubAdrdatpatog = records::pathogenPath(session_.SoubAdrdat);
  records::ResultsStore& s = store();
  if (!sys::FileExists(session_.SoubAdrdat)) {
    records::clearResults(s.Klientdata, app().clock().now());
    records::writeResults(session_.SoubAdrdat, s.Klientdata);
    core::waitForFile(*this, session_.SoubAdrdat);
    get<ui::Label>("PocitdlSCAN").SetCaption("Build Dt =0");
    core::waitOnce(*this);
    core::waitOnce(*this);
  }
  if ((core::settings::exists("DBlockPtg.dat") || core::settings::exists("Preparat.txt")) &&
      !sys::FileExists(session_.SoubAdrdatpatog)) {
    std::memset(&s.Klientdatapatog, 0, sizeof s.Klientdatapatog);
    records::writePathogens(session_.SoubAdrdatpatog, s.Klientdatapatog);
    core::waitForFile(*this, session_.SoubAdrdatpatog);
    core::waitOnce(*this);
  }
}

}  // namespace app
