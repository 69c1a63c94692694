// Services of the platform that the program reaches through the application object. Each has a
// headless implementation (ui/headless.h) and a real one in the Qt binding.
#pragma once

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

class Screen {
 public:
  virtual ~Screen() = default;
  virtual int width() = 0;
  virtual int height() = 0;
};

}  // namespace ui
