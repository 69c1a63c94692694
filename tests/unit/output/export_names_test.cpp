/*
 * Tests the naming of export files. The day text is taken from a date string, or from a date
 * printed in the current short date format. From it the name stems are built, with the variant
 * letter in front of or after the name. The tests then check the file names of three kinds in four
 * variants, the protocol and summary names, and the export folders built from a configured line.
 * Only the short date format test changes a process-wide setting, and it restores that setting
 * afterwards.
 */
#include "output/export_names.h"

#include <gtest/gtest.h>

#include <string>

#include "sys/datetime.h"

namespace {

using output::FileKind;
using Variant = output::NameVariant;

// Without the year first, the day is the field before the first '.', '-' or '/'. Text with no such
// separator, such as "20261211", comes back whole, and empty text gives empty text.
TEST(ExportNamesTest, DayTextIsTheFirstFieldOfTheDate) {
  struct Case {
    const char* text;
    const char* day;
  };
  for (const Case& c : {Case{"11.12.2026", "11"}, Case{"5.1.2026", "5"}, Case{"2026-12-11", "2026"},
                        Case{"12/11/2026", "12"}, Case{"11.12.26", "11"}, Case{"11-12-2026", "11"},
                        Case{"11/12-2026", "11"}, Case{"20261211", "20261211"}, Case{"", ""}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(output::dayText(c.text, false), c.day);
  }
}

// With the year first, the day is the last field padded to two digits, then its last two
// characters. So "2026-12-5" gives "05", "7" gives "07", and a day-first "11.12.2026" gives "26".
TEST(ExportNamesTest, DayTextWithTheYearFirstIsTheLastTwoCharacters) {
  struct Case {
    const char* text;
    const char* day;
  };
  for (const Case& c : {Case{"2026-12-05", "05"}, Case{"2026-12-5", "05"}, Case{"2026/12/11", "11"},
                        Case{"11.12.2026", "26"}, Case{"7", "07"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(output::dayText(c.text, true), c.day);
  }
}

// The same date gives "05", "5", "2026" or "12" depending on the format's first field. With the
// year first, the result always has two digits.
TEST(ExportNamesTest, DayTextOfADateInEachShortDateFormat) {
  const sys::TDateTime date = sys::encodeDate(2026, 12, 5);
  struct Case {
    const char* format;
    const char* day;
    const char* yearFirst;
  };
  // The format is shared by the whole process. The loop uses EXPECT, which does not stop on
  // failure, so the restore at the end always runs.
  const std::string before = sys::shortDateFormat();
  for (const Case& c :
       {Case{"dd.MM.yyyy", "05", "26"}, Case{"d.M.yyyy", "5", "26"}, Case{"yyyy-MM-dd", "2026", "05"},
        Case{"yyyy-M-d", "2026", "05"}, Case{"M/d/yyyy", "12", "26"}, Case{"dd/MM/yy", "05", "26"}}) {
    SCOPED_TRACE(c.format);
    sys::setShortDateFormat(c.format);
    EXPECT_EQ(output::dayText(date, false), c.day);
    EXPECT_EQ(output::dayText(date, true), c.yearFirst);
  }
  sys::setShortDateFormat(before);
}

TEST(ExportNamesTest, StemsWithTheLetterInFrontOrAfterTheName) {
  const output::NameStems front = output::nameStems("FNovJ", "11", false);
  EXPECT_EQ(front.uneverz, "NovJ11");
  EXPECT_EQ(front.f, "FNovJ11");
  EXPECT_EQ(front.l, "LNovJ11");
  EXPECT_EQ(front.m, "MNovJ11");
  EXPECT_EQ(front.i, "INovJ11");
  const output::NameStems after = output::nameStems("FNovJa", "2026", true);
  EXPECT_EQ(after.uneverz, "NovJa2026");
  EXPECT_EQ(after.f, "NovJa2026F");
  EXPECT_EQ(after.l, "NovJa2026L");
  EXPECT_EQ(after.m, "NovJa2026M");
  EXPECT_EQ(after.i, "NovJa2026I");
}

// Front stems go with a false fourth argument and after stems with true. The fifth argument, when
// the fourth is true, moves the letter behind the kind's suffix: "NovJ11Fcsv.csv" becomes
// "NovJ11csvF.csv". Batch names have no suffix, so their two after forms agree.
TEST(ExportNamesTest, TwelveFileNamesInTheThreeForms) {
  struct Case {
    FileKind kind;
    Variant variant;
    const char* none;
    const char* posF;
    const char* both;
  };
  const Case cases[] = {
      {FileKind::Batch, Variant::F, "FNovJ11.txt", "NovJ11F.txt", "NovJ11F.txt"},
      {FileKind::Batch, Variant::L, "LNovJ11.txt", "NovJ11L.txt", "NovJ11L.txt"},
      {FileKind::Batch, Variant::M, "MNovJ11.txt", "NovJ11M.txt", "NovJ11M.txt"},
      {FileKind::Batch, Variant::I, "INovJ11.txt", "NovJ11I.txt", "NovJ11I.txt"},
      {FileKind::Csv, Variant::F, "FNovJ11csv.csv", "NovJ11Fcsv.csv", "NovJ11csvF.csv"},
      {FileKind::Csv, Variant::L, "LNovJ11csv.csv", "NovJ11Lcsv.csv", "NovJ11csvL.csv"},
      {FileKind::Csv, Variant::M, "MNovJ11csv.csv", "NovJ11Mcsv.csv", "NovJ11csvM.csv"},
      {FileKind::Csv, Variant::I, "INovJ11csv.csv", "NovJ11Icsv.csv", "NovJ11csvI.csv"},
      {FileKind::Elzap, Variant::F, "FNovJ11Elzap.txt", "NovJ11FElzap.txt", "NovJ11ElzapF.txt"},
      {FileKind::Elzap, Variant::L, "LNovJ11Elzap.txt", "NovJ11LElzap.txt", "NovJ11ElzapL.txt"},
      {FileKind::Elzap, Variant::M, "MNovJ11Elzap.txt", "NovJ11MElzap.txt", "NovJ11ElzapM.txt"},
      {FileKind::Elzap, Variant::I, "INovJ11Elzap.txt", "NovJ11IElzap.txt", "NovJ11ElzapI.txt"},
  };
  const output::NameStems front = output::nameStems("FNovJ", "11", false);
  const output::NameStems after = output::nameStems("FNovJ", "11", true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.none);
    EXPECT_EQ(output::exportFileName(front, c.kind, c.variant, false, false), c.none);
    // PosF2.dat alone changes nothing.
    EXPECT_EQ(output::exportFileName(front, c.kind, c.variant, false, true), c.none);
    EXPECT_EQ(output::exportFileName(after, c.kind, c.variant, true, false), c.posF);
    EXPECT_EQ(output::exportFileName(after, c.kind, c.variant, true, true), c.both);
  }
}

// The protocol name joins the name and day text with no space. The summary name adds " SUMA.txt",
// and the copy path is fixed.
TEST(ExportNamesTest, ProtocolNames) {
  EXPECT_EQ(output::protocolFileName("Novak Jan 1980", "11"), "Novak Jan 198011.txt");
  EXPECT_EQ(output::summaryFileName("Novak Jan 1980"), "Novak Jan 1980 SUMA.txt");
  EXPECT_EQ(output::kSummaryCopyPath, R"(C:\WooFqDaz9\SUMAsumNelvo.txt)");
}

TEST(ExportNamesTest, ExportFolderFromTheFirstLine) {
  struct Case {
    const char* line;
    const char* folder;
  };
  for (const Case& c : {Case{R"(D:\Export)", R"(D:\Export\)"}, Case{R"(D:\Export\)", R"(D:\Export\)"},
                        Case{R"(D:\Export   )", R"(D:\Export\)"}, Case{R"(D:\Export\  )", R"(D:\Export\)"},
                        Case{"   ", R"( \)"}, Case{R"(\)", R"(\)"}}) {
    SCOPED_TRACE(c.line);
    const auto folder = output::exportFolderFromLine(c.line);
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(*folder, c.folder);
  }
  EXPECT_FALSE(output::exportFolderFromLine("").has_value());
}

// With no root, the program and protocol folders are fixed defaults and the client folder is
// empty. With a root, the client folder is root, name and a backslash. The third argument then
// chooses whether Program and Protocol subfolders are used, or both share the client folder.
TEST(ExportNamesTest, ProgramAndProtocolFolders) {
  const output::ExportFolders defaults = output::exportFolders(std::nullopt, "Novak Jan", true);
  EXPECT_EQ(defaults.clientFolder, "");
  EXPECT_EQ(defaults.program, R"(C:\NelvoTherapy\Program\)");
  EXPECT_EQ(defaults.protocol, R"(C:\NelvoTherapy\Protocol\)");

  const std::optional<std::string> root = R"(D:\Export\)";
  const output::ExportFolders flat = output::exportFolders(root, "Novak Jan", false);
  EXPECT_EQ(flat.clientFolder, R"(D:\Export\Novak Jan\)");
  EXPECT_EQ(flat.program, R"(D:\Export\Novak Jan\)");
  EXPECT_EQ(flat.protocol, R"(D:\Export\Novak Jan\)");

  const output::ExportFolders split = output::exportFolders(root, "Novak Jan", true);
  EXPECT_EQ(split.program, R"(D:\Export\Novak Jan\Program\)");
  EXPECT_EQ(split.protocol, R"(D:\Export\Novak Jan\Protocol\)");
}

}  // namespace
