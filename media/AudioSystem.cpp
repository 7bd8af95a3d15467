/*
 * Opens audio output in two steps, SDL's audio subsystem and then the mixer device, and closes it
 * in reverse. Each step sets its own flag, so the destructor undoes only what succeeded.
 */
#include "media/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "media/MixLimiter.h"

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
  // With MIX_MAX_VOLUME at 128 and a headroom of 2, the channel plays at 64.
  Mix_Volume(kCrashChannel, MIX_MAX_VOLUME / kMixHeadroom);
  limiter_ = std::make_unique<MixLimiter>();
  Mix_SetPostMix(&MixLimiter::PostMix, limiter_.get());
}

AudioSystem::~AudioSystem() {
  if (open_) {
    // The callback holds a raw pointer to limiter_, so it is detached before that is destroyed.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
  }
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace vlnovec
