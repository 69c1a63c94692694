// The Koruvela edition's preparation lists beside the results: the product lines with their
// products, the supplements and the vitamins and minerals of the shown detection, filled by the
// preparations subsystem's list fills without marks; and the vegetotest button.
#include <cstdint>
#include <string>

#include "app/main_window/main_window.h"
#include "preparations/list_fills.h"
#include "records/results_store.h"
#include "sys/scope_exit.h"
#include "ui/application.h"
#include "ui/window_links.h"

namespace app {

preparations::FillOptions TForm1::preparationListOptions() const {
  return {session_.Languagem, session_.Limit, false, "Unit1"};
}

void TForm1::VyplnPrepClick() {
  auto& heading = get<ui::Edit>("Edit3");
  auto& date = get<ui::Edit>("Edit4");
  heading.Clear();
  date.Clear();
  heading.SetText(FATisk(31) + " " + FATisk(32));
  date.SetText("   " + DatumKleint);
  get<ui::Button>("ButtFr10").Click();
  get<ui::Button>("ButtFrVit").Click();
  get<ui::Button>("VyplnPckPrep").Click();
}

void TForm1::ButtFr10Click() {
  const records::ResultsStore& s = store();
  const auto rows = preparations::supplementRows(s.VVprep[s.Aktz - 1u], preparationListOptions());
  get<ui::ListBox>("Frequency10").SetItems(preparations::rowTexts(rows));
  ui::clickIfPresent(app(), "Form4", "ButtFr10");
}

void TForm1::ButtFrVitClick() {
  const records::ResultsStore& s = store();
  const auto rows = preparations::vitaminRows(s.VVZAT[s.Aktz - 1u], preparationListOptions());
  get<ui::ListBox>("FrequencyVit").SetItems(preparations::rowTexts(rows));
}

void TForm1::VyplnPckPrepClick() {
  get<ui::Button>("VyplnPckPrepDole").Click();
}

void TForm1::VyplnPckPrepDoleClick() {
  records::ResultsStore& s = store();
  auto& zat = s.VVZAT[s.Aktz - 1u];
  // A Q Informatika score of 0 reads as 95, in the working array too.
  auto& q = zat[preparations::kChakraList][preparations::kQScoreEntry][2];
  if (q == 0) q = 95;
  const auto rows =
      preparations::pckPrepRows(zat, s.Bachovy[s.Aktz - 1u], preparationListOptions(), NEZobrVPrep);
  get<ui::ListBox>("FrequencyPckPrep").SetItems(preparations::rowTexts(rows));
}

void TForm1::VegeTlacClick() {
  auto& button = get("VegeTlac");
  button.SetEnabled(false);
  sys::ScopeExit restore([&button] { button.SetEnabled(true); });
  auto& start = ui::control<ui::Button>(app(), "Form21", "StartNacti");
  start.form().Show();
  start.Click();
}

}  // namespace app
