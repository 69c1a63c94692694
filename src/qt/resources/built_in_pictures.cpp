#include "qt/resources/built_in_pictures.h"

#include <QFile>
#include <QString>

// The resources live in a static library, whose registration the linker would otherwise drop.
// Outside any namespace, as the registration function is declared where this is called.
static void registerPictures() {
  static bool done = false;
  if (done) return;
  done = true;
  Q_INIT_RESOURCE(pictures);
}

namespace qtbind {

QPixmap builtInPicture(const std::string& form, const std::string& control) {
  registerPictures();
  const QString path = QStringLiteral(":/pictures/%1.%2.png")
                           .arg(QString::fromStdString(form), QString::fromStdString(control));
  return QFile::exists(path) ? QPixmap(path) : QPixmap();
}

QIcon programIcon() {
  registerPictures();
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/pictures/icon-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace qtbind
