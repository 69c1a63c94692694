// The main window's start-up: settings, edition, look, texts and fonts, and the last client
// reopened.
#include "app/main_window/main_window.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_window/controls.h"
#include "catalogues/result_names.h"
#include "core/catalogue.h"
#include "core/session.h"
#include "core/settings_files.h"
#include "core/text_helpers.h"
#include "core/wait_helper.h"
#include "core/window_look.h"
#include "records/results_store.h"
#include "records/scan_logs.h"
#include "sys/datetime.h"
#include "sys/errors.h"
#include "sys/file_commit.h"
#include "sys/files.h"
#include "sys/numbers.h"
#include "ui/application.h"
#include "ui/form_tables.h"

namespace app {

namespace {

// The window's outer height includes its frame and title bar.
constexpr int kFrameHeight = 39;

}  // namespace

// The start-up routine. Each step runs in its own dispatch: a step that fails shows the error
// box and the start-up goes on with the next one, so that a damaged settings file never leaves
// the window half set up with the client buttons enabled and no client open.
void TForm1::LanguageClick() {
  ui::Application& a = app();
  auto step = [&a](const std::function<void()>& body) { a.dispatch(body); };
  auto& scan = get<ui::ScrollBar>("nastav_citlivost");

  // Before any file is touched: changes a crash interrupted are finished and the temporary files
  // of ended runs removed. The practitioner is told of one that cannot be finished once the
  // language is known.
  step([&] {
    // The report lists the interrupted changes that could not be finished, the conflicts, and the
    // failures. Each list is kept here so that a later step can name it once step 14 has read the
    // language.
    const sys::RecoveryReport report = sys::recoverInterruptedCommits();
    // keepUnfinished stores the names from the report that are still open. Two of its lists are
    // named by the message step after step 14, through unfinishedChanges_ and unfinishedHere_.
    keepUnfinished(report);
    // The conflicting files are kept until the message step. There they fill in catalogue text
    // 9447.
    keptFiles_ = report.conflicts;
    // Temporaries are removed only when recovery had no failures. Whenever any recovery failed,
    // every stray temporary stays on disk.
    if (report.failures.empty()) sys::removeStrayTemporaries("C:\\", true);
  });
  step([&] {  // 1
    // Without RozsSWE.dat these controls keep their design values. With it, the delete-data button
    // appears and the ranges grow.
    if (!core::settings::exists("RozsSWE.dat")) return;
    get("BtDeleteData").Show();
    // Step 1 runs before step 19, so this larger maximum is already in place when step 19 sets the
    // position from datC.dat.
    scan.SetMax(150);
    // The caption shows the new maximum of the sensitivity bar.
    get<ui::Label>("Citlivos_mala1").SetCaption("150%");
    get<ui::ScrollBar>("pricist").SetMax(13);
  });
  // Steps 2 to 4 must run in this order. applyEdition sets the caption, colour and heading.
  // applyIcons reads the koruvelaLG flag it sets. applyGlobalLook then overrides whatever
  // GlobalSetting.dll provides.
  step([&] { applyEdition(); });     // 2
  step([&] { applyIcons(); });       // 3
  step([&] { applyGlobalLook(); });  // 4
  step([&] {                         // 5
    // AdrSmer is emptied here and again in the last step, after the last client has been reopened.
    AdrSmer.clear();
    get<ui::Edit>("PRSAdresaAkt").Clear();
    get<ui::Edit>("PRSAdresaData").Clear();
    get<ui::Edit>("PRSKamKoukam").Clear();
    // PRSKamKoukam starts each run at "1".
    get<ui::Edit>("PRSKamKoukam").SetText("1");
    auto& dbz = get<ui::Edit>("PRSAdresaDBZ");
    dbz.Clear();
    // The default path is used whenever readFirstLine gives no value. It matches the QDBZ5 folder
    // that step 9 creates.
    dbz.SetText(core::settings::readFirstLine("0cestaDBZ.txt").value_or("C:\\NelvoTherapy\\QDBZ5\\"));
  });
  // This is AdresaAktFQ.txt, which is deleted every start. It is not AdresaAktFQT.txt, which step
  // 30 writes.
  step([&] { core::settings::remove("AdresaAktFQ.txt"); });  // 6
  step([&] {                                                 // 7
    if (!core::settings::exists("ScaleWindows.dat")) return;
    // The window is scaled only when the marker exists. It is centred after scaling because its
    // size has just changed.
    ScaleForPPI(75);
    CentreOnScreen();
  });
  step([&] {  // 8
    // Both opacity bars and SeupOpak are set to 1 together so they agree from the start.
    get<ui::ScrollBar>("Therapyopak").SetPosition(1);
    get<ui::ScrollBar>("Therapyopak2").SetPosition(1);
    SeupOpak = 1;
  });
  step([&] {  // 9: failures are ignored here; a missing folder shows up at its first use
    // Each parent appears before its subfolders: C:\WooFqDaz9 before ClientDatFull, and
    // C:\NelvoTherapy before QDBZ5. A CreateDir that makes one level at a time therefore still
    // succeeds.
    for (const char* dir :
         {"C:\\WooFqDaz9", "C:\\WooFqDaz9\\ClientDatFull", "C:\\WooFqDaz9\\datVTXT", "C:\\WooFqDaz9\\PrSum",
          "C:\\NelvoTherapy", "C:\\NelvoTherapy\\QDBZ5", "C:\\WooFqDaz9\\PrepSwich"})
      if (!sys::DirectoryExists(dir)) sys::CreateDir(dir);
  });
  step([&] {  // 10
    core::settings::remove("DatQData.txt");
    core::settings::remove("customer.dat");
  });
  step([&] {  // 11
    // customer5.dat is dated by DataKurz.dat. The first start that finds it without a date writes
    // today's date. Later starts remove both files once the date is older than keepDays.
    const bool persons = core::settings::exists("customer5.dat");
    if (persons && !core::settings::exists("DataKurz.dat")) {
      core::settings::writeDate("DataKurz.dat", a.clock().now());
    } else if (persons) {
      // The condition has already established that customer5.dat exists. DataKurz.dat is read here
      // only in the branch where it was found.
      DatumKurz = *core::settings::readDate("DataKurz.dat");
      const double keepDays = core::settings::exists("datTrii.dat") ? 1 : 3;
      // For example, with now() at 13.5, DatumKurz at 10 and keepDays 3, the limit is 10.5. Since
      // 10 < 10.5, both files are removed. With datTrii.dat present the limit is 12.5, which also
      // removes them.
      if (DatumKurz < a.clock().now() - keepDays) {
        core::settings::remove("customer5.dat");
        core::settings::remove("DataKurz.dat");
      }
    }
  });
  step([&] {  // 12
    if (core::settings::exists("customer15.dat")) return;
    // An empty hourly record set is written only when the file is absent. That is followed by one
    // wait.
    records::writeHodinovky("customer15.dat", {});
    core::waitOnce(*this);
  });
  step([&] { get<ui::Edit>("Datum_aktual").SetText(sys::DateToStr(a.clock().now())); });  // 13
  // The language defaults to 0 without the file. The message step, applyTexts with its Rozsirene
  // items, and the Swedish edit caption all depend on this value.
  step([&] { session_.Languagem = core::settings::readInt32("dLangv.dat", 0); });         // 14
  step([&] {
    // tell joins the names and fills them into the catalogue text given by its number. An empty
    // list shows nothing.
    auto tell = [&](int text, const std::vector<std::string>& named) {
      if (named.empty()) return;
      std::string files;
      // For example, {"a.dat", "b.dat"} becomes "a.dat, b.dat", because the separator is added
      // only once files is non-empty.
      for (const std::string& f : named) files += (files.empty() ? "" : ", ") + f;
      a.dialogs().message(ui::fillIn(FATisk(text), {files}));
    };
    tell(9447, keptFiles_);
    tell(9024, unfinishedChanges_);
    tell(9453, unfinishedHere_);
  });
  step([&] {  // 15
    // The timer runs only when both markers are present. RunNVTher.dat is created after this
    // check, so a first start never enables it, while later starts with RunNVTCheck.dat do.
    if (core::settings::exists("RunNVTCheck.dat") && core::settings::exists("RunNVTher.dat"))
      get<ui::Timer>("TimerPocetOken").SetEnabled(true);
    core::settings::createMarker("RunNVTher.dat");
  });
  // This step sets ScaleFontTXT. Step 17 limits it, and step 27 uses it for the font sizes, so
  // these three must keep their order.
  step([&] { readOneByteSettings(); });      // 16
  step([&] { session_.limitFontSizes(); });  // 17
  step([&] {                                 // 18
    // A Limit read from the file is followed by one wait. Without the file the limit is 80.
    if (auto limit = core::settings::readByte("datLimit.dat")) {
      session_.Limit = *limit;
      core::waitOnce(*this);
    } else {
      session_.Limit = 80;
    }
  });
  step([&] {  // 19
    // A stored sensitivity is kept in Citldat and shown on the bar. Without the file the bar sits
    // at 50, and Citldat is left as it was.
    if (auto c = core::settings::readByte("datC.dat")) {
      Citldat = *c;
      core::waitOnce(*this);
      scan.SetPosition(Citldat);
    } else {
      scan.SetPosition(50);
    }
  });
  step([&] { core::settings::remove("datAnimal.dat"); });                 // 20
  // NEZobrVPrep is true exactly when ZobrVPrep.dat is missing.
  step([&] { NEZobrVPrep = !core::settings::exists("ZobrVPrep.dat"); });  // 21
  step([&] {                                                              // 22
    get("Zpusob_mereni").Hide();
    get("Citlivos_popis2").Hide();
    AnmimalNE = true;
    InfoTherap = true;
  });
  step([&] {  // 23
    get<ui::Label>("PersonL").SetCaption(FATisk(29));
    get<ui::Label>("PersonL2").SetCaption(FATisk(58));
  });
  step([&] {  // 24
    // The marker is created once, and every later start finds it.
    if (!core::settings::exists("datQIB.dat")) core::settings::createMarker("datQIB.dat");
  });
  step([&] {  // 25
    Frequencadd = true;
    get("FrequGENER").Show();
  });
  step([&] {  // 26
    // The vegetative text button is shown only when datvegeTXT.dat exists. Its path field starts
    // empty.
    core::settings::remove("LikeLast1.dat");
    get<ui::Edit>("PRSAdresaVegeTXT").Clear();
    get("VegeTlac").SetVisible(core::settings::exists("datvegeTXT.dat"));
  });
  step([&] {  // 27
    // Texts come before font sizes. applyTexts also uses the language from step 14 and the edition
    // flag from step 2.
    applyTexts();
    applyFontSizes();
  });
  step([&] {  // 28
    // The message is shown on each start while datE.dat exists.
    if (core::settings::exists("datE.dat")) a.dialogs().message(FATisk(426));
  });
  step([&] {  // 29
    // The client buttons start disabled, with otevrsoubor false. Only Adresar stays usable until a
    // client is opened or reopened.
    otevrsoubor = false;
    for (const char* name : {"Tlacitko", "VegeTlac", "Export", "Therapytlac", "Antropie", "Antropie1", "Graf",
                             "Preparatytlac", "Preparatytlac1", "Export1", "Frequencytlac", "Frqadd"})
      get(name).SetEnabled(false);
    get<ui::CheckBox>("UlozenoOK").SetChecked(false);
    get("Adresar").SetEnabled(true);
  });
  // Reopening runs after the buttons are disabled. Its timer does the actual loading later.
  step([&] { reopenLastClient(); });  // 30
  step([&] {                          // 31
    // The window is centred a second time, after texts, fonts and edition sizes have settled its
    // final size.
    AdrSmer.clear();
    CentreOnScreen();
  });
}

// The edition is chosen by marker file. VtrNVTopen.DLL is checked first, then VVnvt.DLL, and
// otherwise the default edition applies. The koruvelaLG checkbox records the first case so that
// applyIcons and applyTexts can read it. DarkColor.dat swaps the window colour in each edition.
void TForm1::applyEdition() {
  const bool dark = core::settings::exists("DarkColor.dat");
  auto& flag = get<ui::CheckBox>("koruvelaLG");
  if (core::settings::exists("VtrNVTopen.DLL")) {
    flag.SetChecked(true);
    SetCaption("NVT Koruvela 2.01.30");
    SetColor(dark ? ui::clGray : ui::clTeal);
    for (const char* name : {"Antropie1", "Export1", "Preparatytlac1", "Panel5", "Edit3", "Edit4"})
      get(name).Show();
    get("Tlacitko").SetHeight(70);
    // The outer height comes to 570, so the client area is 570 minus the frame.
    SetClientHeight(570 - kFrameHeight);
    for (const char* name :
         {"Panel3", "PanelFq", "PozadPcNVT", "Frequencytlac", "Antropie", "Graf", "Preparatytlac", "Frqadd",
          "Vyber_programu1", "Detail", "Detail1", "Panel4", "Panel1", "Specifikace", "Poznamka4"})
      get(name).Hide();
    // This edition returns early. It leaves the Edit1 heading and Vyber_programu3 as they were.
    return;
  }
  flag.SetChecked(false);
  auto& heading = get<ui::Edit>("Edit1");
  if (core::settings::exists("VVnvt.DLL")) {
    SetCaption("NVT Mirt 2.01.30");
    SetColor(dark ? ui::clGray : ui::clTeal);
    // The leading spaces push the heading text to the right within Edit1.
    heading.SetText(std::string(65, ' ') + "Harmonization");
    get("Vyber_programu3").Hide();
  } else {
    SetCaption("Nelvo Therapy 2.01.30");
    // The plain number is a colour value passed straight to SetColor.
    SetColor(dark ? ui::clBlue : 16698467);
    heading.SetText(std::string(47, ' ') + "FQ     Tirsel     Harmonization");
    get("Vyber_programu3").Show();
  }
}

void TForm1::applyIcons() {
  core::loadEditionIcon(*this, koruvelaLG());
}

void TForm1::applyGlobalLook() {
  // Seven lines are required. Without them readLines gives no value, and the edition's look from
  // step 2 stays untouched.
  const auto lines = core::settings::readLines("GlobalSetting.dll", 7);
  if (!lines) return;
  session_.NameWindowT = (*lines)[0];
  session_.NadpisWindowT = (*lines)[1];
  session_.AdrLogoT = (*lines)[2];
  session_.WindowsColorT = static_cast<ui::Color>(core::FABarvaPrevod((*lines)[3]));
  session_.FrekvencyColor1T = static_cast<ui::Color>(core::FABarvaPrevod((*lines)[4]));
  session_.FrekvencyColor2T = static_cast<ui::Color>(core::FABarvaPrevod((*lines)[5]));
  session_.TlacitkoColorT = static_cast<ui::Color>(core::FABarvaPrevod((*lines)[6]));

  // A logo that cannot be shown is reported and the rest of the look still applies.
  if (!session_.AdrLogoT.empty() && sys::FileExists(session_.AdrLogoT))
    app().dispatch([this] { get<ui::Image>("Image1").LoadFromFile(session_.AdrLogoT); });
  // A custom name replaces the edition caption, keeping the "Nelvo " prefix.
  if (!session_.NameWindowT.empty()) SetCaption("Nelvo " + session_.NameWindowT);
  if (!session_.NadpisWindowT.empty())
    get<ui::Edit>("Edit1").SetText(std::string(47, ' ') + session_.NadpisWindowT);
  // A window colour also hides both background pictures, so the colour shows through.
  if (session_.WindowsColorT != 0) {
    SetColor(session_.WindowsColorT);
    get("PozadPcUloz").Hide();
    get("PozadPcNVT").Hide();
  }
  if (session_.FrekvencyColor1T != 0)
    for (const char* name :
         {"Frequency", "Frequency2", "Celkovytime", "Poc_nalez", "Cas_celk", "Poc_nalez2", "Cas_celk2",
          "FrequencyPckPrep", "Frequency10", "FrequencyVit", "QInformVyber", "Tirsel", "TirselPower"})
      get(name).SetColor(session_.FrekvencyColor1T);
  // The second colour tints the secondary fields and also the glow of the three main buttons.
  if (session_.FrekvencyColor2T != 0) {
    for (const char* name : {"Frequency1", "Poc_nalez1", "Cas_celk1", "Edit2", "Edit1", "Rozsirene", "Edit3",
                             "Edit4", "Detail", "Detail1"})
      get(name).SetColor(session_.FrekvencyColor2T);
    for (const char* name : {"Tlacitko", "VegeTlac", "Adresar"})
      get<ui::Button>(name).SetGlowColor(session_.FrekvencyColor2T);
  }
  // The button colour sets the glow of the remaining buttons. Tlacitko, VegeTlac and Adresar get
  // their glow from the second colour instead.
  if (session_.TlacitkoColorT != 0)
    for (const char* name : {"Otevrit", "Novy", "EditN", "BtDelete", "BtDeleteData", "Konec", "Frequencytlac",
                             "Antropie", "Preparatytlac", "Preparatytlac1", "Graf", "Frqadd", "FQToolopen",
                             "FrequGENER", "Export1", "Antropie1", "NelvoTherapy_casovac", "Export"})
      get<ui::Button>(name).SetGlowColor(session_.TlacitkoColorT);
}

// The three radio and scroll settings each come from a one-byte file. The font scale uses
// readByte's default form instead.
void TForm1::readOneByteSettings() {
  // Each value goes to its control (0 without the file); a value read is followed by a wait.
  auto byteInto = [this](const char* file, const std::function<void(int)>& apply) {
    if (auto v = core::settings::readByte(file)) {
      apply(*v);
      core::waitOnce(*this);
    } else {
      apply(0);
    }
  };
  byteInto("datDavkaSum.dat", [this](int v) { get<ui::RadioGroup>("detail_samost3").SetItemIndex(v); });
  byteInto("datPricisC.dat", [this](int v) { get<ui::ScrollBar>("pricist").SetPosition(v); });
  byteInto("datPlusRife.dat", [this](int v) { get<ui::ScrollBar>("PlusRife").SetPosition(v); });
  // The font scale defaults to 12, the same threshold that applyFontSizes uses for its larger
  // widths.
  session_.ScaleFontTXT = core::settings::readByte("datFontScale.dat", 12);
}

void TForm1::applyTexts() {
  // The table is built once, on the first call. Each entry links a control name to a catalogue
  // text number, which is looked up through FATisk when applied.
  static const ui::TextTable table = {
      {"Datum_popis", 150},
      {"Datum_den_popis", 151},
      {"Datum_mesic_popis", 152},
      {"Datum_rok_popis", 153},
      {"Bydliste_popis", 154},
      {"Poznamka_popis", 155},
      {"Aktualni_misto", 156},
      {"Specifikace", 157},
      {"Vyber_programu1", 18},
      {"Telefon_popis", 2006},
      {"Email_Popis", 2007},
      {"PersonL", 29},
      {"PersonL2", 58},
      {"Citlivos_popis2", 417},
      ui::itemTexts("Detail", 250, 257),
      ui::itemTexts("Detail1", {258}),
      {"Otevrit", 202},
      {"Novy", 201},
      {"BtDeleteData", 2009},
      {"Konec", 205},
      {"Adresar", 203},
      {"Export", 207},
      {"Citlivos_popis", 158},
      {"Antropie", 159},
      {"Antropie1", 159},
      {"Graf", 160},
      {"Preparatytlac", 161},
      {"Preparatytlac1", 161},
      {"Export1", 207},
      {"Frequencytlac", 162},
      {"Frqadd", 171},
      {"FrequGENER", 172},
      {"Celk_cas3", 170},
      {"Celk_cas6", 170},
      {"Celk_cas4", 163},
      {"Poce_nalezu3", 601},
      {"Poce_nalezu5", 601},
      {"Poce_nalezu4", 602},
      {"Poce_nalezu6", 602},
      {"Frequency_popis", 164},
      {"Frequency_popis4", 164},
      {"Frequency_popis2", 164},
      {"Frequency_popis0", 16400},
      {"Frequency_popis40", 16400},
      {"Frequency_popis20", 16400},
      {"Vyber_programu3", 165},
      {"Q_Inform_popis", 166},
      {"QInformPurple", 168},
  };
  // Each number in the table is resolved through FATisk in the language read at step 14.
  ui::applyTexts(*this, table, [this](int n) { return FATisk(n); });
  // Chosen items and texts that are not one catalogue number. No handler they fire reads the
  // table's texts, so setting them after it changes nothing.
  get<ui::RadioGroup>("Detail").SetItemIndex(0);
  // Item 0 is "---", followed by programs 1 to 9, which gives ten items in all.
  std::vector<std::string> extensions{"---"};
  for (int n = 1; n <= 9; ++n) extensions.push_back(catalogues::FAPrgPwR(n, session_.Languagem));
  auto& extension = get<ui::RadioGroup>("Rozsirene");
  extension.SetItems(extensions);
  // The selection starts on "---".
  extension.SetItemIndex(0);
  get("BtDelete").setMainText(std::string(6, ' ') + FATisk(440));
  get("EditN").setMainText(session_.Languagem == core::kSwedish ? "  Redigera" : "          Edit");
  get("TherapRepat").setMainText("Nelvo T << >>");
  get("TherapRepat2").setMainText("Nelvo T //*//*//");
  // mirt repeats the test of applyEdition's middle branch: no Koruvela flag, with VVnvt.DLL
  // present.
  const bool mirt = !koruvelaLG() && core::settings::exists("VVnvt.DLL");
  get("Dalsi_prg_popis").setMainText(FATisk(mirt ? 7 : 167));
}

// The first group takes ScaleFontTXT, and the client-data fields in the second group take
// ScaleFontTXTSec.
void TForm1::applyFontSizes() {
  for (const char* name : {"Otevrit",
                           "Novy",
                           "EditN",
                           "BtDelete",
                           "BtDeleteData",
                           "Konec",
                           "Adresar",
                           "Tlacitko",
                           "VegeTlac",
                           "Export",
                           "Therapytlac",
                           "NelvoTherapy_casovac",
                           "Frequencytlac",
                           "Antropie",
                           "Preparatytlac",
                           "Graf",
                           "Frqadd",
                           "FQToolopen",
                           "FrequGENER",
                           "Antropie1",
                           "Export1",
                           "Preparatytlac1",
                           "Citlivos_popis",
                           "Citlivos_mala",
                           "citlivost_ukazatel",
                           "Citlivos_popis1",
                           "Citlivos_mala1",
                           "pops3",
                           "Kolikmin",
                           "PlusRifePop",
                           "PlusRifeStav",
                           "TherapRepat",
                           "RepeatRep",
                           "TherapRepat2",
                           "RepeatRep2",
                           "Frequency_popis",
                           "Frequency_popis2",
                           "Frequency_popis4",
                           "Vyber_programu1",
                           "Vyber_programu3",
                           "Q_Inform_popis",
                           "Dalsi_prg_popis",
                           "Specifikace",
                           "Detail",
                           "detail_samost3",
                           "QInformVyber",
                           "Rozsirene",
                           "Zpusob_mereni",
                           "QInformPurple"})
    get(name).SetFontSize(session_.ScaleFontTXT);
  for (const char* name : {"Detail1",
                           "PersonL",
                           "PersonL2",
                           "Jmeno",
                           "Prijmeni",
                           "JmenoFix",
                           "Datum_popis",
                           "Datum_naroz_den",
                           "Datum_naroz_mesic",
                           "Datum_naroz_rok",
                           "Bydliste_popis",
                           "Bydliste1",
                           "Bydliste2",
                           "Poznamka_popis",
                           "Poznamka1",
                           "Poznamka2",
                           "Telefon_popis",
                           "Telefon",
                           "Email_Popis",
                           "Email",
                           "Aktualni_misto",
                           "Poznamka3",
                           "Edit3",
                           "Edit4",
                           "Poc_nalez",
                           "Cas_celk",
                           "Poc_nalez1",
                           "Cas_celk1",
                           "Poc_nalez2",
                           "Cas_celk2",
                           "Celkovytime",
                           "Celk_cas3",
                           "Celk_cas4",
                           "Celk_cas6",
                           "Poce_nalezu3",
                           "Poce_nalezu4",
                           "Poce_nalezu5",
                           "Poce_nalezu6",
                           "Frequency_popis0",
                           "Frequency_popis20",
                           "Frequency_popis40"})
    get(name).SetFontSize(session_.ScaleFontTXTSec);
  // The threshold uses the font scale after limitFontSizes. For example, 12 gives width 150 and
  // font 10, while 11 gives width 135 and font 8.
  const bool large = session_.ScaleFontTXT >= 12;
  for (const char* name : {"Tirsel", "TirselPower"}) get(name).SetWidth(large ? 150 : 135);
  for (const char* name : {"Frequency", "Frequency1", "Frequency2"}) get(name).SetFontSize(large ? 10 : 8);
}

void TForm1::reopenLastClient() {
  // Both markers are needed. Otherwise AdresaAkt.txt is deleted, so an address from an earlier run
  // is not reopened later.
  if (!(core::settings::exists("datOpenLast.dat") && core::settings::exists("AdresaAkt.txt"))) {
    core::settings::remove("AdresaAkt.txt");
    return;
  }
  // A missing line leaves the address empty, and that empty value is still copied into the field
  // and file below.
  session_.AdresaAkt = core::settings::readFirstLine("AdresaAkt.txt").value_or("");
  get<ui::Edit>("PRSAdresaAkt").SetText(session_.AdresaAkt);
  // The old file is removed before writing, so the file holds only this address.
  core::settings::remove("AdresaAktFQT.txt");
  core::settings::writeLines("AdresaAktFQT.txt", {session_.AdresaAkt});
  // The timer starts only after the file is present. It then loads the client from the address
  // written above.
  core::waitForFile(*this, core::settings::path("AdresaAktFQT.txt"));
  get<ui::Timer>("TimerOdkladNactu").SetEnabled(true);
}

}  // namespace app
