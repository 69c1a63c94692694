// The client card's personal fields on a window.
#pragma once

#include "ui/form.h"

namespace records {
struct ClientCard;
}

namespace clients {

// The card's personal fields into the edits of the same names, which the editor and the main
// window both have.
void showCardFields(ui::Form& form, const records::ClientCard& card);

}  // namespace clients
