// Lists on Qt. Two lists that stand side by side, a name in one and its value in the other, scroll
// as one whichever way the practitioner scrolls either of them, and a first row the program sets
// shows in both; a row too long for its list shows its whole text as a tooltip.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include "demo_form.h"
#include "toolkit_fixture.h"

namespace {

std::vector<std::string> numbered(const std::string& stem, int count) {
  std::vector<std::string> rows;
  for (int i = 1; i <= count; ++i) rows.push_back(stem + std::to_string(i));
  return rows;
}

// The row drawn at the top of a list.
int shownTop(QListWidget* list) {
  return list->indexAt(QPoint(2, 2)).row();
}

// One notch of the mouse wheel over a list, down (negative) or up.
void wheel(QListWidget* list, int notches) {
  const QPointF at(list->viewport()->width() / 2.0, list->viewport()->height() / 2.0);
  QWheelEvent event(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(list->viewport(), &event);
}

// Counts the changes of each list's first visible row.
struct TopChanges : ui::FormObserver {
  void formChanged(ui::Form&, ui::Prop) override {}
  void controlChanged(ui::Control& c, ui::Prop what) override {
    if (what == ui::Prop::TopIndex) ++count[c.Name()];
  }
  void controlAdded(ui::Control&) override {}
  std::map<std::string, int> count;
};

class PairedLists : public ToolkitTest {
 public:
  void SetUp() override {
    form.Seznam.SetItems(numbered("řádek ", 40));
    form.Hodnoty.SetItems(numbered("", 40));
    window = showActive(form);
    ASSERT_TRUE(window);
    names = window->findChild<QListWidget*>("Seznam");
    values = window->findChild<QListWidget*>("Hodnoty");
    ASSERT_TRUE(names && values);
  }

  // Both lists show `row` first, and the model says so of both.
  void expectBothAt(int row, const std::string& what) {
    // Rows just put in are laid out when the list is drawn next.
    QCoreApplication::processEvents();
    EXPECT_EQ(shownTop(names), row) << what;
    EXPECT_EQ(shownTop(values), row) << what;
    EXPECT_EQ(form.Seznam.TopIndex(), row) << what;
    EXPECT_EQ(form.Hodnoty.TopIndex(), row) << what;
  }

  demo::DemoForm form{toolkit.application()};
  QWidget* window = nullptr;
  QListWidget* names = nullptr;
  QListWidget* values = nullptr;
};

TEST_F(PairedLists, ScrollingEitherListMovesBoth) {
  struct Case {
    const char* what;
    std::function<void(PairedLists&)> scroll;
  };
  const Case cases[] = {
      {"wheel over the names", [](PairedLists& t) { wheel(t.names, -1); }},
      {"wheel over the values", [](PairedLists& t) { wheel(t.values, -2); }},
      {"keyboard in the values",
       [](PairedLists& t) {
         t.form.Hodnoty.SetFocus();
         QTest::keyClick(t.values, Qt::Key_PageDown);
         QTest::keyClick(t.values, Qt::Key_PageDown);
       }},
      {"keyboard to the end of the names",
       [](PairedLists& t) {
         t.form.Seznam.SetFocus();
         QTest::keyClick(t.names, Qt::Key_End);
       }},
      {"the names' bar a page on",
       [](PairedLists& t) {
         t.names->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
       }},
      {"the values' bar to its end",
       [](PairedLists& t) {
         t.values->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
       }},
  };
  for (const Case& c : cases) {
    c.scroll(*this);
    // The keyboard's choice of row reaches the model after the key.
    QCoreApplication::processEvents();
    const int top = shownTop(names);
    EXPECT_GT(top, 0) << c.what;
    expectBothAt(top, c.what);
    // Back to the top from the program's side: both lists follow the model.
    form.Seznam.SetItemIndex(-1);
    form.Hodnoty.SetItemIndex(-1);
    form.Hodnoty.SetTopIndex(0);
    expectBothAt(0, std::string(c.what) + ", back at the top");
  }
}

TEST_F(PairedLists, AScrollIsOneChangeOfEachListNeitherEchoedNorFoughtOver) {
  TopChanges changes;
  form.addObserver(&changes);
  wheel(names, -1);
  QCoreApplication::processEvents();
  form.removeObserver(&changes);
  EXPECT_EQ(changes.count, (std::map<std::string, int>{{"Hodnoty", 1}, {"Seznam", 1}}));
  EXPECT_EQ(names->verticalScrollBar()->value(), form.Seznam.TopIndex());
  EXPECT_EQ(values->verticalScrollBar()->value(), form.Hodnoty.TopIndex());
}

TEST_F(PairedLists, TheProgramsFirstRowShowsInBothAndARefillKeepsIt) {
  form.Hodnoty.SetTopIndex(7);
  expectBothAt(7, "set on the values");
  form.Seznam.SetItems(numbered("jméno ", 40));
  form.Hodnoty.SetItems(numbered("", 40));
  expectBothAt(7, "after a refill");
  // A row beyond the last one a full list can show first: both stop at the same row.
  form.Seznam.SetTopIndex(39);
  EXPECT_EQ(shownTop(names), shownTop(values));
  EXPECT_EQ(names->verticalScrollBar()->value(), names->verticalScrollBar()->maximum());
}

TEST_F(PairedLists, AChosenRowComesIntoViewBesideItsValue) {
  for (int row : {30, 2, 39}) {
    form.Seznam.SetItemIndex(row);
    const QRect shown = names->visualItemRect(names->item(row));
    EXPECT_TRUE(names->viewport()->rect().contains(shown)) << row;
    EXPECT_EQ(shownTop(values), shownTop(names)) << row;
    EXPECT_EQ(form.Hodnoty.TopIndex(), shownTop(names)) << row;
    EXPECT_EQ(form.Seznam.TopIndex(), shownTop(names)) << row;
  }
}

class CutRows : public ToolkitTest {
 protected:
  void SetUp() override {
    window = showActive(form);
    ASSERT_TRUE(window);
    list = window->findChild<QListWidget*>("Seznam");
    ASSERT_TRUE(list);
  }

  // The tooltip of each row, "" for none.
  std::vector<std::string> tips() const {
    std::vector<std::string> shown;
    for (int i = 0; i < list->count(); ++i) shown.push_back(list->item(i)->toolTip().toStdString());
    return shown;
  }

  demo::DemoForm form{toolkit.application()};
  QWidget* window = nullptr;
  QListWidget* list = nullptr;
};

TEST_F(CutRows, ARowTooLongForItsListShowsItsWholeTextAsATooltip) {
  const std::string longName = "Vitamin C (kyselina askorbová), Australské květové esence";
  const std::string separator(80, '_');
  form.Seznam.SetItems({"Zinek", longName, separator});
  EXPECT_EQ(tips(), (std::vector<std::string>{"", longName, ""}));

  // What the practitioner sees when resting the mouse on the row.
  const QPoint at = list->visualItemRect(list->item(1)).center();
  QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
  QApplication::sendEvent(list->viewport(), &help);
  EXPECT_EQ(QToolTip::text().toStdString(), longName);
  QToolTip::hideText();

  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> tips;
  };
  const Step steps[] = {
      {"wide enough", [&] { form.Seznam.SetWidth(form.ClientWidth() - form.Seznam.Left()); }, {"", "", ""}},
      {"narrow again", [&] { form.Seznam.SetWidth(200); }, {"", longName, ""}},
      {"too narrow for the short row", [&] { form.Seznam.SetWidth(30); }, {"Zinek", longName, ""}},
      {"a larger font",
       [&] {
         form.Seznam.SetWidth(200);
         form.Seznam.SetItems({"Zinek", "Hořčík a vápník", "Selen"});
         form.Seznam.SetFontSize(26);
       },
       {"", "Hořčík a vápník", ""}},
  };
  for (const Step& s : steps) {
    s.change();
    EXPECT_EQ(tips(), s.tips) << s.what;
  }
}

}  // namespace
