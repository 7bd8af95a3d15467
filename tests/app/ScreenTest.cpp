// How big the game shows: the scale chosen from the screen, where the arena
// lies in a window of any size, and the picture drawn at that size.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <map>
#include <string>

#include "app/view/ArenaPlacement.h"
#include "app/view/ArenaScaler.h"
#include "app/view/ArenaView.h"
#include "app/view/ScaleChoice.h"

namespace vlnovec {
namespace {

TEST(ArenaScale, IsTheLargestWholeFactorThatFitsComfortablyOrAShrinkToFit) {
  const struct {
    QSize screen;
    double scale;
  } cases[] = {
      {{1366, 768}, 1},   {{1920, 1080}, 1}, {{2560, 1440}, 2}, {{3840, 2160}, 3},
      {{1600, 1200}, 1},  // 2x would fill it to the last row
      {{5120, 2880}, 4},  {{800, 600}, 1},   {{1024, 600}, 1},
      {{640, 480}, 0.8},  {{1024, 480}, 0.8}, {{640, 600}, 0.8},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(ArenaScale(c.screen), c.scale) << c.screen.width() << "x" << c.screen.height();
}

TEST(ArenaScale, LeavesAScaleTheUserChoseAlone) {
  const auto environment = [](std::map<std::string, QByteArray> values) {
    return [values](const char* name) {
      const auto it = values.find(name);
      return it == values.end() ? QByteArray() : it->second;
    };
  };
  EXPECT_FALSE(ScaleChosenByUser(environment({})));
  EXPECT_FALSE(ScaleChosenByUser(environment({{"QT_SCALE_FACTOR", ""}})));
  EXPECT_TRUE(ScaleChosenByUser(environment({{"QT_SCALE_FACTOR", "2"}})));
  EXPECT_TRUE(ScaleChosenByUser(environment({{"QT_SCREEN_SCALE_FACTORS", "DP-1=2"}})));
  EXPECT_EQ(ScaleFactorText(3), "3");
  EXPECT_EQ(ScaleFactorText(0.8), "0.8");
}

// The arena's size on the screen is the desktop's scale times the factor the
// game starts Qt with: a desktop scale is kept while the arena fits, and
// shrunk just enough where it would not (1366 x 768 at 150% once put a
// 1200 x 900 arena at y = -66).
TEST(ArenaScale, KeepsTheDesktopsScaleWhileTheArenaFitsTheScreen) {
  const struct {
    QSize screen;
    double desktop;
    QSize arena;  // on the screen, in device pixels
  } cases[] = {
      {{1366, 768}, 1.0, {800, 600}},     {{3840, 2160}, 1.0, {2400, 1800}},
      {{1920, 1080}, 1.5, {1200, 900}},   {{2560, 1440}, 2.0, {1600, 1200}},
      {{3840, 2160}, 2.0, {1600, 1200}},  {{1366, 768}, 1.5, {1024, 768}},
      {{1366, 768}, 2.0, {1024, 768}},    {{1366, 768}, 1.25, {1000, 750}},
      {{1920, 1080}, 2.0, {1440, 1080}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()) +
                 " at " + std::to_string(c.desktop));
    const double total = StartScaleFactor(c.screen, c.desktop) * c.desktop;
    // Qt rounds the window's device size to whole pixels.
    const QSize arena(qRound(800 * total), qRound(600 * total));
    EXPECT_EQ(arena, c.arena);
    EXPECT_LE(arena.width(), c.screen.width());
    EXPECT_LE(arena.height(), c.screen.height());
  }
}

TEST(PlaceArena, FillsAWindowOfItsShapeAndCentresItInAnyOther) {
  const struct {
    QSize window;
    QRect arena;
  } cases[] = {
      {{800, 600}, {0, 0, 800, 600}},        {{2400, 1800}, {0, 0, 2400, 1800}},
      {{1366, 768}, {171, 0, 1024, 768}},    {{3840, 2160}, {480, 0, 2880, 2160}},
      {{1280, 1024}, {0, 32, 1280, 960}},    {{1920, 1080}, {240, 0, 1440, 1080}},
      {{0, 0}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceArena(c.window), c.arena) << c.window.width();
}

// The device pixels of `area`, inside the arena, in an image of their own.
QImage Rendered(const ArenaScaler& scaler, const QImage& picture, const QRect& area) {
  QImage out(area.size(), QImage::Format_RGB32);
  scaler.RenderInto(picture, area, out, QPoint(0, 0));
  return out;
}

// A picture whose every pixel has its own colour.
QImage Numbered(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
  return image;
}

TEST(ArenaScaler, AtAWholeFactorEveryPicturePixelIsASharpBlock) {
  const QImage picture = Numbered({800, 600});
  ArenaScaler scaler;
  scaler.SetSize({2400, 1800}, picture.size());
  const QImage shown = Rendered(scaler, picture, {0, 0, 2400, 1800});
  for (const QPoint p : {QPoint(0, 0), QPoint(399, 299), QPoint(799, 599), QPoint(123, 456)})
    for (int dy = 0; dy < 3; ++dy)
      for (int dx = 0; dx < 3; ++dx)
        ASSERT_EQ(shown.pixel(p.x() * 3 + dx, p.y() * 3 + dy), picture.pixel(p));
  EXPECT_EQ(scaler.DeviceBox({10, 20, 4, 4}), QRect(30, 60, 12, 12));
}

TEST(ArenaScaler, BetweenWholeFactorsOnlyStraddlingPixelsMix) {
  // 3.6x: a picture pixel spans 3.6 screen pixels, so its middle screen
  // pixel is all its own; a screen pixel on a border mixes the two sides.
  QImage picture(800, 600, QImage::Format_RGB32);
  picture.fill(qRgb(0, 0, 0));
  for (int y = 0; y < 600; ++y) picture.setPixel(1, y, qRgb(200, 100, 50));
  ArenaScaler scaler;
  scaler.SetSize({2880, 2160}, picture.size());
  const QImage shown = Rendered(scaler, picture, {0, 0, 12, 12});
  EXPECT_EQ(shown.pixel(0, 5), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(5, 5), qRgb(200, 100, 50));  // 3.6 to 7.2: screen pixels 4 to 6 whole
  const QRgb border = shown.pixel(3, 5);             // 3 to 4: 0.6 black, 0.4 colour
  EXPECT_NEAR(qRed(border), 80, 2);
  EXPECT_NEAR(qGreen(border), 40, 2);
  // The box a dot changes reaches every screen pixel that mixes it in.
  EXPECT_EQ(scaler.DeviceBox({1, 0, 1, 1}), QRect(3, 0, 5, 4));
  // A lone dot: the screen pixel on its corner takes 0.4 x 0.4 of it.
  picture.fill(qRgb(0, 0, 0));
  picture.setPixel(1, 1, qRgb(200, 100, 50));
  const QImage dot = Rendered(scaler, picture, {0, 0, 12, 12});
  EXPECT_EQ(dot.pixel(5, 5), qRgb(200, 100, 50));
  EXPECT_NEAR(qRed(dot.pixel(3, 3)), 32, 2);
  EXPECT_NEAR(qGreen(dot.pixel(3, 3)), 16, 2);
  EXPECT_NEAR(qRed(dot.pixel(3, 5)), 80, 2);
  EXPECT_EQ(dot.pixel(2, 2), qRgb(0, 0, 0));
}

TEST(ArenaScaler, APieceDrawnAloneMatchesTheSameArenaDrawnWhole) {
  // Ticks repaint small boxes; they must join the rest without a seam.
  const QImage picture = Numbered({800, 600});
  for (const QSize size : {QSize(2880, 2160), QSize(1024, 768), QSize(640, 480)}) {
    ArenaScaler scaler;
    scaler.SetSize(size, picture.size());
    const QImage whole = Rendered(scaler, picture, QRect(QPoint(0, 0), size));
    const QRect piece = scaler.DeviceBox({397, 297, 8, 8});
    EXPECT_EQ(Rendered(scaler, picture, piece), whole.copy(piece)) << size.width();
  }
}

TEST(ArenaView, AnyPieceOfTheWindowMatchesTheWholeWindowAndTouchesNothingElse) {
  // Ticks write small boxes straight into the window's pixels.
  const QImage picture = Numbered({800, 600});
  ArenaView view;
  ASSERT_TRUE(view.SetWindow({1366, 768}));  // the arena 1024 x 768 from x = 171
  QImage whole(1366, 768, QImage::Format_RGB32);
  view.Draw(picture, whole.rect(), whole, {0, 0});
  const QRgb dark = whole.pixel(0, 0);
  EXPECT_EQ(whole.pixel(170, 384), dark);
  EXPECT_EQ(whole.pixel(1195, 384), dark);
  EXPECT_EQ(whole.pixel(171, 0), dark);  // a rounded corner
  EXPECT_NE(whole.pixel(171, 384), dark);
  EXPECT_EQ(whole.pixel(683, 384), picture.pixel(400, 300));  // 1.28x: 512 is the start of 400
  // Across the arena's edge, a corner, the middle, and past the window's end.
  const QRect pieces[] = {{160, 300, 30, 20}, {171, 0, 60, 60}, {600, 400, 17, 9}, {1180, 700, 40, 80}};
  for (const QRect& piece : pieces) {
    QImage tile(piece.size(), QImage::Format_RGB32);
    view.Draw(picture, piece, tile, piece.topLeft());
    const QRect shown = piece & whole.rect();
    EXPECT_EQ(tile.copy(shown.translated(-piece.topLeft())), whole.copy(shown)) << piece.x() << "," << piece.y();
    QImage window(1366, 768, QImage::Format_ARGB32_Premultiplied);
    window.fill(qRgb(1, 2, 3));
    view.Draw(picture, piece, window, {0, 0});
    QImage expected(1366, 768, QImage::Format_ARGB32_Premultiplied);
    expected.fill(qRgb(1, 2, 3));
    QPainter(&expected).drawImage(piece.topLeft(), whole, piece);
    EXPECT_EQ(window, expected) << piece.x() << "," << piece.y();
  }
  EXPECT_FALSE(view.SetWindow({1366, 768}));
}

TEST(ArenaScaler, BelowOneTheScreenPixelAveragesWhatItCovers) {
  QImage picture(800, 600, QImage::Format_RGB32);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) picture.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  ArenaScaler scaler;
  scaler.SetSize({400, 300}, picture.size());  // 2 x 2 picture pixels each
  const QImage shown = Rendered(scaler, picture, {0, 0, 400, 300});
  EXPECT_NEAR(qGray(shown.pixel(100, 100)), 128, 2);
}

}  // namespace
}  // namespace vlnovec
