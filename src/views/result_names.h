// Name catalogues of the results panel: Czech for language 0, the second column for every other
// language.
#pragma once

#include <string>

namespace views {

// Extension programs offered in "Rozsirene" and written into the export, 1..9; "?????" otherwise.
std::string FAPrgPwR(int volba, int languagem);

}  // namespace views
