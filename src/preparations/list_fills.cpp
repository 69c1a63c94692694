/*
 * Turns one detection's findings, supplement, pick and pathogen slots into the rows of the
 * preparation window's lists. Each list builder walks its entries in list order, skips entries
 * with a 0 score, formats rows through entryRow or percent, and collects the shown scores
 * alongside. withSeparator then inserts a rule row at the index separatorPosition picks.
 * productNames maps a product line's picks to catalogue names, and productGroupRows and
 * pckPrepRows reuse it. supplementRowsByNumber reorders the caller's working slot and leaves it
 * sorted by score again.
 */
#include "preparations/list_fills.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>

#include "catalogues/findings_catalogues.h"
#include "catalogues/product_catalogues.h"
#include "catalogues/result_names.h"
#include "core/catalogue.h"
#include "sys/numbers.h"

namespace preparations {

namespace {

// Pathogen rows stop at this many name lines even when the name file is longer.
constexpr int kLastNamesLine = records::kPathogens;

std::string rule(std::size_t length) {
  return std::string(length, '_');
}

// "85 %" appended.
void appendPercent(std::string& out, int score) {
  // 12 chars hold any 32-bit int with its sign, so to_chars has room for every score.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, score).ptr;
  out.append(digits, end);
  out += " %";
}

std::string percent(int score) {
  std::string text;
  appendPercent(text, score);
  return text;
}

// The mark prefix: "•  " for a marked entry, four blanks otherwise; looked up once, as a long
// list asks for it on every row.
const std::string& markPrefix(int mark) {
  static const std::string marked = catalogues::FAZnacka(1);
  static const std::string unmarked = catalogues::FAZnacka(0);
  // Any mark other than 1 takes the unmarked prefix.
  return mark == 1 ? marked : unmarked;
}

// "•  85 %  " with marks, "85 %  " without, then the name: one string made once.
std::string entryRow(const FillOptions& o, int mark, int score, std::string_view name) {
  std::string text;
  text.reserve(16 + name.size());
  if (o.marks) {
    text = markPrefix(mark);
    text += ' ';
  }
  appendPercent(text, score);
  text += "  ";
  text += name;
  return text;
}

std::string text(const FillOptions& o, int volba) {
  return core::FATisk(o.module, volba, o.language);
}

int findingCount(const FindingSlot& zat, int list) {
  // The count lives in field 0 of the list's header entry and is capped at kMostFindings. A count
  // of 0 or below makes the builders' loops, which start at 1, show nothing.
  return std::min<int>(zat[list][kListHeader][0], kMostFindings);
}

// The last entry a list shows: its own range, or less when the options ask for fewer.
int lastShown(const FillOptions& o, int own) {
  // A lastEntry of 0 or less means no cap: with own 20 and lastEntry 5, entries 1 to 5 are shown.
  return o.lastEntry > 0 ? std::min(own, o.lastEntry) : own;
}

// The rows of the entries shown (in list order) with the separator row where the common rule
// puts it.
Rows withSeparator(Rows entries, const std::vector<int>& scores, int limit, const std::string& separator) {
  // The index counts shown rows only. The builders add a score exactly when they add a row, so
  // rows and scores stay in step and the rule lands between the right rows.
  const auto at = separatorPosition(scores, limit);
  if (!at) return entries;
  ListRow row;
  row.text = separator;
  row.separator = true;
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(*at), std::move(row));
  return entries;
}

int slotValue(const LinePickSlot& picks, int line, int slot) {
  // Line and slot are 1-based, as the pick records number them.
  return picks[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(slot - 1)];
}

bool anySet(const LinePickSlot& picks, int line, int first, int last) {
  for (int s = first; s <= last; ++s)
    if (slotValue(picks, line, s) != 0) return true;
  return false;
}

using Catalogue = std::string (*)(int, int);

// Adds catalogue(slot value) for each set slot of first..last.
void addSet(std::vector<std::string>& out, const LinePickSlot& picks, int line, int first, int last,
            Catalogue catalogue, int language) {
  for (int s = first; s <= last; ++s)
    if (const int v = slotValue(picks, line, s)) out.push_back(catalogue(v, language));
}

// The Bach essences: the slot 1 group's colour and emotion with its essences of slots 2 and 3;
// then, when `extension` is given, the slot 4 group's with its essence of slot 5.
void addBach(std::vector<std::string>& out, const LinePickSlot& picks, int language,
             const std::function<void()>& extension) {
  constexpr int kBach = 2;
  const int group = slotValue(picks, kBach, 1);
  out.push_back(catalogues::FABachTextcakra1(group, language));
  out.push_back(catalogues::FABachTextcakra2(group, language));
  for (int s : {2, 3})
    if (const int v = slotValue(picks, kBach, s)) out.push_back(catalogues::FABachText(group, v));
  const int second = slotValue(picks, kBach, 4);
  if (second == 0) return;
  // The callback puts its rows between the two groups and runs only when a second group is set; an
  // empty function adds nothing.
  if (extension) extension();
  out.push_back(catalogues::FABachTextcakra1(second, language));
  out.push_back(catalogues::FABachTextcakra2(second, language));
  if (const int v = slotValue(picks, kBach, 5)) out.push_back(catalogues::FABachText(second, v));
}

// Indexed by slot - 1; the headings are added only in Czech.
constexpr Catalogue kDiochi[] = {catalogues::FADiochi1, catalogues::FADiochi2, catalogues::FADiochi3,
                                 catalogues::FADiochi4};
constexpr const char* kDiochiHeadings[] = {
    "Regenerace ve Sféře:", "Kapsle:", "Bioinformační čaje:", "Ozonová kosmetika:"};

}  // namespace

