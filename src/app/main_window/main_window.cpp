/*
 * Builds the main window: the constructor sets the designed size, a minimum size and a colour,
 * creates the controls and then wires their handlers, which look controls up by name. A table of
 * named rows lets moduleValue read session and form fields by their names. The results store is
 * created on first use and shared with the export handler. Small handlers keep the value labels in
 * step with their scroll bars, drive a tick counter and a delayed load, and clear RunNVTher.dat
 * when the program quits or the window closes.
 */
#include "app/main_window/main_window.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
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
#include "ui/form_tables.h"
#include "ui/window_links.h"

namespace app {

// Each row pairs a name with a session or form field, so moduleValue can read it by name; the
// koruvelaLG row is computed from the session each time it is read.
TForm1::TForm1(ui::Application& app, core::Session& session)
    : ui::Form(app, "Form1"),
      session_(session),
      values_{
          ui::valueRow("Languagem", session_.Languagem),
          ui::valueRow("otevrsoubor", otevrsoubor),
          ui::valueRow("AnmimalNE", AnmimalNE),
          ui::valueRow("InfoTherap", InfoTherap),
          ui::valueRow("SeupOpak", SeupOpak),
          ui::valueRow("NEZobrVPrep", NEZobrVPrep),
          ui::valueRow("Frequencadd", Frequencadd),
          ui::valueRow("Limit", session_.Limit),
          ui::valueRow("Citldat", Citldat),
          ui::valueRow("ScaleFontTXT", session_.ScaleFontTXT),
          ui::valueRow("ScaleFontTXTSec", session_.ScaleFontTXTSec),
          ui::valueRow("NameWindowT", session_.NameWindowT),
          ui::valueRow("NadpisWindowT", session_.NadpisWindowT),
          ui::valueRow("AdrLogoT", session_.AdrLogoT),
          ui::valueRow("WindowsColorT", session_.WindowsColorT),
          ui::valueRow("FrekvencyColor1T", session_.FrekvencyColor1T),
          ui::valueRow("FrekvencyColor2T", session_.FrekvencyColor2T),
          ui::valueRow("TlacitkoColorT", session_.TlacitkoColorT),
          ui::valueRow("AdresaAkt", session_.AdresaAkt),
          ui::valueRow("AdrSmer", AdrSmer),
          ui::valueRow("timerc", timerc),
          ui::dateTimeRow("DatumKurz", DatumKurz),
          {"koruvelaLG", [this] { return ui::moduleText(koruvelaLG()); }},
          ui::valueRow("novyklient", novyklient),
          ui::valueRow("otevmozno", otevmozno),
          ui::valueRow("SoubAdrdat", session_.SoubAdrdat),
          ui::valueRow("SoubAdrdatIdent", session_.SoubAdrdatIdent),
          ui::valueRow("SoubAdrdatpatog", session_.SoubAdrdatpatog),
          ui::valueRow("PodadrJm", session_.PodadrJm),
          ui::valueRow("ExportFr", session_.ExportFr),
          ui::valueRow("delenezmesic", delenezmesic),
          ui::valueRow("deleneztyden", deleneztyden),
          ui::valueRow("deleneztyd3", deleneztyd3),
          ui::valueRow("deleneztri", deleneztri),
          ui::valueRow("delenezhod", delenezhod),
          ui::valueRow("KolikHOD", KolikHOD),
          ui::valueRow("PocEntr", PocEntr),
          ui::valueRow("detailvolba", detailvolba),
          ui::valueRow("citlivost", citlivost),
          ui::valueRow("citlivostcelk", citlivostcelk),
          ui::valueRow("pocetzazn", pocetzazn),
          ui::valueRow("koefdelenez", koefdelenez),
          ui::valueRow("PctPp", PctPp),
          ui::valueRow("PctPn", PctPn),
          ui::valueRow("LikeLastLOG", LikeLastLOG),
          ui::valueRow("VegeHledej", VegeHledej),
          ui::valueRow("hledat", hledat),
          ui::valueRow("maxopak", maxopak),
          ui::valueRow("DatumKleint", DatumKleint),
      } {
  // These match kMainClientWidth and kMainClientHeight, the size at which the layout gives the
  // designed geometry.
  SetClientSize(1062, 668);
  SetSizeable(1053, 645);  // the proportional layout keeps its controls apart down to this size
  SetColor(16698467);
  buildMainWindowControls(*this);
  // Wiring comes after the controls are built, since every handler is found by its control's name.
  wireHandlers();
}

TForm1::~TForm1() = default;

records::ResultsStore& TForm1::store() const {
  // Created on the first call, even from a const caller, and kept for the life of the form.
  if (!store_) store_ = std::make_unique<records::ResultsStore>();
  return *store_;
}

void TForm1::FormCreate() {
  get<ui::Button>("Language").Click();
}

std::string TForm1::FATisk(int volba) const {
  // Texts are looked up under Unit1 and the number, in the session's language.
  return core::FATisk("Unit1", volba, session_.Languagem);
}

bool TForm1::koruvelaLG() const {
  return session_.koruvelaLG();
}

void TForm1::wireHandlers() {
  // Preparatytlac and Preparatytlac1 share one handler; the two rows with empty names bind the
  // form's own Close and Resize events.
  ui::wire(*this, {
                      {"Language", &TForm1::LanguageClick},
                      {"Konec", &TForm1::KonecClick},
                      {"Adresar", &TForm1::AdresarClick},
                      {"Otevrit", &TForm1::OtevritClick},
                      {"Novy", &TForm1::NovyClick},
                      {"EditN", &TForm1::EditNClick},
                      {"BtDelete", &TForm1::BtDeleteClick},
                      {"BtDeleteData", &TForm1::BtDeleteDataClick},
                      {"Nactiklient", &TForm1::NactiklientClick},
                      {"SoubAdrdatError", &TForm1::SoubAdrdatErrorClick},
                      {"SetSoubAdrdat", &TForm1::SetSoubAdrdatClick},
                      {"Tlacitko", &TForm1::TlacitkoClick},
                      {"ZapsatFr", &TForm1::ZapsatFrClick},
                      {"Frequencytlac", &TForm1::FrequencytlacClick},
                      {"Antropie", &TForm1::AntropieClick},
                      {"Antropie1", &TForm1::Antropie1Click},
                      {"Graf", &TForm1::GrafClick},
                      {"Preparatytlac", &TForm1::PreparatytlacClick},
                      {"Preparatytlac1", &TForm1::PreparatytlacClick},
                      {"Frqadd", &TForm1::FrqaddClick},
                      {"VyplnPrep", &TForm1::VyplnPrepClick},
                      {"ButtFr10", &TForm1::ButtFr10Click},
                      {"ButtFrVit", &TForm1::ButtFrVitClick},
                      {"VyplnPckPrep", &TForm1::VyplnPckPrepClick},
                      {"VyplnPckPrepDole", &TForm1::VyplnPckPrepDoleClick},
                      {"VegeTlac", &TForm1::VegeTlacClick},
                      {"Export", &TForm1::ExportClick},
                      {"Export1", &TForm1::Export1Click},
                      {"Detail", &TForm1::DetailClick},
                      {"nastav_citlivost", &TForm1::nastav_citlivostChange},
                      {"pricist", &TForm1::pricistChange},
                      {"PlusRife", &TForm1::PlusRifeChange},
                      {"Therapyopak", &TForm1::TherapyopakChange},
                      {"Therapyopak2", &TForm1::Therapyopak2Change},
                      {"Timer1", &TForm1::Timer1Timer},
                      {"TimerOdkladNactu", &TForm1::TimerOdkladNactuTimer},
                      {"TimerPocetOken", &TForm1::TimerPocetOkenTimer},
                      {"", &TForm1::FormClose, ui::Event::Close},
                      {"", &TForm1::FormResize, ui::Event::Resize},
                  });
  // The edition flag that every window reads follows the hidden check box.
  get<ui::CheckBox>("koruvelaLG").OnClick = [this] {
    session_.koruvela = get<ui::CheckBox>("koruvelaLG").Checked();
  };
  core::wireWaitHelper(get<ui::Button>("TimerSouborAll"), get<ui::Timer>("TimerSoubor"));

  // The value labels start out showing their scroll bars' positions, as designed.
  nastav_citlivostChange();
  pricistChange();
  PlusRifeChange();
  TherapyopakChange();
  Therapyopak2Change();
  // A first layout for the client size set in the constructor.
  FormResize();
}

void TForm1::TimerSouborAllClick() {
  get<ui::Button>("TimerSouborAll").Click();
}

std::string TForm1::moduleValue(const std::string& name) const {
  return values_.lookup(name);
}

void TForm1::KonecClick() {
  // An enabled Export button means no export is running, so the client's files are exported before
  // the question, and stay written even if the user stays.
  if (get("Export").Enabled()) get<ui::Button>("Export").Click();
  // Answering no keeps the program running with nothing more undone.
  if (!app().dialogs().question(FATisk(101))) return;
  // Both timers stop before quitting so no tick handler runs during shutdown.
  get<ui::Timer>("TimerSoubor").SetEnabled(false);
  get<ui::Timer>("Timer1").SetEnabled(false);
  app().ProcessMessages();
  app().Restore();
  core::waitOnce(*this);
  // Removed here and in FormClose, so the marker is cleared however the program ends.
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
  ui::clickIfPresent(app(), "Form8", "vyplnset");
}

void TForm1::nastav_citlivostChange() {
  // This label shows the raw position; the next two show it converted by Toprocet, as the export
  // uses it.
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
  // The pause runs on Timer1 and counts in timerc, which Timer1Timer advances.
  core::pauseTicks(get<ui::Timer>("Timer1"), timerc, ticks);
}

void TForm1::Timer1Timer() {
  // One tick per enable: the timer switches itself off, so each pause step must enable it again.
  ++timerc;
  get<ui::Timer>("Timer1").SetEnabled(false);
}

void TForm1::TimerOdkladNactuTimer() {
  // Disabled first so the delayed load runs once per start of the timer.
  get<ui::Timer>("TimerOdkladNactu").SetEnabled(false);
  get<ui::Button>("Nactiklient").Click();
}

void TForm1::TimerPocetOkenTimer() {
  app().ProcessMessages();
  app().Restore();
  get<ui::Timer>("TimerPocetOken").SetEnabled(false);
  // Answering no ends the program; answering yes leaves it running with the timer off.
  if (!app().dialogs().question(FATisk(100))) app().Terminate();
}

}  // namespace app
