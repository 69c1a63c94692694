// The main window's results panel: the program lists, counts, marks and follow-up programs of the
// shown detection, and the buttons that open the result windows.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/main_window/main_window.h"
#include "catalogues/result_names.h"
#include "core/program_row.h"
#include "core/settings_files.h"
#include "core/text_helpers.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/files.h"
#include "sys/numbers.h"
#include "sys/scope_exit.h"
#include "ui/application.h"
#include "ui/services.h"
#include "ui/window_links.h"

namespace app {

namespace {

using ProgramList = std::array<std::array<double, 2>, records::kProgramEntries>;

// Entries 70..73 of a list are its header, so a count beyond 69 never reaches into them.
constexpr std::int64_t kLastProgram = 69;
constexpr int kCount = 70;       // entry 71: [0] shown programs, [1] their minutes
constexpr int kListHeader = 72;  // entry 73: [0] list 1 total time / list 2 detail, [1] mark

constexpr const char* kRule = "__________________";

struct Units {
  const char* withPercent;
  const char* plain;
};
constexpr Units kKiloHertz{"kHz            min.      %", "kHz                  min."};
constexpr Units kHertz{"Hz              min.      %", "Hz                   min."};

std::string roundedText(double value) {
  return sys::IntToStr(sys::Round(value));
}

// Writes the lines of one list of the panel for the shown detection.
class ListWriter {
 public:
  ListWriter(const TForm1& form, bool percent, bool shownToday)
      : form_(form), percent_(percent), shownToday_(shownToday) {}

  // The date of a detection not made today, ended by `closing`.
  void dateLines(ui::ListBox& list, const std::string& closing) const {
    if (shownToday_) return;
    list.Add(form_.FATisk(31));
    list.Add(form_.FATisk(32) + form_.DatumKleint);
    list.Add(closing);
  }

  void header(ui::ListBox& list, const Units& units) const {
    if (percent_) {
      list.Add(form_.FATisk(164) + " " + form_.FATisk(16400) + " " + form_.FATisk(16401));
      list.Add(units.withPercent);
    } else {
      list.Add(form_.FATisk(164) + "       " + form_.FATisk(16400));
      list.Add(units.plain);
    }
    list.Add(kRule);
  }

  void programs(ui::ListBox& list, const ProgramList& entries) const {
    const std::int64_t count = std::min(sys::Round(entries[kCount][0]), kLastProgram);
    for (std::int64_t e = 1; e <= count; ++e) {
      const auto& [frequency, minutes] = entries[e - 1];
      list.Add(core::programRow(frequency, minutes, e, percent_, 7));
    }
  }

