// The main window's controls as designed, and the proportional layout that keeps them in place
// when the window's size or pixel density changes.
#pragma once

#include "ui/form.h"

namespace app {

// The client area the controls are designed for, at 96 pixels per inch.
inline constexpr int kMainClientWidth = 1062;
inline constexpr int kMainClientHeight = 668;

// Creates every control of the main window once, with its designed geometry and static
// properties. Texts from the catalogue, colours, fonts and handlers are set by the start-up.
void buildMainWindowControls(ui::Form& form);

// Places the controls for the form's current client size and pixel density: tops and lefts at
// fixed fractions of the height and width, dependent controls beside their anchors. At the
// designed size it reproduces the designed geometry.
void layoutMainWindow(ui::Form& form);

}  // namespace app
