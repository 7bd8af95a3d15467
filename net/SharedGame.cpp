/*
 * Runs the rules of a network match without showing anything, as the game a Rollback steps, saves
 * and restores. Step feeds one tick's turns to the rules and appends what was stamped to stamps_;
 * Save keeps the rules' state with the length of that list, and Restore cuts the list back to it.
 * Worms put out and a broken-off round are noted by tick outside the kept states, so ticks run
 * again meet them again.
 */
#include "net/SharedGame.h"

#include <cstring>

#include "net/Snapshot.h"

namespace vlnovec::net {

namespace {

class NoSurface final : public ISurface {
 public:
  void SetPenColor(TColor) override {}
  void SetBrushColor(TColor) override {}
  void Ellipse(int, int, int, int) override {}
};

// FNV-1a: the same digest on every machine, byte for byte.
class Digest {
 public:
  // Raw bytes go in, padding included, so T should be a plain type without any.
  template <typename T>
  void Add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (const unsigned char b : bytes) hash_ = (hash_ ^ b) * 16777619u;
  }
  std::uint32_t Value() const { return hash_; }

 private:
  std::uint32_t hash_ = 2166136261u;
};

}  // namespace

// The rules' window, clock and sound while nothing is shown: the shared
// game only steps the rules, and the window shows what they stamped.
class SharedGame::Seams final : public IGameWindow, public IClock, public ICrashSound {
 public:
  void LoadBackBuffer() override {}
  void InvalidateAll() override {}
  ISurface& WindowCanvas() override { return none_; }
  ISurface& BackBufferCanvas() override { return none_; }
  // Time stands still for the rules here; when a tick is due is decided by SharedMatch.
  std::uint32_t TickCount() override { return 0; }
  void Stop() override {}
  void Rewind() override {}
  void Play() override {}

 private:
  NoSurface none_;
};

struct SharedGame::State {
  std::uint32_t Tick = 0;
  TGameState Game;
  // A length is enough instead of a copy, as ticks only append to stamps_.
  std::size_t StampCount = 0;
};

// seams_ is declared before game_ and so exists when game_ is given references to it.
// Rollback::PlaceOf yields indexes below kStatePlaces, which states_ covers from the start.
SharedGame::SharedGame(const CollisionBitmap& mask)
    : seams_(std::make_unique<Seams>()), game_(*seams_, *seams_, *seams_, mask, kUnseeded),
      states_(Rollback::kStatePlaces) {
  // Kept here with their ticks instead: a kept state stays small.
  game_.KeepRoundStamps(false);
}

// Defined here because State and Seams are incomplete types in the header, and destroying the
// members needs them whole.
SharedGame::~SharedGame() = default;

void SharedGame::StartMatch(const SharedSetup& setup) {
  AllSlotSettings settings{};
  for (int i = 0; i < kSlotCount; ++i) {
    const RosterSlot& slot = setup.Slots[std::size_t(i)];
    settings[std::size_t(i)] = {slot.Name, 0, 0, slot.Active, slot.Human};
  }
  game_.BuildPlayers(settings);
  // Drawn by the host for itself: every machine steers its computers alike.
  for (int slot = 1; slot <= kSlotCount; ++slot)
    game_.SetProbeLength(slot, setup.ProbeLength[std::size_t(slot - 1)]);
  game_.SetSpeedFactor(setup.SpeedFactor);
  game_.SetRoundCount(setup.RoundCount);
  game_.SetSoundOn(false);
  game_.ClearTotals();
}

std::uint8_t SharedGame::Playing() const {
  std::uint8_t playing = 0;
  for (int slot = 1; slot <= kSlotCount; ++slot)
    if (game_.Worm(slot).Active) playing = std::uint8_t(playing | (1 << (slot - 1)));
  return playing;
}

void SharedGame::StartRound(std::int32_t roundNo, std::uint32_t seed, std::uint8_t playing) {
  for (int slot = 1; slot <= kSlotCount; ++slot) game_.SetActive(slot, (playing >> (slot - 1)) & 1);
  game_.StartRound(roundNo, seed);
  stamps_.clear();
  // Zero means no tick set: Rollback runs ticks from 1 on, so Step never matches it.
  outAt_.fill(0);
  abandonAt_ = 0;
}

// Only noted; Step acts on it when that tick runs. If it has run already, Rollback::Redo from that
// tick is needed for it to count.
void SharedGame::PutOut(int slot, std::uint32_t tick) { outAt_[std::size_t(slot - 1)] = tick; }

void SharedGame::AbandonAt(std::uint32_t tick) { abandonAt_ = tick; }

bool SharedGame::Step(std::uint32_t tick, TurnFrame turns) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (outAt_[std::size_t(slot - 1)] == tick) game_.PutOut(slot);
    // Computers steer themselves inside the rules, so their bits in the frame are ignored.
    if (!game_.Worm(slot).Human) continue;
    const std::uint8_t bits = SlotTurns(turns, slot);
    game_.SetTurns(slot, (bits & kTurnLeft) != 0, (bits & kTurnRight) != 0);
  }
  if (abandonAt_ == tick) game_.AbandonRound();
  const TTickEvents events = game_.Step();
  for (const TStamp& stamp : events.Stamps) stamps_.push_back({tick, stamp});
  return events.RoundEnded;
}

void SharedGame::Save(std::size_t place, std::uint32_t tick) {
  State& s = states_[place];
  s.Tick = tick;
  s.Game = game_.State();
  s.StampCount = stamps_.size();
}

void SharedGame::Restore(std::size_t place) {
  const State& s = states_[place];
  game_.Restore(s.Game);
  // Drops the stamps of the ticks gone back over, which would otherwise be there twice after the
  // replay: saved at 40 and grown to 52, the list returns to 40.
  stamps_.resize(s.StampCount);
}

std::uint32_t SharedGame::KeptTick(std::size_t place) const { return states_[place].Tick; }

Snapshot SharedGame::KeptSnapshot(std::size_t place) const {
  const State& s = states_[place];
  // stamps_ may already hold dots of later ticks; only those up to the kept state go along.
  return {s.Tick, s.Game, std::vector<TickStamp>(stamps_.begin(), stamps_.begin() + std::ptrdiff_t(s.StampCount))};
}

// Changes the live game only. The kept places stay as they were until Rollback::Rebase saves this
// state into its own.
void SharedGame::Adopt(const Snapshot& snapshot) {
  game_.Restore(snapshot.State);
  stamps_ = snapshot.Stamps;
}

// Comparable between machines only once all turns through the kept tick are known, since a state
// run on predictions may still change. Fields are added one by one, which keeps any padding of the
// structs out.
std::uint32_t SharedGame::Checksum(std::size_t place) const {
  const State& s = states_[place];
  Digest digest;
  digest.Add(s.Tick);
  digest.Add(s.Game.Delay);
  digest.Add(s.Game.DeadCount);
  for (const TWorm& w : s.Game.Worms) {
    digest.Add(w.Alive);
    digest.Add(w.X);
    digest.Add(w.Y);
    digest.Add(w.Heading);
    digest.Add(w.Total);
    digest.Add(w.WanderCount);
  }
  // Widened so that the same eight bytes go in whatever the size of size_t.
  digest.Add(std::uint64_t(s.StampCount));
  return digest.Value();
}

}  // namespace vlnovec::net
