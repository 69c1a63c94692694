// The client editor: the import from the previous version (the converter is started, its data
// file is awaited without blocking the window, and the wait ends with the data, a cancel or a
// limit), the way through the fields with Enter, and closing, which checks and saves nothing;
// the main window after a load that found no card.
#include "clients/client_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "client_fixture.h"
#include "program_fixture.h"
#include "sys/paths.h"
#include "ui/user_actions.h"

namespace {

class ClientImportTest : public ::testing::Test, protected testing_fixtures::ProgramFixture {
 protected:
  clients::TForm2* editor = nullptr;

  void SetUp() override {
    root.put("C/NelvoTherapy/QDatabase/.keep", "");
    ASSERT_NO_FATAL_FAILURE(start());
    ui::userClick(main().get("Novy"));
    editor = &form<clients::TForm2>("Form2");
    ASSERT_TRUE(editor->Visible());
    ASSERT_TRUE(editor->get("Import").Visible());
    ui::userType(editor->get("Bydliste1"), "typed before");
    ui::userClick(editor->get("Import"));
  }
  std::string field(const char* name) { return editor->get<ui::Edit>(name).Text(); }
  bool waiting() { return editor->get("ImportZrusit").Visible(); }
};

TEST_F(ClientImportTest, TheConverterStartsAndTheWindowWaitsWithAWayOut) {
  EXPECT_EQ(kit.shell.takeLog(), std::vector<std::string>{"c:\\WinNVT\\Prekladdat.exe"});
  EXPECT_TRUE(waiting());
  EXPECT_TRUE(editor->get("ImportCekani").Visible());
  for (const char* hidden : {"Save", "Novy", "Edit", "Konec", "Import"})
    EXPECT_FALSE(editor->get(hidden).Visible());
  EXPECT_EQ(field("Bydliste1"), "");
  EXPECT_EQ(field("Datum_naroz_rok"), "8888");
}

TEST_F(ClientImportTest, TheConvertersDataFillTheForm) {
  kit.app.advance(3000);
  // Written by the converter as UTF-8 with a byte-order mark, animal flag and mark ")K".
  root.put("C/WooFqDaz9/DatQData.txt",
           "\xEF\xBB\xBFNov\xC3\xA1k\r\nJan\r\n12.03.1975\r\nDlouh\xC3\xA1 "
           "5\r\nPraha\r\npozn1\r\npozn2\r\nA\r\n\r\n)K\r\n");
  kit.app.advance(200);
  EXPECT_FALSE(waiting());
  EXPECT_EQ(field("Prijmeni"), "Novák");
  EXPECT_EQ(field("Jmeno"), "Jan");
  EXPECT_EQ(field("Datum_naroz_den"), "12");
  EXPECT_EQ(field("Datum_naroz_mesic"), "03");
  EXPECT_EQ(field("Datum_naroz_rok"), "1975");
  EXPECT_EQ(field("Bydliste1"), "Dlouhá 5");
  EXPECT_EQ(field("Poznamka2"), "pozn2");
  EXPECT_EQ(field("JmenoFix"), "K");
  EXPECT_TRUE(std::filesystem::exists(root.host("C/WooFqDaz9/datAnimal.dat")));
  EXPECT_EQ(editor->get<ui::Label>("PersonL").Caption(), "Jméno nebo znak:");
  EXPECT_EQ(editor->moduleValue("Editedit"), "False");
  for (const char* shown : {"Save", "Novy", "Edit", "Konec", "Import"})
    EXPECT_TRUE(editor->get(shown).Visible());
  EXPECT_TRUE(kit.dialogs.takeLog().empty());
}

// A byte-order mark never becomes part of the surname, and a file of one line leaves the other
// fields empty.
TEST_F(ClientImportTest, AByteOrderMarkIsNotPartOfTheSurname) {
  root.put("C/WooFqDaz9/DatQData.txt", "\xEF\xBB\xBFNovak\r\n");
  kit.app.advance(200);
  EXPECT_EQ(field("Prijmeni"), "Novak");
  EXPECT_EQ(field("Jmeno"), "");
  EXPECT_EQ(field("JmenoFix"), "");
}

TEST_F(ClientImportTest, ACancelRestoresTheFormAndStopsWaiting) {
  kit.app.advance(5000);
  ui::userClick(editor->get("ImportZrusit"));
  EXPECT_FALSE(waiting());
  EXPECT_EQ(field("Bydliste1"), "typed before");
  EXPECT_EQ(field("Datum_naroz_rok"), "8888");
  root.put("C/WooFqDaz9/DatQData.txt", "Late\r\n");
  kit.app.advance(180000);
  EXPECT_EQ(field("Prijmeni"), "");
  EXPECT_TRUE(kit.dialogs.takeLog().empty());
}

TEST_F(ClientImportTest, TwoMinutesWithoutDataEndTheWaitWithAMessage) {
  kit.app.advance(119000);
  EXPECT_TRUE(waiting());
  kit.app.advance(2000);
  EXPECT_FALSE(waiting());
  EXPECT_EQ(field("Bydliste1"), "typed before");
  const auto log = kit.dialogs.takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0],
            "Převodní program nedodal data do dvou minut. Import byl zrušen, formulář zůstal beze změny.");
}

