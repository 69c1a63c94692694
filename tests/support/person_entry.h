// Entries of the recent-person list as the tests of the scan and of its recency rules write them.
#pragma once

#include <cstdint>
#include <cstring>

#include "records/client_card.h"
#include "records/scan_logs.h"

namespace testing_fixtures {

// An entry of the recent-person list; the names are bytes of the code page, at most 40 each.
inline records::Klienttype personEntry(const char* first, const char* surname, double when, int d, int m,
                                       int y) {
  records::Klienttype k;
  k.jjLength = static_cast<std::uint8_t>(std::strlen(first));
  std::memcpy(k.jj, first, k.jjLength);
  k.ppLength = static_cast<std::uint8_t>(std::strlen(surname));
  std::memcpy(k.pp, surname, k.ppLength);
  k.aktd = when;
  k.dd = d;
  k.mm = m;
  k.rr = y;
  return k;
}

}  // namespace testing_fixtures
