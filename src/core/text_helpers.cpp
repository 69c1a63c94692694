/*
 * Converts UTF-8 text for result lists, file names and name matching. The padding helpers count
 * code points with sys::nextCodePoint. bezdiakr maps each code point to ASCII, first through
 * kAsciiFits and then through the kBaseLetters blocks. bezdiakrPrepis transliterates through the
 * Cyrillic arrays and two Latin tables. Each Replacement table is searched by binary search, so
 * each must stay sorted by code point, which its static_assert checks at compile time. Two index
 * lookups turn a scroll-bar position and a colour-number text into values.
 */
#include "core/text_helpers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "sys/files.h"
#include "sys/unicode.h"

namespace core {

namespace {

// One row of a lookup table: a code point and the text that replaces it.
struct Replacement {
  char32_t codePoint;
  std::string_view text;
};

// The one ordering used by std::lower_bound in find and by the static_asserts, so the compile-time
// sort check and the search agree on the same key. It is constexpr so that static_assert can call
// it.
constexpr bool byCodePoint(const Replacement& a, const Replacement& b) {
  return a.codePoint < b.codePoint;
}

// The replacement of cp in a table sorted by code point, or nullptr.
template <std::size_t N>
const std::string_view* find(const std::array<Replacement, N>& table, char32_t cp) {
  // lower_bound gives the first row whose code point is not less than cp; the key's text is never
  // read. Example: cp U+00D8 in kAsciiFits lands on the U+00DE row, the code points differ, and
  // the result is nullptr. The returned pointer refers into a table with static storage, so it
  // stays valid after the call.
  const auto it = std::lower_bound(table.begin(), table.end(), Replacement{cp, {}}, byCodePoint);
  return (it != table.end() && it->codePoint == cp) ? &it->text : nullptr;
}

// Best fits that are not a single base letter, and symbols. Looked up before kBaseLetters.
// The division sign has none on purpose and becomes "?".
constexpr std::array<Replacement, 63> kAsciiFits{{
    {0x00A0, " "},  {0x00AB, "<"},  {0x00BB, ">"},  {0x00C6, "AE"}, {0x00D7, "x"},  {0x00DE, "Th"},
    {0x00DF, "ss"}, {0x00E6, "ae"}, {0x00FE, "th"}, {0x0132, "IJ"}, {0x0133, "ij"}, {0x0152, "OE"},
    {0x0153, "oe"}, {0x01C4, "DZ"}, {0x01C5, "Dz"}, {0x01C6, "dz"}, {0x01C7, "LJ"}, {0x01C8, "Lj"},
    {0x01C9, "lj"}, {0x01CA, "NJ"}, {0x01CB, "Nj"}, {0x01CC, "nj"}, {0x01E2, "AE"}, {0x01E3, "ae"},
    {0x01F1, "DZ"}, {0x01F2, "Dz"}, {0x01F3, "dz"}, {0x01FC, "AE"}, {0x01FD, "ae"}, {0x1E9E, "SS"},
    {0x2002, " "},  {0x2003, " "},  {0x2004, " "},  {0x2005, " "},  {0x2006, " "},  {0x2007, " "},
    {0x2008, " "},  {0x2009, " "},  {0x200A, " "},  {0x2010, "-"},  {0x2011, "-"},  {0x2012, "-"},
    {0x2013, "-"},  {0x2014, "-"},  {0x2015, "-"},  {0x2018, "'"},  {0x2019, "'"},  {0x201A, "'"},
    {0x201B, "'"},  {0x201C, "\""}, {0x201D, "\""}, {0x201E, "\""}, {0x201F, "\""}, {0x2026, "..."},
    {0x202F, " "},  {0x2032, "'"},  {0x2033, "\""}, {0x2039, "<"},  {0x203A, ">"},  {0x2044, "/"},
    {0x2212, "-"},  {0x2215, "/"},  {0x2217, "*"},
}};
// find's binary search depends on this order, so a row inserted out of place stops the build here.
static_assert(std::is_sorted(kAsciiFits.begin(), kAsciiFits.end(), byCodePoint));

// Runs of code points with the base letter of each, '?' where there is none (or where
// kAsciiFits has the fit). Letters with a stroke, hook or tail count as letters with a diacritic.
struct LetterBlock {
  // The code point of the block's first character; character cp maps to bases[cp - first].
  char32_t first;
  // One ASCII byte per code point of the block.
  std::string_view bases;
};

// The blocks are 0x40, 0x80, 0xD0 and 0x100 code points long, so they cover U+00C0..U+00FF,
// U+0100..U+017F, U+0180..U+024F and U+1E00..U+1EFF. The first three follow one another without a
// gap.
constexpr std::array<LetterBlock, 4> kBaseLetters{{
    {0x00C0,  // Latin-1 Supplement letters
     "AAAAAA?CEEEEIIIIDNOOOOO?OUUUUY??aaaaaa?ceeeeiiiidnooooo?ouuuuy?y"},
    {0x0100,  // Latin Extended-A
     "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKkkLlLlLlL"
     "lLlNnNnNnnNnOoOoOo??RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs"},
    {0x0180,  // Latin Extended-B
     "bBBb???CcDDDd????FfG???IKkl??NnOOo??Pp?????tTtTUu?VYyZz?????????"
     "?????????????AaIiOoUuUuUuUuUu?AaAa??GgGgKkOoOo??j???Gg??NnAa??Oo"
     "AaAaEeEeIiIiOoOoRrRrUuUuSsTt??HhNd??ZzAaEeOoOoOoOoYylntj??ACcLTs"
     "z??BU?EeJj?qRrYy"},
    {0x1E00,  // Latin Extended Additional
     "AaBbBbBbCcDdDdDdDdDdEeEeEeEeEeFfGgHhHhHhHhHhIiIiKkKkKkLlLlLlLlMm"
     "MmMmNnNnNnNnOoOoOoOoPpPpRrRrRrRrSsSsSsSsSsTtTtTtTtUuUuUuUuUuVvVv"
     "WwWwWwWwWwXxXxYyZzZzZzhtwyasss??AaAaAaAaAaAaAaAaAaAaAaAaEeEeEeEe"
     "EeEeEeEeIiIiOoOoOoOoOoOoOoOoOoOoOoOoUuUuUuUuUuUuUuYyYyYyYy????Yy"},
}};
// A dropped or extra character would shift every later letter of its block onto the wrong code
// point, so the exact lengths are checked.
static_assert(kBaseLetters[0].bases.size() == 0x40 && kBaseLetters[1].bases.size() == 0x80 &&
              kBaseLetters[2].bases.size() == 0xD0 && kBaseLetters[3].bases.size() == 0x100);

// The order of checks matters. kAsciiFits wins over the blocks, so Æ (U+00C6, '?' in its block)
// gives "AE". Combining marks give the empty text and vanish. A block hit on '?' falls through to
// the final "?". Example: U+010D is not in kAsciiFits; it falls in block 0x0100 at index 0x0D,
// which gives "c".
std::string_view asciiFit(char32_t cp) {
  if (const std::string_view* fit = find(kAsciiFits, cp)) return *fit;
  if (cp >= 0x0300 && cp <= 0x036F) return {};  // combining diacritical marks
  for (const LetterBlock& block : kBaseLetters) {
    // Testing cp >= first before subtracting keeps the unsigned difference from wrapping to a huge
    // index.
    if (cp >= block.first && cp - block.first < block.bases.size()) {
      // substr returns a view into the static block string, so the returned text outlives the
      // call.
      const std::string_view base = block.bases.substr(cp - block.first, 1);
      if (base != "?") return base;
    }
  }
  // Any other code point above ASCII becomes exactly one '?', whatever its UTF-8 length.
  return "?";
}

// Looked up after the umlaut table. No umlaut has a row here, so with digraphs off the umlauts
// find nothing and are copied unchanged.
constexpr std::array<Replacement, 20> kLatinTransliteration{{
    {0x00C0, "A"},  {0x00C5, "AA"}, {0x00C6, "AE"}, {0x00C8, "E"}, {0x00CF, "Ie"},
    {0x00D0, "D"},  {0x00D8, "O"},  {0x00DE, "b"},  {0x00E0, "a"}, {0x00E5, "aa"},
    {0x00E6, "ae"}, {0x00E8, "e"},  {0x00EF, "ie"}, {0x00F0, "d"}, {0x00F8, "o"},
    {0x00FE, "b"},  {0x0139, "L"},  {0x013A, "l"},  {0x013D, "L"}, {0x013E, "l"},
}};
static_assert(std::is_sorted(kLatinTransliteration.begin(), kLatinTransliteration.end(), byCodePoint));

// Searched only when germanUmlautsAsDigraphs is true, and before kLatinTransliteration, so a row
// here overrides one there.
constexpr std::array<Replacement, 8> kUmlautDigraphs{{
    {0x00C4, "Ae"},
    {0x00CB, "Ee"},
    {0x00D6, "Oe"},
    {0x00DC, "Ue"},
    {0x00E4, "ae"},
    {0x00EB, "ee"},
    {0x00F6, "oe"},
    {0x00FC, "ue"},
}};
static_assert(std::is_sorted(kUmlautDigraphs.begin(), kUmlautDigraphs.end(), byCodePoint));

// Czech spelling of А..Я (U+0410..U+042F); the hard and soft signs are dropped.
constexpr std::array<std::string_view, 32> kCyrillicUpper{
    "A", "B", "V", "G", "D", "Je", "Ž", "Z", "I", "J",  "K", "L", "M", "N", "O",  "P",
    "R", "S", "T", "U", "F", "Ch", "C", "Č", "Š", "Šč", "",  "Y", "",  "E", "Ju", "Ja",
};
// а..я (U+0430..U+044F).
constexpr std::array<std::string_view, 32> kCyrillicLower{
    "a", "b", "v", "g", "d", "je", "ž", "z", "i", "j",  "k", "l", "m", "n", "o",  "p",
    "r", "s", "t", "u", "f", "ch", "c", "č", "š", "šč", "",  "y", "",  "e", "ju", "ja",
};

// Returns a pointer to static text, or nullptr to copy the character through. The Cyrillic ranges
// are indexed directly rather than searched. Ё and ё lie outside U+0410..U+044F, so they are
// handled on their own. An empty array entry, such as the hard sign, gives an empty text and drops
// the character.
const std::string_view* transliteration(char32_t cp, bool germanUmlautsAsDigraphs) {
  if (cp >= 0x0410 && cp <= 0x042F) return &kCyrillicUpper[cp - 0x0410];
  if (cp >= 0x0430 && cp <= 0x044F) return &kCyrillicLower[cp - 0x0430];
  // static, so the pointers returned for Ё and ё stay valid after the function returns.
  static constexpr std::string_view kYoUpper = "Jo";
  static constexpr std::string_view kYoLower = "jo";
  if (cp == 0x0401) return &kYoUpper;
  if (cp == 0x0451) return &kYoLower;
  if (germanUmlautsAsDigraphs) {
    if (const std::string_view* digraph = find(kUmlautDigraphs, cp)) return digraph;
  }
  return find(kLatinTransliteration, cp);
}

}  // namespace

int Toprocet(int volba) {
  static constexpr std::array<int, 14> kValues{0,   25,  50,  75,  100, 150, 200,
                                               250, 300, 400, 500, 600, 750, 1000};
  // Checking the range first keeps a negative or too-large position from indexing past the array.
  if (volba < 0 || volba >= static_cast<int>(kValues.size())) return 0;
  return kValues[static_cast<std::size_t>(volba)];
}

ui::Color FABarvaPrevod(const std::string& volba) {
  static constexpr std::array<ui::Color, 16> kColors{
      0,        16443538, 16250069, 16698467, 0xFF0000, 0x808000, 0x808080, 0xC0C0C0,
      0xFFFFFF, 0xC0DCC0, 0xF0FBFF, 0x008080, 0x800080, 0x00FF00, 0x00FFFF, 0x0000FF,
  };
  // The loop index is both the array position and the decimal text compared, so entry i answers
  // exactly the text std::to_string(i).
  for (std::size_t i = 0; i < kColors.size(); ++i) {
    if (volba == std::to_string(i)) return kColors[i];
  }
  return 16698467;
}

std::string FaMezera(const std::string& s) {
  std::size_t length = 0;
  // Counting stops at 7 code points, so long texts cost no more. The loop ends only because
  // nextCodePoint moves pos forward, and length counts every step, an ill-formed one included.
  // Example: "42" counts 2, the prefix is 2 * (7 - 2) = 10, and the result is 12 blanks, "42" and
  // 6 blanks.
  for (std::size_t pos = 0; pos < s.size() && length < 7; ++length) sys::nextCodePoint(s, pos);
  const std::size_t prefix = (length >= 1 && length <= 6) ? 2 * (7 - length) : 0;
  return std::string(prefix + 2, ' ') + s + std::string(6, ' ');
}

std::string FaMezeraG(const std::string& s) {
  std::size_t length = 0;
  for (std::size_t pos = 0; pos < s.size() && length < 7; ++length) sys::nextCodePoint(s, pos);
  // length is at most 7, so 7 - length never wraps. min keeps an empty s at 12 blanks instead of
  // 14. Example: "123" gets 2 * 4 = 8 blanks.
  return std::string(std::min<std::size_t>(12, 2 * (7 - length)), ' ') + s;
}

std::string FaMezeraGProc(const std::string& s) {
  std::size_t length = 0;
  for (std::size_t pos = 0; pos < s.size() && length < 3; ++length) sys::nextCodePoint(s, pos);
  // Counting stops at 3, so any s of three or more characters gets no padding.
  const std::size_t prefix = length == 1 ? 4 : length == 2 ? 2 : 0;
  return std::string(prefix, ' ') + s;
}

std::string FAZmenaFormat(const std::string& s) {
  std::string out = s;
  // Safe on UTF-8: ASCII bytes never occur inside a multi-byte sequence.
  for (char& c : out) {
    if (c == '.' || c == '/' || c == ':' || c == ';' || c == '-') c = '_';
  }
  return out;
}

// Walks s one code point at a time, so multi-byte sequences are never split. The reserve is only a
// hint, and the output can still grow.
std::string bezdiakr(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t start = pos;
    const char32_t cp = sys::nextCodePoint(s, pos);
    if (cp == sys::kInvalidCodePoint) {
      // pos - start is the number of bytes the decoder consumed, so each byte of an ill-formed
      // sequence gives its own '?'.
      out.append(pos - start, '?');
    } else if (cp < 0x80) {
      // ASCII is copied unchanged, control characters and punctuation included.
      out += static_cast<char>(cp);
    } else {
      out += asciiFit(cp);
    }
  }
  return out;
}

// The output can be longer than the input, since Щ (two bytes) becomes "Šč" (four bytes), so the
// reserve adds half again.
std::string bezdiakrPrepis(const std::string& s, bool germanUmlautsAsDigraphs) {
  std::string out;
  out.reserve(s.size() + s.size() / 2);
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t start = pos;
    const char32_t cp = sys::nextCodePoint(s, pos);
    if (const std::string_view* text = transliteration(cp, germanUmlautsAsDigraphs)) {
      out += *text;
    } else {
      // Copies the original bytes from start to pos rather than re-encoding cp, so ill-formed
      // sequences survive unchanged.
      out.append(s, start, pos - start);
    }
  }
  return out;
}

std::string bezdiakrPrepis(const std::string& s) {
  // Checks the file system on each call. In a loop over many names, read the marker once and call
  // the two-argument form instead.
  return bezdiakrPrepis(s, sys::FileExists(kUmlautDigraphMarker));
}

}  // namespace core
