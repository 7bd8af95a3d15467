/*
 * Turns network messages into bytes and back. Encode writes a type byte and lets Writer add the
 * fields; Decode picks a reader by that byte, and the reader takes the fields in the order Writer
 * put them, so a change to one side needs the same change to the other. The readers also check
 * ranges, order and duplicates, and a message with one bad value is refused whole. PeekVersion
 * reads just the front that Hello and Join have in common.
 */
#include "net/MessageCodec.h"

#include <algorithm>

#include <bit>
#include <cmath>

#include "engine/MatchLimits.h"
#include "net/Bytes.h"
#include "net/PeerName.h"

namespace vlnovec::net {

namespace {

constexpr std::size_t kMaxVersionBytes = 32;
constexpr std::size_t kMaxNameBytes = 4 * kNameLength;
// Every slot scores at most one worm count a round.
constexpr std::int32_t kMaxTotal = kMaxRoundCount * kSlotCount;
// What the probes' reach can be.
constexpr int kProbeLengthLow = 32;
constexpr int kProbeLengthHigh = 63;
// The largest value two bits hold: ReadChanges takes turns from 0 to 3 and refuses 4 and up.
constexpr int kTurnBits = 3;

// The message's type byte: its place in the variant, from 1.
template <typename T, std::size_t I = 0>
constexpr std::uint8_t TypeOf() {
  // Tries the alternatives one after another; a type that is not in the variant runs past its end
  // and does not compile. Reordering the variant renumbers the messages on the wire.
  if constexpr (std::is_same_v<std::variant_alternative_t<I, Message>, T>)
    return std::uint8_t(I + 1);
  else
    return TypeOf<T, I + 1>();
}

bool IsSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }
bool InRange(int v, int low, int high) { return v >= low && v <= high; }

// Flags in one byte; a byte with any other bit set is not ours.
std::uint8_t Flags(bool a, bool b = false, bool c = false) {
  return std::uint8_t((a ? 1 : 0) | (b ? 2 : 0) | (c ? 4 : 0));
}
// count is how many flags the message uses. With count 1, byte 1 passes, while byte 2 leaves 2 >>
// 1 = 1 and gives false. out is filled in either way, so the result has to be checked.
bool ReadFlags(ByteReader& in, int count, std::array<bool, 3>& out) {
  const std::uint8_t byte = in.U8();
  for (int i = 0; i < 3; ++i) out[std::size_t(i)] = (byte >> i) & 1;
  return (byte >> count) == 0;
}

// Names are cleaned on the way out and again on the way in, so what a reader hands on does not
// depend on the sender having done it.
void WriteName(ByteWriter& out, const std::string& name) { out.Text(CleanName(name)); }
std::string ReadName(ByteReader& in) { return CleanName(in.Text(kMaxNameBytes)); }

void WriteTable(ByteWriter& out, const Table& table) {
  out.U8(table.RoundCount);
  out.U8(table.Speed);
  for (const RosterSlot& slot : table.Slots) {
    out.U8(Flags(slot.Active, slot.Human, slot.Remote));
    WriteName(out, slot.Name);
    out.U8(slot.Machine);
  }
  WriteName(out, table.HostName);
  for (const std::uint16_t ms : table.RoundTripMs) out.U16(ms);
}

bool ReadTable(ByteReader& in, Table& table) {
  table.RoundCount = in.U8();
  table.Speed = in.U8();
  bool ok = InRange(table.RoundCount, kMinRoundCount, kMaxRoundCount) && table.Speed < kSpeedPositions;
  for (RosterSlot& slot : table.Slots) {
    std::array<bool, 3> f{};
    // The read stands left of && so that it happens even when ok is already false. The other way
    // round its byte would stay unread and the fields after it would be taken one byte off.
    ok = ReadFlags(in, 3, f) && ok;
    slot.Active = f[0];
    slot.Human = f[1];
    slot.Remote = f[2];
    slot.Name = ReadName(in);
    slot.Machine = in.U8();
    // A guest's player sits on a guest's machine, the host's on the host's.
    ok = ok && (slot.Remote ? InRange(slot.Machine, 1, kMaxGuests) : slot.Machine == 0);
  }
  table.HostName = ReadName(in);
  for (std::uint16_t& ms : table.RoundTripMs) ms = in.U16();
  return ok && table.RoundTripMs[0] == 0;
}

void WriteChanges(ByteWriter& out, const std::vector<TurnChange>& changes) {
  out.U8(std::uint8_t(changes.size()));
  for (const TurnChange& c : changes) {
    out.U32(c.Tick);
    // The slot goes in the low four bits, the turns in the high ones: slot 3 with turns 2 is 3 |
    // 32 = 35.
    out.U8(std::uint8_t(c.Slot | (c.Turns << 4)));
  }
}

// Changes in tick order, each after `after`, of slots (or players) from
// `first` to `first + kSlotCount - 1`.
bool ReadChanges(ByteReader& in, std::uint32_t after, int first, std::vector<TurnChange>& changes) {
  // Checked before the loop, so an excessive count adds no changes. When a later entry fails, the
  // earlier ones stay in the vector and the reader stops midway: the caller has to give up the
  // whole message.
  const int count = in.U8();
  if (count > int(kMaxTurnChanges)) return false;
  std::uint32_t last = after;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t tick = in.U32();
    const std::uint8_t byte = in.U8();
    const int who = byte & 0x0F;
    const int turns = byte >> 4;
    // Two changes may share a tick, as two slots can turn at once. With after = 10, ticks 11, 11,
    // 14 pass; a first tick of 10 fails, and so does 12 following 14.
    if (tick <= after || tick < last || !InRange(who, first, first + kSlotCount - 1) || turns > kTurnBits)
      return false;
    last = tick;
    changes.push_back({tick, std::uint8_t(who), std::uint8_t(turns)});
  }
  return true;
}

