#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/MatchLimits.h"
#include "engine/RoundOutcome.h"
#include "engine/SlotDefaults.h"
#include "net/NetConstants.h"
#include "net/Rollback.h"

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
  std::uint8_t RoundCount = kMinRoundCount;  // up to kMaxRoundCount
  std::uint8_t Speed = kNormalSpeedPosition;  // the speed track bar's position, below kSpeedPositions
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

// Host to guests: a match starts with this table. Every machine runs the
// match itself, so it gets what the host drew for its slots too.
struct MatchStart {
  Table Now;
  std::array<std::uint8_t, kSlotCount> ProbeLength{};
  double SpeedFactor = 1.0;
};

// Host to guests: a round starts from this seed with these slots (bit
// slot - 1; the slots of guests gone are off); the arena is bare again.
struct RoundStart {
  std::uint8_t RoundNo = 1;
  std::uint8_t RoundCount = 1;
  std::uint32_t Seed = 0;
  std::uint8_t Playing = 0;
};

// A worm put out by the host at a tick (its guest left).
struct SlotOut {
  std::uint8_t Slot = 1;
  std::uint32_t Tick = 0;
  friend bool operator==(const SlotOut&, const SlotOut&) = default;
};

// Host to a guest, unreliable and sent again and again: the turns of every
// slot as the host knows them, from the tick after the guest's last
// acknowledgement on. Ticks count from 1 in each round.
struct Frames {
  std::uint8_t RoundNo = 1;
  std::uint32_t HostTick = 0;  // the host's last tick run
  std::uint32_t After = 0;     // the guest's acknowledgement these changes follow
  std::array<std::uint32_t, kSlotCount> Known{};  // each slot's turns known through
  std::vector<TurnChange> Changes;                // in tick order, ticks after After
  std::vector<SlotOut> Outs;
  std::uint32_t AbandonAt = 0;  // the tick the host broke the round off at, 0 for none
  std::int16_t Lag = 0;  // the least host tick minus guest tick on arrival, lately
  std::uint32_t CheckTick = 0;  // a confirmed tick, 0 for none
  std::uint32_t Check = 0;      // the host's state after it
};

// Guest to host, unreliable and sent again and again: its persons' turns
// after what the host acknowledged; Slot is the index among its players.
struct Turns {
  std::uint8_t RoundNo = 1;
  std::uint32_t Tick = 0;   // the guest's last tick run: its turns known through
  std::uint32_t After = 0;  // the host's acknowledgement these changes follow
  std::uint32_t Ack = 0;    // every slot's turns known here through this tick
  std::vector<TurnChange> Changes;
};

// Host to guests: the round is over; the standings as the host's results
// dialog shows them.
struct RoundEnd {
  std::uint32_t LastTick = 0;
  TRoundOutcome Outcome;
};

// Host to guests: the host went back to its setup dialog.
struct BackToMenu {};

// Guest to host: its state went another way than the host's; it asks for
// the host's. Once a round; the host only reads its own state for it.
struct RepairAsk {
  std::uint8_t RoundNo = 1;
};

// Host to a guest that asked: a part of its settled state (a Snapshot's
// bytes), in order.
struct RepairPart {
  std::uint8_t RoundNo = 1;
  std::uint16_t Index = 0;
  std::uint16_t Count = 1;
  std::vector<std::uint8_t> Bytes;
};

using Message = std::variant<Hello, Join, Welcome, Refuse, Lobby, MatchStart, RoundStart, Frames,
                             RoundEnd, BackToMenu, Turns, RepairAsk, RepairPart>;

}  // namespace vlnovec::net
