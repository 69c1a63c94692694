// Readable text and whole captions: the contrast of text on the surface it is drawn on, and the
// font and room a caption gets so that no part of it is cut off or runs into its neighbours.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>

#include "ui/control.h"

class QWidget;

namespace qtbind {

// Least contrast of text on its surface (the accessibility guidelines' level for normal text).
inline constexpr double kMinContrast = 4.5;
// Inactive text keeps a margin above that: thin anti-aliased strokes read lighter than their colour.
inline constexpr double kInactiveContrast = 6.0;
// No caption is made smaller than this to fit (7 points at 96 pixels per inch).
inline constexpr int kMinCaptionPixels = 9;

// Relative luminance of an sRGB colour: 0 for black .. 1 for white.
double relativeLuminance(const QColor& c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours .. 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);
// `text` when it reads on `surface` with at least `minRatio`; otherwise white or black, whichever
// reads better (one of them always reaches 4.58).
QColor readableOn(const QColor& text, const QColor& surface, double minRatio = kMinContrast);
// Text that looks inactive but still reads: the readable colour moved towards the surface as far
// as `minRatio` allows, at most halfway.
QColor inactiveOn(const QColor& text, const QColor& surface, double minRatio = kInactiveContrast);

// The palette of a control's widget, holding only what the control sets: the surface colour the
// model gives it, and text readable on the surface it is drawn on (its own colour, else its
// panel's or form's, else `base`'s), greyed when inactive but still readable. A font colour the
// model sets is kept as given while the control is active.
QPalette controlPalette(const ui::Control& c, const QPalette& base);

// Widest line's advance by the height of all lines of `text` (lines split at LF) in `font`.
QSize textBox(const QFont& font, const QString& text);
// `designed` when `text` fits `room` in it, else the largest smaller pixel size at which it fits,
// one pixel at a time down to `minPixels`; the smallest when none does.
QFont fittedFont(const QFont& designed, const QString& text, const QSize& room,
                 int minPixels = kMinCaptionPixels);

// The box a label may fill, in its parent's coordinates: from its own top left corner to the
// nearest visible sibling on its right (or its parent's edge), and down likewise. Smaller than its
// own box where a sibling or the edge cuts into that.
QRect labelRoom(const ui::Control& label);
// Where a label's widget goes and the font it shows its text in: its own box, grown to the text
// within labelRoom, the font made smaller only when the text does not fit that room. A text that
// does not fit even at the smallest size keeps that size and its whole box.
struct LabelFit {
  QRect geometry;
  QFont font;
};
LabelFit fitLabel(const ui::Control& label, const QFont& designed, const QString& text);

// Gives the widget of a control its font (its own size, else the form's), and shows a label's or
// button's caption whole: that font made smaller only where the caption would not fit, and a
// label's widget grown within its room (the model's geometry stays). The caption must be shown
// already; a change of the form's font needs this again for every control.
void fitCaption(QWidget& widget, const ui::Control& c);

}  // namespace qtbind