// std::visit picks the overload by the message's type, so a new alternative in the variant needs
// one here to compile. The type byte is already written when these run.
struct Writer {
  ByteWriter& out;

  // Tag, protocol and version come first, in this order, in Join as well: PeekVersion relies on it
  // for both.
  void operator()(const Hello& m) {
    out.Raw(kGameTag);
    out.U16(m.Protocol);
    out.Text(m.Version);
    out.U8(Flags(m.PasswordRequired));
    out.Raw(m.Nonce);
  }
  void operator()(const Join& m) {
    out.Raw(kGameTag);
    out.U16(m.Protocol);
    out.Text(m.Version);
    out.Raw(m.Answer);
    out.U8(std::uint8_t(m.Players.size()));
    for (const JoinPlayer& p : m.Players) {
      out.U8(Flags(p.Human));
      WriteName(out, p.Name);
    }
  }
  void operator()(const Welcome& m) {
    out.U8(std::uint8_t(m.Slots.size()));
    for (const std::uint8_t slot : m.Slots) out.U8(slot);
  }
  void operator()(const Refuse& m) {
    out.U8(std::uint8_t(m.Reason));
    out.U8(m.FreeSlots);
    out.Text(m.Version);
  }
  void operator()(const Lobby& m) { WriteTable(out, m.Now); }
  void operator()(const MatchStart& m) {
    WriteTable(out, m.Now);
    for (const std::uint8_t length : m.ProbeLength) out.U8(length);
    // The factor travels as its exact bits, low half first, so both ends compute with the same
    // double and no rounding creeps in.
    const auto bits = std::bit_cast<std::uint64_t>(m.SpeedFactor);
    out.U32(std::uint32_t(bits));
    out.U32(std::uint32_t(bits >> 32));
  }
  void operator()(const RoundStart& m) {
    out.U8(m.RoundNo);
    out.U8(m.RoundCount);
    out.U32(m.Seed);
    out.U8(m.Playing);
  }
  void operator()(const Frames& m) {
    out.U8(m.RoundNo);
    out.U32(m.HostTick);
    out.U32(m.After);
    // Near the host's tick: as the difference.
    for (const std::uint32_t known : m.Known) out.I16(std::int16_t(std::int64_t(known) - m.HostTick));
    WriteChanges(out, m.Changes);
    out.I16(m.Lag);
    // What most messages do not carry: outs, a break-off, a checksum.
    out.U8(Flags(!m.Outs.empty(), m.AbandonAt != 0, m.CheckTick != 0));
    if (!m.Outs.empty()) {
      out.U8(std::uint8_t(m.Outs.size()));
      for (const SlotOut& o : m.Outs) {
        out.U8(o.Slot);
        out.U32(o.Tick);
      }
    }
    if (m.AbandonAt != 0) out.U32(m.AbandonAt);
    if (m.CheckTick != 0) {
      out.U32(m.CheckTick);
      out.U32(m.Check);
    }
  }
  void operator()(const Turns& m) {
    out.U8(m.RoundNo);
    out.U32(m.Tick);
    out.U32(m.After);
    out.U32(m.Ack);
    WriteChanges(out, m.Changes);
  }
  void operator()(const RoundEnd& m) {
    const TRoundOutcome& o = m.Outcome;
    out.U32(m.LastTick);
    out.U8(std::uint8_t(o.RoundNo));
    out.U8(std::uint8_t(o.RoundCount));
    out.U8(std::uint8_t(o.WormCount));
    for (const std::uint8_t slot : o.Ranking) out.U8(slot);
    for (const TSlotScore& s : o.Scores) {
      out.U8(Flags(s.Active));
      out.I32(s.Total);
      out.I32(s.RoundScore);
    }
  }
  // No fields: the type byte is the whole message.
  void operator()(const BackToMenu&) {}
  void operator()(const RepairAsk& m) { out.U8(m.RoundNo); }
  void operator()(const RepairPart& m) {
    out.U8(m.RoundNo);
    out.U16(m.Index);
    out.U16(m.Count);
    out.U16(std::uint16_t(m.Bytes.size()));
    out.Raw(m.Bytes);
  }
};

