// A card folder that cannot be changed: a plain edit, a card renamed by an edit and a new client
// are each refused with a text of their own, and no file changes.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "clients/client_editor.h"
#include "core/catalogue.h"
#include "program_fixture.h"
#include "sys/datetime.h"
#include "sys/files.h"
#include "ui/services.h"
#include "ui/user_actions.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using sys::detail::FileOp;
using testing_fixtures::ProgramFixture;

constexpr const char* kCardFolder = "C:\\NelvoTherapy\\QDBZ5";

// The card folder is read-only, as a file system mounted so or a folder without write access
// reports it (running as root, a test cannot take the access away itself).
int readOnlyCardFolder(FileOp op, const fs::path& host) {
  return op == FileOp::CheckWritable && host.filename() == "QDBZ5" ? EROFS : 0;
}

// Every file below the root with its content.
std::map<std::string, std::string> files(const sys::TempDataRoot& root) {
  std::map<std::string, std::string> all;
  for (const auto& e : fs::recursive_directory_iterator(root.path())) {
    const std::string relative = e.path().lexically_relative(root.path()).string();
    if (e.is_regular_file()) all[relative] = root.get(relative);
  }
  return all;
}

// A save the card folder refuses: how the editor is filled, the refusal's text and the card the
// save would have written.
struct Case {
  const char* name;
  std::function<void(ProgramFixture&, ui::Form& editor)> fill;
  int text;
  const char* card;
};

const std::vector<Case>& refusedSaves() {
  static const std::vector<Case> cases = {
      {"a plain edit",
       [](ProgramFixture& p, ui::Form& editor) {
         ui::userClick(p.main().get("EditN"));
         ui::userType(editor.get("Bydliste1"), "Dlouha 5");
       },
       9445, testing_fixtures::kNovakCard},
      {"a card renamed by an edit",
       [](ProgramFixture& p, ui::Form& editor) {
         ui::userClick(p.main().get("EditN"));
         ui::userType(editor.get("Prijmeni"), "Novakova");
       },
       9025, "C:\\NelvoTherapy\\QDBZ5\\Novakova Jan 12031975.txt"},
      {"a new client",
       [](ProgramFixture& p, ui::Form& editor) {
         ui::userClick(p.main().get("Novy"));
         ui::userType(editor.get("Jmeno"), "Eva");
         ui::userType(editor.get("Prijmeni"), "Svobodova");
         for (const auto& [field, value] : {std::pair{"Datum_naroz_den", "30"},
                                            {"Datum_naroz_mesic", "06"},
                                            {"Datum_naroz_rok", "1999"}}) {
           ui::userType(editor.get(field), value);
           ui::userLeave(editor.get(field));
         }
       },
       9446, "C:\\NelvoTherapy\\QDBZ5\\Svobodova Eva 30061999.txt"},
  };
  return cases;
}

// Novák's card open in the main window.
void openNovak(ProgramFixture& p) {
  p.kit.clock.set(sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0}));
  testing_fixtures::writeNovakCard();
  sys::ForceDirectories("C:\\WooFqDaz9\\ClientDatFull");
  ASSERT_NO_FATAL_FAILURE(p.start());
  p.kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
  ui::userClick(p.main().get("Otevrit"));
}

TEST(CardRefusalTest, EachRefusalHasItsOwnText) {
  std::vector<std::string> texts;
  for (const Case& c : refusedSaves()) {
    SCOPED_TRACE(c.name);
    ProgramFixture p;
    ASSERT_NO_FATAL_FAILURE(openNovak(p));
    ui::Form& editor = p.form<ui::Form>("Form2");
    c.fill(p, editor);
    ASSERT_TRUE(editor.get("Save").Enabled());
    p.kit.dialogs.takeLog();
    const auto before = files(p.root);
    {
      sys::detail::ScopedFileOpHook hook(readOnlyCardFolder);
      ui::userClick(editor.get("Save"));
    }
    const std::string text =
        ui::fillIn(core::FATisk("Unit2", c.text, p.main().session().Languagem), {kCardFolder});
    EXPECT_EQ(p.kit.dialogs.takeLog(), Lines{text});
    EXPECT_EQ(files(p.root), before);
    // The window stays open with what was typed, so that the save can be tried again.
    EXPECT_TRUE(editor.Visible());
    texts.push_back(text);
  }
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NE(texts[0], texts[1]);
  EXPECT_NE(texts[0], texts[2]);
  EXPECT_NE(texts[1], texts[2]);
}

