/*
 * Draws each installation picture into a QImage and encodes images as file bytes. Every picture
 * function starts from blank() with a card, white or dark fill, turns on antialiasing with
 * begin(), paints its shapes and most end with frame(). They share one palette of constants,
 * chakraColour for the seven fixed hues, burdenColour for a green-to-amber-to-red scale and inkOn
 * for legible text over a fill. encodeJpeg and encodePng go through Qt's image writers. encodeIco
 * builds the icon directory and one 32-bit bitmap per image by hand, in little-endian.
 */
#include "pictures.h"

#include <QBuffer>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace install {

namespace {

// The style every picture shares.
const QColor kCard(247, 249, 251);
const QColor kFrame(201, 211, 221);
const QColor kInk(43, 58, 74);
const QColor kQuiet(214, 220, 226);
// Teal is the accent for program counts, relevance and the body of the sheet band; the deep blue
// starts that band.
const QColor kTeal(31, 138, 148);
const QColor kDeep(14, 58, 110);

QImage blank(QSize size, QColor fill = kCard) {
  // The images are premultiplied ARGB; callers override the card fill with white for the bars and
  // a dark blue for the therapy bar.
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

void begin(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
}

QFont font(double pixels, bool bold = true) {
  QFont f(QStringLiteral("DejaVu Sans"));
  // The pixel size is rounded and never below 6, so tiny pictures still get a usable font: a
  // 10-pixel badge asks for 2 pixels and gets 6.
  f.setPixelSize(std::max(6, int(std::lround(pixels))));
  f.setBold(bold);
  return f;
}

void frame(QPainter& p, QSize size) {
  p.setPen(QPen(kFrame, 1));
  p.setBrush(Qt::NoBrush);
  // The rectangle is offset by half a pixel and is one pixel smaller, so the 1-pixel pen covers
  // exactly the outermost row and column instead of being smeared over two.
  p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
}

// Warm for a heavy burden, calm green for a light one: t from 0 (light) to 1 (heavy).
QColor burdenColour(double t) {
  const QColor light(92, 168, 108), middle(230, 178, 62), heavy(205, 78, 62);
  auto mix = [](QColor a, QColor b, double s) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * s),
                            float(a.greenF() + (b.greenF() - a.greenF()) * s),
                            float(a.blueF() + (b.blueF() - a.blueF()) * s));
  };
  // Out-of-range t is clamped. Each half of the range blends two colours: t = 0.25 is halfway from
  // green to amber, and t = 0.75 is halfway from amber to red.
  t = std::clamp(t, 0.0, 1.0);
  return t < 0.5 ? mix(light, middle, t * 2) : mix(middle, heavy, (t - 0.5) * 2);
}

// Dark or white text, whichever reads better on `fill`.
QColor inkOn(QColor fill) {
  // Luminance from the channel values as stored, with no gamma step. Yellow (233, 198, 59) gives
  // about 0.77 and takes dark ink, while red (210, 65, 58) gives about 0.37 and takes white.
  const double luminance = 0.2126 * fill.redF() + 0.7152 * fill.greenF() + 0.0722 * fill.blueF();
  return luminance > 0.55 ? kInk : QColor(Qt::white);
}

}  // namespace

QColor chakraColour(int chakra) {
  switch (chakra) {
    case 1:
      return QColor(210, 65, 58);
    case 2:
      return QColor(232, 133, 58);
    case 3:
      return QColor(233, 198, 59);
    case 4:
      return QColor(76, 164, 90);
    case 5:
      return QColor(60, 125, 196);
    case 6:
      return QColor(92, 79, 176);
    case 7:
      return QColor(155, 77, 181);
    // The default case covers 0 and every number outside 1..7.
    default:
      return QColor(170, 180, 190);
  }
}

