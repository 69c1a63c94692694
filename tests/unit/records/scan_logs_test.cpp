// The scan logs' records in their files.
#include "records/scan_logs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "sys/temp_root.h"

namespace {

class ScanLogsTest : public ::testing::Test {
 protected:
  sys::TempDataRoot root;
  ScanLogsTest() { std::filesystem::create_directories(root.host("C/WooFqDaz9")); }
  static constexpr const char* kDir = "C/WooFqDaz9/";
  void put(const std::string& name, const std::string& bytes) { root.put(kDir + name, bytes); }
  std::string get(const std::string& name) { return root.get(kDir + name); }
};

// The scan log keeps the original byte layout: length byte, 80 characters, 7 zero bytes, date.
TEST_F(ScanLogsTest, ScanLogRecordsKeepTheirByteLayout) {
  records::Hodinovka r;
  r.HjmenoLength = 3;
  r.Hjmeno[0] = 'a';
  r.Hjmeno[1] = 'b';
  r.Hjmeno[2] = 'c';
  r.Hhodina = 46368.5;
  records::writeHodinovky("customer15.dat", {r, r});
  const std::string bytes = get("customer15.dat");
  ASSERT_EQ(bytes.size(), 192u);
  EXPECT_EQ(bytes.substr(0, 4),
            "\x03"
            "abc");
  EXPECT_EQ(bytes.substr(81, 7), std::string(7, '\0'));
  double when = 0;
  std::memcpy(&when, bytes.data() + 96 + 88, 8);
  EXPECT_EQ(when, 46368.5);
  const auto back = records::readHodinovky("customer15.dat");
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ(std::string((*back)[1].Hjmeno, (*back)[1].HjmenoLength), "abc");

  // A record torn by a crash while it was appended is left out.
  put("customer15.dat", bytes.substr(0, 96) + std::string(95, '\0'));
  const auto torn = records::readHodinovky("customer15.dat");
  ASSERT_TRUE(torn);
  EXPECT_EQ(torn->size(), 1u);
  records::writeHodinovky("customer15.dat", {});
  EXPECT_EQ(get("customer15.dat"), "");
  EXPECT_FALSE(records::readHodinovky("DataHodAll.dat"));
}

}  // namespace
