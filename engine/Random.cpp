#include "engine/Random.h"

#include <chrono>
#include <sstream>

namespace vlnovec {

std::int32_t MtRandom::Random(std::int32_t n) {
  if (n <= 1) return 0;
  // Rejection keeps the draw uniform and, unlike std::uniform_int_distribution,
  // gives the same sequence with every standard library.
  const std::uint32_t range = std::uint32_t(n);
  const std::uint32_t limit = std::uint32_t(-range) % range;  // 2^32 mod range
  std::uint32_t v;
  do {
    v = engine_();
  } while (v < limit);
  return std::int32_t(v % range);
}

std::uint32_t MtRandom::SeedFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  return std::uint32_t(ns ^ (ns >> 32));
}

std::string MtRandom::State() const {
  std::ostringstream out;
  out << engine_;
  return out.str();
}

bool MtRandom::SetState(const std::string& text) {
  std::istringstream in(text);
  std::mt19937 engine;
  in >> engine;
  if (in.fail()) return false;
  engine_ = engine;
  return true;
}

}  // namespace vlnovec
