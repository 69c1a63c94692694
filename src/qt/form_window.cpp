#include "qt/form_window.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QWindow>

#include "qt/convert.h"
#include "qt/legibility.h"
#include "qt/resources/built_in_pictures.h"
#include "qt/widgets.h"
#include "sys/paths.h"
#include "ui/application.h"
#include "ui/user_actions.h"

namespace qtbind {

namespace {

using ui::Kind;
using ui::Prop;

void setLineText(QLineEdit* edit, const QString& text) {
  if (edit->text() == text) return;
  const int cursor = edit->cursorPosition();
  edit->setText(text);
  edit->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
}

void setMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
  const QString shown = memo->toPlainText();
  const QString wanted = memoText(lines);
  // The user's own text may end in a line break the model does not keep as a line.
  if (shown == wanted) return;
  const std::vector<std::string> shownLines = memoLines(shown);
  if (shownLines == lines) return;
  // A growing log is appended to, which keeps the view and the cursor where they are.
  if (!shown.isEmpty() && !shown.endsWith(QLatin1Char('\n')) && shownLines.size() < lines.size() &&
      std::equal(shownLines.begin(), shownLines.end(), lines.begin())) {
    for (std::size_t i = shownLines.size(); i < lines.size(); ++i) memo->appendPlainText(qs(lines[i]));
    if (memo->toPlainText() == wanted) return;
  }
  const int cursor = memo->textCursor().position();
  memo->setPlainText(wanted);
  QTextCursor c = memo->textCursor();
  c.setPosition(std::min(cursor, static_cast<int>(wanted.size())));
  memo->setTextCursor(c);
}

// Replaces the rows when their texts differ; true when it did.
bool setListItems(QListWidget* list, const std::vector<std::string>& items) {
  bool same = list->count() == static_cast<int>(items.size());
  for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == qs(items[std::size_t(i)]);
  if (same) return false;
  list->clear();
  for (const auto& item : items) list->addItem(qs(item));
  return true;
}

// The first row a list shows: lists scroll by whole rows, so the scroll bar counts rows.
int firstRow(const QListWidget* list) {
  return list->verticalScrollBar()->value();
}

// Scrolls so that `row` is the first row shown, as far as the rows below it allow.
void scrollToRow(QListWidget* list, int row) {
  if (list->count() == 0) return;
  list->scrollToItem(list->item(std::clamp(row, 0, list->count() - 1)), QAbstractItemView::PositionAtTop);
}

// A row too long for its list shows its whole text as a tooltip; a separator of lines or dots
// says nothing more whole.
void markCutRows(QListWidget* list) {
  const QFontMetrics metrics(list->font());
  // The style's margin on either side of a row's text.
  const int room = list->viewport()->width() -
                   2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
  for (int i = 0; i < list->count(); ++i) {
    QListWidgetItem* item = list->item(i);
    const QString text = item->text();
    const bool cut = metrics.horizontalAdvance(text) > room &&
                     std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
    const QString tip = cut ? text : QString();
    if (item->toolTip() != tip) item->setToolTip(tip);
  }
}

// Controls of one parent in reading order: rows from the top, each left to right. The topmost
// control not yet placed starts a row; another joins it when its top lies less than half the
// smaller of their heights below that control's top.
std::vector<ui::Control*> readingOrder(std::vector<ui::Control*> controls) {
  std::stable_sort(controls.begin(), controls.end(),
                   [](const ui::Control* a, const ui::Control* b) { return a->Top() < b->Top(); });
  const auto byLeft = [](const ui::Control* a, const ui::Control* b) { return a->Left() < b->Left(); };
  for (auto row = controls.begin(); row != controls.end();) {
    const ui::Control& first = **row;
    auto end = std::next(row);
    while (end != controls.end() &&
           (*end)->Top() - first.Top() < std::max(1, std::min(first.Height(), (*end)->Height()) / 2))
      ++end;
    std::stable_sort(row, end, byLeft);
    row = end;
  }
  return controls;
}

// Every window of the program; the one shown or activated most recently is last.
std::vector<FormWindow*>& stacking() {
  static std::vector<FormWindow*> windows;
  return windows;
}

void toFront(FormWindow* w) {
  std::erase(stacking(), w);
  stacking().push_back(w);
}

bool isEnter(const QKeyEvent* e) {
  return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
         (e->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) == Qt::NoModifier;
}

}  // namespace

