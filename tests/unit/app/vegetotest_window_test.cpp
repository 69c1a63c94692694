// The vegetotest window in the program: a save or a take-over that the disk refuses, a character
// the code page cannot hold and a client changed meanwhile leave every file as it was and the
// window open with what was typed; without the client's folder nothing is written anywhere.
#include "views/vegetotest_window.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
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

constexpr const char* kFolder = "C:\\WooFqDaz9\\datVTXT\\197503121\\";
constexpr const char* kInput = "C:\\WooFqDaz9\\datVTXT\\197503121\\DatVT0.dll";
constexpr const char* kNewestHost = "C/WooFqDaz9/datVTXT/197503121/DatVT1.dll";
constexpr const char* kOtherCard = "C:\\NelvoTherapy\\QDBZ5\\Svoboda Petr 30061999.txt";

int diskFull(FileOp op, const fs::path&) {
  return op == FileOp::Create ? ENOSPC : 0;
}

// The disk is full for the marker's new file, not for the client's items.
int markerFolderFull(FileOp op, const fs::path& host) {
  return op == FileOp::Create && host.parent_path().filename() == "WooFqDaz9" ? ENOSPC : 0;
}

int deniedUnlink(FileOp op, const fs::path& host) {
  return op == FileOp::Unlink && host.filename() == "DatVT0.dll" ? EACCES : 0;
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

class VegetotestWindowTest : public ::testing::Test, public testing_fixtures::ProgramFixture {
 protected:
  views::TForm21* window = nullptr;

  // Novák open with the vegetotest switched on; `newest` gives him the items of a detection.
  void openNovak(bool newest = false) {
    kit.clock.set(sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0}));
    root.put("C/WooFqDaz9/datvegeTXT.dat", "");
    testing_fixtures::writeNovakCard();
    testing_fixtures::writeCard("Svoboda", "Petr", "30.06.1999", "199906301");
    for (const char* ident : {"197503121", "199906301"})
      root.put(std::string("C/WooFqDaz9/ClientDatFull/") + ident + ".dat", std::string(908120, '\0'));
    if (newest) root.put(kNewestHost, "J\xE1tra\r\nSlezina\r\n");
    ASSERT_NO_FATAL_FAILURE(start());
    openClient(testing_fixtures::kNovakCard);
    window = &form<views::TForm21>("Form21");
    ASSERT_EQ(kit.dialogs.takeLog(), Lines{});
  }
  void openClient(const char* card) {
    kit.dialogs.queueChoice(card);
    ui::userClick(main().get("Otevrit"));
  }
  void openWindow() {
    ui::userClick(main().get("VegeTlac"));
    ASSERT_TRUE(window->Visible());
  }
  void type(const std::string& text) { ui::userType(window->get("MemoZobraz"), text); }
  void click(const char* name) { ui::userClick(window->get(name)); }
  Lines memo() { return window->get<ui::Memo>("MemoZobraz").Lines(); }
  std::string text(int number) { return core::FATisk("Unit21", number, main().session().Languagem); }
};

// The disk refuses the new file: the error box names it, the window stays open with the typed
// lines, and the same Save stores them once the disk takes them.
TEST_F(VegetotestWindowTest, AFailedSaveKeepsTheWindowAndTheLines) {
  ASSERT_NO_FATAL_FAILURE(openNovak());
  ASSERT_NO_FATAL_FAILURE(openWindow());
  type("Játra\n\nSlezina");
  const auto before = files(root);
  {
    sys::detail::ScopedFileOpHook hook(diskFull);
    click("Save");
  }
  const Lines log = kit.dialogs.takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind("Error: ", 0), 0u) << log[0];
  EXPECT_NE(log[0].find(kInput), std::string::npos) << log[0];
  EXPECT_EQ(files(root), before);
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(memo(), (Lines{"Játra", "", "Slezina"}));

  click("Save");
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(root.get("C/WooFqDaz9/datVTXT/197503121/DatVT0.dll"), "J\xE1tra\r\nSlezina\r\n");
}

// "Z minule" writes the items and the marker together: the marker refused, the items are not
// written either.
TEST_F(VegetotestWindowTest, AFailedTakeOverWritesNeitherFile) {
  ASSERT_NO_FATAL_FAILURE(openNovak(true));
  ASSERT_NO_FATAL_FAILURE(openWindow());
  ASSERT_TRUE(window->get("LikeLastBt").Visible());
  const auto before = files(root);
  {
    sys::detail::ScopedFileOpHook hook(markerFolderFull);
    click("LikeLastBt");
  }
  const Lines log = kit.dialogs.takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind("Error: ", 0), 0u) << log[0];
  EXPECT_EQ(files(root), before);
  EXPECT_TRUE(window->Visible());

  click("LikeLastBt");
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(root.get("C/WooFqDaz9/datVTXT/197503121/DatVT0.dll"), root.get(kNewestHost));
  EXPECT_EQ(root.get("C/WooFqDaz9/LikeLast1.dat"), "");
}

