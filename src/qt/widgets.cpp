#include "qt/widgets.h"

#include <algorithm>
#include <vector>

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

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {}

void PushButton::setGlass(const std::optional<GlassLook>& look) {
  const bool wasGlass = glass_.has_value();
  glass_ = look;
  // Hover changes only the glass look, so only a glass button needs its hover repaints.
  if (wasGlass != glass_.has_value()) setAttribute(Qt::WA_Hover, glass_.has_value());
  update();
}

namespace {

// Black or white, whichever stands out more from the least distinct of `surfaces`: from a single
// surface one of them always does by 4.58:1.
QColor contrasting(const std::vector<QColor>& surfaces) {
  const auto least = [&surfaces](const QColor& c) {
    double ratio = 21.0;
    for (const QColor& s : surfaces) ratio = std::min(ratio, contrastRatio(c, s));
    return ratio;
  };
  return least(Qt::black) >= least(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

// The focus frame: a ring at the edge that stands out from what is around the button, and one
// inside it that stands out from the button's face (its darkest colour when that is black).
void paintFocus(QPainter& painter, const QRectF& button, const std::vector<QColor>& around,
                const QColor& inner) {
  painter.setBrush(Qt::NoBrush);
  const qreal half = kGlassBorder / 2.0;
  painter.setPen(QPen(contrasting(around), kGlassBorder));
  painter.drawRoundedRect(button.adjusted(half, half, -half, -half), 6, 6);
  const qreal inset = kGlassBorder + half;
  painter.setPen(QPen(inner, kGlassBorder));
  painter.drawRoundedRect(button.adjusted(inset, inset, -inset, -inset), 4, 4);
}

// Least contrast of the inner focus ring with the button's face.
constexpr double kFocusContrast = 3.0;

}  // namespace

std::vector<QColor> PushButton::surroundings() const {
  const QWidget* parent = parentWidget();
  if (!parent) return {palette().color(QPalette::Window)};
  std::vector<QColor> around{parent->palette().color(parent->backgroundRole())};
  // A neighbour standing close enough to touch the frame is around it too.
  const QRect near = geometry().adjusted(-3, -3, 3, 3);
  for (const QObject* child : parent->children()) {
    const auto* w = qobject_cast<const QWidget*>(child);
    if (!w || w == this || w->isWindow() || !w->isVisible() || !w->geometry().intersects(near)) continue;
    if (const auto* b = dynamic_cast<const PushButton*>(w); b && b->glass_)
      around.push_back(b->isEnabled() ? b->glass_->border : b->glass_->disabledBorder);
    else
      around.push_back(w->palette().color(w->backgroundRole()));
  }
  return around;
}

void PushButton::paintEvent(QPaintEvent* event) {
  if (!glass_) {
    QPushButton::paintEvent(event);
    if (hasFocus()) {
      QPainter painter(this);
      painter.setRenderHint(QPainter::Antialiasing);
      paintFocus(painter, QRectF(rect()), surroundings(), contrasting({palette().color(QPalette::Button)}));
    }
    return;
  }
  const GlassLook& look = *glass_;
  const bool enabled = isEnabled();
  const bool pressed = enabled && isDown();
  const bool hover = enabled && !pressed && underMouse();
  const QColor face = !enabled  ? look.disabledFace
                      : pressed ? look.face.darker(135)
                      : hover   ? look.face.lighter(115)
                                : look.face;
  // The face is the gradient's darkest colour: a black focus ring stands out from all of it when
  // it stands out from the face. Otherwise the ring is white and the gloss stays dark enough for it.
  const bool blackRing = contrastRatio(Qt::black, face) >= kFocusContrast;
  const auto gloss = [&face, blackRing](int lighter) {
    const QColor light = face.lighter(lighter);
    if (blackRing) return light;
    QColor kept = light;
    for (int step = 1; step <= 20 && contrastRatio(Qt::white, kept) < kFocusContrast; ++step) {
      const double t = 1.0 - step / 20.0;
      kept = QColor::fromRgbF(float(face.redF() + (light.redF() - face.redF()) * t),
                              float(face.greenF() + (light.greenF() - face.greenF()) * t),
                              float(face.blueF() + (light.blueF() - face.blueF()) * t));
    }
    return kept;
  };
  // Upper half a light gloss, lower half the face brightening towards the edge.
  QLinearGradient shine(0, 0, 0, height());
  shine.setColorAt(0, gloss(175));
  shine.setColorAt(0.45, gloss(130));
  shine.setColorAt(0.5, face);
  shine.setColorAt(1, gloss(145));
  const QColor border = !enabled ? look.disabledBorder : hover ? look.hoverBorder : look.border;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal half = kGlassBorder / 2.0;
  painter.setPen(QPen(border, kGlassBorder));
  painter.setBrush(shine);
  painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 6, 6);
  if (hasFocus()) paintFocus(painter, QRectF(rect()), surroundings(), blackRing ? Qt::black : Qt::white);
  QRect caption = rect().adjusted(kGlassBorder + kGlassPadding, kGlassBorder, -kGlassBorder - kGlassPadding,
                                  -kGlassBorder);
  // A pressed button's caption sinks by a pixel.
  if (pressed) caption.translate(1, 1);
  painter.setPen(enabled ? look.text : look.disabledText);
  painter.setFont(font());
  painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, text());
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
