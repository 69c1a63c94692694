/*
 * Builds the two report texts of an export from one detection's copied lists. takeDetection fills
 * a ProtocolInputs from a results-store slot. summaryLines appends this detection's block to the
 * running summary, and protocolLines writes the day's protocol. Both reports share the client
 * header and the follow-up/Power block, and they read counts and totals from the header entries of
 * the program and findings lists through 1-based accessors. Ranked percent lists get a rule line
 * where values drop below the settings' limit. When protocolLines reads a Q Informatika percent of
 * 0 as 95, it flags this, and applyToDetection then writes 95 into the same field of the working
 * detection.
 */
#include "output/protocols.h"

#include <algorithm>
#include <cstddef>

#include "catalogues/findings_catalogues.h"
#include "catalogues/product_catalogues.h"
#include "catalogues/result_names.h"
#include "core/catalogue.h"
#include "output/export_numbers.h"
#include "sys/numbers.h"

namespace output {

namespace {

using Lines = std::vector<std::string>;

// Each section has its own separator, a run of underscores of a fixed length.
const std::string kSummaryRule(43, '_');
const std::string kProductRule(24, '_');
const std::string kListRule(29, '_');
const std::string kSupplementRule(18, '_');
// The burden rule is two runs split by a space and a tab, as burden rows put a tab between percent
// and name.
const std::string kBurdenRule = std::string(4, '_') + " \t" + std::string(16, '_');

// Entries of a program list and of a findings list that hold items; the rest is the list's header.
constexpr int kPrograms = records::kProgramEntries - 4;
// Counts read from a header entry are clamped to these, so a loop over items never reaches the
// header entries themselves.
constexpr int kFindings = records::kFindingEntries - 1;

// Text number n of the Unit1 catalogue in the input language; every caption of both reports comes
// through here.
std::string T(const ProtocolInputs& in, int n) {
  return core::FATisk("Unit1", n, in.language);
}

void append(Lines& to, const Lines& from) {
  to.insert(to.end(), from.begin(), from.end());
}

// Line `number` (1-based) of a loaded list; a number outside it gives an empty line.
std::string lineOf(const std::vector<std::string>& list, int number) {
  // Item numbers come from findings fields, so a 0, or a number past a short name file, gives a
  // blank name instead of an out-of-range read.
  if (number < 1 || static_cast<std::size_t>(number) > list.size()) return {};
  return list[static_cast<std::size_t>(number) - 1];
}

// A count stored in a list's header, kept inside the entries that can hold items.
int countOf(double stored, int most) {
  if (!(stored > 0)) return 0;  // also a value that is no number
  // Clamped before rounding: with most 50, a stored 73.6 gives 50 and a stored 12 gives 12.
  return static_cast<int>(sys::Round(std::min(stored, 1.0 * most)));
}

// The separator under the last item at or above the limit.
bool ruleAfter(int value, int next, int limit) {
  // Values fall from entry to entry, so with limit 80 the values 92, 81, 77 put a rule after 81
  // only. An empty entry (0) after the last item also counts as below, so a list whose items all
  // reach the limit gets a rule after its last item.
  return value >= limit && next < limit;
}

// Accessors take the 1-based list, entry and field numbers of the records and convert them to
// 0-based indices; e.g. finding(in, 3, 49, 3) is findings[2][48][2], the field applyToDetection
// writes.
int finding(const ProtocolInputs& in, int list, int entry, int field) {
  return in.findings[static_cast<std::size_t>(list - 1)][static_cast<std::size_t>(entry - 1)]
                    [static_cast<std::size_t>(field - 1)];
}

double program(const ProtocolInputs& in, int list, int entry, int field) {
  return in.programs[static_cast<std::size_t>(list - 1)][static_cast<std::size_t>(entry - 1)]
                    [static_cast<std::size_t>(field - 1)];
}

int pick(const ProtocolInputs& in, int group, int byte) {
  return in.picks[static_cast<std::size_t>(group - 1)][static_cast<std::size_t>(byte - 1)];
}

std::string minutesLine(const ProtocolInputs& in, int list) {
  // Prints the value in field 2 of header entry 71, whose field 1 holds the list's program count,
  // between captions 13 and 16.
  return T(in, 13) + integerText(program(in, list, 71, 2)) + T(in, 16);
}

bool hasDetail(const ProtocolInputs& in) {
  // A value that is no number fails the comparison and counts as no detail.
  return program(in, 2, 73, 1) > 0;
}

std::string acceleration(const ProtocolInputs& in) {
  // The difference of the two fields of findings list 3 entry 51: with 40 in field 1 and 55 in
  // field 2 the line shows 15.
  return T(in, 10) + integerText(finding(in, 3, 51, 2) - finding(in, 3, 51, 1));
}

std::string chakra(const ProtocolInputs& in) {
  return T(in, 33) + catalogues::FACakra(finding(in, 3, 53, 2), in.language);
}

std::string totalTime(const ProtocolInputs& in) {
  // The total is read from list 1 alone (entry 73, field 1), not summed over the three lists.
  return T(in, 12) + integerText(program(in, 1, 73, 1)) + T(in, 16);
}

// The heading of a program list's rows and its shown programs.
void programRows(Lines& out, const ProtocolInputs& in, int list, int unitText) {
  // The unit caption (14 or 17) heads the frequency column; each row puts the frequency and the
  // minutes three tabs apart.
  out.push_back(T(in, unitText) + "\t" + T(in, 15));
  const int n = countOf(program(in, list, 71, 1), kPrograms);
  for (int e = 1; e <= n; ++e)
    out.push_back(protocolFrequency(program(in, list, e, 1)) + "\t\t\t" +
                  generalText(program(in, list, e, 2)));
}

void productPicks(Lines& out, const ProtocolInputs& in) {
  const int lang = in.language;
  // Adds a pick's catalogue name only when the pick is set, so unset picks leave no line.
  auto add = [&](int value, auto name) {
    if (value != 0) out.push_back(name(value, lang));
  };
  auto p = [&](int group, int byte) { return pick(in, group, byte); };

  // Groups follow a fixed order (3, 4, 10, 2, 5, 6, 7, 8, 1, then 9), not the ranking of the
  // product lines, and each group ends with an empty line.
  if (p(3, 1) || p(3, 2) || p(3, 3) || p(3, 4)) {
    out.push_back("JOALIS:");
    add(p(3, 1), catalogues::FAJoal1);
    for (int k = 2; k <= 4; ++k) add(p(3, k), catalogues::FAJoal2);
    out.emplace_back();
  }
  if (p(4, 1) || p(4, 2) || p(4, 3)) {
    out.push_back("ENERGY:");
    add(p(4, 1), catalogues::FAEnergy1);
    for (int k = 2; k <= 3; ++k) add(p(4, k), catalogues::FAEnergy2);
    out.emplace_back();
  }
  if (p(10, 1) || p(10, 2) || p(10, 3) || p(10, 4)) {
    static const char* const kCzechHeadings[] = {
        "Regenerace ve Sféře:", "Kapsle:", "Bioinformační čaje:", "Ozonová kosmetika:"};
    static std::string (*const kNames[])(int, int) = {catalogues::FADiochi1, catalogues::FADiochi2,
                                                      catalogues::FADiochi3, catalogues::FADiochi4};
    out.push_back("Diochi:");
    for (int k = 1; k <= 4; ++k) {
      const int value = p(10, k);
      if (value == 0) continue;
      // Language 0 also gets a heading line for each set slot, and the product under it is
      // indented by four blanks.
      if (lang == 0) out.push_back(kCzechHeadings[k - 1]);
      out.push_back("    " + kNames[k - 1](value, lang));
    }
    out.emplace_back();
  }
  // Slot 1 is the first Bach group, with slots 2 and 3 as its essences. Slot 4 is a second group
  // with slot 5 as its essence, and it is written only when slot 4 is set.
  if (p(2, 1)) {
    out.push_back(T(in, 6));
    out.emplace_back();
    out.push_back(catalogues::FABachTextcakra1(p(2, 1), lang));
    out.push_back(catalogues::FABachTextcakra2(p(2, 1), lang));
    for (int k = 2; k <= 3; ++k)
      if (p(2, k)) out.push_back(catalogues::FABachText(p(2, 1), p(2, k)));
    if (p(2, 4)) {
      out.emplace_back();
      out.push_back(T(in, 7));
      out.push_back(catalogues::FABachTextcakra1(p(2, 4), lang));
      out.push_back(catalogues::FABachTextcakra2(p(2, 4), lang));
      if (p(2, 5)) out.push_back(catalogues::FABachText(p(2, 4), p(2, 5)));
    }
    out.emplace_back();
  }
  if (p(5, 1)) {
    out.push_back(T(in, 3));
    // Group 5 opens on slot 1 and lists slots 1 to 5.
    for (int k = 1; k <= 5; ++k) add(p(5, k), catalogues::FANadeje);
    out.emplace_back();
  }
  if (p(6, 1)) {
    out.push_back("BIOLIGO:");
    add(p(6, 1), catalogues::FABiol);
    add(p(6, 2), catalogues::FABioldav);
    // Slot 2 pairs with slot 1 and slot 4 with slot 3; the second pair appears only when slot 3 is
    // set.
    if (p(6, 3)) {
      add(p(6, 3), catalogues::FABiol);
      add(p(6, 4), catalogues::FABioldav);
    }
    out.emplace_back();
  }
  if (p(7, 1) || p(7, 2) || p(7, 3)) {
    out.push_back("dōTERRA:");
    add(p(7, 1), catalogues::FAdoTERRA1);
    add(p(7, 2), catalogues::FAdoTERRA2);
    add(p(7, 3), catalogues::FAdoTERRA3);
    out.emplace_back();
  }
  if (p(8, 1)) {
    out.push_back(T(in, 5));
    add(p(8, 1), catalogues::FAAustralske1);
    add(p(8, 2), catalogues::FAAustralske2);
    out.emplace_back();
  }
  if (p(1, 1)) {
    out.push_back(T(in, 4));
    add(p(1, 1), catalogues::FASchuss1);
    add(p(1, 2), catalogues::FASchuss2);
    out.emplace_back();
  }
  if (p(9, 1)) {
    out.push_back(catalogues::FAPreptech(9, lang) + ":");
    out.push_back(catalogues::FAHerbalExtracts(p(9, 1), lang));
  }
  // Extracts in slots 2 to 5 are added even when slot 1 is 0, but then without the heading and the
  // closing empty line.
  for (int k = 2; k <= 5; ++k) add(p(9, k), catalogues::FAHerbalExtracts);
  if (p(9, 1)) out.emplace_back();
}

// A ranked findings list with the mark, the value and the item's line of a loaded name list.
void markedRows(Lines& out, const ProtocolInputs& in, int list, int n,
                const std::vector<std::string>& names) {
  // Entries with a 0 value are skipped, yet the next raw entry still decides the rule, so a 0
  // after an item at or above the limit reads as a drop below it.
  for (int e = 1; e <= n; ++e) {
    const int v = finding(in, list, e, 2);
    if (v == 0) continue;
    out.push_back(catalogues::FAZnacka(finding(in, list, e, 3)) + " " + std::to_string(v) + " % " +
                  lineOf(names, finding(in, list, e, 1)));
    if (ruleAfter(v, finding(in, list, e + 1, 2), in.limit)) out.push_back(kListRule);
  }
}

// " " + value + separator + name, built by appending: GCC 12 takes a prefix for an overlapping copy.
std::string percentLine(int value, const char* separator, const std::string& name) {
  std::string line = " ";
  line += std::to_string(value);
  line += separator;
  line += name;
  return line;
}

void findingsSections(Lines& out, const ProtocolInputs& in) {
  const int lang = in.language;
  const int limit = in.limit;

  out.push_back("Koruvela:");
  const int firstVitamin = finding(in, 5, 1, 2);
  // A rule before the first item shows that no vitamin reached the limit; a first value of 0 means
  // an empty list and gets no rule.
  if (firstVitamin != 0 && firstVitamin < limit) out.push_back(kListRule);
  // The first 20 entries of findings list 5 are read whatever its header count says.
  for (int e = 1; e <= 20; ++e) {
    const int v = finding(in, 5, e, 2);
    if (v == 0) continue;
    out.push_back(percentLine(v, " %  ", catalogues::FAVimMin(finding(in, 5, e, 1), lang)));
    if (ruleAfter(v, finding(in, 5, e + 1, 2), limit)) out.push_back(kListRule);
  }
  out.emplace_back();

  out.push_back(T(in, 415));
  out.emplace_back();
  // The loop stops one short of the end so every shown entry has a next one for the rule check;
  // the last entry is never listed.
  for (std::size_t e = 0; e + 1 < in.preparations.size(); ++e) {
    const int v = in.preparations[e][1];
    if (v == 0) continue;
    out.push_back(percentLine(v, " % \t", catalogues::FADoplnky(in.preparations[e][0], lang)));
    if (ruleAfter(v, in.preparations[e + 1][1], limit)) out.push_back(kSupplementRule);
  }
  out.emplace_back();
  out.emplace_back();

  if (!in.koruvela) {
    // Burden findings (list 1) take their count from header entry 53 and are left out in the
    // Koruvela edition, as the vegetotest list is.
    const int n = std::min(finding(in, 1, 53, 1), kFindings);
    if (n != 0) {
      out.push_back(T(in, 52));
      out.emplace_back();
      for (int e = 1; e <= n; ++e) {
        const int v = finding(in, 1, e, 2);
        if (v == 0) continue;
        out.push_back(std::to_string(v) + " % \t" + catalogues::FAZateze(finding(in, 1, e, 1), lang));
        if (ruleAfter(v, finding(in, 1, e + 1, 2), limit)) out.push_back(kBurdenRule);
      }
    }
  }

  if (in.pathogenFileExists) {
    const auto& own = in.ownPreparations;
    // Own preparations need their name file and a first value other than 0; each name comes from
    // the line number in field 0 and the mark from field 2.
    if (in.ownPreparationNames && own[0][1] != 0) {
      out.emplace_back();
      out.push_back("Preparat own / vlastni:");
      if (own[0][1] < limit) out.push_back(kListRule);
      for (std::size_t e = 0; e + 1 < own.size(); ++e) {
        const int v = own[e][1];
        if (v == 0) continue;
        out.push_back(catalogues::FAZnacka(own[e][2]) + " " + std::to_string(v) + " % " +
                      lineOf(*in.ownPreparationNames, own[e][0]));
        if (ruleAfter(v, own[e + 1][1], limit)) out.push_back(kListRule);
      }
    }
    if (in.pathogenNames && in.pathogens[0][1] != 0) {
      out.emplace_back();
      out.push_back("Patogen:");
      // Pathogens are listed by name only: up to the first 20 entries, as far as the name file has
      // lines, whatever their values after the first.
      const std::size_t m = std::min<std::size_t>(20, in.pathogenNames->size());
      for (std::size_t e = 0; e < m; ++e) out.push_back(lineOf(*in.pathogenNames, in.pathogens[e][0]));
    }
  }

  if (!in.koruvela && in.vegetotestNames) {
    // Same count rule as the burden list, with the same leading-rule check as the vitamins.
    const int n = std::min(finding(in, 4, 53, 1), kFindings);
    if (n != 0) {
      out.emplace_back();
      out.push_back("Instert Test:");
      const int first = finding(in, 4, 1, 2);
      if (first != 0 && first < limit) out.push_back(kListRule);
      markedRows(out, in, 4, n, *in.vegetotestNames);
    }
  }
}

}  // namespace

void takeDetection(ProtocolInputs& in, const records::ResultsStore& store, int aktz) {
  // aktz is 1-based. The six lists of that slot are copy-assigned into `in`, so the reports read a
  // snapshot that later store edits do not change.
  const auto slot = static_cast<std::size_t>(aktz - 1);
  in.programs = store.vysledky.at(slot);
  in.findings = store.VVZAT.at(slot);
  in.preparations = store.VVprep.at(slot);
  in.picks = store.Bachovy.at(slot);
  in.ownPreparations = store.Vnatog.at(slot);
  in.pathogens = store.Vpatog.at(slot);
}

void applyToDetection(const Protocol& protocol, records::ResultsStore& store, int aktz) {
  // [2][48][2] is findings list 3, entry 49, field 3 in the 1-based numbering protocolLines reads,
  // so the working detection then holds the 95 the protocol printed.
  if (protocol.qInformatikaRead95) store.VVZAT.at(static_cast<std::size_t>(aktz - 1))[2][48][2] = 95;
}

std::vector<std::string> clientHeader(const ProtocolInputs& in, bool withUnderscores) {
  // The birth date is joined as day.month.year after caption 8. Name parts and the address and
  // note pairs are joined by single spaces even when a part is empty.
  Lines out{in.Jmeno + " " + in.Prijmeni + " " + in.JmenoFix,
            T(in, 8) + in.birthDay + "." + in.birthMonth + "." + in.birthYear,
            in.Bydliste1 + " " + in.Bydliste2,
            in.Poznamka1 + " " + in.Poznamka2,
            in.Telefon,
            in.Email};
  if (withUnderscores) out.push_back(kSummaryRule);
  return out;
}

std::vector<std::string> programsBlock(const ProtocolInputs& in, bool protocolForm) {
  const int followUp = finding(in, 3, 52, 1);
  const int power = finding(in, 3, 52, 2);
  Lines out;
  // A sum of 0 or less returns nothing, so an extension program is not shown on its own.
  if (followUp + power <= 0) return out;
  if (followUp > 0) {
    // Only the protocol form separates the pairs by empty lines; the summary keeps them packed.
    if (protocolForm) out.emplace_back();
    out.push_back(T(in, 19));
    out.push_back(catalogues::FAPrgNelvo(followUp, in.language));
  }
  if (power > 0) {
    if (protocolForm) out.emplace_back();
    out.push_back(T(in, 20));
    out.push_back(catalogues::FAPrgPw(power, in.language));
  }
  if (in.extension > 0) {
    // Caption 20 heads the extension when power is 0; a positive power has already written it
    // above.
    if (power == 0) out.push_back(T(in, 20));
    out.push_back(catalogues::FAPrgPwR(in.extension, in.language));
  }
  return out;
}

std::vector<std::string> summaryLines(std::optional<std::vector<std::string>> existing,
                                      const ProtocolInputs& in, const std::string& protocolPath) {
  // The existing summary is taken by value and moved into the result. Without one, a new header
  // ending in the underscore rule starts the file.
  Lines out = existing ? std::move(*existing) : clientHeader(in, true);
  out.push_back(T(in, 26) + " " + protocolPath);
  out.push_back(T(in, 9) + in.date);
  // The Koruvela edition writes caption 57 in place of the acceleration, chakra and therapy lines.
  if (in.koruvela) {
    out.push_back(T(in, 57));
  } else {
    out.push_back(acceleration(in));
    out.push_back(chakra(in));
    out.emplace_back();
    out.push_back("N e l v o    T h e r a p y");
    out.push_back(totalTime(in));
    out.push_back("Nelvo Komplex: " + minutesLine(in, 1));
    if (hasDetail(in)) out.push_back(T(in, 18) + in.detailName + ": " + minutesLine(in, 2));
    out.push_back("Nelvo small: " + minutesLine(in, 3));
    out.emplace_back();
    append(out, programsBlock(in, false));
  }
  // The rule closes each detection's block, so blocks appended by later exports stay apart.
  out.push_back(kSummaryRule);
  return out;
}

Protocol protocolLines(const ProtocolInputs& in) {
  Protocol result;
  Lines& out = result.lines;
  out = clientHeader(in, false);
  out.push_back(T(in, 9) + in.date);
  out.emplace_back();

  if (!in.koruvela) {
    out.push_back(acceleration(in));
    out.emplace_back();
    out.push_back(chakra(in));
    out.emplace_back();
    out.push_back(totalTime(in));
    out.push_back("Nelvo Komplex");
    out.push_back(minutesLine(in, 1));
    programRows(out, in, 1, 14);
    if (hasDetail(in)) {
      out.emplace_back();
      out.push_back(T(in, 18) + in.detailName);
      out.push_back(minutesLine(in, 2));
      programRows(out, in, 2, 14);
    }
    out.emplace_back();
    out.push_back("Nelvo small");
    out.push_back(minutesLine(in, 3));
    programRows(out, in, 3, 17);
    append(out, programsBlock(in, true));
    out.emplace_back();
  }

  out.push_back(T(in, 46));
  out.emplace_back();

  // Field 3 of findings list 3 entry 49 holds the Q Informatika percent; 0 is shown as 95 and
  // flagged for applyToDetection.
  int qInformatika = finding(in, 3, 49, 3);
  if (qInformatika == 0) {
    qInformatika = 95;
    result.qInformatikaRead95 = true;
  }
  out.push_back(generalText(qInformatika) + " % \t" + T(in, 49));

  // Product lines (findings list 2) are ranked like the other lists but use the shorter product
  // rule.
  const int lines = std::min(finding(in, 2, 53, 1), kFindings);
  for (int e = 1; e <= lines; ++e) {
    const int v = finding(in, 2, e, 2);
    if (v == 0) continue;
    out.push_back(generalText(v) + " % \t" + catalogues::FAPreptech(finding(in, 2, e, 1), in.language));
    if (ruleAfter(v, finding(in, 2, e + 1, 2), in.limit)) out.push_back(kProductRule);
  }
  out.emplace_back();

  // in.qInformatika is the chosen item index, separate from the percent above; 0 means none and
  // writes no block.
  if (in.qInformatika > 0) {
    out.push_back(T(in, 21));
    out.push_back(catalogues::FAQInf(in.qInformatika, in.language));
    if (in.qInformPurple) out.push_back(T(in, 22));
    out.emplace_back();
  }

  // Product picks come after the product lines, and the findings sections (vitamins, supplements,
  // burden, own preparations, pathogens, vegetotest) close the protocol.
  productPicks(out, in);
  findingsSections(out, in);
  return result;
}

}  // namespace output
