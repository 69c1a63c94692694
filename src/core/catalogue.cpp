/*
 * Reads the compiled-in text table into three maps (common texts by number, windows with a default
 * text and a number set, and per-window variants) and answers text lookups from them. Lookup order
 * in text is the window's own variant, then the common text, then the window's default.
 * catalogue() parses the table once on first use, and the free FATisk hands every lookup to that
 * one instance.
 */
#include "core/catalogue.h"

#include "sys/text_table.h"

#include <stdexcept>

namespace core {

namespace detail {
extern const std::string_view kCatalogueTable;
}

namespace {

using LineError = std::invalid_argument;
using sys::table::number;
using sys::table::splitTabs;

// Only blanks are removed, not tabs.
std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// "text" gives the text between the outermost quotes; "-" gives no text.
std::optional<std::string> quoted(std::string_view field) {
  if (field == "-") return std::nullopt;
  // Anything else that does not begin and end with a double quote is rejected. A single `"` is
  // rejected as well, because a text needs both quotes.
  if (field.size() < 2 || field.front() != '"' || field.back() != '"')
    throw LineError("a text must stand in double quotes or be \"-\": " + std::string(field));
  return sys::table::quoted(field);
}

// The caller has already checked the field count, so fields first..first+4 exist.
Texts languageTexts(const std::vector<std::string_view>& fields, std::size_t first) {
  Texts texts;
  for (int l = 0; l < kLanguageCount; ++l) texts[l] = quoted(fields[first + l]);
  return texts;
}

// "3..10, 12, 26" as a set of numbers.
std::set<int> numberSet(std::string_view list) {
  std::set<int> numbers;
  std::size_t start = 0;
  // An empty list runs the loop once with an empty item and gives an empty set. Empty items, such
  // as the one after a trailing comma, are skipped. For example, "3..10, 12" yields 3 to 10 and
  // then 12.
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    const std::string_view item = trim(list.substr(start, comma - start));
    if (!item.empty()) {
      const std::size_t dots = item.find("..");
      const int from = number(item.substr(0, dots));
      // An item without ".." is a single number, so from equals to.
      const int to = dots == std::string_view::npos ? from : number(item.substr(dots + 2));
      if (to < from) throw LineError("empty range " + std::string(item));
      for (int n = from; n <= to; ++n) numbers.insert(n);
    }
    start = comma + 1;
  }
  return numbers;
}

}  // namespace

Catalogue Catalogue::parse(std::string_view table) {
  Catalogue c;
  enum class Section { None, Texts, Windows, Variants } section = Section::None;
  // Section headers change the state for the entries after them. A header that appears again
  // simply switches back to that section.
  sys::table::forEachEntry(table, "catalogue", [&](std::string_view line) {
    if (line == "[texts]") {
      section = Section::Texts;
    } else if (line == "[windows]") {
      section = Section::Windows;
    } else if (line == "[variants]") {
      section = Section::Variants;
    } else {
      const std::vector<std::string_view> f = splitTabs(line);
      switch (section) {
        case Section::None:
          throw LineError("an entry before the first section");
        case Section::Texts: {
          if (f.size() != 1 + kLanguageCount) throw LineError("a text entry has 6 fields");
          const int n = number(f[0]);
          // emplace does not overwrite an existing key. A repeated number therefore fails instead
          // of silently replacing the first entry.
          if (!c.texts_.emplace(n, languageTexts(f, 1)).second)
            throw LineError("number " + std::to_string(n) + " is there twice");
          break;
        }
        case Section::Windows: {
          if (f.size() != 3) throw LineError("a window entry has 3 fields");
          // The entry layout is the window name, its default text, and its number set. The default
          // text cannot be "-".
          const std::optional<std::string> fallback = quoted(f[1]);
          if (!fallback) throw LineError("a window needs a default text");
          if (!c.windows_.emplace(std::string(f[0]), Window{*fallback, numberSet(f[2])}).second)
            throw LineError("window " + std::string(f[0]) + " is there twice");
          break;
        }
        case Section::Variants: {
          // The entry layout is the module, the number, and one text per language.
          if (f.size() != 2 + kLanguageCount) throw LineError("a variant entry has 7 fields");
          const int n = number(f[1]);
          if (!c.variants_.emplace(std::make_pair(std::string(f[0]), n), languageTexts(f, 2)).second)
            throw LineError("variant " + std::string(f[0]) + " " + std::to_string(n) + " is there twice");
          break;
        }
      }
    }
  });
  return c;
}

std::string Catalogue::text(std::string_view module, int volba, int language) const {
  const auto window = windows_.find(module);
  if (window == windows_.end()) throw std::invalid_argument("no text catalogue for " + std::string(module));
  const std::string& fallback = window->second.defaultText;
  // The default text is returned when the language is outside the range or the window does not
  // list volba. In that case neither the variant nor the common map is consulted.
  if (language < 0 || language >= kLanguageCount || !window->second.numbers.count(volba)) return fallback;
  const auto variant = variants_.find(std::make_pair(std::string(module), volba));
  // A variant that exists wins even when its text for this language is missing. The result is then
  // the default, not the common text.
  if (variant != variants_.end()) return variant->second[language].value_or(fallback);
  const auto common = texts_.find(volba);
  if (common == texts_.end()) return fallback;
  return common->second[language].value_or(fallback);
}

const Catalogue& catalogue() {
  // A function-local static is initialised on the first call. If parse throws, the next call tries
  // again.
  static const Catalogue parsed = Catalogue::parse(detail::kCatalogueTable);
  return parsed;
}

std::string FATisk(std::string_view module, int volba, int languagem) {
  return catalogue().text(module, volba, languagem);
}

}  // namespace core
