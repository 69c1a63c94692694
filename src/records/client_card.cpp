#include "records/client_card.h"

#include <algorithm>

#include "core/text_helpers.h"
#include "sys/codepage.h"
#include "sys/files.h"
#include "sys/unicode.h"

namespace records {

namespace {

bool isControl(char32_t c) {
  return c < 0x20 || c == 0x7F;
}

// Control characters would break the card's line structure.
std::string withoutControls(const std::string& text) {
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = sys::nextCodePoint(text, pos);
    sys::appendUtf8(out, isControl(c) ? U' ' : c);
  }
  return out;
}

// `number` counts from 1; a line past the end of the file reads as empty.
std::string line(const std::vector<std::string>& lines, std::size_t number) {
  return number <= lines.size() ? lines[number - 1] : std::string();
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// Each pass advances pos by one whole code point, so a multi-byte character counts once.
std::size_t charCount(const std::string& text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) sys::nextCodePoint(text, pos);
  return count;
}

// Copies code points first to first+count-1, counting from 1; e.g. copyChars("12.05.1990", 7, 4)
// appends indices 7 to 10 and gives "1990". A text that ends early gives only what it has.
std::string copyChars(const std::string& text, std::size_t first, std::size_t count) {
  std::string out;
  std::size_t pos = 0;
  for (std::size_t index = 1; pos < text.size() && index < first + count; ++index) {
    const std::size_t start = pos;
    sys::nextCodePoint(text, pos);
    if (index >= first) out.append(text, start, pos - start);
  }
  return out;
}

ClientCard parseCard(const std::vector<std::string>& lines) {
  ClientCard card;
  card.Prijmeni = line(lines, 1);
  card.Jmeno = line(lines, 2);
  const std::string birth = line(lines, 3);
  card.day = copyChars(birth, 1, 2);
  card.month = copyChars(birth, 4, 2);
  card.year = copyChars(birth, 7, 4);
  card.Bydliste1 = line(lines, 4);
  card.Bydliste2 = line(lines, 5);
  card.Poznamka1 = line(lines, 6);
  card.Poznamka2 = line(lines, 7);
  card.animal = !line(lines, 8).empty();
  card.writtenDate = line(lines, 9);
  card.JmenoFix = line(lines, 10);
  card.AdresaAkt = line(lines, 11);
  card.PodadrJm = line(lines, 13);
  card.ExportFr = line(lines, 14);
  card.SoubAdrdat = line(lines, 15);
  card.Telefon = line(lines, 16);
  card.Email = line(lines, 17);
  return card;
}

std::vector<std::string> cardLines(const ClientCard& c) {
  std::vector<std::string> lines = {c.Prijmeni,
                                    c.Jmeno,
                                    c.day + "." + c.month + "." + c.year,
                                    c.Bydliste1,
                                    c.Bydliste2,
                                    c.Poznamka1,
                                    c.Poznamka2,
                                    c.animal ? "A" : "",
                                    c.writtenDate,
                                    c.JmenoFix,
                                    c.AdresaAkt,
                                    "",
                                    c.PodadrJm,
                                    c.ExportFr,
                                    c.SoubAdrdat,
                                    c.Telefon,
                                    c.Email};
  // Controls become blanks, and resize pads with empty lines or cuts to kCardLines.
  for (std::string& l : lines) l = withoutControls(l);
  lines.resize(kCardLines);
  return lines;
}

CardNames formCardNames(const std::string& surname, const std::string& firstName, const std::string& mark,
                        const std::string& day, const std::string& month, const std::string& year,
                        bool withoutDiacritics) {
  auto T = [withoutDiacritics](const std::string& s) { return core::bezdiakrPrepis(s, withoutDiacritics); };
  auto plain = [withoutDiacritics](const std::string& s) {
    return withoutDiacritics ? core::bezdiakr(s) : s;
  };
  const std::string p = plain(T(surname));
  const std::string j = plain(T(firstName));
  // A mark adds "mark " between first name and date; without one, the names have no extra blank.
  const std::string m = mark.empty() ? std::string() : plain(mark + " ");
  CardNames names;
  names.cardName = p + " " + j + " " + m + day + month + year;
  names.subdir = p + " " + j + " " + m + year;
  // The prefix is 'F', then the first three characters of the surname and the first of the first
  // name, both always passed through bezdiakr; the mark goes through it only when
  // withoutDiacritics is set.
  std::string prefix(1, 'F');
  prefix += core::bezdiakr(T(copyChars(surname, 1, 3)));
  prefix += core::bezdiakr(T(copyChars(firstName, 1, 1)));
  prefix += withoutDiacritics ? core::bezdiakr(mark) : mark;
  names.prefix = std::move(prefix);
  return names;
}

std::string newResultsIdent(const std::string& datePart,
                            const std::function<bool(const std::string&)>& taken) {
  // Tries datePart+"1", then +"2" and so on, returning the first number `taken` refuses; e.g. with
  // "X1" taken, the result is "X2".
  for (long long n = 1;; ++n) {
    const std::string ident = datePart + std::to_string(n);
    if (!taken(ident)) return ident;
  }
}

bool identTaken(const std::string& ident) {
  const std::string base = std::string(kResultsDir) + ident;
  // An identifier counts as used when either a .dat or a .scp result file exists for it.
  return sys::FileExists(base + ".dat") || sys::FileExists(base + ".scp");
}

std::optional<std::string> repairedIdent(const std::string& line15,
                                         const std::function<bool(const std::string&)>& taken) {
  static const std::string kMark = "ErrorSoubAdrdat";
  const std::size_t at = line15.find(kMark);
  if (at == std::string::npos) return std::nullopt;
  const std::string after = line15.substr(at + kMark.size());
  // Drops the mark and the five code points after it; "abcErrorSoubAdrdat12345xyz" leaves
  // "abcxyz", which then becomes "abcxyz1" if that is free.
  const std::string rest = line15.substr(0, at) + after.substr(copyChars(after, 1, 5).size());
  return newResultsIdent(rest, taken);
}

std::string normalizeName(const std::string& name) {
  std::string n = name;
  while (n.size() > 1 && n.back() == ' ') n.pop_back();
  if (n.empty() || n == " ") return "X";
  return n;
}

std::string normalizeMark(const std::string& mark) {
  const std::string first = copyChars(mark, 1, 1);
  return first == " " ? std::string() : first;
}

// Each refused character is listed once, in order of first appearance; "a/b/c?" gives "/?".
std::string refusedNameCharacters(const std::string& text) {
  std::string refused;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char32_t c = sys::nextCodePoint(text, pos);
    const bool bad =
        isControl(c) ||
        (c < 0x80 && std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos);
    const std::string ch = text.substr(start, pos - start);
    if (bad && refused.find(ch) == std::string::npos) refused += ch;
  }
  return refused;
}