std::vector<std::string> rowTexts(const Rows& rows) {
  std::vector<std::string> texts;
  texts.reserve(rows.size());
  for (const ListRow& row : rows) texts.push_back(row.text);
  return texts;
}

std::optional<std::size_t> separatorPosition(std::span<const int> shownScores, int limit) {
  if (shownScores.empty()) return std::nullopt;
  // Scores come in falling order. With limit 80: {70, 60} gives 0, a rule on top, as nothing
  // reached the limit.
  if (shownScores.front() < limit) return 0;
  std::size_t lastAbove = 0;
  for (std::size_t i = 0; i < shownScores.size(); ++i)
    if (shownScores[i] >= limit) lastAbove = i;
  // {90, 85, 70} gives 2, the rule before 70; {90, 85} gives none, as nothing falls below. {90,
  // 70, 85} also gives none, as its last score at or above the limit is the last shown.
  if (lastAbove + 1 < shownScores.size()) return lastAbove + 1;
  return std::nullopt;
}

Rows supplementRows(const PreparationSlot& prep, const FillOptions& o, bool separators) {
  Rows rows;
  std::vector<int> scores;
  for (int l = 1; l <= lastShown(o, kShownSupplements); ++l) {
    const auto& e = prep[static_cast<std::size_t>(l - 1)];
    if (e[1] == 0) continue;
    // Each row keeps its list position l and the supplement number e[0]; field 2 is the mark and
    // field 1 the score.
    rows.push_back({entryRow(o, e[2], e[1], catalogues::FADoplnky(e[0], o.language)), l, e[0], false});
    scores.push_back(e[1]);
  }
  // Without separators the rows come back as built, for lists not in score order.
  if (!separators) return rows;
  return withSeparator(std::move(rows), scores, o.limit, rule(kListRule));
}

// Only the entries the score order can show take part: the 1000th entry, never shown, stays where
// it is instead of pushing the highest number out of the number order.
void sortByNumber(PreparationSlot& prep) {
  std::stable_sort(prep.begin(), prep.begin() + kShownSupplements,
                   [](const auto& a, const auto& b) { return a[0] < b[0]; });
}

void sortByScore(PreparationSlot& prep) {
  // Higher scores first; the sort is stable, so equal scores keep their present order.
  std::stable_sort(prep.begin(), prep.begin() + kShownSupplements,
                   [](const auto& a, const auto& b) { return a[1] > b[1]; });
}

Rows supplementRowsByNumber(PreparationSlot& working, const FillOptions& o) {
  // The slot is sorted by number only to build the rows. Re-sorting by score afterwards leaves the
  // working slot in score order, with equal scores now in number order because the sort is stable.
  sortByNumber(working);
  Rows rows = supplementRows(working, o, false);
  sortByScore(working);
  return rows;
}

Rows vitaminRows(const FindingSlot& zat, const FillOptions& o) {
  Rows rows;
  std::vector<int> scores;
  const auto& list = zat[kVitaminList];
  for (int k = 1; k <= lastShown(o, findingCount(zat, kVitaminList)); ++k) {
    const auto& e = list[static_cast<std::size_t>(k - 1)];
    if (e[1] == 0) continue;
    rows.push_back({entryRow(o, e[2], e[1], catalogues::FAVimMin(e[0], o.language)), k, e[0], false});
    scores.push_back(e[1]);
  }
  return withSeparator(std::move(rows), scores, o.limit, rule(kListRule));
}