FormWindow::FormWindow(ui::Form& form) : QWidget(nullptr, Qt::Window), form_(&form), app_(&form.app()) {
  setObjectName(qs(form.Name()));
  stacking().insert(stacking().begin(), this);
  // Only a sizeable form offers to maximise (see showSize).
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setAutoFillBackground(true);
  form.addObserver(this);
  if (form.Visible()) realize();
}

void FormWindow::realize() {
  if (realized_ || !form_) return;
  realized_ = true;
  for (ui::Control* c : form_->controls()) controlAdded(*c);
  for (Prop p : {Prop::Caption, Prop::Geometry, Prop::Color, Prop::Font, Prop::Picture, Prop::Visible})
    showForm(p);
}

FormWindow::~FormWindow() {
  std::erase(stacking(), this);
  detach();
  // The widgets go while this object is whole, so that their last events meet a detached window.
  const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  qDeleteAll(children);
}

void FormWindow::detach() {
  if (form_) form_->removeObserver(this);
  form_ = nullptr;
  owners_.clear();
  bindings_.clear();
  Updating updating(*this);
  hide();
}

bool FormWindow::attached() const {
  return form_ != nullptr;
}

QWidget* FormWindow::widgetOf(const ui::Control& control) const {
  auto it = bindings_.find(&control);
  return it == bindings_.end() ? nullptr : it->second.widget;
}

FormWindow::Binding* FormWindow::bindingOf(const ui::Control& c) {
  auto it = bindings_.find(&c);
  return it == bindings_.end() ? nullptr : &it->second;
}

QWidget* FormWindow::parentFor(const ui::Control& c) {
  if (c.Parent())
    if (QWidget* panel = widgetOf(*c.Parent())) return panel;
  return this;
}

void FormWindow::watch(QObject* object, ui::Control& c) {
  owners_[object] = &c;
  object->installEventFilter(this);
}

// --- model -> widgets ---------------------------------------------------------------------------

void FormWindow::formChanged(ui::Form& form, Prop what) {
  if (!realized_) {
    if (what == Prop::Visible && form.Visible()) realize();
    return;
  }
  showForm(what);
}

void FormWindow::controlChanged(ui::Control& control, Prop what) {
  if (!realized_) return;
  if (Binding* b = bindingOf(control)) showControl(*b, what);
  if (what == Prop::Geometry) orderTabsLater();
  // A label's room ends at its neighbours and its panel's edge.
  if (what != Prop::Geometry && what != Prop::Visible) return;
  Updating updating(*this);
  for (auto& [other, ob] : bindings_)
    if (other != &control && other->kind() == Kind::Label &&
        (other->Parent() == control.Parent() || other->Parent() == &control))
      place(ob);
}

void FormWindow::controlAdded(ui::Control& control) {
  if (!realized_ || control.kind() == Kind::Timer || bindingOf(control)) return;
  Updating updating(*this);
  QWidget* w = createWidget(control);
  w->setObjectName(qs(control.Name()));
  Binding& b = bindings_[&control];
  b.control = &control;
  b.widget = w;
  watch(w, control);
  showAll(b);
  orderTabsLater();
}

