/*
 * Tests the script driver that runs the demo program from text commands. run() gives each script a
 * fresh temporary data root and feeds it to driver::runScript with the demo target factory,
 * returning the exit status and everything printed. The tests check word splitting, the full
 * command set, the exact text print shows for each control kind, and error lines with status 1.
 * They also cover a leading byte-order mark, duration parsing and what still works after the
 * program ends.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "demo_target.h"
#include "sys/temp_root.h"

namespace {

struct Result {
  int status;
  std::string out;
};

// The UTF-8 byte-order mark, which the driver accepts only before the first line.
const std::string kBom = "\xEF\xBB\xBF";

Result run(const std::string& script) {
  // Declared before the run so every file the script touches lands in a root that goes away when
  // run returns.
  sys::TempDataRoot root;
  std::istringstream in(script);
  std::ostringstream out;
  int status = driver::runScript(in, out, demo::makeDemoTarget);
  return {status, out.str()};
}

TEST(SplitWordsTest, WordsStringsEscapesAndComments) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  // Quoted words decode the escapes \\, \" and \n, while a backslash before any other character
  // stays as written; "#" outside quotes starts a comment, and an empty quoted word is still a
  // word.
  std::vector<Case> cases = {
      {"click Form1.Otevrit", {"click", "Form1.Otevrit"}},
      {"  type\tForm2.Jmeno \"Jan Novák\"  ", {"type", "Form2.Jmeno", "Jan Novák"}},
      {R"(choose "C:\\NelvoTherapy\\QDBZ5\\a.txt")", {"choose", R"(C:\NelvoTherapy\QDBZ5\a.txt)"}},
      {R"(type F.E "say \"hi\"\nbye")", {"type", "F.E", "say \"hi\"\nbye"}},
      {R"(choose "C:\NelvoTherapy\QDBZ5\Novák Jan.txt")",
       {"choose", R"(C:\NelvoTherapy\QDBZ5\Novák Jan.txt)"}},
      {"print Form1.Stav # a comment", {"print", "Form1.Stav"}},
      {"type F.E \"# not a comment\"", {"type", "F.E", "# not a comment"}},
      {"type F.E \"\"", {"type", "F.E", ""}},
      {"# only a comment", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(driver::splitWords(c.line), c.words) << c.line;
  // An unclosed quote is an error rather than a word that runs to the end of the line.
  EXPECT_THROW(driver::splitWords("type F.E \"open"), std::invalid_argument);
}

TEST(DriverTest, EveryCommandOnTheSmallForm) {
  // The printed lines follow the prints in order. Two clicks on Pocitej make Stav "2", and "x"
  // typed into Jmeno is refused on leave, so the message appears and Jmeno keeps the focus. The
  // scroll of 500 is held at the maximum 120, and the timer started by Spust ticks twice in 250 ms
  // and ten times more in the next second.
  Result r = run(R"(clock 2026-12-12 10:00:00
start
click Form1.Pocitej
click Form1.Pocitej
expect Form1.Stav "2"
type Form1.Jmeno "Jan"
print Form1.Zaznam
enter Form1.Jmeno
print Form1.Poznamka.Focused
type Form1.Jmeno "x"
leave Form1.Jmeno
print messages
print Form1.Jmeno.Focused
scroll Form1.Posuvnik 500
print Form1.Posuvnik
print Form1.Posuvnik.Max
click Form1.Volba 2
print Form1.Stav
click Form1.Seznam 1
print Form1.Stav
click Form1.Zatrzitko
print Form1.Zatrzitko
answer no
click Form1.Otazka
print Form1.Stav
choose "C:\\NelvoTherapy\\QDBZ5\\Novák Jan 12031975.txt"
click Form1.Soubor
print Form1.Stav
choose cancel
click Form1.Soubor
print messages
click Form1.Spust
advance 250ms
print Form1.Stav
advance 1s
print Form1.Stav
random 3 7 1
print random
click Form1.Navod
print shell
print Form1.Caption
print Form1.Volba.Items
print Form1.Pocitej.Enabled
print Form1.Vypnuty.Enabled
print fn count a "b c"
language 3
print fn count
print ended
click Form1.Chyba
print messages
)");
  // The output is shown on failure, because a failing command writes its error line there.
  EXPECT_EQ(r.status, 0) << r.out;
  // print messages empties the message log, so the second one lists only the question answered
  // after the first; the cancelled file dialog adds nothing.
  EXPECT_EQ(r.out, R"(change Jan
true
Chybné jméno
true
120
120
volba 2
row 1
true
ne
C:\NelvoTherapy\QDBZ5\Novák Jan 12031975.txt
? Opravdu? -> no
tick 2
tick 12

C:\WooFqDaz9\PicWnvt\Manual.pdf
c:\WinNVT\Prekladdat.exe "Novák Jan" -q
Zkušební okno
0
1
2
3
true
false
2 in language 0
0 in language 3
false
Error: Invalid filename (C:\neni\tady.dat)
)");
}

// What `print` shows of each kind of control is read by every scenario; it must not drift.
TEST(DriverTest, MainValuesAndPropertiesOfEveryKind) {
  struct Case {
    std::string what;
    std::string shown;
  };
  // A control's bare name prints its main value, the same as its main property: Caption for a
  // label, Text for an edit, Lines for a memo, Items for a list box, ItemIndex for a radio group,
  // Position for a scroll bar, Checked for a check box and Enabled for a timer.
  const std::vector<Case> cases = {
      {"Pocitej", "Pocitej"},
      {"Pocitej.Caption", "Pocitej"},
      {"Pocitej.GlowColor", "8421376"},
      {"Stav", "row 1"},
      {"Stav.Caption", "row 1"},
      {"Jmeno", "Jana"},
      {"Jmeno.Text", "Jana"},
      {"Jmeno.ReadOnly", "false"},
      {"Zaznam", "change Jan\nchange Jana"},
      {"Zaznam.Lines", "change Jan\nchange Jana"},
      {"Zaznam.Text", "change Jan\nchange Jana"},
      {"Zaznam.Count", "2"},
      {"Zaznam.ReadOnly", "false"},
      {"Seznam", "jedna\ndva\ntři"},
      {"Seznam.Items", "jedna\ndva\ntři"},
      {"Seznam.ItemIndex", "1"},
      {"Seznam.Count", "3"},
      {"Volba", "2"},
      {"Volba.Caption", "Volba"},
      {"Volba.Items", "0\n1\n2\n3"},
      {"Volba.ItemIndex", "2"},
      {"Volba.Columns", "4"},
      {"Posuvnik", "30"},
      {"Posuvnik.Position", "30"},
      {"Posuvnik.Min", "10"},
      {"Posuvnik.Max", "120"},
      {"Zatrzitko", "true"},
      {"Zatrzitko.Checked", "true"},
      {"Zatrzitko.Caption", "Zatržítko"},
      {"Panel1", ""},
      {"Panel1.Caption", ""},
      {"Obrazek", ""},
      {"Obrazek.Picture", ""},
      {"Hodiny", "true"},
      {"Hodiny.Interval", "100"},
      {"Hodiny.Enabled", "true"},
      {"Hodiny.Width", "75"},
      {"Poznamka.Enabled", "true"},
      {"Poznamka.Visible", "true"},
      {"Poznamka.Color", "-1"},
      {"Poznamka.FontSize", "8"},
      {"Poznamka.Left", "170"},
      {"Poznamka.Top", "58"},
      {"Poznamka.Width", "300"},
      {"Poznamka.Height", "25"},
      {"Poznamka.Focused", "false"},
      {"Seznam.Focused", "true"},
      {"Skryty.Visible", "false"},
      {"Vypnuty.Enabled", "false"},
  };
  // The setup leaves Jmeno at "Jana" after two logged changes, Posuvnik at 30, Volba at 2 and
  // Seznam at row 1 with the focus, which the shown texts expect.
  std::string script = R"(start
type Form1.Jmeno "Jan"
type Form1.Jmeno "Jana"
type Form1.Poznamka "a"
click Form1.Zatrzitko
click Form1.Volba 2
scroll Form1.Posuvnik 30
click Form1.Spust
click Form1.Seznam 1
)";
  std::string expected;
  // Each case adds one print line to the script and its expected text in the same order, so a
  // single run checks every case and a missing or extra line shifts the whole comparison.
  for (const Case& c : cases) {
    script += "print Form1." + c.what + "\n";
    expected += c.shown + "\n";
  }
  Result r = run(script);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, expected);
}

TEST(DriverTest, FailuresGiveTheLineAndStatusOne) {
  struct Case {
    std::string script;
    std::string message;
  };
  // Each failure ends the script at its line with "line N: ", the message and status 1. Numbers
  // are checked against the range of their use: click takes 0..2147483647, scroll any int and
  // advance at most 36500 days, while random and language need only fit a 64-bit integer, language
  // then being limited to 0..4.
  std::vector<Case> cases = {
      {"start\nfrobnicate", "line 2: unknown command frobnicate"},
      {"start\nclick Form9.Pocitej", "line 2: unknown form Form9"},
      {"start\nclick Form1.Nic", "line 2: unknown control Form1.Nic"},
      {"start\nprint Form1.Stav.Barva", "line 2: unknown property Barva of Form1.Stav"},
      // A property of another kind is unknown too.
      {"start\nprint Form1.Stav.Text", "line 2: unknown property Text of Form1.Stav"},
      {"start\nprint Form1.Jmeno.Caption", "line 2: unknown property Caption of Form1.Jmeno"},
      {"start\nprint Form1.Seznam.Lines", "line 2: unknown property Lines of Form1.Seznam"},
      {"start\nprint Form1.Hodiny.Caption", "line 2: unknown property Caption of Form1.Hodiny"},
      {"start\nprint Form1.Obrazek.Interval", "line 2: unknown property Interval of Form1.Obrazek"},
      {"start\n\nclick Form1.Otazka", "line 3: unanswered question: Opravdu?"},
      {"start\nclick Form1.Soubor", "line 2: unanswered file dialog: Otevřít"},
      {"start\ntype Form1.Jmeno \"Jan", "line 2: unterminated string"},
      {"start\nclick Form1.Skryty", "line 2: Form1.Skryty is hidden"},
      {"start\nclick Form1.Vypnuty", "line 2: Form1.Vypnuty is disabled"},
      {"start\nexpect Form1.Stav \"5\"", "line 2: expected \"5\" but Form1.Stav is \"0\""},
      {"start\nclick Form1.Volba 7", "line 2: Form1.Volba has no item 7"},
      {"start\nadvance 5 years", "line 2: usage: advance 500ms|4s|2m|3h|1d"},
      {"start\nadvance 5y", "line 2: bad duration unit in 5y"},
      {"start\nanswer maybe", "line 2: answer yes or answer no"},
      {"start\nscroll Form1.Posuvnik many", "line 2: not a whole number for scroll: many"},
      {"start\nstart", "line 2: the program is already started"},
      {"clock 2026-02-30 10:00:00", "line 1: bad date or time"},
      {"print fn nothing", "line 1: unknown function nothing"},
      {"language 5", "line 1: language must be 0..4"},
      {"start\ntype Form1.Stav \"x\"", "line 2: Form1.Stav takes no text"},
      // Numbers that do not fit their use fail the line instead of wrapping (4294967298 would
      // have become item 2).
      {"start\nclick Form1.Volba 4294967298",
       "line 2: number out of range for click: 4294967298 (0..2147483647)"},
      {"start\nclick Form1.Volba 99999999999999999999",
       "line 2: number out of range for click: 99999999999999999999 (0..2147483647)"},
      {"start\nclick Form1.Seznam -5", "line 2: number out of range for click: -5 (0..2147483647)"},
      {"start\nscroll Form1.Posuvnik 2147483648",
       "line 2: number out of range for scroll: 2147483648 (-2147483648..2147483647)"},
      {"start\nadvance 200000000000d", "line 2: number out of range for advance: 200000000000 (0..36500)"},
      {"random 1 99999999999999999999",
       "line 1: number out of range for random: 99999999999999999999 "
       "(-9223372036854775808..9223372036854775807)"},
      {"language 99999999999999999999",
       "line 1: number out of range for language: 99999999999999999999 "
       "(-9223372036854775808..9223372036854775807)"},
      {"clock 99999999999-01-01", "line 1: bad date 99999999999-01-01"},
      {"clock 2026-12-12 10:00:99999999999", "line 1: bad time 10:00:99999999999"},
      {"clock 2026-12-12 24:00:00", "line 1: bad date or time"},
      {"clock 2026-+12-12", "line 1: bad date 2026-+12-12"},
      // The byte-order mark is no part of the first word; only the first line may have one.
      {kBom + "frobnicate", "line 1: unknown command frobnicate"},
      {"start\n" + kBom + "start", "line 2: unknown command " + kBom + "start"},
  };
  for (const auto& c : cases) {
    // A fresh run for each case, so no state carries from one script to the next.
    Result r = run(c.script);
    EXPECT_EQ(r.status, 1) << c.script;
    EXPECT_EQ(r.out, c.message + "\n") << c.script;
  }
}

TEST(DriverTest, ScriptMayStartWithAByteOrderMark) {
  Result r = run(kBom + "clock 2026-12-12 10:00:00\nstart\nclick Form1.Pocitej\nprint Form1.Stav\n");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "1\n");
  // A script made of the mark alone is an empty script and succeeds.
  EXPECT_EQ(run(kBom).status, 0);
}

TEST(DriverTest, DurationsUpToTheLongestAdvance) {
  struct Case {
    std::string text;
    std::int64_t ms;
  };
  // 36500 days is the limit: 36500 × 86400000 ms = 3153600000000 ms, and that count written in
  // milliseconds is accepted too.
  for (const Case& c :
       {Case{"500ms", 500}, Case{"4s", 4000}, Case{"2m", 120000}, Case{"3h", 10800000}, Case{"0d", 0},
        Case{"36500d", 3153600000000}, Case{"3153600000000ms", 3153600000000}}) {
    EXPECT_EQ(driver::parseDuration(c.text), c.ms) << c.text;
  }
  // One day or one millisecond past the limit fails, and so do a count whose product overflows, a
  // negative count, a missing number and a missing unit.
  for (const char* text : {"36501d", "3153600000001ms", "9223372036854775807s", "-1s", "s", "5"}) {
    EXPECT_THROW(driver::parseDuration(text), driver::ScriptError) << text;
  }
}

TEST(DriverTest, AfterTheProgramEndsPrintsStillReadAndActionsFail) {
  Result r = run(R"(start
click Form1.Pocitej
answer yes
click Form1.Konec
print ended
print Form1.Stav
print messages
advance 1s
)");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "true\n1\n? Konec? -> yes\nline 8: advance: the program has ended\n");
}

}  // namespace
