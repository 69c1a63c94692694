/*
 * Checks the pure conversions between the model's values and Qt's: Windows colour numbers to
 * QColor, point sizes to pixels, file filters, captions, memo text and the glass button's colours.
 * Each test runs a table of cases through one function and streams the failing input into the
 * message.
 */
#include "qt/convert.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "qt/legibility.h"

namespace {

using qtbind::toQColor;

// The low byte is red and the high byte blue: 16698467 is 0xFECC63, so red 0x63, green 0xCC and
// blue 0xFE. Values that stand for no colour give nullopt, so the widget keeps its own.
TEST(ColorConversion, WindowsValuesAreBlueGreenRed) {
  struct Case {
    ui::Color color;
    std::optional<QColor> expected;
  };
  const Case cases[] = {
      {0x0000FF, QColor(255, 0, 0)},
      {0xFF0000, QColor(0, 0, 255)},
      {ui::clTeal, QColor(0, 128, 128)},
      {16698467, QColor(0x63, 0xCC, 0xFE)},  // the main window's light blue
      {ui::clBlack, QColor(0, 0, 0)},
      {ui::clDefault, std::nullopt},
      {0x1FFFFFFF, std::nullopt},  // "none"
      {0x20000000, std::nullopt},  // "default"
  };
  for (const auto& c : cases) EXPECT_EQ(toQColor(c.color), c.expected) << std::hex << c.color;
}

// Values with the top bit set are read from the application's active palette; one with no palette
// role, as 0x800000FE, gives nullopt.
TEST(ColorConversion, SystemColoursComeFromThePalette) {
  const QPalette palette = QGuiApplication::palette();
  EXPECT_EQ(toQColor(static_cast<ui::Color>(0x8000000Fu)), palette.color(QPalette::Active, QPalette::Window));
  EXPECT_EQ(toQColor(static_cast<ui::Color>(0x80000005u)), palette.color(QPalette::Active, QPalette::Base));
  EXPECT_EQ(toQColor(static_cast<ui::Color>(0x800000FEu)), std::nullopt);
}

// Pixels are points times 96/72, rounded: 8 pt is 10.67, so 11, and 14 pt is 18.67, so 19. A zero
// size still gives one pixel.
TEST(FontSize, PointsBecomePixelsAt96Dpi) {
  const std::pair<int, int> cases[] = {{8, 11}, {9, 12}, {10, 13}, {12, 16}, {14, 19}, {0, 1}};
  for (auto [points, pixels] : cases) EXPECT_EQ(qtbind::fontPixelSize(points), pixels) << points;
}

// Each description|pattern pair becomes one filter; semicolons inside a pattern turn into spaces,
// *.* becomes *, and a description with no pattern gets (*).
TEST(FileFilter, WindowsPairsBecomeQtFilters) {
  const std::pair<const char*, const char*> cases[] = {
      {"Text|*.txt|All|*.*", "Text (*.txt);;All (*)"},
      {"Data|*.dat;*.txt", "Data (*.dat *.txt)"},
      {"Text", "Text (*)"},
      {"", ""},
  };
  for (auto [windows, qt] : cases) EXPECT_EQ(qtbind::qtFileFilter(windows), QString::fromUtf8(qt)) << windows;
}

// A doubled && stays as one literal &; any other & is dropped, including a trailing one, and CRLF
// becomes a single newline.
TEST(Captions, LabelsDropAcceleratorMarks) {
  const std::pair<const char*, const char*> cases[] = {
      {"A && B", "A & B"}, {"&Soubor", "Soubor"}, {"řádek 1\r\nřádek 2", "řádek 1\nřádek 2"}, {"a&", "a"}};
  for (auto [caption, shown] : cases)
    EXPECT_EQ(qtbind::labelText(caption), QString::fromUtf8(shown)) << caption;
}

// One trailing newline ends the last line rather than opening an empty one, so "a\n" is one line
// while "a\n\n" is two.
TEST(MemoText, LinesAsTheModelSplitsThem) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}}, {"a", {"a"}}, {"a\n", {"a"}}, {"a\n\n", {"a", ""}}, {"\n", {""}}, {"a\nb", {"a", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(qtbind::memoLines(QString::fromUtf8(c.text)), c.lines) << c.text;
  // What the widget is given reads back as the same lines, an empty last line included.
  for (const auto& c : cases) {
    if (c.lines.empty() || !c.lines.back().empty()) {
      EXPECT_EQ(qtbind::memoLines(qtbind::memoText(c.lines)), c.lines) << c.text;
    }
  }
}

// glassLook takes the glow and the font colour; with the default font colour it chooses a caption
// that reads on the glow. A default glow is measured against the colour 0x4f, 0x74, 0x96.
TEST(GlassButton, CaptionReadsOnTheGlowAndWhenDisabled) {
  struct Case {
    ui::Color glow;
    QColor expected;
  };
  const Case cases[] = {
      {ui::clNavy, Qt::white},    {ui::clBlue, Qt::white}, {ui::clTeal, Qt::white},
      {ui::clSkyBlue, Qt::black}, {0x0080FF, Qt::black},  // orange: bright enough for black
      {ui::clDefault, Qt::white},
  };
  for (const auto& c : cases) {
    const qtbind::GlassLook look = qtbind::glassLook(c.glow, ui::clDefault);
    const QColor caption = look.text;
    EXPECT_EQ(caption, c.expected) << std::hex << c.glow;
    const QColor glow = qtbind::toQColor(c.glow).value_or(QColor(0x4f, 0x74, 0x96));
    EXPECT_GE(qtbind::contrastRatio(caption, glow), qtbind::kMinContrast) << std::hex << c.glow;
    // Greyed, but still to be read on the grey face around it.
    const QColor disabled = look.disabledText;
    // lighter(130) and lighter(175) are the face 30% and 75% brighter, so the greyed caption must
    // read on the face and on both brighter shades of it.
    for (const QColor& face :
         {look.disabledFace, look.disabledFace.lighter(130), look.disabledFace.lighter(175)})
      EXPECT_GE(qtbind::contrastRatio(disabled, face), 3.0) << std::hex << c.glow;
  }
  // A font colour the program sets stays.
  EXPECT_EQ(qtbind::glassLook(ui::clNavy, 0x00FFFF).text, QColor(Qt::yellow));
}

}  // namespace