QWidget* FormWindow::createWidget(ui::Control& c) {
  QWidget* parent = parentFor(c);
  ui::Control* cp = &c;
  switch (c.kind()) {
    case Kind::Button: {
      auto* button = new PushButton(parent);
      // Focus moves with the model's focus, which a click moves first (and may refuse to move).
      button->setFocusPolicy(Qt::TabFocus);
      button->setAutoDefault(false);
      connect(button, &QPushButton::clicked, this, [this, cp] { act(cp, [cp] { ui::userClick(*cp); }); });
      return button;
    }
    case Kind::Label: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case Kind::Edit: {
      auto* edit = new QLineEdit(parent);
      edit->setFocusPolicy(Qt::TabFocus);
      connect(edit, &QLineEdit::textEdited, this, [this, cp](const QString& text) {
        act(cp, [cp, t = text.toStdString()] { ui::userType(*cp, t); });
      });
      return edit;
    }
    case Kind::Memo: {
      auto* memo = new QPlainTextEdit(parent);
      memo->setFocusPolicy(Qt::TabFocus);
      memo->setTabChangesFocus(true);
      connect(memo, &QPlainTextEdit::textChanged, this, [this, cp, memo] {
        act(cp, [cp, t = memo->toPlainText().toStdString()] { ui::userType(*cp, t); });
      });
      watch(memo->viewport(), c);
      return memo;
    }
    case Kind::ListBox: {
      auto* list = new QListWidget(parent);
      list->setFocusPolicy(Qt::TabFocus);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      // Whole rows, so that the scroll position is the first row shown, as the model counts it.
      list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
      // As the toolkit's lists, no sideways scrolling: a cut row has its tooltip. A bar under one
      // list of a pair would also leave it fewer rows than its partner.
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      // The wheel, the keyboard and the bar all end here; the model moves a linked list too.
      connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
              [this, cp](int row) { act(cp, [cp, row] { ui::userScroll(*cp, row); }); });
      // Mouse presses are taken by the event filter; this sees the keyboard's moves only.
      connect(list, &QListWidget::currentRowChanged, this, [this, cp, list](int row) {
        if (updating_ || row < 0 || !attached()) return;
        // Later: the view is still in its key handling and must not see its items replaced.
        QMetaObject::invokeMethod(
            this,
            [this, cp, list, row] {
              if (list->currentRow() == row) act(cp, [cp, row] { ui::userClickItem(*cp, row); });
            },
            Qt::QueuedConnection);
      });
      watch(list->viewport(), c);
      return list;
    }
    case Kind::RadioGroup:
      return new RadioGroupBox(parent);
    case Kind::ScrollBar: {
      auto* bar = new QScrollBar(parent);
      bar->setFocusPolicy(Qt::TabFocus);
      connect(bar, &QScrollBar::valueChanged, this,
              [this, cp](int value) { act(cp, [cp, value] { ui::userScroll(*cp, value); }); });
      return bar;
    }
    case Kind::CheckBox: {
      auto* box = new QCheckBox(parent);
      box->setFocusPolicy(Qt::TabFocus);
      connect(box, &QCheckBox::clicked, this, [this, cp] { act(cp, [cp] { ui::userClick(*cp); }); });
      return box;
    }
    case Kind::Panel:
      return new PanelFrame(parent);
    case Kind::Image: {
      auto* image = new QLabel(parent);
      image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      // Until the program names a picture file: the picture built in for this image, if any.
      if (form_) image->setPixmap(builtInPicture(form_->Name(), c.Name()));
      return image;
    }
    case Kind::Timer:
      break;
  }
  return new QWidget(parent);
}