QImage chakraBadge(int chakra, QSize size) {
  QImage image = blank(size);
  QPainter p(&image);
  begin(p);
  // The disc's diameter is the shorter side less 6, which leaves 3 pixels at each side, and the
  // disc is centred in the image.
  const double d = std::min(size.width(), size.height()) - 6.0;
  const QRectF disc((size.width() - d) / 2, (size.height() - d) / 2, d, d);
  // An out-of-range chakra gets only a dashed grey ring, with a pen at least 2 pixels wide, inset
  // by 2 so the pen stays inside the image.
  if (chakra < 1 || chakra > 7) {
    p.setPen(QPen(chakraColour(0), std::max(2.0, d / 12), Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc.adjusted(2, 2, -2, -2));
    return image;
  }
  // The gradient's centre is shifted up and left by d/6, so the lighter colour falls off towards
  // the lower right.
  QRadialGradient glow(disc.center() - QPointF(d / 6, d / 6), d * 0.7);
  glow.setColorAt(0, chakraColour(chakra).lighter(135));
  glow.setColorAt(1, chakraColour(chakra));
  p.setPen(QPen(chakraColour(chakra).darker(125), 1.5));
  p.setBrush(glow);
  p.drawEllipse(disc);
  p.setPen(inkOn(chakraColour(chakra)));
  p.setFont(font(d * 0.5));
  p.drawText(disc, Qt::AlignCenter, QString::number(chakra));
  return image;
}

QImage chakraBody(int chakra, QSize size) {
  QImage image = blank(size);
  QPainter p(&image);
  begin(p);
  const double w = size.width(), h = size.height();
  const double cx = w / 2;
  // A calm seated figure: head, shoulders and body in one soft shape.
  QPainterPath body;
  body.addEllipse(QPointF(cx, h * 0.14), w * 0.13, w * 0.13);
  QPainterPath torso;
  torso.moveTo(cx - w * 0.30, h * 0.34);
  torso.quadTo(cx, h * 0.22, cx + w * 0.30, h * 0.34);
  torso.lineTo(cx + w * 0.24, h * 0.72);
  torso.quadTo(cx + w * 0.44, h * 0.80, cx + w * 0.40, h * 0.90);
  torso.lineTo(cx - w * 0.40, h * 0.90);
  torso.quadTo(cx - w * 0.44, h * 0.80, cx - w * 0.24, h * 0.72);
  torso.closeSubpath();
  body.addPath(torso);
  p.setPen(QPen(kFrame.darker(110), 1.5));
  p.setBrush(QColor(228, 234, 240));
  // simplified() unites the head and torso subpaths, so they are filled and outlined as one shape.
  p.drawPath(body.simplified());
  // The seven chakras along the spine, crown (7) at the top, root (1) at the bottom.
  const double top = h * 0.08, bottom = h * 0.80;
  for (int k = 1; k <= 7; ++k) {
    // Root (k = 1) sits at 80 % of the height and the crown (k = 7) at 8 %, in equal steps of 12
    // %. With h = 300, k = 4 lies at y = 240 − 108 = 132.
    const double y = bottom - (bottom - top) * (k - 1) / 6.0;
    const bool lit = k == chakra;
    // The lit chakra is drawn at 0.11 of the width, the others at 0.045. Its halo, 2.2 times that
    // radius and fading to transparent, is painted before the disc so the disc sits on top.
    const double r = lit ? w * 0.11 : w * 0.045;
    if (lit) {
      QRadialGradient halo(QPointF(cx, y), r * 2.2);
      QColor c = chakraColour(k);
      c.setAlpha(110);
      halo.setColorAt(0, c);
      halo.setColorAt(1, Qt::transparent);
      p.setPen(Qt::NoPen);
      p.setBrush(halo);
      p.drawEllipse(QPointF(cx, y), r * 2.2, r * 2.2);
    }
    p.setPen(QPen(chakraColour(k).darker(lit ? 130 : 110), lit ? 1.5 : 1));
    p.setBrush(lit ? chakraColour(k) : chakraColour(k).lighter(140));
    p.drawEllipse(QPointF(cx, y), r, r);
    if (lit) {
      p.setPen(inkOn(chakraColour(k)));
      p.setFont(font(r * 1.1));
      p.drawText(QRectF(cx - r, y - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(k));
    }
  }
  // The colour named at the foot, as a band in that colour.
  p.setPen(Qt::NoPen);
  // An out-of-range chakra lights no dot and leaves a grey band.
  p.setBrush(chakraColour(chakra));
  p.drawRoundedRect(QRectF(w * 0.2, h * 0.93, w * 0.6, h * 0.04), 3, 3);
  frame(p, size);
  return image;
}

QImage levelColumn(int filled, bool programs, QSize size) {
  QImage image = blank(size);
  QPainter p(&image);
  begin(p);
  const double w = size.width(), h = size.height();
  // The height kept above the steps is 18 % when the wave is drawn and 6 % otherwise.
  const double head = programs ? h * 0.18 : h * 0.06;
  if (programs) {  // a short wave: this column counts programs
    QPainterPath wave;
    const double y = head * 0.55;
    wave.moveTo(w * 0.15, y);
    for (int i = 1; i <= 24; ++i) {
      const double x = w * 0.15 + w * 0.7 * i / 24.0;
      // 24 line segments across 70 % of the width make two full sine periods, with an amplitude of
      // 0.28 of the reserved height.
      wave.lineTo(x, y + std::sin(i / 24.0 * 2 * M_PI * 2) * head * 0.28);
    }
    p.setPen(QPen(kTeal, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
  }
  const int steps = 6;
  const double gap = 2, left = w * 0.22, width = w * 0.56;
  // The cell height is the height less the reserve, 4 pixels of margin and five 2-pixel gaps,
  // shared by six cells. With h = 120 and no wave, that is (120 − 7.2 − 4 − 10) / 6 ≈ 16.5.
  const double cell = (h - head - 4 - gap * (steps - 1)) / steps;
  for (int s = 0; s < steps; ++s) {  // s = 0 is the lowest step
    const double y = h - 3 - (s + 1) * cell - s * gap;
    // `filled` of 0 or less lights no step, and 6 or more lights all of them.
    const bool lit = s < filled;
    // Program steps are lightened more towards the bottom, by 160 at s = 0 and 100 at s = 5.
    // Burden steps run from green at the bottom (t = 0) to red at the top (t = 1).
    QColor c = programs ? kTeal.lighter(100 + (steps - 1 - s) * 12) : burdenColour(s / double(steps - 1));
    p.setPen(lit ? QPen(c.darker(120), 1) : QPen(kQuiet.darker(110), 1));
    p.setBrush(lit ? c : kCard);
    p.drawRoundedRect(QRectF(left, y, width, cell), 2, 2);
  }
  frame(p, size);
  return image;
}

QImage stateDial(int step, QSize size) {
  QImage image = blank(size);
  QPainter p(&image);
  begin(p);
  const double w = size.width(), h = size.height();
  // The radius fits 84 % of the width and the height, and the centre sits at 62 % of the height so
  // the half circle lies above it.
  const double r = std::min(w * 0.42, h * 0.55);
  const QPointF centre(w / 2, h * 0.62);
  const QRectF arc(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
  // Seven segments from low (left, warm) to high (right, green).
  for (int s = 0; s < 7; ++s) {
    // Each segment starts at 180 − s·25.7° and runs clockwise, because the span is negative, for
    // 25.7° less 2°. Starting 1° early centres that 2° gap on the boundary. Qt takes the angles in
    // sixteenths of a degree. s = 0 (left) is red and s = 6 (right) is green.
    const double from = 180 - s * 180.0 / 7, span = -180.0 / 7 + 2;
    p.setPen(QPen(burdenColour(1.0 - s / 6.0), r * 0.22, Qt::SolidLine, Qt::FlatCap));
    // The pen is 0.22 r wide and the rectangle is inset by 0.11 r, so the band's outer edge lies
    // on radius r.
    p.drawArc(arc.adjusted(r * 0.11, r * 0.11, -r * 0.11, -r * 0.11), int((from - 1) * 16), int(span * 16));
  }
  p.setPen(kInk);
  p.setFont(font(r * 0.42));
  if (step >= 1 && step <= 7) {
    // The needle points to the middle of its segment: step 1 at 180° − 12.9°, step 7 at 12.9°. The
    // sine is subtracted because image y grows downwards.
    const double angle = M_PI - (step - 0.5) * M_PI / 7;
    const QPointF tip(centre.x() + std::cos(angle) * r * 0.78, centre.y() - std::sin(angle) * r * 0.78);
    p.setPen(QPen(kInk, std::max(2.0, r * 0.07), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(centre, r * 0.09, r * 0.09);
    p.setPen(kInk);
    p.drawText(QRectF(0, centre.y() + r * 0.1, w, h - centre.y() - r * 0.1), Qt::AlignCenter,
               QString::number(step) + QStringLiteral(" / 7"));
  } else {
    // Any step outside 1..7 shows no needle, only a grey dash below the centre.
    p.setPen(kQuiet.darker(130));
    p.drawText(QRectF(0, centre.y() + r * 0.1, w, h - centre.y() - r * 0.1), Qt::AlignCenter,
               QStringLiteral("–"));
  }
  frame(p, size);
  return image;
}

QImage levelCells(int lit, QSize size) {
  QImage image = blank(size);
  QPainter p(&image);
  begin(p);
  const double w = size.width(), h = size.height();
  const int cells = 10;
  // 8 pixels of margin and nine 3-pixel gaps are taken off before the height is split into ten
  // cells.
  const double gap = 3, cell = (h - 8 - gap * (cells - 1)) / cells;
  for (int c = 0; c < cells; ++c) {  // c = 0 is the lowest cell
    const double y = h - 4 - (c + 1) * cell - c * gap;
    const bool on = c < lit;
    // The teal is lightened by 163 in the lowest cell, down to 100 in the top one.
    const QColor colour = kTeal.lighter(100 + (cells - 1 - c) * 7);
    p.setPen(on ? QPen(colour.darker(125), 1) : QPen(kQuiet.darker(110), 1));
    p.setBrush(on ? colour : kCard);
    p.drawRoundedRect(QRectF(w * 0.18, y, w * 0.64, cell), 3, 3);
  }
  frame(p, size);
  return image;
}

QImage spectrumBar(int rank, QSize size) {
  QImage image = blank(size, Qt::white);
  QPainter p(&image);
  begin(p);
  const double w = size.width(), h = size.height();
  // Faint lines at the heights of the scale beside the bars.
  p.setPen(QPen(QColor(234, 238, 242), 1));
  for (int level = 1; level <= 10; ++level) {
    // Level 10 lies at y = 2 and level 0 would lie at h − 2.
    const double y = h - 2 - (h - 4) * level / 10.0;
    p.drawLine(QPointF(0, y), QPointF(w, y));
  }
  p.setPen(QPen(kFrame, 1));
  p.drawLine(QPointF(0, h - 1.5), QPointF(w, h - 1.5));
  if (rank >= 1 && rank <= 10) {
    // Rank 1 reaches level 10 at y = 2 and rank 10 only level 1. The colour goes from red for rank
    // 1 to green for rank 10.
    const int level = 11 - rank;  // rank 1 reaches the top of the scale
    const double top = h - 2 - (h - 4) * level / 10.0;
    QLinearGradient fill(0, top, 0, h);
    const QColor c = burdenColour((level - 1) / 9.0);
    fill.setColorAt(0, c.lighter(115));
    fill.setColorAt(1, c.darker(110));
    p.setPen(QPen(c.darker(130), 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1.5, top, w - 3, h - 2 - top), 2, 2);
  }
  return image;
}

QImage relevanceRow(int rank, QSize size) {
  QImage image = blank(size, Qt::white);
  QPainter p(&image);
  begin(p);
  const double w = size.width(), h = size.height();
  // A label column 2.2 times the row height holds the rank number. The track to its right is a
  // pill, because its corner radius is half its height.
  const double label = h * 2.2;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(238, 242, 246));
  p.drawRoundedRect(QRectF(label + 4, 3, w - label - 8, h - 6), (h - 6) / 2, (h - 6) / 2);
  if (rank >= 1 && rank <= 35) {
    // Rank 1 fills the whole track and rank 35 fills 1/35 of it. Worse ranks are lightened more,
    // up to about 168.
    const double t = (36 - rank) / 35.0;  // 1 for the best rank
    const QColor c = kTeal.lighter(100 + int((1 - t) * 70));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(label + 4, 3, (w - label - 8) * t, h - 6), (h - 6) / 2, (h - 6) / 2);
    p.setPen(kInk);
    p.setFont(font(h * 0.72));
    p.drawText(QRectF(0, 0, label, h), Qt::AlignCenter, QString::number(rank));
  }
  return image;
}

QImage therapyBar(int frame, QSize size) {
  QImage image = blank(size, QColor(20, 34, 52));
  QPainter p(&image);
  begin(p);
  const double w = size.width(), h = size.height();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(34, 54, 78));
  p.drawRoundedRect(QRectF(2, 2, w - 4, h - 4), (w - 4) / 2, (w - 4) / 2);
  // Frame 0, or any frame outside 1..28, shows only the empty track.
  if (frame < 1 || frame > 28) return image;
  // The light climbs the bar frame by frame and leaves a soft trail below it.
  const double y = h - 4 - (h - 8) * frame / 28.0;
  QLinearGradient trail(0, y, 0, h);
  trail.setColorAt(0, QColor(76, 196, 200, 200));
  trail.setColorAt(1, QColor(14, 58, 110, 60));
  p.setBrush(trail);
  p.drawRoundedRect(QRectF(3, y, w - 6, h - 3 - y), (w - 6) / 2, (w - 6) / 2);
  // The glow's radius is 1.6 times the width, so it spreads past the track over the dark
  // background.
  QRadialGradient glow(QPointF(w / 2, y), w * 1.6);
  glow.setColorAt(0, QColor(255, 236, 170));
  glow.setColorAt(0.35, QColor(255, 205, 96, 180));
  glow.setColorAt(1, Qt::transparent);
  p.setBrush(glow);
  p.drawEllipse(QPointF(w / 2, y), w * 1.6, w * 1.6);
  return image;
}

QImage colourSheet(const QString& title, const QString& intro, const std::vector<QString>& names,
                   const std::vector<QString>& meanings, QSize size) {
  QImage image = blank(size);
  QPainter p(&image);
  begin(p);
  const double w = size.width(), h = size.height();
  QLinearGradient band(0, 0, w, 0);
  band.setColorAt(0, kDeep);
  band.setColorAt(1, kTeal);
  p.setPen(Qt::NoPen);
  p.setBrush(band);
  // A 70-pixel header band runs from the deep blue to teal, with the title on it.
  p.drawRect(QRectF(0, 0, w, 70));
  p.setPen(Qt::white);
  p.setFont(font(28));
  p.drawText(QRectF(30, 0, w - 60, 70), Qt::AlignVCenter | Qt::AlignLeft, title);
  p.setPen(kInk);
  p.setFont(font(16, false));
  p.drawText(QRectF(30, 82, w - 60, 50), Qt::AlignLeft | Qt::TextWordWrap, intro);
  // The space from y = 140 to 20 pixels above the bottom is always split into seven rows, however
  // many names are given.
  const double top = 140, row = (h - top - 20) / 7.0;
  // The names' column as wide as the longest name.
  p.setFont(font(19));
  double nameWidth = 0;
  // Names are measured in the same 19-pixel bold font they are drawn in, so meanings start 24
  // pixels after the widest name, which itself starts at x = 100.
  for (const QString& name : names)
    nameWidth = std::max<double>(nameWidth, p.fontMetrics().horizontalAdvance(name));
  const double meaningLeft = 100 + nameWidth + 24;
  // At most seven rows are drawn, fewer if there are fewer names. A name without a meaning leaves
  // the rest of its row empty.
  for (int k = 0; k < 7 && k < int(names.size()); ++k) {
    const double y = top + k * row;
    // The colour dot is 12 pixels shorter than the row, but never more than 48 pixels across.
    const double d = std::min(row - 12, 48.0);
    p.setPen(QPen(chakraColour(k + 1).darker(125), 1.5));
    p.setBrush(chakraColour(k + 1));
    p.drawEllipse(QRectF(34, y + (row - d) / 2, d, d));
    p.setPen(kInk);
    p.setFont(font(19));
    p.drawText(QRectF(100, y, nameWidth + 4, row), Qt::AlignVCenter | Qt::AlignLeft, names[k]);
    p.setFont(font(16, false));
    if (k < int(meanings.size()))
      p.drawText(QRectF(meaningLeft, y, w - meaningLeft - 30, row),
                 Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, meanings[k]);
    // Separator lines are drawn only between rows, not after the seventh.
    if (k < 6) {
      p.setPen(QPen(kQuiet, 1));
      p.drawLine(QPointF(30, y + row), QPointF(w - 30, y + row));
    }
  }
  frame(p, size);
  return image;
}

QImage editionBadge(QColor top, QColor bottom, QChar letter, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // The badge is square and starts transparent, so its rounded shape comes from the alpha channel.
  image.fill(Qt::transparent);
  QPainter p(&image);
  begin(p);
  const double s = size, r = 0.18 * s;
  QLinearGradient fill(0, 0, 0, s);
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(0.03 * s, 0.03 * s, 0.94 * s, 0.94 * s), r, r);
  // The same rings and warm wave as the program's own icon.
  const QPointF c(s / 2, s / 2);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, std::max(1.0, s * 0.045)));
  p.drawEllipse(c, s * 0.32, s * 0.32);
  // The inner ring and the corner letter are drawn only at 32 pixels and up.
  if (size >= 32) p.drawEllipse(c, s * 0.2, s * 0.2);
  QPainterPath wave;
  wave.moveTo(s * 0.14, s / 2);
  for (int i = 1; i <= 40; ++i) {
    const double x = s * 0.14 + s * 0.72 * i / 40.0;
    // 1.5 sine periods across 72 % of the width, with an amplitude of 0.11 of the size. The minus
    // makes the first hump rise.
    wave.lineTo(x, s / 2 - std::sin(i / 40.0 * 2 * M_PI * 1.5) * s * 0.11);
  }
  p.setPen(QPen(QColor(255, 205, 96), std::max(1.2, s * 0.06), Qt::SolidLine, Qt::RoundCap));
  p.drawPath(wave);
  if (size >= 32) {
    const double b = s * 0.36;
    const QRectF corner(s - b - 0.03 * s, s - b - 0.03 * s, b, b);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(corner);
    p.setPen(bottom.darker(130));
    p.setFont(font(b * 0.68));
    p.drawText(corner, Qt::AlignCenter, QString(letter));
  }
  return image;
}

QByteArray encodeJpeg(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // JPEG carries no alpha, so the image is converted to RGB32 first. It is saved at quality 92.
  image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", 92);
  return bytes;
}

QByteArray encodePng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // PNG keeps the alpha channel.
  image.save(&buffer, "PNG");
  return bytes;
}

