#pragma once

#include "engine/Surface.h"

namespace vlnovec {

// The game window as the rules see it.
class IGameWindow {
 public:
  virtual ~IGameWindow() = default;
  // Reloads the background picture into the off-screen copy, wiping all trails.
  virtual void LoadBackBuffer() = 0;
  // Asks for the whole window to be repainted from the off-screen copy.
  virtual void InvalidateAll() = 0;
  virtual ISurface& WindowCanvas() = 0;
  virtual ISurface& BackBufferCanvas() = 0;
};

// The crash sound's player. Play returns at once.
class ICrashSound {
 public:
  virtual ~ICrashSound() = default;
  virtual void Stop() = 0;
  virtual void Rewind() = 0;
  virtual void Play() = 0;
};

}  // namespace vlnovec