void FormWindow::showForm(Prop what) {
  if (!form_) return;
  Updating updating(*this);
  const ui::Form& f = *form_;
  switch (what) {
    case Prop::Caption:
      setWindowTitle(qs(f.Caption()));
      break;
    case Prop::Geometry:
      showSize();
      // Only a new position from the model moves the window; one the user chose stays.
      if (!placedOnce_ || f.Left() != shownLeft_ || f.Top() != shownTop_) {
        placedOnce_ = true;
        shownLeft_ = f.Left();
        shownTop_ = f.Top();
        move(f.Left(), f.Top());
      }
      break;
    case Prop::Color: {
      QPalette pal;
      if (auto c = toQColor(f.GetColor())) pal.setColor(QPalette::Window, *c);
      setPalette(pal);
      // Text drawn on the window keeps reading on its new colour.
      for (ui::Control* c : f.controls())
        if (Binding* b = bindingOf(*c)) paint(*b);
      break;
    }
    case Prop::Font:
      setFont(makeFont(f.FontName(), f.FontSize()));
      // Captions are fitted to their controls in the new font.
      for (auto& [control, b] : bindings_) applyFont(b);
      break;
    case Prop::Picture:
      if (f.Icon().empty()) {
        setWindowIcon(programIcon());
      } else {
        try {
          setWindowIcon(QIcon(QString::fromStdString(sys::toHost(f.Icon()).string())));
        } catch (const std::exception&) {
          setWindowIcon(programIcon());
        }
      }
      break;
    case Prop::Visible:
      if (f.Visible()) {
        if (tabOrderDirty_) rebuildTabOrder();
        keepAboveMainWindow();
        show();
        raise();
        activateWindow();
        toFront(this);
        if (ui::Control* focused = f.FocusedControl())
          if (Binding* b = bindingOf(*focused))
            if (QWidget* t = focusTarget(*b)) t->setFocus(Qt::OtherFocusReason);
      } else {
        hide();
      }
      break;
    default:
      break;
  }
}

void FormWindow::showSize() {
  const ui::Form& f = *form_;
  const QSize size(f.ClientWidth(), f.ClientHeight());
  if (f.Sizeable()) {
    setMinimumSize(f.MinClientWidth(), f.MinClientHeight());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The size the window already has is not asked for again: a window manager would take the
    // request as a move away from the maximised state.
    if (this->size() != size) resize(size);
  } else {
    setFixedSize(size);
  }
  if (windowFlags().testFlag(Qt::WindowMaximizeButtonHint) != f.Sizeable()) {
    // New window flags hide a shown window.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowMaximizeButtonHint, f.Sizeable());
    if (shown) show();
  }
}

void FormWindow::keepAboveMainWindow() {
  const ui::Form* main = app_->mainForm();
  if (!main || main == form_) return;
  auto owner = std::find_if(stacking().begin(), stacking().end(),
                            [main](const FormWindow* w) { return w->form() == main; });
  if (owner == stacking().end()) return;
  if (!(*owner)->windowHandle()) (*owner)->create();
  if (!windowHandle()) create();
  // Transient for the main window: the desktop keeps it in front of that window, and it neither
  // gets a task bar entry of its own nor stays behind when the program is minimised.
  if (windowHandle()->transientParent() != (*owner)->windowHandle())
    windowHandle()->setTransientParent((*owner)->windowHandle());
}

void FormWindow::showControl(Binding& b, Prop what) {
  Updating updating(*this);
  const ui::Control& c = *b.control;
  switch (what) {
    case Prop::Visible:
      b.widget->setVisible(c.Visible());
      break;
    case Prop::Enabled:
      b.widget->setEnabled(c.Enabled());
      break;
    case Prop::Geometry:
      place(b);
      break;
    case Prop::Color:
    case Prop::Glow:
      paint(b);
      // The controls on a panel read on its colour.
      if (c.kind() == Kind::Panel && form_)
        for (ui::Control* other : form_->controls())
          if (Binding* ob = bindingOf(*other); ob && other != &c) paint(*ob);
      break;
    case Prop::Font:
      applyFont(b);
      paint(b);
      if (c.kind() == Kind::Label) place(b);
      break;
    case Prop::Picture:
      showPicture(b);
      break;
    case Prop::Focus:
      if (c.Focused())
        if (QWidget* t = focusTarget(b)) t->setFocus(Qt::OtherFocusReason);
      break;
    case Prop::Interval:
      break;
    case Prop::TopIndex:
      if (c.kind() == Kind::ListBox) showTop(b);
      break;
    default:
      showValue(b);
      if (what == Prop::Caption && (c.kind() == Kind::Label || c.kind() == Kind::Button)) applyFont(b);
      break;
  }
}

void FormWindow::showAll(Binding& b) {
  Updating updating(*this);
  b.widget->setEnabled(b.control->Enabled());
  applyFont(b);
  paint(b);
  showPicture(b);
  showValue(b);
  // After the caption and font, which a label's width depends on.
  place(b);
  b.widget->setVisible(b.control->Visible());
}

