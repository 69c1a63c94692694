/*
 * Parses the compiled-in tab-separated text, once, into named tables of per-language entries, and
 * answers lookups with each table's fallback for a missing index. A line starting with '[' opens a
 * table and makes it current. The entry lines after it fill that table until the next header. An
 * entry gives one text for all languages, Czech plus one for the rest, or all five.
 */
#include "catalogues/name_tables.h"

#include "sys/text_table.h"

#include <stdexcept>
#include <vector>

namespace catalogues {

namespace detail {
extern const std::string_view kNameTablesText;
}

namespace {

using LineError = std::invalid_argument;
using sys::table::number;
using sys::table::quoted;
using sys::table::splitTabs;

}  // namespace

NameTables NameTables::parse(std::string_view text) {
  NameTables result;
  Table* current = nullptr;
  sys::table::forEachEntry(text, "name tables", [&](std::string_view line) {
    const std::vector<std::string_view> f = splitTabs(line);
    if (line.front() == '[') {
      // A header needs exactly two fields and a name of at least one character: "[]" has size 2
      // and is refused.
      if (f.size() != 2 || f[0].size() < 3 || f[0].back() != ']')
        throw LineError("a table starts with [Name], a tab and its fallback text");
      const std::string name(f[0].substr(1, f[0].size() - 2));
      // emplace refuses a second table of the same name. current then points into the map node,
      // which later insertions leave in place.
      auto [it, added] = result.tables_.emplace(name, Table{quoted(f[1]), {}});
      if (!added) throw LineError("table " + name + " is there twice");
      current = &it->second;
      return;
    }
    if (!current) throw LineError("an entry before the first table");
    std::array<std::string, kNameLanguages> texts;
    switch (f.size()) {
      case 2:  // one text for every language
        texts.fill(quoted(f[1]));
        break;
      case 3:  // Czech, and English for every other language
        texts.fill(quoted(f[2]));
        texts[0] = quoted(f[1]);
        break;
      // Six fields: the index and all five texts. A line with four texts (five fields) is refused.
      case 1 + kNameLanguages:
        for (int l = 0; l < kNameLanguages; ++l) texts[l] = quoted(f[1 + l]);
        break;
      default:
        throw LineError("an entry has an index and 1, 2 or 5 texts");
    }
    const int index = number(f[0]);
    // Duplicates are refused within one table only; the same index may appear in different tables.
    if (!current->entries.emplace(index, std::move(texts)).second)
      throw LineError("index " + std::to_string(index) + " is there twice");
  });
  return result;
}

const NameTables::Table* NameTables::find(std::string_view table) const {
  const auto it = tables_.find(table);
  return it == tables_.end() ? nullptr : &it->second;
}

std::string NameTables::text(std::string_view table, int index, int language) const {
  const Table* t = find(table);
  if (!t) throw std::invalid_argument("no name table " + std::string(table));
  const auto entry = t->entries.find(index);
  // A missing index returns the fallback before the language is checked, so the fallback is the
  // same in every language.
  if (entry == t->entries.end()) return t->fallback;
  // Example: language 7 or -1 reads slot 1, the English text.
  if (language < 0 || language >= kNameLanguages) language = 1;
  return entry->second[static_cast<std::size_t>(language)];
}

const NameTables& nameTables() {
  // Parsed on the first call, so a malformed table throws from that call.
  static const NameTables parsed = NameTables::parse(detail::kNameTablesText);
  return parsed;
}

std::string nameText(std::string_view table, int index, int language) {
  return nameTables().text(table, index, language);
}

}  // namespace catalogues
