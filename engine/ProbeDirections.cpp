/*
 * Looks up a heading's sines and cosines in a small table and works them out on a miss. A new
 * heading overwrites its slot, so a returned reference keeps its values only until another heading
 * lands there.
 */
#include "engine/ProbeDirections.h"

#include <bit>
#include <cmath>

namespace vlnovec {

const TProbeDirections& TProbeDirectionCache::For(double heading) {
  // Keyed by the exact bits: only the very same heading gives the very same
  // sines and cosines.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(heading);
  // With 16 entries the remainder is the low four bits, so the shifts fold in bits 21 to 24 and 42
  // to 45.
  const std::size_t slot = std::size_t((bits ^ (bits >> 21) ^ (bits >> 42)) % kEntries);
  TProbeDirections& d = entries_[slot];
  // The flag is needed because heading 0.0 has all-zero bits, just like the HeadingBits of an
  // untouched entry.
  if (filled_[slot] && d.HeadingBits == bits) return d;

  d.HeadingBits = bits;
  d.Sin[TProbeDirections::Straight()] = std::sin(heading);
  d.Cos[TProbeDirections::Straight()] = std::cos(heading);
  for (std::int32_t i = 1; i <= kSpreadCount; ++i) {
    const double sigma = SpreadAngle(2 * i);
    d.Sin[TProbeDirections::Left(i)] = std::sin(heading + sigma);
    d.Cos[TProbeDirections::Left(i)] = std::cos(heading + sigma);
    d.Sin[TProbeDirections::Right(i)] = std::sin(heading - sigma);
    d.Cos[TProbeDirections::Right(i)] = std::cos(heading - sigma);
  }
  filled_[slot] = true;
  return d;
}

}  // namespace vlnovec