void FormWindow::showValue(Binding& b) {
  Updating updating(*this);
  ui::Control& c = *b.control;
  QWidget* w = b.widget;
  switch (c.kind()) {
    case Kind::Button: {
      auto* button = static_cast<QPushButton*>(w);
      const QString text = buttonText(static_cast<ui::Button&>(c).Caption());
      if (button->text() != text) button->setText(text);
      break;
    }
    case Kind::Label: {
      auto* label = static_cast<QLabel*>(w);
      const QString text = labelText(static_cast<ui::Label&>(c).Caption());
      if (label->text() != text) label->setText(text);
      break;
    }
    case Kind::Edit: {
      auto& edit = static_cast<ui::Edit&>(c);
      auto* line = static_cast<QLineEdit*>(w);
      setLineText(line, qs(edit.Text()));
      line->setReadOnly(edit.ReadOnly());
      break;
    }
    case Kind::Memo: {
      auto& memo = static_cast<ui::Memo&>(c);
      auto* text = static_cast<QPlainTextEdit*>(w);
      setMemoLines(text, memo.Lines());
      text->setReadOnly(memo.ReadOnly());
      break;
    }
    case Kind::ListBox:
      showList(b);
      break;
    case Kind::RadioGroup: {
      auto& group = static_cast<ui::RadioGroup&>(c);
      auto* box = static_cast<RadioGroupBox*>(w);
      const QString title = buttonText(group.Caption());
      if (box->title() != title) box->setTitle(title);
      box->setColumns(group.Columns());
      rebuildRadios(b);
      box->setCheckedIndex(group.ItemIndex());
      break;
    }
    case Kind::ScrollBar: {
      auto& bar = static_cast<ui::ScrollBar&>(c);
      auto* qbar = static_cast<QScrollBar*>(w);
      if (qbar->minimum() != bar.Min() || qbar->maximum() != bar.Max()) qbar->setRange(bar.Min(), bar.Max());
      qbar->setPageStep(std::max(1, (bar.Max() - bar.Min()) / 10));
      if (qbar->value() != bar.Position()) qbar->setValue(bar.Position());
      break;
    }
    case Kind::CheckBox: {
      auto& check = static_cast<ui::CheckBox&>(c);
      auto* box = static_cast<QCheckBox*>(w);
      const QString text = buttonText(check.Caption());
      if (box->text() != text) box->setText(text);
      if (box->isChecked() != check.Checked()) box->setChecked(check.Checked());
      break;
    }
    case Kind::Panel: {
      auto& panel = static_cast<ui::Panel&>(c);
      auto* frame = static_cast<PanelFrame*>(w);
      frame->setCaption(labelText(panel.Caption()));
      frame->setFrameShape(panel.Bevel() ? QFrame::Panel : QFrame::NoFrame);
      break;
    }
    case Kind::Image:
    case Kind::Timer:
      break;
  }
}

void FormWindow::showList(Binding& b) {
  auto& model = static_cast<ui::ListBox&>(*b.control);
  auto* list = static_cast<QListWidget*>(b.widget);
  const int index = model.ItemIndex();
  const bool refilled = setListItems(list, model.Items());
  if (refilled) markCutRows(list);
  if (!refilled && list->currentRow() == index) return;
  // A refill starts at the top; the rows stay where the practitioner had them.
  showTop(b);
  list->setCurrentRow(index);
  if (index < 0) {
    list->clearSelection();
    return;
  }
  // The chosen row comes into view, as the toolkit's list brings it. A list not shown yet has no
  // rows in view to speak of.
  if (!list->isVisible()) return;
  list->scrollToItem(list->item(index));
  // The model learns the new first row, so that a linked list shows the same rows. A list that
  // cannot scroll as far as the model's row leaves it be: its partner has as many rows.
  const int top = firstRow(list);
  const QScrollBar* bar = list->verticalScrollBar();
  if (top != model.TopIndex() && !(top == bar->maximum() && model.TopIndex() > top)) model.SetTopIndex(top);
}

