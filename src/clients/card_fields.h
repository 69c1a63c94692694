// The client card's personal fields on a window.
#pragma once

#include <string_view>

#include "ui/form.h"

namespace records {
struct ClientCard;
}

namespace clients {

// What the birth-date fields hold when no date is given.
inline constexpr std::string_view kNoDay = "88";
inline constexpr std::string_view kNoMonth = "88";
inline constexpr std::string_view kNoYear = "8888";

// The card's personal fields into the edits of the same names, which the editor and the main
// window both have.
void showCardFields(ui::Form& form, const records::ClientCard& card);
// The same edits as they are with no client: empty, the birth date as "88", "88", "8888".
void clearCardFields(ui::Form& form);

}  // namespace clients
