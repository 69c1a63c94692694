// The overview windows in the program: the program list's marks saved at once and undone by a
// second click; rows without an entry write nothing; a client without detections; a results file
// replaced since opening left alone; refills asked for by the preparations window harmless while
// the window is closed; a missing picture reported; every control inside the window.
#include "views/overview_window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client_fixture.h"
#include "program_fixture.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/files.h"
#include "sys/text_file.h"
#include "ui/user_actions.h"

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kResultsHost = "C/WooFqDaz9/ClientDatFull/197503121.dat";

std::atomic<int> changes{0};
int countChange(sys::detail::FileOp, const std::filesystem::path&) {
  ++changes;
  return 0;
}
int refuseWrites(sys::detail::FileOp op, const std::filesystem::path&) {
  return op == sys::detail::FileOp::Create ? ENOSPC : 0;
}

// The installation's pictures as tiny files that begin as JPEG files do.
void writePictures(const sys::TempDataRoot& root) {
  std::vector<std::string> names = {"0uNULA",  "1uRED",    "2uORANGE", "3uYELLOW", "4uGREEN",
                                    "5uBLUE",  "6uVIOLET", "7uPURPLE", "1RED",     "2ORANGE",
                                    "3YELLOW", "4GREEN",   "5BLUE",    "6VIOLET",  "7PURPLE"};
  for (int n = 0; n <= 7; ++n) {
    names.push_back("PocetAAA" + std::to_string(n));
    names.push_back("FreqPic" + std::to_string(n));
    names.push_back("pict0" + std::to_string(n));
  }
  for (const std::string& name : names) root.put("C/WooFqDaz9/PicWnvt/" + name + ".jpg", "\xff\xd8\xff\xe0");
}

// Byte offsets of the results file (slots, lists and entries from 1).
constexpr std::size_t findingOffset(int slot, int list, int entry, int k) {
  return 408808 + 795 * static_cast<std::size_t>(slot - 1) + 159 * static_cast<std::size_t>(list - 1) +
         3 * static_cast<std::size_t>(entry - 1) + static_cast<std::size_t>(k - 1);
}
constexpr std::size_t programOffset(int slot, int list, int entry, int k) {
  return 8 + 5840 * static_cast<std::size_t>(slot - 1) + 1168 * static_cast<std::size_t>(list - 1) +
         16 * static_cast<std::size_t>(entry - 1) + 8 * static_cast<std::size_t>(k - 1);
}

class OverviewWindowTest : public ::testing::Test, protected testing_fixtures::ProgramFixture {
 protected:
  views::OverviewWindow* window = nullptr;

  // Novák with `count` detections; the first has supplements around the separator, a body
  // detail and the two follow-up programs.
  void openClient(int count) {
    kit.clock.set(sys::encodeDateTime({2026, 12, 12, 10, 0, 0, 0}));
    writePictures(root);
    testing_fixtures::writeNovakCard();
    auto record = std::make_unique<records::Vysledkyklient>();
    records::clearResults(*record, kit.clock.now() - 2);
    record->AKTt[0][0] = static_cast<std::uint8_t>(count);
    if (count > 0) {
      record->Vprep[0][0] = {31, 95, 0};
      record->Vprep[0][1] = {32, 70, 0};
      auto& chakras = record->VZAT[0][2];
      chakras[51] = {4, 7, 0};             // follow-up program 4, Power program 7
      chakras[52] = {7, 3, 0};             // seven chakras ranked, the third most burdened
      record->VHL[0][1][72][0] = 2;        // body detail 2
      record->VZAT[0][1][0] = {3, 90, 0};  // product lines Joalis and Energy around the separator
      record->VZAT[0][1][1] = {4, 60, 0};
      record->VZAT[0][1][52][0] = 2;
      record->VZAT[0][4][0] = {1, 90, 0};  // two vitamins around the separator
      record->VZAT[0][4][1] = {2, 60, 0};
      record->VZAT[0][4][52][0] = 2;
    }
    root.put(kResultsHost, std::string(records::recordView(*record)));

    ASSERT_NO_FATAL_FAILURE(start());
    kit.dialogs.queueChoice(testing_fixtures::kNovakCard);
    ui::userClick(main().get("Otevrit"));
    window = &form<views::OverviewWindow>("Form26");
    ASSERT_EQ(kit.dialogs.takeLog(), Lines{});
  }
  void open() {
    ui::userClick(main().get("Antropie"));
    ASSERT_TRUE(window->Visible());
    ASSERT_EQ(kit.dialogs.takeLog(), Lines{});
  }
  ui::ListBox& list(const char* name) { return window->get<ui::ListBox>(name); }
  std::uint8_t byteAt(std::size_t offset) {
    return static_cast<std::uint8_t>(root.get(kResultsHost).at(offset));
  }
  double doubleAt(std::size_t offset) {
    double d = 0;
    std::memcpy(&d, root.get(kResultsHost).data() + offset, sizeof d);
    return d;
  }
};

