// Findings catalogues: a detection stores its findings as small numbers (burden, vitamin or
// mineral, chakra, Q Informatika colour, Bach group and essence); these functions name them in
// the interface language (0 Czech, 1 English, 2 German, 3 Swedish, 4 Russian). The texts live in
// data/findings.tsv. A number without an entry gives the catalogue's own fallback text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catalogues {

// Burden name, 1..32, padded to its list column; "" otherwise.
std::string FAZateze(int volba, int languagem);
// Vitamin or mineral, 1..29; "???????" otherwise.
std::string FAVimMin(int volba, int languagem);
// Chakra colour, 1..7, as the main window shows it: "žlutá  YELLOW", in English "YELLOW".
std::string FACakra(int volba, int languagem);
// Chakra colour as the entropy windows show it: the colour word of the language alone.
std::string FACakraEntropy(int volba, int languagem);
// Q Informatika colour 1..7; 11..16 name the colours of 1..6 and 10 that of 7.
std::string FAQInf(int volba, int languagem);
// Bach emotion group 1..7 as the colour of its chakra ("3. Žlutá").
std::string FABachTextcakra1(int bach1, int languagem);
// Bach emotion group 1..7 as its emotion ("Nezájem").
std::string FABachTextcakra2(int bach1, int languagem);
// Essence bach2 of Bach group bach1 ("30 Sweet Chestnut"), the same in every language.
std::string FABachText(int bach1, int bach2);
// Number of essences in Bach group bach1; 0 for a number that is no group.
int BachovP(int bach1);

// Pictures and labels of the entropy windows (paths in the installation's picture folder).
std::string FAAApoc(int volba);      // by burden level
std::string FAFRpoc(int volba);      // by number of programs
std::string FACakraSOub(int volba);  // chakra 1..7, else the empty chakra
std::string FAQInfsoub(int volba);   // Q Informatika colour as FAQInf numbers it; 0 empty chakra
std::string FADesiZv(int volba);     // decade 1..7 of the detection scroll bar; "Wrong" otherwise

// The catalogue `name` called with `args` in `language`, for the script driver; nullopt for a
// name this module does not know. Throws std::invalid_argument on a wrong argument count.
std::optional<std::string> callFindingsFunction(std::string_view name, const std::vector<int>& args,
                                                int language);

}  // namespace catalogues
