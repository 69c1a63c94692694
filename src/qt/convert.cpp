#include "qt/convert.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

#include "qt/legibility.h"

namespace qtbind {

namespace {

// A disabled glass button: a grey face whose caption still reads (3:1 on the face around it).
const QColor kDisabledFace(0x90, 0x90, 0x90);
const QColor kDisabledText(0x3c, 0x3c, 0x3c);

// Windows system colour indices and the palette roles that play their part in Qt.
std::optional<QPalette::ColorRole> systemRole(int index) {
  switch (index) {
    case 0:   // scroll bar
    case 1:   // desktop
    case 4:   // menu
    case 15:  // button face
      return QPalette::Window;
    case 5:  // window
      return QPalette::Base;
    case 6:   // window frame
    case 21:  // 3D dark shadow
      return QPalette::Shadow;
    case 7:  // menu text
    case 8:  // window text
      return QPalette::WindowText;
    case 13:
      return QPalette::Highlight;
    case 14:
      return QPalette::HighlightedText;
    case 16:  // button shadow
      return QPalette::Dark;
    case 17:  // grey text
      return QPalette::PlaceholderText;
    case 18:
      return QPalette::ButtonText;
    case 20:  // button highlight
      return QPalette::Light;
    case 22:  // 3D light
      return QPalette::Midlight;
    case 23:
      return QPalette::ToolTipText;
    case 24:
      return QPalette::ToolTipBase;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<QColor> toQColor(ui::Color c) {
  const auto v = static_cast<std::uint32_t>(c);
  if ((v & 0xFF000000u) == 0) return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
  if ((v & 0xFFFFFF00u) == 0x80000000u) {
    if (auto role = systemRole(int(v & 0xFF)))
      return QGuiApplication::palette().color(QPalette::Active, *role);
  }
  return std::nullopt;
}

int fontPixelSize(int points) {
  return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

QFont makeFont(const std::string& family, int points) {
  QStringList families{qs(family)};
  // Metric-alike and common sans faces first, so that captions fit the designed sizes.
  for (const char* f : {"Tahoma", "Liberation Sans", "Arial", "DejaVu Sans"})
    if (!families.contains(QString::fromLatin1(f), Qt::CaseInsensitive)) families << QString::fromLatin1(f);
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(fontPixelSize(points));
  return font;
}

QString qtFileFilter(const std::string& windowsFilter) {
  const QStringList parts = qs(windowsFilter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString name = parts[i].trimmed();
    QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
    if (name.isEmpty() && patterns.isEmpty()) continue;
    QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (auto& p : list) p = p.trimmed();
    if (list.isEmpty()) list << QStringLiteral("*");
    // Qt reads "*.*" as names with a dot; Windows means every file.
    for (auto& p : list)
      if (p == QLatin1String("*.*")) p = QStringLiteral("*");
    filters << (name.isEmpty() ? list.join(QLatin1Char(' ')) : name) + QStringLiteral(" (") +
                   list.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

QString labelText(const std::string& caption) {
  const QString in = buttonText(caption);
  QString out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == QLatin1Char('&')) {
      if (i + 1 < in.size() && in[i + 1] == QLatin1Char('&')) {
        out += QLatin1Char('&');
        ++i;
      }
      continue;
    }
    out += in[i];
  }
  return out;
}

QString buttonText(const std::string& caption) {
  QString t = qs(caption);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

QString memoText(const std::vector<std::string>& lines) {
  QStringList list;
  for (const auto& l : lines) list << qs(l);
  return list.join(QLatin1Char('\n'));
}

std::vector<std::string> memoLines(const QString& text) {
  QStringList parts = text.split(QLatin1Char('\n'));
  if (parts.back().isEmpty()) parts.removeLast();
  std::vector<std::string> lines;
  lines.reserve(parts.size());
  for (const auto& p : parts) lines.push_back(p.toStdString());
  return lines;
}

GlassLook glassLook(ui::Color glow, ui::Color fontColor) {
  const QColor base = toQColor(glow).value_or(QColor(0x4f, 0x74, 0x96));
  return {base,
          toQColor(fontColor).value_or(readableOn(Qt::black, base)),
          base.darker(150),
          base.lighter(170),
          kDisabledFace,
          kDisabledText,
          QColor(0x70, 0x70, 0x70)};
}

QSize captionRoom(const QSize& size, bool glass) {
  // The text is centred on the button, so the line may reach into the vertical padding but not
  // over the frame; the pressed look moves it by a pixel.
  const int frame = glass ? kGlassBorder : 2;
  const int padding = glass ? kGlassPadding : 2;
  return QSize(std::max(0, size.width() - 2 * (frame + padding)), std::max(0, size.height() - 2 * frame));
}

}  // namespace qtbind
