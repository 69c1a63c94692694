// A window: named controls placed on its client area, shown and hidden, never destroyed.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class Application;
class Form;

// Watches a form's state; the Qt binding is one. Called after every change.
class FormObserver {
 public:
  virtual ~FormObserver() = default;
  virtual void formChanged(Form& form, Prop what) = 0;
  virtual void controlChanged(Control& control, Prop what) = 0;
  virtual void controlAdded(Control& control) = 0;
};

class Form {
 public:
  // Designed at 96 pixels per inch with the toolkit's default font (Tahoma 8 pt).
  Form(Application& app, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Application& app() const { return app_; }
  const std::string& Name() const { return name_; }

  // Controls are created once and looked up by name. The name is the control's stable id.
  template <class T>
  T& add(const std::string& name, Panel* parent = nullptr) {
    auto owned = std::make_unique<T>(*this, name);
    T& ref = *owned;
    adopt(std::move(owned), parent);
    return ref;
  }
  Control* find(const std::string& name) const;
  // Throws std::out_of_range naming the form and control when it does not exist or has another kind.
  Control& get(const std::string& name) const;
  template <class T>
  T& get(const std::string& name) const {
    auto* t = dynamic_cast<T*>(&get(name));
    if (!t) throw std::out_of_range(name_ + "." + name + " has another kind");
    return *t;
  }
  // In creation order.
  const std::vector<Control*>& controls() const { return order_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  void SetLeft(int v);
  void SetTop(int v);
  // A change of size runs OnResize.
  void SetClientSize(int width, int height);
  void SetClientWidth(int w) { SetClientSize(w, clientHeight_); }
  void SetClientHeight(int h) { SetClientSize(clientWidth_, h); }
  // A sizeable window can be resized and maximised by the user, down to its minimum client size
  // (scaled with the form like its controls); a size the program gives it below that minimum
  // lowers the minimum, so that the program's own size stays reachable. A window that is not
  // sizeable keeps the size the program gives it.
  bool Sizeable() const { return sizeable_; }
  void SetSizeable(int minClientWidth, int minClientHeight);
  int MinClientWidth() const { return sizeable_ ? minClientWidth_ : clientWidth_; }
  int MinClientHeight() const { return sizeable_ ? minClientHeight_ : clientHeight_; }
  Color GetColor() const { return color_; }
  void SetColor(Color c);
  const std::string& FontName() const { return fontName_; }
  int FontSize() const { return fontSize_; }
  void SetFontSize(int points);
  // Window icon file (Windows form); loading a missing one throws PictureError.
  const std::string& Icon() const { return icon_; }
  void LoadIcon(const std::string& windowsPath);

  bool Visible() const { return visible_; }
  // Shows the form (OnShow runs when it was hidden).
  void Show();
  void Hide();
  // The user or code closes the window: OnClose runs, then the form hides. Closing the main
  // form ends the application.
  void Close();
  // Centres the window on the screen.
  void CentreOnScreen();

  // Scales positions, sizes and font sizes from the current pixel density to ppi, as the
  // toolkit does for a window designed at 96.
  void ScaleForPPI(int ppi);
  int PixelsPerInch() const { return ppi_; }

  Control* FocusedControl() const { return focused_; }
  // Moves the focus; the control that loses it runs its OnExit first, still holding the focus.
  // When that exit check moves the focus itself (a refused value calls SetFocus on its own
  // control), its move stands and this one ends.
  void SetFocusTo(Control* c);
  // Runs c's exit check as the focus leaving c does. While an exit check runs, focus moves on
  // this form run no other one.
  void runExit(Control& c);

  Handler OnShow;
  Handler OnClose;
  Handler OnResize;
  // The slot of Show, Close or Resize; nullptr for a control's event.
  Handler* handler(Event e);

  void addObserver(FormObserver* o);
  void removeObserver(FormObserver* o);
  // Called by controls after a change of their state.
  void notifyControl(Control& c, Prop p);

 private:
  void adopt(std::unique_ptr<Control> c, Panel* parent);
  void moveFocus(Control* from, Control* to);
  void notifyForm(Prop p);

  Application& app_;
  std::string name_;
  std::string caption_;
  std::map<std::string, std::unique_ptr<Control>> byName_;
  std::vector<Control*> order_;
  std::vector<FormObserver*> observers_;
  int left_ = 0, top_ = 0, clientWidth_ = 640, clientHeight_ = 480;
  bool sizeable_ = false;
  int minClientWidth_ = 0, minClientHeight_ = 0;
  Color color_ = clDefault;
  std::string fontName_ = "Tahoma";
  int fontSize_ = 8;
  std::string icon_;
  bool visible_ = false;
  int ppi_ = 96;
  Control* focused_ = nullptr;
  unsigned focusMoves_ = 0;
  bool exiting_ = false;
};

}  // namespace ui
