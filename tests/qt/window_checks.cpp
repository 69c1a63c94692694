/*
 * Builds scanned-client data roots for Qt window tests and collects faults in how a shown window
 * looks. A laid-out client is made once per detection count, cached for the process, and copied
 * into each test's root together with a language setting. Each check walks the window's widgets
 * and returns readable fault strings, empty when it finds nothing. shownControls pairs the form's
 * model controls with their widgets through the FormWindow, and overlappingLabels, missingPictures
 * and controlsOutside build on it. lookFaults joins the cut-off texts, overlapping labels and
 * controls outside the window.
 */
#include "window_checks.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "content.h"
#include "qt/form_window.h"
#include "scanned_client.h"

namespace window_checks {

const std::filesystem::path& laidOutScannedClient(int detections, double lastScanDay) {
  // Keyed by detection count only: a later call with the same count but another lastScanDay
  // returns the folder made for the first one.
  static std::map<int, std::filesystem::path> made;
  if (auto it = made.find(detections); it != made.end()) return it->second;
  sys::TempDataRoot scratch;
  std::vector<install::Item> pictures;
  for (install::Item& item : install::contentItems("/nonexistent"))
    if (item.path.find("\\PicWnvt\\") != std::string::npos && (item.format == "JPEG" || item.format == "PNG"))
      pictures.push_back(std::move(item));
  EXPECT_EQ(install::layOut(pictures).failures, std::vector<std::string>{});
  testing_fixtures::layOutScannedClient(detections, lastScanDay);
  // The copy sits next to the scratch root with the count appended, for example a folder named
  // like the root plus "-23", so it outlives scratch when this function returns.
  const std::filesystem::path kept =
      scratch.path().parent_path() / (scratch.path().filename().string() + "-" + std::to_string(detections));
  // Removing first keeps leftovers of an earlier run from mixing in, since the copy below does not
  // overwrite.
  std::filesystem::remove_all(kept);
  std::filesystem::copy(scratch.path(), kept, std::filesystem::copy_options::recursive);
  // One exit handler is registered, at the first insertion; it removes every cached folder when
  // the process ends.
  if (made.empty())
    std::atexit([] {
      for (const auto& [count, folder] : made) std::filesystem::remove_all(folder);
    });
  return made.emplace(detections, kept).first->second;
}

void putScannedClient(sys::TempDataRoot& root, int detections, double lastScanDay, int language) {
  std::filesystem::copy(
      laidOutScannedClient(detections, lastScanDay), root.path(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // Four bytes: the language number, then three zero bytes; language 3 writes 3, 0, 0, 0.
  root.put("C/WooFqDaz9/dLangv.dat", std::string(1, static_cast<char>(language)) + std::string(3, '\0'));
}

// Texts that are deliberately wider than their place (the heading runs on under the lists).
static bool mayOverflow(const QWidget* w) {
  return w->objectName() == "Edit1";
}

static int lineCount(const QString& text) {
  return static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
}

// Two checks per visible widget: a label sticking out of its parent is reported if its text itself
// reaches past the parent's right edge; then, by widget type, the text's width and height are
// compared with the room left inside the widget.
std::vector<std::string> clippedTexts(QWidget* window) {
  std::vector<std::string> clipped;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || mayOverflow(w)) continue;
    // A control reaching out of its panel or window is cut off by it.
    if (QWidget* parent = w->parentWidget();
        parent && qobject_cast<QLabel*>(w) && !parent->rect().contains(w->geometry())) {
      const int textRight =
          w->x() + QFontMetrics(w->font()).horizontalAdvance(qobject_cast<QLabel*>(w)->text());
      if (textRight > parent->width())
        clipped.push_back(w->objectName().toStdString() + " runs out of " +
                          parent->objectName().toStdString());
    }
    const QFontMetrics fm(w->font());
    QString text;
    int room = w->width();
    // Every line needs the font's full height, so that accents and descenders show whole.
    int height = w->height();
    // Word-wrapped labels and editable line edits fall through to the final else and are not
    // checked.
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) {
      text = l->text();
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
      text = b->text();
      // A button 100 wide leaves 92; text 95 wide is reported as needing 95 of 92.
      room -= 8;    // the frame of a push button
      height -= 4;  // and above and below
    } else if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isReadOnly()) {
      // A field the practitioner cannot scroll by typing shows its text whole or not at all.
      text = e->text();
      room -= 6;
      height -= 2;
    } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
      // The indicator and its spacing come with the style: the size hint holds them.
      if (!static_cast<QAbstractButton*>(w)->text().trimmed().isEmpty() && w->sizeHint().width() > w->width())
        clipped.push_back(w->objectName().toStdString() + " \"" +
                          static_cast<QAbstractButton*>(w)->text().toStdString() + "\" needs " +
                          std::to_string(w->sizeHint().width()) + " of " + std::to_string(w->width()));
      // Radio buttons and check boxes are judged by their size hint alone, so they skip the text
      // measurement below.
      continue;
    } else {
      continue;
    }
    // Leading blanks take room as they are drawn; trailing ones show nothing.
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    // Blank texts need no room and are skipped.
    if (text.trimmed().isEmpty()) continue;
    const int needed = fm.horizontalAdvance(text);
    if (needed > room)
      clipped.push_back(w->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
                        std::to_string(needed) + " of " + std::to_string(room));
    // Two lines in a font 16 high need 32.
    const int neededHeight = lineCount(text) * fm.height();
    if (neededHeight > height)
      clipped.push_back(w->objectName().toStdString() + " \"" + text.toStdString() + "\" needs height " +
                        std::to_string(neededHeight) + " of " + std::to_string(height));
  }
  return clipped;
}

