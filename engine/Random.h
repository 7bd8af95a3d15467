#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace vlnovec {

// The program's one source of random numbers; tests and the simulator seed it.
class IRandom {
 public:
  virtual ~IRandom() = default;
  // An integer drawn uniformly from 0 to n - 1.
  virtual std::int32_t Random(std::int32_t n) = 0;
};

class MtRandom final : public IRandom {
 public:
  explicit MtRandom(std::uint32_t seed) : engine_(seed) {}
  std::int32_t Random(std::int32_t n) override;

  // The generator's state in the standard library's text, the same on every
  // machine: another machine's generator goes on from it. False, and the
  // generator as it was, when the text is no such state.
  std::string State() const;
  bool SetState(const std::string& text);

  static std::uint32_t SeedFromClock();

  // Equal generators draw the same numbers from here on.
  friend bool operator==(const MtRandom& a, const MtRandom& b) { return a.engine_ == b.engine_; }

 private:
  std::mt19937 engine_;
};

}  // namespace vlnovec