bool ReadTag(ByteReader& in) {
  std::array<std::uint8_t, kGameTag.size()> tag{};
  return in.Raw(tag) && tag == kGameTag;
}

std::optional<Message> ReadHello(ByteReader& in) {
  Hello m;
  bool ok = ReadTag(in);
  m.Protocol = in.U16();
  m.Version = in.Text(kMaxVersionBytes);
  std::array<bool, 3> f{};
  ok = ReadFlags(in, 1, f) && ok;
  m.PasswordRequired = f[0];
  ok = in.Raw(m.Nonce) && ok;
  if (!ok) return std::nullopt;
  return m;
}

std::optional<Message> ReadJoin(ByteReader& in) {
  Join m;
  bool ok = ReadTag(in);
  m.Protocol = in.U16();
  m.Version = in.Text(kMaxVersionBytes);
  ok = in.Raw(m.Answer) && ok;
  const int count = in.U8();
  ok = ok && InRange(count, 1, kSlotCount);
  // A bad count has cleared ok by now, so the loop does not run and no player is added for it.
  for (int i = 0; ok && i < count; ++i) {
    std::array<bool, 3> f{};
    ok = ReadFlags(in, 1, f);
    m.Players.push_back({ReadName(in), f[0]});
  }
  if (!ok) return std::nullopt;
  return m;
}

std::optional<Message> ReadWelcome(ByteReader& in) {
  Welcome m;
  const int count = in.U8();
  if (!InRange(count, 1, kSlotCount)) return std::nullopt;
  for (int i = 0; i < count; ++i) {
    const std::uint8_t slot = in.U8();
    // A slot given twice is refused: 1 followed by 1 ends at the second.
    if (!IsSlot(slot) || std::find(m.Slots.begin(), m.Slots.end(), slot) != m.Slots.end())
      return std::nullopt;
    m.Slots.push_back(slot);
  }
  return m;
}

std::optional<Message> ReadRefuse(ByteReader& in) {
  Refuse m;
  const int reason = in.U8();
  m.FreeSlots = in.U8();
  m.Version = in.Text(kMaxVersionBytes);
  // The reason is checked as a number before it becomes a RefuseReason. A fifth reason would be
  // refused here until the bound is raised.
  if (!InRange(reason, 1, 4) || m.FreeSlots > kSlotCount) return std::nullopt;
  m.Reason = RefuseReason(reason);
  return m;
}

