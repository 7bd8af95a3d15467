#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vlnovec {

// Stereo 16-bit sound written by one thread while another reads it: the
// renderer appends, the audio thread plays what is already there. Storage
// grows in blocks that never move once written, and the table of blocks is
// sized once, so the reader needs no lock and never sees memory being moved.
class RenderedMusic {
 public:
  static constexpr std::size_t kBlockFrames = 16384;

  explicit RenderedMusic(std::size_t maxFrames);
  RenderedMusic(const RenderedMusic&) = delete;
  RenderedMusic& operator=(const RenderedMusic&) = delete;

  // Writer: appends what fits; false once the store is full.
  bool Append(const std::int16_t* frames, std::size_t count);
  // Writer: no more frames will come.
  void Finish() { finished_.store(true, std::memory_order_release); }

  // Reader: copies up to count frames from frame `from` on; returns how many
  // were there.
  std::size_t Read(std::size_t from, std::int16_t* out, std::size_t count) const;
  std::size_t Frames() const { return frames_.load(std::memory_order_acquire); }
  bool Finished() const { return finished_.load(std::memory_order_acquire); }

 private:
  static constexpr std::size_t kChannels = 2;

  std::size_t blockCount_;
  std::unique_ptr<std::unique_ptr<std::int16_t[]>[]> blocks_;
  std::atomic<std::size_t> frames_{0};
  std::atomic<bool> finished_{false};
};

}  // namespace vlnovec
