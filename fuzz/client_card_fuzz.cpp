// A client card file as it lies in the card folder, read as the program reads it, then every
// check and name the program derives from its fields.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "records/client_card.h"
#include "sys/codepage.h"
#include "sys/datetime.h"
#include "sys/errors.h"
#include "sys/numbers.h"
#include "sys/paths.h"
#include "sys/text_file.h"

namespace {

bool hasControl(const std::string& s) {
  for (const char c : s) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

bool below(const std::filesystem::path& p, const std::filesystem::path& root) {
  const std::string s = p.string(), r = root.string() + "/";
  return s.starts_with(r) && s.find("/../") == std::string::npos && !s.ends_with("/..");
}

void birthField(const std::string& text) {
  try {
    sys::StrToInt(text);
  } catch (const sys::ConvertError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::root();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = sys::splitLines(sys::decodeTextFile(bytes));
  const records::ClientCard card = records::parseCard(lines);

  FUZZ_CHECK(records::charCount(card.day) <= 2 && records::charCount(card.month) <= 2);
  FUZZ_CHECK(records::charCount(card.year) <= 4);

  // Whatever a field holds, a written card has its 25 lines, on disk too.
  const std::vector<std::string> written = records::cardLines(card);
  FUZZ_CHECK(written.size() == static_cast<std::size_t>(records::kCardLines));
  for (const std::string& line : written) FUZZ_CHECK(!hasControl(line));
  FUZZ_CHECK(sys::splitLines(sys::decodeAnsi(sys::encodeAnsi(sys::joinLines(written)))).size() ==
             written.size());

  // The results file of a valid ident stays below the data root.
  if (records::validIdent(card.SoubAdrdat)) {
    const std::string results = std::string(records::kResultsDir) + card.SoubAdrdat + ".dat";
    try {
      FUZZ_CHECK(below(sys::toHost(results), sys::dataRoot()));
    } catch (const sys::IoError&) {
      // A name Windows forbids (e.g. a trailing "." of the ident is dropped, a ":" refused).
    }
    records::identTaken(card.SoubAdrdat);
  }
  int asked = 0;
  if (const auto ident =
          records::repairedIdent(card.SoubAdrdat, [&asked](const std::string&) { return ++asked < 3; }))
    FUZZ_CHECK(asked == 3);

  for (const auto& check :
       {records::checkDay(card.day), records::checkMonth(card.month), records::checkYear(card.year)})
    if (check) FUZZ_CHECK(check->size() == 2 || check->size() == 4);
  records::checkTelephone(card.Telefon);
  records::checkEmail(card.Email);
  birthField(card.day);
  birthField(card.month);
  birthField(card.year);
  sys::TDateTime date = 0;
  sys::TryStrToDate(card.writtenDate, date);
  sys::TryStrToDateTime(card.writtenDate, date);

  const std::string surname = records::normalizeName(card.Prijmeni);
  const std::string firstName = records::normalizeName(card.Jmeno);
  const std::string mark = records::normalizeMark(card.JmenoFix);
  FUZZ_CHECK(records::charCount(mark) <= 1);
  for (const bool withoutDiacritics : {false, true}) {
    const records::CardNames names =
        records::formCardNames(surname, firstName, mark, card.day, card.month, card.year, withoutDiacritics);
    FUZZ_CHECK(names.prefix.starts_with("F"));
    records::refusedNameCharacters(names.cardName);
  }
  return 0;
}
