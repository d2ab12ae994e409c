// The random source of the computer's last resort: re-seeded from the clock before every draw.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace glimwick {

class ClockRandom {
 public:
  using Clock = std::function<std::uint64_t()>;

  // The system clock's ticks; a test may pass a frozen clock.
  static std::uint64_t SystemClockTicks();

  explicit ClockRandom(Clock clock = SystemClockTicks);

  // Mixes the clock into the current state, so reseeding within one clock reading still moves on.
  void Reseed();
  // Evenly spread over [0, 1), never 1.
  float Next();

  // 24 random bits as a float in [0, 1): exact, and at most 1 - 2^-24.
  static float UnitValue(std::uint32_t bits);

 private:
  Clock clock_;
  std::mt19937 engine_;
};

}  // namespace glimwick
