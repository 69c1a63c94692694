// The real window of a form: a top-level widget whose client area holds one widget per control,
// kept equal to the model both ways. Model changes arrive as a FormObserver and update the widgets
// without running model events; what the user does to a widget goes back only through
// ui/user_actions.h, so that the same rules apply as in the script driver.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QWidget>

#include "ui/form.h"

namespace qtbind {

class FormWindow : public QWidget, public ui::FormObserver {
 public:
  explicit FormWindow(ui::Form& form);
  ~FormWindow() override;
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // The form shown; nullptr once detached.
  ui::Form* form() const { return form_; }
  // Cuts the window off its form (the form is gone or going): every later event is ignored.
  void detach();
  // The widget that shows a control; nullptr for a timer or a control this window does not show.
  QWidget* widgetOf(const ui::Control& control) const;

  // Whether the window's form is still there.
  bool attached() const;
  // Builds the widgets of every control. A window does so when its form is first shown: most
  // forms are created at start-up and many are never opened, so their widgets would only cost.
  void realize();

  void formChanged(ui::Form& form, ui::Prop what) override;
  void controlChanged(ui::Control& control, ui::Prop what) override;
  void controlAdded(ui::Control& control) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Binding {
    ui::Control* control = nullptr;
    QWidget* widget = nullptr;
    std::string picture;  // the picture file shown, so it is loaded once
  };
  // Widget updates from the model run inside one; signals the widgets emit meanwhile are ignored.
  class Updating {
   public:
    explicit Updating(FormWindow& w) : w_(w) { ++w_.updating_; }
    ~Updating() { --w_.updating_; }
    Updating(const Updating&) = delete;
    Updating& operator=(const Updating&) = delete;

   private:
    FormWindow& w_;
  };

  QWidget* createWidget(ui::Control& c);
  void watch(QObject* object, ui::Control& c);
  Binding* bindingOf(const ui::Control& c);
  QWidget* parentFor(const ui::Control& c);
  // The widget that takes the keyboard focus for a control.
  QWidget* focusTarget(const Binding& b) const;

  void showForm(ui::Prop what);
  void showControl(Binding& b, ui::Prop what);
  // Everything the control shows, as after its creation.
  void showAll(Binding& b);
  // The control's value only (text, index, position, check), after a user action.
  void showValue(Binding& b);
  // A list's rows and chosen row; the chosen row comes into view, and the model learns the first
  // row shown then.
  void showList(Binding& b);
  // Scrolls a list to the model's first visible row.
  void showTop(Binding& b);
  void place(Binding& b);
  void paint(Binding& b);
  void applyFont(Binding& b);
  void showPicture(Binding& b);
  void rebuildRadios(Binding& b);
  void rebuildTabOrder();
  // Marks the tab order for a rebuild, done once the current changes are over.
  void orderTabsLater();
  // Fixed or sizeable as the form says, at the form's client size.
  void showSize();
  // Another form's window stays above the main form's window, as the toolkit's owned windows do.
  void keepAboveMainWindow();

  // Runs a user action unless the window is updating or detached; a refused action is ignored.
  // Afterwards the control's widget shows the model's value again, whatever the action did.
  void act(ui::Control* c, const std::function<void()>& action);
  void handleFocusIn(ui::Control& c, QFocusEvent* event);
  bool handleFocusOut(ui::Control& c, QFocusEvent* event);
  bool handleKey(ui::Control& c, QObject* watched, QKeyEvent* event);
  bool handleMouse(ui::Control& c, QObject* watched, QMouseEvent* event);

  ui::Form* form_;
  ui::Application* app_;
  int updating_ = 0;
  bool realized_ = false;
  bool tabOrderDirty_ = true;
  bool tabOrderQueued_ = false;
  bool placedOnce_ = false;  // the window has been put at the model's position
  int shownLeft_ = 0, shownTop_ = 0;
  std::unordered_map<const ui::Control*, Binding> bindings_;
  std::unordered_map<const QObject*, ui::Control*> owners_;
};

// The program's front-most shown window: the active one, else the one shown or activated last;
// nullptr when none is shown. Message boxes and questions take it as their owner.
FormWindow* activeWindow();

}  // namespace qtbind
