#include "qt/toolkit.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "qt/form_window.h"

namespace qtbind {

namespace {

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
  if (QApplication::instance()) return nullptr;
  return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

QtToolkit::QtToolkit(int& argc, char** argv, QtToolkitOptions options)
    : ownApp_(makeApplication(argc, argv)),
      dialogs_(&app_),
      random_(clock_),
      app_(ui::Services{options.dialogs ? options.dialogs : &dialogs_,
                        options.shell ? options.shell : &shell_, &clock_, &random_, &screen_}) {
  // One look on every desktop: the forms carry fixed Windows colours, which a dark desktop theme
  // would clash with.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
    QApplication::setStyle(fusion);
    QApplication::setPalette(fusion->standardPalette());
  }
  // The program ends when the model says so (its main form closed), not when windows hide.
  QApplication::setQuitOnLastWindowClosed(false);
}

QtToolkit::~QtToolkit() = default;

QWidget* QtToolkit::window(const ui::Form& form) {
  FormWindow* window = app_.windowOf(form);
  if (window) window->realize();
  return window;
}

}  // namespace qtbind
