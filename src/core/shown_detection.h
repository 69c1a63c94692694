// What a window that writes back into a client's results file shows: the file and the date of one
// detection, recorded as the window fills. A window left open may outlive both: the main window
// opens another client, or a scan moves the detections. Before any write back, one check says
// whether the window still shows what the main window holds and whether the file is still the one
// read, and tells the practitioner when it is not.
#pragma once

#include <cstddef>
#include <string>

#include "core/main_window_state.h"

namespace ui {
class Application;
}

namespace core {

// The practitioner's texts of a refused write, already in their language.
struct WriteRefusal {
  std::string otherClient;     // another client is open; %1: the results file shown
  std::string otherDetection;  // the detection shown was replaced; %1: the results file shown
  std::string missing;         // the file is gone; as core::stillWritable
  std::string wrongSize;       // the file was replaced or damaged; as core::stillWritable
};

class ShownDetection {
 public:
  // Records the open client's results file and the date of its detection `detection` (1..70).
  void show(const MainWindowState& main, int detection);
  void clear() { *this = {}; }
  // Nothing shown: no client was open when the window filled.
  bool empty() const { return path_.empty(); }
  const std::string& path() const { return path_; }
  int detection() const { return detection_; }

  // The main window holds the client shown; the detection may have moved.
  bool sameClient(const MainWindowState& main) const;
  // The main window holds the client and the detection shown.
  bool current(const MainWindowState& main) const;
  // True when current; otherwise tells the practitioner what changed (nothing when nothing is
  // shown) and returns false.
  bool stillShown(ui::Application& app, const MainWindowState& main, const WriteRefusal& texts) const;
  // stillShown, and `file` (the results file or one beside it) still exists with `size` bytes.
  bool stillWritable(ui::Application& app, const MainWindowState& main, const std::string& file,
                     std::size_t size, const WriteRefusal& texts) const;

 private:
  std::string path_;
  double date_ = 0;
  int detection_ = 0;
};

}  // namespace core