void FormWindow::showTop(Binding& b) {
  auto* list = static_cast<QListWidget*>(b.widget);
  const int top = static_cast<const ui::ListBox&>(*b.control).TopIndex();
  if (firstRow(list) != top) scrollToRow(list, top);
}

void FormWindow::place(Binding& b) {
  const ui::Control& c = *b.control;
  QWidget* w = b.widget;
  QWidget* parent = parentFor(c);
  if (w->parentWidget() != parent) {
    w->setParent(parent);
    w->setVisible(c.Visible());
    orderTabsLater();
  }
  w->setGeometry(c.Left(), c.Top(), c.Width(), c.Height());
  // The designed size fits the designed font; a substitute font may need more room or less font.
  if (c.kind() == Kind::Label || c.kind() == Kind::Button) fitCaption(*w, c);
  if (c.kind() == Kind::ScrollBar)
    static_cast<QScrollBar*>(w)->setOrientation(
        static_cast<const ui::ScrollBar&>(c).GetOrientation() == ui::Orientation::Vertical ? Qt::Vertical
                                                                                           : Qt::Horizontal);
}

void FormWindow::paint(Binding& b) {
  const ui::Control& c = *b.control;
  QWidget* w = b.widget;
  switch (c.kind()) {
    case Kind::Button: {
      auto& button = static_cast<const ui::Button&>(c);
      static_cast<PushButton*>(w)->setGlass(
          button.Glass() ? std::optional(glassLook(button.GlowColor(), c.FontColor())) : std::nullopt);
      break;
    }
    case Kind::Edit:
    case Kind::Memo:
    case Kind::ListBox:
    case Kind::ScrollBar:
      break;
    default:
      w->setAutoFillBackground(toQColor(c.GetColor()).has_value());
      break;
  }
  // The model's surface colours, with text that reads on them.
  w->setPalette(controlPalette(c, QApplication::palette()));
}

void FormWindow::applyFont(Binding& b) {
  fitCaption(*b.widget, *b.control);
  if (b.control->kind() == Kind::ListBox) markCutRows(static_cast<QListWidget*>(b.widget));
}

void FormWindow::showPicture(Binding& b) {
  if (b.control->kind() != Kind::Image) return;
  auto& image = static_cast<const ui::Image&>(*b.control);
  auto* label = static_cast<QLabel*>(b.widget);
  label->setScaledContents(image.Stretch());
  if (image.Picture() == b.picture) return;
  b.picture = image.Picture();
  QPixmap pixmap;
  if (!b.picture.empty()) {
    // The model has checked the file; one that vanished since shows nothing.
    try {
      pixmap.load(QString::fromStdString(sys::toHost(b.picture).string()));
    } catch (const std::exception&) {
    }
  } else if (form_) {
    pixmap = builtInPicture(form_->Name(), image.Name());
  }
  if (pixmap.isNull())
    label->clear();
  else
    label->setPixmap(pixmap);
}

void FormWindow::rebuildRadios(Binding& b) {
  auto& group = static_cast<ui::RadioGroup&>(*b.control);
  auto* box = static_cast<RadioGroupBox*>(b.widget);
  QStringList items;
  for (const auto& item : group.Items()) items << buttonText(item);
  const std::vector<QRadioButton*> old = box->buttons();
  if (!box->setItems(items)) return;
  // The old buttons live on until deleted later; they must not answer to their names meanwhile.
  for (QRadioButton* r : old) {
    owners_.erase(r);
    r->disconnect(this);
    r->setObjectName(QString());
  }
  ui::Control* cp = &group;
  int index = 0;
  for (QRadioButton* r : box->buttons()) {
    r->setObjectName(qs(group.Name() + ":" + std::to_string(index)));
    watch(r, group);
    connect(r, &QRadioButton::clicked, this,
            [this, cp, index] { act(cp, [cp, index] { ui::userClickItem(*cp, index); }); });
    ++index;
  }
  orderTabsLater();
}