TEST_F(OverviewWindowTest, ProgramRowsToggleTheirMarksAndSaveAtOnce) {
  ASSERT_NO_FATAL_FAILURE(openClient(1));
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_EQ(list("Frequency11").Count(), 7);
  struct Case {
    int row;
    std::function<bool()> marked;
  };
  const Case cases[] = {
      {1, [&] { return byteAt(findingOffset(1, 3, 52, 3)) == 1; }},
      {2, [&] { return byteAt(findingOffset(1, 3, 53, 3)) == 1; }},
      {4, [&] { return doubleAt(programOffset(1, 1, 73, 2)) == 1.0; }},
      {5, [&] { return doubleAt(programOffset(1, 3, 73, 2)) == 1.0; }},
      {6, [&] { return doubleAt(programOffset(1, 2, 73, 2)) == 1.0; }},
  };
  for (const Case& c : cases) {
    ui::userClickItem(list("Frequency11"), c.row);
    EXPECT_TRUE(c.marked()) << c.row;
    EXPECT_EQ(list("Frequency11").Items()[static_cast<std::size_t>(c.row)].rfind("•  ", 0), 0u) << c.row;
    ui::userClickItem(list("Frequency11"), c.row);
    EXPECT_FALSE(c.marked()) << c.row;
    EXPECT_EQ(list("Frequency11").Items()[static_cast<std::size_t>(c.row)].rfind("    ", 0), 0u) << c.row;
  }
  EXPECT_TRUE(list("Frequency11").Enabled());
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});
}

// A row below a separator marks the entry after it; each list's mark lands in its own byte.
TEST_F(OverviewWindowTest, RowsBelowTheSeparatorMarkTheirOwnEntry) {
  ASSERT_NO_FATAL_FAILURE(openClient(1));
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_EQ(list("Frequency6").Items(),
            (Lines{"", "    Q Informatika", "    Joalis", std::string(25, '_'), "    Energy"}));
  ASSERT_EQ(list("FrequencyVit").Count(), 3);
  struct Case {
    const char* list;
    int row;
    std::size_t mark;
  };
  const Case cases[] = {
      {"Frequency6", 4, findingOffset(1, 2, 2, 3)},
      {"Frequency6", 1, findingOffset(1, 3, 50, 3)},
      {"FrequencyVit", 2, findingOffset(1, 5, 2, 3)},
  };
  for (const Case& c : cases) {
    const std::string before = root.get(kResultsHost);
    ui::userClickItem(list(c.list), c.row);
    const std::string after = root.get(kResultsHost);
    EXPECT_EQ(static_cast<std::uint8_t>(after.at(c.mark)), 1) << c.list << " " << c.row;
    // The choice of the opening (detection 1 on page 1) goes along with the first mark.
    EXPECT_EQ(after.substr(0, 3), std::string("\1\1\1", 3));
    std::size_t differing = 0;
    for (std::size_t i = 3; i < after.size(); ++i) differing += before[i] != after[i];
    EXPECT_EQ(differing, 1u) << c.list << " " << c.row;
    EXPECT_EQ(list(c.list).Items()[static_cast<std::size_t>(c.row)].rfind("•  ", 0), 0u) << c.list;
  }
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});
}

