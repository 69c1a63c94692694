#include "preparations/marks.h"

#include <type_traits>

namespace preparations {

namespace {

template <class T>
void toggle(void* working, void* stored, const std::function<void()>& write) {
  T& w = *static_cast<T*>(working);
  T& s = *static_cast<T*>(stored);
  const T old = s;
  T toggled;
  if constexpr (std::is_floating_point_v<T>)
    toggled = old != 0 ? T(0) : T(1);
  else
    toggled = old == 1 ? T(0) : T(1);
  w = toggled;
  s = toggled;
  try {
    write();
  } catch (...) {
    w = old;
    s = old;
    throw;
  }
}

}  // namespace

void MarkPair::toggleAndWrite(const std::function<void()>& write) {
  switch (kind_) {
    case Kind::None:
      return;
    case Kind::Byte:
      return toggle<std::uint8_t>(working_, stored_, write);
    case Kind::Word:
      return toggle<std::uint16_t>(working_, stored_, write);
    case Kind::Double:
      return toggle<double>(working_, stored_, write);
  }
}

std::optional<std::size_t> supplementEntry(const PreparationSlot& stored, int number) {
  for (std::size_t l = 0; l < stored.size(); ++l)
    if (stored[l][0] == number && stored[l][1] != 0) return l;
  return std::nullopt;
}

MarkPair findingMark(records::ResultsStore& s, std::size_t slot, int list, int entry) {
  const auto l = static_cast<std::size_t>(list);
  const auto e = static_cast<std::size_t>(entry);
  return {s.VVZAT[slot][l][e][2], s.Klientdata.VZAT[slot][l][e][2]};
}

MarkPair supplementMark(records::ResultsStore& s, std::size_t slot, int number) {
  const auto entry = supplementEntry(s.Klientdata.Vprep[slot], number);
  if (!entry) return {};
  return {s.VVprep[slot][*entry][2], s.Klientdata.Vprep[slot][*entry][2]};
}

}  // namespace preparations
