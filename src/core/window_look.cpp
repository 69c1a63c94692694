/*
 * Sets a window's icon and background colour from marker files checked with settings::exists. The
 * edition decides the icon and base colour, DarkColor.dat picks the dark variant, and
 * GlobalSetting.dll enables the session's own colours.
 */
#include "core/window_look.h"

#include "core/settings_files.h"
#include "sys/files.h"

namespace core {

void loadEditionIcon(ui::Form& form, bool koruvela) {
  if (settings::exists("VVnvt.DLL") && sys::FileExists("C:\\WinNVT\\Nelvo TherapyVV.ico"))
    form.LoadIcon("C:\\WinNVT\\Nelvo TherapyVV.ico");
  // Checked after the first icon, so when both icons apply this one replaces the other.
  if (koruvela && sys::FileExists("C:\\WinNVT\\Nelvo Koruvela.ico"))
    form.LoadIcon("C:\\WinNVT\\Nelvo Koruvela.ico");
}

void applyWindowLook(ui::Form& form, const Session& session, std::initializer_list<const char*> glassButtons,
                     EditionColors colors) {
  loadEditionIcon(form, session.koruvelaLG());
  const bool dark = settings::exists("DarkColor.dat");
  const bool teal = session.koruvelaLG() || settings::exists("VVnvt.DLL");
  if (teal)
    form.SetColor(dark ? ui::clGray : ui::clTeal);
  else
    form.SetColor(dark ? colors.standardDark : colors.standard);
  if (!settings::exists("GlobalSetting.dll")) return;
  // A colour of 0 means unset and keeps the edition colour. The same holds for the button glow
  // below.
  if (session.WindowsColorT != 0) form.SetColor(session.WindowsColorT);
  // form.get must find each name given in glassButtons.
  if (session.TlacitkoColorT != 0)
    for (const char* name : glassButtons) form.get<ui::Button>(name).SetGlowColor(session.TlacitkoColorT);
}

}  // namespace core
