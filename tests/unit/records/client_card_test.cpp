// Client cards: the names formed from a card, the results ident, the field checks and the card
// file itself.
#include "records/client_card.h"
#include "records/scan_logs.h"
#include "sys/codepage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "sys/files.h"
#include "sys/temp_root.h"
#include "sys/text_file.h"

namespace {

using records::formCardNames;

// The card name is surname, first name, the optional mark and day+month+year. The subdirectory
// keeps only the year. The prefix is "F", up to three letters of the surname, the first letter of
// the first name and the mark, always without diacritics. For example "X","X" gives "FXX".
TEST(ClientCardTest, NamesFormedFromTheIdentity) {
  struct Case {
    const char *surname, *firstName, *mark;
    bool withoutDiacritics;
    const char *cardName, *subdir, *prefix;
  } cases[] = {
      {"Novák", "Jan", "", false, "Novák Jan 12031975", "Novák Jan 1975", "FNovJ"},
      {"Novák", "Jan", "K", false, "Novák Jan K 12031975", "Novák Jan K 1975", "FNovJK"},
      {"Novák", "Jan", "", true, "Novak Jan 12031975", "Novak Jan 1975", "FNovJ"},
      {"Novák", "Jan", "Ř", true, "Novak Jan R 12031975", "Novak Jan R 1975", "FNovJR"},
      {"Šťastný", "Řehoř", "", false, "Šťastný Řehoř 12031975", "Šťastný Řehoř 1975", "FStaR"},
      {"X", "X", "", false, "X X 12031975", "X X 1975", "FXX"},
      // A Russian name is kept in Czech transliteration.
      {"Иванов", "Пётр", "", true, "Ivanov Pjotr 12031975", "Ivanov Pjotr 1975", "FIvaP"},
  };
  for (const Case& c : cases) {
    // Day, month and year are passed as separate strings; the card name joins them as "12031975".
    const auto names = formCardNames(c.surname, c.firstName, c.mark, "12", "03", "1975", c.withoutDiacritics);
    EXPECT_EQ(names.cardName, c.cardName) << c.surname;
    EXPECT_EQ(names.subdir, c.subdir) << c.surname;
    EXPECT_EQ(names.prefix, c.prefix) << c.surname;
  }
}

// Suffixes 1, 2, 3… are appended to the date base, and the first untaken one is returned. Here 1
// and 2 are taken, so 3 is chosen even though 4 is taken too; an unused base gets 1.
TEST(ClientCardTest, TheIdentTakesTheFirstFreeNumber) {
  const std::set<std::string> taken = {"197503121", "197503122", "197503124"};
  auto isTaken = [&](const std::string& ident) { return taken.count(ident) > 0; };
  EXPECT_EQ(records::newResultsIdent("19750312", isTaken), "197503123");
  EXPECT_EQ(records::newResultsIdent("19800101", isTaken), "198001011");
}

// identTaken looks in ClientDatFull: a .scp or .dat file marks a number taken, a .dtt file does
// not, so 3 is still free.
TEST(ClientCardTest, ADatOrAScpFileTakesTheIdent) {
  sys::TempDataRoot root;
  root.put("C/WooFqDaz9/ClientDatFull/197503121.scp", "");
  root.put("C/WooFqDaz9/ClientDatFull/197503122.dat", "");
  root.put("C/WooFqDaz9/ClientDatFull/197503123.dtt", "");
  EXPECT_EQ(records::newResultsIdent("19750312", records::identTaken), "197503123");
}

TEST(ClientCardTest, TheRepairMarkGivesANewIdent) {
  auto none = [](const std::string&) { return false; };
  auto first = [](const std::string& ident) { return ident == "197503121"; };
  // The repair mark and the five characters after it are dropped, then the first free suffix is
  // appended.
  EXPECT_EQ(records::repairedIdent("19750312ErrorSoubAdrdat12345", none), "197503121");
  EXPECT_EQ(records::repairedIdent("19750312ErrorSoubAdrdat12345", first), "197503122");
  // Only five characters after the mark go.
  EXPECT_EQ(records::repairedIdent("19750312ErrorSoubAdrdat1234567", none), "19750312671");
  EXPECT_EQ(records::repairedIdent("19750312ErrorSoubAdrdat", none), "197503121");
  // Without the repair mark there is nothing to repair, so the result is nullopt.
  EXPECT_EQ(records::repairedIdent("197503121", none), std::nullopt);
}

// Empty or all-blank names become "X". Trailing blanks are trimmed and leading ones kept. A mark
// keeps only its first character, and one that starts with a blank becomes empty.
TEST(ClientCardTest, NamesAndMarksAreNormalisedBeforeSaving) {
  const std::pair<const char*, const char*> names[] = {
      {"", "X"}, {" ", "X"}, {"   ", "X"}, {"Jan  ", "Jan"}, {" Jan", " Jan"}, {"Jan Petr", "Jan Petr"}};
  for (const auto& [in, out] : names) EXPECT_EQ(records::normalizeName(in), out) << '"' << in << '"';
  const std::pair<const char*, const char*> marks[] = {
      {"", ""}, {" ", ""}, {" K", ""}, {"KL", "K"}, {"Řx", "Ř"}};
  for (const auto& [in, out] : marks) EXPECT_EQ(records::normalizeMark(in), out) << '"' << in << '"';
}

// checkDay zero-pads one digit ("4" gives "04") and accepts 01..31 without reference to a month.
// checkYear accepts 1975 and 2000 but refuses 1899 and 2100. Non-digits and wrong lengths give
// nullopt.
TEST(ClientCardTest, FieldChecks) {
  struct DateCase {
    std::optional<std::string> (*check)(const std::string&);
    const char* text;
    std::optional<std::string> result;
  } dates[] = {
      {records::checkDay, "4", "04"},
      {records::checkDay, "04", "04"},
      {records::checkDay, "31", "31"},
      {records::checkDay, "30", "30"},
      {records::checkDay, "29", "29"},
      {records::checkDay, "32", std::nullopt},
      {records::checkDay, "00", std::nullopt},
      {records::checkDay, "0", std::nullopt},
      {records::checkDay, "88", std::nullopt},
      {records::checkDay, "", std::nullopt},
      {records::checkDay, "1a", std::nullopt},
      {records::checkDay, "123", std::nullopt},
      {records::checkMonth, "3", "03"},
      {records::checkMonth, "12", "12"},
      {records::checkMonth, "10", "10"},
      {records::checkMonth, "13", std::nullopt},
      {records::checkMonth, "00", std::nullopt},
      {records::checkMonth, "88", std::nullopt},
      {records::checkYear, "1975", "1975"},
      {records::checkYear, "2000", "2000"},
      {records::checkYear, "1899", std::nullopt},
      {records::checkYear, "2100", std::nullopt},
      {records::checkYear, "8888", std::nullopt},
      {records::checkYear, "975", std::nullopt},
      {records::checkYear, "19a5", std::nullopt},
  };
  for (const DateCase& c : dates) EXPECT_EQ(c.check(c.text), c.result) << '"' << c.text << '"';

  // Empty is accepted. Otherwise only digits with an optional leading plus, nine characters at
  // least: "+12345678" passes, "12345678" and "+1234567" fail. Blanks and an inner plus are
  // refused.
  const std::pair<const char*, bool> phones[] = {
      {"", true},          {"+123456789", true}, {"123456789", true},   {"12345678", false},
      {"+12345678", true}, {"+1234567", false},  {"12345 6789", false}, {"a23456789", false},
      {"1234567+9", false}};
  for (const auto& [text, ok] : phones) EXPECT_EQ(records::checkTelephone(text), ok) << text;
  // Empty is accepted. Otherwise an @ and a dot are both needed, with a dot after the @: "a@bcd"
  // and "a.b.c" fail.
  const std::pair<const char*, bool> mails[] = {{"", true},      {"a@b.c", true},  {"jan@novak.cz", true},
                                                {"ab@c", false}, {"a.b.c", false}, {"a@bcd", false}};
  for (const auto& [text, ok] : mails) EXPECT_EQ(records::checkEmail(text), ok) << text;
}

// Each refused character is listed once, in order of first appearance; "/" occurs twice in
// "Jan/../x" but is reported once.
TEST(ClientCardTest, RefusedCharactersAndIdents) {
  EXPECT_EQ(records::refusedNameCharacters("Novák"), "");
  EXPECT_EQ(records::refusedNameCharacters("Jan/../x"), "/");
  EXPECT_EQ(records::refusedNameCharacters("a\\b:c*d?e\"f<g>h|i"), "\\:*?\"<>|");
  EXPECT_EQ(records::refusedNameCharacters("a\tb\nc"), "\t\n");
  EXPECT_TRUE(records::validIdent("197503121"));
  // Empty strings, dot names, path separators and a carriage return all make an ident invalid.
  for (const char* bad : {"", ".", "..", "..\\..\\x", "a/b", "19\r"})
    EXPECT_FALSE(records::validIdent(bad)) << bad;
}

// A full card is written as 25 lines; with animal set, index 7 holds "A". Parsing and writing
// again must reproduce the same lines.
TEST(ClientCardTest, ACardWrittenAndReadBackIsUnchanged) {
  sys::TempDataRoot root;
  records::ClientCard card;
  card.Prijmeni = "Novák";
  card.Jmeno = "Jan";
  card.day = "12";
  card.month = "03";
  card.year = "1975";
  card.Bydliste1 = "Dlouhá 5";
  card.Bydliste2 = "Praha";
  card.Poznamka1 = "alergie";
  card.animal = true;
  card.writtenDate = "12.12.2026";
  card.JmenoFix = "K";
  card.AdresaAkt = "Novák Jan K 12031975";
  card.PodadrJm = "Novák Jan K 1975";
  card.ExportFr = "FNovJK";
  card.SoubAdrdat = "197503121";
  card.Telefon = "+420123456789";
  card.Email = "jan@novak.cz";
  const std::string path = "C:\\NelvoTherapy\\QDBZ5\\Novák Jan K 12031975.txt";
  // The Windows-style path maps into the temporary root, as the root.get of "C/NelvoTherapy/…"
  // below shows. The directories must exist before writeLines.
  sys::ForceDirectories("C:\\NelvoTherapy\\QDBZ5");
  sys::writeLines(path, records::cardLines(card));
  const std::vector<std::string> lines = sys::readLines(path);
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[7], "A");
  EXPECT_EQ(lines[11], "");
  const records::ClientCard back = records::parseCard(lines);
  EXPECT_EQ(records::cardLines(back), records::cardLines(card));
  // Code page 1250, CR LF.
  const std::string bytes = root.get("C/NelvoTherapy/QDBZ5/Novák Jan K 12031975.txt");
  EXPECT_EQ(bytes.substr(0, 7), "Nov\xE1k\r\n");
}

