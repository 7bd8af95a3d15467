#pragma once

#include <SDL.h>

#include <string>

namespace vlnovec::testing {

// A game pad made in-process with SDL's virtual joysticks: to SDL, and so to
// the game, a pad like any other, with every standard button and axis. It
// remembers what the game asked of it (player light, rumbles). SDL's
// game-controller support must be started first (a GamePads object).
class VirtualPad {
 public:
  // A pad SDL knows, or a stick with 16 buttons and 2 axes that SDL has no
  // mapping for (its buttons and axes by number).
  enum class Kind { KnownPad, UnknownStick };

  explicit VirtualPad(Kind kind = Kind::KnownPad) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    if (kind == Kind::KnownPad) {
      desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
      desc.naxes = SDL_CONTROLLER_AXIS_MAX;
      desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
      desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
      desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
      desc.name = "Virtual test pad";
    } else {
      desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
      desc.naxes = 2;
      desc.nbuttons = 16;
      desc.vendor_id = 0x1234;
      desc.product_id = 0x5678;
      desc.name = "Virtual odd stick";
    }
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
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(device), guid, sizeof guid);
    guid_ = guid;
    joystick_ = SDL_JoystickOpen(device);
    // Triggers rest at the bottom of their range.
    if (kind == Kind::KnownPad) {
      SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
      SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    }
  }
  ~VirtualPad() { Unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool IsPlugged() const { return joystick_ != nullptr; }
  // SDL's identity of the device, as a mapping names it.
  const std::string& Guid() const { return guid_; }
  // A known pad's buttons are numbered as SDL's game-controller buttons.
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
  std::string guid_;
  int playerIndex_ = -1;
  int rumbles_ = 0;
};

}  // namespace vlnovec::testing
