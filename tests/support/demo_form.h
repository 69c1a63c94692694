// A small window with one control of every kind, used to test the toolkit, the Qt binding and
// the script driver before the program's own windows exist.
#pragma once

#include <string>

#include "ui/application.h"
#include "ui/form.h"

namespace demo {

class DemoForm : public ui::Form {
 public:
  explicit DemoForm(ui::Application& app);

  ui::Button& Pocitej;  // counts its clicks into Stav
  ui::Button& Skryty;   // hidden helper: appends "helper" to Zaznam
  ui::Button& Vypnuty;  // disabled
  ui::Button& Chyba;    // throws a file error
  ui::Button& Otazka;   // asks Yes/No, writes the answer into Stav
  ui::Button& Soubor;   // file-open dialog, writes the choice into Stav
  ui::Button& Spust;    // starts the timer Hodiny
  ui::Button& Cekej;    // waits 100 ms in the event loop by its own timer
  ui::Button& Konec;    // asks "Konec?" and ends the application on Yes
  ui::Button& Navod;    // opens a document and starts a program with two arguments
  ui::Label& Stav;
  ui::Edit& Jmeno;  // change appends "change" to Zaznam; exit refuses "x"; Enter -> Poznamka
  ui::Edit& Poznamka;
  ui::Memo& Zaznam;
  ui::ListBox& Seznam;
  ui::ListBox& Hodnoty;     // a value beside each row of Seznam; the two scroll together
  ui::RadioGroup& Volba;    // click writes "volba N" into Stav
  ui::ScrollBar& Posuvnik;  // 10..120, change writes the position into Stav
  ui::CheckBox& Zatrzitko;  // click writes "on"/"off" into Stav
  ui::Panel& Panel1;
  ui::Button& VPanelu;  // a button on Panel1
  ui::Image& Obrazek;
  ui::Timer& Hodiny;      // 100 ms, repeating, counts into `ticks`
  ui::Timer& CekejTimer;  // one-shot for Cekej
  int ticks = 0;
  int clicks = 0;
};

}  // namespace demo