// The card's rename into place fails at the disk (a plain write has no second try).
int failingCardRename(FileOp op, const fs::path& host) {
  return op == FileOp::Rename && host.parent_path().filename() == "QDBZ5" ? EIO : 0;
}

// A save refused by the folder or failed at the disk, the editor closed, then "New" in the main
// window: the main window still shows its client, and the editor opens empty for a new one, whose
// card it then saves.
TEST(CardRefusalTest, NewAfterAFailedSaveOpensTheEditorAfresh) {
  struct Failure {
    const char* name;
    sys::detail::FileOpHook hook;
    bool refused;  // by the folder's check, with the refusal's own text; else the disk's error box
  };
  const Failure failures[] = {{"a read-only folder", readOnlyCardFolder, true},
                              {"a failed rename", failingCardRename, false}};
  for (const Failure& f : failures) {
    for (const Case& c : refusedSaves()) {
      for (const bool byButton : {true, false}) {
        SCOPED_TRACE(std::string(f.name) + ", " + c.name +
                     (byButton ? ", closed by its button" : ", closed"));
        ProgramFixture p;
        ASSERT_NO_FATAL_FAILURE(openNovak(p));
        app::TForm1& main = p.main();
        const std::string results = main.get<ui::Edit>("PRSAdresaData").Text();
        ASSERT_FALSE(results.empty());
        auto& editor = p.form<clients::TForm2>("Form2");
        c.fill(p, editor);
        p.kit.dialogs.takeLog();
        const auto before = files(p.root);
        {
          sys::detail::ScopedFileOpHook hook(f.hook);
          ui::userClick(editor.get("Save"));
        }
        const int language = main.session().Languagem;
        const std::string told =
            f.refused
                ? ui::fillIn(core::FATisk("Unit2", c.text, language), {kCardFolder})
                : "Error: " + ui::fillIn(core::FATisk("Platform", 9004, language), {std::string(c.card)});
        EXPECT_EQ(p.kit.dialogs.takeLog(), Lines{told});
        EXPECT_EQ(files(p.root), before);
        EXPECT_TRUE(editor.get("Save").Visible()) << "the save can be tried again";
        EXPECT_EQ(main.get<ui::Edit>("PRSAdresaAkt").Text(), testing_fixtures::kNovakCard);
        EXPECT_EQ(main.get<ui::Edit>("PRSAdresaData").Text(), results);

        if (byButton)
          ui::userClick(editor.get("Konec"));
        else
          ui::userClose(editor);
        ASSERT_FALSE(editor.Visible());
        ui::userClick(main.get("Novy"));
        EXPECT_EQ(p.kit.dialogs.takeLog(), Lines{});
        ASSERT_TRUE(editor.Visible());
        EXPECT_FALSE(editor.Editedit);
        for (const char* field : {"Jmeno", "Prijmeni", "Bydliste1"})
          EXPECT_EQ(editor.get<ui::Edit>(field).Text(), "") << field;
        EXPECT_EQ(editor.FocusedControl(), &editor.get("Jmeno"));
        EXPECT_FALSE(editor.get("Save").Enabled());

        refusedSaves().back().fill(p, editor);
        ui::userClick(editor.get("Save"));
        EXPECT_EQ(p.kit.dialogs.takeLog(), Lines{});
        EXPECT_FALSE(editor.Visible());
        EXPECT_EQ(main.get<ui::Edit>("PRSAdresaAkt").Text(), refusedSaves().back().card);
        EXPECT_TRUE(sys::FileExists(refusedSaves().back().card));
      }
    }
  }
}

}  // namespace
