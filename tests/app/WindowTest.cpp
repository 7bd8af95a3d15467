// The game window: where it sits, its rounded shape, and that it always shows
// its off-screen copy.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/QtApplication.h"
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "app/view/ArenaImages.h"
#include "app/view/BoxRegion.h"
#include "app/view/ImageCanvas.h"
#include "app/view/PictureDiff.h"
#include "app/window/TfrmMain.h"
#include "app/view/WindowCanvas.h"
#include "app/window/WindowShape.h"

namespace vlnovec {
namespace {

// Half the spare room goes on each side: 1366 gives (1366 - 800) / 2 = 283. A screen smaller than
// the window gives a negative corner, 640 giving -80, so the window hangs over both edges equally.
// An odd spare pixel is dropped, so 801 gives 0.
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

// The points fit corner arcs of radius 128. From the arc's centre at (128, 128), (30, 30) lies
// about 139 away and is cut, while (40, 40) lies about 124 away and stays. (128, 0) and (0, 128)
// are where the arc meets the straight edges.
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
  // Right and bottom are exclusive: 4 to 12 paints pixels 4 to 11, so row and column 12 must stay
  // black.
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

// Boxes are whole 16 x 16 tiles cut off at the picture's edge. Pixel (799, 599) falls in the tile
// starting at (784, 592), which has only 8 rows left.
TEST(DifferingBoxes, CoverEveryChangedPixelUpToTheEdgesAndLittleElse) {
  QImage before(800, 600, QImage::Format_RGB32);
  before.fill(qRgb(10, 20, 30));
  const struct {
    QPoint changed;
    QRect box;
  } cases[] = {
      {{0, 0}, {0, 0, 16, 16}},
      {{799, 599}, {784, 592, 16, 8}},  // the last row of tiles is 8 pixels high
      {{400, 300}, {400, 288, 16, 16}},
  };
  for (const auto& c : cases) {
    QImage after = before.copy();
    after.setPixel(c.changed, qRgb(200, 0, 0));
    EXPECT_EQ(DifferingBoxes(before, after), std::vector<QRect>{c.box}) << c.changed.x();
  }
  // Neighbouring tiles in a row join; the rows of tiles stay apart.
  QImage after = before.copy();
  // Columns 10 to 59 touch the tiles from 0 to 63, which come back as one box 64 wide. Row 40
  // belongs to the next row of tiles, so its box stays separate although it touches the first.
  for (int x = 10; x < 60; ++x) after.setPixel(x, 20, qRgb(0, 200, 0));
  after.setPixel(5, 40, qRgb(0, 200, 0));
  EXPECT_EQ(DifferingBoxes(before, after), (std::vector<QRect>{{0, 16, 64, 16}, {0, 32, 16, 16}}));
  EXPECT_TRUE(DifferingBoxes(before, before.copy()).empty());
  // With no earlier picture to compare, the whole new one counts as changed.
  EXPECT_EQ(DifferingBoxes(QImage(), before), std::vector<QRect>{QRect(0, 0, 800, 600)});
}

TEST(WindowCanvas, GathersTheBoxesOfATickJoiningThoseThatOverlap) {
  WindowCanvas canvas;
  canvas.Ellipse(10, 10, 14, 14);
  canvas.Ellipse(11, 12, 15, 16);  // the same head a tick on
  canvas.Ellipse(8, 8, 16, 16);    // its crash mark
  canvas.Ellipse(100, 50, 104, 54);
  canvas.Ellipse(5, 5, 5, 9);  // empty
  std::vector<QRect> boxes = {{1, 2, 3, 4}};
  canvas.MoveBoxesTo(boxes);
  EXPECT_EQ(boxes, (std::vector<QRect>{{1, 2, 3, 4}, {8, 8, 8, 8}, {100, 50, 4, 4}}));
  boxes.clear();
  canvas.MoveBoxesTo(boxes);
  EXPECT_TRUE(boxes.empty());
}

// The region a repaint gives Qt: exactly what joining the boxes one by one
// gives, in the same form, or Qt's clipping and flushing go astray.
QRegion JoinedOneByOne(const std::vector<QRect>& boxes) {
  QRegion region;
  for (const QRect& box : boxes) region += box;
  return region;
}

TEST(BoxRegion, IsTheUnionOfTheBoxesInQtsOwnForm) {
  const std::vector<std::vector<QRect>> cases = {
      {},
      {{5, 5, 4, 4}},
      {{5, 5, 0, 4}, {1, 1, 2, 2}},                  // an empty box
      {{0, 0, 10, 10}, {5, 5, 10, 10}},              // overlapping
      {{0, 0, 10, 10}, {10, 0, 5, 10}},              // side by side: one box
      {{0, 0, 10, 10}, {0, 10, 10, 5}},              // one above the other: one box
      {{0, 0, 10, 4}, {20, 0, 5, 4}, {0, 4, 10, 4}}, // bands that join and do not
      {{0, 0, 4, 20}, {2, 5, 10, 3}, {8, 0, 3, 30}}, // a cross and a bar
      {{3, 3, 8, 8}, {3, 3, 8, 8}},                  // twice the same
  };
  BoxRegion built;
  for (const auto& boxes : cases) EXPECT_EQ(built.Build(boxes), JoinedOneByOne(boxes)) << boxes.size();
  // A few worms' heads and crash marks on a 4K screen, time after time.
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t range) {
    seed = seed * 1664525u + 1013904223u;
    return int((seed >> 8) % range);
  };
  for (int round = 0; round < 2000; ++round) {
    std::vector<QRect> boxes(std::size_t(1 + next(16)));
    for (QRect& box : boxes) box = QRect(next(2880), next(2160), 1 + next(40), 1 + next(40));
    ASSERT_EQ(built.Build(boxes), JoinedOneByOne(boxes)) << "round " << round;
  }
}

// Qt needs a QApplication before the first widget is built, so the suite makes sure of one before
// any of its tests creates a TfrmMain.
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
  // QImage equality also compares the format, hence the conversion before comparing.
  EXPECT_EQ(window.BackBuffer, LoadBackPicture().convertToFormat(QImage::Format_RGB32));
}

