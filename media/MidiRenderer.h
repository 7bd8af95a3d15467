#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "media/RenderedMusic.h"

namespace vlnovec {

struct FluidSynth;

// A Standard MIDI File rendered ahead by FluidSynth on a thread of its own,
// with the settings SDL_mixer's MIDI player gives it (the output rate, gain
// 1.2, its chunk size, FluidSynth's own reverb and chorus), so that it sounds
// as when played live but costs its CPU once per run instead of all through
// the game; only its loudest peaks are limited where the live player clips.
// The synthesiser, soundfont and all, exists only while rendering.
class MidiRenderer {
 public:
  MidiRenderer(std::string soundFont, std::vector<char> song, int sampleRate);
  ~MidiRenderer();
  MidiRenderer(const MidiRenderer&) = delete;
  MidiRenderer& operator=(const MidiRenderer&) = delete;

  // Starts rendering; later calls do nothing.
  void Start();
  const RenderedMusic& Music() const { return music_; }
  // Once Music() is finished: why the rendering stopped short, or empty.
  const std::string& ErrorText() const { return error_; }

 private:
  void Render();
  bool RenderWith(FluidSynth& synth);

  std::string soundFont_;
  std::vector<char> song_;
  int sampleRate_;
  RenderedMusic music_;
  std::string error_;  // written by the rendering thread before it finishes
  std::thread thread_;
  std::atomic<bool> cancel_{false};
};

}  // namespace vlnovec
