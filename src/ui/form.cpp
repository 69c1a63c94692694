#include "ui/form.h"

#include <algorithm>
#include <cmath>

#include "ui/application.h"

namespace ui {

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {
  app_.registerForm(*this);
}

Form::~Form() {
  // The front end lets the form go while its controls still exist.
  app_.unregisterForm(*this);
  byName_.clear();
}

void Form::adopt(std::unique_ptr<Control> c, Panel* parent) {
  Control* raw = c.get();
  if (byName_.count(raw->Name())) throw std::logic_error(name_ + "." + raw->Name() + " exists twice");
  byName_[raw->Name()] = std::move(c);
  order_.push_back(raw);
  if (parent) raw->SetParent(parent);
  for (auto* o : observers_) o->controlAdded(*raw);
}

Control* Form::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

Control& Form::get(const std::string& name) const {
  if (auto* c = find(name)) return *c;
  throw std::out_of_range("no control " + name_ + "." + name);
}

void Form::notifyForm(Prop p) {
  for (auto* o : observers_) o->formChanged(*this, p);
}

void Form::notifyControl(Control& c, Prop p) {
  if (c.kind() == Kind::Timer && (p == Prop::Enabled || p == Prop::Interval))
    app_.timerChanged(static_cast<Timer&>(c));
  for (auto* o : observers_) o->controlChanged(c, p);
}

Handler* Form::handler(Event e) {
  switch (e) {
    case Event::Show:
      return &OnShow;
    case Event::Close:
      return &OnClose;
    case Event::Resize:
      return &OnResize;
    default:
      return nullptr;
  }
}

void Form::addObserver(FormObserver* o) {
  observers_.push_back(o);
}

void Form::removeObserver(FormObserver* o) {
  std::erase(observers_, o);
}

void Form::SetCaption(std::string c) {
  if (caption_ == c) return;
  caption_ = std::move(c);
  notifyForm(Prop::Caption);
}

void Form::SetLeft(int v) {
  if (left_ == v) return;
  left_ = v;
  notifyForm(Prop::Geometry);
}

void Form::SetTop(int v) {
  if (top_ == v) return;
  top_ = v;
  notifyForm(Prop::Geometry);
}

void Form::SetClientSize(int width, int height) {
  if (width == clientWidth_ && height == clientHeight_) return;
  clientWidth_ = width;
  clientHeight_ = height;
  minClientWidth_ = std::min(minClientWidth_, width);
  minClientHeight_ = std::min(minClientHeight_, height);
  notifyForm(Prop::Geometry);
  if (OnResize) OnResize();
}

void Form::SetSizeable(int minClientWidth, int minClientHeight) {
  const int width = std::min(minClientWidth, clientWidth_);
  const int height = std::min(minClientHeight, clientHeight_);
  if (sizeable_ && width == minClientWidth_ && height == minClientHeight_) return;
  sizeable_ = true;
  minClientWidth_ = width;
  minClientHeight_ = height;
  notifyForm(Prop::Geometry);
}

void Form::SetColor(Color c) {
  if (color_ == c) return;
  color_ = c;
  notifyForm(Prop::Color);
}

void Form::SetFontSize(int points) {
  if (fontSize_ == points) return;
  fontSize_ = points;
  notifyForm(Prop::Font);
}

void Form::LoadIcon(const std::string& windowsPath) {
  icon_ = checkedPicture(windowsPath);
  notifyForm(Prop::Picture);
}

void Form::Show() {
  if (visible_) return;
  visible_ = true;
  notifyForm(Prop::Visible);
  if (OnShow) OnShow();
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  notifyForm(Prop::Visible);
}

void Form::Close() {
  if (OnClose) OnClose();
  Hide();
  if (app_.mainForm() == this) app_.Terminate();
}

void Form::CentreOnScreen() {
  // The outer frame adds a title bar and borders to the client area.
  const int frameW = 16, frameH = 39;
  SetLeft(std::max(0, (app_.screen().width() - (clientWidth_ + frameW)) / 2));
  SetTop(std::max(0, (app_.screen().height() - (clientHeight_ + frameH)) / 2));
}

void Form::ScaleForPPI(int ppi) {
  if (ppi <= 0 || ppi == ppi_) return;
  const double factor = static_cast<double>(ppi) / ppi_;
  auto scale = [factor](int v) { return static_cast<int>(std::lround(v * factor)); };
  for (Control* c : order_) {
    if (c->kind() == Kind::Timer) continue;
    c->SetBounds(scale(c->Left()), scale(c->Top()), scale(c->Width()), scale(c->Height()));
    if (c->FontSize() > 0) c->SetFontSize(std::max(1, scale(c->FontSize())));
  }
  fontSize_ = std::max(1, scale(fontSize_));
  ppi_ = ppi;
  notifyForm(Prop::Font);
  minClientWidth_ = scale(minClientWidth_);
  minClientHeight_ = scale(minClientHeight_);
  SetClientSize(scale(clientWidth_), scale(clientHeight_));
}

void Form::SetFocusTo(Control* c) {
  // Every request counts, also one for the control that has the focus: an exit check that calls
  // SetFocus on its own control has moved the focus back, and the move it was called from ends.
  const unsigned move = ++focusMoves_;
  if (focused_ == c) return;
  Control* old = focused_;
  // The control keeps the focus while its exit check runs, as with the toolkit, so that a refusal
  // can keep it there.
  if (old && !exiting_) {
    try {
      runExit(*old);
    } catch (...) {
      // A check that failed with an error has not refused: the focus goes on, and the error is
      // shown by the dispatch.
      if (focusMoves_ == move) moveFocus(old, c);
      throw;
    }
    if (focusMoves_ != move) {
      // The front end may have moved its focus already (Tab); it follows the model's again.
      if (focused_) notifyControl(*focused_, Prop::Focus);
      return;
    }
  }
  moveFocus(old, c);
}

void Form::moveFocus(Control* from, Control* to) {
  focused_ = to;
  if (from) notifyControl(*from, Prop::Focus);
  if (to) notifyControl(*to, Prop::Focus);
}

void Form::runExit(Control& c) {
  // A copy: the handler may replace itself.
  const Handler exit = c.OnExit;
  if (!exit) return;
  // Focus moves made inside an exit check run no exit check: two fields that both refuse their
  // text would otherwise hand the focus back and forth without end.
  struct Restore {
    bool& flag;
    bool before;
    ~Restore() { flag = before; }
  } restore{exiting_, exiting_};
  exiting_ = true;
  exit();
}

}  // namespace ui
