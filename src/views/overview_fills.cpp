/*
 * Turns a client's stored result arrays into what the overview windows show: the ten-detection
 * page ranges, one strip column for each detection, the rows of the program list, and the picture
 * paths for the state and body areas. Every function depends only on its arguments and returns its
 * result without touching the store. stripColumn and programRows read the chakra list's
 * single-value entries and the program lists' header entries at the fixed indices declared below.
 * Counts stored as Doubles go through storedCount before they are used.
 */
#include "views/overview_fills.h"

#include <algorithm>

#include "catalogues/findings_catalogues.h"
#include "catalogues/product_catalogues.h"
#include "catalogues/result_names.h"
#include "core/catalogue.h"
#include "core/text_helpers.h"
#include "sys/datetime.h"
#include "sys/numbers.h"
#include "sys/unicode.h"

namespace views {

namespace {

using preparations::kChakraList;
using preparations::kProductLineList;

constexpr int kMainPrograms = 0;
constexpr int kDetailPrograms = 1;
constexpr int kSecondPrograms = 2;
// Entries of a program list's header (0-based): counts of the standard set, generated count,
// the mark and the detail choice.
constexpr int kStandardCount = 70;
constexpr int kGeneratedCount = 71;
constexpr int kListMark = 72;
// Entries of the chakra list with single values (0-based).
constexpr int kLevelEntry = 48;
constexpr int kStateEntry = 50;
constexpr int kFollowUpEntry = 51;
constexpr int kHeaderEntry = 52;
constexpr std::size_t kShortName = 13;

const std::string kPictures = "C:\\WooFqDaz9\\PicWnvt\\";

// A count stored as a Double, rounded; a damaged value that is no count reads as 0.
int storedCount(double value) {
  // Because the range test is negated, NaN also lands here: every comparison with NaN is false.
  // Any magnitude of a million or more is treated as damage as well.
  if (!(value > -1e6 && value < 1e6)) return 0;
  return static_cast<int>(sys::Round(value));
}

}  // namespace

int pageCount(int detections) {
  // Worked examples: 0 detections give 1 page, 10 give 1, and 11 give (10 div 10) + 1 = 2.
  return detections <= 0 ? 1 : (detections - 1) / kPageColumns + 1;
}

Page pageOf(int detections, int page) {
  Page p;
  // Page 2 starts at 10 * 2 - 9 = 11. With 13 detections, page 2 is 11..min(20, 13) = 13. Page 3
  // would give first 21 and last 13, so last < first.
  p.first = kPageColumns * page - (kPageColumns - 1);
  p.last = std::min(kPageColumns * page, std::max(detections, 0));
  return p;
}

int chosenDetection(int detections, int first, int column) {
  const int chosen = first + column;
  // With 13 detections and a page starting at 11, column 4 would be detection 15, which lies past
  // the end, so 11 is returned instead.
  return chosen > detections ? first : chosen;
}

std::string firstChars(std::string_view s, std::size_t count) {
  std::size_t pos = 0;
  // Each step moves pos past one whole UTF-8 code point, so a multi-byte character is never split.
  // A shorter string stops the loop early and comes back whole.
  for (std::size_t n = 0; n < count && pos < s.size(); ++n) sys::nextCodePoint(s, pos);
  return std::string(s.substr(0, pos));
}

std::vector<std::string> firstFrequencies(const ProgramSlot& programs) {
  const auto& list = programs[kMainPrograms];
  // The row count is the standard-set count from entry 70's frequency field. It is clamped to
  // 0..5, so a damaged count can neither go negative nor exceed five rows.
  const int m = std::clamp(storedCount(list[kStandardCount][0]), 0, 5);
  std::vector<std::string> rows;
  for (int e = 0; e < m; ++e)
    rows.push_back(core::FaMezera(sys::formatFixed(list[static_cast<std::size_t>(e)][0], 3)));
  return rows;
}

int detailChoice(const ProgramSlot& programs) {
  // The chosen detail is read from the first field of entry 72 in list 1.
  return storedCount(programs[kDetailPrograms][kListMark][0]);
}

StripColumn stripColumn(const records::ResultsStore& store, int slot, int language) {
  const std::size_t a = static_cast<std::size_t>(slot - 1);
  const auto& zat = store.VVZAT[a];
  const auto& programs = store.vysledky[a];
  const auto& chakras = zat[kChakraList];
  StripColumn c;
  c.date = sys::DateToStr(store.Klientdata.Vdatum[a]);
  c.chakraPicture = catalogues::FACakraSOub(chakras[kHeaderEntry][1]);
  c.levelPicture = catalogues::FAAApoc(chakras[kLevelEntry][0]);
  c.detail = catalogues::FADetail(detailChoice(programs), language);
  c.level = sys::IntToStr(chakras[kLevelEntry][0]);
  const auto& firstLine = zat[kProductLineList][0];
  // The product line's name is looked up only when the first line's second field is non-zero;
  // otherwise productLine stays empty. The follow-up fields below work the same way.
  if (firstLine[1] != 0)
    c.productLine = firstChars(catalogues::FAPreptech(firstLine[0], language), kShortName);
  const auto& followUp = chakras[kFollowUpEntry];
  if (followUp[1] != 0) c.powerProgram = firstChars(catalogues::FAPrgPw(followUp[1], language), kShortName);
  if (followUp[0] != 0)
    c.followUpProgram = firstChars(catalogues::FAPrgNelvo(followUp[0], language), kShortName);
  // The picture is chosen by the generated-program count in entry 71 of the main list.
  c.programsPicture = catalogues::FAFRpoc(storedCount(programs[kMainPrograms][kGeneratedCount][0]));
  c.frequencies = firstFrequencies(programs);
  return c;
}

preparations::Rows programRows(const preparations::FindingSlot& zat, const ProgramSlot& programs,
                               int language, const std::string& module) {
  using catalogues::FAZnacka;
  const auto& chakras = zat[kChakraList];
  auto mark = [&](int list) {
    return FAZnacka(storedCount(programs[static_cast<std::size_t>(list)][kListMark][1]));
  };
  preparations::Rows rows;
  // Rows are, in order: heading, follow-up, Power, an empty row, main, second, and optionally
  // detail. Their entry numbers 1, 2, 4, 5, 6 are the cases that programRowMark switches on.
  rows.push_back({core::FATisk(module, 414, language)});
  rows.push_back(
      {FAZnacka(chakras[kFollowUpEntry][2]) + catalogues::FAPrgNelvo(chakras[kFollowUpEntry][0], language),
       1});
  // The Power row's program comes from the follow-up entry's second field, but its mark comes from
  // the header entry's third field.
  rows.push_back(
      {FAZnacka(chakras[kHeaderEntry][2]) + catalogues::FAPrgPw(chakras[kFollowUpEntry][1], language), 2});
  rows.push_back({});
  rows.push_back({mark(kMainPrograms) + "Nelvo Komplex", 4});
  rows.push_back({mark(kSecondPrograms) + "Nelvo Small", 5});
  // The detail row is added only when a detail was chosen at the scan, that is, when the choice is
  // above 0.
  const int d = detailChoice(programs);
  if (d > 0)
    rows.push_back(
        {mark(kDetailPrograms) + core::FATisk(module, 18, language) + " " + catalogues::FADetail(d, language),
         6});
  return rows;
}

StatePictures statePictures(int pocA) {
  auto pair = [](const char* before, const char* after) {
    return StatePictures{kPictures + before, kPictures + after};
  };
  // Thresholds are checked from the top down. For example, pocA 72 fails the 80 test and passes
  // the 70 test, giving pict07 before and pict04 after; anything below 65 gets pict05 and pict01.
  if (pocA >= 80) return pair("pict07.jpg", "pict05.jpg");
  if (pocA >= 70) return pair("pict07.jpg", "pict04.jpg");
  if (pocA >= 65) return pair("pict06.jpg", "pict02.jpg");
  return pair("pict05.jpg", "pict01.jpg");
}

std::string bodyPicture(int chakra) {
  static constexpr const char* kBodies[] = {"1RED.jpg",  "2ORANGE.jpg", "3YELLOW.jpg", "4GREEN.jpg",
                                            "5BLUE.jpg", "6VIOLET.jpg", "7PURPLE.jpg"};
  // Any number outside 1..7 returns an empty path before the table is indexed.
  if (chakra < 1 || chakra > 7) return {};
  return kPictures + kBodies[chakra - 1];
}

}  // namespace views
