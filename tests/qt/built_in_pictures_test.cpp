// The program's own pictures: an image without a picture file shows the picture built in for it
// (the main window's logo), a file the program loads takes its place until it is cleared, and a
// window without an icon file carries the program's icon.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <string>

#include "app/program.h"
#include "qt/resources/built_in_pictures.h"
#include "toolkit_fixture.h"
#include "ui/application.h"
#include "ui/form.h"

namespace {

// A PNG file's bytes: a plain picture of the given size.
std::string pngOf(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

class BuiltInPicturesTest : public ToolkitTest {
 protected:
  QLabel* start() {
    program = std::make_unique<app::Program>(toolkit.application());
    EXPECT_TRUE(toolkit.application().dispatch([this] { program->start(); }));
    window = toolkit.window(*toolkit.application().mainForm());
    return window ? window->findChild<QLabel*>("Image1") : nullptr;
  }
  ui::Image& logo() { return toolkit.application().mainForm()->get<ui::Image>("Image1"); }

  std::unique_ptr<app::Program> program;
  QWidget* window = nullptr;
};

TEST_F(BuiltInPicturesTest, TheLogoIsBuiltInUntilAFileIsLoadedAndAgainWhenItIsCleared) {
  const QPixmap builtIn = qtbind::builtInPicture("Form1", "Image1");
  ASSERT_EQ(builtIn.size(), QSize(248, 192));  // twice the size of its place
  // The badge: a rounded box, see-through in its corners, with a white dot in its middle.
  const QImage pixels = builtIn.toImage();
  EXPECT_EQ(qAlpha(pixels.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(pixels.pixel(247, 191)), 0);
  EXPECT_EQ(pixels.pixelColor(124, 96), QColor(Qt::white));
  EXPECT_EQ(qAlpha(pixels.pixel(124, 4)), 255);
  QLabel* shown = start();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(logo().Picture(), "");
  EXPECT_EQ(shown->pixmap().toImage(), builtIn.toImage());

  root.put("C/Logos/own.png", pngOf(40, 30));
  ASSERT_TRUE(toolkit.application().dispatch([this] { logo().LoadFromFile("C:\\Logos\\own.png"); }));
  EXPECT_EQ(shown->pixmap().size(), QSize(40, 30));

  ASSERT_TRUE(toolkit.application().dispatch([this] { logo().ClearPicture(); }));
  EXPECT_EQ(shown->pixmap().toImage(), builtIn.toImage());
}

// The practitioner's logo of the global look replaces the built-in one from the start; a logo
// file that does not exist leaves the built-in one.
TEST_F(BuiltInPicturesTest, TheGlobalLooksLogoFileTakesThePlaceOfTheBuiltInOne) {
  for (const bool present : {true, false}) {
    SCOPED_TRACE(present ? "logo file present" : "logo file missing");
    sys::TempDataRoot own;
    if (present) own.put("C/Logos/own.png", pngOf(60, 50));
    own.put("C/WooFqDaz9/GlobalSetting.dll", "\r\n\r\nC:\\Logos\\own.png\r\n0\r\n0\r\n0\r\n0\r\n\r\n\r\n");
    QLabel* shown = start();
    ASSERT_NE(shown, nullptr);
    if (present)
      EXPECT_EQ(shown->pixmap().size(), QSize(60, 50));
    else
      EXPECT_EQ(shown->pixmap().toImage(), qtbind::builtInPicture("Form1", "Image1").toImage());
    program.reset();
  }
}

TEST_F(BuiltInPicturesTest, OtherImagesHaveNoBuiltInPicture) {
  EXPECT_TRUE(qtbind::builtInPicture("Form1", "PozadPcUloz").isNull());
  EXPECT_TRUE(qtbind::builtInPicture("Form2", "Image1").isNull());
  start();
  ASSERT_NE(window, nullptr);
  auto* background = window->findChild<QLabel*>("PozadPcUloz");
  ASSERT_NE(background, nullptr);
  EXPECT_TRUE(background->pixmap().isNull());
}

TEST_F(BuiltInPicturesTest, WindowsWithoutAnIconFileCarryTheProgramsIcon) {
  const QIcon icon = qtbind::programIcon();
  ASSERT_EQ(icon.availableSizes().size(), 6);
  for (const QSize& size : icon.availableSizes()) EXPECT_FALSE(icon.pixmap(size).isNull()) << size.width();
  start();
  ui::Application& app = toolkit.application();
  for (const char* name : {"Form1", "Form2"}) {
    ui::Form* form = app.findForm(name);
    ASSERT_NE(form, nullptr) << name;
    EXPECT_EQ(form->Icon(), "") << name;
    QWidget* w = toolkit.window(*form);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(w->windowIcon().pixmap(32).toImage(), icon.pixmap(32).toImage()) << name;
  }
}

}  // namespace