int qInformatikaScore(const FindingSlot& zat) {
  // Field 2 of the chakra list's Q score entry; 0 reads as 95, as in the protocol.
  const int score = zat[kChakraList][kQScoreEntry][2];
  return score == 0 ? 95 : score;
}

Columns productLineColumns(const FindingSlot& zat, const FillOptions& o) {
  Columns c;
  // A blank first row in both columns and then the Q Informatika row keep the two columns aligned;
  // the names row's mark comes from field 2 of the Q colour entry.
  c.names.push_back({});
  c.percents.push_back({});
  const auto& q = zat[kChakraList][kQColourEntry];
  const std::string mark = o.marks ? markPrefix(q[2]) : std::string();
  c.names.push_back({mark + text(o, 49), 0, 0, false, true});
  c.percents.push_back({percent(qInformatikaScore(zat)), 0, 0, false});

  Rows names, percents;
  std::vector<int> scores;
  const auto& lines = zat[kProductLineList];
  for (int k = 1; k <= findingCount(zat, kProductLineList); ++k) {
    const auto& e = lines[static_cast<std::size_t>(k - 1)];
    if (e[1] == 0) continue;
    names.push_back({(o.marks ? markPrefix(e[2]) : std::string()) + catalogues::FAPreptech(e[0], o.language),
                     k, e[0], false});
    percents.push_back({percent(e[1]), k, e[0], false});
    scores.push_back(e[1]);
  }
  // Both columns get their rule from the same scores, so it lands at the same index and names and
  // percents stay row for row.
  names = withSeparator(std::move(names), scores, o.limit, rule(o.nameRule));
  percents = withSeparator(std::move(percents), scores, o.limit, rule(kPercentRule));
  c.names.insert(c.names.end(), names.begin(), names.end());
  c.percents.insert(c.percents.end(), percents.begin(), percents.end());
  return c;
}

std::vector<std::string> productNames(int line, const LinePickSlot& picks, int language) {
  using namespace catalogues;
  std::vector<std::string> out;
  switch (line) {
    case 1:
      if (slotValue(picks, 1, 1) == 0) break;
      addSet(out, picks, 1, 1, 1, FASchuss1, language);
      addSet(out, picks, 1, 2, 2, FASchuss2, language);
      break;
    case 2:
      if (slotValue(picks, 2, 1) != 0) addBach(out, picks, language, nullptr);
      break;
    case 3:
      if (!anySet(picks, 3, 1, 4)) break;
      addSet(out, picks, 3, 1, 1, FAJoal1, language);
      addSet(out, picks, 3, 2, 4, FAJoal2, language);
      break;
    case 4:
      if (!anySet(picks, 4, 1, 3)) break;
      addSet(out, picks, 4, 1, 1, FAEnergy1, language);
      addSet(out, picks, 4, 2, 3, FAEnergy2, language);
      break;
    case 5:
      if (slotValue(picks, 5, 1) != 0) addSet(out, picks, 5, 1, 6, FANadeje, language);
      break;
    case 6:
      if (slotValue(picks, 6, 1) == 0) break;
      addSet(out, picks, 6, 1, 1, FABiol, language);
      addSet(out, picks, 6, 3, 3, FABiol, language);
      break;
    case 7:
      addSet(out, picks, 7, 1, 1, FAdoTERRA1, language);
      addSet(out, picks, 7, 2, 2, FAdoTERRA2, language);
      addSet(out, picks, 7, 3, 3, FAdoTERRA3, language);
      break;
    case 8:
      if (slotValue(picks, 8, 1) == 0) break;
      addSet(out, picks, 8, 1, 1, FAAustralske1, language);
      addSet(out, picks, 8, 2, 2, FAAustralske2, language);
      break;
    case 9:
      addSet(out, picks, 9, 1, 5, FAHerbalExtracts, language);
      break;
    case 10:
      for (int s = 1; s <= 4; ++s) addSet(out, picks, 10, s, s, kDiochi[s - 1], language);
      break;
    default:
      break;
  }
  return out;
}