TEST_F(ClientImportTest, ClosingTheEditorWhileWaitingEndsTheWait) {
  editor->Close();
  EXPECT_FALSE(waiting());
  EXPECT_EQ(field("Bydliste1"), "typed before");
  kit.app.advance(180000);
  EXPECT_TRUE(kit.dialogs.takeLog().empty());
}

}  // namespace

namespace {

class ClientEditorTest : public ::testing::Test, protected testing_fixtures::ProgramFixture {};

// Enter moves through the editor in reading order and ends on the Save button.
TEST_F(ClientEditorTest, EnterMovesThroughTheFieldsToSave) {
  ASSERT_NO_FATAL_FAILURE(start());
  ui::userClick(main().get("Novy"));
  ui::Form& editor = form<ui::Form>("Form2");
  const char* const order[] = {
      "Jmeno",           "Prijmeni",  "JmenoFix",  "Datum_naroz_den", "Datum_naroz_mesic",
      "Datum_naroz_rok", "Bydliste1", "Bydliste2", "Poznamka1",       "Poznamka2",
      "Telefon",         "Email",     "Save"};
  ui::userType(editor.get("Jmeno"), "Jan");  // Save is enabled once the identity changes
  const std::pair<const char*, const char*> valid[] = {
      {"Datum_naroz_den", "12"}, {"Datum_naroz_mesic", "03"}, {"Datum_naroz_rok", "1975"}};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    for (const auto& [name, text] : valid)
      if (std::string(order[i]) == name) ui::userType(editor.get(name), text);
    ASSERT_EQ(editor.FocusedControl(), &editor.get(order[i])) << order[i];
    ui::userEnterKey(editor.get(order[i]));
  }
  EXPECT_EQ(editor.FocusedControl(), &editor.get("Save"));
  EXPECT_TRUE(kit.dialogs.takeLog().empty());
}

}  // namespace

namespace {

class ClientEditorCloseTest : public ::testing::Test, protected testing_fixtures::ProgramFixture {};

// A value that its check would refuse, still in the field the focus is in when the window is
// closed: closing checks nothing, and the next opening of the editor shows no message for it.
TEST_F(ClientEditorCloseTest, ClosingLeavesAPendingValueUncheckedAndTheNextOpeningQuiet) {
  const std::pair<const char*, const char*> pending[] = {{"Datum_naroz_den", "32"},
                                                         {"Datum_naroz_mesic", "13"},
                                                         {"Datum_naroz_rok", "1899"},
                                                         {"Telefon", "12345678"},
                                                         {"Email", "ab@c"}};
  ASSERT_NO_FATAL_FAILURE(start());
  for (const auto& [field, value] : pending) {
    ui::userClick(main().get("Novy"));
    ui::Form& editor = form<ui::Form>("Form2");
    ui::userType(editor.get(field), value);
    ASSERT_EQ(editor.FocusedControl(), &editor.get(field)) << field;
    ui::userClose(editor);
    EXPECT_FALSE(editor.Visible()) << field;
    EXPECT_EQ(kit.dialogs.takeLog(), std::vector<std::string>{}) << field;
    ui::userClick(main().get("Novy"));
    EXPECT_EQ(editor.FocusedControl(), &editor.get("Jmeno")) << field;
    EXPECT_EQ(kit.dialogs.takeLog(), std::vector<std::string>{}) << field;
    ui::userClose(editor);
  }
  EXPECT_EQ(main().get<ui::Edit>("PRSAdresaAkt").Text(), "");
}

// The open client's card vanishes (removed outside the program); loading it again finds no card
// and leaves none of its text in the main window.
TEST(ClientLoadTest, AVanishedCardLeavesNoTextOfItsClient) {
  testing_fixtures::ProgramFixture p;
  testing_fixtures::writeNovakCard();
  p.start();
  app::TForm1& main = p.main();
  p.kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
  ui::userClick(main.get("Otevrit"));
  ASSERT_EQ(main.get<ui::Edit>("Prijmeni").Text(), "Novak");
  std::filesystem::remove(sys::toHost(testing_fixtures::kNovakCard));
  p.kit.dialogs.takeLog();
  p.kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
  ui::userClick(main.get("Otevrit"));
  EXPECT_EQ(p.kit.dialogs.takeLog(),
            std::vector<std::string>{"Chybí poslední soubor. / Chyba diakritiky! Diakritiku nutno vypnout v "
                                     "Nastavení."});
  const std::pair<const char*, const char*> shown[] = {{"Prijmeni", ""},
                                                       {"Jmeno", ""},
                                                       {"JmenoFix", ""},
                                                       {"Datum_naroz_den", "88"},
                                                       {"Datum_naroz_mesic", "88"},
                                                       {"Datum_naroz_rok", "8888"},
                                                       {"Bydliste1", ""},
                                                       {"Email", ""}};
  for (const auto& [name, text] : shown) EXPECT_EQ(main.get<ui::Edit>(name).Text(), text) << name;
}

}  // namespace
