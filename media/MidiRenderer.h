#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "media/RenderedMusic.h"

namespace vlnovec {

// A Standard MIDI File rendered ahead by FluidSynth on a thread of its own,
// with the settings SDL_mixer's MIDI player gives it (the output rate, gain
// 1.2, FluidSynth's own reverb and chorus), so that it sounds as when played
// live but costs its CPU once per run instead of all through the game.
class MidiRenderer {
 public:
  // Sets up the synthesiser with the soundfont and the song, which takes a
  // moment; rendering waits for Start. Null, with error set, on failure.
  static std::unique_ptr<MidiRenderer> Create(const std::string& soundFont,
                                              const std::vector<char>& song, int sampleRate,
                                              std::string& error);
  ~MidiRenderer();
  MidiRenderer(const MidiRenderer&) = delete;
  MidiRenderer& operator=(const MidiRenderer&) = delete;

  // Starts rendering; later calls do nothing.
  void Start();
  const RenderedMusic& Music() const { return music_; }

 private:
  struct Synth;
  MidiRenderer(std::unique_ptr<Synth> synth, int sampleRate);
  void Render();

  std::unique_ptr<Synth> synth_;
  RenderedMusic music_;
  std::thread thread_;
  std::atomic<bool> cancel_{false};
};

}  // namespace vlnovec