TEST(ClientCardTest, AShortCardReadsItsMissingLinesAsEmptyAndAFieldCannotBreakTheLines) {
  // The date line "12.03.1975" is split into day, month and year. Lines the short card lacks read
  // as empty, and animal reads false.
  const records::ClientCard card = records::parseCard({"Novák", "Jan", "12.03.1975"});
  EXPECT_EQ(card.year, "1975");
  EXPECT_EQ(card.SoubAdrdat, "");
  EXPECT_FALSE(card.animal);
  records::ClientCard broken = card;
  broken.Bydliste1 = "Dlouhá 5\r\nsecond";
  const auto lines = records::cardLines(broken);
  ASSERT_EQ(lines.size(), 25u);
  // CR and LF each become a blank ("\r\n" gives two), so a field can never add lines and the count
  // stays 25.
  EXPECT_EQ(lines[3], "Dlouhá 5  second");
}

// shortString reads the given length but never more than the buffer size: length 5 yields five
// bytes, while length 200 over a 3-byte buffer yields three.
TEST(ClientCardTest, TheRecentPersonRecordLayout) {
  records::Klienttype k;
  k.ppLength = 5;
  std::memcpy(k.pp, "Nov\xE1kXXXX", 9);
  EXPECT_EQ(sys::shortString(k.ppLength, k.pp, sizeof k.pp), "Novák");
  EXPECT_EQ(sys::shortString(200, k.pp, 3), "Nov");
}

}  // namespace
