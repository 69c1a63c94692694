/*
 * Session helpers for the edition, language-aware text lookup and font sizes.
 */
#include "core/session.h"

#include <cstdint>

#include "core/catalogue.h"
#include "core/settings_files.h"

namespace core {

bool Session::mirt() const {
  return !koruvela && settings::exists("VVnvt.DLL");
}

std::string Session::FATisk(const std::string& module, int volba) const {
  return core::FATisk(module, volba, Languagem);
}

void Session::limitFontSizes() {
  // Example: with ScaleFontTXT 12, the secondary size becomes 10. On a small screen
  // (ScaleWindows.dat present) the sizes become 10 and 8.
  ScaleFontTXTSec = ScaleFontTXT <= 10 ? ScaleFontTXT : 10;
  if (settings::exists("ScaleWindows.dat")) {
    if (ScaleFontTXT >= 10) ScaleFontTXT = 10;
    ScaleFontTXTSec = 8;
  }
}

void Session::rereadFontSizes(int fallback) {
  ScaleFontTXT = settings::readByte("datFontScale.dat", static_cast<std::uint8_t>(fallback));
  limitFontSizes();
}

}  // namespace core
