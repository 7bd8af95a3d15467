#include "media/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace vlnovec {

namespace {
constexpr int kChannels = 2;
}  // namespace

AudioSystem::AudioSystem() {
  // SDL's own handlers would swallow SIGTERM and SIGINT meant for the game.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vlnovec");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  sdlStarted_ = true;
  if (Mix_OpenAudio(kMixFrequency, AUDIO_S16SYS, kChannels, kMixBufferFrames) != 0) {
    error_ = Mix_GetError();
    return;
  }
  open_ = true;
  Mix_ReserveChannels(kCrashChannel + 1);
}

AudioSystem::~AudioSystem() {
  if (open_) Mix_CloseAudio();
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace vlnovec
