// What the result windows read of the main window's unit that the session does not carry. The
// program builds it from the main window, so that no window needs the main window's class.
#pragma once

#include <functional>
#include <string>

// The records live above this layer; the windows that call `store` know them.
namespace records {
struct ResultsStore;
}

namespace core {

struct MainWindowState {
  // The open client's records and working arrays.
  std::function<records::ResultsStore&()> store;
  // Whether product rows name their line.
  std::function<bool()> NEZobrVPrep;
  // The open client's results file as the main window holds it; empty without a client.
  std::function<std::string()> resultsPath;
  // The date of the open client's detection `d` (1..70) in memory: a scan moves the detections.
  std::function<double(int d)> detectionDate;
};

}  // namespace core
