/*
 * Tests the headless event loop with virtual time. advance and ProcessMessages move a millisecond
 * clock that fires due timers and drives the toolkit's date clock. dispatch runs a handler, turns
 * any error it throws into one logged error box and returns false. The texts of those boxes,
 * including disk faults and unfinished saves, come from PlatformTexts and can be replaced for the
 * program's language. Unanswered questions, Terminate and the scripted random source are checked
 * last.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "demo_form.h"
#include "sys/errors.h"
#include "sys/files.h"
#include "sys/temp_root.h"
#include "ui/headless.h"
#include "ui/services.h"
#include "ui/user_actions.h"

namespace {

struct EventLoopTest : ::testing::Test {
  sys::TempDataRoot root;
  ui::HeadlessToolkit tk;
  demo::DemoForm form{tk.app};
  void SetUp() override { form.Show(); }
};

TEST_F(EventLoopTest, RepeatingTimerFiresEveryIntervalOfVirtualTime) {
  form.Spust.Click();
  struct Step {
    int advanceMs;
    int ticks;
  };
  // With the 100 ms interval the ticks fall at 100, 200, 300 and 400 ms: 99 ms gives none, one
  // more gives the first, 350 ms gives three and 400 ms four.
  for (Step s : {Step{99, 0}, Step{1, 1}, Step{250, 3}, Step{50, 4}}) {
    tk.app.advance(s.advanceMs);
    EXPECT_EQ(form.ticks, s.ticks) << "at " << tk.app.virtualMs() << " ms";
  }
  // A disabled timer fires no more, however far the clock moves.
  form.Hodiny.SetEnabled(false);
  tk.app.advance(1000);
  EXPECT_EQ(form.ticks, 4);
}

TEST_F(EventLoopTest, ReenablingOrChangingTheIntervalRestartsThePeriod) {
  form.Spust.Click();
  tk.app.advance(90);
  // At 90 ms the new interval starts counting from now, so the tick comes at 140 ms, not at 100 or
  // 50.
  form.Hodiny.SetInterval(50);
  tk.app.advance(49);
  EXPECT_EQ(form.ticks, 0);
  tk.app.advance(1);
  EXPECT_EQ(form.ticks, 1);
}

TEST_F(EventLoopTest, ProcessMessagesPassesOneMillisecondAndFiresDueTimers) {
  form.Spust.Click();
  // Each ProcessMessages call moves the clock by exactly 1 ms, so the hundredth call reaches the
  // first tick.
  for (int i = 0; i < 99; ++i) tk.app.ProcessMessages();
  EXPECT_EQ(form.ticks, 0);
  tk.app.ProcessMessages();
  EXPECT_EQ(form.ticks, 1);
  EXPECT_EQ(tk.app.virtualMs(), 100);
}

TEST_F(EventLoopTest, HandlerWaitingInTheLoopLetsOtherTimersRun) {
  form.Spust.Click();
  tk.app.advance(50);
  form.Cekej.Click();  // waits 100 ms by its own one-shot timer
  EXPECT_EQ(form.Zaznam.Lines().back(), "waited");
  // Starting at 50 ms, the 100 ms wait ends at 150 ms, and the repeating timer's tick at 100 ms
  // falls inside it.
  EXPECT_EQ(tk.app.virtualMs(), 150);
  EXPECT_EQ(form.ticks, 1) << "the repeating timer fired once inside the wait";
}

TEST_F(EventLoopTest, VirtualClockFollowsTheLoop) {
  tk.clock.set(46000.5);  // noon
  tk.app.advance(3600 * 1000);
  // One hour of loop time is 1/24 on the clock, which counts days as a fractional number.
  EXPECT_NEAR(tk.clock.now(), 46000.5 + 1.0 / 24, 1e-9);
}

TEST_F(EventLoopTest, ErrorEndsTheHandlerChainAndShowsTheErrorBox) {
  ui::userClick(form.Chyba);
  // The handler logged "before" and then threw, so nothing after the error ran.
  EXPECT_EQ(form.Zaznam.Lines(), (std::vector<std::string>{"before"}));
  auto log = tk.dialogs.takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "Error: Invalid filename (C:\\neni\\tady.dat)") << "a missing folder is a path error";
  // The program keeps running.
  ui::userClick(form.Pocitej);
  EXPECT_EQ(form.Stav.Caption(), "1");
}

TEST_F(EventLoopTest, ErrorInTimerHandlerIsShownByTheTimersOwnDispatch) {
  // The failing timer handler's error is shown through the timer's own dispatch, so the waiting
  // handler is not interrupted.
  form.Hodiny.OnTimer = [] { throw sys::IoError(5, "C:\\x"); };
  form.Spust.Click();
  form.Cekej.Click();  // the failing timer fires inside the wait; the wait still finishes
  EXPECT_EQ(form.Zaznam.Lines().back(), "waited");
  auto log = tk.dialogs.takeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].rfind("Error: File access denied", 0), 0u) << log[0];
}

// The disk faults the toolkit shows only by their number name the file, in the program's
// language; every other error keeps the toolkit's text.
TEST_F(EventLoopTest, DiskFaultsNameTheFileAndOtherErrorsKeepTheirText) {
  struct Case {
    const char* what;
    std::function<void()> fail;
    std::string shown;
  };
  const std::string path = "C:\\WooFqDaz9\\datC.dat";
  // Codes 29 and 30 with a file get a sentence naming it, and without a file they keep the numeric
  // text. ChangeLeftUnfinished gets the same text whatever its code, and codes 5, 101 and 4 keep
  // the short text with the path in brackets.
  const Case cases[] = {
      {"write fault", [&] { throw sys::IoError(29, path); },
       "Error: Writing the file \"C:\\WooFqDaz9\\datC.dat\" failed: the disk reported an error. The file was "
       "left as it was; please check the disk and try again."},
      {"read fault", [&] { throw sys::IoError(30, path); },
       "Error: Reading the file \"C:\\WooFqDaz9\\datC.dat\" failed: the disk reported an error. The file was "
       "not changed; please check the disk and try again."},
      {"write fault without a file", [] { throw sys::IoError(29); }, "Error: I/O error 29"},
      // A change of several files left half done is not "left as it was", whatever the disk said.
      {"change left unfinished", [&] { throw sys::ChangeLeftUnfinished(29, path); },
       "Error: Saving the file \"C:\\WooFqDaz9\\datC.dat\" failed, and the save it belongs to could be "
       "neither completed nor undone: some of its files are new, others still old. The program will not "
       "write these files until it has set this right, which it tries at the next save and the next start. "
       "Please free space on the disk or make the folder writable, then start the program again."},
      {"change left unfinished by a full disk", [&] { throw sys::ChangeLeftUnfinished(101, path); },
       "Error: Saving the file \"C:\\WooFqDaz9\\datC.dat\" failed, and the save it belongs to could be "
       "neither completed nor undone: some of its files are new, others still old. The program will not "
       "write these files until it has set this right, which it tries at the next save and the next start. "
       "Please free space on the disk or make the folder writable, then start the program again."},
      {"write held back", [&] { throw sys::HeldBack(path); },
       "Error: The file \"C:\\WooFqDaz9\\datC.dat\" was not saved: an earlier save that includes it could "
       "not be completed, and the program does not write its files until that is set right. Please free "
       "space on the disk or make the folder writable, then start the program again."},
      {"write refused after the settling changed the file", [&] { throw sys::ChangedBySettling(path); },
       "Error: The file \"C:\\WooFqDaz9\\datC.dat\" was not saved: an earlier save that had been left "
       "unfinished has just been set right, and that changed this file. Please open the client again and "
       "repeat the last step."},
      {"access denied", [&] { throw sys::IoError(5, path); },
       "Error: File access denied (C:\\WooFqDaz9\\datC.dat)"},
      {"disk full", [&] { throw sys::IoError(101, path); }, "Error: Disk full (C:\\WooFqDaz9\\datC.dat)"},
      {"other I/O error", [&] { throw sys::IoError(4, path); },
       "Error: I/O error 4 (C:\\WooFqDaz9\\datC.dat)"},
      {"rounding", [] { throw sys::MathError(); }, "Error: Invalid floating point operation"},
  };
  for (const Case& c : cases) {
    // dispatch returns false whenever the handler throws, and each case logs exactly one box.
    EXPECT_FALSE(tk.app.dispatch(c.fail)) << c.what;
    EXPECT_EQ(tk.dialogs.takeLog(), std::vector<std::string>{c.shown}) << c.what;
  }
}

TEST_F(EventLoopTest, AFailedFlushOfAWriteIsShownInTheProgramsLanguage) {
  struct Restore {
    // The destructor resets the texts with an empty PlatformTexts even when an expectation fails,
    // so later tests see the built-in wording.
    ~Restore() { ui::setPlatformTexts({}); }
  } restore;
  ui::PlatformTexts czech;
  // "%1" is replaced by the file's Windows path.
  czech.writeFault = "Zápis souboru „%1“ se nezdařil.";
  ui::setPlatformTexts(czech);
  sys::ForceDirectories("C:\\WooFqDaz9");
  // The hook fails only the sync step with EIO and lets every other file operation through, so the
  // write fails at its flush.
  sys::detail::ScopedFileOpHook eio([](sys::detail::FileOp op, const std::filesystem::path&) {
    return op == sys::detail::FileOp::Sync ? EIO : 0;
  });
  tk.app.dispatch([] { sys::replaceFile("C:\\WooFqDaz9\\datC.dat", "10"); });
  EXPECT_EQ(tk.dialogs.takeLog(),
            std::vector<std::string>{"Error: Zápis souboru „C:\\WooFqDaz9\\datC.dat“ se nezdařil."});
  // The failed flush leaves no file behind under the target name.
  EXPECT_FALSE(sys::FileExists("C:\\WooFqDaz9\\datC.dat"));
}

// The refusals of a change left half done follow the language too.
TEST_F(EventLoopTest, ARefusedWriteIsShownInTheProgramsLanguage) {
  struct Restore {
    ~Restore() { ui::setPlatformTexts({}); }
  } restore;
  ui::PlatformTexts czech;
  czech.changeLeftUnfinished = "Ukládání souboru „%1“ zůstalo nedokončené.";
  czech.heldBack = "Soubor „%1“ čeká na dokončení ukládání.";
  czech.changedBySettling = "Soubor „%1“ byl právě změněn.";
  ui::setPlatformTexts(czech);
  const std::string path = "C:\\WooFqDaz9\\datC.dat";
  // Each of the three replaced texts is used only for its own kind of error.
  tk.app.dispatch([&] { throw sys::ChangeLeftUnfinished(5, path); });
  tk.app.dispatch([&] { throw sys::HeldBack(path); });
  tk.app.dispatch([&] { throw sys::ChangedBySettling(path); });
  EXPECT_EQ(tk.dialogs.takeLog(),
            (std::vector<std::string>{
                "Error: Ukládání souboru „C:\\WooFqDaz9\\datC.dat“ zůstalo nedokončené.",
                "Error: Soubor „C:\\WooFqDaz9\\datC.dat“ čeká na dokončení ukládání.",
                "Error: Soubor „C:\\WooFqDaz9\\datC.dat“ byl právě změněn.",
            }));
}

TEST_F(EventLoopTest, UnansweredQuestionIsAScriptFailureNotAnErrorBox) {
  // A question clicked from code with no queued answer throws ScriptFailure out of the click
  // instead of showing an error box.
  EXPECT_THROW(form.Otazka.Click(), ui::ScriptFailure);
  // The queued true answers the next question as yes, and the answer is logged with it.
  tk.dialogs.queueAnswer(true);
  ui::userClick(form.Otazka);
  EXPECT_EQ(form.Stav.Caption(), "ano");
  EXPECT_EQ(tk.dialogs.takeLog(), (std::vector<std::string>{"? Opravdu? -> yes"}));
}

TEST_F(EventLoopTest, TerminateStopsTimers) {
  form.Spust.Click();
  // After Terminate, the timer that was started never fires.
  tk.app.Terminate();
  tk.app.advance(1000);
  EXPECT_EQ(form.ticks, 0);
}

TEST(RandomTest, ScriptedValuesFirstThenTheBuiltInGenerator) {
  ui::HeadlessToolkit tk;
  tk.random.builtin().setSeed(0);
  // Queued values are used first, each reduced into 0..n-1: 3 stays 3, 7 becomes 2 for 5, -1 wraps
  // to 9 for 10, and 12 with n 0 gives 0.
  for (long long v : {3, 7, -1, 12}) tk.random.queue(v);
  EXPECT_EQ(tk.random.next(10), 3);
  EXPECT_EQ(tk.random.next(5), 2);
  EXPECT_EQ(tk.random.next(10), 9) << "negative values wrap into 0..n-1";
  EXPECT_EQ(tk.random.next(0), 0);
  // Seed 0: first step gives 1, so Random(n) = n >> 32 = 0; second 0x08088406.
  EXPECT_EQ(tk.random.next(100), 0);
  EXPECT_EQ(tk.random.next(1u << 30), static_cast<int>((0x08088406ull << 30) >> 32));
  // takeCalls returns each call as the pair of its limit and its result, six here, and empties the
  // record.
  auto calls = tk.random.takeCalls();
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[1], std::make_pair(5, 2));
  EXPECT_TRUE(tk.random.takeCalls().empty());
}

}  // namespace