Rows productGroupRows(const FindingSlot& zat, const LinePickSlot& picks, const FillOptions& o) {
  using namespace catalogues;
  std::vector<std::string> out;
  const auto& q = zat[kChakraList][kQColourEntry];
  // The Q Informatika item heads the groups when set; a 1 in field 1 adds caption 22 under it.
  if (q[0] != 0) {
    out.push_back(FAQInf(q[0], o.language));
    if (q[1] == 1) out.push_back(text(o, 22));
    out.emplace_back();
  }
  const int lang = o.language;
  const auto& lines = zat[kProductLineList];
  for (int k = 1; k <= findingCount(zat, kProductLineList); ++k) {
    const auto& e = lines[static_cast<std::size_t>(k - 1)];
    if (e[1] == 0) continue;
    const int line = e[0];
    // Writes the heading, then the products' rows, then an empty line that closes the group.
    auto group = [&](const std::string& heading, const std::function<void()>& products) {
      out.push_back(heading);
      products();
      out.emplace_back();
    };
    switch (line) {
      case 3:
        if (anySet(picks, 3, 1, 4))
          group("JOALIS:", [&] {
            addSet(out, picks, 3, 1, 1, FAJoal1, lang);
            addSet(out, picks, 3, 2, 4, FAJoal2, lang);
          });
        break;
      case 4:
        if (anySet(picks, 4, 1, 3))
          group("ENERGY:", [&] {
            addSet(out, picks, 4, 1, 1, FAEnergy1, lang);
            addSet(out, picks, 4, 2, 3, FAEnergy2, lang);
          });
        break;
      case 10:
        if (anySet(picks, 10, 1, 4))
          group("DIOCHI:", [&] {
            for (int s = 1; s <= 4; ++s) {
              const int v = slotValue(picks, 10, s);
              if (v == 0) continue;
              if (lang == core::kCzech) out.emplace_back(kDiochiHeadings[s - 1]);
              out.push_back("    " + kDiochi[s - 1](v, lang));
            }
          });
        break;
      case 5:
        if (slotValue(picks, 5, 1) != 0)
          group(text(o, 3), [&] { addSet(out, picks, 5, 1, 6, FANadeje, lang); });
        break;
      case 2:
        if (slotValue(picks, 2, 1) != 0)
          group(text(o, 6), [&] {
            // Between the two Bach groups: an empty line and caption 7 indented by five blanks.
            addBach(out, picks, lang, [&] {
              out.emplace_back();
              out.push_back("     " + text(o, 7));
            });
          });
        break;
      case 6:
        if (slotValue(picks, 6, 1) != 0)
          group("BIOLIGO:", [&] {
            // Slot 1 pairs with slot 2 and slot 3 with slot 4; FABioldav is called for the
            // companion slot even when it is 0.
            out.push_back(FABiol(slotValue(picks, 6, 1), lang));
            out.push_back(FABioldav(slotValue(picks, 6, 2), lang));
            if (slotValue(picks, 6, 3) != 0) {
              out.emplace_back();
              out.push_back(FABiol(slotValue(picks, 6, 3), lang));
              out.push_back(FABioldav(slotValue(picks, 6, 4), lang));
            }
          });
        break;
      case 7:
        if (anySet(picks, 7, 1, 3))
          group("dōTERRA:", [&] {
            auto more = productNames(7, picks, lang);
            out.insert(out.end(), more.begin(), more.end());
          });
        break;
      case 1:
        if (slotValue(picks, 1, 1) != 0)
          group(text(o, 4), [&] {
            auto more = productNames(1, picks, lang);
            out.insert(out.end(), more.begin(), more.end());
          });
        break;
      case 8:
        if (slotValue(picks, 8, 1) != 0)
          group(text(o, 5), [&] {
            auto more = productNames(8, picks, lang);
            out.insert(out.end(), more.begin(), more.end());
          });
        break;
      case 9:
        // The herbal group's closing row stands even when no extract was picked.
        if (slotValue(picks, 9, 1) != 0) out.push_back(FAPreptech(9, lang) + ":");
        addSet(out, picks, 9, 1, 5, FAHerbalExtracts, lang);
        out.emplace_back();
        break;
      default:
        break;
    }
  }
  Rows rows;
  rows.reserve(out.size());
  // Group rows carry 0 in both number fields, as they stand for no list entry.
  for (std::string& t : out) rows.push_back({std::move(t), 0, 0, false});
  return rows;
}

