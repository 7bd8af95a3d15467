#include "input/GamePads.h"

#include <SDL.h>

#include <array>
#include <optional>

#include "input/PadAxis.h"
#include "input/PadCodes.h"

namespace vlnovec {

namespace {

// Soon enough that a dialog seems to answer a pad at once; each wake-up of
// the event loop costs about as much as the read itself (some 0.4% of a core
// at this rate). Without a pad the timer only looks for one coming.
constexpr int kReadIntervalMs = 40;
constexpr int kLookForPadsIntervalMs = 1000;

constexpr Uint16 kRumbleStrength = 0xC000;
constexpr Uint32 kRumbleMs = 250;

std::optional<PadInput> TurnInputOf(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadInput::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadInput::DpadRight;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadInput::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadInput::RightShoulder;
    case SDL_CONTROLLER_BUTTON_A: return PadInput::A;
    case SDL_CONTROLLER_BUTTON_B: return PadInput::B;
    case SDL_CONTROLLER_BUTTON_X: return PadInput::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadInput::Y;
    default: return std::nullopt;
  }
}

}  // namespace

// The SDL side: one entry per pad number.
struct GamePads::Devices {
  struct Pad {
    SDL_GameController* Controller = nullptr;
    SDL_JoystickID Id = -1;
    unsigned Held = 0;  // bit 1 << input for each PadInput held
  };

  explicit Devices(GamePads& owner) : owner_(owner) {}

  bool Available = false;
  std::array<Pad, kMaxPads> Pads{};

  int Count() const {
    int n = 0;
    for (const Pad& pad : Pads) n += pad.Controller != nullptr;
    return n;
  }

  // Every game controller SDL knows that has no number yet gets the lowest
  // free one, as long as there is one.
  void OpenWaiting() {
    for (int device = 0; device < SDL_NumJoysticks(); ++device)
      if (SDL_IsGameController(device)) Open(device);
  }

  void Open(int device) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
    if (id < 0 || IndexOf(id) >= 0) return;
    int index = 0;
    while (index < kMaxPads && Pads[std::size_t(index)].Controller) ++index;
    if (index == kMaxPads) return;
    SDL_GameController* controller = SDL_GameControllerOpen(device);
    if (!controller) return;
    Pads[std::size_t(index)] = {controller, id, 0};
    SDL_GameControllerSetPlayerIndex(controller, index);  // the light shows index + 1
  }

  void Close(SDL_JoystickID id) {
    const int index = IndexOf(id);
    if (index < 0) return;
    for (int input = 1; input <= kPadInputCount; ++input) SetHeld(index, PadInput(input), false);
    SDL_GameControllerClose(Pads[std::size_t(index)].Controller);
    Pads[std::size_t(index)] = {};
  }

  void CloseAll() {
    for (Pad& pad : Pads)
      if (pad.Controller) SDL_GameControllerClose(pad.Controller);
    Pads = {};
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_CONTROLLERDEVICEADDED:
        Open(event.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        Close(event.cdevice.which);
        OpenWaiting();  // a pad beyond the eighth takes the freed number
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        Button(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      case SDL_CONTROLLERAXISMOTION:
        Axis(event.caxis.which, event.caxis.axis, event.caxis.value);
        break;
      default:
        break;
    }
  }

  std::array<unsigned, kMaxPads> HeldNow() const {
    std::array<unsigned, kMaxPads> held{};
    for (std::size_t index = 0; index < held.size(); ++index) held[index] = Pads[index].Held;
    return held;
  }

  // Presses again what was held before and still is; what went down just now
  // has had its press.
  void PressHeldAgain(const std::array<unsigned, kMaxPads>& before) {
    for (int index = 0; index < kMaxPads; ++index)
      for (int input = 1; input <= kPadInputCount; ++input)
        if (before[std::size_t(index)] & Pads[std::size_t(index)].Held & (1u << input))
          emit owner_.Pressed(PadCode(index + 1, PadInput(input)));
  }

 private:
  int IndexOf(SDL_JoystickID id) const {
    for (int index = 0; index < kMaxPads; ++index)
      if (Pads[std::size_t(index)].Controller && Pads[std::size_t(index)].Id == id) return index;
    return -1;
  }

  bool IsHeld(int index, PadInput input) const {
    return Pads[std::size_t(index)].Held & (1u << int(input));
  }

  void SetHeld(int index, PadInput input, bool held) {
    if (IsHeld(index, input) == held) return;
    Pads[std::size_t(index)].Held ^= 1u << int(input);
    const quint16 code = PadCode(index + 1, input);
    if (held)
      emit owner_.Pressed(code);
    else
      emit owner_.Released(code);
  }

  void Button(SDL_JoystickID id, int button, bool down) {
    const int index = IndexOf(id);
    if (index < 0) return;
    if (button == SDL_CONTROLLER_BUTTON_START) {
      if (down) emit owner_.StartPressed();
    } else if (button == SDL_CONTROLLER_BUTTON_BACK) {
      if (down) emit owner_.BackPressed();
    } else if (const auto input = TurnInputOf(button)) {
      SetHeld(index, *input, down);
    }
  }

  void Axis(SDL_JoystickID id, int axis, int value) {
    const int index = IndexOf(id);
    if (index < 0) return;
    const auto follow = [&](PadInput input, int travel) {
      SetHeld(index, input, AxisHeld(IsHeld(index, input), travel));
    };
    switch (axis) {
      case SDL_CONTROLLER_AXIS_LEFTX:
        follow(PadInput::StickLeft, -value);
        follow(PadInput::StickRight, value);
        break;
      case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        follow(PadInput::LeftTrigger, value);
        break;
      case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        follow(PadInput::RightTrigger, value);
        break;
      default:
        break;
    }
  }

  GamePads& owner_;
};

