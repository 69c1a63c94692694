#include "qt/widgets.h"

#include <algorithm>

#include <QButtonGroup>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRadioButton>

#include "qt/legibility.h"

namespace qtbind {

PanelFrame::PanelFrame(QWidget* parent) : QFrame(parent) {
  // The toolkit's panel: a raised bevel one pixel wide.
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
}

void PanelFrame::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

void PanelFrame::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (caption_.isEmpty()) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

RadioGroupBox::RadioGroupBox(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this)) {}

bool RadioGroupBox::setItems(const QStringList& items) {
  if (items == items_ && static_cast<qsizetype>(buttons_.size()) == items.size()) return false;
  items_ = items;
  for (QRadioButton* b : buttons_) {
    group_->removeButton(b);
    b->hide();
    b->deleteLater();
  }
  buttons_.clear();
  for (const QString& text : items) {
    // Leading blanks centred an item in the wider boxes of the original toolkit; here the item
    // sits right after its indicator and the blanks would only push it out of its box.
    QString shown = text;
    while (shown.startsWith(QLatin1Char(' '))) shown.remove(0, 1);
    auto* b = new QRadioButton(shown, this);
    b->setFocusPolicy(Qt::TabFocus);
    group_->addButton(b);
    buttons_.push_back(b);
    b->show();
  }
  arrange();
  return true;
}

void RadioGroupBox::setCheckedIndex(int index) {
  if (index == checkedIndex()) return;
  if (index < 0 || index >= static_cast<int>(buttons_.size())) {
    // An exclusive group never lets the last checked button go.
    group_->setExclusive(false);
    for (QRadioButton* b : buttons_) b->setChecked(false);
    group_->setExclusive(true);
    return;
  }
  buttons_[static_cast<std::size_t>(index)]->setChecked(true);
}

int RadioGroupBox::checkedIndex() const {
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

void RadioGroupBox::setColumns(int columns) {
  columns = std::max(1, columns);
  if (columns == columns_) return;
  columns_ = columns;
  arrange();
}

void RadioGroupBox::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  arrange();
}

void RadioGroupBox::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) arrange();
}

void RadioGroupBox::arrange() {
  const int count = static_cast<int>(buttons_.size());
  if (count == 0) return;
  const int perColumn = (count + columns_ - 1) / columns_;
  // The items use the whole box inside its frame line; the style's wider contents margins would
  // cut off texts in the narrow boxes the windows were designed with.
  const int top = title().isEmpty() ? 3 : fontMetrics().height();
  const QRect area = rect().adjusted(3, top, -2, -2);
  const int width = std::max(1, area.width() / columns_);
  const int height = std::max(1, area.height() / perColumn);
  // An item too long for its cell takes a smaller font, the same for all items of the group.
  QFont itemFont = font();
  for (QRadioButton* b : buttons_) {
    const int beside = b->sizeHint().width() - QFontMetrics(b->font()).horizontalAdvance(b->text());
    const QFont fitted = fittedFont(font(), b->text(), QSize(width - beside, height));
    if (QFontInfo(fitted).pixelSize() < QFontInfo(itemFont).pixelSize()) itemFont = fitted;
  }
  for (QRadioButton* b : buttons_)
    if (b->font() != itemFont) b->setFont(itemFont);
  for (int i = 0; i < count; ++i) {
    const int column = i / perColumn, row = i % perColumn;
    buttons_[static_cast<std::size_t>(i)]->setGeometry(area.left() + column * width,
                                                       area.top() + row * height, width, height);
  }
}

}  // namespace qtbind
