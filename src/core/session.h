// What the windows share of the running program: the language, the font sizes, the edition, the
// practitioner's look and the open client. The main window's start-up and client loading fill it;
// every other window reads it, so that no window needs another window's class.
#pragma once

#include <string>

#include "ui/control.h"

namespace core {

struct Session {
  int Languagem = 0;
  // Font sizes of buttons and labels, and of fields and secondary buttons.
  int ScaleFontTXT = 12;
  int ScaleFontTXTSec = 10;
  // The Koruvela edition (the main window's hidden check box koruvelaLG).
  bool koruvela = false;
  // The practitioner's own look from GlobalSetting.dll; 0 keeps the edition's colour.
  std::string NameWindowT, NadpisWindowT, AdrLogoT;
  ui::Color WindowsColorT = 0, FrekvencyColor1T = 0, FrekvencyColor2T = 0, TlacitkoColorT = 0;
  // Percentage limit of the results shown.
  int Limit = 80;
  // The open client: its card, results and pathogen files, results ident, export folder.
  std::string AdresaAkt;
  std::string SoubAdrdat, SoubAdrdatIdent, SoubAdrdatpatog, PodadrJm, ExportFr;

  bool koruvelaLG() const { return koruvela; }
  // The Mirt edition: its marker without the Koruvela edition's.
  bool mirt() const;
  // A catalogue text of `module` in the session's language.
  std::string FATisk(const std::string& module, int volba) const;
  // ScaleFontTXTSec from ScaleFontTXT, both capped on small screens (ScaleWindows.dat).
  void limitFontSizes();
  // The font sizes again from datFontScale.dat, `fallback` without it, as a window created after
  // the main one reads them.
  void rereadFontSizes(int fallback);
};

}  // namespace core
