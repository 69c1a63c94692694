// Services of the platform that the program reaches through the application object. Each has a
// headless implementation (ui/headless.h) and a real one in the Qt binding.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A message box with an OK button at the screen centre.
  virtual void message(const std::string& text) = 0;
  // The Yes/No confirmation dialog; true for Yes.
  virtual bool question(const std::string& text) = 0;
  // The toolkit's error box shown by the event dispatch.
  virtual void errorBox(const std::string& text) = 0;
  // The file-open dialog. Paths are Windows paths; nullopt when cancelled.
  // filter: "Text|*.txt|All|*.*" as the toolkit takes it.
  virtual std::optional<std::string> openFile(const std::string& title, const std::string& initialDir,
                                              const std::string& filter) = 0;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a document (PDF, text, folder) with its default application. Windows path.
  virtual void openDocument(const std::string& path) = 0;
  // Starts a program at a Windows path with an argument vector; never through a command line.
  virtual void startProgram(const std::string& path, const std::vector<std::string>& args) = 0;
};

// Local wall-clock time as a TDateTime (days since 1899-12-30, fraction = time of day).
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() = 0;
};

// The platform's pseudo-random generator.
class Random {
 public:
  virtual ~Random() = default;
  // 0..n-1; 0 for n <= 0.
  virtual int next(int n) = 0;
  // Seeds the generator from the clock.
  virtual void randomize() = 0;
};

// Messages the platform layer itself shows, in the program's language; %1 and %2 are filled in.
// The program sets them once it knows its language; until then they are English.
struct PlatformTexts {
  // %1 the picked file, %2 the data folder.
  std::string fileOutsideDataRoot =
      "The file \"%1\" is outside the program's data folder \"%2\". Please choose a file inside that folder.";
  // %1 the document.
  std::string noApplicationForDocument = "No application could open \"%1\".";
  // %1 the program.
  std::string cannotStartProgram = "Cannot start \"%1\": it is not a program this system can run.";
  // %1 the file. The disk failed a write (I/O error 29), which the toolkit has no text for.
  std::string writeFault =
      "Writing the file \"%1\" failed: the disk reported an error. The file was left as it was; please check "
      "the disk and try again.";
  // %1 the file. The disk failed a read (I/O error 30).
  std::string readFault =
      "Reading the file \"%1\" failed: the disk reported an error. The file was not changed; please check "
      "the "
      "disk and try again.";
  // The program's language as a language code ("cs", "en", "de", "sv", "ru"), for the texts the
  // platform brings itself: standard buttons, the file dialog, edit menus.
  std::string language = "en";
  // %1 the file. A change of several files failed there and could be neither completed nor put
  // back; its files are held back until it is.
  std::string changeLeftUnfinished =
      "Saving the file \"%1\" failed, and the save it belongs to could be neither completed nor undone: "
      "some of its files are new, others still old. The program will not write these files until it has "
      "set this right, which it tries at the next save and the next start. Please free space on the disk "
      "or make the folder writable, then start the program again.";
  // %1 the file. A write refused while such a change is held back.
  std::string heldBack =
      "The file \"%1\" was not saved: an earlier save that includes it could not be completed, and the "
      "program does not write its files until that is set right. Please free space on the disk or make "
      "the folder writable, then start the program again.";
  // %1 the file. A write refused because setting such a change right has just changed the file.
  std::string changedBySettling =
      "The file \"%1\" was not saved: an earlier save that had been left unfinished has just been set "
      "right, and that changed this file. Please open the client again and repeat the last step.";
};
const PlatformTexts& platformTexts();
void setPlatformTexts(PlatformTexts texts);
// A front end that follows the program's language: `watcher` runs after every setPlatformTexts
// until unwatchPlatformTexts with the returned number.
int watchPlatformTexts(std::function<void(const PlatformTexts&)> watcher);
void unwatchPlatformTexts(int watch);
// Puts values in place of %1, %2, ... of a text.
std::string fillIn(const std::string& text, const std::vector<std::string>& values);

class Screen {
 public:
  virtual ~Screen() = default;
  virtual int width() = 0;
  virtual int height() = 0;
};

}  // namespace ui
