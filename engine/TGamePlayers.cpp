#include <utility>

#include "engine/TGame.h"

namespace vlnovec {

namespace {
// What keys without a code of their own give (media keys and the like); no
// real key has it, so it must not steer a slot whose stored key is 0.
constexpr std::uint16_t kNoKey = 0;
}  // namespace

void TGame::BuildPlayers(const AllSlotSettings& players) { Worms = BuildSlots(players, Rng); }

void TGame::SetName(int slot, std::string name) { EditWorm(slot).Name = std::move(name); }

void TGame::SetKey(int slot, bool left, std::uint16_t code) {
  (left ? EditWorm(slot).KeyLeft : EditWorm(slot).KeyRight) = code;
}

void TGame::SetActive(int slot, bool active) { EditWorm(slot).Active = active; }

void TGame::SetHuman(int slot, bool human) { EditWorm(slot).Human = human; }

void TGame::SetProbeLength(int slot, std::int32_t length) { EditWorm(slot).ProbeLength = length; }

void TGame::SetPlayer(int slot, const SlotSettings& player) {
  TWorm& worm = EditWorm(slot);
  worm.Name = player.Name;
  worm.KeyLeft = player.KeyLeft;
  worm.KeyRight = player.KeyRight;
  worm.Active = player.Active;
  worm.Human = player.Human;
  // Whatever the slot's last player held down is not the new one's.
  worm.TurnLeft = worm.TurnRight = false;
}

void TGame::SetRoundCount(std::int32_t rounds) { RoundCount = rounds; }

void TGame::SetSpeedFactor(double factor) { SpeedFactor = factor; }

void TGame::SetSoundOn(bool on) { SoundOn = on; }

void TGame::SetSoundPresent(bool present) { SoundPresent = present; }

void TGame::PressKey(std::uint16_t key, bool down) {
  if (key == kNoKey) return;
  for (TWorm& worm : Worms) {
    if (key == worm.KeyLeft)
      worm.TurnLeft = down;
    else if (key == worm.KeyRight)
      worm.TurnRight = down;
  }
}

void TGame::SetTurns(int slot, bool left, bool right) {
  EditWorm(slot).TurnLeft = left;
  EditWorm(slot).TurnRight = right;
}

}  // namespace vlnovec