bool validIdent(const std::string& ident) {
  return !ident.empty() && ident != "." && ident != ".." && refusedNameCharacters(ident).empty();
}

std::optional<std::string> checkDay(const std::string& text) {
  // A single character gets a leading zero, "7" becoming "07"; the rules then allow only 01 to 31.
  const std::string d = charCount(text) == 1 ? "0" + text : text;
  if (d.size() != 2 || d[0] < '0' || d[0] > '3' || !isDigit(d[1]) || d == "00") return std::nullopt;
  if (d[0] == '3' && d != "30" && d != "31") return std::nullopt;
  return d;
}

std::optional<std::string> checkMonth(const std::string& text) {
  const std::string m = charCount(text) == 1 ? "0" + text : text;
  if (m.size() != 2) return std::nullopt;
  // Accepts 01 to 09 and 10 to 12 after the same zero padding.
  const bool low = m[0] == '0' && m[1] >= '1' && m[1] <= '9';
  const bool high = m[0] == '1' && m[1] >= '0' && m[1] <= '2';
  if (!low && !high) return std::nullopt;
  return m;
}

std::optional<std::string> checkYear(const std::string& text) {
  // Only four digits from 1900 to 2099 pass.
  if (text.size() != 4 || !(text.starts_with("19") || text.starts_with("20")) || !isDigit(text[2]) ||
      !isDigit(text[3]))
    return std::nullopt;
  return text;
}

bool checkTelephone(const std::string& text) {
  if (text.empty()) return true;
  // A non-empty number needs at least nine characters: a digit or '+' first, then only digits,
  // e.g. "+420123456".
  if (charCount(text) <= 8) return false;
  if (text[0] != '+' && !isDigit(text[0])) return false;
  return std::all_of(text.begin() + 1, text.end(), isDigit);
}

bool checkEmail(const std::string& text) {
  if (text.empty()) return true;
  // An empty address is accepted; otherwise it needs five or more characters containing both '.'
  // and '@', in any order.
  return charCount(text) >= 5 && text.find('.') != std::string::npos && text.find('@') != std::string::npos;
}

}  // namespace records