 private:
  const TForm1& form_;
  bool percent_;
  bool shownToday_;
};

// The detection the panel shows: the one named in PRSKamKoukam, else the stored selection.
int shownSlot(const std::string& requested, int selected) {
  const long long slot = requested.empty() ? selected : sys::StrToInt(requested);
  if (slot < 1 || slot > records::kSlots) throw std::out_of_range("Range check error");
  return static_cast<int>(slot);
}

// Shows a result window and clicks its start button. The calling buttons stay disabled (or
// hidden) meanwhile, so that a second click cannot restart a window that is still filling; they
// come back also when the window fails. A window not built yet, or without its start button yet,
// is not started.
void openResultWindow(TForm1& main, std::initializer_list<const char*> own, bool hide, const char* formName,
                      const char* start) {
  auto setOwn = [&](bool on) {
    for (const char* name : own) {
      if (hide)
        main.get(name).SetVisible(on);
      else
        main.get(name).SetEnabled(on);
    }
  };
  setOwn(false);
  sys::ScopeExit restore([&] { setOwn(true); });
  if (ui::Form* window = main.app().findForm(formName)) {
    window->Show();
    ui::clickIfPresent(main.app(), formName, start);
  }
}

}  // namespace

void TForm1::ZapsatFrClick() {
  auto& dataPath = get<ui::Edit>("PRSAdresaData");
  if (dataPath.Text().empty()) {
    app().dialogs().message("No Address DatKlCest 5");
    return;
  }
  auto& listFrequency = get<ui::ListBox>("Frequency");
  auto& listDetail = get<ui::ListBox>("Frequency1");
  auto& listSecond = get<ui::ListBox>("Frequency2");
  const int fontSize = session_.ScaleFontTXT < 12 ? 8 : 10;
  for (ui::ListBox* list : {&listFrequency, &listDetail, &listSecond}) list->SetFontSize(fontSize);

  auto& progress = get<ui::Label>("PocitdlSCAN");
  progress.SetCaption("Read SoubAdrdat");
  progress.Show();
  session_.SoubAdrdat = dataPath.Text();
  progress.SetCaption("");
  progress.Hide();
  if (!sys::FileExists(session_.SoubAdrdat)) {
    app().dialogs().message("Error Data to ZapsatFr");
    return;
  }

  for (const char* name : {"Frequency", "Frequency1", "Frequency2", "Tirsel", "TirselPower"})
    get<ui::ListBox>(name).Clear();
  for (const char* name :
       {"Poc_nalez", "Cas_celk", "Celkovytime", "Poc_nalez1", "Cas_celk1", "Poc_nalez2", "Cas_celk2"})
    get<ui::Edit>(name).Clear();
  get<ui::RadioGroup>("QInformVyber").SetItemIndex(0);
  get<ui::CheckBox>("QInformPurple").SetChecked(false);
  get<ui::RadioGroup>("Rozsirene").SetItemIndex(0);
  for (const char* name : {"ZnackaCheck", "ZnackaCheck1", "ZnackaCheck2"})
    get<ui::CheckBox>(name).SetChecked(false);

  records::ResultsStore& s = store();
  const int a = shownSlot(get<ui::Edit>("PRSKamKoukam").Text(), s.Klientdata.AKTt[0][1]);
  s.Aktz = static_cast<std::uint8_t>(a);
  records::fillWorkingCopies(s);
  const auto& lists = s.vysledky[a - 1];
  const ProgramList& mainList = lists[0];
  const ProgramList& detailList = lists[1];
  const ProgramList& secondList = lists[2];
  const auto& chakras = s.VVZAT[a - 1][2];
  DatumKleint = sys::DateToStr(s.Klientdata.Vdatum[a - 1]);

  const double detail = detailList[kListHeader][0];
  get<ui::CheckBox>("ZnackaCheck").SetChecked(mainList[kListHeader][1] == 1);
  get<ui::CheckBox>("ZnackaCheck2").SetChecked(secondList[kListHeader][1] == 1);
  if (detail > 0) get<ui::CheckBox>("ZnackaCheck1").SetChecked(detailList[kListHeader][1] == 1);

  // Entries 52 and 53 of the chakra list: the follow-up programs and their marks.
  const auto& followUp = chakras[51];
  get<ui::ListBox>("Tirsel").Add(catalogues::FAZnacka(followUp[2]) +
                                 catalogues::FAPrgNelvo(followUp[0], session_.Languagem));
  get<ui::ListBox>("TirselPower")
      .Add(catalogues::FAZnacka(chakras[52][2]) + catalogues::FAPrgPw(followUp[1], session_.Languagem));

  get<ui::Edit>("Poc_nalez").SetText(roundedText(mainList[kCount][0]));
  get<ui::Edit>("Cas_celk").SetText(roundedText(mainList[kCount][1]));

  const ListWriter writer(*this, core::settings::exists("ProcZobr.dat"),
                          DatumKleint == sys::DateToStr(app().clock().now()));
  writer.dateLines(listFrequency, "");
  listFrequency.Add("Nelvo Komplex");
  listFrequency.Add("");
  writer.header(listFrequency, kKiloHertz);
  writer.programs(listFrequency, mainList);

  get<ui::Edit>("Poc_nalez2").SetText(roundedText(secondList[kCount][0]));
  get<ui::Edit>("Cas_celk2").SetText(roundedText(secondList[kCount][1]));
  writer.dateLines(listSecond, "");
  listSecond.Add("Nelvo small");
  listSecond.Add("");
  writer.header(listSecond, kHertz);
  writer.programs(listSecond, secondList);

  // The detail list exists only when the scan was made with a body detail.
  if (detail > 0) {
    get<ui::Edit>("Poc_nalez1").SetText(roundedText(detailList[kCount][0]));
    get<ui::Edit>("Cas_celk1").SetText(roundedText(detailList[kCount][1]));
    writer.dateLines(listDetail, kRule);
    listDetail.Add("Detail: " +
                   catalogues::FADetail(static_cast<int>(sys::Round(detail)), session_.Languagem));
    listDetail.Add("");
    writer.header(listDetail, kKiloHertz);
    writer.programs(listDetail, detailList);
  }

  if (mainList[kListHeader][0] > 0)
    get<ui::Edit>("Celkovytime").SetText(roundedText(mainList[kListHeader][0]));

  // Entry 50 of the chakra list: the Q Informatika colour and the Purple dose.
  const auto& colour = chakras[49];
  get<ui::RadioGroup>("QInformVyber").SetItemIndex(colour[0]);
  get<ui::CheckBox>("QInformPurple").SetChecked(colour[1] == 1);
  if (koruvelaLG() && !get<ui::Timer>("TimerKoruvela").Enabled()) get<ui::Button>("VyplnPrep").Click();

  for (const char* name : {"Export", "Export1", "Therapytlac"}) get(name).SetEnabled(true);
  get<ui::CheckBox>("UlozenoOK").SetChecked(false);
  for (const char* name : {"Antropie", "Antropie1", "Graf", "FQToolopen", "Preparatytlac", "Preparatytlac1",
                           "Frequencytlac", "Frqadd", "FrequGENER"})
    get(name).SetEnabled(true);
}

void TForm1::DetailClick() {
  if (get<ui::RadioGroup>("Detail").ItemIndex() == 0) get<ui::Edit>("Poznamka4").Clear();
}

void TForm1::FrequencytlacClick() {
  openResultWindow(*this, {"Frequencytlac"}, false, "Form3", "FrequLangua");
}

void TForm1::AntropieClick() {
  openResultWindow(*this, {"Antropie"}, false, "Form26", "StartNacti");
}

void TForm1::Antropie1Click() {
  openResultWindow(*this, {"Antropie1"}, false, "Form4", "StartNacti");
}

void TForm1::GrafClick() {
  openResultWindow(*this, {"Graf"}, false, "Form6", "Start");
}

void TForm1::PreparatytlacClick() {
  openResultWindow(*this, {"Preparatytlac", "Preparatytlac1"}, false, "Form5", "VyplnPrep");
}

void TForm1::FrqaddClick() {
  openResultWindow(*this, {"Frqadd"}, true, "Form17", "Start");
}

}  // namespace app
