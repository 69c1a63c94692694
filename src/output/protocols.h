// The two reports an export leaves for the client: the running summary with one block per new
// detection, and the day's protocol with every finding. Plain functions of the values the handler
// collects; the handler writes the lines in the code page with CR LF.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/results_store.h"

namespace output {

// Everything the reports read, for the detection shown (one slot of the results store).
struct ProtocolInputs {
  // Program lists 1..3 of the slot: [list][entry][0 frequency, 1 minutes], entries 0-based.
  records::ProgramLists::value_type programs{};
  // Findings lists 1..5 of the slot: [list][entry][0 item, 1 percent, 2 mark].
  records::FindingLists::value_type findings{};
  records::PreparationLists::value_type preparations{};  // supplements: [e][0 number, 1 score]
  records::LinePicks::value_type picks{};                // product-line picks: [group-1][byte-1]
  records::PathogenLists::value_type ownPreparations{};  // [e][0 line of Preparat.txt, 1 value, 2 mark]
  records::PathogenLists::value_type pathogens{};        // [e][0 line of Patgn0.txt, 1 value]

  // The client fields of the main window.
  std::string Jmeno, Prijmeni, JmenoFix;
  std::string birthDay, birthMonth, birthYear;
  std::string Bydliste1, Bydliste2, Poznamka1, Poznamka2, Telefon, Email;

  std::string date;      // the detection's date text
  int extension = 0;     // item index of Rozsirene, 0 = none
  int qInformatika = 0;  // item index of QInformVyber, 0 = none
  bool qInformPurple = false;
  int limit = 80;          // the preparation limit of the settings
  std::string detailName;  // the body detail's name as the reports show it
  int language = 0;
  bool koruvela = false;  // the Koruvela edition

  bool pathogenFileExists = false;  // the client's pathogen file
  // Preparat.txt when it exists.
  std::optional<std::vector<std::string>> ownPreparationNames;
  // Patgn0.txt when DBlockPtg.dat exists (empty when the name file itself is missing).
  std::optional<std::vector<std::string>> pathogenNames;
  // The client's vegetotest item list when datvegeTXT.dat and the list exist.
  std::optional<std::vector<std::string>> vegetotestNames;
};

// Copies the lists of detection `aktz` (1-based) of the store into `in`.
void takeDetection(ProtocolInputs& in, const records::ResultsStore& store, int aktz);

// The client header: six lines, and the 43-underscore line when `withUnderscores`.
std::vector<std::string> clientHeader(const ProtocolInputs& in, bool withUnderscores);

// The follow-up, Power and extension programs; empty when neither follow-up nor Power is set.
// The protocol form puts an empty line before each follow-up and Power pair.
std::vector<std::string> programsBlock(const ProtocolInputs& in, bool protocolForm);

// The new summary: the existing summary's lines (or a new header when there is none) with this
// detection's block added.
std::vector<std::string> summaryLines(std::optional<std::vector<std::string>> existing,
                                      const ProtocolInputs& in, const std::string& protocolPath);

struct Protocol {
  std::vector<std::string> lines;
  // The detection's Q Informatika percent was 0 and was read as 95: the handler sets it in the
  // working detection as well.
  bool qInformatikaRead95 = false;
};

// The day's protocol.
Protocol protocolLines(const ProtocolInputs& in);

// Carries what the protocol read into the working detection `aktz` of the store (a Q Informatika
// percent of 0 becomes 95).
void applyToDetection(const Protocol& protocol, records::ResultsStore& store, int aktz);

}  // namespace output