std::optional<Message> ReadMatchStart(ByteReader& in) {
  MatchStart m;
  bool ok = ReadTable(in, m.Now);
  for (std::uint8_t& length : m.ProbeLength) {
    length = in.U8();
    ok = ok && InRange(length, kProbeLengthLow, kProbeLengthHigh);
  }
  const std::uint64_t low = in.U32();
  const std::uint64_t high = in.U32();
  m.SpeedFactor = std::bit_cast<double>(low | (high << 32));
  // kSpeedFactors is taken to run from the largest factor to the smallest, so back() is the lower
  // bound and front() the upper. A value between two entries passes; infinities and NaN do not.
  ok = ok && std::isfinite(m.SpeedFactor) && m.SpeedFactor >= kSpeedFactors.back() && m.SpeedFactor <= kSpeedFactors.front();
  if (!ok) return std::nullopt;
  return m;
}

std::optional<Message> ReadFrames(ByteReader& in) {
  Frames m;
  m.RoundNo = in.U8();
  m.HostTick = in.U32();
  m.After = in.U32();
  bool ok = InRange(m.RoundNo, 1, kMaxRoundCount);
  for (std::uint32_t& known : m.Known) {
    // Worked out in 64 bits so that a sum below zero shows instead of wrapping: host tick 1000
    // with -3 gives 997, but host tick 2 with -5 gives -3 and is refused.
    const std::int64_t tick = std::int64_t(m.HostTick) + in.I16();
    ok = ok && tick >= 0 && tick <= UINT32_MAX;
    known = std::uint32_t(tick);
  }
  ok = ReadChanges(in, m.After, 1, m.Changes) && ok;
  // A change may not lie beyond the tick through which its slot is known: known through 50, a
  // change at 51 is refused. Known has to be read first for this. Slots count from 1 and the array
  // from 0; ReadChanges stores no slot outside 1 to kSlotCount, so the index fits even when it
  // returned false.
  for (const TurnChange& c : m.Changes) ok = ok && c.Tick <= m.Known[std::size_t(c.Slot - 1)];
  m.Lag = in.I16();
  // The flags in Writer's order: outs, break-off, checksum. Writer leaves out an empty list and a
  // tick of 0, so a part that is flagged but empty or 0 is refused below.
  std::array<bool, 3> carries{};
  ok = ReadFlags(in, 3, carries) && ok;
  if (carries[0]) {
    const int outs = in.U8();
    ok = ok && InRange(outs, 1, kSlotCount);
    for (int i = 0; ok && i < outs; ++i) {
      m.Outs.push_back({in.U8(), in.U32()});
      ok = IsSlot(m.Outs.back().Slot) && m.Outs.back().Tick > 0;
    }
  }
  if (carries[1]) {
    m.AbandonAt = in.U32();
    ok = ok && m.AbandonAt != 0;
  }
  if (carries[2]) {
    m.CheckTick = in.U32();
    m.Check = in.U32();
    ok = ok && m.CheckTick != 0;
  }
  if (!ok) return std::nullopt;
  return m;
}

std::optional<Message> ReadTurns(ByteReader& in) {
  Turns m;
  m.RoundNo = in.U8();
  m.Tick = in.U32();
  m.After = in.U32();
  m.Ack = in.U32();
  // Changes here name the guest's players, counted from 0, not slots. They must lie after After
  // and no later than Tick: with 40 and 45, ticks 41 to 45 pass.
  bool ok = InRange(m.RoundNo, 1, kMaxRoundCount) && m.After <= m.Tick && ReadChanges(in, m.After, 0, m.Changes);
  for (const TurnChange& c : m.Changes) ok = ok && c.Tick <= m.Tick;
  if (!ok) return std::nullopt;
  return m;
}

