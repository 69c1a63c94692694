// The text catalogue: every text a window shows or writes, by one program-wide numbering, in
// five languages. The texts live in data/catalogue.tsv, compiled into the program, so that a
// translator edits one table and never the code.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

// Languagem: 0 Czech, 1 English, 2 German, 3 Swedish, 4 Russian.
inline constexpr int kLanguageCount = 5;
enum Language { kCzech = 0, kEnglish = 1, kGerman = 2, kSwedish = 3, kRussian = 4 };

// One number's texts; nullopt where a language has none.
using Texts = std::array<std::optional<std::string>, kLanguageCount>;

class Catalogue {
 public:
  struct Window {
    std::string defaultText;
    std::set<int> numbers;
  };

  // Parses the table; throws std::runtime_error naming the line of a malformed entry.
  static Catalogue parse(std::string_view table);

  // The text of `volba` in `module`'s window ("Unit1", "Unit2", ...) in `language`: the window's
  // own variant, else the common text; the window's default when the window does not hold the
  // number, the language is outside 0..4 or the text is missing. Throws std::invalid_argument for
  // an unknown module.
  std::string text(std::string_view module, int volba, int language) const;

  const std::map<int, Texts>& texts() const { return texts_; }
  const std::map<std::string, Window, std::less<>>& windows() const { return windows_; }
  const std::map<std::pair<std::string, int>, Texts>& variants() const { return variants_; }

 private:
  std::map<int, Texts> texts_;
  std::map<std::string, Window, std::less<>> windows_;
  std::map<std::pair<std::string, int>, Texts> variants_;
};

// The program's catalogue, parsed once from the compiled-in table.
const Catalogue& catalogue();

// FATisk of a window module: the text of number `volba` in `languagem`.
std::string FATisk(std::string_view module, int volba, int languagem);

}  // namespace core