GamePads::GamePads() : devices_(std::make_unique<Devices>(*this)) {
  // SDL's own handlers would swallow SIGTERM and SIGINT meant for the game;
  // the pads work whether or not the game window has the focus.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // Its own subsystem, counted apart from the audio the music uses.
  devices_->Available = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (devices_->Available) devices_->OpenWaiting();
  connect(&timer_, &QTimer::timeout, this, &GamePads::Read);
}

GamePads::~GamePads() {
  if (!devices_->Available) return;
  devices_->CloseAll();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int GamePads::Count() const { return devices_->Count(); }

bool GamePads::IsConnected(int pad) const {
  return pad >= 1 && pad <= kMaxPads && devices_->Pads[std::size_t(pad - 1)].Controller;
}

void GamePads::Read() {
  if (!devices_->Available || reading_) return;
  reading_ = true;
  SDL_PumpEvents();
  // Only the joystick and controller events; anything else in SDL's queue
  // belongs to someone else.
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_FINGERDOWN - 1) == 1)
    devices_->Handle(event);
  reading_ = false;
  UpdateTimer();
}

void GamePads::ReadBeforeTick() {
  // With no pad plugged in, a look for one now and then will do, as while a
  // dialog is open: SDL's look costs more than the tick's rules.
  if (Count() == 0) {
    if (lookedForPads_.isValid() && !lookedForPads_.hasExpired(kLookForPadsIntervalMs)) return;
    lookedForPads_.start();
  }
  const auto before = devices_->HeldNow();
  Read();
  devices_->PressHeldAgain(before);
}

void GamePads::Rumble(int pad) {
  if (IsConnected(pad))
    SDL_GameControllerRumble(devices_->Pads[std::size_t(pad - 1)].Controller, kRumbleStrength,
                             kRumbleStrength, kRumbleMs);
}

void GamePads::UpdateTimer() {
  if (!devices_->Available || dialogsOpen_ == 0) {
    timer_.stop();
    return;
  }
  const int interval = Count() > 0 ? kReadIntervalMs : kLookForPadsIntervalMs;
  if (timer_.isActive() && timer_.interval() == interval) return;
  timer_.setTimerType(Count() > 0 ? Qt::CoarseTimer : Qt::VeryCoarseTimer);
  timer_.start(interval);
}

GamePads::DialogOpen::DialogOpen(GamePads& pads) : pads_(pads) {
  ++pads_.dialogsOpen_;
  pads_.UpdateTimer();
}

GamePads::DialogOpen::~DialogOpen() {
  --pads_.dialogsOpen_;
  pads_.UpdateTimer();
}

}  // namespace vlnovec