TEST_F(GameWindow, RepaintShowsWhatWasDrawnIntoTheBackBuffer) {
  TfrmMain window;
  window.BackBufferCanvas().SetPenColor(Rgb(250, 250, 100));
  window.BackBufferCanvas().SetBrushColor(Rgb(125, 125, 50));
  // The dot goes into the back buffer alone, so seeing it in the grab shows that painting copies
  // from there.
  window.BackBufferCanvas().Ellipse(396, 296, 404, 304);
  const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.pixel(400, 300), qRgb(125, 125, 50));
  EXPECT_EQ(shown.pixel(200, 200), window.BackBuffer.pixel(200, 200));
}

TEST_F(GameWindow, ANewRoundWipesTheLastRoundsTrailsOffTheScreen) {
  // The new round repaints only where the last one drew: read back what the
  // window system was given, not a fresh rendering of the window.
  constexpr int kPatienceMs = 30000;
  TfrmMain window;
  window.show();
  // Until the window is exposed, a grab of the screen could read pixels that are not yet its own.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kPatienceMs)) << "FAIL: the window shown";
  const auto shownAt = [&window](QPoint p) {
    return window.screen()->grabWindow(window.winId()).toImage().pixel(p);
  };
  // The same dot goes to both surfaces: the window's canvas gathers the box to repaint, and the
  // back buffer holds the pixels to show there.
  for (ISurface* canvas : {&window.WindowCanvas(), &window.BackBufferCanvas()}) {
    canvas->SetPenColor(Rgb(250, 250, 100));
    canvas->SetBrushColor(Rgb(125, 125, 50));
    canvas->Ellipse(396, 296, 404, 304);
  }
  window.PaintChanges();
  // The dot must be seen on the screen first; otherwise the last check could pass on a background
  // that never changed. The screen is polled because the window system updates it in its own time.
  ASSERT_TRUE(QTest::qWaitFor([&] { return shownAt({400, 300}) == qRgb(125, 125, 50); }, kPatienceMs))
      << "FAIL: the dot on the screen";
  window.Game().NewRound();
  window.PaintChanges();
  // The expected colour comes from a freshly loaded picture, not from the back buffer, which would
  // agree with the screen even if the dot were left in both.
  const QRgb background = LoadBackPicture().pixel(400, 300);
  EXPECT_TRUE(QTest::qWaitFor([&] { return shownAt({400, 300}) == background; }, kPatienceMs))
      << "FAIL: the background back where the dot was";
}

}  // namespace
}  // namespace vlnovec
