// Trail stamps, crash marks, scoring, their drawing and the crash sound.
#include <gtest/gtest.h>

#include "engine/DrawWorm.h"
#include "support/GameRig.h"

namespace vlnovec {
namespace {

using testing::EllipseCall;
using testing::GameRig;

// Runs the drawing rules for one slot and hands back what they reported. The events start empty on
// each call, so a test sees what this one draw added and nothing from earlier draws.
TTickEvents Draw(GameRig& rig, int slot) {
  TTickEvents events;
  rig.Edit([&](TGameState& s) { DrawWorm(slot, s, events); });
  return events;
}

TEST(TrailDrawing, StampsTheHeadAndAWiderDotInTheCollisionMap) {
  GameRig rig;
  rig.Place(3, 100.4, 200.6, 0);  // pixel (100, 201)
  const TTickEvents events = Draw(rig, 3);
  EXPECT_EQ(events.Stamps, (std::vector<TStamp>{{3, false, 100, 201}}));
  EXPECT_TRUE(events.Out.empty());

  // The expected map is painted from scratch with a box 3 pixels either side of (100, 201), so 97
  // to 103 and 198 to 204. Comparing whole maps also catches a stray pixel elsewhere.
  CollisionBitmap expected;
  expected.SetPenColor(clWhite);
  expected.SetBrushColor(clWhite);
  expected.Ellipse(97, 198, 103, 204);
  EXPECT_TRUE(rig.game.State().CollisionMap == expected);
  EXPECT_EQ(rig.game.State().DeadCount, 0);
  // Nothing is drawn on screen by the rules themselves.
  EXPECT_TRUE(rig.window.window.calls.empty());
  EXPECT_TRUE(rig.window.backBuffer.calls.empty());
}

TEST(TrailDrawing, ACrashGetsItsMarkAndIsScoredOnce) {
  GameRig rig;
  // Two worms count as out already, so a count of 3 afterwards shows that the crash added exactly
  // one.
  rig.Edit([](TGameState& s) { s.DeadCount = 2; });
  rig.Place(4, 300, 300, 0);
  rig.EditWorm(4, [](TWorm& w) {
    w.Alive = false;
    w.Crashed = true;
    w.RoundScore = 2;
    w.Total = 10;
  });
  // Taken before the draw but read after it: the checks below rely on the worm keeping its place
  // in the state while Edit changes it.
  const TWorm& w = rig.game.Worm(4);
  const TTickEvents events = Draw(rig, 4);
  EXPECT_EQ(events.Stamps, (std::vector<TStamp>{{4, false, 300, 300}, {4, true, 300, 300}}));
  // The score is the RoundScore the worm brought along, here 2, and it goes onto the total: 10 + 2
  // = 12.
  EXPECT_EQ(events.Out, (std::vector<TScored>{{4, 2}}));
  EXPECT_EQ(rig.game.State().DeadCount, 3);
  EXPECT_EQ(w.Total, 12);
  // Clearing the flag is what keeps the later draw from scoring the same crash again.
  EXPECT_FALSE(w.Crashed);
  // The crash mark is no obstacle: only the 6-pixel stamp is in the map.
  EXPECT_EQ(rig.game.State().CollisionMap.Pixel(296, 300), clBlack);
  // The stamp's box runs from 297 up to but not including 303. A crash mark, 4 pixels either side,
  // would have whitened both 296 and 303.
  EXPECT_EQ(rig.game.State().CollisionMap.Pixel(303, 300), clBlack);
  EXPECT_EQ(rig.game.State().CollisionMap.Pixel(297, 300), clWhite);

  // Later ticks stamp the head again where it stopped, without scoring.
  const TTickEvents later = Draw(rig, 4);
  EXPECT_EQ(later.Stamps, (std::vector<TStamp>{{4, false, 300, 300}}));
  EXPECT_TRUE(later.Out.empty());
  EXPECT_EQ(rig.game.State().DeadCount, 3);
  EXPECT_EQ(w.Total, 12);
}

// Rounding halves upwards would give 103 for 102.5; half to even gives 102, while 103.5 goes up to
// 104. The last case shows that values just off a half go to the nearest pixel.
TEST(TrailDrawing, PositionsRoundHalvesToEven) {
  const struct {
    double x, y;
    int px, py;
  } cases[] = {{102.5, 103.5, 102, 104}, {103.5, 102.5, 104, 102}, {12.5, 13.5, 12, 14},
               {99.49, 99.51, 99, 100}};
  for (const auto& c : cases) {
    GameRig rig;
    rig.Place(1, c.x, c.y, 0);
    const TTickEvents events = Draw(rig, 1);
    ASSERT_EQ(events.Stamps.size(), 1u);
    EXPECT_EQ(events.Stamps[0].X, c.px) << c.x;
    EXPECT_EQ(events.Stamps[0].Y, c.py) << c.y;
  }
}

TEST(TrailDrawing, ASlotThatIsOffDrawsNothing) {
  GameRig rig;
  rig.Place(5, 300, 300, 0);
  // Crashed and a score are set on purpose: only Active being false may hold back the stamp, the
  // mark and the scoring.
  rig.EditWorm(5, [](TWorm& w) {
    w.Active = false;
    w.Crashed = true;
    w.RoundScore = 1;
  });
  const TWorm& w = rig.game.Worm(5);
  const TTickEvents events = Draw(rig, 5);
  EXPECT_TRUE(events.Stamps.empty());
  EXPECT_TRUE(events.Out.empty());
  EXPECT_TRUE(rig.game.State().CollisionMap == CollisionBitmap{});
  EXPECT_EQ(rig.game.State().DeadCount, 0);
  EXPECT_EQ(w.Total, 0);
  // The flag is left standing, so the slot was skipped before its crash was handled.
  EXPECT_TRUE(w.Crashed);
}

TEST(TrailDrawing, StampsShowOnBothPicturesInTheSlotsColours) {
  GameRig rig;
  const TWorm& w = rig.game.Worm(4);
  // Hand-made stamps: Show draws from the list alone, without a tick. On screen the head reaches 2
  // pixels from its centre (298 to 302) and the crash mark 4 (296 to 304), so the visible trail is
  // narrower than the 6-pixel obstacle in the map.
  const std::vector<TStamp> stamps{{4, false, 300, 301}, {4, true, 300, 301}};
  rig.game.Show(stamps);
  const EllipseCall head{298, 299, 302, 303, w.Color, w.FillColor};
  const EllipseCall crash{296, 297, 304, 305, w.Color, w.FillColor};
  EXPECT_EQ(rig.window.window.calls, (std::vector<EllipseCall>{head, crash}));
  EXPECT_EQ(rig.window.backBuffer.calls, (std::vector<EllipseCall>{head, crash}));
}

// One combination of the two sound switches, with the log expected after two crashes: three
// letters for each crash, or nothing.
struct SoundCase {
  bool soundPresent;
  bool soundOn;
  const char* log;
};

class CrashSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(CrashSound, EachCrashShownStopsRewindsAndPlaysWhenPresentAndOn) {
  const SoundCase c = GetParam();
  GameRig rig;
  rig.game.SetSoundPresent(c.soundPresent);
  rig.game.SetSoundOn(c.soundOn);
  for (int slot : {2, 5}) {
    rig.Place(slot, 100.0 * slot, 300, 0);
    rig.EditWorm(slot, [](TWorm& w) {
      w.Alive = false;
      w.Crashed = true;
      w.RoundScore = 1;
    });
  }
  // Both worms report into the same events, so a single Show gets two crash marks and has to sound
  // twice.
  TTickEvents events;
  rig.Edit([&](TGameState& s) {
    DrawWorm(2, s, events);
    DrawWorm(5, s, events);
  });
  // The rules alone play nothing: a tick run again must stay silent.
  EXPECT_EQ(rig.sound.log, "");
  rig.game.Show(events.Stamps);
  EXPECT_EQ(rig.sound.log, c.log);
  // Scored alike either way.
  EXPECT_EQ(rig.game.State().DeadCount, 2);
  EXPECT_EQ(rig.game.Worm(2).Total, 1);
  EXPECT_EQ(rig.game.Worm(5).Total, 1);
}

INSTANTIATE_TEST_SUITE_P(TrailDrawing, CrashSound,
                         ::testing::Values(SoundCase{true, true, "SRPSRP"},
                                           SoundCase{true, false, ""},
                                           SoundCase{false, true, ""}, SoundCase{false, false, ""}));

}  // namespace
}  // namespace vlnovec
