// Trail stamps, crash marks, scoring and the crash sound.
#include <gtest/gtest.h>

#include "engine/DrawWorm.h"
#include "support/GameRig.h"

namespace vlnovec {
namespace {

using testing::EllipseCall;
using testing::GameRig;

TEST(TrailDrawing, StampsTheHeadOnBothPicturesAndAWiderDotInTheCollisionMap) {
  GameRig rig;
  TWorm& w = rig.Place(3, 100.4, 200.6, 0);  // pixel (100, 201)
  DrawWorm(w, rig.game);
  const EllipseCall head{98, 199, 102, 203, w.Color, w.FillColor};
  EXPECT_EQ(rig.window.window.calls, std::vector<EllipseCall>{head});
  EXPECT_EQ(rig.window.backBuffer.calls, std::vector<EllipseCall>{head});

  CollisionBitmap expected;
  expected.SetPenColor(clWhite);
  expected.SetBrushColor(clWhite);
  expected.Ellipse(97, 198, 103, 204);
  EXPECT_TRUE(rig.game.CollisionMap == expected);
  EXPECT_EQ(rig.game.DeadCount, 0);
}

TEST(TrailDrawing, ACrashGetsItsMarkAndIsScoredOnce) {
  GameRig rig;
  rig.game.DeadCount = 2;
  TWorm& w = rig.Place(4, 300, 300, 0);
  w.Alive = false;
  w.Crashed = true;
  w.RoundScore = 2;
  w.Total = 10;
  DrawWorm(w, rig.game);
  const EllipseCall head{298, 298, 302, 302, w.Color, w.FillColor};
  const EllipseCall crash{296, 296, 304, 304, w.Color, w.FillColor};
  EXPECT_EQ(rig.window.window.calls, (std::vector<EllipseCall>{head, crash}));
  EXPECT_EQ(rig.window.backBuffer.calls, (std::vector<EllipseCall>{head, crash}));
  EXPECT_EQ(rig.game.DeadCount, 3);
  EXPECT_EQ(w.Total, 12);
  EXPECT_FALSE(w.Crashed);
  // The crash mark is no obstacle: only the 6-pixel stamp is in the map.
  EXPECT_EQ(rig.game.CollisionMap.Pixel(296, 300), clBlack);
  EXPECT_EQ(rig.game.CollisionMap.Pixel(303, 300), clBlack);
  EXPECT_EQ(rig.game.CollisionMap.Pixel(297, 300), clWhite);

  // Later ticks stamp the head again where it stopped, without scoring.
  DrawWorm(w, rig.game);
  EXPECT_EQ(rig.window.window.calls.size(), 3u);
  EXPECT_EQ(rig.window.window.calls.back(), head);
  EXPECT_EQ(rig.game.DeadCount, 3);
  EXPECT_EQ(w.Total, 12);
}

TEST(TrailDrawing, PositionsRoundHalvesToEven) {
  const struct {
    double x, y;
    int px, py;
  } cases[] = {{102.5, 103.5, 102, 104}, {103.5, 102.5, 104, 102}, {12.5, 13.5, 12, 14},
               {99.49, 99.51, 99, 100}};
  for (const auto& c : cases) {
    GameRig rig;
    TWorm& w = rig.Place(1, c.x, c.y, 0);
    DrawWorm(w, rig.game);
    ASSERT_EQ(rig.window.window.calls.size(), 1u);
    EXPECT_EQ(rig.window.window.calls[0].x1, c.px - 2) << c.x;
    EXPECT_EQ(rig.window.window.calls[0].y1, c.py - 2) << c.y;
  }
}

TEST(TrailDrawing, ASlotThatIsOffDrawsNothing) {
  GameRig rig;
  TWorm& w = rig.Place(5, 300, 300, 0);
  w.Active = false;
  w.Crashed = true;
  w.RoundScore = 1;
  DrawWorm(w, rig.game);
  EXPECT_TRUE(rig.window.window.calls.empty());
  EXPECT_TRUE(rig.window.backBuffer.calls.empty());
  EXPECT_TRUE(rig.game.CollisionMap == CollisionBitmap{});
  EXPECT_EQ(rig.game.DeadCount, 0);
  EXPECT_EQ(w.Total, 0);
  EXPECT_TRUE(w.Crashed);
}

struct SoundCase {
  bool soundPresent;
  bool soundOn;
  const char* log;
};

class CrashSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(CrashSound, EachCrashStopsRewindsAndPlaysWhenPresentAndOn) {
  const SoundCase c = GetParam();
  GameRig rig;
  rig.game.SoundPresent = c.soundPresent;
  rig.game.SoundOn = c.soundOn;
  for (int slot : {2, 5}) {
    TWorm& w = rig.Place(slot, 100.0 * slot, 300, 0);
    w.Alive = false;
    w.Crashed = true;
    w.RoundScore = 1;
  }
  DrawWorm(rig.game.Worm(2), rig.game);
  DrawWorm(rig.game.Worm(5), rig.game);
  EXPECT_EQ(rig.sound.log, c.log);
  // Scored alike either way.
  EXPECT_EQ(rig.game.DeadCount, 2);
  EXPECT_EQ(rig.game.Worm(2).Total, 1);
  EXPECT_EQ(rig.game.Worm(5).Total, 1);
}

INSTANTIATE_TEST_SUITE_P(TrailDrawing, CrashSound,
                         ::testing::Values(SoundCase{true, true, "SRPSRP"},
                                           SoundCase{true, false, ""},
                                           SoundCase{false, true, ""}, SoundCase{false, false, ""}));

}  // namespace
}  // namespace vlnovec
