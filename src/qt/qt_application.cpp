#include "qt/qt_application.h"

#include <algorithm>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>

#include "qt/form_window.h"

namespace qtbind {

QtApplication::QtApplication(ui::Services services) : ui::Application(services) {}

QtApplication::~QtApplication() {
  windows_.clear();
  timers_.clear();
}

void QtApplication::formAdded(ui::Form& form) {
  windows_.push_back(std::make_unique<FormWindow>(form));
}

void QtApplication::formRemoved(ui::Form& form) {
  std::erase_if(windows_, [&form](const std::unique_ptr<FormWindow>& w) {
    if (w->form() != &form) return false;
    w->detach();
    return true;
  });
}

FormWindow* QtApplication::windowOf(const ui::Form& form) {
  for (auto& w : windows_)
    if (w->form() == &form) return w.get();
  return nullptr;
}

void QtApplication::ProcessMessages() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher) return;
  if (dispatcher->processEvents(QEventLoop::AllEvents)) return;
  // Nothing was pending: sleep until an event comes, but a precise 1 ms timer wakes us at the
  // latest, so a handler that waits in a loop neither spins nor hangs.
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  wake.start(1);
  dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtApplication::Restore() {
  // The wait helper calls this on every turn of its loop: a program that is not minimised is left
  // exactly as it is, or its main window would keep pushing itself in front of the others.
  bool restored = false;
  for (auto& w : windows_) {
    if (!w->attached() || !w->form()->Visible() || !w->isMinimized()) continue;
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    restored = true;
  }
  if (!restored) return;
  if (FormWindow* front = activeWindow()) {
    front->raise();
    front->activateWindow();
  }
}

void QtApplication::Terminate() {
  ui::Application::Terminate();
  // Outside the loop exit() would only make the next modal dialog return at once.
  if (running_) QCoreApplication::exit(0);
}

int QtApplication::exec() {
  // Terminated before the loop ran (during start-up, say): nothing to run.
  if (Terminated()) return 0;
  running_ = true;
  const int code = QApplication::exec();
  running_ = false;
  return code;
}

void QtApplication::timerChanged(ui::Timer& timer) {
  auto& qtimer = timers_[&timer];
  if (!qtimer) {
    qtimer = std::make_unique<QTimer>();
    QObject::connect(qtimer.get(), &QTimer::timeout, qtimer.get(), [this, &timer] { tick(timer); });
  }
  // As with the toolkit's timers, enabling or a new interval starts the period afresh.
  if (timer.Enabled() && timer.Interval() > 0)
    qtimer->start(timer.Interval());
  else
    qtimer->stop();
}

void QtApplication::timerRemoved(ui::Timer& timer) {
  timers_.erase(&timer);
}

void QtApplication::tick(ui::Timer& timer) {
  if (Terminated()) return;
  try {
    fireTimer(timer);
  } catch (const ui::ScriptFailure& failure) {
    qWarning("%s", failure.what.c_str());
  }
}

}  // namespace qtbind