QWidget* FormWindow::focusTarget(const Binding& b) const {
  if (b.control->kind() == Kind::RadioGroup) {
    auto* box = static_cast<RadioGroupBox*>(b.widget);
    if (box->buttons().empty()) return nullptr;
    const int checked = box->checkedIndex();
    return box->buttons()[checked < 0 ? 0 : std::size_t(checked)];
  }
  return (b.widget->focusPolicy() & Qt::TabFocus) ? b.widget : nullptr;
}

void FormWindow::orderTabsLater() {
  tabOrderDirty_ = true;
  // A hidden window orders its tabs as it is shown; a Tab pressed before the queued call does so
  // first (see eventFilter).
  if (tabOrderQueued_ || !isVisible()) return;
  tabOrderQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        tabOrderQueued_ = false;
        if (tabOrderDirty_) rebuildTabOrder();
      },
      Qt::QueuedConnection);
}

void FormWindow::rebuildTabOrder() {
  tabOrderDirty_ = false;
  if (!form_) return;
  // The order the practitioner reads the window in, whatever order the controls were made in:
  // on the window and on each panel left to right and top to bottom, a panel's controls where
  // the panel stands.
  std::unordered_map<const ui::Control*, std::vector<ui::Control*>> onParent;
  for (ui::Control* c : form_->controls())
    if (bindingOf(*c)) onParent[c->Parent()].push_back(c);
  QWidget* previous = nullptr;
  const auto chain = [&previous](QWidget* w) {
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  };
  const std::function<void(const ui::Control*)> visit = [&](const ui::Control* parent) {
    auto children = onParent.find(parent);
    if (children == onParent.end()) return;
    for (ui::Control* c : readingOrder(children->second)) {
      const Binding& b = *bindingOf(*c);
      if (c->kind() == Kind::RadioGroup) {
        for (QRadioButton* r : static_cast<RadioGroupBox*>(b.widget)->buttons()) chain(r);
      } else if (b.widget->focusPolicy() & Qt::TabFocus) {
        chain(b.widget);
      }
      if (c->kind() == Kind::Panel) visit(c);
    }
  };
  visit(nullptr);
}

// --- widgets -> model ---------------------------------------------------------------------------

void FormWindow::act(ui::Control* c, const std::function<void()>& action) {
  if (updating_ || !attached()) return;
  try {
    action();
  } catch (const ui::ActionRefused&) {
    // The widget offered what the model does not allow; the model's state is shown again below.
  } catch (const ui::ScriptFailure& failure) {
    qWarning("%s", failure.what.c_str());
  }
  if (c && attached())
    if (Binding* b = bindingOf(*c)) showValue(*b);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
      break;
    case QEvent::Resize:
      // A list's rows are cut at its new width, or no longer.
      if (auto owner = owners_.find(watched);
          owner != owners_.end() && owner->second->kind() == Kind::ListBox)
        if (Binding* b = bindingOf(*owner->second)) markCutRows(static_cast<QListWidget*>(b->widget));
      return QWidget::eventFilter(watched, event);
    default:
      return QWidget::eventFilter(watched, event);
  }
  auto owner = owners_.find(watched);
  if (updating_ || owner == owners_.end() || !attached()) return QWidget::eventFilter(watched, event);
  ui::Control& c = *owner->second;
  switch (event->type()) {
    case QEvent::FocusIn:
      handleFocusIn(c, static_cast<QFocusEvent*>(event));
      return false;
    case QEvent::FocusOut:
      return handleFocusOut(c, static_cast<QFocusEvent*>(event));
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (tabOrderDirty_ && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) rebuildTabOrder();
      return handleKey(c, watched, key);
    }
    default:
      return handleMouse(c, watched, static_cast<QMouseEvent*>(event));
  }
}

void FormWindow::handleFocusIn(ui::Control& c, QFocusEvent* event) {
  if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason) return;
  if (c.Focused()) return;
  // Entering an edit by keyboard gives it the model's focus, so that its exit runs when the user
  // leaves it later.
  if (c.kind() == ui::Kind::Edit || c.kind() == ui::Kind::Memo) act(&c, [&c] { ui::userFocus(c); });
}