// A delete the folder refuses is told, not passed over: the entered test stays on show.
TEST_F(VegetotestWindowTest, AFailedDeleteIsToldAndTheTestStays) {
  ASSERT_NO_FATAL_FAILURE(openNovak());
  root.put("C/WooFqDaz9/datVTXT/197503121/DatVT0.dll", "J\xE1tra\r\n");
  ASSERT_NO_FATAL_FAILURE(openWindow());
  ASSERT_TRUE(window->get("DeleteBt").Visible());
  {
    sys::detail::ScopedFileOpHook hook(deniedUnlink);
    click("DeleteBt");
  }
  const Lines log = kit.dialogs.takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find(kInput), std::string::npos) << log[0];
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(memo(), Lines{"Játra"});
  EXPECT_TRUE(window->get<ui::Memo>("MemoZobraz").ReadOnly());
  EXPECT_FALSE(window->get("Save").Visible());
}

TEST_F(VegetotestWindowTest, AnUnstorableCharacterWritesNothing) {
  ASSERT_NO_FATAL_FAILURE(openNovak());
  ASSERT_NO_FATAL_FAILURE(openWindow());
  type("Játra\n\nЖелудок");
  const auto before = files(root);
  click("Save");
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{ui::fillIn(text(9480), {"3", "Ж", "U+0416", "1250"})});
  EXPECT_EQ(files(root), before);
  EXPECT_TRUE(window->Visible());
  EXPECT_TRUE(window->get("Save").Visible());
  EXPECT_TRUE(window->get("Save").Enabled());
  EXPECT_EQ(memo(), (Lines{"Játra", "", "Желудок"}));
}

// The items typed for one client never land in another's folder.
TEST_F(VegetotestWindowTest, AnotherClientOpenedMeanwhileTakesNothing) {
  ASSERT_NO_FATAL_FAILURE(openNovak(true));
  ASSERT_NO_FATAL_FAILURE(openWindow());
  type("Játra");
  openClient(kOtherCard);
  ASSERT_EQ(kit.dialogs.takeLog(), Lines{});
  const auto before = files(root);
  for (const char* button : {"Save", "LikeLastBt"}) {
    SCOPED_TRACE(button);
    click(button);
    EXPECT_EQ(kit.dialogs.takeLog(), Lines{ui::fillIn(text(9481), {kFolder})});
    EXPECT_EQ(files(root), before);
    EXPECT_TRUE(window->Visible());
  }
  EXPECT_EQ(memo(), Lines{"Játra"});
}

// With the vegetotest switched off as the client is opened, the button stays on the main window
// but the client has no folder, or the field still names the folder of the client opened before:
// the window says so and writes nothing.
class VegetotestWithoutFolderTest : public VegetotestWindowTest,
                                    public ::testing::WithParamInterface<bool> {};

TEST_P(VegetotestWithoutFolderTest, NothingIsWritten) {
  const bool clientBefore = GetParam();
  kit.clock.set(sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0}));
  root.put("C/WooFqDaz9/datvegeTXT.dat", "");
  testing_fixtures::writeNovakCard();
  testing_fixtures::writeCard("Svoboda", "Petr", "30.06.1999", "199906301");
  for (const char* ident : {"197503121", "199906301"})
    root.put(std::string("C/WooFqDaz9/ClientDatFull/") + ident + ".dat", std::string(908120, '\0'));
  ASSERT_NO_FATAL_FAILURE(start());
  // No client open: the button cannot be clicked.
  EXPECT_TRUE(main().get("VegeTlac").Visible());
  EXPECT_FALSE(main().get("VegeTlac").Enabled());
  if (clientBefore) openClient(kOtherCard);

  sys::DeleteFile("C:\\WooFqDaz9\\datvegeTXT.dat");
  openClient(testing_fixtures::kNovakCard);
  ASSERT_EQ(kit.dialogs.takeLog(), Lines{});
  ASSERT_TRUE(main().get("VegeTlac").Enabled());
  const auto before = files(root);
  ui::userClick(main().get("VegeTlac"));
  auto& vegetotest = form<views::TForm21>("Form21");
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{text(9482)});
  EXPECT_FALSE(vegetotest.Visible());
  // Its buttons clicked from code write nothing either.
  for (const char* button : {"Save", "LikeLastBt", "DeleteBt"}) {
    vegetotest.get<ui::Button>(button).Click();
    EXPECT_EQ(kit.dialogs.takeLog(), Lines{text(9482)}) << button;
  }
  EXPECT_EQ(files(root), before);
  EXPECT_TRUE(main().get("VegeTlac").Enabled());
}

INSTANTIATE_TEST_SUITE_P(NoFolderAndTheFolderBefore, VegetotestWithoutFolderTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "AnotherClientsFolder" : "NoFolder";
                         });

}  // namespace
