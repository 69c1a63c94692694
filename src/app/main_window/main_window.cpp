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
#include "sys/datetime.h"
#include "sys/errors.h"
#include "sys/file_commit.h"
#include "sys/files.h"
#include "sys/numbers.h"
#include "ui/application.h"

namespace app {

TForm1::TForm1(ui::Application& app, core::Session& session) : ui::Form(app, "Form1"), session_(session) {
  SetClientSize(1062, 668);
  SetColor(16698467);
  buildMainWindowControls(*this);
  wireHandlers();
}

TForm1::~TForm1() = default;

records::ResultsStore& TForm1::store() const {
  if (!store_) store_ = std::make_unique<records::ResultsStore>();
  return *store_;
}

void TForm1::FormCreate() {
  get<ui::Button>("Language").Click();
}

std::string TForm1::FATisk(int volba) const {
  return core::FATisk("Unit1", volba, session_.Languagem);
}

bool TForm1::koruvelaLG() const {
  return session_.koruvelaLG();
}

void TForm1::wireHandlers() {
  auto click = [this](const std::string& name, void (TForm1::*handler)()) {
    get<ui::Button>(name).OnClick = [this, handler] { (this->*handler)(); };
  };
  click("Language", &TForm1::LanguageClick);
  click("Konec", &TForm1::KonecClick);
  click("Adresar", &TForm1::AdresarClick);
  click("Otevrit", &TForm1::OtevritClick);
  click("Novy", &TForm1::NovyClick);
  click("EditN", &TForm1::EditNClick);
  click("BtDelete", &TForm1::BtDeleteClick);
  click("BtDeleteData", &TForm1::BtDeleteDataClick);
  click("Nactiklient", &TForm1::NactiklientClick);
  click("SoubAdrdatError", &TForm1::SoubAdrdatErrorClick);
  click("SetSoubAdrdat", &TForm1::SetSoubAdrdatClick);
  click("Tlacitko", &TForm1::TlacitkoClick);
  click("ZapsatFr", &TForm1::ZapsatFrClick);
  click("Frequencytlac", &TForm1::FrequencytlacClick);
  click("Antropie", &TForm1::AntropieClick);
  click("Antropie1", &TForm1::Antropie1Click);
  click("Graf", &TForm1::GrafClick);
  click("Preparatytlac", &TForm1::PreparatytlacClick);
  click("Preparatytlac1", &TForm1::PreparatytlacClick);
  click("Frqadd", &TForm1::FrqaddClick);
  get<ui::RadioGroup>("Detail").OnClick = [this] { DetailClick(); };
  // The edition flag that every window reads follows the hidden check box.
  get<ui::CheckBox>("koruvelaLG").OnClick = [this] {
    session_.koruvela = get<ui::CheckBox>("koruvelaLG").Checked();
  };
  core::wireWaitHelper(get<ui::Button>("TimerSouborAll"), get<ui::Timer>("TimerSoubor"));

  auto change = [this](const std::string& name, void (TForm1::*handler)()) {
    get<ui::ScrollBar>(name).OnChange = [this, handler] { (this->*handler)(); };
  };
  change("nastav_citlivost", &TForm1::nastav_citlivostChange);
  change("pricist", &TForm1::pricistChange);
  change("PlusRife", &TForm1::PlusRifeChange);
  change("Therapyopak", &TForm1::TherapyopakChange);
  change("Therapyopak2", &TForm1::Therapyopak2Change);

  get<ui::Timer>("Timer1").OnTimer = [this] { Timer1Timer(); };
  get<ui::Timer>("TimerOdkladNactu").OnTimer = [this] { TimerOdkladNactuTimer(); };
  get<ui::Timer>("TimerPocetOken").OnTimer = [this] { TimerPocetOkenTimer(); };
  OnClose = [this] { FormClose(); };
  OnResize = [this] { FormResize(); };

  // The value labels start out showing their scroll bars' positions, as designed.
  nastav_citlivostChange();
  pricistChange();
  PlusRifeChange();
  TherapyopakChange();
  Therapyopak2Change();
  FormResize();
}

void TForm1::TimerSouborAllClick() {
  get<ui::Button>("TimerSouborAll").Click();
}

std::string TForm1::moduleValue(const std::string& name) const {
  auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
  if (name == "Languagem") return sys::IntToStr(session_.Languagem);
  if (name == "otevrsoubor") return flag(otevrsoubor);
  if (name == "AnmimalNE") return flag(AnmimalNE);
  if (name == "InfoTherap") return flag(InfoTherap);
  if (name == "SeupOpak") return sys::IntToStr(SeupOpak);
  if (name == "NEZobrVPrep") return flag(NEZobrVPrep);
  if (name == "Frequencadd") return flag(Frequencadd);
  if (name == "Limit") return sys::IntToStr(session_.Limit);
  if (name == "Citldat") return sys::IntToStr(Citldat);
  if (name == "ScaleFontTXT") return sys::IntToStr(session_.ScaleFontTXT);
  if (name == "ScaleFontTXTSec") return sys::IntToStr(session_.ScaleFontTXTSec);
  if (name == "NameWindowT") return session_.NameWindowT;
  if (name == "NadpisWindowT") return session_.NadpisWindowT;
  if (name == "AdrLogoT") return session_.AdrLogoT;
  if (name == "WindowsColorT") return sys::IntToStr(session_.WindowsColorT);
  if (name == "FrekvencyColor1T") return sys::IntToStr(session_.FrekvencyColor1T);
  if (name == "FrekvencyColor2T") return sys::IntToStr(session_.FrekvencyColor2T);
  if (name == "TlacitkoColorT") return sys::IntToStr(session_.TlacitkoColorT);
  if (name == "AdresaAkt") return session_.AdresaAkt;
  if (name == "AdrSmer") return AdrSmer;
  if (name == "timerc") return sys::IntToStr(timerc);
  if (name == "DatumKurz") return sys::DateTimeToStr(DatumKurz);
  if (name == "koruvelaLG") return flag(koruvelaLG());
  if (name == "novyklient") return flag(novyklient);
  if (name == "otevmozno") return flag(otevmozno);
  if (name == "SoubAdrdat") return session_.SoubAdrdat;
  if (name == "SoubAdrdatIdent") return session_.SoubAdrdatIdent;
  if (name == "SoubAdrdatpatog") return session_.SoubAdrdatpatog;
  if (name == "PodadrJm") return session_.PodadrJm;
  if (name == "ExportFr") return session_.ExportFr;
  if (name == "delenezmesic") return flag(delenezmesic);
  if (name == "deleneztyden") return flag(deleneztyden);
  if (name == "deleneztyd3") return flag(deleneztyd3);
  if (name == "deleneztri") return flag(deleneztri);
  if (name == "delenezhod") return flag(delenezhod);
  if (name == "KolikHOD") return sys::IntToStr(KolikHOD);
  if (name == "PocEntr") return sys::IntToStr(PocEntr);
  if (name == "detailvolba") return sys::IntToStr(detailvolba);
  if (name == "citlivost") return sys::IntToStr(citlivost);
  if (name == "citlivostcelk") return sys::IntToStr(citlivostcelk);
  if (name == "pocetzazn") return sys::IntToStr(pocetzazn);
  if (name == "koefdelenez") return sys::IntToStr(koefdelenez);
  if (name == "PctPp") return sys::IntToStr(PctPp);
  if (name == "PctPn") return sys::IntToStr(PctPn);
  if (name == "LikeLastLOG") return flag(LikeLastLOG);
  if (name == "VegeHledej") return flag(VegeHledej);
  if (name == "hledat") return flag(hledat);
  if (name == "maxopak") return flag(maxopak);
  if (name == "DatumKleint") return DatumKleint;
  throw std::invalid_argument("no module value " + name);
}

void TForm1::KonecClick() {
  if (get("Export").Enabled()) get<ui::Button>("Export").Click();
  if (!app().dialogs().question(FATisk(101))) return;
  get<ui::Timer>("TimerSoubor").SetEnabled(false);
  get<ui::Timer>("Timer1").SetEnabled(false);
  app().ProcessMessages();
  app().Restore();
  core::waitOnce(*this);
  core::settings::remove("RunNVTher.dat");
  app().Terminate();
}

void TForm1::FormClose() {
  core::settings::remove("RunNVTher.dat");
}

void TForm1::FormResize() {
  layoutMainWindow(*this);
}

void TForm1::AdresarClick() {
  ui::Form* settingsWindow = app().findForm("Form8");
  if (!settingsWindow) return;
  settingsWindow->Show();
  if (auto* fill = dynamic_cast<ui::Button*>(settingsWindow->find("vyplnset"))) fill->Click();
}

void TForm1::nastav_citlivostChange() {
  get<ui::Label>("citlivost_ukazatel")
      .SetCaption(sys::IntToStr(get<ui::ScrollBar>("nastav_citlivost").Position()));
}

void TForm1::pricistChange() {
  get<ui::Label>("Kolikmin")
      .SetCaption(sys::IntToStr(core::Toprocet(get<ui::ScrollBar>("pricist").Position())));
}

void TForm1::PlusRifeChange() {
  get<ui::Label>("PlusRifeStav")
      .SetCaption(sys::IntToStr(core::Toprocet(get<ui::ScrollBar>("PlusRife").Position())));
}

void TForm1::TherapyopakChange() {
  get<ui::Label>("RepeatRep").SetCaption(sys::IntToStr(get<ui::ScrollBar>("Therapyopak").Position()));
}

void TForm1::Therapyopak2Change() {
  get<ui::Label>("RepeatRep2").SetCaption(sys::IntToStr(get<ui::ScrollBar>("Therapyopak2").Position()));
}

void TForm1::pauseTicks(int ticks) {
  core::pauseTicks(get<ui::Timer>("Timer1"), timerc, ticks);
}

void TForm1::Timer1Timer() {
  ++timerc;
  get<ui::Timer>("Timer1").SetEnabled(false);
}

void TForm1::TimerOdkladNactuTimer() {
  get<ui::Timer>("TimerOdkladNactu").SetEnabled(false);
  get<ui::Button>("Nactiklient").Click();
}

void TForm1::TimerPocetOkenTimer() {
  app().ProcessMessages();
  app().Restore();
  get<ui::Timer>("TimerPocetOken").SetEnabled(false);
  if (!app().dialogs().question(FATisk(100))) app().Terminate();
}

}  // namespace app
