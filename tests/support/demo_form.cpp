/*
 * Builds the demo window. The constructor creates every control, lays out a left column of buttons
 * and a right column of the rest with a running y counter, then wires each event to a visible
 * effect on Stav or Zaznam, or to the app's dialogs, shell or timers. Besides the controls, ticks
 * and clicks are the only state the handlers keep.
 */
#include "demo_form.h"

#include "sys/errors.h"
#include "sys/files.h"

namespace demo {

// Each add registers a control under its name. VPanelu names Panel1 as its parent, so Panel1 must
// already exist. The list follows the header's declaration order, which is the order the
// references are bound in.
DemoForm::DemoForm(ui::Application& app)
    : ui::Form(app, "Form1"),
      Pocitej(add<ui::Button>("Pocitej")),
      Skryty(add<ui::Button>("Skryty")),
      Vypnuty(add<ui::Button>("Vypnuty")),
      Chyba(add<ui::Button>("Chyba")),
      Otazka(add<ui::Button>("Otazka")),
      Soubor(add<ui::Button>("Soubor")),
      Spust(add<ui::Button>("Spust")),
      Cekej(add<ui::Button>("Cekej")),
      Konec(add<ui::Button>("Konec")),
      Navod(add<ui::Button>("Navod")),
      Stav(add<ui::Label>("Stav")),
      Jmeno(add<ui::Edit>("Jmeno")),
      Poznamka(add<ui::Edit>("Poznamka")),
      Zaznam(add<ui::Memo>("Zaznam")),
      Seznam(add<ui::ListBox>("Seznam")),
      Hodnoty(add<ui::ListBox>("Hodnoty")),
      Volba(add<ui::RadioGroup>("Volba")),
      Posuvnik(add<ui::ScrollBar>("Posuvnik")),
      Zatrzitko(add<ui::CheckBox>("Zatrzitko")),
      Panel1(add<ui::Panel>("Panel1")),
      VPanelu(add<ui::Button>("VPanelu", &Panel1)),
      Obrazek(add<ui::Image>("Obrazek")),
      Hodiny(add<ui::Timer>("Hodiny")),
      CekejTimer(add<ui::Timer>("CekejTimer")) {
  SetCaption("Zkušební okno");
  SetClientSize(480, 390);
  int y = 8;
  // Stacks controls 150 wide with 4 pixels between them. Buttons of height 25 land at y = 8, 37,
  // 66 and so on, the tenth at 269, leaving y at 298.
  auto place = [&](ui::Control& c, int h = 25) {
    c.SetBounds(8, y, 150, h);
    y += h + 4;
  };
  for (ui::Button* b :
       {&Pocitej, &Skryty, &Vypnuty, &Chyba, &Otazka, &Soubor, &Spust, &Cekej, &Konec, &Navod}) {
    b->SetCaption(b->Name());
    b->SetGlass(true);
    place(*b);
  }
  Pocitej.SetGlowColor(ui::clTeal);
  // Hidden only after placing, so Skryty keeps its slot and the buttons below it do not move up.
  Skryty.Hide();
  Vypnuty.SetEnabled(false);
  // The right column restarts at the top: Stav at 8, Jmeno at 29, Poznamka at 58 and Zaznam at 87,
  // so Seznam's row starts at 151.
  y = 8;
  auto placeRight = [&](ui::Control& c, int h = 25) {
    c.SetBounds(170, y, 300, h);
    y += h + 4;
  };
  Stav.SetCaption("0");
  placeRight(Stav, 17);
  placeRight(Jmeno);
  placeRight(Poznamka);
  placeRight(Zaznam, 60);
  Seznam.SetItems({"jedna", "dva", "tři"});
  Hodnoty.SetItems({"1", "2", "3"});
  // Placed at the current y before placeRight advances it, so Hodnoty shares Seznam's row. Seznam
  // is then narrowed to 200 and ends at 370, just left of Hodnoty at 374.
  Hodnoty.SetBounds(374, y, 96, 60);
  placeRight(Seznam, 60);
  Seznam.SetWidth(200);
  Seznam.ScrollWith(Hodnoty);
  Volba.SetCaption("Volba");
  Volba.SetItems({"0", "1", "2", "3"});
  Volba.SetColumns(4);
  Volba.SetItemIndex(0);
  placeRight(Volba, 40);
  Posuvnik.SetParams(50, 10, 120);
  placeRight(Posuvnik, 17);
  Zatrzitko.SetCaption("Zatržítko");
  placeRight(Zatrzitko, 17);
  // Below the last button, which ends at 298, and inside the client area: 330 + 50 = 380 ≤ 390.
  Panel1.SetBounds(8, 330, 150, 50);
  VPanelu.SetCaption("VPanelu");
  VPanelu.SetBounds(8, 8, 100, 25);
  Obrazek.SetBounds(170, 300, 48, 48);
  Hodiny.SetInterval(100);
  CekejTimer.SetInterval(100);

  Pocitej.OnClick = [this] { Stav.SetCaption(std::to_string(++clicks)); };
  Skryty.OnClick = [this] { Zaznam.Add("helper"); };
  Vypnuty.OnClick = [this] { Zaznam.Add("disabled clicked"); };
  VPanelu.OnClick = [this] { Zaznam.Add("panel button"); };
  // "after" reaches Zaznam only if readFile returns.
  Chyba.OnClick = [this] {
    Zaznam.Add("before");
    sys::readFile("C:\\neni\\tady.dat");
    Zaznam.Add("after");
  };
  Otazka.OnClick = [this] {
    bool yes = this->app().dialogs().question("Opravdu?");
    Stav.SetCaption(yes ? "ano" : "ne");
  };
  Soubor.OnClick = [this] {
    auto path = this->app().dialogs().openFile("Otevřít", "C:\\", "Text|*.txt");
    Stav.SetCaption(path ? *path : "zrušeno");
  };
  Spust.OnClick = [this] { Hodiny.SetEnabled(true); };
  Hodiny.OnTimer = [this] {
    ++ticks;
    Stav.SetCaption("tick " + std::to_string(ticks));
  };
  // Spins the event loop until CekejTimer's own handler disables it. So "waited" is added only
  // after one tick, and other events are still handled meanwhile.
  Cekej.OnClick = [this] {
    CekejTimer.SetEnabled(true);
    while (CekejTimer.Enabled()) this->app().ProcessMessages();
    Zaznam.Add("waited");
  };
  Navod.OnClick = [this] {
    this->app().shell().openDocument("C:\\WooFqDaz9\\PicWnvt\\Manual.pdf");
    this->app().shell().startProgram("c:\\WinNVT\\Prekladdat.exe", {"Novák Jan", "-q"});
  };
  Konec.OnClick = [this] {
    if (this->app().dialogs().question("Konec?")) this->app().Terminate();
  };
  CekejTimer.OnTimer = [this] { CekejTimer.SetEnabled(false); };
  Jmeno.OnChange = [this] { Zaznam.Add("change " + Jmeno.Text()); };
  // A name of "x" is refused on leaving the field: the handler shows a message, clears the text
  // and puts the focus back in Jmeno.
  Jmeno.OnExit = [this] {
    if (Jmeno.Text() == "x") {
      this->app().dialogs().message("Chybné jméno");
      Jmeno.SetText("");
      Jmeno.SetFocus();
    }
  };
  Jmeno.OnEnterKey = [this] { Poznamka.SetFocus(); };
  Volba.OnClick = [this] { Stav.SetCaption("volba " + std::to_string(Volba.ItemIndex())); };
  Posuvnik.OnChange = [this] { Stav.SetCaption(std::to_string(Posuvnik.Position())); };
  Zatrzitko.OnClick = [this] { Stav.SetCaption(Zatrzitko.Checked() ? "on" : "off"); };
  Seznam.OnClick = [this] { Stav.SetCaption("row " + std::to_string(Seznam.ItemIndex())); };
}

}  // namespace demo
