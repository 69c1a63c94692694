// An export that fails midway (a file that cannot be put in place, a full disk): every file of the
// export is as it was before, the error box names the file, the buttons come back and the
// detection is not marked exported; the next export succeeds.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "program_fixture.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/file_commit.h"
#include "sys/files.h"
#include "sys/temp_root.h"
#include "ui/services.h"
#include "ui/user_actions.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using Files = std::map<std::string, std::string>;
using sys::detail::FileOp;

constexpr const char* kResultsHost = "C/WooFqDaz9/ClientDatFull/197503121.dat";

// Changes of kind `op` on a file whose name contains `part` fail with `error`: the first try and
// the one more, so that the change is put back.
struct Fault {
  static inline FileOp op = FileOp::Rename;
  static inline const char* part = "";
  static inline int error = EIO;
  static inline int left = 0;
  static int hook(FileOp o, const fs::path& host) {
    if (o != op || host.filename().string().find(part) == std::string::npos || left == 0) return 0;
    --left;
    return error;
  }
};

// Every file under the export's folders and the hand-off and summary files, by path.
Files exportedFiles(const sys::TempDataRoot& root) {
  Files files;
  for (const char* dir : {"C/NelvoTherapy/Program", "C/NelvoTherapy/Protocol"})
    if (fs::exists(root.host(dir)))
      for (const auto& e : fs::recursive_directory_iterator(root.host(dir)))
        if (e.is_regular_file())
          files[fs::relative(e.path(), root.path()).string()] =
              root.get(fs::relative(e.path(), root.path()).string());
  for (const char* file : {"C/WooFqDaz9/AdresaAktFQ.txt", "C/WooFqDaz9/AdresaAktFQT.txt",
                           "C/WooFqDaz9/SUMAsumNelvo.txt", "C/WooFqDaz9/qFqEdit.dat"})
    if (fs::exists(root.host(file))) files[file] = root.get(file);
  return files;
}

class ExportFailureTest : public ::testing::Test {
 protected:
  sys::TempDataRoot root;
  const double now = sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0});

  void SetUp() override {
    testing_fixtures::writeNovakCard();
    auto record = std::make_unique<records::Vysledkyklient>();
    records::clearResults(*record, now - 2);
    record->AKTt[0][0] = 1;
    auto& programs = record->VHL[0];
    programs[0][0] = {12.345, 4};
    programs[0][1] = {613.825, 2};
    for (int list : {0, 2}) programs[list][70] = {2, 6};
    programs[0][71] = {2, 6};
    programs[0][69] = {1, 4};
    programs[2][0] = {0.09, 3};
    programs[2][1] = {7.83, 3};
    programs[2][71] = {2, 6};
    root.put(kResultsHost, std::string(records::recordView(*record)));
    for (const char* flag : {"DetekMaxToDo.dat", "datPrgElz.dat", "datPrgRav.dat", "ProtokolSUMA.dat"})
      root.put(std::string("C/WooFqDaz9/") + flag, "");
  }
  void TearDown() override {
    sys::detail::fileOpHook.store(nullptr);
    sys::recoverInterruptedCommits();
  }
  // Puts a list edited in the results editor in place, as its Save does.
  void putEditedList() {
    auto edited = std::make_unique<records::Export>();
    edited->VHL[0] = {100.5, 9, 1};
    edited->PC = {1, 9, -3};
    root.put("C/WooFqDaz9/qFqEdit.dat", std::string(records::recordView(*edited)));
  }
};

TEST_F(ExportFailureTest, AFailedExportLeavesEveryFileAsItWas) {
  struct Case {
    const char* name;
    FileOp op;
    const char* part;
    int error;
    const char* named;  // the file the error box names
  };
  const Case cases[] = {
      {"the batch file cannot be put in place", FileOp::Rename, "F12.txt", EIO, "F12.txt"},
      {"the Elzap file of all programs", FileOp::Rename, "M12Elzap.txt", EIO, "M12Elzap.txt"},
      {"the protocol", FileOp::Rename, "1203197512.txt", EIO, "1203197512.txt"},
      {"the hand-off file", FileOp::Rename, "AdresaAktFQ.txt", EIO, "AdresaAktFQ.txt"},
      {"the disk is full", FileOp::Write, "", ENOSPC, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_fixtures::ProgramFixture program(root);
    program.kit.clock.set(now);
    ASSERT_NO_FATAL_FAILURE(program.start());
    program.kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
    ui::userClick(program.main().get("Otevrit"));
    ui::userClick(program.main().get("Export"));
    sys::waitForCommits();
    program.kit.dialogs.takeLog();
    auto& exported = program.main().get<ui::CheckBox>("UlozenoOK");
    ASSERT_TRUE(exported.Checked());

    // The next export has something new to write into each file.
    exported.SetChecked(false);
    putEditedList();
    program.main().get<ui::ScrollBar>("PlusRife").SetPosition(4);
    const Files before = exportedFiles(root);
    Fault::op = c.op;
    Fault::part = c.part;
    Fault::error = c.error;
    Fault::left = 2;
    sys::detail::fileOpHook.store(&Fault::hook);
    ui::userClick(program.main().get("Export"));
    sys::detail::fileOpHook.store(nullptr);
    sys::waitForCommits();
    const Lines log = program.kit.dialogs.takeLog();
    ASSERT_EQ(log.size(), 1u) << ::testing::PrintToString(log);
    EXPECT_EQ(log[0].rfind("Error: ", 0), 0u) << log[0];
    EXPECT_NE(log[0].find(c.named), std::string::npos) << log[0];
    EXPECT_TRUE(exportedFiles(root) == before) << "a file of the export changed";
    EXPECT_TRUE(program.main().get("Export").Enabled());
    EXPECT_TRUE(program.main().get("Export1").Enabled());
    EXPECT_FALSE(exported.Checked());

    // Tried again, it writes the L files once and consumes the edited list.
    ui::userClick(program.main().get("Export"));
    sys::waitForCommits();
    EXPECT_EQ(program.kit.dialogs.takeLog(), Lines{});
    const Files after = exportedFiles(root);
    EXPECT_EQ(after.count("C/NelvoTherapy/Program/L12.txt"), 1u);
    EXPECT_EQ(after.count("C/WooFqDaz9/qFqEdit.dat"), 0u);
    EXPECT_NE(after.at("C/NelvoTherapy/Program/F12Elzap.txt"),
              before.at("C/NelvoTherapy/Program/F12Elzap.txt"));
    EXPECT_TRUE(exported.Checked());
    for (const auto& e : fs::recursive_directory_iterator(root.path()))
      EXPECT_NE(e.path().filename().string().rfind(".nvt-", 0), 0u) << e.path();
  }
}

}  // namespace
