// Drives Qt's modal dialogs in tests: each one that opens is handed over from inside its own loop.
#pragma once

#include <functional>
#include <utility>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class ModalHandler {
 public:
  explicit ModalHandler(std::function<void(QWidget*)> handle) : handle_(std::move(handle)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal && modal->isVisible() && modal != last_) {
        last_ = modal;
        handle_(modal);
      }
    });
    timer_.start(5);
  }

 private:
  std::function<void(QWidget*)> handle_;
  QTimer timer_;
  // Cleared when the dialog goes: the next one may be built at the same address.
  QPointer<QWidget> last_;
};
