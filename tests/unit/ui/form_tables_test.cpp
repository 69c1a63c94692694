/*
 * Tests the table-driven helpers that set up a form. FormBuilder places controls with their first
 * state, wire connects rows of control name, member and event to handlers, and applyTexts fills
 * captions, texts and items through a numbered text lookup. ValueTable answers named module values
 * as text, and every control kind offers generic text, value, property and handler access. Okno
 * builds one control of each kind and wires each handler to a member that appends its own name to
 * log, so a test reads from that list which handlers ran. A bad row throws std::logic_error naming
 * the form and the control.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sys/datetime.h"
#include "sys/temp_root.h"
#include "ui/form_builder.h"
#include "ui/form_tables.h"
#include "ui/headless.h"
#include "ui/user_actions.h"

namespace {

using Lines = std::vector<std::string>;

// A window with one control of each kind that has handlers, wired by one table.
class Okno : public ui::Form {
 public:
  // Form7 is the name each error message below begins with.
  explicit Okno(ui::Application& app) : ui::Form(app, "Form7") {
    ui::FormBuilder b(*this);
    b.glass("Ulozit", {8, 8, 80, 25});
    b.label("Popis", {8, 40, 80, 17});
    b.add<ui::Edit>("Jmeno", {8, 60, 120, 20});
    b.add<ui::Memo>("Poznamka", {8, 84, 120, 40});
    b.add<ui::ListBox>("Seznam", {8, 128, 120, 60}).SetItems({"a", "b"});
    b.radio("Volba", {140, 8, 100, 60}, {"x", "y", "z"}, 1);
    // The arguments are position, minimum and maximum, in the order the Citlivost case shows,
    // where 500 is cut to its maximum of 120.
    b.scroll("Posuvnik", {140, 72, 100, 17}, 0, 0, 10);
    b.add<ui::CheckBox>("Zatrzitko", {140, 92, 100, 17});
    b.timer("Hodiny", 100);
    // A row without an event takes the control's own kind of event: the timer's row fires on ticks
    // and the scroll bar's row fires on scrolling. Edits, memos and the form must name their
    // event, as the error cases require, and one control may have one row for each event.
    ui::wire(*this, {
                        {"Ulozit", &Okno::UlozitClick},
                        {"Popis", &Okno::PopisClick},
                        {"Jmeno", &Okno::JmenoChange, ui::Event::Change},
                        {"Jmeno", &Okno::JmenoExit, ui::Event::Exit},
                        {"Jmeno", &Okno::JmenoEnter, ui::Event::EnterKey},
                        {"Poznamka", &Okno::PoznamkaChange, ui::Event::Change},
                        {"Seznam", &Okno::SeznamClick},
                        {"Volba", &Okno::VolbaClick},
                        {"Posuvnik", &Okno::PosuvnikChange},
                        {"Zatrzitko", &Okno::ZatrzitkoClick},
                        {"Hodiny", &Okno::HodinyTimer},
                        {"", &Okno::FormShow, ui::Event::Show},
                        {"", &Okno::FormClose, ui::Event::Close},
                        {"", &Okno::FormResize, ui::Event::Resize},
                    });
  }

  // Each handler appends its own name, so a test compares the whole sequence; the tests clear it
  // before they act.
  Lines log;

  void UlozitClick() { log.push_back("UlozitClick"); }
  void PopisClick() { log.push_back("PopisClick"); }
  void JmenoChange() { log.push_back("JmenoChange"); }
  void JmenoExit() { log.push_back("JmenoExit"); }
  void JmenoEnter() { log.push_back("JmenoEnter"); }
  void PoznamkaChange() { log.push_back("PoznamkaChange"); }
  void SeznamClick() { log.push_back("SeznamClick"); }
  void VolbaClick() { log.push_back("VolbaClick"); }
  void PosuvnikChange() { log.push_back("PosuvnikChange"); }
  void ZatrzitkoClick() { log.push_back("ZatrzitkoClick"); }
  void HodinyTimer() { log.push_back("HodinyTimer"); }
  void FormShow() { log.push_back("FormShow"); }
  void FormClose() { log.push_back("FormClose"); }
  void FormResize() { log.push_back("FormResize"); }
};

// Members are built in the order they are declared, so tk exists before Okno is built from tk.app.
struct FormTablesTest : ::testing::Test {
  sys::TempDataRoot root;
  ui::HeadlessToolkit tk;
  Okno form{tk.app};
};

// A trailing panel pointer makes that panel the parent; without it the parent is null.
TEST_F(FormTablesTest, BuilderPlacesControlsWithTheirState) {
  ui::FormBuilder b(form);
  auto& panel = b.add<ui::Panel>("Panel1", {300, 10, 200, 100});
  auto& caption = b.label("Nadpis", {4, 4, 60, 17}, "Výsledky", &panel);
  auto& shown = b.display("Vysledek", {4, 24, 60, 20}, &panel);
  auto& client = b.clientField("Rok", {10, 200, 38, 18}, "8888");
  auto& sensitivity = b.scroll("Citlivost", {10, 220, 180, 18}, 500, 10, 120, &panel);
  // An empty list of items leaves nothing chosen (-1); the last argument is the column count.
  auto& none = b.radio("Prazdna", {10, 240, 90, 40}, {}, 3);
  auto& mark = b.mark("UlozenoOK", {150, 110, 20, 18}, &panel);
  auto& helper = b.hidden<ui::Button>("Pomocnik", &panel);
  auto& timer = b.timer("Odklad", 4000);

  EXPECT_EQ(caption.Parent(), &panel);
  EXPECT_EQ((std::vector<int>{caption.Left(), caption.Top(), caption.Width(), caption.Height()}),
            (std::vector<int>{4, 4, 60, 17}));
  EXPECT_EQ(caption.Caption(), "Výsledky");
  EXPECT_TRUE(form.get<ui::Button>("Ulozit").Glass());
  EXPECT_TRUE(shown.ReadOnly());
  EXPECT_EQ(client.Parent(), nullptr);
  EXPECT_EQ(client.Text(), "8888");
  EXPECT_FALSE(client.Enabled());
  EXPECT_EQ(sensitivity.Position(), 120) << "limited to the range";
  const auto& chosen = form.get<ui::RadioGroup>("Volba");
  EXPECT_EQ(chosen.ItemIndex(), 0) << "with items, the first is chosen";
  EXPECT_EQ(none.ItemIndex(), -1);
  EXPECT_EQ(none.Columns(), 3);
  EXPECT_FALSE(mark.Enabled());
  EXPECT_EQ(mark.Parent(), &panel);
  EXPECT_FALSE(helper.Visible());
  EXPECT_EQ(timer.Interval(), 4000);
  EXPECT_FALSE(timer.Enabled()) << "timers wait until the program starts them";
  // Nadpis already exists inside the panel, and this label has no parent, so names must be unique
  // across the whole form, not only within one parent.
  EXPECT_THROW(b.label("Nadpis", {0, 0, 1, 1}), std::logic_error) << "names are unique";
}

TEST_F(FormTablesTest, WiredRowsRunTheirMemberForEachKindAndEvent) {
  struct Case {
    const char* action;
    std::function<void(Okno&, ui::HeadlessToolkit&)> act;
    Lines logged;
  };
  const std::vector<Case> cases = {
      {"show", [](Okno& f, auto&) { f.Show(); }, {"FormShow"}},
      {"click button", [](Okno& f, auto&) { ui::userClick(f.get("Ulozit")); }, {"UlozitClick"}},
      {"click label", [](Okno& f, auto&) { ui::userClick(f.get("Popis")); }, {"PopisClick"}},
      {"type edit", [](Okno& f, auto&) { ui::userType(f.get("Jmeno"), "Jan"); }, {"JmenoChange"}},
      {"enter edit", [](Okno& f, auto&) { ui::userEnterKey(f.get("Jmeno")); }, {"JmenoEnter"}},
      {"leave edit", [](Okno& f, auto&) { ui::userLeave(f.get("Jmeno")); }, {"JmenoExit"}},
      {"type memo", [](Okno& f, auto&) { ui::userType(f.get("Poznamka"), "a\nb"); }, {"PoznamkaChange"}},
      {"row of list", [](Okno& f, auto&) { ui::userClickItem(f.get("Seznam"), 1); }, {"SeznamClick"}},
      {"item of radio", [](Okno& f, auto&) { ui::userClickItem(f.get("Volba"), 2); }, {"VolbaClick"}},
      {"scroll", [](Okno& f, auto&) { ui::userScroll(f.get("Posuvnik"), 4); }, {"PosuvnikChange"}},
      {"check", [](Okno& f, auto&) { ui::userClick(f.get("Zatrzitko")); }, {"ZatrzitkoClick"}},
      {"timer",
       [](Okno& f, ui::HeadlessToolkit& tk) {
         // With an interval of 100, advancing by 250 gives two ticks, at 100 and at 200; switching
         // the timer off again keeps later cases free of ticks.
         f.get("Hodiny").SetEnabled(true);
         tk.app.advance(250);
         f.get("Hodiny").SetEnabled(false);
       },
       {"HodinyTimer", "HodinyTimer"}},
      {"resize", [](Okno& f, auto&) { f.SetClientSize(700, 500); }, {"FormResize"}},
      {"close", [](Okno& f, auto&) { f.Close(); }, {"FormClose"}},
  };
  // The cases share one form. show comes first because user actions are refused on a hidden form,
  // and close comes last.
  for (const Case& c : cases) {
    form.log.clear();
    c.act(form, tk);
    EXPECT_EQ(form.log, c.logged) << c.action;
  }
}

// Each bad row must throw std::logic_error with exactly this message; a row that is accepted
// counts as a failure.
TEST_F(FormTablesTest, WrongHandlerRowsThrowNamingFormAndControl) {
  // Plain fields, the row made in the loop: rows with strings copied out of a table draw false
  // "may be used uninitialized" warnings from GCC 12 in a Release build.
  struct Case {
    const char* control;
    void (Okno::*method)();
    std::optional<ui::Event> event;
    const char* message;
  };
  const Case cases[] = {
      {"Smazat", &Okno::UlozitClick, std::nullopt, "Form7.Smazat: no such control"},
      {"Hodiny", &Okno::UlozitClick, ui::Event::Click, "Form7.Hodiny has no Click event"},
      {"Popis", &Okno::UlozitClick, ui::Event::Change, "Form7.Popis has no Change event"},
      {"Popis", &Okno::UlozitClick, ui::Event::Exit, "Form7.Popis has no Exit event"},
      {"Ulozit", &Okno::UlozitClick, ui::Event::EnterKey, "Form7.Ulozit has no EnterKey event"},
      {"Poznamka", &Okno::UlozitClick, ui::Event::Timer, "Form7.Poznamka has no Timer event"},
      {"Ulozit", &Okno::UlozitClick, ui::Event::Close, "Form7.Ulozit has no Close event"},
      {"Jmeno", &Okno::UlozitClick, std::nullopt, "Form7.Jmeno: a row for an edit or memo names its event"},
      {"", &Okno::UlozitClick, std::nullopt, "Form7: a row for the form names its event"},
      {"", &Okno::UlozitClick, ui::Event::Click, "Form7 has no Click event"},
      {"Ulozit", nullptr, std::nullopt, "Form7.Ulozit has no handler"},
  };
  for (const Case& c : cases) {
    try {
      ui::wire(form, {ui::HandlerRow<Okno>{c.control, c.method, c.event}});
      ADD_FAILURE() << c.message;
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // A failed row leaves the handler that was there.
  form.Show();
  // The user click needs a shown form; clearing the log drops FormShow so that only the click is
  // compared.
  form.log.clear();
  ui::userClick(form.get("Ulozit"));
  EXPECT_EQ(form.log, Lines{"UlozitClick"});
}

TEST_F(FormTablesTest, TextTableSetsMainTextsItemsAndTheCaption) {
  // Records every number asked for, so the order of lookups can be checked.
  std::vector<int> asked;
  const ui::TextLookup lookup = [&asked](int n) {
    asked.push_back(n);
    return "t" + std::to_string(n);
  };
  form.get<ui::RadioGroup>("Volba").SetItemIndex(2);
  form.log.clear();
  // The row with an empty name sets the form's own caption; an itemTexts row replaces a control's
  // items with one lookup per number, and a number may repeat.
  ui::applyTexts(form,
                 {
                     {"", 300},
                     {"Ulozit", 202},
                     {"Popis", 150},
                     {"Jmeno", 151},
                     {"Zatrzitko", 168},
                     {"Volba", 18},
                     ui::itemTexts("Volba", 250, 251),
                     ui::itemTexts("Seznam", {7, 7, 9}),
                 },
                 lookup);
  // Lookups follow the order of the rows and, within an itemTexts row, the order of its numbers,
  // the repeated 7 included.
  EXPECT_EQ(asked, (std::vector<int>{300, 202, 150, 151, 168, 18, 250, 251, 7, 7, 9}));
  EXPECT_EQ(form.Caption(), "t300");
  EXPECT_EQ(form.get<ui::Button>("Ulozit").Caption(), "t202");
  EXPECT_EQ(form.get<ui::Label>("Popis").Caption(), "t150");
  EXPECT_EQ(form.get<ui::Edit>("Jmeno").Text(), "t151");
  // The edit's text goes through its setter, so its change handler runs once.
  EXPECT_EQ(form.log, Lines{"JmenoChange"}) << "set as code sets it";
  EXPECT_EQ(form.get<ui::CheckBox>("Zatrzitko").Caption(), "t168");
  const auto& radio = form.get<ui::RadioGroup>("Volba");
  EXPECT_EQ(radio.Caption(), "t18");
  EXPECT_EQ(radio.Items(), (Lines{"t250", "t251"}));
  // Item 2 was chosen before; with only two new items the choice becomes 1, the last of them.
  EXPECT_EQ(radio.ItemIndex(), 1) << "the chosen item stays within the new items";
  EXPECT_EQ(form.get<ui::ListBox>("Seznam").Items(), (Lines{"t7", "t7", "t9"}));

  struct Case {
    ui::TextRow row;
    std::string message;
  };
  const std::vector<Case> errors = {
      {{"Smazat", 1}, "Form7.Smazat: no such control"},
      {{"Posuvnik", 1}, "Form7.Posuvnik has no text"},
      {{"Hodiny", 1}, "Form7.Hodiny has no text"},
      {ui::itemTexts("Popis", {1, 2}), "Form7.Popis has no items"},
      {ui::itemTexts("", {1, 2}), "Form7 has no items"},
  };
  for (const Case& c : errors) {
    try {
      ui::applyTexts(form, {c.row}, lookup);
      ADD_FAILURE() << c.message;
    } catch (const std::logic_error& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

TEST(ValueTableTest, RowsReadTheMembersWhenAskedAndUnknownNamesFail) {
  struct Modul {
    bool otevrsoubor = false;
    int Limit = 12;
    int zaporne = -7;
    std::string AdresaAkt = "C:\\WooFqDaz9\\";
    sys::TDateTime DatumKurz = sys::encodeDateTime({2026, 12, 12, 10, 5, 0, 0});
  } m;
  const ui::ValueTable table{
      ui::valueRow("otevrsoubor", m.otevrsoubor), ui::valueRow("Limit", m.Limit),
      ui::valueRow("zaporne", m.zaporne),         ui::valueRow("AdresaAkt", m.AdresaAkt),
      ui::dateTimeRow("DatumKurz", m.DatumKurz),  {"koruvelaLG", [] { return ui::moduleText(true); }},
  };
  // valueRow reads the member when it is asked, so these changes made after the table was built
  // show up: Limit reads 40, not 12.
  m.otevrsoubor = true;
  m.Limit = 40;
  struct Case {
    const char* name;
    std::string text;
  };
  // Flags read True or False, and dates read day.month.year hour:minute:second.
  for (const Case& c : {Case{"otevrsoubor", "True"}, Case{"Limit", "40"}, Case{"zaporne", "-7"},
                        Case{"AdresaAkt", "C:\\WooFqDaz9\\"}, Case{"DatumKurz", "12.12.2026 10:05:00"},
                        Case{"koruvelaLG", "True"}})
    EXPECT_EQ(table.lookup(c.name), c.text) << c.name;
  EXPECT_EQ(ui::moduleText(false), "False");
  EXPECT_EQ(ui::moduleText("text"), "text") << "a literal is a text, not a flag";

  try {
    // Names are case-sensitive, so "limit" misses "Limit" and throws std::invalid_argument with
    // the name that was asked for.
    table.lookup("limit");
    ADD_FAILURE() << "names are exact";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "no module value limit");
  }
  // Two rows with the same name are refused when the table is built.
  EXPECT_THROW((ui::ValueTable{ui::valueRow("Limit", m.Limit), ui::valueRow("Limit", m.zaporne)}),
               std::logic_error);
}

// Adds a panel and an image, and checks the box so that its value reads true.
TEST_F(FormTablesTest, GenericAccessorsOfEveryKind) {
  ui::FormBuilder b(form);
  b.add<ui::Panel>("Panel1", {0, 0, 10, 10});
  b.add<ui::Image>("Obrazek", {0, 0, 10, 10});
  form.get<ui::CheckBox>("Zatrzitko").SetChecked(true);
  struct Case {
    const char* control;
    bool hasText;
    std::string mainText;  // after setMainText("a\r\nb")
    std::string value;
    const char* property;
    std::string shown;
    const char* absent;  // a property of other kinds
    std::string events;  // the events it has a handler slot for
  };
  // The memo and the list box turn CR LF into LF. The scroll bar, the image and the timer take no
  // main text and return false. The value is the chosen index for the radio group, the position
  // for the scroll bar, and the enabled state for the timer.
  const std::vector<Case> cases = {
      {"Ulozit", true, "a\r\nb", "a\r\nb", "Caption", "a\r\nb", "Text", "Click Exit"},
      {"Popis", true, "a\r\nb", "a\r\nb", "Caption", "a\r\nb", "Checked", "Click"},
      {"Jmeno", true, "a\r\nb", "a\r\nb", "Text", "a\r\nb", "Caption", "Click Change Exit EnterKey"},
      {"Poznamka", true, "a\nb", "a\nb", "Text", "a\nb", "Items", "Click Change Exit EnterKey"},
      {"Seznam", true, "a\nb", "a\nb", "Count", "2", "Lines", "Click Exit"},
      {"Volba", true, "a\r\nb", "0", "Items", "x\ny\nz", "Position", "Click Exit"},
      {"Posuvnik", false, "", "0", "Max", "10", "Caption", "Click Change Exit"},
      {"Zatrzitko", true, "a\r\nb", "true", "Checked", "true", "Text", "Click Exit"},
      {"Panel1", true, "a\r\nb", "a\r\nb", "Caption", "a\r\nb", "ItemIndex", "Click"},
      {"Obrazek", false, "", "", "Picture", "", "Caption", "Click"},
      {"Hodiny", false, "", "false", "Interval", "100", "Picture", "Timer"},
  };
  for (const Case& c : cases) {
    ui::Control& control = form.get(c.control);
    EXPECT_EQ(control.setMainText("a\r\nb"), c.hasText) << c.control;
    EXPECT_EQ(control.mainText(), c.mainText) << c.control;
    EXPECT_EQ(control.value(), c.value) << c.control;
    EXPECT_EQ(control.property(c.property), c.shown) << c.control;
    EXPECT_EQ(control.property("FontSize"), "8") << c.control << " takes the form's font size";
    EXPECT_EQ(control.property(c.absent), std::nullopt) << c.control;
    std::string events;
    // Show is among the events probed, but no control kind has a slot for it, so it never appears.
    for (ui::Event e : {ui::Event::Click, ui::Event::Change, ui::Event::Exit, ui::Event::EnterKey,
                        ui::Event::Timer, ui::Event::Show})
      if (control.handler(e)) events += std::string(events.empty() ? "" : " ") + ui::eventName(e);
    EXPECT_EQ(events, c.events) << c.control;
  }
}

}  // namespace
