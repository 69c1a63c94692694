// What a window shows, checked before it writes back: another client open, the detection moved
// by a scan, the file gone or replaced each refuse the write with their own text; nothing shown
// refuses without a word.
#include "core/shown_detection.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "sys/temp_root.h"
#include "ui/headless.h"

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kNovak = "C:\\WooFqDaz9\\ClientDatFull\\197503121.dat";
constexpr const char* kNovakHost = "C/WooFqDaz9/ClientDatFull/197503121.dat";
constexpr const char* kDvorak = "C:\\WooFqDaz9\\ClientDatFull\\198002011.dat";

struct ShownDetectionTest : ::testing::Test {
  sys::TempDataRoot root;
  ui::HeadlessToolkit kit;
  // The main window as the windows see it: the open client's file and its detections' dates.
  std::string openFile = kNovak;
  std::array<double, 3> dates{46000, 45990, 45980};
  core::MainWindowState main{
      nullptr,
      nullptr,
      [this] { return openFile; },
      [this](int d) { return dates.at(static_cast<std::size_t>(d - 1)); },
  };
  const core::WriteRefusal texts{"client %1", "detection %1", "missing %1", "size %1 %2 %3"};

  void SetUp() override { root.put(kNovakHost, std::string(10, '\0')); }
  bool writable(const core::ShownDetection& shown) {
    return shown.stillWritable(kit.app, main, kNovak, 10, texts);
  }
};

TEST_F(ShownDetectionTest, TheShownDetectionIsWritableWhileItIsOpen) {
  core::ShownDetection shown;
  shown.show(main, 2);
  EXPECT_EQ(shown.path(), kNovak);
  EXPECT_EQ(shown.detection(), 2);
  EXPECT_TRUE(shown.current(main));
  EXPECT_TRUE(shown.stillShown(kit.app, main, texts));
  EXPECT_TRUE(writable(shown));
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});
}

TEST_F(ShownDetectionTest, EachChangeRefusesWithItsOwnText) {
  struct Case {
    const char* what;
    std::string open;  // the main window's client
    double date;       // of detection 2 now
    std::string file;  // the results file on disk; "-" for none
    bool sameClient, current;
    std::string message;
  };
  const std::string novak = kNovak;
  const Case cases[] = {
      {"another client", kDvorak, 45990, std::string(10, '\0'), false, false, "client " + novak},
      {"no client", "", 45990, std::string(10, '\0'), false, false, "client " + novak},
      {"a scan moved the detection", kNovak, 46002, std::string(10, '\0'), true, false, "detection " + novak},
      {"the file gone", kNovak, 45990, "-", true, true, "missing " + novak},
      {"the file replaced", kNovak, 45990, std::string(7, 'x'), true, true, "size " + novak + " 7 10"},
  };
  for (const Case& c : cases) {
    openFile = kNovak;
    dates[1] = 45990;
    root.put(kNovakHost, std::string(10, '\0'));
    core::ShownDetection shown;
    shown.show(main, 2);
    openFile = c.open;
    dates[1] = c.date;
    if (c.file == "-")
      std::filesystem::remove(root.host(kNovakHost));
    else
      root.put(kNovakHost, c.file);
    EXPECT_EQ(shown.sameClient(main), c.sameClient) << c.what;
    EXPECT_EQ(shown.current(main), c.current) << c.what;
    EXPECT_FALSE(writable(shown)) << c.what;
    EXPECT_EQ(kit.dialogs.takeLog(), Lines{c.message}) << c.what;
    EXPECT_EQ(std::filesystem::exists(root.host(kNovakHost)) ? root.get(kNovakHost) : "-", c.file)
        << c.what << ": nothing written";
  }
}

// A window filled without a client shows nothing: it writes nothing and has nothing to say.
TEST_F(ShownDetectionTest, NothingShownIsNeverWritable) {
  core::ShownDetection shown;
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(shown.stillShown(kit.app, main, texts));
  openFile.clear();
  shown.show(main, 1);
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(shown.current(main)) << "no client is not the same client";
  EXPECT_FALSE(writable(shown));
  openFile = kNovak;
  shown.show(main, 1);
  shown.clear();
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(writable(shown));
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});
}

}  // namespace
