#include "qt/resources/built_in_pictures.h"

#include <QByteArray>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QString>
#include <QtEndian>
#include <map>

// The resources live in a static library, whose registration the linker would otherwise drop.
// Outside any namespace, as the registration function is declared where this is called.
static void registerPictures() {
  static bool done = false;
  if (done) return;
  done = true;
  Q_INIT_RESOURCE(pictures);
}

namespace qtbind {

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// A picture as draw_pictures.py writes it: its width and height, then its rows of premultiplied
// RGBA. Its pixels are ready to show: reading a PNG would first load the image decoders, which
// costs the start-up several milliseconds.
QPixmap readPicture(const QString& path) {
  const QResource resource(path);
  if (!resource.isValid()) return {};
  const QByteArray raw = resource.uncompressedData();
  if (raw.size() < 8) return {};
  const auto* bytes = reinterpret_cast<const uchar*>(raw.constData());
  const quint32 w = qFromBigEndian<quint32>(bytes), h = qFromBigEndian<quint32>(bytes + 4);
  if (w == 0 || h == 0 || w > 4096 || h > 4096 || quint64(raw.size()) != 8 + quint64(w) * h * 4) return {};
  // Converted into an image of its own (the bytes go with this function), in the layout pixmaps
  // draw from, which the pixmap then takes over.
  QImage image = QImage(bytes + 8, int(w), int(h), int(w) * 4, QImage::Format_RGBA8888_Premultiplied)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

// Draws the icon from the size drawn for it, read when a size is first asked for: every window
// carries the icon, but few of them are ever shown, and reading all sizes at once costs the
// start-up more than the rest of the icon's life.
class ProgramIconEngine : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    int drawn = kIconSizes[std::size(kIconSizes) - 1];
    for (int s : kIconSizes)
      if (s >= size.width() && s >= size.height()) {
        drawn = s;
        break;
      }
    QPixmap& read = read_[drawn];
    if (read.isNull()) read = readPicture(QStringLiteral(":/pictures/icon-%1.rgba").arg(drawn));
    if (read.size() == size || read.isNull()) return read;
    return read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int s : kIconSizes) sizes << QSize(s, s);
    return sizes;
  }
  QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
  QString key() const override { return QStringLiteral("ProgramIconEngine"); }

 private:
  std::map<int, QPixmap> read_;
};

}  // namespace

QPixmap builtInPicture(const std::string& form, const std::string& control) {
  registerPictures();
  const QString path = QStringLiteral(":/pictures/%1.%2.rgba")
                           .arg(QString::fromStdString(form), QString::fromStdString(control));
  return readPicture(path);
}

QIcon programIcon() {
  registerPictures();
  static const QIcon icon(new ProgramIconEngine);
  return icon;
}

}  // namespace qtbind
