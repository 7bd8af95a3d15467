#include "media/MidiRenderer.h"

#include <fluidsynth.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>

#include "media/AudioSystem.h"

namespace vlnovec {

namespace {
// What SDL_mixer's MIDI player uses: the device's buffer as its chunk (the
// synthesiser's timing follows the chunks, so another size sounds a little
// different), and its gain at full volume.
constexpr int kChunkFrames = kMixBufferFrames;
constexpr float kGain = 1.2f;
// A bound for a file that never ends; the game's own piece lasts under two minutes.
constexpr std::size_t kMaxSeconds = 30 * 60;
// Behind the game loop and the audio thread, should they want the same core.
constexpr int kRenderNice = 10;
}  // namespace

struct MidiRenderer::Synth {
  ~Synth() {
    if (player) delete_fluid_player(player);
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;
};

std::unique_ptr<MidiRenderer> MidiRenderer::Create(const std::string& soundFont,
                                                   const std::vector<char>& song, int sampleRate,
                                                   std::string& error) {
  auto synth = std::make_unique<Synth>();
  synth->settings = new_fluid_settings();
  if (synth->settings)
    fluid_settings_setnum(synth->settings, "synth.sample-rate", double(sampleRate));
  synth->synth = synth->settings ? new_fluid_synth(synth->settings) : nullptr;
  if (!synth->synth) {
    error = "syntezátor FluidSynth nelze spustit";
    return nullptr;
  }
  if (fluid_synth_sfload(synth->synth, soundFont.c_str(), 1) == FLUID_FAILED) {
    error = "soubor se zvuky nástrojů " + soundFont + " nelze načíst";
    return nullptr;
  }
  fluid_synth_set_gain(synth->synth, kGain);
  synth->player = new_fluid_player(synth->synth);
  if (!synth->player || fluid_player_add_mem(synth->player, song.data(), song.size()) != FLUID_OK) {
    error = "hudbu MIDI nelze načíst";
    return nullptr;
  }
  return std::unique_ptr<MidiRenderer>(new MidiRenderer(std::move(synth), sampleRate));
}

MidiRenderer::MidiRenderer(std::unique_ptr<Synth> synth, int sampleRate)
    : synth_(std::move(synth)), music_(kMaxSeconds * std::size_t(sampleRate)) {}

MidiRenderer::~MidiRenderer() {
  cancel_.store(true, std::memory_order_relaxed);
  if (thread_.joinable()) thread_.join();
}

void MidiRenderer::Start() {
  if (thread_.joinable() || music_.Finished()) return;
  thread_ = std::thread([this] { Render(); });
}

void MidiRenderer::Render() {
  // Linux gives each thread a nice value of its own.
  ::setpriority(PRIO_PROCESS, ::gettid(), kRenderNice);
  std::vector<std::int16_t> chunk(std::size_t(kChunkFrames) * 2);
  // The player follows the synthesiser's own sample clock, so it runs as
  // fast as the rendering does.
  if (fluid_player_play(synth_->player) == FLUID_OK) {
    while (!cancel_.load(std::memory_order_relaxed) &&
           fluid_player_get_status(synth_->player) == FLUID_PLAYER_PLAYING) {
      if (fluid_synth_write_s16(synth_->synth, kChunkFrames, chunk.data(), 0, 2, chunk.data(), 1,
                                2) != FLUID_OK ||
          !music_.Append(chunk.data(), kChunkFrames))
        break;
    }
  }
  music_.Finish();
}

}  // namespace vlnovec
