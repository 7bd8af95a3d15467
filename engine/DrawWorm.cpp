#include "engine/DrawWorm.h"

#include <cstdint>

#include "engine/GameState.h"
#include "engine/Rounding.h"

namespace vlnovec {

void DrawWorm(int slot, TGameState& state, TTickEvents& events) {
  TWorm& worm = state.Worms.at(std::size_t(slot - 1));
  // A worm that is out is stamped again where it stopped, every tick.
  if (!worm.Active) return;
  const int px = RoundHalfEven(worm.X);
  const int py = RoundHalfEven(worm.Y);
  const auto stamp = [&](bool crash) {
    events.Stamps.push_back({std::uint8_t(slot), crash, std::int16_t(px), std::int16_t(py)});
  };

  stamp(false);
  // Pen and brush of the collision map stay white from the round set-up.
  state.CollisionMap.Ellipse(px - kCollisionStampHalf, py - kCollisionStampHalf,
                             px + kCollisionStampHalf, py + kCollisionStampHalf);

  if (!worm.Crashed) return;
  // The crash mark is only a picture, no obstacle.
  stamp(true);
  ++state.DeadCount;
  worm.Total = worm.Total + worm.RoundScore;
  worm.Crashed = false;
  events.Out.push_back({slot, worm.RoundScore});
}

}  // namespace vlnovec
