// Name tables: the catalogues that turn a stored number (a burden, a preparation, a product, a
// program) into its name in the interface language. The texts live in the data/*.tsv tables,
// compiled into the program, so that a translator edits a table and never the code.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace catalogues {

inline constexpr int kNameLanguages = 5;  // Czech, English, German, Swedish, Russian

class NameTables {
 public:
  struct Table {
    std::string fallback;  // the text of an index without an entry
    std::map<int, std::array<std::string, kNameLanguages>> entries;
  };

  // Parses the tables; throws std::runtime_error naming the line of a malformed entry.
  static NameTables parse(std::string_view text);

  // The entry `index` of `table` in `language` (0..4; any other language reads the English
  // text), or the table's fallback. Throws std::invalid_argument for an unknown table.
  std::string text(std::string_view table, int index, int language) const;

  // The table, or nullptr when there is none of that name.
  const Table* find(std::string_view table) const;

  const std::map<std::string, Table, std::less<>>& tables() const { return tables_; }

 private:
  std::map<std::string, Table, std::less<>> tables_;
};

// The program's name tables, parsed once from the compiled-in data.
const NameTables& nameTables();

// Shorthand for nameTables().text(table, index, language).
std::string nameText(std::string_view table, int index, int language);

}  // namespace catalogues
