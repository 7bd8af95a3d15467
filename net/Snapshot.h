#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/CollisionBitmap.h"
#include "engine/GameState.h"
#include "net/SharedGame.h"

namespace vlnovec::net {

// The shared game's state after a tick, as a guest takes it over from the
// host when their checksums differ: the rules' state and the round's stamps
// with their ticks. The collision map does not travel: it is the arena's
// mask with a head's obstacle at every head stamp.
struct Snapshot {
  std::uint32_t Tick = 0;
  TGameState State;
  std::vector<TickStamp> Stamps;
};

std::vector<std::uint8_t> EncodeSnapshot(const Snapshot& snapshot);
// Nothing unless the bytes are exactly one snapshot with values in range.
// Names, colours and keys are not sent: they come from `slots`, the taker's
// own slots of the match.
std::optional<Snapshot> DecodeSnapshot(std::span<const std::uint8_t> bytes, const CollisionBitmap& mask,
                                       const std::vector<TWorm>& slots);

}  // namespace vlnovec::net
