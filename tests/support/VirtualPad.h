#pragma once

#include <SDL.h>

#include <vector>

namespace vlnovec::testing {

// A game pad made in-process with SDL's virtual joysticks: to SDL, and so to
// the game, a pad like any other, with every standard button and axis. It
// remembers what the game asked of it (player light, rumbles). SDL's
// game-controller support must be started first (a GamePads object).
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Virtual test pad";
    desc.userdata = this;
    desc.SetPlayerIndex = [](void* self, int index) {
      static_cast<VirtualPad*>(self)->playerIndex_ = index;
    };
    desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
      if (low || high) ++static_cast<VirtualPad*>(self)->rumbles_;
      return 0;
    };
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    id_ = SDL_JoystickGetDeviceInstanceID(device);
    joystick_ = SDL_JoystickOpen(device);
    // Triggers rest at the bottom of their range.
    SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  }
  ~VirtualPad() { Unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool IsPlugged() const { return joystick_ != nullptr; }
  void Press(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(joystick_, button, 1); }
  void Release(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(joystick_, button, 0); }
  // Axis values as SDL's game-controller API gives them; triggers from 0 up.
  void SetAxis(SDL_GameControllerAxis axis, int value) {
    const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // A virtual trigger spans the whole signed range.
    const int raw = trigger ? value * 2 - 32768 : value;
    SDL_JoystickSetVirtualAxis(joystick_, axis, Sint16(raw < -32768 ? -32768 : raw > 32767 ? 32767 : raw));
  }

  void Unplug() {
    if (!joystick_) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int device = 0; device < SDL_NumJoysticks(); ++device)
      if (SDL_JoystickGetDeviceInstanceID(device) == id_) SDL_JoystickDetachVirtual(device);
  }

  // The player index the game gave the pad (its light shows index + 1); -1 before.
  int PlayerIndex() const { return playerIndex_; }
  int Rumbles() const { return rumbles_; }

 private:
  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID id_ = -1;
  int playerIndex_ = -1;
  int rumbles_ = 0;
};

}  // namespace vlnovec::testing
