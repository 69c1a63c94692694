// Contrast of text on its surface, and captions fitted to their controls.
#include "qt/legibility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include "qt/convert.h"
#include "toolkit_fixture.h"
#include "ui/form_builder.h"
#include "ui/headless.h"

namespace {

using qtbind::contrastRatio;

QColor windows(ui::Color c) {
  return *qtbind::toQColor(c);
}

TEST(Contrast, RatiosOfKnownPairs) {
  struct Case {
    QColor a, b;
    double ratio;
  };
  const Case cases[] = {
      {Qt::black, Qt::white, 21.0},
      {Qt::white, Qt::black, 21.0},  // either order
      {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
      {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},  // the lightest grey that reads on white
      {Qt::white, windows(ui::clGray), 3.95},
      {Qt::black, windows(ui::clGray), 5.32},
      {Qt::black, windows(ui::clTeal), 4.39},
      {QColor(0xbe, 0xbe, 0xbe), QColor(0xef, 0xef, 0xef), 1.62},  // greyed text on a greyed field
      {QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56), 1.0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01)
        << c.a.name().toStdString() << " " << c.b.name().toStdString();
  EXPECT_DOUBLE_EQ(qtbind::relativeLuminance(Qt::black), 0.0);
  EXPECT_DOUBLE_EQ(qtbind::relativeLuminance(Qt::white), 1.0);
}

TEST(Contrast, TextTurnsLightOnlyWhereItWouldNotRead) {
  struct Case {
    const char* surface;
    QColor background, text, expected;
  };
  const Case cases[] = {
      // The editions' window colours, with and without the dark look.
      {"navy", windows(ui::clNavy), Qt::black, Qt::white},
      {"blue", windows(ui::clBlue), Qt::black, Qt::white},
      {"teal", windows(ui::clTeal), Qt::black, Qt::white},
      {"grey", windows(ui::clGray), Qt::black, Qt::black},
      {"light blue", windows(16698467), Qt::black, Qt::black},
      {"sky blue", windows(ui::clSkyBlue), Qt::black, Qt::black},
      // A light text on a light surface turns dark; a text that reads stays as it is.
      {"white", Qt::white, QColor(0xcc, 0xcc, 0xcc), Qt::black},
      {"white, dark red text", Qt::white, QColor(0x80, 0, 0), QColor(0x80, 0, 0)},
      {"black, yellow text", Qt::black, Qt::yellow, Qt::yellow},
  };
  for (const auto& c : cases) {
    const QColor shown = qtbind::readableOn(c.text, c.background);
    EXPECT_EQ(shown, c.expected) << c.surface;
    EXPECT_GE(contrastRatio(shown, c.background), qtbind::kMinContrast) << c.surface;
  }
}

TEST(Contrast, InactiveTextIsGreyedButReads) {
  const QColor surfaces[] = {QColor(0xef, 0xef, 0xef), Qt::white,           windows(ui::clNavy),
                             windows(ui::clGray),      windows(ui::clTeal), windows(16698467),
                             QColor(0x40, 0x40, 0x40)};
  for (const QColor& surface : surfaces) {
    const QColor readable = qtbind::readableOn(Qt::black, surface, qtbind::kInactiveContrast);
    const QColor inactive = qtbind::inactiveOn(Qt::black, surface);
    // Where neither black nor white reaches the margin, the better of them.
    const double best = std::max(contrastRatio(Qt::black, surface), contrastRatio(Qt::white, surface));
    EXPECT_GE(contrastRatio(inactive, surface), std::min(qtbind::kInactiveContrast, best))
        << surface.name().toStdString();
    EXPECT_GE(contrastRatio(inactive, surface), qtbind::kMinContrast) << surface.name().toStdString();
    // Paler than active text where there is room for it.
    if (contrastRatio(readable, surface) > qtbind::kInactiveContrast + 1) {
      EXPECT_LT(contrastRatio(inactive, surface), contrastRatio(readable, surface))
          << surface.name().toStdString();
    }
  }
  // No room: the readable colour itself.
  EXPECT_EQ(qtbind::inactiveOn(Qt::black, windows(ui::clGray)), QColor(Qt::black));
}

// A form with a label between other controls, headless: the room is worked out on the model.
class LabelRoomTest : public ::testing::Test {
 protected:
  LabelRoomTest() {
    form.SetClientSize(300, 200);
    ui::FormBuilder b(form);
    b.label("Popis", {10, 10, 60, 16}, "Name:");
    b.add<ui::Edit>("Vpravo", {120, 12, 100, 20});
    b.add<ui::Edit>("Pod", {10, 40, 100, 20});
    b.add<ui::Edit>("Skryty", {80, 10, 20, 20}).Hide();
    auto& panel = b.add<ui::Panel>("Panel", {0, 100, 150, 60});
    b.label("NaPanelu", {100, 4, 30, 16}, "Text", &panel);
  }
  QFont font(int pixels) {
    QFont f = qtbind::makeFont("Tahoma", 8);
    f.setPixelSize(pixels);
    return f;
  }
  ui::HeadlessToolkit kit;
  ui::Form form{kit.app, "Form99"};
};

TEST_F(LabelRoomTest, RoomReachesTheNearestVisibleNeighbourOrTheEdge) {
  EXPECT_EQ(qtbind::labelRoom(form.get("Popis")), QRect(10, 10, 110, 30));  // hidden Skryty is no limit
  form.get("Skryty").Show();
  EXPECT_EQ(qtbind::labelRoom(form.get("Popis")), QRect(10, 10, 70, 30));
  form.get("Pod").Hide();
  // Down to the panel, which spans the label's room.
  EXPECT_EQ(qtbind::labelRoom(form.get("Popis")), QRect(10, 10, 70, 90));
  // On a panel, up to its edges.
  EXPECT_EQ(qtbind::labelRoom(form.get("NaPanelu")), QRect(100, 4, 50, 56));
  // A neighbour inside the label's own box cuts the room below that box.
  form.get("Vpravo").SetLeft(40);
  EXPECT_EQ(qtbind::labelRoom(form.get("Popis")).width(), 30);
}

TEST_F(LabelRoomTest, LabelGrowsIntoItsRoomThenTakesASmallerFont) {
  auto& label = form.get<ui::Label>("Popis");
  const QFont designed = font(13);
  struct Case {
    const char* text;
    bool smaller;  // the font had to be made smaller
  };
  const Case cases[] = {{"Name:", false}, {"Name or trait of the animal:", true}, {"", false}};
  for (const auto& c : cases) {
    label.SetCaption(c.text);
    const QString text = QString::fromUtf8(c.text);
    const qtbind::LabelFit fit = qtbind::fitLabel(label, designed, text);
    const QRect room = qtbind::labelRoom(label);
    EXPECT_EQ(fit.geometry.topLeft(), QPoint(10, 10)) << c.text;
    // Never smaller than its own box, never beyond its room.
    EXPECT_GE(fit.geometry.width(), label.Width()) << c.text;
    EXPECT_GE(fit.geometry.height(), label.Height()) << c.text;
    EXPECT_TRUE(room.contains(fit.geometry)) << c.text;
    EXPECT_EQ(fit.font.pixelSize() < designed.pixelSize(), c.smaller) << c.text;
    if (!text.isEmpty()) {
      const QFontMetrics fm(fit.font);
      EXPECT_LE(fm.horizontalAdvance(text), fit.geometry.width()) << c.text;
      EXPECT_LE(fm.height(), fit.geometry.height()) << c.text;
    }
  }
  // The label's own height is too small for the font: a smaller one that fits the row.
  label.SetCaption("Name:");
  label.SetHeight(12);
  form.get("Pod").SetTop(22);
  const qtbind::LabelFit low = qtbind::fitLabel(label, designed, "Name:");
  EXPECT_LE(QFontMetrics(low.font).height(), 12);
  EXPECT_EQ(low.geometry, QRect(10, 10, label.Width(), 12));
}

TEST_F(LabelRoomTest, TextTooLongForTheSmallestFontStaysWhole) {
  auto& label = form.get<ui::Label>("Popis");
  const QString text = QStringLiteral("A caption far longer than any room this label could have");
  label.SetCaption(text.toStdString());
  const qtbind::LabelFit fit = qtbind::fitLabel(label, font(13), text);
  EXPECT_EQ(fit.font.pixelSize(), qtbind::kMinCaptionPixels);
  EXPECT_GE(fit.geometry.width(), QFontMetrics(fit.font).horizontalAdvance(text));
}

TEST(CaptionFit, FontShrinksOnlyWhenTheTextDoesNotFit) {
  QFont designed = qtbind::makeFont("Tahoma", 12);
  struct Case {
    const char* text;
    QSize room;
  };
  const Case cases[] = {
      {"FQ Tool", {112, 14}},   // the low button: the line is too high
      {"Nastavení", {50, 30}},  // too wide
      {"OK", {100, 30}},        // fits
      {"two\nlines", {100, 26}},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    const QFont font = qtbind::fittedFont(designed, text, c.room);
    const QSize box = qtbind::textBox(font, text);
    const bool fitsDesigned = qtbind::textBox(designed, text).width() <= c.room.width() &&
                              qtbind::textBox(designed, text).height() <= c.room.height();
    EXPECT_EQ(font.pixelSize() == designed.pixelSize(), fitsDesigned) << c.text;
    EXPECT_LE(box.width(), c.room.width()) << c.text;
    EXPECT_LE(box.height(), c.room.height()) << c.text;
    // The largest that fits: one pixel more would not.
    if (!fitsDesigned) {
      QFont larger = font;
      larger.setPixelSize(font.pixelSize() + 1);
      const QSize big = qtbind::textBox(larger, text);
      EXPECT_TRUE(big.width() > c.room.width() || big.height() > c.room.height()) << c.text;
    }
  }
  EXPECT_EQ(qtbind::fittedFont(designed, "much too long for it", {10, 5}).pixelSize(),
            qtbind::kMinCaptionPixels);
}

TEST(CaptionFit, GlassButtonsKeepTheirFrameAndPaddingClear) {
  EXPECT_EQ(qtbind::captionRoom({128, 18}, true), QSize(112, 14));
  EXPECT_EQ(qtbind::captionRoom({75, 25}, false), QSize(67, 21));
  EXPECT_EQ(qtbind::captionRoom({10, 3}, true), QSize(0, 0));
}

// In a window: the low glass button shows its caption in a smaller font, the label beside a field
// keeps clear of it, and both follow a new caption and their neighbours.
class CaptionWindowTest : public ToolkitTest {
 protected:
  CaptionWindowTest() {
    form.SetFontSize(12);
    form.SetClientSize(300, 100);
    ui::FormBuilder b(form);
    b.glass("FQToolopen", {0, 0, 128, 18}).SetCaption("FQ Tool");
    b.label("PersonL", {0, 30, 150, 18}, "Name:");
    b.add<ui::Edit>("Jmeno", {156, 30, 100, 18});
  }
  template <class W>
  W* widget(const char* name) {
    return window ? window->findChild<W*>(QString::fromLatin1(name)) : nullptr;
  }
  ui::Form form{toolkit.application(), "Form97"};
  QWidget* window = nullptr;
};

TEST_F(CaptionWindowTest, CaptionsFitTheirControlsAndFollowChanges) {
  window = showActive(form);
  ASSERT_TRUE(window);
  auto* button = widget<QPushButton>("FQToolopen");
  auto* label = widget<QLabel>("PersonL");
  ASSERT_TRUE(button && label);
  const int designed = qtbind::fontPixelSize(12);
  // The line of the low button's caption stays inside its frame; the label needs nothing.
  EXPECT_LT(button->font().pixelSize(), designed);
  EXPECT_LE(QFontMetrics(button->font()).height(), 18 - 4);
  EXPECT_EQ(label->font().pixelSize(), designed);
  EXPECT_EQ(label->geometry(), QRect(0, 30, 150, 18));

  form.get<ui::Label>("PersonL").SetCaption("Species or genus of animal:");
  EXPECT_LT(label->font().pixelSize(), designed);
  EXPECT_LE(label->geometry().right(), 155);
  EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
  // The field moves away: the label takes the room and its own font again.
  form.get("Jmeno").SetTop(60);
  EXPECT_EQ(label->font().pixelSize(), designed);
  EXPECT_GT(label->width(), 150);
  EXPECT_LE(label->geometry().right(), 299);

  form.get<ui::Button>("FQToolopen").SetHeight(30);
  EXPECT_EQ(button->font().pixelSize(), designed);
  form.get<ui::Button>("FQToolopen").SetCaption("Nastavení programu");
  EXPECT_LT(button->font().pixelSize(), designed);
  EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), 128 - 16);
  // The form's font follows to every caption.
  form.SetFontSize(8);
  EXPECT_EQ(label->font().pixelSize(), qtbind::fontPixelSize(8));
}

