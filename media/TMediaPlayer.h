#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vlnovec {

// One sound the game plays from its own data in memory. Play returns at once
// and the sound goes on by itself to its end; Stop keeps the position, Rewind
// goes back to the beginning, and Play on a sound that has ended starts it
// again. On a player that is not open every operation does nothing.
class TMediaPlayer {
 public:
  virtual ~TMediaPlayer() = default;

  // Opens on a copy of Data (the bytes of a sound file), stopped at the
  // beginning. On failure the player stays closed and ErrorText() says why.
  virtual bool Open(std::span<const std::uint8_t> Data) = 0;
  virtual void Stop() = 0;
  virtual void Rewind() = 0;
  virtual void Play() = 0;
  virtual void Close() = 0;

  virtual bool IsOpen() const = 0;
  const std::string& ErrorText() const { return error_; }

 protected:
  std::string error_;
};

}  // namespace vlnovec
