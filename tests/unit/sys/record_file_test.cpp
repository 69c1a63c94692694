/*
 * Tests the fixed-size record file functions on a packed 15-byte struct: writing a whole file,
 * reading all or one record by index, counting, appending and overwriting in place. The file holds
 * the raw bytes of the records back to back, with nothing around them. Each test works on
 * C:\data\recs.dat under its own TempDataRoot, and codeOf turns each failure into the IoError code
 * it carries.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "sys/errors.h"
#include "sys/record_file.h"
#include "sys/temp_root.h"

namespace {

#pragma pack(push, 1)
// Packing to 1 removes padding, so a record is 1 + 4 + 8 + 2 = 15 bytes and offsets in the file
// are exact.
struct Rec {
  char tag;
  std::int32_t number;
  double frequency;
  std::uint16_t flags;
};
#pragma pack(pop)
static_assert(sizeof(Rec) == 15);

// Comparing bytes makes doubles equal only when bitwise identical, and lets a zeroed record match
// Rec{}.
bool operator==(const Rec& a, const Rec& b) {
  return std::memcmp(&a, &b, sizeof(Rec)) == 0;
}

Rec rec(char tag, std::int32_t number, double frequency) {
  // flags is fixed so its bytes can be located in the file.
  return Rec{tag, number, frequency, 0xBEEF};
}

int codeOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const sys::IoError& e) {
    return e.code();
  }
  return 0;
}

class RecordFileTest : public ::testing::Test {
 protected:
  sys::TempDataRoot root;
  const std::string path = "C:\\data\\recs.dat";
  void SetUp() override { std::filesystem::create_directories(root.host("C/data")); }
};

TEST_F(RecordFileTest, WriteReadAndAppend) {
  const std::vector<Rec> records = {rec('a', 1, 613.882), rec('b', -2, 0.5), rec('c', 3, 1e6)};
  sys::writeRecords(path, records);
  // Three records of 15 bytes give 45.
  EXPECT_EQ(root.get("C/data/recs.dat").size(), 45u);
  EXPECT_EQ(sys::readAllRecords<Rec>(path), records);
  EXPECT_EQ(sys::readRecord<Rec>(path, 1), records[1]);
  EXPECT_EQ(sys::recordCount<Rec>(path), 3u);

  sys::appendRecord(path, rec('d', 4, 2.5));
  ASSERT_EQ(sys::readAllRecords<Rec>(path).size(), 4u);
  EXPECT_EQ(sys::readRecord<Rec>(path, 3), rec('d', 4, 2.5));

  sys::writeRecord(path, 0, rec('z', 26, 26.0));
  EXPECT_EQ(sys::readRecord<Rec>(path, 0), rec('z', 26, 26.0));
  EXPECT_EQ(sys::readRecord<Rec>(path, 1), records[1]);
}

TEST_F(RecordFileTest, TheBytesAreTheRecordsOneAfterAnother) {
  sys::writeRecords(path, std::vector<Rec>{rec('A', 0x01020304, 0.0)});
  const std::string bytes = root.get("C/data/recs.dat");
  ASSERT_EQ(bytes.size(), sizeof(Rec));
  // The int32 must appear low byte first right after the tag, as the struct lies in memory on a
  // little-endian host.
  EXPECT_EQ(bytes.substr(0, 5), std::string("A\x04\x03\x02\x01", 5));
  // flags starts at offset 1 + 4 + 8 = 13.
  EXPECT_EQ(bytes.substr(13, 2), "\xEF\xBE");
}

TEST_F(RecordFileTest, AppendCreatesAMissingFile) {
  // Both paths differ only in case, so they reach the same file.
  sys::appendRecord("C:\\DATA\\new.dat", rec('n', 1, 1.0));
  EXPECT_EQ(sys::readAllRecords<Rec>("C:\\data\\NEW.dat"), std::vector<Rec>{rec('n', 1, 1.0)});
}

TEST_F(RecordFileTest, WriteRecordBeyondTheEndPadsWithZeros) {
  sys::writeRecords(path, std::vector<Rec>{rec('a', 1, 1.0)});
  // Writing index 2 into a one-record file fills record 1 with zero bytes.
  sys::writeRecord(path, 2, rec('c', 3, 3.0));
  const auto all = sys::readAllRecords<Rec>(path);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1], Rec{});
  EXPECT_EQ(all[2], rec('c', 3, 3.0));
}

TEST_F(RecordFileTest, EmptyFileHasNoRecords) {
  sys::writeRecords(path, std::vector<Rec>{});
  EXPECT_TRUE(sys::readAllRecords<Rec>(path).empty());
  // A read past the end gives code 100, even on an empty file.
  EXPECT_EQ(codeOf([&] { sys::readRecord<Rec>(path, 0); }), 100);
}

TEST_F(RecordFileTest, Errors) {
  EXPECT_EQ(codeOf([&] { sys::readAllRecords<Rec>(path); }), 2);
  EXPECT_EQ(codeOf([&] { sys::readRecord<Rec>(path, 0); }), 2);
  EXPECT_EQ(codeOf([&] { sys::writeRecord(path, 0, rec('a', 1, 1.0)); }), 2);
  EXPECT_EQ(codeOf([&] { sys::recordCount<Rec>(path); }), 2);
  EXPECT_EQ(codeOf([&] { sys::writeRecords("C:\\nofolder\\x.dat", std::vector<Rec>{}); }), 3);

  sys::writeRecords(path, std::vector<Rec>{rec('a', 1, 1.0), rec('b', 2, 2.0)});
  EXPECT_EQ(codeOf([&] { sys::readRecord<Rec>(path, 2); }), 100);

  // 34 bytes is not a multiple of 15, so reading everything or appending fails with code 100 and
  // leaves the file as it is; record 1 (bytes 15 to 29) still fits, but record 2 would need bytes
  // 30 to 44.
  root.put("C/data/recs.dat", std::string(sizeof(Rec) * 2 + 4, 'x'));  // a wrong size
  EXPECT_EQ(codeOf([&] { sys::readAllRecords<Rec>(path); }), 100);
  EXPECT_EQ(codeOf([&] { sys::appendRecord(path, rec('c', 3, 3.0)); }), 100);
  EXPECT_EQ(root.get("C/data/recs.dat").size(), sizeof(Rec) * 2 + 4);  // untouched
  EXPECT_NO_THROW(sys::readRecord<Rec>(path, 1));
  EXPECT_EQ(codeOf([&] { sys::readRecord<Rec>(path, 2); }), 100);
}

}  // namespace
