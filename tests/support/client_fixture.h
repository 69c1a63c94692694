// The client the tests and benchmarks lay out: Jan Novák, born 12.03.1975, results ident
// 197503121, with his card in the card folder. Header only; needs nothing above src/sys.
#pragma once

#include <string>
#include <vector>

#include "sys/files.h"
#include "sys/text_file.h"

namespace testing_fixtures {

inline constexpr const char* kNovakCard = "C:\\NelvoTherapy\\QDBZ5\\Novak Jan 12031975.txt";

// A plain card in the card folder, named and filed under "SURNAME FIRST DDMMYYYY", made on
// 01.12.2026, with the results ident IDENT; returns its path.
inline std::string writeCard(const std::string& surname, const std::string& first, const std::string& birth,
                             const std::string& ident) {
  std::string digits;
  for (char c : birth)
    if (c != '.') digits += c;
  const std::string name = surname + " " + first + " " + digits;
  std::vector<std::string> card = {surname,      first, birth, "", "",   "",  "",   "",
                                   "01.12.2026", "",    name,  "", name, "F", ident};
  card.resize(25);
  sys::ForceDirectories("C:\\NelvoTherapy\\QDBZ5");
  const std::string path = "C:\\NelvoTherapy\\QDBZ5\\" + name + ".txt";
  sys::writeLines(path, card);
  return path;
}

inline void writeNovakCard() {
  writeCard("Novak", "Jan", "12.03.1975", "197503121");
}

// "stem 1", "stem 2", ... as the name lists of a long history hold them.
inline std::vector<std::string> numberedLines(const std::string& stem, int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(stem + " " + std::to_string(i));
  return lines;
}

}  // namespace testing_fixtures
