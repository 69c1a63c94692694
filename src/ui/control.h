// Controls of the window toolkit as the program sees them. Every control holds its own state
// and its handlers; a front end (the Qt binding, the script driver) watches the state through
// FormObserver and feeds user actions back through the functions of ui/user_actions.h.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ui {

class Form;
class Panel;

// Windows colour value 0x00BBGGRR; -1 leaves the toolkit's default colour.
using Color = int;
inline constexpr Color clDefault = -1;
inline constexpr Color clTeal = 0x808000;
inline constexpr Color clGray = 0x808080;
inline constexpr Color clNavy = 0x800000;
inline constexpr Color clSkyBlue = 0xF0CAA6;
inline constexpr Color clBlue = 0xFF0000;
inline constexpr Color clBlack = 0x000000;
inline constexpr Color clWhite = 0xFFFFFF;

enum class Kind { Button, Label, Edit, Memo, ListBox, RadioGroup, ScrollBar, CheckBox, Panel, Image, Timer };

// The property that changed, for observers.
enum class Prop {
  Caption,
  Text,  // edit text or memo lines
  Items,
  ItemIndex,
  Columns,
  Position,
  Range,  // Min or Max
  Checked,
  Enabled,
  Visible,
  Geometry,
  Color,
  Font,
  Picture,
  Glow,
  ReadOnly,
  Interval,
  Focus,
  TopIndex,  // a list's first visible row
  Bevel,     // a panel's raised edge
};

using Handler = std::function<void()>;

// How values read as text (the driver's print, the controls' properties): "true"/"false", and
// lines joined by LF.
std::string boolText(bool b);
std::string joinLines(const std::vector<std::string>& lines);

// What a handler answers. Show, Close and Resize are the form's own.
enum class Event { Click, Change, Exit, EnterKey, Timer, Show, Close, Resize };
// "Click", "Change", ... as the handler tables' errors name them.
const char* eventName(Event e);

class Control {
 public:
  Control(Form& form, std::string name, Kind kind);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  Kind kind() const { return kind_; }
  Form& form() const { return form_; }
  // The panel this control sits on; nullptr for the form itself.
  Panel* Parent() const { return parent_; }
  void SetParent(Panel* parent);

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);

  // Geometry in pixels, relative to the parent panel or the form's client area.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  void SetBounds(int left, int top, int width, int height);

  Color GetColor() const { return color_; }
  void SetColor(Color c);
  // Font size in points; 0 takes the form's font size.
  int FontSize() const { return fontSize_; }
  void SetFontSize(int points);
  Color FontColor() const { return fontColor_; }
  void SetFontColor(Color c);

  // True when a user could act on it: visible and enabled up to the form, and the form shown.
  bool Reachable() const;
  void SetFocus();
  bool Focused() const;
  // True for the kinds a user can move the focus to.
  bool focusable() const;
  // False for a button that a click must reach even while the focused field refuses to let the
  // focus go (a window's close button): its click leaves the focus, and the exit checks, alone.
  bool TakesFocusOnClick() const { return takesFocusOnClick_; }
  void SetTakesFocusOnClick(bool takes) { takesFocusOnClick_ = takes; }

  // The control's content as a text: the caption of buttons, labels, check boxes, radio groups
  // and panels, the text of edits, the lines of memos and the items of list boxes (one a line).
  // Empty for the other kinds.
  virtual std::string mainText() const { return {}; }
  // Sets that content as code does (change events fire); false for a kind without one. Memo
  // lines and list items are split at CR, LF or CR LF.
  virtual bool setMainText(const std::string& text);
  // The main value as the driver prints it: the main text, or the item index of a radio group,
  // the position of a scroll bar, the state of a check box or timer, the picture of an image.
  virtual std::string value() const { return mainText(); }
  // One property by its toolkit name ("Caption", "ItemIndex", "Enabled", ...) as the driver
  // prints it: booleans as true/false, lists one entry a line; nullopt when the kind has none.
  virtual std::optional<std::string> property(const std::string& name) const;
  // The handler slot of an event, or nullptr when this kind never fires it.
  virtual Handler* handler(Event e);
  // The event a handler row means when it names none; nullopt for edits and memos, which have
  // several.
  static std::optional<Event> defaultEvent(Kind kind);

  Handler OnClick;
  Handler OnExit;      // the focus leaves the control
  Handler OnEnterKey;  // the user pressed Enter in it (edits and memos)

 protected:
  void changed(Prop p);

 private:
  Form& form_;
  std::string name_;
  Kind kind_;
  Panel* parent_ = nullptr;
  bool visible_;
  bool enabled_;
  int left_ = 0, top_ = 0, width_ = 75, height_ = 25;
  Color color_ = clDefault;
  Color fontColor_ = clDefault;
  int fontSize_ = 0;
  bool takesFocusOnClick_ = true;
};

