// Name and path catalogues of the results panel and the export: Czech for language 0, the second
// column for every other language (the body details have their own German, Swedish and Russian
// names). The texts live in preparations/data/result_names.tsv.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catalogues {

// Body detail of a scan, 1..7; "" otherwise.
std::string FADetail(int volba, int languagem);
// Row mark: "•  " for a marked row (1), four blanks otherwise.
std::string FAZnacka(int volba);
// Follow-up program of the Tirsel device, 1..18; "?????" otherwise.
std::string FAPrgNelvo(int volba, int languagem);
// Follow-up Power program, 1..12; "?????" otherwise.
std::string FAPrgPw(int volba, int languagem);
// Extension programs offered in "Rozsirene" and written into the export, 1..9; "?????" otherwise.
std::string FAPrgPwR(int volba, int languagem);

// Paths of the device's program files that the export appends; "" for a number without a file.
std::string FACestPW(int volba, int languagem);   // by FAPrgPw number
std::string FACestRoz(int volba, int languagem);  // by FAPrgPwR number
// By FAPrgNelvo number; the new firmware of the device reads them with "QQ" before the name.
std::string FACestNvt(int volba, int languagem, bool newFirmware);
// As above, with the firmware taken from the marker datNewVesion.dat of the data directory.
std::string FACestNvt(int volba, int languagem);

// The catalogue `name` called with `args` in `language`, for the script driver; nullopt for a
// name this module does not know. Throws std::invalid_argument on a wrong argument count.
std::optional<std::string> callResultNameFunction(std::string_view name, const std::vector<int>& args,
                                                  int language);

}  // namespace catalogues
