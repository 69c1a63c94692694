// A client's card: one small text file per client in the card directory, 25 lines in the ANSI
// code page. It holds the personal data and the names from which the client's other files are
// derived, above all the ident of the results file. Plain functions, no windows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace records {

inline constexpr int kCardLines = 25;
// The folder of the results files, pathogen files and ".scp" left-overs.
inline constexpr const char* kResultsDir = "C:\\WooFqDaz9\\ClientDatFull\\";

struct ClientCard {
  std::string Prijmeni, Jmeno;
  std::string day, month, year;  // birth date fields as typed, "dd", "mm", "yyyy"
  std::string Bydliste1, Bydliste2, Poznamka1, Poznamka2;
  bool animal = false;      // line 8: any text means an animal
  std::string writtenDate;  // line 9, short date of the last save
  std::string JmenoFix;     // distinguishing mark, one character or empty
  std::string AdresaAkt;    // card name: the file name without ".txt"
  std::string PodadrJm;     // export subdirectory
  std::string ExportFr;     // export file prefix
  std::string SoubAdrdat;   // results-file ident
  std::string Telefon, Email;
};

// A card from its lines; missing lines read as empty.
ClientCard parseCard(const std::vector<std::string>& lines);
// The 25 lines of a card as they are written (the caller transliterates the fields first).
// Line breaks and other control characters inside a field become blanks, so that a field can
// never shift the lines after it.
std::vector<std::string> cardLines(const ClientCard& card);

// The names formed from a card's identity when it is saved.
struct CardNames {
  std::string cardName;  // AdresaAkt
  std::string subdir;    // PodadrJm
  std::string prefix;    // ExportFr
};
// surname, firstName and mark as normalised for saving; withoutDiacritics = the marker
// "datBezDiakrit.dat" exists.
CardNames formCardNames(const std::string& surname, const std::string& firstName, const std::string& mark,
                        const std::string& day, const std::string& month, const std::string& year,
                        bool withoutDiacritics);

// The results-file ident: year + month + day + the smallest n = 1, 2, ... for which `taken`
// (asked with the candidate ident) is false.
std::string newResultsIdent(const std::string& datePart,
                            const std::function<bool(const std::string&)>& taken);
// Whether an ident is taken by a ".dat" or ".scp" file in the results folder.
bool identTaken(const std::string& ident);
// The ident of a card whose line 15 holds the repair mark "ErrorSoubAdrdat": the mark and up to
// five characters after it removed, then the first free number. nullopt when there is no mark.
std::optional<std::string> repairedIdent(const std::string& line15,
                                         const std::function<bool(const std::string&)>& taken);

// Surname and first name before names are formed: trailing blanks go, empty or a single blank
// becomes "X".
std::string normalizeName(const std::string& name);
// The mark keeps its first character; a blank becomes empty.
std::string normalizeMark(const std::string& mark);

// Characters a card name may not hold, because the file system would read them as folders,
// devices or wildcards: \ / : * ? " < > | and control characters. Returns them in order of
// first appearance (empty when the name is fine).
std::string refusedNameCharacters(const std::string& text);
// An ident usable as a file name in the results folder: not empty, no refused character, not
// "." or "..".
bool validIdent(const std::string& ident);

// Checks of the editor's fields when they lose the focus. The normalised text, or nullopt when
// the value is refused.
std::optional<std::string> checkDay(const std::string& text);
std::optional<std::string> checkMonth(const std::string& text);
std::optional<std::string> checkYear(const std::string& text);
bool checkTelephone(const std::string& text);
bool checkEmail(const std::string& text);

// The characters first..first+count-1 (1-based, by characters, not bytes), as Copy gives them.
std::string copyChars(const std::string& text, std::size_t first, std::size_t count);
// The number of characters of a UTF-8 text.
std::size_t charCount(const std::string& text);

}  // namespace records
