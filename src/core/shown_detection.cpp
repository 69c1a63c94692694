/*
 * Records the results file and detection date at show time and compares them later with the main
 * window's current values. stillShown and stillWritable turn a mismatch into one message for the
 * practitioner.
 */
#include "core/shown_detection.h"

#include "core/file_guard.h"
#include "ui/application.h"
#include "ui/services.h"

namespace core {

void ShownDetection::show(const MainWindowState& main, int detection) {
  path_ = main.resultsPath();
  detection_ = detection;
  // With no client open, detectionDate is never called and the date stays 0.
  date_ = path_.empty() ? 0 : main.detectionDate(detection);
}

bool ShownDetection::sameClient(const MainWindowState& main) const {
  return !path_.empty() && main.resultsPath() == path_;
}

bool ShownDetection::current(const MainWindowState& main) const {
  // Dates are compared exactly, so any change to the stored date counts as a different detection.
  return sameClient(main) && main.detectionDate(detection_) == date_;
}

bool ShownDetection::stillShown(ui::Application& app, const MainWindowState& main,
                                const WriteRefusal& texts) const {
  // If nothing was shown, the write is refused silently.
  if (path_.empty()) return false;
  if (!sameClient(main)) {
    app.dialogs().message(ui::fillIn(texts.otherClient, {path_}));
    return false;
  }
  if (main.detectionDate(detection_) != date_) {
    app.dialogs().message(ui::fillIn(texts.otherDetection, {path_}));
    return false;
  }
  return true;
}

bool ShownDetection::stillWritable(ui::Application& app, const MainWindowState& main, const std::string& file,
                                   std::size_t size, const WriteRefusal& texts) const {
  // The file is checked only after the shown check passes, so at most one message appears.
  return stillShown(app, main, texts) && core::stillWritable(app, file, size, texts.missing, texts.wrongSize);
}

}  // namespace core