// A scroll bar draws its own light buttons: its arrows show on them whatever the panel around it is.
TEST_F(CaptionWindowTest, ScrollBarArrowsShowOnEveryPanelColour) {
  ui::FormBuilder b(form);
  auto& panel = b.add<ui::Panel>("Panel3", {0, 60, 300, 40});
  b.add<ui::ScrollBar>("DesiScr", {20, 10, 200, 17}, &panel).SetParams(0, 0, 3);
  window = showActive(form);
  ASSERT_TRUE(window);
  auto* bar = widget<QScrollBar>("DesiScr");
  ASSERT_TRUE(bar);
  // Where the style puts the buttons at either end.
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = option.sliderValue = bar->value();
  option.pageStep = bar->pageStep();
  option.singleStep = bar->singleStep();
  std::vector<QRect> buttons;
  for (QStyle::SubControl end : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine})
    // Inside the button's frame: the face, and the arrow on it.
    buttons.push_back(
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, end, bar).adjusted(2, 2, -2, -2));
  // The editions' title panels, dark and light, and the window's own colour.
  for (ui::Color colour : {ui::clDefault, ui::clTeal, 0xD77800, ui::clNavy, ui::clBlack, 0x800080,
                           ui::clWhite, ui::clSkyBlue, ui::clGray}) {
    form.get("Panel3").SetColor(colour);
    const QImage shot = bar->grab().toImage();
    for (const QRect& button : buttons) {
      ASSERT_FALSE(button.isEmpty());
      const QColor face = shot.pixelColor(button.topLeft());
      double strongest = 1.0;
      for (int y = button.top(); y <= button.bottom(); ++y)
        for (int x = button.left(); x <= button.right(); ++x)
          strongest = std::max(strongest, contrastRatio(face, shot.pixelColor(x, y)));
      EXPECT_GE(strongest, 3.0) << "panel colour " << colour << ", arrow at " << button.left();
    }
  }
}

}  // namespace
