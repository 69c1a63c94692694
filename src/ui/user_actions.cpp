/*
 * Turns simulated user actions into event dispatches on a control. Each action first checks that
 * the form, the control and every parent are visible and enabled. It refuses with ActionRefused
 * when the control's kind cannot take the action. Where a desktop user would focus the control
 * first, it moves the focus, then dispatches the change or handler through the form's application.
 * When the focus move ends elsewhere, the action is dropped without an error.
 */
#include "ui/user_actions.h"

#include "ui/application.h"
#include "ui/form.h"

namespace ui {

namespace {

std::string fullName(const Control& c) {
  return c.form().Name() + "." + c.Name();
}

void requireReachable(const Control& c) {
  if (!c.form().Visible()) throw ActionRefused(fullName(c) + " is on a hidden form");
  // Walks up through Parent() to the top, so a hidden or disabled ancestor refuses the action as
  // the control itself would.
  for (const Control* p = &c; p; p = p->Parent()) {
    if (!p->Visible()) throw ActionRefused(fullName(c) + " is hidden");
    if (!p->Enabled()) throw ActionRefused(fullName(c) + " is disabled");
  }
}

// Moves the focus to c in its own event; false when an exit handler kept the focus elsewhere.
bool takeFocus(Control& c) {
  // A control that cannot take the focus, or already has it, lets the action go on.
  if (!c.focusable() || c.Focused()) return true;
  c.form().app().dispatch([&] { c.form().SetFocusTo(&c); });
  // Read after the dispatch, because the exit handler of the control that had the focus may have
  // kept it.
  return c.Focused();
}

}  // namespace

void userClick(Control& c) {
  requireReachable(c);
  if (c.kind() == Kind::Timer) throw ActionRefused(fullName(c) + " cannot be clicked");
  if (c.kind() == Kind::RadioGroup) throw ActionRefused(fullName(c) + " needs an item to click");
  if (c.TakesFocusOnClick() && !takeFocus(c)) return;
  Application& app = c.form().app();
  // A check box is toggled in its own event rather than through OnClick, so its change events fire
  // as for a real click.
  if (auto* cb = dynamic_cast<CheckBox*>(&c)) {
    app.dispatch([cb] { cb->SetChecked(!cb->Checked()); });
    return;
  }
  app.dispatch(c.OnClick);
}

void userClickItem(Control& c, int item) {
  requireReachable(c);
  Application& app = c.form().app();
  if (auto* rg = dynamic_cast<RadioGroup*>(&c)) {
    // Bounds are checked before the focus moves, so a bad index changes nothing.
    if (item < 0 || item >= static_cast<int>(rg->Items().size()))
      throw ActionRefused(fullName(c) + " has no item " + std::to_string(item));
    if (!takeFocus(c)) return;
    app.dispatch([rg, item] { rg->SetItemIndex(item); });
    return;
  }
  if (auto* lb = dynamic_cast<ListBox*>(&c)) {
    if (item < 0 || item >= lb->Count())
      throw ActionRefused(fullName(c) + " has no row " + std::to_string(item));
    if (!takeFocus(c)) return;
    // Selecting the row and running OnClick share one event; an empty handler is skipped.
    app.dispatch([lb, item] {
      lb->SetItemIndex(item);
      if (lb->OnClick) lb->OnClick();
    });
    return;
  }
  throw ActionRefused(fullName(c) + " has no items");
}

void userFocus(Control& c) {
  requireReachable(c);
  if (!c.focusable()) throw ActionRefused(fullName(c) + " cannot have the focus");
  takeFocus(c);
}

void userType(Control& c, const std::string& text) {
  requireReachable(c);
  auto* e = dynamic_cast<Edit*>(&c);
  auto* m = dynamic_cast<Memo*>(&c);
  if (!e && !m) throw ActionRefused(fullName(c) + " takes no text");
  if ((e && e->ReadOnly()) || (m && m->ReadOnly())) throw ActionRefused(fullName(c) + " is read-only");
  if (!takeFocus(c)) return;
  c.form().app().dispatch([&] {
    if (e)
      e->SetText(text);
    else
      m->SetText(text);
  });
}

void userLeave(Control& c) {
  requireReachable(c);
  if (!c.focusable()) throw ActionRefused(fullName(c) + " cannot have the focus");
  Form& f = c.form();
  if (c.Focused()) {
    // SetFocusTo runs the exit handler of the control that loses the focus.
    f.app().dispatch([&] { f.SetFocusTo(nullptr); });
  } else {
    // The control does not have the focus, so only its exit handler runs and the form's focus
    // stays where it is.
    f.app().dispatch([&] { f.runExit(c); });
  }
}

void userEnterKey(Control& c) {
  requireReachable(c);
  if (c.kind() != Kind::Edit && c.kind() != Kind::Memo)
    throw ActionRefused(fullName(c) + " takes no Enter key");
  if (!takeFocus(c)) return;
  c.form().app().dispatch(c.OnEnterKey);
}

void userScroll(Control& c, int position) {
  requireReachable(c);
  // A list scrolls by its wheel or bar without taking the focus; its partner follows.
  if (auto* lb = dynamic_cast<ListBox*>(&c)) {
    // Unlike a scroll bar, the list box is scrolled without the focus check, so its exit and enter
    // handlers do not run.
    c.form().app().dispatch([lb, position] { lb->SetTopIndex(position); });
    return;
  }
  auto* s = dynamic_cast<ScrollBar*>(&c);
  if (!s) throw ActionRefused(fullName(c) + " is not a scroll bar");
  if (!takeFocus(c)) return;
  c.form().app().dispatch([s, position] { s->SetPosition(position); });
}

void userClose(Form& f) {
  if (!f.Visible()) throw ActionRefused(f.Name() + " is not shown");
  // Reachability of controls does not apply here; only the form's own visibility is checked.
  f.app().dispatch([&f] { f.Close(); });
}

}  // namespace ui
