// The look every window takes as it is shown: the edition's icon and colour, then the
// practitioner's own window and button colours.
#pragma once

#include <initializer_list>

#include "core/session.h"
#include "ui/form.h"

namespace core {

// The window colours of one window: the Koruvela and Mirt editions' teal (grey when dark), and
// the standard edition's.
struct EditionColors {
  ui::Color standard = ui::clSkyBlue;
  ui::Color standardDark = ui::clNavy;
};

// The edition's icon that every window of the program shows.
void loadEditionIcon(ui::Form& form, bool koruvela);

// Icon, edition colour (DarkColor.dat picks the dark one) and, with GlobalSetting.dll, the
// practitioner's window colour and the glow of `glassButtons`.
void applyWindowLook(ui::Form& form, const Session& session, std::initializer_list<const char*> glassButtons,
                     EditionColors colors = {});

}  // namespace core
