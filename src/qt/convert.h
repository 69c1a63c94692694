// Conversions between the toolkit model's values and Qt's: colours, fonts, texts, file filters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

#include "ui/control.h"

namespace qtbind {

inline QString qs(const std::string& s) {
  return QString::fromStdString(s);
}

// The colour of a Windows colour value: 0x00BBGGRR, or 0x800000NN for system colour NN (taken
// from the application's palette). nullopt for the toolkit's default and unknown values.
std::optional<QColor> toQColor(ui::Color c);

// Pixel size of a font of `points`, as it looks at 96 dpi, so windows look alike on any screen.
int fontPixelSize(int points);
// The form's font family (falling back to a similar sans font) at a size in points.
QFont makeFont(const std::string& family, int points);

// "Text|*.txt;*.log|All|*.*" -> "Text (*.txt *.log);;All (*.*)".
QString qtFileFilter(const std::string& windowsFilter);

// A caption as a label shows it: "&&" -> "&", a single "&" (the accelerator mark) dropped,
// CR LF -> LF.
QString labelText(const std::string& caption);
// A caption for Qt's buttons, check boxes and group titles, which read "&" as Windows does;
// only line ends need converting.
QString buttonText(const std::string& caption);

// The text a memo widget shows for the model's lines.
QString memoText(const std::vector<std::string>& lines);
// The lines the model makes of a memo widget's text: a final line end adds no empty line.
std::vector<std::string> memoLines(const QString& text);

// The colours of a glass button: a glossy gradient of the glow colour, rounded corners, a visible
// focus frame and a pressed state. Without a font colour the text is black or white, whichever
// reads on the glow colour; a disabled button is grey with a caption that still reads.
struct GlassLook {
  QColor face;          // the glow colour, the middle of the gradient
  QColor text;          // the caption
  QColor border;        // the frame at rest
  QColor hoverBorder;   // under the mouse
  QColor disabledFace;  // the grey of a disabled button
  QColor disabledText;
  QColor disabledBorder;
};
GlassLook glassLook(ui::Color glow, ui::Color fontColor);
// The frame's width and the caption's padding to each side, in pixels.
inline constexpr int kGlassBorder = 2;
inline constexpr int kGlassPadding = 6;
// The room a button of `size` has for its caption inside its frame (and a glass button's padding).
QSize captionRoom(const QSize& size, bool glass);

}  // namespace qtbind
