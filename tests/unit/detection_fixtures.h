// Records of the scan's logs as the tests of the scan and of its recency rules write them.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "clients/client_card.h"
#include "sys/files.h"
#include "sys/text_file.h"

namespace testing_fixtures {

// The card of Jan Novák, born 12.03.1975, whose results ident is 197503121, in the card folder.
inline constexpr const char* kNovakCard = "C:\\NelvoTherapy\\QDBZ5\\Novak Jan 12031975.txt";
inline void writeNovakCard() {
  std::vector<std::string> card = {"Novak",
                                   "Jan",
                                   "12.03.1975",
                                   "",
                                   "",
                                   "",
                                   "",
                                   "",
                                   "01.12.2026",
                                   "",
                                   "Novak Jan 12031975",
                                   "",
                                   "Novak Jan 12031975",
                                   "F",
                                   "197503121"};
  card.resize(25);
  sys::ForceDirectories("C:\\NelvoTherapy\\QDBZ5");
  sys::writeLines(kNovakCard, card);
}

// An entry of the recent-person list; the names are bytes of the code page, at most 40 each.
inline clients::Klienttype personEntry(const char* first, const char* surname, double when, int d, int m,
                                       int y) {
  clients::Klienttype k;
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
