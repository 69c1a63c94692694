/*
 * Holds the state of each kind of control in memory and reports changes to the owning form. Each
 * setter stores the new value and, when it differs, calls changed, which passes the control and
 * the property to Form::notifyControl. Some setters also run the control's change or click handler
 * when code sets the value. property and handler give a driver text values and handler slots by
 * name; each subclass answers its own names before falling back to Control. Texts go to and from
 * files through the text-file layer, and pictures are checked by their first bytes and remembered
 * by file stamp.
 */
#include "ui/control.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "sys/errors.h"
#include "sys/files.h"
#include "sys/paths.h"
#include "sys/text_file.h"
#include "ui/application.h"
#include "ui/form.h"

namespace ui {

namespace {

// CR, LF and CR LF each end a line: "a\r\nb\rc\n" gives "a", "b", "c", and "a\n\nb" keeps the
// empty middle line. A final line end adds no empty line, and "" gives no lines. Unlike
// sys::splitLines, a lone CR ends a line here.
std::vector<std::string> splitText(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch == '\r' || ch == '\n') {
      lines.push_back(cur);
      cur.clear();
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += ch;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

}  // namespace

std::string boolText(bool b) {
  return b ? "true" : "false";
}

// Puts LF between lines and none after the last, unlike sys::joinLines, which ends every line with
// CR LF. property and mainText use this form.
std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

const char* eventName(Event e) {
  switch (e) {
    case Event::Click:
      return "Click";
    case Event::Change:
      return "Change";
    case Event::Exit:
      return "Exit";
    case Event::EnterKey:
      return "EnterKey";
    case Event::Timer:
      return "Timer";
    case Event::Show:
      return "Show";
    case Event::Close:
      return "Close";
    case Event::Resize:
      return "Resize";
  }
  // Reached only for a value outside the enumerators.
  return "?";
}

// Timers start hidden and disabled; every other kind starts visible and enabled.
Control::Control(Form& form, std::string name, Kind kind)
    : form_(form),
      name_(std::move(name)),
      kind_(kind),
      visible_(kind != Kind::Timer),
      enabled_(kind != Kind::Timer) {}

// Every setter calls this only after storing the new value, so the form always reads the current
// state.
void Control::changed(Prop p) {
  form_.notifyControl(*this, p);
}

void Control::SetParent(Panel* parent) {
  parent_ = parent;
  // There is no equality check here, so this always notifies, even for the same parent.
  changed(Prop::Geometry);
}

void Control::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  changed(Prop::Visible);
}

void Control::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  changed(Prop::Enabled);
}

void Control::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  changed(Prop::Geometry);
}

void Control::SetColor(Color c) {
  if (color_ == c) return;
  color_ = c;
  changed(Prop::Color);
}

void Control::SetFontSize(int points) {
  if (fontSize_ == points) return;
  fontSize_ = points;
  changed(Prop::Font);
}

void Control::SetFontColor(Color c) {
  if (fontColor_ == c) return;
  fontColor_ = c;
  changed(Prop::Font);
}