// Paging and choosing a column change no file; the choice is stored once, as the window closes,
// and a window closed on the choice the file already holds writes nothing.
TEST_F(OverviewWindowTest, TheChoiceIsStoredWhenTheWindowCloses) {
  ASSERT_NO_FATAL_FAILURE(openClient(12));
  root.put(kResultsHost, root.get(kResultsHost).replace(1, 2, std::string("\1\1", 2)));
  ASSERT_NO_FATAL_FAILURE(open());
  const std::string before = root.get(kResultsHost);
  changes = 0;
  {
    sys::detail::ScopedFileOpHook hook(countChange);
    ui::userScroll(window->get<ui::ScrollBar>("DesiScr"), 2);
    ui::userClickItem(window->get<ui::RadioGroup>("Zvolenemereni"), 1);
    ui::userScroll(window->get<ui::ScrollBar>("DesiScr"), 1);
  }
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(root.get(kResultsHost), before);
  ui::userScroll(window->get<ui::ScrollBar>("DesiScr"), 2);
  ui::userClickItem(window->get<ui::RadioGroup>("Zvolenemereni"), 1);
  ui::userClick(window->get("Zavrit"));
  const std::string after = root.get(kResultsHost);
  EXPECT_EQ(after.substr(0, 3), std::string("\x0c\x0c\x0b", 3));
  EXPECT_EQ(after.substr(3), before.substr(3));

  ASSERT_NO_FATAL_FAILURE(open());
  ui::userClick(window->get("Zavrit"));
  changes = 0;
  {
    sys::detail::ScopedFileOpHook hook(countChange);
    ASSERT_NO_FATAL_FAILURE(open());
    ui::userClick(window->get("Zavrit"));
  }
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(root.get(kResultsHost).substr(0, 3), std::string("\x0c\1\1", 3));
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});
}

TEST_F(OverviewWindowTest, RowsWithoutAnEntryWriteNothing) {
  ASSERT_NO_FATAL_FAILURE(openClient(1));
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_EQ(list("Frequency10").Items()[1], std::string(29, '_'));
  const std::string before = root.get(kResultsHost);
  changes = 0;
  {
    sys::detail::ScopedFileOpHook hook(countChange);
    ui::userClickItem(list("Frequency10"), 1);  // the separator
    ui::userClickItem(list("Frequency6"), 0);   // the empty first row
    ui::userClickItem(list("Frequency11"), 0);  // the heading
    ui::userClickItem(list("Frequency11"), 3);  // the empty row
  }
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(root.get(kResultsHost), before);
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});
}

// Without a detection the main window keeps the button disabled; opened all the same, the window
// shows one empty page and stores nothing but the first detection chosen, when it closes.
TEST_F(OverviewWindowTest, AClientWithoutDetectionsShowsOneEmptyPage) {
  ASSERT_NO_FATAL_FAILURE(openClient(0));
  EXPECT_FALSE(main().get("Antropie").Enabled());
  window->Show();
  window->get<ui::Button>("StartNacti").Click();
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->get<ui::ScrollBar>("DesiScr").Max(), 1);
  EXPECT_EQ(window->moduleValue("Horindx"), "0");
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(window->get<ui::Label>("Datum" + std::to_string(c)).Caption(), "");
  for (const char* name : {"Frequency6", "Frequency10", "FrequencyVit", "Frequency11", "Frequency3"})
    EXPECT_EQ(list(name).Count(), 0) << name;
  EXPECT_EQ(window->get<ui::Edit>("Pocetmereni").Text(), "Celkový počet detekcí: 0");
  EXPECT_EQ(window->get<ui::Button>("Zavrit").Caption(), "Uložit");
  ui::userClickItem(window->get<ui::RadioGroup>("Zvolenemereni"), 4);
  EXPECT_EQ(window->get<ui::RadioGroup>("Zvolenemereni").ItemIndex(), 0);
  EXPECT_EQ(root.get(kResultsHost).substr(0, 3), std::string("\0\1\0", 3));
  ui::userClick(window->get("Zavrit"));
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(root.get(kResultsHost).substr(0, 3), std::string("\0\1\1", 3));
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});
}

struct ReplacedFile {
  const char* what;
  std::string content;  // "" removes the file
  std::string markMessage;
  std::string pageMessage;
};