// A command button. Glass buttons are drawn with their glow colour; plain buttons often stay
// hidden and serve as subroutines that other windows click.
class Button : public Control {
 public:
  Button(Form& f, std::string name) : Control(f, std::move(name), Kind::Button) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  bool Glass() const { return glass_; }
  void SetGlass(bool g);
  Color GlowColor() const { return glow_; }
  void SetGlowColor(Color c);
  // Runs the click handler whatever the button's state, as code that clicks a hidden button.
  void Click();
  std::string mainText() const override { return caption_; }
  bool setMainText(const std::string& text) override;
  std::optional<std::string> property(const std::string& name) const override;

 private:
  std::string caption_;
  bool glass_ = false;
  Color glow_ = clDefault;
};

class Label : public Control {
 public:
  Label(Form& f, std::string name) : Control(f, std::move(name), Kind::Label) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  std::string mainText() const override { return caption_; }
  bool setMainText(const std::string& text) override;
  std::optional<std::string> property(const std::string& name) const override;

 private:
  std::string caption_;
};

class Edit : public Control {
 public:
  Edit(Form& f, std::string name) : Control(f, std::move(name), Kind::Edit) {}
  const std::string& Text() const { return text_; }
  // Fires OnChange when the text differs, whether code or the user set it.
  void SetText(std::string t);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool r);
  void Clear() { SetText(""); }
  std::string mainText() const override { return text_; }
  bool setMainText(const std::string& text) override;
  std::optional<std::string> property(const std::string& name) const override;
  Handler* handler(Event e) override;

  Handler OnChange;

 private:
  std::string text_;
  bool readOnly_ = false;
};

class Memo : public Control {
 public:
  Memo(Form& f, std::string name) : Control(f, std::move(name), Kind::Memo) {}
  const std::vector<std::string>& Lines() const { return lines_; }
  void SetLines(std::vector<std::string> lines);
  void Add(std::string line);
  void Clear();
  int Count() const { return static_cast<int>(lines_.size()); }
  // The lines joined with CR LF, each line ended, as the toolkit's Text property gives them.
  std::string Text() const;
  void SetText(const std::string& text);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool r);
  // Line buffers for text files in the ANSI code page; errors throw sys::IoError.
  void LoadFromFile(const std::string& windowsPath);
  void SaveToFile(const std::string& windowsPath) const;
  std::string mainText() const override;
  bool setMainText(const std::string& text) override;
  std::optional<std::string> property(const std::string& name) const override;
  Handler* handler(Event e) override;

  Handler OnChange;

 private:
  std::vector<std::string> lines_;
  bool readOnly_ = false;
};

// What a list row carries besides its text, as a data role of a Qt model does: one value of any
// type that has ==, or nothing. Copies share the value, which never changes.
class ItemData {
 public:
  ItemData() = default;
  template <class T>
  requires(!std::is_same_v<std::remove_cvref_t<T>, ItemData>) explicit ItemData(T&& value)
      : held_(std::make_shared<const Held<std::remove_cvref_t<T>>>(std::forward<T>(value))) {}

  bool empty() const { return !held_; }
  // The value when it is a T; nullptr otherwise.
  template <class T>
  const T* get() const {
    const auto* held = dynamic_cast<const Held<T>*>(held_.get());
    return held ? &held->value : nullptr;
  }
  // Equal when both are empty, or both hold equal values of one type.
  friend bool operator==(const ItemData& a, const ItemData& b) {
    if (!a.held_ || !b.held_) return !a.held_ && !b.held_;
    return a.held_ == b.held_ || a.held_->equals(*b.held_);
  }

 private:
  struct Base {
    virtual ~Base() = default;
    virtual bool equals(const Base& other) const = 0;
  };
  template <class T>
  struct Held final : Base {
    template <class U>
    explicit Held(U&& v) : value(std::forward<U>(v)) {}
    bool equals(const Base& other) const override {
      const auto* held = dynamic_cast<const Held*>(&other);
      return held && held->value == value;
    }
    T value;
  };
  std::shared_ptr<const Base> held_;
};

// A list row: its text and what it carries.
struct ListItem {
  std::string text;
  ItemData data;
};

