// Exit checks on the real widgets: a field that refuses its text keeps the keyboard focus, also
// when the field the user goes to refuses its own text.
#include <string>
#include <vector>

#include <QLineEdit>

#include "toolkit_fixture.h"
#include "ui/form.h"

namespace {

// A day and a month that refuse any text but two digits, their placeholder "88" too.
struct DateForm : ui::Form {
  explicit DateForm(ui::Application& app) : ui::Form(app, "Datum") {
    int left = 10;
    // The two fields stand side by side, 60 px wide, at left 10 and 90, and each starts with the
    // refused "88".
    for (ui::Edit* field : {&Den, &Mesic}) {
      field->SetBounds(left, 10, 60, 22);
      left += 80;
      field->SetText("88");
      field->OnExit = [this, field] {
        const std::string& t = field->Text();
        // Only a first digit of 0 or 1 followed by any digit passes; "88", an empty text and
        // longer texts are all refused.
        if (t.size() == 2 && t[0] >= '0' && t[0] <= '1' && t[1] >= '0' && t[1] <= '9') return;
        // On a refusal the field shows one message, resets its text to "88" and takes the focus
        // back.
        this->app().dialogs().message("wrong " + field->Name());
        field->SetText("88");
        field->SetFocus();
      };
    }
  }
  ui::Edit& Den = add<ui::Edit>("Den");
  ui::Edit& Mesic = add<ui::Edit>("Mesic");
};

class RefusingFields : public ToolkitTest {
 protected:
  void SetUp() override {
    window = showActive(form);
    ASSERT_TRUE(window);
    den = window->findChild<QLineEdit*>("Den");
    mesic = window->findChild<QLineEdit*>("Mesic");
    ASSERT_TRUE(den && mesic);
  }

  // form is built from the base fixture's toolkit, which exists before this member is initialised.
  DateForm form{toolkit.application()};
  QWidget* window = nullptr;
  QLineEdit* den = nullptr;
  QLineEdit* mesic = nullptr;
};

TEST_F(RefusingFields, LeavingAnEmptiedDayForTheMonthShowsOneMessageAndStaysInTheDay) {
  struct Case {
    const char* what;
    void (*leave)(QLineEdit* den, QLineEdit* mesic);
  };
  const Case cases[] = {
      {"click on the month", [](QLineEdit*, QLineEdit* m) { QTest::mouseClick(m, Qt::LeftButton); }},
      {"Tab", [](QLineEdit* d, QLineEdit*) { QTest::keyClick(d, Qt::Key_Tab); }},
  };
  for (const Case& c : cases) {
    QTest::mouseClick(den, Qt::LeftButton);
    ASSERT_TRUE(form.Den.Focused()) << c.what;
    den->selectAll();
    QTest::keyClick(den, Qt::Key_Delete);
    ASSERT_EQ(form.Den.Text(), "") << c.what;
    // Clears any earlier messages, so only what leaving the day produces is checked.
    dialogs.takeLog();
    c.leave(den, mesic);
    // Exactly one message: the month's own refused "88" must not raise a second one, because the
    // focus never stays in the month.
    EXPECT_EQ(dialogs.takeLog(), std::vector<std::string>{"wrong Den"}) << c.what;
    EXPECT_TRUE(form.Den.Focused()) << c.what;
    EXPECT_TRUE(den->hasFocus()) << c.what;
    // The day's refused empty text is replaced by "88", and the month keeps its text.
    EXPECT_EQ(den->text(), "88") << c.what;
    EXPECT_EQ(mesic->text(), "88") << c.what;
  }
}

TEST_F(RefusingFields, AGoodDayLetsTheTabGoToTheMonth) {
  QTest::mouseClick(den, Qt::LeftButton);
  den->selectAll();
  QTest::keyClicks(den, "12");
  QTest::keyClick(den, Qt::Key_Tab);
  // "12" passes the day's check, so leaving raises no message and the focus reaches the month.
  EXPECT_TRUE(dialogs.takeLog().empty());
  EXPECT_TRUE(form.Mesic.Focused());
  EXPECT_TRUE(mesic->hasFocus());
}

}  // namespace