namespace {

void put16(QByteArray& out, quint16 v) {
  char b[2];
  // The icon fields are written little-endian whatever the host's byte order.
  qToLittleEndian(v, b);
  out.append(b, 2);
}

void put32(QByteArray& out, quint32 v) {
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}

// One icon image: a bitmap header, the pixels bottom-up in BGRA and an all-clear mask (the alpha
// channel carries the shape).
QByteArray iconBitmap(const QImage& source) {
  // Converting to non-premultiplied ARGB32 stores straight alpha. The width is used as the height
  // too, so the image must be square.
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  const int n = image.width();
  QByteArray out;
  // A 40-byte bitmap header: width, height, 1 plane, 32 bits per pixel, no compression, pixel
  // bytes n·n·4, and zero resolution and palette fields.
  put32(out, 40);
  put32(out, quint32(n));
  // The height counts the colour rows plus the mask rows, so it is twice the width.
  put32(out, quint32(2 * n));  // colour and mask
  put16(out, 1);
  put16(out, 32);
  put32(out, 0);
  put32(out, quint32(n * n * 4));
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  // Rows are written from the bottom one up.
  for (int y = n - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
    // Each pixel is read as a native 32-bit value and written again by put32, so the host's byte
    // order never reaches the file.
    for (int x = 0; x < n; ++x) put32(out, row[x]);  // 0xAARRGGBB, little-endian: B G R A
  }
  // The mask has 1 bit per pixel, with each row padded to 4 bytes: n = 48 gives 8 bytes per row.
  // Zero bits mask nothing out.
  const int maskRow = ((n + 31) / 32) * 4;
  out.append(QByteArray(maskRow * n, '\0'));
  return out;
}

}  // namespace

QByteArray encodeIco(const std::vector<QImage>& sizes) {
  QByteArray header, data;
  // The directory: a reserved 0, type 1 for an icon, then the number of images.
  put16(header, 0);
  put16(header, 1);
  put16(header, quint16(sizes.size()));
  // The first image starts after the 6-byte header and 16 bytes per entry: three images start at
  // 54.
  quint32 offset = 6 + 16 * quint32(sizes.size());
  for (const QImage& image : sizes) {
    const QByteArray bitmap = iconBitmap(image);
    const int n = image.width();
    // Width and height take one byte each, where 0 stands for 256.
    header.append(char(n >= 256 ? 0 : n));
    header.append(char(n >= 256 ? 0 : n));
    header.append(char(0));
    header.append(char(0));
    put16(header, 1);
    put16(header, 32);
    // Each entry records its bitmap's size and offset, and the offset advances so the bitmaps
    // follow in the same order as the entries.
    put32(header, quint32(bitmap.size()));
    put32(header, offset);
    offset += quint32(bitmap.size());
    data.append(bitmap);
  }
  return header + data;
}

}  // namespace install
