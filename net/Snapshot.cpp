/*
 * Turns a game state and the stamps of its round into bytes and back. Encoder and decoder walk the
 * same fields in the same order with no tags between them, so a change to one needs the same
 * change in the other. The decoder fills a new Snapshot while gathering its range checks in one
 * flag, and returns it only if that flag holds and the input ends cleanly. Only then is the
 * collision map redrawn from the mask and the stamps.
 */
#include "net/Snapshot.h"

#include <bit>
#include <cmath>
#include <string>

#include "engine/Arena.h"
#include "engine/DrawWorm.h"
#include "engine/MatchLimits.h"
#include "net/Bytes.h"

namespace vlnovec::net {

namespace {

// No round comes near these.
constexpr std::uint32_t kMostStamps = 4'000'000;
constexpr std::uint32_t kMostGeneratorText = 16 * 1024;
constexpr int kCoordinateMargin = 16;

void Double(ByteWriter& out, double value) {
  // The bit pattern travels, low half first, so the value comes back exactly: 1.0, or
  // 0x3FF0000000000000, goes out as 0 and then 0x3FF00000.
  const auto bits = std::bit_cast<std::uint64_t>(value);
  out.U32(std::uint32_t(bits));
  out.U32(std::uint32_t(bits >> 32));
}

double ReadDouble(ByteReader& in) {
  const std::uint64_t low = in.U32();
  const std::uint64_t high = in.U32();
  return std::bit_cast<double>(low | (high << 32));
}

// The first flag is bit 0, the last bit 2: true, false, true gives 5. Nothing above 7 can result,
// hence the decoder's tests against 8.
std::uint8_t Bits(bool a, bool b, bool c) { return std::uint8_t((a ? 1 : 0) | (b ? 2 : 0) | (c ? 4 : 0)); }

}  // namespace

std::vector<std::uint8_t> EncodeSnapshot(const Snapshot& snapshot) {
  const TGameState& s = snapshot.State;
  ByteWriter out;
  out.U32(snapshot.Tick);
  out.I32(s.Delay);
  out.U8(Bits(s.RoundRunning, false, false));
  out.U8(std::uint8_t(s.RoundNo));
  out.U8(std::uint8_t(s.RoundCount));
  out.U8(std::uint8_t(s.WormCount));
  out.U8(std::uint8_t(s.DeadCount));
  Double(out, s.SpeedFactor);
  // No count goes out ahead of the worms; the decoder reads exactly kSlotCount of them.
  for (const TWorm& w : s.Worms) {
    out.U8(Bits(w.Alive, w.Active, w.Human));
    out.U8(Bits(w.Crashed, w.TurnLeft, w.TurnRight));
    out.I32(w.Total);
    out.I32(w.RoundScore);
    Double(out, w.X);
    Double(out, w.Y);
    Double(out, w.Heading);
    out.I32(w.WanderCount);
    out.I32(w.WanderLimit);
    out.I32(w.ProbeLength);
  }
  for (const TRankEntry& r : s.Ranking) {
    out.U8(std::uint8_t(r.Slot));
    out.I32(r.Total);
  }
  const std::string generator = s.Generator.State();
  out.U32(std::uint32_t(generator.size()));
  out.Raw({reinterpret_cast<const std::uint8_t*>(generator.data()), generator.size()});
  out.U32(std::uint32_t(snapshot.Stamps.size()));
  for (const TickStamp& t : snapshot.Stamps) {
    out.U32(t.Tick);
    // The crash flag shares the slot's byte: a crash of slot 3 is 0x83.
    out.U8(std::uint8_t(t.Dot.Slot | (t.Dot.Crash ? 0x80 : 0)));
    out.I16(t.Dot.X);
    out.I16(t.Dot.Y);
  }
  return out.Take();
}

std::optional<Snapshot> DecodeSnapshot(std::span<const std::uint8_t> bytes, const CollisionBitmap& mask,
                                       const std::vector<TWorm>& slots) {
  // One worm record is read per slot, so any other size would shift everything that follows.
  if (slots.size() != std::size_t(kSlotCount)) return std::nullopt;
  ByteReader in(bytes);
  Snapshot snapshot;
  TGameState& s = snapshot.State;
  snapshot.Tick = in.U32();
  s.Delay = in.I32();
  const std::uint8_t running = in.U8();
  s.RoundRunning = running & 1;
  s.RoundNo = in.U8();
  s.RoundCount = in.U8();
  s.WormCount = in.U8();
  s.DeadCount = in.U8();
  s.SpeedFactor = ReadDouble(in);
  bool ok = running <= 1 && s.RoundCount >= kMinRoundCount && s.RoundCount <= kMaxRoundCount &&
            s.RoundNo >= 1 && s.RoundNo <= s.RoundCount && s.WormCount <= kSlotCount &&
            s.DeadCount <= s.WormCount && std::isfinite(s.SpeedFactor);
  s.Worms = slots;
  for (TWorm& w : s.Worms) {
    const std::uint8_t a = in.U8();
    const std::uint8_t b = in.U8();
    ok = ok && a < 8 && b < 8;
    w.Alive = a & 1;
    w.Active = a & 2;
    w.Human = a & 4;
    w.Crashed = b & 1;
    w.TurnLeft = b & 2;
    w.TurnRight = b & 4;
    w.Total = in.I32();
    w.RoundScore = in.I32();
    w.X = ReadDouble(in);
    w.Y = ReadDouble(in);
    w.Heading = ReadDouble(in);
    w.WanderCount = in.I32();
    w.WanderLimit = in.I32();
    w.ProbeLength = in.I32();
    ok = ok && std::isfinite(w.X) && std::isfinite(w.Y) && std::isfinite(w.Heading);
  }
  for (TRankEntry& r : s.Ranking) {
    r.Slot = in.U8();
    r.Total = in.I32();
    ok = ok && r.Slot >= 0 && r.Slot <= kSlotCount;
  }
  const std::uint32_t length = in.U32();
  ok = ok && length <= kMostGeneratorText;
  // Sized only after the check, so a damaged length cannot demand gigabytes.
  std::string generator(ok ? length : 0, '\0');
  ok = ok && in.Raw({reinterpret_cast<std::uint8_t*>(generator.data()), generator.size()});
  ok = ok && s.Generator.SetState(generator);
  const std::uint32_t count = in.U32();
  ok = ok && count <= kMostStamps;
  // The first bad stamp ends the loop; it has been appended by then, but the whole snapshot is
  // dropped below.
  for (std::uint32_t i = 0; ok && i < count; ++i) {
    TickStamp t;
    t.Tick = in.U32();
    const std::uint8_t kind = in.U8();
    // Braces evaluate from left to right, so X is read before Y; call parentheses would not
    // promise that order.
    t.Dot = {std::uint8_t(kind & 0x7F), (kind & 0x80) != 0, in.I16(), in.I16()};
    // Ticks may repeat but not fall: 5, 5, 7 passes, 5, 7, 6 does not.
    ok = t.Dot.Slot >= 1 && t.Dot.Slot <= kSlotCount && t.Tick <= snapshot.Tick &&
         t.Dot.X >= -kCoordinateMargin && t.Dot.X <= kArenaWidth + kCoordinateMargin &&
         t.Dot.Y >= -kCoordinateMargin && t.Dot.Y <= kArenaHeight + kCoordinateMargin &&
         (snapshot.Stamps.empty() || snapshot.Stamps.back().Tick <= t.Tick);
    snapshot.Stamps.push_back(t);
  }
  if (!ok || !in.AtCleanEnd()) return std::nullopt;
  // The obstacles the heads left, as the ticks left them.
  s.CollisionMap.LoadPixels(mask);
  s.CollisionMap.SetPenColor(clWhite);
  s.CollisionMap.SetBrushColor(clWhite);
  // Crash marks leave no obstacle, so they are passed over.
  for (const TickStamp& t : snapshot.Stamps)
    if (!t.Dot.Crash)
      s.CollisionMap.Ellipse(t.Dot.X - kCollisionStampHalf, t.Dot.Y - kCollisionStampHalf,
                             t.Dot.X + kCollisionStampHalf, t.Dot.Y + kCollisionStampHalf);
  return snapshot;
}

}  // namespace vlnovec::net
