// What a user can do to a control, as a front end (the Qt binding or the script driver) delivers
// it. Each action runs in its own event dispatch, so an error in a handler shows the error box.
#pragma once

#include <stdexcept>
#include <string>

#include "ui/control.h"

namespace ui {

// The user could not have done this: the control is hidden, disabled, on a hidden form, or of a
// kind that does not take the action.
class ActionRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Clicks a button, check box (toggles it), label, panel, image or list box. Focusable controls
// take the focus first; when a handler of the control that loses it keeps the focus, the click
// is lost, as on the desktop.
void userClick(Control& c);
// Chooses item `item` of a radio group or row `item` of a list box.
void userClickItem(Control& c, int item);
// The control takes the focus (by Tab, say); the control that loses it runs its exit handler.
void userFocus(Control& c);
// Replaces the whole text of an edit or memo (it takes the focus first); change events fire.
void userType(Control& c, const std::string& text);
// The focus leaves the control: its exit handler runs.
void userLeave(Control& c);
// Enter pressed in an edit or memo.
void userEnterKey(Control& c);
// Moves a scroll bar (the control limits the value), or scrolls a list box so that row
// `position` is its first visible one (a linked list scrolls with it).
void userScroll(Control& c, int position);
// The user closes the window with the title bar's close button.
void userClose(Form& f);

}  // namespace ui
