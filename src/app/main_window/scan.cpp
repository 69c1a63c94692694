// The Scan button: decides from the client's recency logs whether a detection may be made, runs
// the detection model and stores the result in the client's results files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window/main_window.h"
#include "catalogues/product_catalogues.h"
#include "core/settings_files.h"
#include "core/text_helpers.h"
#include "core/wait_helper.h"
#include "detection/detection_model.h"
#include "detection/recency.h"
#include "records/client_card.h"
#include "records/results_store.h"
#include "records/scan_logs.h"
#include "sys/datetime.h"
#include "sys/errors.h"
#include "sys/file_commit.h"
#include "sys/files.h"
#include "sys/numbers.h"
#include "sys/record_file.h"
#include "sys/text_file.h"
#include "ui/application.h"
#include "ui/services.h"

namespace app {

namespace {

constexpr const char* kTraceMarker = "C:\\NelvoTherapy\\CKontrol.txt";
constexpr const char* kPathogenNames = "C:\\WooFqDaz9\\Patgn0.txt";
constexpr const char* kOwnPreparations = "C:\\WooFqDaz9\\Preparat.txt";
constexpr int kMaxListedLines = records::kPathogens;  // pathogens and own preparations
constexpr int kMaxVegetotestItems = records::kFindingEntries - 1;
constexpr int kMaxKeptDetections = records::kSlots - 1;
constexpr int kDefaultKeptDetections = 10;

// The buttons a scan locks; the unlock gives back only the client buttons, the results panel the
// rest.
constexpr const char* kLockedButtons[] = {
    "Tlacitko",      "VegeTlac",       "Frequencytlac", "Antropie", "Antropie1", "Graf",        "FQToolopen",
    "Preparatytlac", "Preparatytlac1", "Export1",       "Frqadd",   "Export",    "Therapytlac", "FrequGENER",
    "Otevrit",       "Novy",           "BtDelete",      "EditN",    "Konec",     "Adresar"};
constexpr const char* kClientButtons[] = {"Otevrit", "Novy", "BtDelete", "EditN", "Konec", "Adresar"};

// The lines a list may take; the rest of a longer file is noted for the one message after the
// model.
int limitLines(int lines, int limit, const std::string& file, std::vector<std::string>& notes,
               const TForm1& form) {
  if (lines <= limit) return lines;
  notes.push_back(ui::fillIn(form.FATisk(9017), {file, sys::IntToStr(lines), sys::IntToStr(limit)}));
  return limit;
}

}  // namespace

void TForm1::TlacitkoClick() {
  ui::Application& application = app();
  auto& progress = get<ui::Label>("PocitdlSCAN");
  auto message = [&](const std::string& text) { application.dialogs().message(text); };
  const bool tracing = sys::FileExists(kTraceMarker);
  auto trace = [&](const std::string& text) {
    if (tracing) message(text);
  };
  auto wait = [this] { core::waitOnce(*this); };
  records::ResultsStore& s = store();

  // Lock.
  for (const char* name : kLockedButtons) get(name).SetEnabled(false);
  progress.SetCaption("");
  progress.Show();
  core::settings::remove("AdresaAktFQ.txt");
  detailvolba = get<ui::RadioGroup>("Detail").ItemIndex();
  const double now = application.clock().now();
  get<ui::Edit>("Datum_aktual").SetText(sys::DateToStr(now));
  application.random().randomize();

  // A results file that vanished since the client was opened: the detection would have nothing
  // to be added to, and the pathogen file beside it must not run ahead of it. A file replaced by
  // one of another size is left as it is, as at the load. Both are checked before the logs,
  // which would otherwise count a detection that was never stored.
  auto refuse = [&](const std::string& text) {
    progress.SetCaption("");
    progress.Hide();
    message(text);
    unlockAfterScan();
  };
  if (!sys::FileExists(session_.SoubAdrdat))
    return refuse("Error Read 1\n" + ui::fillIn(FATisk(9018), {session_.SoubAdrdat}));
  for (const auto& [file, size] :
       {std::pair{session_.SoubAdrdat, sizeof(records::Vysledkyklient)},
        std::pair{session_.SoubAdrdatpatog, sizeof(records::Vysledkyklientpatog)}}) {
    const std::int64_t actual = sys::FileExists(file) ? sys::FileSize(file) : static_cast<std::int64_t>(size);
    if (actual != static_cast<std::int64_t>(size))
      return refuse(ui::fillIn(FATisk(9016),
                               {file, sys::IntToStr(actual), sys::IntToStr(static_cast<long long>(size))}));
  }

  // The logs count the scan in the same commit that stores it, so that a scan which stores
  // nothing (a crash, a full disk, a missing list) counts nothing.
  ScanLogs logs;
  logs.when = now;

  // Recency by day, from the log of every client's detection days.
  {
    const std::string log = core::settings::path("customer15.dat");
    const detection::RecencyFlags flags = detection::recencyByDay(
        sys::readCompleteRecords<records::Hodinovka>(log), session_.SoubAdrdatIdent, now);
    delenezmesic = flags.delenezmesic;
    deleneztyden = flags.deleneztyden;
    deleneztyd3 = flags.deleneztyd3;
    deleneztri = flags.deleneztri;
    delenezhod = true;
    if (deleneztri) logs.day = log;
  }
  progress.SetCaption("Check 3 Day");
  wait();

  // The same person entered again as a new client.
  if (core::settings::exists("customer5.dat") && deleneztri) {
    const detection::PersonIdentity client{get<ui::Edit>("Jmeno").Text(), get<ui::Edit>("Prijmeni").Text(),
                                           sys::StrToInt(get<ui::Edit>("Datum_naroz_den").Text()),
                                           sys::StrToInt(get<ui::Edit>("Datum_naroz_mesic").Text()),
                                           sys::StrToInt(get<ui::Edit>("Datum_naroz_rok").Text())};
    if (detection::samePersonWithinDay(
            sys::readAllRecords<records::Klienttype>(core::settings::path("customer5.dat")), client, now))
      deleneztri = false;
    wait();
  }

  // The hour log belongs to one day; a new day starts it empty. The new day's files are written
  // with the scan's commit.
  const double today = std::floor(now);
  bool newHourDay = !core::settings::exists("DataHodNow.dat");
  if (!newHourDay) {
    const double day = core::settings::readDate("DataHodNow.dat").value_or(0);
    wait();
    trace("1 Kontrola " + sys::DateToStr(day));
    if (day != today) {
      newHourDay = true;
      progress.SetCaption("X DtHod");
      trace("2 Smaz X DtHod");
    }
  }
  if (newHourDay) {
    logs.newHourDay = sys::recordBytes(today);
    logs.newHourDayText = sys::encodeLines({core::FAZmenaFormat(sys::DateToStr(now))});
    progress.SetCaption("Nov Dt Hod");
    trace("3 Nov Dt Hod");
  }

  const bool koruvela = koruvelaLG();
  {
    const std::string hoursFile = koruvela ? "zPocHODV.dll" : "zPocHOD.dll";
    KolikHOD = koruvela ? 24 : 2;
    if (const auto line = core::settings::readFirstLine(hoursFile)) {
      long long hours = 0;
      if (!sys::TryStrToInt(*line, hours) || hours < INT32_MIN || hours > INT32_MAX)
        throw std::runtime_error(ui::fillIn(FATisk(9020), {core::settings::path(hoursFile), *line}));
      KolikHOD = static_cast<int>(hours);
      wait();
    }
  }

  // Recency by hour, from today's log.
  if (newHourDay || core::settings::exists("DataHodAll.dat")) {
    const std::string log = core::settings::path("DataHodAll.dat");
    delenezhod = !detection::detectedWithinHours(
        newHourDay ? std::vector<records::Hodinovka>{} : sys::readCompleteRecords<records::Hodinovka>(log),
        session_.SoubAdrdatIdent, now, KolikHOD);
    if (delenezhod) logs.hour = log;
    progress.SetCaption("Check Hod");
    wait();
  }

  s.Aktz = 1;

  progress.SetCaption("Dt Read All");
  // A file damaged since the client was opened is reported and left as it is.
  if (!readCheckedResults(session_.SoubAdrdat, s.Klientdata)) {
    progress.SetCaption("");
    progress.Hide();
    unlockAfterScan();
    return;
  }
  wait();
  s.KlinetPrenos = s.Klientdata;
  wait();
  const bool pathogensStored = sys::FileExists(session_.SoubAdrdatpatog);
  if (pathogensStored) {
    progress.SetCaption("Dt Read All Natog");
    records::readPathogens(session_.SoubAdrdatpatog, s.Klientdatapatog);
    wait();
    s.KlinetPrenospatog = s.Klientdatapatog;
    wait();
  }

  // A store that fails leaves the client's files as they were; so must it leave the client in
  // memory, or the next write of its record would store the failed detection after all.
  auto storeOrPutBack = [&](auto&& storeIt) {
    try {
      storeIt();
    } catch (...) {
      s.Klientdata = s.KlinetPrenos;
      if (pathogensStored) {
        s.Klientdatapatog = s.KlinetPrenospatog;
        s.Vpatog = s.Klientdatapatog.Vpatog;
        s.Vnatog = s.Klientdatapatog.Vnatog;
      }
      progress.SetCaption("");
      progress.Hide();
      get<ui::Button>("ZapsatFr").Click();
      unlockAfterScan();
      throw;
    }
  };

  detection::RecencyFlags flags{delenezmesic, deleneztyden, deleneztyd3, deleneztri};
  pocetzazn = detection::startSlot(
      s, flags, core::settings::exists("DBlockPtg.dat") || sys::FileExists(kOwnPreparations),
      application.random());
  progress.SetCaption(delenezmesic ? "VV Dt =0" : "VVZat Dt Copy");

  // The rescan rule. A refused scan still counts in the logs as it always has.
  if (koruvela ? !deleneztri : !delenezhod) {
    {
      sys::FileCommit commit;
      addLogRecords(commit, logs);
      commit.run();
    }
    progress.SetCaption("");
    progress.Hide();
    if (koruvela)
      message(FATisk(127));
    else if (otevrsoubor)
      message(FATisk(107));
    else
      message(FATisk(107) + std::string(37, ' ') + FATisk(121));
    get<ui::Button>("ZapsatFr").Click();
    unlockAfterScan();
    return;
  }

  // Pathogens switched on without their names: a full scan could not draw its findings. The file
  // error ends it here, before anything is stored or counted; a frequency-only scan never reads
  // the names.
  if (deleneztri && core::settings::exists("DBlockPtg.dat") && !sys::FileExists(kPathogenNames))
    throw sys::IoError(2, kPathogenNames);

  // The model.
  progress.SetCaption("Start Scan more than 1");
  trace("4 More than 1 Z");
  if (koruvela) {
    for (const char* name : {"FrequencyPckPrep", "Frequency10", "FrequencyVit"})
      get<ui::ListBox>(name).Clear();
    for (const char* name : {"Edit3", "Edit4"}) get<ui::Edit>(name).Clear();
  }
  for (const char* name : {"Frequency", "Frequency1", "Frequency2", "Tirsel", "TirselPower"})
    get<ui::ListBox>(name).Clear();
  for (const char* name :
       {"Celkovytime", "Poc_nalez", "Cas_celk", "Poc_nalez1", "Cas_celk1", "Poc_nalez2", "Cas_celk2"})
    get<ui::Edit>(name).Clear();
  for (const char* name : {"ZnackaCheck", "ZnackaCheck1", "ZnackaCheck2"})
    get<ui::CheckBox>(name).SetChecked(false);

  const detection::ProgramCounts counts =
      detection::drawPrograms(s, get<ui::ScrollBar>("nastav_citlivost").Position(), detailvolba,
                              get<ui::RadioGroup>("Detail").ItemIndex(), application.random());
  citlivost = counts.citlivost;
  citlivostcelk = counts.citlivostcelk;

  if (deleneztri) {
    koefdelenez = detection::koefdelenezOf(flags);
    trace("5 Start Scan more than 3: " + sys::IntToStr(koefdelenez));
    std::vector<std::string> cutNotes;
    const auto preparations = catalogues::switchedOnPreparations();
    detection::FindingsSources sources;
    sources.pathogens = [&]() -> std::optional<int> {
      if (!core::settings::exists("DBlockPtg.dat")) return std::nullopt;
      auto& memo = get<ui::Memo>("MemoNONE");
      memo.SetLines(sys::readLines(kPathogenNames));
      return limitLines(memo.Count(), kMaxListedLines, kPathogenNames, cutNotes, *this);
    };
    sources.ownPreparations = [&]() -> std::optional<int> {
      if (!sys::FileExists(kOwnPreparations)) return std::nullopt;
      auto& memo = get<ui::Memo>("MemoNONE");
      memo.SetLines(sys::readLines(kOwnPreparations));
      return limitLines(memo.Count(), kMaxListedLines, kOwnPreparations, cutNotes, *this);
    };
    sources.vegetotest = [&]() -> std::optional<detection::VegetotestItems> {
      if (!core::settings::exists("datvegeTXT.dat")) return std::nullopt;
      return readVegetotest(cutNotes);
    };
    sources.lineSwitch = [](int line) { return catalogues::FAZapnut(line); };
    sources.preparationSwitch = [&preparations](int number) {
      return number >= 1 && number <= catalogues::kSwitchablePreparations &&
             preparations.test(static_cast<std::size_t>(number));
    };
    sources.qInformatika = [] { return core::settings::exists("datQIB.dat"); };
    sources.purpleDose = [] { return core::settings::exists("datPurpV.dat"); };
    const detection::FindingsResult found =
        detection::drawFindings(s, flags, pocetzazn, sources, application.random());
    PctPp = found.PctPp;
    PctPn = found.PctPn;
    VegeHledej = found.VegeHledej;
    hledat = found.hledat;
    maxopak = found.maxopak;
    core::settings::remove("LikeLast1.dat");
    wait();
    progress.SetCaption("Scan OK");
    trace("6 Scan OK before SAVE");
    if (!cutNotes.empty()) {
      std::string text;
      for (const std::string& note : cutNotes) text += (text.empty() ? "" : "\n") + note;
      message(text);
    }
    storeOrPutBack([&] { storeFullScan(pathogensStored, logs); });
  } else {
    storeOrPutBack([&] { storeFrequencyScan(logs); });
  }

  // The detection is made: show it, start the therapy in automatic mode, save and export it.
  progress.SetCaption("");
  progress.Hide();
  message(FATisk(51));
  get<ui::Button>("ZapsatFr").Click();
  if (core::settings::exists("datAutomat.dat")) get<ui::Button>("Therapytlac").Click();
  get<ui::Button>("Export").Click();
  unlockAfterScan();
}

// The vegetotest items entered since the last scan ("DatVT0.dll" of the client's vegetotest
// folder), or those of the newest detection again when the practitioner asked for them.
detection::VegetotestItems TForm1::readVegetotest(std::vector<std::string>& cutNotes) {
  const std::string dir = get<ui::Edit>("PRSAdresaVegeTXT").Text();
  auto& memo = get<ui::Memo>("MemoNONEVege");
  // A client opened before the vegetotest was switched on has no folder yet.
  const std::string current = dir.empty() ? std::string() : dir + "DatVT0.dll";
  const std::string newest = dir.empty() ? std::string() : dir + "DatVT1.dll";
  auto exists = [](const std::string& file) { return !file.empty() && sys::FileExists(file); };
  VegeHledej = false;
  if (core::settings::exists("LikeLastAll.dat") && !exists(current)) {
    if (exists(newest)) {
      memo.SetLines(sys::readLines(newest));
      if (memo.Count() == 0) {
        LikeLastLOG = false;
      } else {
        sys::CopyFile(newest, current, false);
        core::waitForFile(*this, current);
        LikeLastLOG = true;
      }
    } else {
      LikeLastLOG = false;
    }
  }
  if (core::settings::exists("LikeLast1.dat") && exists(current)) LikeLastLOG = true;
  core::settings::remove("LikeLast1.dat");
  detection::VegetotestItems items;
  if (exists(current)) {
    memo.SetLines(sys::readLines(current));
    items.count = limitLines(memo.Count(), kMaxVegetotestItems, current, cutNotes, *this);
  }
  items.LikeLastLOG = LikeLastLOG;
  return items;
}

// The number of detections kept per client; a value the record cannot hold is replaced, and the
// practitioner is told.
int TForm1::readKeptDetections() {
  const auto line = core::settings::readFirstLine("zPocEntr.dll");
  if (!line) return kDefaultKeptDetections;
  core::waitOnce(*this);
  long long value = 0;
  const bool number = sys::TryStrToInt(*line, value);
  const int used =
      number ? static_cast<int>(std::clamp<long long>(value, 1, kMaxKeptDetections)) : kDefaultKeptDetections;
  if (!number || value != used)
    app().dialogs().message(
        ui::fillIn(FATisk(9019), {core::settings::path("zPocEntr.dll"), *line, sys::IntToStr(used)}));
  return used;
}

void TForm1::addLogRecords(sys::FileCommit& commit, const ScanLogs& logs) const {
  const std::string record = sys::recordBytes(detection::logRecord(session_.SoubAdrdatIdent, logs.when));
  if (!logs.day.empty()) commit.appendRecord(logs.day, record);
  if (!logs.newHourDay.empty()) {
    commit.write(core::settings::path("DataHodNow.dat"), logs.newHourDay);
    commit.write(core::settings::path("DataHodAll.dat"), logs.hour.empty() ? std::string() : record);
    commit.write(core::settings::path("DataHodinovka.dat"), logs.newHourDayText);
  } else if (!logs.hour.empty()) {
    commit.appendRecord(logs.hour, record);
  }
}

void TForm1::storeFullScan(bool pathogensStored, const ScanLogs& logs) {
  records::ResultsStore& s = store();
  auto& progress = get<ui::Label>("PocitdlSCAN");
  const bool tracing = sys::FileExists(kTraceMarker);
  auto trace = [&](const std::string& text) {
    if (tracing) app().dialogs().message(text);
  };
  const std::string resultsPath = get<ui::Edit>("PRSAdresaData").Text();
  if (resultsPath.empty()) {
    app().dialogs().message("No Address DatKlCest 2");
    app().dialogs().message("No Address DatKlCest 3");
    return;
  }
  sys::FileCommit commit;
  if (!sys::FileExists(session_.SoubAdrdat)) {
    app().dialogs().message("Error Read 2");
  } else {
    progress.SetCaption("SCAN");
    PocEntr = readKeptDetections();
    core::waitOnce(*this);
    if (core::settings::exists("datvegeTXT.dat")) rotateVegetotest(commit);
    trace("7 Move Dt a Save");
  }
  const int ticks = core::settings::exists("Slowpc.dat") ? 15 : 5;
  pauseTicks(ticks);
  pauseTicks(ticks);
  if (!sys::FileExists(session_.SoubAdrdat)) {
    app().dialogs().message("Error Read 3");
    return;
  }
  progress.SetCaption("SCAN Dt +");
  const bool withPathogens = pathogensStored && sys::FileExists(session_.SoubAdrdatpatog);
  const double now = app().clock().now();
  records::shiftAndStore(s, PocEntr, now, withPathogens);
  // Results, pathogens, logs and vegetotest files land together or not at all.
  commit.write(session_.SoubAdrdat, std::string(records::recordView(s.Klientdata)));
  if (withPathogens)
    commit.write(session_.SoubAdrdatpatog, std::string(records::recordView(s.Klientdatapatog)));
  addLogRecords(commit, logs);
  commit.run();
  core::waitForFile(*this, session_.SoubAdrdat);
  if (withPathogens) core::waitForFile(*this, session_.SoubAdrdatpatog);
  trace("9 Dt+ and Save");
}

// The client's vegetotest files move one detection older; this scan's items become the newest.
// The files are written with the detection they belong to.
void TForm1::rotateVegetotest(sys::FileCommit& commit) {
  const std::string dir = get<ui::Edit>("PRSAdresaVegeTXT").Text();
  if (dir.empty()) return;
  auto file = [&dir](int d) { return dir + "DatVT" + std::to_string(d) + ".dll"; };
  for (int d = PocEntr - 1; d >= 1; --d)
    if (sys::FileExists(file(d))) commit.write(file(d + 1), sys::readFile(file(d)));
  auto& memo = get<ui::Memo>("MemoNONEVege");
  commit.write(file(1), sys::encodeLines(memo.Lines()));
  memo.Clear();
  commit.write(file(0), "");
}

void TForm1::storeFrequencyScan(const ScanLogs& logs) {
  const std::string resultsPath = get<ui::Edit>("PRSAdresaData").Text();
  if (resultsPath.empty()) {
    app().dialogs().message("No Address DatKlCest 4");
    return;
  }
  if (!sys::FileExists(session_.SoubAdrdat)) {
    app().dialogs().message("Error Read 4");
    return;
  }
  get<ui::Label>("PocitdlSCAN").SetCaption("SCAN Dt=Fq and Save");
  const double now = app().clock().now();
  records::storeFrequenciesOnly(store(), now);
  sys::FileCommit commit;
  commit.write(session_.SoubAdrdat, std::string(records::recordView(store().Klientdata)));
  addLogRecords(commit, logs);
  commit.run();
  core::waitForFile(*this, session_.SoubAdrdat);
  if (sys::FileExists(kTraceMarker)) app().dialogs().message("10 Dt = FREQ and Save");
}

void TForm1::unlockAfterScan() {
  get("Tlacitko").SetEnabled(false);
  get("VegeTlac").SetEnabled(false);
  for (const char* name : kClientButtons) get(name).SetEnabled(true);
}

}  // namespace app
