// The application on the real event loop: pending events, exec() and its end, window lifetimes.
#include <QApplication>
#include <QLineEdit>

#include "demo_form.h"
#include "toolkit_fixture.h"

namespace {

using QtApplicationTest = ToolkitTest;

TEST_F(QtApplicationTest, ProcessMessagesHandlesPendingEventsAndReturnsWhenIdle) {
  bool ran = false;
  QMetaObject::invokeMethod(
      qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
  toolkit.application().ProcessMessages();
  EXPECT_TRUE(ran);
  // With nothing pending each call waits a moment and returns; it would hang the test otherwise.
  for (int i = 0; i < 3; ++i) toolkit.application().ProcessMessages();
}

TEST_F(QtApplicationTest, ExecRunsUntilTheProgramTerminates) {
  struct Case {
    const char* what;
    void (*end)(demo::DemoForm&);
  };
  const Case cases[] = {
      {"Terminate", [](demo::DemoForm& f) { f.app().Terminate(); }},
      {"main form closed", [](demo::DemoForm& f) { f.Close(); }},
  };
  for (const auto& c : cases) {
    qtbind::QtToolkit tk(argc, argv, {&dialogs, &shell});
    demo::DemoForm form(tk.application());
    form.Show();
    form.Hodiny.OnTimer = [&form, &c] {
      if (++form.ticks == 2) c.end(form);
    };
    form.Hodiny.SetEnabled(true);
    EXPECT_EQ(tk.exec(), 0) << c.what;
    EXPECT_EQ(form.ticks, 2) << c.what;
  }
}

TEST_F(QtApplicationTest, ExecReturnsAtOnceWhenTerminatedBefore) {
  demo::DemoForm form(toolkit.application());
  form.Show();
  toolkit.application().Terminate();
  EXPECT_EQ(toolkit.exec(), 0);
}

TEST_F(QtApplicationTest, RestoreUnminimisesTheMainWindow) {
  demo::DemoForm form(toolkit.application());
  QWidget* window = showActive(form);
  ASSERT_TRUE(window);
  window->showMinimized();
  ASSERT_TRUE(window->isMinimized());
  toolkit.application().Restore();
  EXPECT_FALSE(window->isMinimized());
  EXPECT_TRUE(window->isVisible());
}

TEST_F(QtApplicationTest, EveryFormHasAWindowThatGoesWithIt) {
  demo::DemoForm main(toolkit.application());
  {
    ui::Form second(toolkit.application(), "Form2");
    auto& field = second.add<ui::Edit>("Pole");
    QWidget* window = showActive(second);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->objectName(), "Form2");
    auto* edit = window->findChild<QLineEdit*>("Pole");
    ASSERT_TRUE(edit);
    field.SetFocus();
    EXPECT_TRUE(edit->hasFocus());
  }
  // Events that reach the window of a form that has gone touch nothing; the next turn of the
  // program's loop removes the window.
  QCoreApplication::processEvents();
  toolkit.application().ProcessMessages();
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "Form2");
  EXPECT_TRUE(toolkit.window(main));
}

}  // namespace
