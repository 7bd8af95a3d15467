#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "net/SharedGame.h"

namespace vlnovec {

class ISurface;

// A network round's arena on this machine's screen. The stamps of settled
// ticks are kept in a picture of their own; those of ticks still predicted
// are drawn over it in the off-screen copy. When a correction changes the
// stamps of ticks already shown, only the boxes of the stamps undone and
// of those new are repainted: from the settled picture, with the predicted
// stamps over them again in their order.
class SharedPicture {
 public:
  // The round's bare arena is in `back` now.
  void StartRound(const QImage& back);
  // Brings `back` to the stamps now, of which those of ticks up to
  // `settled` are final, and asks `window` to repaint what changed (it only
  // gathers boxes). Returns the crash marks of worms the screen shows going
  // out now: not those a correction only drew again or moved.
  std::vector<TStamp> Update(const std::vector<net::TickStamp>& stamps, std::uint32_t settled,
                                 QImage& back, ISurface& window);

 private:
  QImage settledPicture_;
  std::size_t settledCount_ = 0;       // the stamps of settled ticks, first in the log
  std::vector<net::TickStamp> shown_;  // drawn over them
  std::vector<std::uint8_t> mask_;     // the boxes being repainted, a byte a pixel
};

}  // namespace vlnovec
