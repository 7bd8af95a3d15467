#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "net/Messages.h"

namespace vlnovec::net {

// The bytes of a message on the wire: a type byte, then its fields.
std::vector<std::uint8_t> Encode(const Message& message);

// The message these bytes hold, or nothing when they are not exactly one
// well-formed message with values in range: too short, too long, an unknown
// type, a slot or a count out of range. Names come out cleaned.
std::optional<Message> Decode(std::span<const std::uint8_t> bytes);

// The protocol and game version at the front of a Hello or a Join, read
// even when the rest is beyond us: a peer of another version is told so
// instead of being taken for a broken one.
struct PeerVersion {
  std::uint16_t Protocol = 0;
  std::string Version;
};
std::optional<PeerVersion> PeekVersion(std::span<const std::uint8_t> bytes);

}  // namespace vlnovec::net