// A results file that is no longer the client's record is left alone and the practitioner told,
// for a mark at once, and for the choice of a page when the window closes (paging writes nothing).
TEST_F(OverviewWindowTest, AResultsFileReplacedSinceOpeningIsNotWritten) {
  ASSERT_NO_FATAL_FAILURE(openClient(12));
  main().session().Languagem = 1;
  ASSERT_NO_FATAL_FAILURE(open());
  const std::string file = "\"C:\\WooFqDaz9\\ClientDatFull\\197503121.dat\"";
  const std::string original = root.get(kResultsHost);
  const ReplacedFile cases[] = {
      {"shorter", std::string(1000, 'x'),
       "The results file " + file +
           " was replaced or damaged since the client was opened: it is 1000 bytes long instead of 908120. "
           "The "
           "mark was not saved and the file was left as it was. Open the client again.",
       "The results file " + file +
           " was replaced or damaged since the client was opened: it is 1000 bytes long instead of 908120. "
           "The "
           "chosen measurement was not saved and the file was left as it was. Open the client again."},
      {"removed", "",
       "The results file " + file +
           " of this client no longer exists. The mark was not saved. Open the client again.",
       "The results file " + file +
           " of this client no longer exists. The chosen measurement was not saved. Open the client again."},
  };
  for (const ReplacedFile& c : cases) {
    if (c.content.empty())
      std::filesystem::remove(root.host(kResultsHost));
    else
      root.put(kResultsHost, c.content);
    ui::userClickItem(list("Frequency10"), 0);
    Lines expected = {c.markMessage};
    if (c.content.empty()) expected.insert(expected.begin(), "Error Read 5 Entropie");
    EXPECT_EQ(kit.dialogs.takeLog(), expected) << c.what;
    EXPECT_EQ(main().store().Klientdata.Vprep[0][0][2], 0) << c.what;
    ui::userScroll(window->get<ui::ScrollBar>("DesiScr"), 2);
    EXPECT_EQ(kit.dialogs.takeLog(), c.content.empty() ? Lines{"Error Read 5 Entropie"} : Lines{}) << c.what;
    ui::userClick(window->get("Zavrit"));
    // The results panel, refilled as the window closes, finds no file either.
    expected = {c.pageMessage};
    if (c.content.empty()) expected.push_back("Error Data to ZapsatFr");
    EXPECT_EQ(kit.dialogs.takeLog(), expected) << c.what;
    EXPECT_FALSE(window->Visible()) << c.what;
    EXPECT_EQ(std::filesystem::exists(root.host(kResultsHost)), !c.content.empty()) << c.what;
    if (!c.content.empty()) {
      EXPECT_EQ(root.get(kResultsHost), c.content) << c.what;
    }
    root.put(kResultsHost, original);
    ASSERT_NO_FATAL_FAILURE(open());
  }
}

