#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/SlotDefaults.h"
#include "net/NetConstants.h"

namespace vlnovec::net {

using Challenge = std::array<std::uint8_t, kChallengeSize>;
using Proof = std::array<std::uint8_t, kProofSize>;

// Host to a guest that has just connected: who we are and what to prove.
struct Hello {
  std::uint16_t Protocol = kProtocolVersion;
  std::string Version;
  bool PasswordRequired = false;
  Challenge Nonce{};
};

struct JoinPlayer {
  std::string Name;
  bool Human = true;
  friend bool operator==(const JoinPlayer&, const JoinPlayer&) = default;
};

// Guest to host: the answer to Hello and the players it brings.
struct Join {
  std::uint16_t Protocol = kProtocolVersion;
  std::string Version;
  Proof Answer{};
  std::vector<JoinPlayer> Players;  // 1 to kSlotCount
};

// Host to guest: in, and the slots its players got, in the order sent.
struct Welcome {
  std::vector<std::uint8_t> Slots;
};

enum class RefuseReason : std::uint8_t {
  Version = 1,   // another version of the game or of the protocol
  Password = 2,  // missing or wrong
  Full = 3,      // more players than free slots
  Busy = 4,      // a match is being played
};

struct Refuse {
  RefuseReason Reason = RefuseReason::Full;
  std::uint8_t FreeSlots = 0;
  std::string Version;  // the host's, for the guest to name
};

struct RosterSlot {
  bool Active = false;
  bool Human = false;
  bool Remote = false;  // a guest's player
  std::string Name;
  std::uint8_t Machine = 0;  // 0 the host, else the guest's number (remote slots)
  friend bool operator==(const RosterSlot&, const RosterSlot&) = default;
};

// The host's table: its slots, the match settings it shows, and the machines
// that play.
struct Table {
  std::uint8_t RoundCount = 1;  // 1..99
  std::uint8_t Speed = 5;       // the speed track bar's position, 0..10
  std::array<RosterSlot, kSlotCount> Slots{};
  std::string HostName;  // the host machine's name, as its local network entry gives it
  // Each guest's round trip to the host as the host measures it, by number
  // (index 0, the host itself, stays 0).
  std::array<std::uint16_t, kMaxGuests + 1> RoundTripMs{};
  friend bool operator==(const Table&, const Table&) = default;
};

// Host to guests: the table changed while nobody plays.
struct Lobby {
  Table Now;
};

// Host to guests: a match starts with this table.
struct MatchStart {
  Table Now;
};

// Host to guests: a round starts; the arena is bare again.
struct RoundStart {
  std::uint8_t RoundNo = 1;
  std::uint8_t RoundCount = 1;
};

// One dot a tick drew: a head's stamp, or the crash mark of a worm that went
// out, around the pixel (X, Y) in the slot's colours.
struct Stamp {
  std::uint8_t Slot = 1;
  bool Crash = false;
  std::int16_t X = 0;
  std::int16_t Y = 0;
  friend bool operator==(const Stamp&, const Stamp&) = default;
};

// Host to guests: what one tick drew, in the order it drew it.
struct Tick {
  std::uint32_t Number = 0;  // counted from 1 in each round
  std::int32_t Delay = 0;    // the pace after this tick, ms
  std::vector<Stamp> Stamps;
};

struct SlotScore {
  bool Active = false;
  std::int32_t Total = 0;
  std::int32_t RoundScore = 0;
  friend bool operator==(const SlotScore&, const SlotScore&) = default;
};

// Host to guests: the round is over; the standings as the host's results
// dialog shows them.
struct RoundEnd {
  std::uint8_t RoundNo = 1;
  std::uint8_t RoundCount = 1;
  std::uint8_t WormCount = 0;
  std::array<std::uint8_t, kSlotCount> Ranking{};  // slots, best first
  std::array<SlotScore, kSlotCount> Scores{};
};

// Host to guests: the host went back to its setup dialog.
struct BackToMenu {};

// Guest to host: one of its players' turn keys changed.
struct Input {
  std::uint8_t Player = 0;  // index into the players it joined with
  bool Left = false;
  bool Right = false;
};

using Message = std::variant<Hello, Join, Welcome, Refuse, Lobby, MatchStart, RoundStart, Tick,
                             RoundEnd, BackToMenu, Input>;

}  // namespace vlnovec::net
