// The game window: where it sits, its rounded shape, and that it always shows
// its off-screen copy.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/QtApplication.h"
#include <QPainter>

#include "app/ArenaImages.h"
#include "app/ImageCanvas.h"
#include "app/TfrmMain.h"
#include "app/WindowShape.h"

namespace vlnovec {
namespace {

TEST(WindowShape, CentresOnTheScreenWithoutClamping) {
  const struct {
    QSize screen;
    QPoint topLeft;
  } cases[] = {
      {{1024, 768}, {112, 84}},
      {{1366, 768}, {283, 84}},
      {{800, 600}, {0, 0}},
      {{640, 480}, {-80, -60}},
      {{801, 601}, {0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(CentredTopLeft(c.screen), c.topLeft) << c.screen.width();
}

TEST(WindowShape, RoundedRegionCutsTheCornersOnly) {
  const QRegion region = RoundedWindowRegion();
  EXPECT_EQ(region.boundingRect(), QRect(0, 0, 800, 600));
  for (const QPoint corner : {QPoint(0, 0), QPoint(799, 0), QPoint(0, 599), QPoint(799, 599),
                              QPoint(30, 30), QPoint(769, 569)})
    EXPECT_FALSE(region.contains(corner)) << corner.x() << "," << corner.y();
  for (const QPoint inside : {QPoint(400, 0), QPoint(0, 300), QPoint(799, 300), QPoint(400, 599),
                              QPoint(128, 0), QPoint(0, 128), QPoint(40, 40), QPoint(400, 300)})
    EXPECT_TRUE(region.contains(inside)) << inside.x() << "," << inside.y();
}

TEST(ImageCanvas, DrawsOutlineInPenAndInsideInBrushWithinTheBox) {
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::black);
  ImageCanvas canvas(image);
  canvas.SetPenColor(Rgb(250, 100, 100));
  canvas.SetBrushColor(Rgb(125, 50, 50));
  canvas.Ellipse(4, 4, 12, 12);
  EXPECT_EQ(image.pixel(8, 8), qRgb(125, 50, 50));
  EXPECT_EQ(image.pixel(8, 4), qRgb(250, 100, 100));
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(image.pixel(12, i), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(i, 12), qRgb(0, 0, 0));
  }
  canvas.Ellipse(-2, -2, 2, 2);  // clipped, no crash
  EXPECT_EQ(image.pixel(0, 0), qRgb(125, 50, 50));  // the inner quarter that is on the image
}

class GameWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::EnsureQApplication();
  }
};

TEST_F(GameWindow, IsABorderless800By600ArenaShowingTheBackground) {
  TfrmMain window;
  EXPECT_EQ(window.size(), QSize(800, 600));
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Vlnovec"));
  EXPECT_EQ(window.BackBuffer, LoadBackPicture().convertToFormat(QImage::Format_RGB32));
}

TEST_F(GameWindow, RepaintShowsWhatWasDrawnIntoTheBackBuffer) {
  TfrmMain window;
  window.BackBufferCanvas().SetPenColor(Rgb(250, 250, 100));
  window.BackBufferCanvas().SetBrushColor(Rgb(125, 125, 50));
  window.BackBufferCanvas().Ellipse(396, 296, 404, 304);
  const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.pixel(400, 300), qRgb(125, 125, 50));
  EXPECT_EQ(shown.pixel(200, 200), window.BackBuffer.pixel(200, 200));
}

}  // namespace
}  // namespace vlnovec
