#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace vlnovec {

// Whether a sound plays and where it stands, shared by the main thread, which
// stops, rewinds and plays, and the audio thread, which moves the position on
// and stops at the end. Both live in one atomic word, so the audio thread's
// step lands only if nothing changed since it began: whatever the main
// thread did meanwhile (a Stop, Rewind and Play at a match start, say) wins.
class PlayState {
 public:
  struct Snapshot {
    std::uint64_t Word;
    bool Playing() const { return Word & 1; }
    std::size_t Position() const { return std::size_t(Word >> 1); }
  };

  // Audio thread: what the step starts from.
  Snapshot Load() const { return {word_.load(std::memory_order_acquire)}; }
  // Audio thread: the step played up to position and, unless stillPlaying,
  // reached the end. False (and nothing changed) when the main thread came
  // first.
  bool Commit(Snapshot from, std::size_t position, bool stillPlaying) {
    return word_.compare_exchange_strong(from.Word, Pack(position, stillPlaying),
                                         std::memory_order_acq_rel);
  }

  // Main thread. Stop keeps the position; Play from a position at or past
  // `end` (when known, i.e. not 0) starts again from the beginning.
  void Stop() { word_.fetch_and(~std::uint64_t(1), std::memory_order_acq_rel); }
  void Rewind() {
    Snapshot s = Load();
    while (!word_.compare_exchange_weak(s.Word, Pack(0, s.Playing()), std::memory_order_acq_rel)) {
    }
  }
  void Play(std::size_t end) {
    Snapshot s = Load();
    for (;;) {
      if (s.Playing()) return;
      const std::size_t from = end != 0 && s.Position() >= end ? 0 : s.Position();
      if (word_.compare_exchange_weak(s.Word, Pack(from, true), std::memory_order_acq_rel)) return;
    }
  }
  void Reset() { word_.store(0, std::memory_order_release); }

 private:
  static std::uint64_t Pack(std::size_t position, bool playing) {
    return std::uint64_t(position) << 1 | (playing ? 1 : 0);
  }

  std::atomic<std::uint64_t> word_{0};
};

}  // namespace vlnovec
