#include "qt/legibility.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "qt/convert.h"
#include "ui/form.h"

namespace qtbind {

namespace {

double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QColor mix(const QColor& from, const QColor& to, double t) {
  auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue()));
}

bool fits(const QFont& font, const QString& text, const QSize& room) {
  const QSize box = textBox(font, text);
  return box.width() <= room.width() && box.height() <= room.height();
}

bool overlaps(int a, int aLength, int b, int bLength) {
  return a < b + bLength && b < a + aLength;
}

// The colour a control without one of its own shows through: its panel's, or the form's.
std::optional<QColor> backdrop(const ui::Control& c) {
  for (const ui::Panel* p = c.Parent(); p; p = p->Parent())
    if (auto colour = toQColor(p->GetColor())) return colour;
  return toQColor(c.form().GetColor());
}

}  // namespace

double relativeLuminance(const QColor& c) {
  const QColor rgb = c.toRgb();
  return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& text, const QColor& surface, double minRatio) {
  if (contrastRatio(text, surface) >= minRatio) return text;
  const QColor white(Qt::white), black(Qt::black);
  return contrastRatio(white, surface) >= contrastRatio(black, surface) ? white : black;
}

QColor inactiveOn(const QColor& text, const QColor& surface, double minRatio) {
  const QColor readable = readableOn(text, surface, minRatio);
  // The contrast need not fall steadily along the way (the channels are weighed unevenly), so the
  // steps are tried from the furthest back.
  for (int step = 25; step > 0; --step) {
    const QColor candidate = mix(readable, surface, step / 50.0);
    if (contrastRatio(candidate, surface) >= minRatio) return candidate;
  }
  return readable;
}

QPalette controlPalette(const ui::Control& c, const QPalette& base) {
  QPalette pal;  // no role set: everything not set below comes from the parent
  QPalette::ColorRole surfaceRole = QPalette::Window, textRole = QPalette::WindowText;
  std::optional<QColor> surface = toQColor(c.GetColor());
  switch (c.kind()) {
    case ui::Kind::Button: {
      // A glass button's style sheet has its own colours; a plain button keeps the style's face.
      if (auto text = toQColor(c.FontColor())) {
        pal.setColor(QPalette::Active, QPalette::ButtonText, *text);
        pal.setColor(QPalette::Inactive, QPalette::ButtonText, *text);
      }
      return pal;
    }
    case ui::Kind::ScrollBar:
      // A bar draws its own light buttons and groove: its arrows keep the colour made for those,
      // not the text colour that reads on the panel around it (white on a dark panel).
      for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Button})
          pal.setColor(group, role, base.color(group, role));
      return pal;
    case ui::Kind::Timer:
      return pal;
    case ui::Kind::Edit:
    case ui::Kind::Memo:
    case ui::Kind::ListBox:
      // Fields draw their own surface; the colours around them do not matter.
      surfaceRole = QPalette::Base;
      textRole = QPalette::Text;
      if (surface) pal.setColor(QPalette::Base, *surface);
      break;
    default:
      if (surface)
        pal.setColor(QPalette::Window, *surface);
      else
        surface = backdrop(c);
      break;
  }
  const std::optional<QColor> given = toQColor(c.FontColor());
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor under = surface.value_or(base.color(group, surfaceRole));
    const QColor text = given.value_or(base.color(QPalette::Active, textRole));
    pal.setColor(group, textRole,
                 group == QPalette::Disabled ? inactiveOn(text, under)
                 : given                     ? *given
                                             : readableOn(text, under));
  }
  return pal;
}

QSize textBox(const QFont& font, const QString& text) {
  // Measured as a label measures itself, so that the box is the one it asks for.
  const QFontMetrics fm(font);
  return fm.boundingRect(QRect(0, 0, INT_MAX / 4, INT_MAX / 4), Qt::AlignLeft | Qt::AlignTop, text).size();
}

QFont fittedFont(const QFont& designed, const QString& text, const QSize& room, int minPixels) {
  if (text.isEmpty() || fits(designed, text, room)) return designed;
  QFont font = designed;
  const int from = QFontInfo(designed).pixelSize();
  for (int pixels = from - 1; pixels >= minPixels; --pixels) {
    font.setPixelSize(pixels);
    if (fits(font, text, room)) return font;
  }
  font.setPixelSize(std::min(from, minPixels));
  return font;
}

QRect labelRoom(const ui::Control& label) {
  const ui::Form& form = label.form();
  const ui::Panel* parent = label.Parent();
  const int parentWidth = parent ? parent->Width() : form.ClientWidth();
  const int parentHeight = parent ? parent->Height() : form.ClientHeight();
  const int left = label.Left(), top = label.Top();
  int right = std::max(left, parentWidth);
  for (const ui::Control* s : form.controls()) {
    if (s == &label || s->Parent() != parent || !s->Visible() || s->kind() == ui::Kind::Timer) continue;
    if (s->Left() > left && overlaps(top, label.Height(), s->Top(), s->Height()))
      right = std::min(right, s->Left());
  }
  int bottom = std::max(top, parentHeight);
  for (const ui::Control* s : form.controls()) {
    if (s == &label || s->Parent() != parent || !s->Visible() || s->kind() == ui::Kind::Timer) continue;
    if (s->Top() > top && overlaps(left, right - left, s->Left(), s->Width()))
      bottom = std::min(bottom, s->Top());
  }
  return QRect(left, top, right - left, bottom - top);
}

LabelFit fitLabel(const ui::Control& label, const QFont& designed, const QString& text) {
  const QRect own(label.Left(), label.Top(), label.Width(), label.Height());
  if (text.isEmpty()) return {own, designed};
  const QRect room = labelRoom(label);
  const QFont font = fittedFont(designed, text, room.size());
  const QSize box = textBox(font, text);
  return {QRect(own.topLeft(), own.size().expandedTo(box)), font};
}

void fitCaption(QWidget& widget, const ui::Control& c) {
  const ui::Form& form = c.form();
  const bool ownSize = c.FontSize() > 0;
  const QFont designed = makeFont(form.FontName(), ownSize ? c.FontSize() : form.FontSize());
  QFont shown = designed;
  if (auto* label = qobject_cast<QLabel*>(&widget); label && c.kind() == ui::Kind::Label) {
    const LabelFit fit = fitLabel(c, designed, label->text());
    shown = fit.font;
    if (widget.geometry() != fit.geometry) widget.setGeometry(fit.geometry);
  } else if (auto* button = qobject_cast<QPushButton*>(&widget); button && c.kind() == ui::Kind::Button) {
    const bool glass = static_cast<const ui::Button&>(c).Glass();
    shown = fittedFont(designed, labelText(button->text().toStdString()),
                       captionRoom(QSize(c.Width(), c.Height()), glass));
  }
  // Set even where it is the form's: a styled widget takes no font from its parent.
  if (widget.font() != shown || !widget.testAttribute(Qt::WA_SetFont)) widget.setFont(shown);
}

}  // namespace qtbind
