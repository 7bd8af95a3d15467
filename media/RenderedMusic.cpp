/*
 * Keeps rendered sound in fixed-size blocks that Append fills in order and Read copies out of.
 * Append stores the samples first and raises frames_ with release order afterwards. Read takes
 * that count with acquire order and stays below it, so it meets only blocks that exist and samples
 * that are complete.
 */
#include "media/RenderedMusic.h"

#include <algorithm>

namespace vlnovec {

// Rounds up to whole blocks, so 16385 frames get two blocks and room for 32768.
RenderedMusic::RenderedMusic(std::size_t maxFrames)
    : blockCount_((maxFrames + kBlockFrames - 1) / kBlockFrames),
      blocks_(std::make_unique<std::unique_ptr<std::int16_t[]>[]>(blockCount_)) {}

bool RenderedMusic::Append(const std::int16_t* frames, std::size_t count) {
  // Only this thread changes frames_, so its own reading needs no ordering.
  std::size_t at = frames_.load(std::memory_order_relaxed);
  while (count > 0) {
    const std::size_t block = at / kBlockFrames;
    // Frames stored earlier in this call stay published.
    if (block >= blockCount_) return false;
    if (!blocks_[block]) blocks_[block] = std::make_unique<std::int16_t[]>(kBlockFrames * kChannels);
    const std::size_t offset = at % kBlockFrames;
    // Splits at block borders: 10 frames at 16380 become 4 here and 6 in the next block.
    const std::size_t n = std::min(count, kBlockFrames - offset);
    std::copy_n(frames, n * kChannels, blocks_[block].get() + offset * kChannels);
    frames += n * kChannels;
    count -= n;
    at += n;
    // Published block by block: the reader may start on it at once.
    frames_.store(at, std::memory_order_release);
  }
  return true;
}

std::size_t RenderedMusic::Read(std::size_t from, std::int16_t* out, std::size_t count) const {
  const std::size_t end = Frames();
  if (from >= end) return 0;
  count = std::min(count, end - from);
  for (std::size_t done = 0; done < count;) {
    const std::size_t at = from + done;
    const std::size_t offset = at % kBlockFrames;
    const std::size_t n = std::min(count - done, kBlockFrames - offset);
    std::copy_n(blocks_[at / kBlockFrames].get() + offset * kChannels, n * kChannels,
                out + done * kChannels);
    done += n;
  }
  return count;
}

}  // namespace vlnovec
