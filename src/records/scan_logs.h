// The scan logs: the records of the detection-day and hour logs, and of the recent-person list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace records {

// One record of the scan logs ("customer15.dat", "DataHodAll.dat", ...): a client ident as a
// short string of 80 ANSI characters and the time of a scan, 96 bytes as the original lays them.
#pragma pack(push, 1)
struct Hodinovka {
  std::uint8_t HjmenoLength = 0;
  char Hjmeno[80] = {};
  std::uint8_t filler[7] = {};  // alignment of the date; written as zero, ignored when read
  double Hhodina = 0;
};
#pragma pack(pop)
static_assert(sizeof(Hodinovka) == 96, "the record is 96 bytes");
static_assert(offsetof(Hodinovka, Hhodina) == 88, "the date is at byte 88");

// The records of a log file named as a settings file (core::settings::path); nullopt when it is
// missing. A last record torn by a crash is left out.
std::optional<std::vector<Hodinovka>> readHodinovky(const std::string& name);
// Rewrites the whole log (an empty vector gives an empty file).
void writeHodinovky(const std::string& name, const std::vector<Hodinovka>& records);

// One entry of the recent-person list "customer5.dat", 112 bytes as the original lays it out.
#pragma pack(push, 1)
struct Klienttype {
  std::uint8_t jjLength = 0;
  char jj[40] = {};
  std::uint8_t ppLength = 0;
  char pp[40] = {};
  std::uint8_t filler1[6] = {};
  double aktd = 0;
  std::int32_t dd = 0;
  std::int32_t mm = 0;
  std::int32_t rr = 0;
  std::uint8_t filler2[4] = {};
};
#pragma pack(pop)
static_assert(sizeof(Klienttype) == 112, "the record is 112 bytes");
static_assert(offsetof(Klienttype, pp) == 42, "the surname's characters follow its length byte at 41");
static_assert(offsetof(Klienttype, aktd) == 88, "the date is at byte 88");
static_assert(offsetof(Klienttype, dd) == 96 && offsetof(Klienttype, rr) == 104, "birth date at 96..107");

}  // namespace records
