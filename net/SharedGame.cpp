#include "net/SharedGame.h"

#include <cstring>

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

// The rules' window, clock and sound while nothing is shown: the window
// only keeps what the ticks stamp on the off-screen copy.
class SharedGame::Seams final : public IGameWindow, public IClock, public ICrashSound {
 public:
  void LoadBackBuffer() override {}
  void InvalidateAll() override {}
  ISurface& WindowCanvas() override { return none_; }
  ISurface& BackBufferCanvas() override { return recorder_; }
  std::uint32_t TickCount() override { return 0; }
  void Stop() override {}
  void Rewind() override {}
  void Play() override {}

  std::vector<Stamp> Take() { return recorder_.Take(); }

 private:
  NoSurface none_;
  StampRecorder recorder_{none_};
};

struct SharedGame::State {
  std::uint32_t Tick = 0;
  std::int32_t Delay = 0;
  bool RoundRunning = false;
  std::int32_t WormCount = 0;
  std::int32_t DeadCount = 0;
  std::vector<TWorm> Worms;
  std::array<TRankEntry, kSlotCount> Ranking{};
  CollisionBitmap CollisionMap;
  MtRandom Random{0};
  std::size_t StampCount = 0;
};

SharedGame::SharedGame(const CollisionBitmap& mask)
    : seams_(std::make_unique<Seams>()), game_(*seams_, *seams_, random_, *seams_, mask),
      states_(Rollback::kStatePlaces) {}

SharedGame::~SharedGame() = default;

void SharedGame::StartMatch(const SharedSetup& setup) {
  AllSlotSettings settings{};
  for (int i = 0; i < kSlotCount; ++i) {
    const RosterSlot& slot = setup.Slots[std::size_t(i)];
    settings[std::size_t(i)] = {slot.Name, 0, 0, slot.Active, slot.Human};
  }
  MtRandom unused(0);
  game_.Worms = BuildSlots(settings, unused);
  // Drawn by the host for itself: every machine steers its computers alike.
  for (int i = 0; i < kSlotCount; ++i) game_.Worms[std::size_t(i)].ProbeLength = setup.ProbeLength[std::size_t(i)];
  game_.SpeedFactor = setup.SpeedFactor;
  game_.RoundCount = setup.RoundCount;
  game_.SoundOn = false;
  game_.Running = true;
  for (TWorm& worm : game_.Worms) worm.Total = 0;
}

void SharedGame::StartRound(std::int32_t roundNo, std::uint32_t seed) {
  random_ = MtRandom(seed);
  game_.RoundNo = roundNo;
  game_.NewRound();
  seams_->Take();
  stamps_.clear();
  outAt_.fill(0);
  abandonAt_ = 0;
}

void SharedGame::PutOut(int slot, std::uint32_t tick) { outAt_[std::size_t(slot - 1)] = tick; }

void SharedGame::AbandonAt(std::uint32_t tick) { abandonAt_ = tick; }

bool SharedGame::Step(std::uint32_t tick, TurnFrame turns) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    TWorm& worm = game_.Worm(slot);
    if (!worm.Human) continue;
    const std::uint8_t bits = SlotTurns(turns, slot);
    worm.TurnLeft = (bits & kTurnLeft) != 0;
    worm.TurnRight = (bits & kTurnRight) != 0;
    if (outAt_[std::size_t(slot - 1)] == tick && worm.Alive) {
      // As a crash: drawn and scored by this tick.
      worm.Alive = false;
      worm.Crashed = true;
      worm.RoundScore = game_.DeadCount;
    }
  }
  if (abandonAt_ == tick) game_.DeadCount = game_.WormCount;
  const bool ended = game_.RunTick();
  for (const Stamp& stamp : seams_->Take()) stamps_.push_back({tick, stamp});
  return ended;
}

void SharedGame::Save(std::size_t place, std::uint32_t tick) {
  State& s = states_[place];
  s.Tick = tick;
  s.Delay = game_.Delay;
  s.RoundRunning = game_.RoundRunning;
  s.WormCount = game_.WormCount;
  s.DeadCount = game_.DeadCount;
  s.Worms = game_.Worms;
  s.Ranking = game_.Ranking;
  s.CollisionMap = game_.CollisionMap;
  s.Random = random_;
  s.StampCount = stamps_.size();
}

void SharedGame::Restore(std::size_t place) {
  const State& s = states_[place];
  game_.Delay = s.Delay;
  game_.RoundRunning = s.RoundRunning;
  game_.WormCount = s.WormCount;
  game_.DeadCount = s.DeadCount;
  game_.Worms = s.Worms;
  game_.Ranking = s.Ranking;
  game_.CollisionMap = s.CollisionMap;
  random_ = s.Random;
  stamps_.resize(s.StampCount);
}

std::uint32_t SharedGame::Checksum(std::size_t place) const {
  const State& s = states_[place];
  Digest digest;
  digest.Add(s.Tick);
  digest.Add(s.Delay);
  digest.Add(s.DeadCount);
  for (const TWorm& w : s.Worms) {
    digest.Add(w.Alive);
    digest.Add(w.X);
    digest.Add(w.Y);
    digest.Add(w.Heading);
    digest.Add(w.Total);
    digest.Add(w.WanderCount);
  }
  digest.Add(std::uint64_t(s.StampCount));
  return digest.Value();
}

}  // namespace vlnovec::net
