#include "qt/resources/built_in_pictures.h"

#include <QByteArray>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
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

// A picture as draw_pictures.py writes it: compressed, its width and height, then its rows of
// premultiplied ARGB. Its pixels are ready to show: reading a PNG would first load the image
// decoders, which costs the start-up several milliseconds.
QPixmap readPicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray raw = qUncompress(file.readAll());
  if (raw.size() < 8) return {};
  const auto* bytes = reinterpret_cast<const uchar*>(raw.constData());
  const quint32 w = qFromBigEndian<quint32>(bytes), h = qFromBigEndian<quint32>(bytes + 4);
  if (w == 0 || h == 0 || w > 4096 || h > 4096 || quint64(raw.size()) != 8 + quint64(w) * h * 4) return {};
  QImage image(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
  const uchar* from = bytes + 8;
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x, from += 4) row[x] = qFromBigEndian<quint32>(from);
  }
  // The pixmap takes the image's pixels over as they are.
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
    if (read.isNull()) read = readPicture(QStringLiteral(":/pictures/icon-%1.argb.z").arg(drawn));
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
  const QString path = QStringLiteral(":/pictures/%1.%2.argb.z")
                           .arg(QString::fromStdString(form), QString::fromStdString(control));
  return QFile::exists(path) ? readPicture(path) : QPixmap();
}

QIcon programIcon() {
  registerPictures();
  static const QIcon icon(new ProgramIconEngine);
  return icon;
}

}  // namespace qtbind
