#include "views/result_names.h"

#include <array>

namespace views {

namespace {

struct NamePair {
  const char* czech;
  const char* other;
};

}  // namespace

std::string FAPrgPwR(int volba, int languagem) {
  static constexpr std::array<NamePair, 9> kNames{{{"Imunita", "Imunity"},
                                                   {"Lymfy", "Lymfs"},
                                                   {"Beck k.č.", "Beck"},
                                                   {"Ledviny", "Kidneys"},
                                                   {"DrClark", "DrClark"},
                                                   {"Játra", "Liver"},
                                                   {"Detox", "Detox"},
                                                   {"Tirsel", "Tirsel"},
                                                   {"Harmoniz", "Harmoniz"}}};
  // The table is indexed from volba 1, so volba 1 with languagem 0 gives "Imunita" and with
  // languagem 2 gives "Imunity"; volba 0 or 10 never reaches the table.
  if (volba < 1 || volba > 9) return "?????";
  const NamePair& n = kNames[static_cast<std::size_t>(volba - 1)];
  return languagem == 0 ? n.czech : n.other;
}

}  // namespace views
