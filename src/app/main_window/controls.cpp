#include "app/main_window/controls.h"

#include <algorithm>
#include <string>
#include <vector>

#include "sys/numbers.h"
#include "ui/form_builder.h"

namespace app {

namespace {

// The three frequency lists of the results panel, left to right, with the controls that sit in
// their column. The absolute left of each caption is a fixed fraction of the window's width.
struct ListColumn {
  const char* list;
  const char* caption;
  const char* mark;
  const char* timeCaption;
  const char* count;
  const char* minutes;
  // Labels of the count and minutes rows; empty where the column has none.
  const char* countLabel;
  const char* countLabel2;
  const char* minutesLabel;
  double captionFraction;
};

constexpr ListColumn kListColumns[] = {
    {"Frequency", "Frequency_popis", "ZnackaCheck", "Frequency_popis0", "Poc_nalez", "Cas_celk",
     "Poce_nalezu3", "Poce_nalezu4", "Celk_cas3", 0.52},
    {"Frequency2", "Frequency_popis2", "ZnackaCheck2", "Frequency_popis20", "Poc_nalez2", "Cas_celk2",
     "Poce_nalezu5", "Poce_nalezu6", "Celk_cas6", 0.67},
    {"Frequency1", "Frequency_popis4", "ZnackaCheck1", "Frequency_popis40", "Poc_nalez1", "Cas_celk1", "", "",
     "", 0.82},
};

// Designed offsets within a list column and spacing of the results panel, at 96 pixels per inch.
constexpr int kMarkOffset = 88;         // mark check box, right of the column caption
constexpr int kCountLabel2Offset = 50;  // second word of the count label
constexpr int kPanelMargin = 4;         // edge of the results and preparation panels
constexpr int kWindowMargin = 6;        // right edge of the window

// Controls whose left edge follows the client data column or the second button column.
constexpr const char* kClientColumn[] = {
    "PersonL", "Jmeno", "Bydliste_popis", "Bydliste1", "Bydliste2", "Poznamka_popis", "Poznamka1",
    "Poznamka2", "Telefon_popis", "Telefon", "Email_Popis", "Email", "Aktualni_misto", "Poznamka3",
    // The scan area below the client data, with the Koruvela edition's copies.
    "Tlacitko", "Export1", "VegeTlac", "Panel3", "Panel4", "Antropie1", "Edit3"};
constexpr const char* kSecondColumn[] = {"Panel2",        "Graf",           "FQToolopen",    "Antropie",
                                         "Preparatytlac", "Preparatytlac1", "Frequencytlac", "Frqadd",
                                         "FrequGENER",    "Edit4"};
constexpr const char* kSensitivityValues[] = {"Citlivos_mala", "citlivost_ukazatel", "Citlivos_popis1",
                                              "Citlivos_mala1"};

int right(const ui::Control& c) {
  return c.Left() + c.Width();
}
int bottom(const ui::Control& c) {
  return c.Top() + c.Height();
}

}  // namespace

void buildMainWindowControls(ui::Form& form) {
  ui::FormBuilder b(form);

  // Client column: the buttons leave room for the date even at the Koruvela edition's height.
  const char* clientButtons[] = {"Otevrit", "Novy", "EditN", "BtDelete", "Konec", "BtDeleteData", "Adresar"};
  for (int i = 0; i < 7; ++i) b.glass(clientButtons[i], {6, 6 + 28 * i, 182, 26});
  form.get("BtDeleteData").Hide();
  // The progress text may run on to the right in the free row under the buttons.
  b.label("PocitdlSCAN", {6, 201, 86, 12}).Hide();
  b.display("Datum_aktual", {98, 254, 90, 20});

  // Sensitivity and detail of the next scan.
  b.label("Citlivos_popis", {6, 279, 88, 17});
  b.label("Citlivos_mala", {6, 305, 40, 16}, "0 %");
  b.label("citlivost_ukazatel", {72, 305, 30, 16});
  b.label("Citlivos_popis1", {104, 305, 20, 16}, "%");
  b.label("Citlivos_mala1", {140, 305, 48, 16}, "120 %");
  b.scroll("nastav_citlivost", {6, 321, 182, 18}, 50, 10, 120);
  b.label("Vyber_programu1", {6, 343, 90, 16});
  b.radio("Detail", {3, 361, 98, 180}, {"0", "1", "2", "3", "4", "5", "6", "7"}, 1);
  b.radio("Detail1", {104, 361, 84, 36}, {}, 1);
  // Picture panels with no picture of their own: the window's colour, no empty frame.
  b.add<ui::Panel>("Panel1", {104, 405, 84, 136}).SetBevel(false);
  b.label("Citlivos_popis2", {6, 343, 182, 16}).Hide();
  b.radio("Zpusob_mereni", {6, 361, 182, 60}, {}, 1).Hide();
  b.label("Specifikace", {6, 548, 182, 17});
  b.add<ui::Edit>("Poznamka4", {6, 568, 182, 20});
  b.add<ui::Panel>("Panel6", {6, 591, 182, 56}).SetBevel(false);

  // Client data: label rows above field rows, all of it above the scan button at every height.
  // The names take the whole first row, so that an animal's longer labels fit above them even in
  // the smaller windows; the birth date sits beside the telephone.
  b.label("PersonL", {191, 1, 140, 14});
  b.label("PersonL2", {333, 1, 147, 14});
  b.label("Datum_popis", {412, 136, 90, 14});
  b.label("Datum_den_popis", {412, 136, 24, 14}).Hide();
  b.label("Datum_mesic_popis", {438, 136, 24, 14}).Hide();
  b.label("Datum_rok_popis", {464, 136, 38, 14}).Hide();
  b.clientField("Jmeno", {191, 15, 140, 18});
  b.clientField("Prijmeni", {333, 15, 147, 18});
  b.clientField("JmenoFix", {482, 15, 20, 18});
  b.clientField("Datum_naroz_den", {412, 150, 24, 18}, "88");
  b.clientField("Datum_naroz_mesic", {438, 150, 24, 18}, "88");
  b.clientField("Datum_naroz_rok", {464, 150, 38, 18}, "8888");
  b.label("Bydliste_popis", {191, 34, 311, 14});
  b.clientField("Bydliste1", {191, 48, 311, 18});
  b.clientField("Bydliste2", {191, 66, 311, 18});
  b.label("Poznamka_popis", {191, 85, 311, 14});
  b.clientField("Poznamka1", {191, 99, 311, 18});
  b.clientField("Poznamka2", {191, 117, 311, 18});
  b.label("Telefon_popis", {191, 136, 160, 14});
  b.clientField("Telefon", {191, 150, 160, 18});
  b.label("Email_Popis", {191, 168, 160, 14});
  b.clientField("Email", {191, 182, 311, 18});
  b.label("Aktualni_misto", {191, 201, 160, 14});
  b.add<ui::Edit>("Poznamka3", {191, 215, 311, 18});

  // Scan buttons and the logo.
  b.glass("VegeTlac", {191, 271, 60, 22}).SetCaption("IIIII");
  form.get("VegeTlac").Hide();
  b.glass("Tlacitko", {191, 294, 140, 50}).SetCaption("Scan");
  auto& logo = b.add<ui::Panel>("Panel2", {376, 294, 128, 100});
  b.add<ui::Image>("Image1", {2, 2, 124, 96}, &logo);

  // Export panel; its background picture first, so that it lies under the controls.
  auto& exportPanel = b.add<ui::Panel>("Panel3", {191, 354, 181, 136});
  b.add<ui::Image>("PozadPcUloz", {0, 0, 181, 136}, &exportPanel);
  b.label("pops3", {4, 3, 120, 17}, "Plus + %", &exportPanel);
  b.label("Kolikmin", {128, 3, 48, 17}, &exportPanel);
  b.scroll("pricist", {4, 20, 173, 16}, 0, 0, 8, &exportPanel);
  b.label("PlusRifePop", {4, 38, 120, 17}, "Export + %", &exportPanel);
  b.label("PlusRifeStav", {128, 38, 48, 17}, &exportPanel);
  b.scroll("PlusRife", {4, 55, 173, 16}, 0, 0, 8, &exportPanel);
  b.radio("detail_samost3", {4, 73, 173, 30}, {"X", "[", "Σ"}, 3, &exportPanel);
  b.glass("Export", {4, 105, 140, 28}, &exportPanel);
  b.mark("UlozenoOK", {150, 110, 20, 18}, &exportPanel);

  // Therapy panel.
  auto& therapyPanel = b.add<ui::Panel>("Panel4", {191, 499, 181, 130});
  b.add<ui::Image>("PozadPcNVT", {0, 0, 181, 130}, &therapyPanel);
  b.label("TherapRepat", {4, 3, 124, 17}, &therapyPanel);
  b.label("RepeatRep", {132, 3, 44, 17}, &therapyPanel);
  b.scroll("Therapyopak", {4, 20, 173, 16}, 1, 0, 10, &therapyPanel);
  b.label("TherapRepat2", {4, 38, 124, 17}, &therapyPanel);
  b.label("RepeatRep2", {132, 38, 44, 17}, &therapyPanel);
  b.scroll("Therapyopak2", {4, 55, 173, 16}, 1, 1, 10, &therapyPanel);
  b.glass("Therapytlac", {4, 73, 173, 28}, &therapyPanel).SetCaption("Nelvo Therapy");
  b.glass("NelvoTherapy_casovac", {4, 103, 173, 24}, &therapyPanel).SetCaption("Nelvo Time");

  // Result buttons of the second column.
  b.glass("Frequencytlac", {376, 414, 128, 28});
  b.glass("Antropie", {376, 448, 128, 28});
  b.glass("Preparatytlac", {376, 481, 128, 28});
  b.glass("Graf", {376, 514, 128, 28});
  b.glass("Frqadd", {376, 548, 128, 28});
  b.glass("FQToolopen", {376, 578, 128, 18}).SetCaption("FQ Tool");
  b.glass("FrequGENER", {376, 601, 128, 28});

  // The Koruvela edition's copies, below the scan button and the logo.
  b.glass("Export1", {191, 352, 140, 30}).Hide();
  b.glass("Antropie1", {191, 388, 140, 30}).Hide();
  b.glass("Preparatytlac1", {376, 402, 128, 38}).Hide();
  b.display("Edit3", {191, 448, 181, 20}).Hide();
  b.display("Edit4", {376, 448, 128, 20}).Hide();

  // Results panel.
  auto& results = b.add<ui::Panel>("PanelFq", {510, 6, 546, 628});
  b.display("Edit1", {4, 4, 538, 21}, &results);
  const int listLefts[] = {42, 202, 361};
  for (int i = 0; i < 3; ++i) {
    const ListColumn& col = kListColumns[i];
    const int x = listLefts[i];
    b.label(col.caption, {x, 29, 86, 18}, &results);
    b.mark(col.mark, {x + kMarkOffset, 30, 16, 16}, &results);
    b.label(col.timeCaption, {x + 109, 29, 48, 18}, &results);
    b.add<ui::ListBox>(col.list, {x, 49, 157, 322}, &results);
    if (*col.countLabel) {
      b.label(col.countLabel, {x, 373, 48, 20}, &results);
      b.label(col.countLabel2, {x + kCountLabel2Offset, 373, 62, 20}, &results);
    }
    b.display(col.count, {x + 119, 373, 38, 20}, &results);
    if (*col.minutesLabel) b.label(col.minutesLabel, {x, 394, 110, 20}, &results);
    b.display(col.minutes, {x + 119, 394, 38, 20}, &results);
    if (i == 0) {
      b.label("Celk_cas4", {x, 415, 110, 20}, &results);
      b.add<ui::Edit>("Celkovytime", {x + 119, 415, 38, 20}, &results);
    }
  }
  b.display("Edit2", {4, 439, 538, 5}, &results);
  b.label("Vyber_programu3", {4, 448, 538, 18}, &results);
  b.add<ui::ListBox>("Tirsel", {4, 467, 150, 20}, &results);
  b.add<ui::ListBox>("TirselPower", {4, 489, 150, 20}, &results);
  b.label("Q_Inform_popis", {4, 511, 128, 18}, &results);
  b.add<ui::CheckBox>("QInformPurple", {134, 511, 164, 18}, &results);
  b.radio("QInformVyber", {4, 530, 292, 96},
          {"---", "Red", "Orange", "Yellow", "Green", "Blue", "Violet", "Purple"}, 2, &results);
  b.label("Dalsi_prg_popis", {300, 483, 242, 18}, &results);
  b.radio("Rozsirene", {300, 502, 242, 124}, {}, 2, &results);

  // Koruvela edition's preparation lists, in place of the results panel.
  auto& preparations = b.add<ui::Panel>("Panel5", {510, 6, 546, 518});
  preparations.Hide();
  b.add<ui::ListBox>("FrequencyPckPrep", {4, 4, 290, 510}, &preparations);
  b.add<ui::ListBox>("Frequency10", {298, 4, 244, 253}, &preparations);
  b.add<ui::ListBox>("FrequencyVit", {298, 261, 244, 253}, &preparations);
  for (const char* name : {"VyplnPrep", "ButtFr10", "ButtFrVit", "VyplnPckPrep", "VyplnPckPrepDole"})
    b.hidden<ui::Button>(name, &preparations);

  for (const char* name : {"Language", "ZapsatFr", "Nactiklient", "PoNastav", "SetSoubAdrdat",
                           "SoubAdrdatError", "TimerSouborAll", "NVTPrenos"})
    b.hidden<ui::Button>(name);
  for (const char* name :
       {"PRSAdresaAkt", "PRSAdresaData", "PRSKamKoukam", "PRSAdresaDBZ", "PRSAdresaVegeTXT"})
    b.hidden<ui::Edit>(name);
  for (const char* name : {"MemoNONE", "MemoNONEVege", "ProtokolSUMA", "AdresAktCheck"})
    b.hidden<ui::Memo>(name);
  b.hidden<ui::CheckBox>("koruvelaLG");

  b.timer("Timer1", 100);
  b.timer("TimerSoubor", 200);
  b.timer("TimerOdkladNactu", 4000);
  b.timer("TimerPocetOken", 6000);
  // The Koruvela edition's start-up timer; the results panel asks whether it runs.
  b.timer("TimerKoruvela", 1000);
}

void layoutMainWindow(ui::Form& form) {
  const double W = form.ClientWidth();
  const double H = form.ClientHeight();
  const double density = form.PixelsPerInch() / 96.0;
  auto round = [](double v) { return static_cast<int>(sys::Round(v)); };
  // A designed spacing at the form's pixel density.
  auto px = [&](int designed) { return round(designed * density); };
  auto c = [&form](const char* name) -> ui::Control& { return form.get(name); };

  // Client column.
  auto& date = c("Datum_aktual");
  date.SetTop(round(0.38 * H));
  auto& sensitivity = c("nastav_citlivost");
  sensitivity.SetTop(round(0.48 * H));
  for (const char* name : kSensitivityValues)
    c(name).SetTop(sensitivity.Top() - round(0.9 * sensitivity.Height()));
  auto& sensitivityCaption = c("Citlivos_popis");
  sensitivityCaption.SetTop(sensitivity.Top() -
                            round(1.4 * sensitivity.Height() + sensitivityCaption.Height()));
  // In a low window (the Koruvela edition's 570 pixels) these places put the date beside the
  // caption; the sensitivity group then moves down into the room below it.
  if (const int overlap = bottom(date) + px(4) - sensitivityCaption.Top(); overlap > 0) {
    sensitivity.SetTop(sensitivity.Top() + overlap);
    for (const char* name : kSensitivityValues) c(name).SetTop(c(name).Top() + overlap);
    sensitivityCaption.SetTop(sensitivityCaption.Top() + overlap);
  }
  auto& detail = c("Detail");
  detail.SetTop(round(0.54 * H));
  c("Detail1").SetTop(detail.Top());
  c("Panel1").SetTop(bottom(detail) - c("Panel1").Height());
  c("Vyber_programu1").SetTop(detail.Top() - round(0.1 * detail.Height()));
  c("Specifikace").SetTop(round(0.82 * H));
  c("Poznamka4").SetTop(round(0.85 * H));
  c("Panel6").SetTop(round(0.885 * H));

  // Client data and the scan area.
  const int L = round(0.18 * W);
  for (const char* name : kClientColumn) c(name).SetLeft(L);
  auto& surname = c("Prijmeni");
  surname.SetLeft(L + c("Jmeno").Width() + 2);
  c("PersonL2").SetLeft(surname.Left());
  c("JmenoFix").SetLeft(right(surname) + 2);
  auto& year = c("Datum_naroz_rok");
  auto& month = c("Datum_naroz_mesic");
  auto& day = c("Datum_naroz_den");
  year.SetLeft(right(c("Bydliste1")) - year.Width());
  month.SetLeft(year.Left() - 2 - month.Width());
  day.SetLeft(month.Left() - 2 - day.Width());
  c("Datum_popis").SetLeft(day.Left());
  c("Datum_den_popis").SetLeft(day.Left());
  c("Datum_mesic_popis").SetLeft(month.Left());
  c("Datum_rok_popis").SetLeft(year.Left());

  auto& scan = c("Tlacitko");
  scan.SetTop(round(0.44 * H));
  c("Panel2").SetTop(scan.Top());
  auto& vege = c("VegeTlac");
  vege.SetTop(scan.Top() - round(1.05 * vege.Height()));
  c("Panel3").SetTop(round(0.53 * H));

  // Second column.
  const int second = round(scan.Left() + 1.32 * scan.Width());
  for (const char* name : kSecondColumn) c(name).SetLeft(second);
  c("Frequencytlac").SetTop(round(0.62 * H));
  c("Antropie").SetTop(round(0.67 * H));
  c("Preparatytlac").SetTop(round(0.72 * H));
  c("Graf").SetTop(round(0.77 * H));
  c("Frqadd").SetTop(round(0.82 * H));
  c("FQToolopen").SetTop(round(0.866 * H));
  auto& generator = c("FrequGENER");
  generator.SetTop(round(0.90 * H));
  c("Panel4").SetTop(bottom(generator) - c("Panel4").Height());

  // The Koruvela edition's buttons follow the scan button and the logo, whatever their heights.
  auto& export1 = c("Export1");
  export1.SetTop(bottom(scan) + px(8));
  auto& overview1 = c("Antropie1");
  overview1.SetTop(bottom(export1) + px(6));
  auto& preparations1 = c("Preparatytlac1");
  preparations1.SetTop(bottom(c("Panel2")) + px(8));
  const int headingTop = std::max(bottom(overview1), bottom(preparations1)) + px(8);
  c("Edit3").SetTop(headingTop);
  c("Edit4").SetTop(headingTop);

  // Results panel and, in the Koruvela edition, the preparation lists in its place.
  auto& results = c("PanelFq");
  const int panelLeft = round(0.48 * W);
  const int panelWidth = std::max(0, static_cast<int>(W) - panelLeft - px(kWindowMargin));
  results.SetBounds(panelLeft, results.Top(), panelWidth, round(0.94 * H));
  auto& preparations = c("Panel5");
  preparations.SetBounds(panelLeft, preparations.Top(), panelWidth, preparations.Height());
  const int ph = results.Height();
  const int inner = std::max(0, panelWidth - 2 * px(kPanelMargin));

  // From the panel's bottom up: the radio groups, their captions, the device's follow-up
  // programs, a separator, the counters; the lists fill what is left above the counters.
  auto& extension = c("Rozsirene");
  extension.SetTop(ph - round(1.02 * extension.Height()));
  auto& colour = c("QInformVyber");
  colour.SetTop(ph - round(1.02 * colour.Height()));
  auto& extensionCaption = c("Dalsi_prg_popis");
  extensionCaption.SetTop(extension.Top() - px(1) - extensionCaption.Height());
  auto& colourCaption = c("Q_Inform_popis");
  colourCaption.SetTop(colour.Top() - px(1) - colourCaption.Height());
  c("QInformPurple").SetTop(colourCaption.Top());
  auto& power = c("TirselPower");
  power.SetTop(colourCaption.Top() - px(2) - power.Height());
  auto& tirsel = c("Tirsel");
  tirsel.SetTop(power.Top() - px(2) - tirsel.Height());
  auto& programsCaption = c("Vyber_programu3");
  programsCaption.SetBounds(programsCaption.Left(), tirsel.Top() - px(1) - programsCaption.Height(), inner,
                            programsCaption.Height());
  auto& separator = c("Edit2");
  separator.SetBounds(separator.Left(), programsCaption.Top() - px(4) - separator.Height(), inner,
                      separator.Height());
  c("Edit1").SetWidth(inner);
  auto& total = c("Celkovytime");
  const int totalRow = separator.Top() - px(4) - total.Height();
  const int minutesRow = totalRow - px(1) - c("Cas_celk").Height();
  const int countRow = minutesRow - px(1) - c("Poc_nalez").Height();
  total.SetTop(totalRow);
  c("Celk_cas4").SetTop(totalRow);

  for (const ListColumn& col : kListColumns) {
    auto& list = c(col.list);
    const int x = round(col.captionFraction * W) - panelLeft;
    list.SetBounds(x, list.Top(), list.Width(), std::max(0, countRow - px(2) - list.Top()));
    c(col.caption).SetLeft(x);
    c(col.mark).SetLeft(x + px(kMarkOffset));
    c(col.timeCaption).SetLeft(right(list) - c(col.timeCaption).Width());
    auto& count = c(col.count);
    count.SetBounds(right(list) - count.Width(), countRow, count.Width(), count.Height());
    auto& minutes = c(col.minutes);
    minutes.SetBounds(right(list) - minutes.Width(), minutesRow, minutes.Width(), minutes.Height());
    if (*col.countLabel) {
      c(col.countLabel).SetBounds(x, countRow, c(col.countLabel).Width(), c(col.countLabel).Height());
      c(col.countLabel2)
          .SetBounds(x + px(kCountLabel2Offset), countRow, c(col.countLabel2).Width(),
                     c(col.countLabel2).Height());
    }
    if (*col.minutesLabel)
      c(col.minutesLabel).SetBounds(x, minutesRow, c(col.minutesLabel).Width(), c(col.minutesLabel).Height());
  }
  const auto& first = c(kListColumns[0].list);
  c("Celk_cas4").SetLeft(first.Left());
  total.SetLeft(right(first) - total.Width());

  // The preparation panel's right-hand lists take its width.
  for (const char* name : {"Frequency10", "FrequencyVit"}) {
    auto& list = c(name);
    list.SetWidth(std::max(0, panelWidth - px(kPanelMargin) - list.Left()));
  }
}

}  // namespace app