std::optional<Message> ReadRoundEnd(ByteReader& in) {
  RoundEnd m;
  TRoundOutcome& o = m.Outcome;
  m.LastTick = in.U32();
  o.RoundNo = in.U8();
  o.RoundCount = in.U8();
  o.WormCount = in.U8();
  // The round count is checked first, as it is the upper bound for the round number.
  bool ok = InRange(o.RoundCount, kMinRoundCount, kMaxRoundCount) && InRange(o.RoundNo, 1, o.RoundCount) &&
            o.WormCount <= kSlotCount;
  for (std::uint8_t& slot : o.Ranking) slot = in.U8();
  ok = ok && RanksEverySlotOnce(o);
  for (TSlotScore& s : o.Scores) {
    std::array<bool, 3> f{};
    ok = ReadFlags(in, 1, f) && ok;
    s.Active = f[0];
    s.Total = in.I32();
    s.RoundScore = in.I32();
    ok = ok && InRange(s.Total, 0, kMaxTotal) && InRange(s.RoundScore, 0, kSlotCount);
  }
  if (!ok) return std::nullopt;
  return m;
}

}  // namespace

// Checks no ranges itself: a value outside them is refused only by Decode at the other end.
std::vector<std::uint8_t> Encode(const Message& message) {
  ByteWriter out;
  out.U8(std::uint8_t(message.index() + 1));
  std::visit(Writer{out}, message);
  return out.Take();
}

std::optional<Message> Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > kMaxMessageSize) return std::nullopt;
  ByteReader in(bytes.subspan(1));
  std::optional<Message> m;
  switch (bytes[0]) {
    case TypeOf<Hello>():
      m = ReadHello(in);
      break;
    case TypeOf<Join>():
      m = ReadJoin(in);
      break;
    case TypeOf<Welcome>():
      m = ReadWelcome(in);
      break;
    case TypeOf<Refuse>():
      m = ReadRefuse(in);
      break;
    case TypeOf<Lobby>(): {
      Lobby lobby;
      if (ReadTable(in, lobby.Now)) m = lobby;
      break;
    }
    case TypeOf<MatchStart>():
      m = ReadMatchStart(in);
      break;
    case TypeOf<RoundStart>(): {
      // Braces evaluate from left to right, so the fields are read in the order they were written.
      // Function-call parentheses would leave that order open.
      RoundStart r{in.U8(), in.U8(), in.U32(), in.U8()};
      // Playing has one bit a slot; a bit above the last slot's refuses the message.
      if (InRange(r.RoundCount, kMinRoundCount, kMaxRoundCount) && InRange(r.RoundNo, 1, r.RoundCount) &&
          r.Playing < (1 << kSlotCount))
        m = r;
      break;
    }
    case TypeOf<Frames>():
      m = ReadFrames(in);
      break;
    case TypeOf<RoundEnd>():
      m = ReadRoundEnd(in);
      break;
    case TypeOf<BackToMenu>():
      m = BackToMenu{};
      break;
    case TypeOf<Turns>():
      m = ReadTurns(in);
      break;
    case TypeOf<RepairAsk>(): {
      const RepairAsk ask{in.U8()};
      if (InRange(ask.RoundNo, 1, kMaxRoundCount)) m = ask;
      break;
    }
    case TypeOf<RepairPart>(): {
      RepairPart part{in.U8(), in.U16(), in.U16(), {}};
      const std::size_t size = in.U16();
      // Index must be below Count, which also rules out a Count of 0. The size is checked before
      // the resize, so the sender's number cannot make the buffer larger than one part.
      if (!InRange(part.RoundNo, 1, kMaxRoundCount) || part.Index >= part.Count || size > kRepairPartBytes) break;
      part.Bytes.resize(size);
      if (in.Raw(part.Bytes)) m = part;
      break;
    }
    default:
      break;
  }
  // The readers do not test after each number whether it was really there; the message counts only
  // if the reader also ends cleanly here.
  if (!m || !in.AtCleanEnd()) return std::nullopt;
  return m;
}

// Stops after the version, so it can still answer for a Hello or Join whose later fields Decode
// refuses. That is why it asks for Ok and not for a clean end: bytes normally remain.
std::optional<PeerVersion> PeekVersion(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > kMaxMessageSize) return std::nullopt;
  if (bytes[0] != TypeOf<Hello>() && bytes[0] != TypeOf<Join>()) return std::nullopt;
  ByteReader in(bytes.subspan(1));
  if (!ReadTag(in)) return std::nullopt;
  PeerVersion version{in.U16(), in.Text(kMaxVersionBytes)};
  if (!in.Ok()) return std::nullopt;
  return version;
}

}  // namespace vlnovec::net
