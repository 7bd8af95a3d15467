#pragma once

#include <cstdint>

namespace vlnovec {

// A millisecond count that wraps at 2^32; only differences of two readings
// mean anything.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual std::uint32_t TickCount() = 0;
};

// Milliseconds of a monotonic clock, cut to 32 bits.
class SteadyClock final : public IClock {
 public:
  std::uint32_t TickCount() override;
};

}  // namespace vlnovec