Rows pckPrepRows(const FindingSlot& zat, const LinePickSlot& picks, const FillOptions& o, bool lineSuffix) {
  Rows rows;
  const auto& q = zat[kChakraList][kQColourEntry];
  // The Q Informatika row always comes first, with its percent (0 read as 95) and the item name.
  rows.push_back(
      {percent(qInformatikaScore(zat)) + "  " + catalogues::FAQInf(q[0], o.language), 0, 0, false});
  if (q[1] == 1) rows.push_back({std::string(10, ' ') + text(o, 22), 0, 0, false});
  const int count = findingCount(zat, kProductLineList);
  if (count == 0) return rows;

  // A product line's rows are built as one group, so the rule goes before a whole group and never
  // inside it.
  struct Group {
    int score;
    std::vector<ListRow> rows;
  };
  std::vector<Group> groups;
  std::vector<int> scores;
  const auto& lines = zat[kProductLineList];
  for (int k = 1; k <= count; ++k) {
    const auto& e = lines[static_cast<std::size_t>(k - 1)];
    if (e[1] == 0) continue;
    Group g{e[1], {}};
    // With lineSuffix, each row ends in " /" and the product line's name after the product name.
    const std::string suffix = lineSuffix ? " /" + catalogues::FAPreptech(e[0], o.language) : std::string();
    for (const std::string& name : productNames(e[0], picks, o.language))
      g.rows.push_back({percent(e[1]) + " " + name + suffix, k, e[0], false});
    // A line with no picked products still adds its score. The rule can then fall at that empty
    // group, and it stands before the next group's rows.
    scores.push_back(e[1]);
    groups.push_back(std::move(g));
  }
  const auto at = separatorPosition(scores, o.limit);
  // at is at most groups.size() - 1, so the rule is always placed before some group.
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (at && *at == i) rows.push_back({rule(kProductRule), 0, 0, true});
    rows.insert(rows.end(), groups[i].rows.begin(), groups[i].rows.end());
  }
  return rows;
}

Columns burdenColumns(const FindingSlot& zat, const FillOptions& o, bool separators) {
  Columns c;
  const auto& list = zat[kBurdenList];
  // A header count of 0 leaves both columns empty; otherwise entries are read up to
  // kBurdenEntries, not up to the count.
  if (list[kListHeader][0] == 0) return c;
  std::vector<int> scores;
  for (int k = 1; k <= lastShown(o, kBurdenEntries); ++k) {
    const auto& e = list[static_cast<std::size_t>(k - 1)];
    if (e[1] == 0) continue;
    c.names.push_back({catalogues::FAZateze(e[0], o.language), k, e[0], false});
    c.percents.push_back({percent(e[1]), k, e[0], false});
    scores.push_back(e[1]);
  }
  // Without separators the percents column is dropped and only the names come back.
  if (!separators) {
    c.percents.clear();
    return c;
  }
  c.names = withSeparator(std::move(c.names), scores, o.limit, rule(o.nameRule));
  c.percents = withSeparator(std::move(c.percents), scores, o.limit, rule(kPercentRule));
  return c;
}

std::string_view namedLine(std::span<const std::string> lines, int number) {
  // The view points into `lines`, so the name file must outlive the rows built from it; 0 or a
  // line past the end gives an empty view.
  if (number < 1 || static_cast<std::size_t>(number) > lines.size()) return {};
  return lines[static_cast<std::size_t>(number - 1)];
}

Rows ownPreparationRows(const PathogenSlot& natog, std::span<const std::string> names, const FillOptions& o) {
  Rows rows;
  std::vector<int> scores;
  // Reads the first kShownOwnPreparations entries: field 0 is the name line, 1 the score and 2 the
  // mark.
  for (int l = 1; l <= kShownOwnPreparations; ++l) {
    const auto& e = natog[static_cast<std::size_t>(l - 1)];
    if (e[1] == 0) continue;
    rows.push_back({entryRow(o, e[2], e[1], namedLine(names, e[0])), l, e[0], false});
    scores.push_back(e[1]);
  }
  return withSeparator(std::move(rows), scores, o.limit, rule(kListRule));
}

Rows vegetotestRows(const FindingSlot& zat, std::span<const std::string> names, const FillOptions& o) {
  Rows rows;
  const auto& list = zat[kVegetotestList];
  // Unlike the other ranked lists, the vegetotest list gets no rule row.
  for (int k = 1; k <= findingCount(zat, kVegetotestList); ++k) {
    const auto& e = list[static_cast<std::size_t>(k - 1)];
    if (e[1] == 0) continue;
    rows.push_back({entryRow(o, e[2], e[1], namedLine(names, e[0])), k, e[0], false});
  }
  return rows;
}

std::vector<std::string> pathogenRows(const PathogenSlot& patog, std::span<const std::string> names) {
  std::vector<std::string> rows;
  // The row count follows the name file's length, capped at kLastNamesLine, not the pathogen
  // values. Entry i gives the name at its line number whatever its score, and an unknown number
  // gives an empty row.
  const std::size_t count = std::min<std::size_t>(names.size(), kLastNamesLine);
  rows.reserve(count);
  for (std::size_t i = 0; i < count; ++i) rows.emplace_back(namedLine(names, patog[i][0]));
  return rows;
}

}  // namespace preparations