// The overview still shows Novák while the main window has opened another client, or a scan has
// put a new detection where the shown one was: nothing is written and the practitioner is told.
TEST_F(OverviewWindowTest, NothingIsWrittenForAClientOrDetectionNoLongerShown) {
  ASSERT_NO_FATAL_FAILURE(openClient(12));
  ASSERT_NO_FATAL_FAILURE(open());
  const std::string novak = root.get(kResultsHost);

  main().store().Klientdata.Vdatum[0] += 1;  // as a scan stores a new detection 1
  ui::userClickItem(list("Frequency10"), 0);
  EXPECT_EQ(kit.dialogs.takeLog(),
            Lines{"Zobrazená detekce byla mezitím nahrazena novou. Označení nebylo uloženo. "
                  "Zavřete přehled a otevřete jej znovu."});
  EXPECT_EQ(root.get(kResultsHost), novak);
  main().store().Klientdata.Vdatum[0] -= 1;

  const std::string dvorakCard = testing_fixtures::writeCard("Dvorak", "Petr", "01.02.1980", "198002011");
  root.put("C/WooFqDaz9/ClientDatFull/198002011.dat", novak);
  kit.dialogs.queueChoice(dvorakCard);
  ui::userClick(main().get("Otevrit"));
  ASSERT_EQ(kit.dialogs.takeLog(), Lines{});
  const std::string dvorak = root.get("C/WooFqDaz9/ClientDatFull/198002011.dat");
  const std::string message =
      "Mezitím byl otevřen jiný klient. Přehled ukazuje detekce souboru výsledků "
      "„C:\\WooFqDaz9\\ClientDatFull\\197503121.dat“; nic nebylo uloženo. Zavřete přehled a otevřete jej "
      "znovu.";
  ui::userClickItem(list("Frequency10"), 0);
  ui::userScroll(window->get<ui::ScrollBar>("DesiScr"), 2);
  ui::userClickItem(window->get<ui::RadioGroup>("Zvolenemereni"), 3);
  EXPECT_EQ(kit.dialogs.takeLog(), (Lines{message, message, message}));
  EXPECT_EQ(window->get<ui::ScrollBar>("DesiScr").Position(), 1);
  EXPECT_EQ(window->get<ui::RadioGroup>("Zvolenemereni").ItemIndex(), 0);
  EXPECT_EQ(root.get(kResultsHost), novak);
  EXPECT_EQ(root.get("C/WooFqDaz9/ClientDatFull/198002011.dat"), dvorak);
}

// A save the disk refuses leaves the old file whole and the mark in memory as it was.
TEST_F(OverviewWindowTest, AFailedSaveChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(openClient(1));
  ASSERT_NO_FATAL_FAILURE(open());
  const std::string before = root.get(kResultsHost);
  {
    sys::detail::ScopedFileOpHook hook(refuseWrites);
    ui::userClickItem(list("Frequency11"), 4);
  }
  const Lines log = kit.dialogs.takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind("Error: ", 0), 0u) << log[0];
  EXPECT_EQ(root.get(kResultsHost), before);
  EXPECT_EQ(main().store().Klientdata.VHL[0][0][72][1], 0.0);
  EXPECT_EQ(main().store().vysledky[0][0][72][1], 0.0);
  EXPECT_TRUE(list("Frequency11").Enabled());
}

// The preparations window refills both overview windows after its marks: harmless while they are
// closed, the new mark shown while one is open.
TEST_F(OverviewWindowTest, RefillsFromThePreparationsWindow) {
  ASSERT_NO_FATAL_FAILURE(openClient(1));
  auto& koruvela = form<views::OverviewWindow>("Form4");
  changes = 0;
  {
    sys::detail::ScopedFileOpHook hook(countChange);
    for (ui::Form* overview : {static_cast<ui::Form*>(window), static_cast<ui::Form*>(&koruvela)})
      for (const char* button : {"ButtFr6", "ButtFr10", "ButtFrVit"})
        overview->get<ui::Button>(button).Click();
  }
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(list("Frequency10").Count(), 0);
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});

  ASSERT_NO_FATAL_FAILURE(open());
  ui::userClick(main().get("Preparatytlac"));
  ui::userClickItem(form<ui::Form>("Form5").get<ui::ListBox>("Frequency6"), 1);
  EXPECT_EQ(list("Frequency6").Items()[1], "•  Q Informatika");
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});
}

TEST_F(OverviewWindowTest, AMissingPictureIsReported) {
  ASSERT_NO_FATAL_FAILURE(openClient(1));
  std::filesystem::remove(root.host("C/WooFqDaz9/PicWnvt/3uYELLOW.jpg"));
  ui::userClick(main().get("Antropie"));
  const Lines log = kit.dialogs.takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("3uYELLOW.jpg"), std::string::npos) << log[0];
  EXPECT_TRUE(main().get("Antropie").Enabled());
}