std::vector<std::pair<const ui::Control*, QWidget*>> shownControls(const ui::Form& form, QWidget* window) {
  std::vector<std::pair<const ui::Control*, QWidget*>> shown;
  auto* formWindow = dynamic_cast<qtbind::FormWindow*>(window);
  if (!formWindow) return shown;
  for (const ui::Control* c : form.controls())
    if (QWidget* w = formWindow->widgetOf(*c); w && w->isVisibleTo(window)) shown.emplace_back(c, w);
  return shown;
}

// Where the label's text is drawn: its size hint placed at its position, clipped to its actual
// box.
QRect textArea(const QLabel& label) {
  return QRect(label.pos(), label.sizeHint()) & label.geometry();
}

std::vector<std::string> overlappingLabels(const ui::Form& form, QWidget* window) {
  const auto shown = shownControls(form, window);
  std::vector<std::string> found;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    auto* label = qobject_cast<QLabel*>(shown[i].second);
    // Only controls that are labels in the model and in Qt, with non-blank text, are checked
    // against others.
    if (shown[i].first->kind() != ui::Kind::Label || !label || label->text().trimmed().isEmpty()) continue;
    const QRect text = textArea(*label);
    for (std::size_t j = 0; j < shown.size(); ++j) {
      const auto [other, widget] = shown[j];
      // Pictures and controls on another parent are never counted as run into.
      if (j == i || other->kind() == ui::Kind::Image || widget->parentWidget() != label->parentWidget())
        continue;
      auto* otherLabel = qobject_cast<QLabel*>(widget);
      const bool isLabel = other->kind() == ui::Kind::Label && otherLabel;
      // Label against label is checked only for j greater than i, so a pair is reported once;
      // other controls are compared with their whole geometry.
      if (isLabel && (j < i || otherLabel->text().trimmed().isEmpty())) continue;  // each pair once
      if (text.intersects(isLabel ? textArea(*otherLabel) : widget->geometry()))
        found.push_back(shown[i].first->Name() + " \"" + label->text().toStdString() + "\" runs into " +
                        other->Name());
    }
  }
  return found;
}

std::vector<std::string> missingPictures(const ui::Form& form, QWidget* window) {
  std::vector<std::string> missing;
  for (const auto& [control, widget] : shownControls(form, window)) {
    const auto* image = dynamic_cast<const ui::Image*>(control);
    if (!image || image->Picture().empty()) continue;
    const auto* label = qobject_cast<const QLabel*>(widget);
    // An image that names a picture must show as a QLabel holding a pixmap.
    if (!label || label->pixmap().isNull()) missing.push_back(image->Name() + " " + image->Picture());
  }
  return missing;
}

std::vector<std::string> controlsOutside(const ui::Form& form, QWidget* window) {
  std::vector<std::string> outside;
  for (const auto& [control, widget] : shownControls(form, window))
    if (!window->rect().contains(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())))
      outside.push_back(control->Name() + " reaches out of the window");
  return outside;
}

std::vector<std::string> cutRowsWithoutTooltip(QWidget* window) {
  std::vector<std::string> cut;
  for (QListWidget* list : window->findChildren<QListWidget*>()) {
    if (!list->isVisibleTo(window)) continue;
    // A row's text stops short of the list's edge by the style's margin on either side.
    const int room = list->viewport()->width() -
                     2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const QFontMetrics fm(list->font());
    for (int r = 0; r < list->count(); ++r) {
      const QString text = list->item(r)->text();
      const bool words = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
      // A row counts only if it has a letter or digit and its text would be elided; a tooltip with
      // the full text excuses it.
      if (words && fm.elidedText(text, Qt::ElideRight, room) != text && list->item(r)->toolTip() != text)
        cut.push_back(list->objectName().toStdString() + " \"" + text.toStdString() + "\"");
    }
  }
  return cut;
}

std::vector<std::string> lookFaults(const ui::Form& form, QWidget* window) {
  // missingPictures and cutRowsWithoutTooltip are not part of this sum; callers run them
  // separately.
  std::vector<std::string> faults = clippedTexts(window);
  for (auto& f : overlappingLabels(form, window)) faults.push_back(std::move(f));
  for (auto& f : controlsOutside(form, window)) faults.push_back(std::move(f));
  return faults;
}

void keepPicture(QWidget* window, const QString& name) {
  // Only when NVT_GRAB_DIR is set; the picture is saved there as the name plus ".png".
  if (const char* keep = std::getenv("NVT_GRAB_DIR"))
    window->grab().save(QString(keep) + "/" + name + ".png");
}

}  // namespace window_checks
