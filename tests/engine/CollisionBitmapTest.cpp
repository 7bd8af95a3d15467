// The collision map: pixel reads, ellipses, and the arena's shape as loaded
// from the program's MASK picture.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "engine/ArenaMask.h"
#include "engine/CollisionBitmap.h"
#include "engine/EllipseRaster.h"

namespace vlnovec {
namespace {

// Checks the collision map by reading pixels and by comparing whole maps: first the arena from
// LoadArenaMask against chosen points and a row-by-row outline, then what Ellipse paints. White
// stands for wall or trail, black for free space, and a read outside 800 x 600 gives CLR_INVALID.
// Pen and brush are state of the map, so the tests set both before drawing. The last test rebuilds
// its ellipses from ForEachEllipsePixel as the reference.
struct PixelCase {
  int x, y;
  TColor expected;
};

TEST(CollisionBitmap, FreshArenaReadsWallFreeAndOutside) {
  const CollisionBitmap map = LoadArenaMask();
  // Most points sit in pairs across an edge: the free run of row 123 is 8..790, so 7 and 791 are
  // wall, and row 8 is free from 123 to 675.
  const PixelCase cases[] = {
      {-1, 300, CLR_INVALID}, {800, 300, CLR_INVALID}, {400, -1, CLR_INVALID},
      {400, 600, CLR_INVALID}, {0, 0, clWhite},        {400, 300, clBlack},
      {8, 123, clBlack},      {790, 123, clBlack},     {7, 123, clWhite},
      {791, 123, clWhite},    {123, 8, clBlack},       {675, 8, clBlack},
      {122, 8, clWhite},      {676, 8, clWhite},       {8, 122, clWhite},
  };
  for (const auto& c : cases)
    EXPECT_EQ(map.Pixel(c.x, c.y), c.expected) << "pixel (" << c.x << ", " << c.y << ")";
}

// The left end of the free run of rows 8..122, written out independently of
// the generator that drew the picture.
constexpr std::array<int, 115> kUpperCornerInset = {
    123, 111, 105, 100, 96, 92, 89, 86, 83, 80, 78, 76, 74, 72, 70, 68, 66, 65, 63, 61, 60,
    59,  58,  56,  55,  54, 53, 52, 50, 49, 48, 47, 45, 44, 43, 42, 41, 40, 40, 39, 38, 37,
    36,  36,  35,  34,  33, 32, 31, 31, 30, 29, 28, 27, 27, 26, 26, 25, 24, 24, 23, 23, 22,
    22,  21,  21,  20,  20, 19, 19, 18, 18, 17, 17, 17, 16, 16, 16, 15, 15, 15, 14, 14, 14,
    13,  13,  13,  13,  12, 12, 12, 12, 11, 11, 11, 11, 11, 10, 10, 10, 10, 10, 10, 9,  9,
    9,   9,   9,   9,   9,  9,  9,  9,  9,  9};

// Gives the first free column of row y, for y from 8 to 590 only: a row outside that range would
// be mirrored back and forth without end. Rows 476 to 590 mirror rows 122 to 8. Rows 553 and 558
// must be caught before the mirroring, as they are inset one pixel more: 553 mirrors to row 45,
// whose inset is 40, not 41.
int ExpectedInset(int y) {
  if (y >= 8 && y <= 122) return kUpperCornerInset[std::size_t(y - 8)];
  if (y >= 123 && y <= 475) return 8;
  if (y == 553) return 41;
  if (y == 558) return 46;
  return ExpectedInset(598 - y);
}

TEST(CollisionBitmap, ArenaMatchesItsOutlineRowByRow) {
  const CollisionBitmap map = LoadArenaMask();
  for (int y = 0; y < 600; ++y) {
    const bool wallRow = y < 8 || y > 590;
    // Left 800 and right -1 make an empty run, so a wall row is expected all white and
    // ExpectedInset is not asked about it.
    const int left = wallRow ? 800 : ExpectedInset(y);
    const int right = wallRow ? -1 : 798 - left;
    for (int x = 0; x < 800; ++x) {
      const TColor expected = (x >= left && x <= right) ? clBlack : clWhite;
      ASSERT_EQ(map.Pixel(x, y), expected) << "pixel (" << x << ", " << y << ")";
    }
  }
}

TEST(CollisionBitmap, EllipseStaysInsideItsBoxAndExcludesTheFarEdges) {
  const std::array<std::array<int, 4>, 5> boxes = {{
      {10, 10, 14, 14}, {100, 50, 106, 56}, {300, 200, 308, 208}, {20, 30, 21, 31}, {5, 5, 13, 9},
  }};
  for (const auto& b : boxes) {
    CollisionBitmap map;
    map.SetPenColor(clWhite);
    map.SetBrushColor(clWhite);
    map.Ellipse(b[0], b[1], b[2], b[3]);
    int painted = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x)
        if (map.Pixel(x, y) == clWhite) {
          ++painted;
          EXPECT_TRUE(x >= b[0] && x < b[2] && y >= b[1] && y < b[3])
              << "box " << b[0] << "," << b[1] << "-" << b[2] << "," << b[3] << " painted " << x
              << "," << y;
        }
    // Without this an Ellipse that draws nothing would pass, since the loop only judges pixels it
    // finds white.
    EXPECT_GT(painted, 0);
    // The ellipse reaches the middle of every side of its box.
    EXPECT_EQ(map.Pixel((b[0] + b[2]) / 2, b[1]), clWhite);
    EXPECT_EQ(map.Pixel(b[0], (b[1] + b[3]) / 2), clWhite);
  }
}

TEST(CollisionBitmap, EllipseIsClippedAtTheEdges) {
  CollisionBitmap map;
  map.SetPenColor(clWhite);
  map.SetBrushColor(clWhite);
  map.Ellipse(-3, -3, 3, 3);
  map.Ellipse(797, 597, 803, 603);
  EXPECT_EQ(map.Pixel(0, 0), clWhite);
  EXPECT_EQ(map.Pixel(799, 599), clWhite);
  EXPECT_EQ(map.Pixel(-1, 0), CLR_INVALID);
  EXPECT_EQ(map.Pixel(800, 599), CLR_INVALID);
}

TEST(CollisionBitmap, LoadingPixelsKeepsPenAndBrush) {
  CollisionBitmap trails;
  trails.SetPenColor(clWhite);
  trails.SetBrushColor(clWhite);
  trails.Ellipse(100, 100, 106, 106);
  trails.LoadPixels(CollisionBitmap{});
  EXPECT_EQ(trails.Pixel(103, 103), clBlack);
  trails.Ellipse(200, 200, 206, 206);
  EXPECT_EQ(trails.Pixel(203, 203), clWhite);
}


TEST(CollisionBitmap, RepeatedEllipsesDrawExactlyAsTheRasterSays) {
  // Many sizes (more than are remembered), clipped and unclipped, with pen
  // and brush alike and different, over a map that already has pixels.
  CollisionBitmap before;
  // The fixed seed gives the same speckled map on each run. On an all-black map a black ellipse
  // would leave no trace to compare.
  std::mt19937 gen(9);
  before.SetPenColor(clWhite);
  before.SetBrushColor(clWhite);
  for (int i = 0; i < 4000; ++i) {
    const int x = int(gen() % 800), y = int(gen() % 600);
    before.Ellipse(x, y, x + 1, y + 1);
  }
  const std::array<std::array<int, 2>, 6> corners = {
      {{300, 200}, {-3, 100}, {795, 597}, {100, -4}, {0, 0}, {792, 592}}};
  const std::array<std::array<TColor, 2>, 4> colours = {
      {{clWhite, clWhite}, {clWhite, clBlack}, {clBlack, clWhite}, {clBlack, clBlack}}};
  for (int w = 1; w <= 12; ++w) {
    for (int h : {w, w + 1}) {
      for (const auto& at : corners) {
        for (const auto& pb : colours) {
          CollisionBitmap map = before;
          map.SetPenColor(pb[0]);
          map.SetBrushColor(pb[1]);
          for (int repeat = 0; repeat < 2; ++repeat) map.Ellipse(at[0], at[1], at[0] + w, at[1] + h);
          CollisionBitmap expected = before;
          ForEachEllipsePixel(at[0], at[1], at[0] + w, at[1] + h, [&](int x, int y, bool outline) {
            expected.SetPenColor(outline ? pb[0] : pb[1]);
            expected.SetBrushColor(outline ? pb[0] : pb[1]);
            expected.Ellipse(x, y, x + 1, y + 1);  // one pixel
          });
          // Only pixels may count here: with a white pen and a black brush, map keeps both colours
          // while expected ends with one colour for both.
          ASSERT_TRUE(map == expected) << "box " << at[0] << "," << at[1] << " size " << w << "x"
                                       << h << " pen " << pb[0] << " brush " << pb[1];
        }
      }
    }
  }
}

}  // namespace
}  // namespace vlnovec