// The title panels take the edition's colour, the Koruvela window always the Koruvela one.
TEST_F(OverviewWindowTest, TitlePanelColours) {
  ASSERT_NO_FATAL_FAILURE(openClient(1));
  struct Case {
    std::vector<const char*> markers;
    ui::Color standard, koruvela;
  };
  const Case cases[] = {
      {{}, 0xD77800, ui::clTeal},
      {{"DarkColor.dat"}, ui::clNavy, ui::clGray},
      {{"VVnvt.DLL"}, ui::clTeal, ui::clTeal},
      {{"VVnvt.DLL", "DarkColor.dat"}, ui::clGray, ui::clGray},
  };
  for (const Case& c : cases) {
    for (const char* marker : {"DarkColor.dat", "VVnvt.DLL"})
      std::filesystem::remove(root.host(std::string("C/WooFqDaz9/") + marker));
    for (const char* marker : c.markers) root.put(std::string("C/WooFqDaz9/") + marker, "");
    for (const auto& [name, colour] : {std::pair{"Form26", c.standard}, std::pair{"Form4", c.koruvela}}) {
      auto& w = form<views::OverviewWindow>(name);
      w.Show();
      w.get<ui::Button>("StartNacti").Click();
      EXPECT_EQ(w.get("Panel1").GetColor(), colour) << name << " " << c.markers.size();
      EXPECT_EQ(w.get("Panel2").GetColor(), colour) << name << " " << c.markers.size();
      EXPECT_EQ(w.GetColor(), ui::clWhite) << name;
    }
  }
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});
}

TEST_F(OverviewWindowTest, InformationButtons) {
  ASSERT_NO_FATAL_FAILURE(openClient(1));
  ASSERT_NO_FATAL_FAILURE(open());
  ui::userClick(window->get("IPrepPrep"));
  ui::userClick(window->get("IZateze"));
  EXPECT_EQ(kit.shell.takeLog(),
            (Lines{"C:\\WooFqDaz9\\PicWnvt\\PreparatP.pdf", "C:\\WooFqDaz9\\PicWnvt\\ZatezP.pdf"}));
  ui::userClick(window->get("iAkcelerace"));
  ui::userClick(window->get("IVitMiner"));
  ui::userClick(window->get("IPrepPrepPrep"));
  const Lines log = kit.dialogs.takeLog();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].rfind("Akcelerace je schopnost", 0), 0u);
  EXPECT_EQ(log[1].rfind("Jedná se pouze o odezvu!", 0), 0u);
  EXPECT_EQ(log[2], log[1]);
}

// Both layouts, at their size and larger, with the state-after group and on a small screen:
// every shown control inside the window or its panel, the lists side by side, the percentages one
// row below the product lines.
TEST_F(OverviewWindowTest, EveryControlInsideTheWindow) {
  ASSERT_NO_FATAL_FAILURE(openClient(1));
  for (const char* marker : {"", "PredViz.dat", "ScaleWindows.dat"}) {
    if (*marker) root.put(std::string("C/WooFqDaz9/") + marker, "");
    for (const char* name : {"Form26", "Form4"}) {
      auto& w = form<views::OverviewWindow>(name);
      w.Show();
      w.get<ui::Button>("StartNacti").Click();
      const std::string where = std::string(name) + " " + marker;
      EXPECT_EQ(w.get("Panel5").Visible(), name == std::string("Form26") && *marker) << where;
      for (int grow : {0, 300}) {
        w.SetClientSize(w.ClientWidth() + grow, w.ClientHeight() + grow);
        for (const ui::Control* c : w.controls()) {
          if (!c->Visible() || c->kind() == ui::Kind::Timer) continue;
          const int width = c->Parent() ? c->Parent()->Width() : w.ClientWidth();
          const int height = c->Parent() ? c->Parent()->Height() : w.ClientHeight();
          EXPECT_GE(c->Left(), 0) << where << "." << c->Name();
          EXPECT_LE(c->Left() + c->Width(), width) << where << "." << c->Name();
          EXPECT_LE(c->Top() + c->Height(), height) << where << "." << c->Name();
        }
        const auto& names = w.get("Frequency6");
        const auto& percents = w.get("Frequency7");
        EXPECT_EQ(percents.Left() + percents.Width(), names.Left()) << where;
        EXPECT_GT(percents.Top(), names.Top()) << where;
        EXPECT_EQ(w.get("Frequency10").Left(), w.get("Frequency9").Left() + w.get("Frequency9").Width())
            << where;
      }
    }
  }
  EXPECT_EQ(kit.dialogs.takeLog(), Lines{});
}

}  // namespace