bool Control::Reachable() const {
  // A control is reachable only when its form is visible and it and every panel above it are
  // visible and enabled. One hidden or disabled panel blocks all its children.
  if (!form_.Visible()) return false;
  for (const Control* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

void Control::SetFocus() {
  form_.SetFocusTo(this);
}
bool Control::Focused() const {
  return form_.FocusedControl() == this;
}

bool Control::focusable() const {
  switch (kind_) {
    case Kind::Button:
    case Kind::Edit:
    case Kind::Memo:
    case Kind::ListBox:
    case Kind::RadioGroup:
    case Kind::ScrollBar:
    case Kind::CheckBox:
      return true;
    default:
      return false;
  }
}

// The base class takes no main text. Subclasses with a caption, text or items set it and return
// true.
bool Control::setMainText(const std::string&) {
  return false;
}

// Unknown names give nullopt, so a subclass tries its own names first and then falls back here.
// Button, for example, checks "Caption" before the shared names.
std::optional<std::string> Control::property(const std::string& p) const {
  if (p == "Enabled") return boolText(Enabled());
  if (p == "Visible") return boolText(Visible());
  if (p == "Color") return std::to_string(GetColor());
  // A control without its own size takes the form's.
  if (p == "FontSize") return std::to_string(fontSize_ ? fontSize_ : form_.FontSize());
  if (p == "Left") return std::to_string(Left());
  if (p == "Top") return std::to_string(Top());
  if (p == "Width") return std::to_string(Width());
  if (p == "Height") return std::to_string(Height());
  if (p == "Focused") return boolText(Focused());
  return std::nullopt;
}

// Returns the handler slot itself, so the caller can run or assign it; nullptr means the control
// has no such event. Subclasses add Change or Timer and pass every other event here.
Handler* Control::handler(Event e) {
  switch (e) {
    case Event::Click:
      // Timers are not windows: nothing clicks them.
      return kind_ == Kind::Timer ? nullptr : &OnClick;
    case Event::Exit:
      // Only controls that can take the focus can lose it, so only they have an Exit event.
      return focusable() ? &OnExit : nullptr;
    case Event::EnterKey:
      return kind_ == Kind::Edit || kind_ == Kind::Memo ? &OnEnterKey : nullptr;
    default:
      return nullptr;
  }
}

// Edit and Memo have no default event. A scroll bar's is Change, a timer's is Timer, and every
// other kind's is Click.
std::optional<Event> Control::defaultEvent(Kind kind) {
  switch (kind) {
    case Kind::Edit:
    case Kind::Memo:
      return std::nullopt;
    case Kind::ScrollBar:
      return Event::Change;
    case Kind::Timer:
      return Event::Timer;
    default:
      return Event::Click;
  }
}

void Button::SetCaption(std::string c) {
  if (caption_ == c) return;
  caption_ = std::move(c);
  changed(Prop::Caption);
}

void Button::SetGlass(bool g) {
  if (glass_ == g) return;
  glass_ = g;
  changed(Prop::Glow);
}

void Button::SetGlowColor(Color c) {
  if (glow_ == c) return;
  glow_ = c;
  changed(Prop::Glow);
}

void Button::Click() {
  // The handler runs directly, not through Application::dispatch, so anything it throws reaches
  // the caller of Click.
  if (OnClick) OnClick();
}

bool Button::setMainText(const std::string& text) {
  SetCaption(text);
  return true;
}

std::optional<std::string> Button::property(const std::string& p) const {
  if (p == "Caption") return caption_;
  if (p == "GlowColor") return std::to_string(glow_);
  return Control::property(p);
}

void Label::SetCaption(std::string c) {
  if (caption_ == c) return;
  caption_ = std::move(c);
  changed(Prop::Caption);
}

bool Label::setMainText(const std::string& text) {
  SetCaption(text);
  return true;
}

std::optional<std::string> Label::property(const std::string& p) const {
  if (p == "Caption") return caption_;
  return Control::property(p);
}

void Edit::SetText(std::string t) {
  if (text_ == t) return;
  text_ = std::move(t);
  changed(Prop::Text);
  // OnChange runs only for a real change, and only after the form has been told.
  if (OnChange) OnChange();
}

void Edit::SetReadOnly(bool r) {
  if (readOnly_ == r) return;
  readOnly_ = r;
  changed(Prop::ReadOnly);
}

bool Edit::setMainText(const std::string& text) {
  SetText(text);
  return true;
}

std::optional<std::string> Edit::property(const std::string& p) const {
  if (p == "Text") return text_;
  if (p == "ReadOnly") return boolText(readOnly_);
  return Control::property(p);
}

Handler* Edit::handler(Event e) {
  return e == Event::Change ? &OnChange : Control::handler(e);
}

void Memo::SetLines(std::vector<std::string> lines) {
  if (lines_ == lines) return;
  lines_ = std::move(lines);
  changed(Prop::Text);
  if (OnChange) OnChange();
}

void Memo::Add(std::string line) {
  lines_.push_back(std::move(line));
  changed(Prop::Text);
  // Unlike SetLines, Add always changes the lines, so it always notifies and runs OnChange, even
  // for an empty line.
  if (OnChange) OnChange();
}

void Memo::Clear() {
  SetLines({});
}

std::string Memo::Text() const {
  std::string t;
  // Every line, the last included, ends with CR LF: {"a","b"} gives "a\r\nb\r\n", and no lines
  // give "".
  for (const auto& l : lines_) t += l + "\r\n";
  return t;
}

void Memo::SetText(const std::string& text) {
  // The text is split by splitText, so a lone CR ends a line here. LoadFromFile reads through
  // sys::readLines, where a lone CR stays in its line.
  SetLines(splitText(text));
}

void Memo::LoadFromFile(const std::string& windowsPath) {
  SetLines(sys::readLines(windowsPath));
}

void Memo::SaveToFile(const std::string& windowsPath) const {
  sys::writeLines(windowsPath, lines_);
}

void Memo::SetReadOnly(bool r) {
  if (readOnly_ == r) return;
  readOnly_ = r;
  changed(Prop::ReadOnly);
}

std::string Memo::mainText() const {
  return joinLines(lines_);
}

bool Memo::setMainText(const std::string& text) {
  SetText(text);
  return true;
}

std::optional<std::string> Memo::property(const std::string& p) const {
  // Text as lines too: the driver shows no line ends.
  if (p == "Lines" || p == "Text") return joinLines(lines_);
  if (p == "Count") return std::to_string(Count());
  if (p == "ReadOnly") return boolText(readOnly_);
  return Control::property(p);
}

Handler* Memo::handler(Event e) {
  return e == Event::Change ? &OnChange : Control::handler(e);
}

void ListBox::SetItems(std::vector<std::string> items) {
  // Every item gets an empty ItemData, so FindData finds none of them.
  std::vector<ItemData> data(items.size());
  replaceItems(std::move(items), std::move(data));
}

void ListBox::SetItemsWithData(std::vector<ListItem> items) {
  std::vector<std::string> texts;
  std::vector<ItemData> data;
  texts.reserve(items.size());
  data.reserve(items.size());
  for (ListItem& item : items) {
    texts.push_back(std::move(item.text));
    data.push_back(std::move(item.data));
  }
  replaceItems(std::move(texts), std::move(data));
}

void ListBox::replaceItems(std::vector<std::string> texts, std::vector<ItemData> data) {
  // A refill can put another item, a heading or a separator where the selected row was; only the
  // same item keeps the selection.
  const auto row = static_cast<std::size_t>(itemIndex_);
  // itemIndex_ is always -1 or a row of items_, so items_[row] is in range. The test on itemIndex_
  // comes first because -1 cast to size_t is huge. With row 2 selected, a refill whose row 2 has
  // the same text and data keeps 2; a shorter list or a different row 2 clears it.
  const bool same =
      itemIndex_ >= 0 && row < texts.size() && texts[row] == items_[row] && data[row] == data_[row];
  items_ = std::move(texts);
  data_ = std::move(data);
  // The selection is cleared without an ItemIndex report; only the Items change is reported.
  if (!same) itemIndex_ = -1;
  changed(Prop::Items);
}

const ItemData& ListBox::Data(int row) const {
  static const ItemData none;
  // Any row outside the list, -1 included, gives a shared empty ItemData.
  if (row < 0 || row >= Count()) return none;
  return data_[static_cast<std::size_t>(row)];
}

int ListBox::FindData(const ItemData& data) const {
  // An empty key never matches, so items filled by SetItems cannot be found. Otherwise the first
  // row with equal data wins.
  if (data.empty()) return -1;
  for (std::size_t r = 0; r < data_.size(); ++r)
    if (data_[r] == data) return static_cast<int>(r);
  return -1;
}

void ListBox::LoadFromFile(const std::string& windowsPath) {
  SetItems(sys::readLines(windowsPath));
}

void ListBox::SaveToFile(const std::string& windowsPath) const {
  sys::writeLines(windowsPath, items_);
}

void ListBox::Add(std::string item) {
  items_.push_back(std::move(item));
  // An added item gets empty data, which keeps data_ as long as items_.
  data_.emplace_back();
  changed(Prop::Items);
}

void ListBox::Clear() {
  items_.clear();
  data_.clear();
  itemIndex_ = -1;
  changed(Prop::Items);
}

void ListBox::SetItemIndex(int i) {
  // Any index outside -1 to Count()-1 becomes -1, which clears the selection.
  if (i < -1 || i >= Count()) i = -1;
  if (i == itemIndex_) return;
  itemIndex_ = i;
  changed(Prop::ItemIndex);
}

void ListBox::SetTopIndex(int row) {
  setTopIndexAlone(row);
  // The partner is moved with setTopIndexAlone, which does not pass the row back, so the pair does
  // not recurse.
  if (partner_) partner_->setTopIndexAlone(row);
}

void ListBox::setTopIndexAlone(int row) {
  // Negative rows become 0; no upper limit is applied here.
  if (row < 0) row = 0;
  if (row == topIndex_) return;
  topIndex_ = row;
  changed(Prop::TopIndex);
}

void ListBox::ScrollWith(ListBox& partner) {
  if (&partner == this) return;
  // Both sides first leave any earlier partner, whose link back is cleared, so a list scrolls with
  // at most one other. Linking a list with itself does nothing.
  if (partner_ && partner_ != &partner) partner_->partner_ = nullptr;
  if (partner.partner_ && partner.partner_ != this) partner.partner_->partner_ = nullptr;
  partner_ = &partner;
  partner.partner_ = this;
  // The new partner takes over this list's top row.
  partner.setTopIndexAlone(topIndex_);
}

std::string ListBox::mainText() const {
  return joinLines(items_);
}

bool ListBox::setMainText(const std::string& text) {
  SetItems(splitText(text));
  return true;
}

std::optional<std::string> ListBox::property(const std::string& p) const {
  if (p == "Items") return joinLines(items_);
  if (p == "ItemIndex") return std::to_string(itemIndex_);
  if (p == "Count") return std::to_string(Count());
  if (p == "TopIndex") return std::to_string(topIndex_);
  return Control::property(p);
}

void RadioGroup::SetCaption(std::string c) {
  if (caption_ == c) return;
  caption_ = std::move(c);
  changed(Prop::Caption);
}

void RadioGroup::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // Shrinking the items pulls the selection to the last item, and with no items it becomes -1.
  // This is not reported as an ItemIndex change and runs no OnClick.
  if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = static_cast<int>(items_.size()) - 1;
  changed(Prop::Items);
}

void RadioGroup::SetColumns(int c) {
  // Columns are kept between 1 and 16.
  c = std::clamp(c, 1, 16);
  if (columns_ == c) return;
  columns_ = c;
  changed(Prop::Columns);
}

void RadioGroup::SetItemIndex(int i) {
  // Out-of-range indexes are clamped: with three items, 7 gives 2 and -5 gives -1.
  i = std::clamp(i, -1, static_cast<int>(items_.size()) - 1);
  if (i == itemIndex_) return;
  itemIndex_ = i;
  changed(Prop::ItemIndex);
  // OnClick runs for a new selection, but not when the selection is cleared.
  if (i >= 0 && OnClick) OnClick();
}

bool RadioGroup::setMainText(const std::string& text) {
  SetCaption(text);
  return true;
}

std::string RadioGroup::value() const {
  return std::to_string(itemIndex_);
}

std::optional<std::string> RadioGroup::property(const std::string& p) const {
  if (p == "Caption") return caption_;
  if (p == "Items") return joinLines(items_);
  if (p == "ItemIndex") return std::to_string(itemIndex_);
  if (p == "Columns") return std::to_string(columns_);
  return Control::property(p);
}

void ScrollBar::SetParams(int position, int min, int max) {
  // A reversed range collapses to min, and the position is forced into the range: SetParams(50,
  // 10, 5) gives min and max 10 and position 10.
  if (max < min) max = min;
  position = std::clamp(position, min, max);
  bool rangeChanged = min != min_ || max != max_;
  bool posChanged = position != position_;
  min_ = min;
  max_ = max;
  position_ = position;
  // Range is reported before Position. OnChange runs only when the position moved, not for a range
  // change alone.
  if (rangeChanged) changed(Prop::Range);
  if (posChanged) {
    changed(Prop::Position);
    if (OnChange) OnChange();
  }
}

void ScrollBar::SetPosition(int p) {
  SetParams(p, min_, max_);
}
void ScrollBar::SetMin(int m) {
  // Raising min above max raises max with it, and SetMax below min lowers min. At position 3 on
  // 0..10, SetMax(2) gives 0..2 at position 2 and runs OnChange.
  SetParams(position_, m, std::max(m, max_));
}
void ScrollBar::SetMax(int m) {
  SetParams(position_, std::min(min_, m), m);
}

void ScrollBar::SetOrientation(Orientation o) {
  if (orientation_ == o) return;
  orientation_ = o;
  changed(Prop::Geometry);
}

std::string ScrollBar::value() const {
  return std::to_string(position_);
}

std::optional<std::string> ScrollBar::property(const std::string& p) const {
  if (p == "Position") return std::to_string(position_);
  if (p == "Min") return std::to_string(min_);
  if (p == "Max") return std::to_string(max_);
  return Control::property(p);
}

Handler* ScrollBar::handler(Event e) {
  return e == Event::Change ? &OnChange : Control::handler(e);
}

void CheckBox::SetCaption(std::string c) {
  if (caption_ == c) return;
  caption_ = std::move(c);
  changed(Prop::Caption);
}

void CheckBox::SetChecked(bool c) {
  if (checked_ == c) return;
  checked_ = c;
  changed(Prop::Checked);
  // Setting the check state from code runs OnClick too, for either new state.
  if (OnClick) OnClick();
}

bool CheckBox::setMainText(const std::string& text) {
  SetCaption(text);
  return true;
}

std::string CheckBox::value() const {
  return boolText(checked_);
}

std::optional<std::string> CheckBox::property(const std::string& p) const {
  if (p == "Checked") return boolText(checked_);
  if (p == "Caption") return caption_;
  return Control::property(p);
}

void Panel::SetBevel(bool b) {
  if (bevel_ == b) return;
  bevel_ = b;
  changed(Prop::Bevel);
}

void Panel::SetCaption(std::string c) {
  if (caption_ == c) return;
  caption_ = std::move(c);
  changed(Prop::Caption);
}

bool Panel::setMainText(const std::string& text) {
  SetCaption(text);
  return true;
}

std::optional<std::string> Panel::property(const std::string& p) const {
  if (p == "Caption") return caption_;
  return Control::property(p);
}

namespace {
// Only the picture kinds the toolkit loads are accepted, recognised by their first bytes.
bool isPicture(const std::string& bytes) {
  // compare returns non-zero when bytes is shorter than the mark, so a file shorter than the mark
  // is not a picture.
  auto starts = [&](std::string_view magic) { return bytes.compare(0, magic.size(), magic) == 0; };
  // The marks are those of PNG, JPEG, BMP and ICO. The last is built with an explicit length
  // because its zero bytes would end a C string.
  return starts("\x89PNG\r\n\x1a\n") || starts("\xff\xd8\xff") || starts("BM") ||
         starts(std::string_view("\0\0\1\0", 4));
}
}  // namespace

namespace {
// Pictures already checked, by the data root and the path the program names them by: windows
// load the same pictures again with every refill (a page of the overview loads dozens), and the
// very same file, unchanged, needs no second look.
struct CheckedPicture {
  // The host file and its stamp as seen when the head was read; a different stamp later means the
  // file changed.
  std::filesystem::path host;
  sys::FileStamp stamp;
};
std::unordered_map<std::string, CheckedPicture>& checkedPictures() {
  static std::unordered_map<std::string, CheckedPicture> pictures;
  return pictures;
}
}  // namespace

std::string checkedPicture(const std::string& windowsPath) {
  // The key pairs the data root with the path, so the same Windows path under another root, such
  // as a test root, is checked again.
  std::string key = sys::dataRoot().string();
  key += '\n';
  key += windowsPath;
  auto& known = checkedPictures();
  if (auto found = known.find(key); found != known.end()) {
    // An unchanged stamp returns at once without reading the file. A changed one drops the entry,
    // and the file is checked anew.
    if (sys::stampOfHost(found->second.host) == found->second.stamp) return windowsPath;
    known.erase(found);
  }
  sys::FileHead head;
  try {
    // Only the first bytes tell the kind of a picture.
    head = sys::readFileHead(windowsPath, 8);
  } catch (const std::exception&) {
    // Any failure to read the head, whatever its cause, is reported as a file that cannot be
    // found.
    throw PictureError("Cannot open file \"" + windowsPath + "\". The system cannot find the file specified");
  }
  if (!isPicture(head.bytes)) throw PictureError("Unsupported picture format (" + windowsPath + ")");
  // Only files that passed are remembered, so a rejected file is read again every time.
  known.insert_or_assign(std::move(key), CheckedPicture{std::move(head.host), head.stamp});
  return windowsPath;
}

void Image::LoadFromFile(const std::string& windowsPath) {
  // The path is stored, not the bytes. checkedPicture throws before anything changes, so a bad
  // file leaves the old picture in place.
  picture_ = checkedPicture(windowsPath);
  // This notifies even when the same path is loaded again.
  changed(Prop::Picture);
}

void Image::ClearPicture() {
  if (picture_.empty()) return;
  picture_.clear();
  changed(Prop::Picture);
}

void Image::SetStretch(bool s) {
  if (stretch_ == s) return;
  stretch_ = s;
  // A stretch change is reported as a picture change.
  changed(Prop::Picture);
}

std::optional<std::string> Image::property(const std::string& p) const {
  if (p == "Picture") return picture_;
  return Control::property(p);
}

// Timers start disabled; the program enables them when needed.
Timer::Timer(Form& f, std::string name) : Control(f, std::move(name), Kind::Timer) {}

Timer::~Timer() {
  // Each timer reports its own destruction to the application through timerRemoved.
  form().app().timerRemoved(*this);
}

void Timer::SetInterval(int ms) {
  if (interval_ == ms) return;
  interval_ = ms;
  // Only the interval is stored and reported here; enabling goes through SetEnabled.
  changed(Prop::Interval);
}

std::string Timer::value() const {
  // A timer's value is whether it is enabled.
  return boolText(Enabled());
}

std::optional<std::string> Timer::property(const std::string& p) const {
  if (p == "Interval") return std::to_string(interval_);
  return Control::property(p);
}

Handler* Timer::handler(Event e) {
  return e == Event::Timer ? &OnTimer : Control::handler(e);
}

}  // namespace ui