class ListBox : public Control {
 public:
  ListBox(Form& f, std::string name) : Control(f, std::move(name), Kind::ListBox) {}
  const std::vector<std::string>& Items() const { return items_; }
  // A refill. The selected row stays selected only while it shows the same item as before, the
  // same text carrying equal data; otherwise no row is.
  void SetItems(std::vector<std::string> items);
  // A refill whose rows carry data, set together with their texts (as the toolkit's items carry
  // their objects).
  void SetItemsWithData(std::vector<ListItem> items);
  // What row `row` carries; empty for a row without data or beyond the list.
  const ItemData& Data(int row) const;
  // The first row that carries `data` (not empty); -1 when none does.
  int FindData(const ItemData& data) const;
  void Add(std::string item);
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  void LoadFromFile(const std::string& windowsPath);
  void SaveToFile(const std::string& windowsPath) const;
  // -1 when no row is selected. Setting it from code fires nothing, as with the toolkit.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int i);
  // The first visible row. Lists that stand side by side, a name in one and its value in the
  // other, scroll together: setting it on one sets it on its partner too.
  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int row);
  // Links the two lists for scrolling (both ways); a list has at most one partner.
  void ScrollWith(ListBox& partner);
  ListBox* ScrollPartner() const { return partner_; }
  std::string mainText() const override;
  bool setMainText(const std::string& text) override;
  std::optional<std::string> property(const std::string& name) const override;

 private:
  void setTopIndexAlone(int row);
  void replaceItems(std::vector<std::string> texts, std::vector<ItemData> data);

  // Row by row: the texts a front end shows and what the rows carry, always of one length.
  std::vector<std::string> items_;
  std::vector<ItemData> data_;
  int itemIndex_ = -1;
  int topIndex_ = 0;
  ListBox* partner_ = nullptr;
};

class RadioGroup : public Control {
 public:
  RadioGroup(Form& f, std::string name) : Control(f, std::move(name), Kind::RadioGroup) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  const std::vector<std::string>& Items() const { return items_; }
  // Keeps the item index within the new items.
  void SetItems(std::vector<std::string> items);
  int Columns() const { return columns_; }
  void SetColumns(int c);
  int ItemIndex() const { return itemIndex_; }
  // Limited to -1..count-1; a change fires OnClick, as a user's choice does.
  void SetItemIndex(int i);
  std::string mainText() const override { return caption_; }
  bool setMainText(const std::string& text) override;
  std::string value() const override;
  std::optional<std::string> property(const std::string& name) const override;

 private:
  std::string caption_;
  std::vector<std::string> items_;
  int columns_ = 1;
  int itemIndex_ = -1;
};

enum class Orientation { Horizontal, Vertical };

class ScrollBar : public Control {
 public:
  ScrollBar(Form& f, std::string name) : Control(f, std::move(name), Kind::ScrollBar) {}
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  // The position is limited to Min..Max; a change of position fires OnChange.
  void SetPosition(int p);
  void SetMin(int m);
  void SetMax(int m);
  void SetParams(int position, int min, int max);
  Orientation GetOrientation() const { return orientation_; }
  void SetOrientation(Orientation o);
  std::string value() const override;
  std::optional<std::string> property(const std::string& name) const override;
  Handler* handler(Event e) override;

  Handler OnChange;

 private:
  int min_ = 0, max_ = 100, position_ = 0;
  Orientation orientation_ = Orientation::Horizontal;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& f, std::string name) : Control(f, std::move(name), Kind::CheckBox) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  bool Checked() const { return checked_; }
  // A change of state fires OnClick, as a user's click does.
  void SetChecked(bool c);
  std::string mainText() const override { return caption_; }
  bool setMainText(const std::string& text) override;
  std::string value() const override;
  std::optional<std::string> property(const std::string& name) const override;

 private:
  std::string caption_;
  bool checked_ = false;
};

class Panel : public Control {
 public:
  Panel(Form& f, std::string name) : Control(f, std::move(name), Kind::Panel) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  // The raised edge; without it the panel is only its colour (the window's, unless set).
  bool Bevel() const { return bevel_; }
  void SetBevel(bool b);
  std::string mainText() const override { return caption_; }
  bool setMainText(const std::string& text) override;
  std::optional<std::string> property(const std::string& name) const override;

 private:
  std::string caption_;
  bool bevel_ = true;
};

class Image : public Control {
 public:
  Image(Form& f, std::string name) : Control(f, std::move(name), Kind::Image) {}
  // The picture file as the program names it (Windows form); empty for no picture.
  const std::string& Picture() const { return picture_; }
  // Loads a PNG, JPEG, BMP or ICO file; throws PictureError when it is missing or unreadable.
  void LoadFromFile(const std::string& windowsPath);
  void ClearPicture();
  bool Stretch() const { return stretch_; }
  void SetStretch(bool s);
  std::string value() const override { return picture_; }
  std::optional<std::string> property(const std::string& name) const override;

 private:
  std::string picture_;
  bool stretch_ = true;
};

class Timer : public Control {
 public:
  Timer(Form& f, std::string name);
  ~Timer() override;
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  // Timers are not windows; Enabled starts or stops them.
  void SetTimerEnabled(bool e) { SetEnabled(e); }
  std::string value() const override;
  std::optional<std::string> property(const std::string& name) const override;
  Handler* handler(Event e) override;

  Handler OnTimer;

 private:
  int interval_ = 1000;
};

// Checks that a picture file exists and is a PNG, JPEG, BMP or ICO file; throws PictureError.
std::string checkedPicture(const std::string& windowsPath);

}  // namespace ui
