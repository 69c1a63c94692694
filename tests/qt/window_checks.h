// Checks of a shown window that every Qt test of a window uses: texts cut off by their control,
// labels running into a neighbour, controls out of the window; and the whole program started on Qt
// with scripted dialogs in a data root of its own.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <QLabel>
#include <QString>
#include <QWidget>

#include "app/program.h"
#include "qt/toolkit.h"
#include "sys/temp_root.h"
#include "ui/form.h"
#include "ui/headless.h"

namespace window_checks {

// The program on Qt with scripted dialogs and a recording shell. The data root is the caller's,
// laid out before the program starts.
struct QtProgram {
  ui::Application& app() { return toolkit.application(); }
  // Starts the program inside an event dispatch; false when start-up ended in the error box.
  bool start() {
    return app().dispatch([this] { program.start(); });
  }

  ui::ScriptedDialogs dialogs;
  ui::RecordingShell shell;
  int argc = 0;
  qtbind::QtToolkit toolkit{argc, nullptr, {&dialogs, &shell}};
  app::Program program{toolkit.application()};
};

// A data root with the installed pictures and a client of `detections` scans, the last on
// `lastScanDay`, made once per run and count and removed at its end: copy it into each case's
// root (the scans and the pictures take a while under the sanitizers).
const std::filesystem::path& laidOutScannedClient(int detections, double lastScanDay);
// That client copied into `root`, the program's language (dLangv.dat) set to `language`.
void putScannedClient(sys::TempDataRoot& root, int detections, double lastScanDay, int language);
// The Image controls of a shown form that name a picture file but show none.
std::vector<std::string> missingPictures(const ui::Form& form, QWidget* window);

// Texts of labels, buttons, fields, radio items and check boxes that need more room than their
// control gives them, and labels that run out of their panel.
std::vector<std::string> clippedTexts(QWidget* window);
// The widgets of a form's visible controls, in creation order.
std::vector<std::pair<const ui::Control*, QWidget*>> shownControls(const ui::Form& form, QWidget* window);
// Where a label's text is drawn: from its top left corner, as large as the label asks for.
QRect textArea(const QLabel& label);
// Labels whose text runs into a neighbour on the same panel or window: another label's text or
// any other control but the pictures labels are laid on.
std::vector<std::string> overlappingLabels(const ui::Form& form, QWidget* window);
// Controls that reach out of the window.
std::vector<std::string> controlsOutside(const ui::Form& form, QWidget* window);
// Rows of the window's lists that are wider than their list shows and do not show their whole
// text as a tooltip; rows of lines or dots only say nothing more whole.
std::vector<std::string> cutRowsWithoutTooltip(QWidget* window);
// Every fault of the kinds above in a window, after it is shown.
std::vector<std::string> lookFaults(const ui::Form& form, QWidget* window);
// NVT_GRAB_DIR=/some/folder keeps a picture of the window as <name>.png.
void keepPicture(QWidget* window, const QString& name);

}  // namespace window_checks
