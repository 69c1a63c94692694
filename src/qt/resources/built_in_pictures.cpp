#include "qt/resources/built_in_pictures.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QString>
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
    if (read.isNull()) read.load(QStringLiteral(":/pictures/icon-%1.png").arg(drawn));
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
  const QString path = QStringLiteral(":/pictures/%1.%2.png")
                           .arg(QString::fromStdString(form), QString::fromStdString(control));
  return QFile::exists(path) ? QPixmap(path) : QPixmap();
}

QIcon programIcon() {
  registerPictures();
  static const QIcon icon(new ProgramIconEngine);
  return icon;
}

}  // namespace qtbind
