/*
 * Reads the steady clock in milliseconds; the unsigned cast keeps the low 32 bits.
 */
#include "engine/Clock.h"

#include <chrono>

namespace vlnovec {

std::uint32_t SteadyClock::TickCount() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace vlnovec