bool FormWindow::handleFocusOut(ui::Control& c, QFocusEvent* event) {
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
      break;
    default:
      // Another window became active, a popup opened, or the model moved the focus itself.
      return false;
  }
  // Moving between the buttons of one radio group does not leave the group.
  if (QWidget* next = QApplication::focusWidget()) {
    auto owner = owners_.find(next);
    if (owner != owners_.end() && owner->second == &c) return false;
  }
  act(&c, [&c] { ui::userLeave(c); });
  return false;
}

bool FormWindow::handleKey(ui::Control& c, QObject* watched, QKeyEvent* event) {
  if (!isEnter(event)) return false;
  switch (c.kind()) {
    case Kind::Edit:
      act(&c, [&c] { ui::userEnterKey(c); });
      return true;
    case Kind::Memo: {
      act(&c, [&c] { ui::userEnterKey(c); });
      // The line break goes in only while the memo keeps the focus.
      auto* memo = qobject_cast<QWidget*>(watched);
      return !(memo && memo->hasFocus());
    }
    case Kind::Button:
      // Enter clicks a focused button, as Space does.
      if (auto* button = qobject_cast<QPushButton*>(watched)) button->click();
      return true;
    default:
      return false;
  }
}

bool FormWindow::handleMouse(ui::Control& c, QObject* watched, QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return false;
  const bool press = event->type() != QEvent::MouseButtonRelease;
  const QPoint pos = event->position().toPoint();
  switch (c.kind()) {
    case Kind::Edit:
    case Kind::Memo:
      if (!press) return false;
      act(&c, [&c] { ui::userClick(c); });
      // A click whose focus change was refused does not place the cursor.
      return !c.Focused();
    case Kind::ListBox: {
      if (!press) return false;
      auto* list = static_cast<QListWidget*>(bindingOf(c)->widget);
      const int row = list->indexAt(pos).row();
      if (row >= 0) act(&c, [&c, row] { ui::userClickItem(c, row); });
      // The model's row is shown by act(); the view must not choose one itself.
      return true;
    }
    case Kind::Label:
    case Kind::Panel:
    case Kind::Image: {
      auto* w = qobject_cast<QWidget*>(watched);
      if (!press && w && w->rect().contains(pos)) act(&c, [&c] { ui::userClick(c); });
      return false;
    }
    default:
      return false;
  }
}

void FormWindow::closeEvent(QCloseEvent* event) {
  if (!attached()) {
    event->accept();
    return;
  }
  // The model decides: its Close hides the window (and ends the program for the main form).
  event->ignore();
  if (updating_) return;
  ui::Form& f = *form_;
  act(nullptr, [&f] { ui::userClose(f); });
  if (attached() && !f.Visible()) {
    Updating updating(*this);
    hide();
  }
}

void FormWindow::showEvent(QShowEvent* event) {
  if (tabOrderDirty_) rebuildTabOrder();
  QWidget::showEvent(event);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Sizes the model set itself arrive while updating; any other is the user's or the desktop's.
  if (updating_ || !attached() || !form_->Sizeable()) return;
  ui::Form& f = *form_;
  // A desktop may still make the window smaller than its minimum (a small screen, a tiling
  // desktop): the layout stays at the minimum and the window shows part of it.
  const int width = std::max(event->size().width(), f.MinClientWidth());
  const int height = std::max(event->size().height(), f.MinClientHeight());
  if (width == f.ClientWidth() && height == f.ClientHeight()) return;
  act(nullptr,
      [&f, width, height] { f.app().dispatch([&f, width, height] { f.SetClientSize(width, height); }); });
}

void FormWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) toFront(this);
  QWidget::changeEvent(event);
}

FormWindow* activeWindow() {
  const auto shown = [](const FormWindow* w) { return w->attached() && w->isVisible() && !w->isMinimized(); };
  const auto& windows = stacking();
  for (FormWindow* w : windows)
    if (w == QApplication::activeWindow() && shown(w)) return w;
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (shown(*it)) return *it;
  return nullptr;
}

}  // namespace qtbind
