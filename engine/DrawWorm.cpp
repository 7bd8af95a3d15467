#include "engine/DrawWorm.h"

#include "engine/GameSeams.h"
#include "engine/Rounding.h"
#include "engine/TGame.h"

namespace vlnovec {

namespace {
void Box(ISurface& surface, int px, int py, int half) {
  surface.Ellipse(px - half, py - half, px + half, py + half);
}
}  // namespace

void DrawWorm(TWorm& worm, TGame& game) {
  // A worm that is out is stamped again where it stopped, every tick.
  if (!worm.Active) return;
  const int px = RoundHalfEven(worm.X);
  const int py = RoundHalfEven(worm.Y);

  ISurface& window = game.Window.WindowCanvas();
  ISurface& back = game.Window.BackBufferCanvas();
  window.SetBrushColor(worm.FillColor);
  window.SetPenColor(worm.Color);
  back.SetBrushColor(worm.FillColor);
  back.SetPenColor(worm.Color);

  Box(window, px, py, kHeadStampHalf);
  Box(back, px, py, kHeadStampHalf);
  // Pen and brush of the collision map stay white from the round set-up.
  Box(game.CollisionMap, px, py, kCollisionStampHalf);

  if (!worm.Crashed) return;
  // The crash mark is only a picture, no obstacle.
  Box(window, px, py, kCrashMarkHalf);
  Box(back, px, py, kCrashMarkHalf);

  ++game.DeadCount;
  worm.Total = worm.Total + worm.RoundScore;
  worm.Crashed = false;

  if (game.SoundPresent && game.SoundOn) {
    game.CrashSound.Stop();
    game.CrashSound.Rewind();
    game.CrashSound.Play();
  }
}

}  // namespace vlnovec
