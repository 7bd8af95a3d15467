#include "media/MidiRenderer.h"

#include <fluidsynth.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "media/AudioSystem.h"
#include "media/PeakLimiter.h"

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

struct FluidSynth {
  FluidSynth() = default;
  FluidSynth(const FluidSynth&) = delete;
  FluidSynth& operator=(const FluidSynth&) = delete;
  ~FluidSynth() {
    if (player) delete_fluid_player(player);
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;
};

MidiRenderer::MidiRenderer(std::string soundFont, std::vector<char> song, int sampleRate)
    : soundFont_(std::move(soundFont)),
      song_(std::move(song)),
      sampleRate_(sampleRate),
      music_(kMaxSeconds * std::size_t(sampleRate)) {}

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
  {
    FluidSynth synth;
    if (!RenderWith(synth))
      std::fprintf(stderr, "Vlnovec: %s\n",
                   QCoreApplication::translate("MidiRenderer", "hudba není k dispozici: %1")
                       .arg(QString::fromStdString(error_))
                       .toLocal8Bit()
                       .constData());
  }  // the soundfont's samples go as soon as the music is done
  // What the synthesiser freed would otherwise stay resident, kept by this
  // thread's heap for allocations that never come.
  ::malloc_trim(0);
  music_.Finish();
}

bool MidiRenderer::RenderWith(FluidSynth& s) {
  s.settings = new_fluid_settings();
  if (s.settings) fluid_settings_setnum(s.settings, "synth.sample-rate", double(sampleRate_));
  s.synth = s.settings ? new_fluid_synth(s.settings) : nullptr;
  if (!s.synth) {
    error_ = QCoreApplication::translate("MidiRenderer", "syntezátor FluidSynth nelze spustit")
                 .toStdString();
    return false;
  }
  if (fluid_synth_sfload(s.synth, soundFont_.c_str(), 1) == FLUID_FAILED) {
    error_ = QCoreApplication::translate("MidiRenderer", "soubor se zvuky nástrojů %1 nelze načíst")
                 .arg(QString::fromStdString(soundFont_))
                 .toStdString();
    return false;
  }
  fluid_synth_set_gain(s.synth, kGain);
  s.player = new_fluid_player(s.synth);
  if (!s.player || fluid_player_add_mem(s.player, song_.data(), song_.size()) != FLUID_OK ||
      fluid_player_play(s.player) != FLUID_OK) {
    error_ = QCoreApplication::translate("MidiRenderer", "hudbu MIDI nelze načíst").toStdString();
    return false;
  }
  std::vector<float> chunk(std::size_t(kChunkFrames) * 2);
  std::vector<std::int16_t> samples;
  // At gain 1.2 the loudest chords go past full scale; they are brought down
  // instead of clipped.
  PeakLimiter limiter;
  // The player follows the synthesiser's own sample clock, so it runs as
  // fast as the rendering does.
  while (!cancel_.load(std::memory_order_relaxed) &&
         fluid_player_get_status(s.player) == FLUID_PLAYER_PLAYING) {
    if (fluid_synth_write_float(s.synth, kChunkFrames, chunk.data(), 0, 2, chunk.data(), 1, 2) !=
        FLUID_OK) {
      error_ =
          QCoreApplication::translate("MidiRenderer", "syntezátor FluidSynth selhal").toStdString();
      return false;
    }
    samples.clear();
    limiter.Process(chunk.data(), kChunkFrames, samples);
    if (!music_.Append(samples.data(), samples.size() / 2)) return true;  // long enough
  }
  samples.clear();
  limiter.Flush(samples);
  music_.Append(samples.data(), samples.size() / 2);
  return true;
}

}  // namespace vlnovec
