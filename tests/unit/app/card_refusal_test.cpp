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

TEST(CardRefusalTest, EachRefusalHasItsOwnText) {
  struct Case {
    const char* name;
    std::function<void(ProgramFixture&, ui::Form& editor)> fill;
    int text;
  };
  const Case cases[] = {
      {"a plain edit",
       [](ProgramFixture& p, ui::Form& editor) {
         ui::userClick(p.main().get("EditN"));
         ui::userType(editor.get("Bydliste1"), "Dlouha 5");
       },
       9445},
      {"a card renamed by an edit",
       [](ProgramFixture& p, ui::Form& editor) {
         ui::userClick(p.main().get("EditN"));
         ui::userType(editor.get("Prijmeni"), "Novakova");
       },
       9025},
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
       9446},
  };
  std::vector<std::string> texts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFixture p;
    p.kit.clock.set(sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0}));
    testing_fixtures::writeNovakCard();
    sys::ForceDirectories("C:\\WooFqDaz9\\ClientDatFull");
    ASSERT_NO_FATAL_FAILURE(p.start());
    p.kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
    ui::userClick(p.main().get("Otevrit"));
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

}  // namespace
