/*
 * Copies a client card's twelve personal fields into the same-named edits of a window, or empties
 * those edits into the no-client state. kFields names the edits for clearing, while showCardFields
 * pairs each name with the card member it shows.
 */
#include "clients/card_fields.h"

#include <string>
#include <utility>

#include "records/client_card.h"

namespace clients {

namespace {

// Must name the same edits as the table in showCardFields; an edit missing here keeps its old text
// when the form is cleared.
constexpr const char* kFields[] = {"Prijmeni",        "Jmeno",     "Datum_naroz_den", "Datum_naroz_mesic",
                                   "Datum_naroz_rok", "Bydliste1", "Bydliste2",       "Poznamka1",
                                   "Poznamka2",       "JmenoFix",  "Telefon",         "Email"};

}  // namespace

void showCardFields(ui::Form& form, const records::ClientCard& card) {
  const std::pair<const char*, const std::string*> fields[] = {
      {"Prijmeni", &card.Prijmeni},       {"Jmeno", &card.Jmeno},          {"Datum_naroz_den", &card.day},
      {"Datum_naroz_mesic", &card.month}, {"Datum_naroz_rok", &card.year}, {"Bydliste1", &card.Bydliste1},
      {"Bydliste2", &card.Bydliste2},     {"Poznamka1", &card.Poznamka1},  {"Poznamka2", &card.Poznamka2},
      {"JmenoFix", &card.JmenoFix},       {"Telefon", &card.Telefon},      {"Email", &card.Email}};
  for (const auto& [name, value] : fields) form.get<ui::Edit>(name).SetText(*value);
}

void clearCardFields(ui::Form& form) {
  for (const char* name : kFields) form.get<ui::Edit>(name).Clear();
  // The date edits were just emptied by the loop; these lines put the no-date placeholders back,
  // so a cleared form reads as "no date given" rather than as an empty date.
  form.get<ui::Edit>("Datum_naroz_den").SetText(std::string(kNoDay));
  form.get<ui::Edit>("Datum_naroz_mesic").SetText(std::string(kNoMonth));
  form.get<ui::Edit>("Datum_naroz_rok").SetText(std::string(kNoYear));
}

}  // namespace clients
