/*
 * Tests the core::settings helpers, which read and write small settings files named relative to
 * C:\\WooFqDaz9. The files hold single bytes, 32-bit little-endian integers, 8-byte dates,
 * CRLF-ended lines, or nothing at all for markers. A missing file gives the default or an empty
 * optional, while a file too short for its kind throws sys::IoError with code 100. Each read goes
 * back to the file, and full paths are used as they stand.
 */
#include "core/settings_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "sys/errors.h"
#include "sys/temp_root.h"

namespace {

namespace settings = core::settings;

class SettingsFilesTest : public ::testing::Test {
 protected:
  sys::TempDataRoot root;
  // Creates the data folder inside the root before each test. kDir is the same folder in the
  // root's own forward-slash form.
  SettingsFilesTest() { std::filesystem::create_directories(root.host("C/WooFqDaz9")); }
  static constexpr const char* kDir = "C/WooFqDaz9/";
  void put(const std::string& name, const std::string& bytes) { root.put(kDir + name, bytes); }
  std::string get(const std::string& name) { return root.get(kDir + name); }
};

TEST_F(SettingsFilesTest, MissingFilesGiveTheDefault) {
  EXPECT_EQ(settings::readByte("datLimit.dat", 80), 80);
  EXPECT_EQ(settings::readInt32("dLangv.dat", 0), 0);
  EXPECT_FALSE(settings::readDate("DataKurz.dat"));
  EXPECT_FALSE(settings::readLines("GlobalSetting.dll", 7));
  EXPECT_FALSE(settings::readFirstLine("0cestaDBZ.txt"));
  EXPECT_FALSE(settings::exists("datOpenLast.dat"));
}

// A file too short for its kind is a read beyond its end, whatever the default.
TEST_F(SettingsFilesTest, AFileShorterThanItsKindRaisesAnIoError) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Each file is one byte too short: 0 of 1 for a byte, 1 of 4 for an integer, 7 of 8 for a date.
  for (const Case& c :
       {Case{"datLimit.dat", ""}, Case{"dLangv.dat", "\x03"}, Case{"DataKurz.dat", "1234567"}}) {
    put(c.name, c.bytes);
    try {
      // Only the reader that matches the case runs. If it returns instead of throwing, the failure
      // is recorded and the loop goes on.
      if (std::string(c.name) == "datLimit.dat") settings::readByte(c.name, 80);
      if (std::string(c.name) == "dLangv.dat") settings::readInt32(c.name, 0);
      if (std::string(c.name) == "DataKurz.dat") settings::readDate(c.name);
      ADD_FAILURE() << c.name << " read without an error";
    } catch (const sys::IoError& e) {
      EXPECT_EQ(e.code(), 100) << c.name;
    }
  }
}

TEST_F(SettingsFilesTest, ValuesAreWrittenAsTheirLittleEndianBytes) {
  settings::writeByte("datC.dat", 120);
  settings::writeInt32("dLangv.dat", 4);
  settings::writeInt32("x.dat", -2);
  settings::writeDate("DataKurz.dat", 46368.5);
  // 120 is 0x78, and -2 is stored in two's complement as fe ff ff ff. The date takes 8 bytes and
  // reads back exactly.
  EXPECT_EQ(get("datC.dat"), std::string("\x78", 1));
  EXPECT_EQ(get("dLangv.dat"), std::string("\x04\0\0\0", 4));
  EXPECT_EQ(get("x.dat"), std::string("\xfe\xff\xff\xff", 4));
  EXPECT_EQ(get("DataKurz.dat").size(), 8u);
  EXPECT_EQ(settings::readByte("datC.dat", 0), 120);
  EXPECT_EQ(settings::readInt32("x.dat", 0), -2);
  EXPECT_EQ(settings::readDate("DataKurz.dat"), 46368.5);
}

TEST_F(SettingsFilesTest, ReadersNeverCacheAFile) {
  put("datLimit.dat", "\x46");
  // 0x46 is 70 and 0x5f is 95, so the second read sees the rewritten file.
  EXPECT_EQ(settings::readByte("datLimit.dat", 80), 70);
  put("datLimit.dat", "\x5f");
  EXPECT_EQ(settings::readByte("datLimit.dat", 80), 95);
}

TEST_F(SettingsFilesTest, LongerValueFilesReadTheirFirstValue) {
  put("datLimit.dat", "\x50\x51");
  // Bytes after the first value are ignored.
  EXPECT_EQ(settings::readByte("datLimit.dat", 0), 0x50);
}

TEST_F(SettingsFilesTest, LinesReadTheFirstNAndMissingLinesAsEmpty) {
  put("GlobalSetting.dll", "Title\r\nHeading\r\n");
  // Asking for 4 lines from a 2-line file pads the result with empty lines.
  EXPECT_EQ(*settings::readLines("GlobalSetting.dll", 4),
            (std::vector<std::string>{"Title", "Heading", "", ""}));
  settings::writeLines("0cestaDBZ.txt", {"C:\\Karty\\"});
  // writeLines ends every line with CRLF, and readFirstLine strips it.
  EXPECT_EQ(get("0cestaDBZ.txt"), "C:\\Karty\\\r\n");
  EXPECT_EQ(settings::readFirstLine("0cestaDBZ.txt"), "C:\\Karty\\");
}

TEST_F(SettingsFilesTest, MarkersAreCreatedEmptyAndDeleted) {
  put("RunNVTher.dat", "left over");
  // createMarker empties a file that already exists. setMarker(false) deletes it, and removing a
  // missing file does not throw.
  settings::createMarker("RunNVTher.dat");
  EXPECT_EQ(get("RunNVTher.dat"), "");
  EXPECT_TRUE(settings::exists("RunNVTher.dat"));
  settings::setMarker("RunNVTher.dat", false);
  EXPECT_FALSE(settings::exists("RunNVTher.dat"));
  EXPECT_NO_THROW(settings::remove("RunNVTher.dat"));
}

TEST_F(SettingsFilesTest, FullPathsStayAsTheyAre) {
  // A bare name is put inside the data folder; a full path is kept as given and may point to other
  // folders in the root.
  EXPECT_EQ(settings::path("datC.dat"), "C:\\WooFqDaz9\\datC.dat");
  EXPECT_EQ(settings::path("C:\\WinNVT\\x.ico"), "C:\\WinNVT\\x.ico");
  root.put("C/NelvoTherapy/CKontrol.txt", "");
  EXPECT_TRUE(settings::exists("C:\\NelvoTherapy\\CKontrol.txt"));
}

}  // namespace
