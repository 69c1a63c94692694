// The client the tests and benchmarks lay out: Jan Novák, born 12.03.1975, results ident
// 197503121, with his card in the card folder. Header only; needs nothing above src/sys.
#pragma once

#include <string>
#include <vector>

#include "sys/files.h"
#include "sys/text_file.h"

namespace testing_fixtures {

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

// "stem 1", "stem 2", ... as the name lists of a long history hold them.
inline std::vector<std::string> numberedLines(const std::string& stem, int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(stem + " " + std::to_string(i));
  return lines;
}

}  // namespace testing_fixtures
