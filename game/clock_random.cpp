// The random source of the computer's last resort: re-seeded from the clock before every draw.
#include "clock_random.h"

#include <chrono>

namespace glimwick {

std::uint64_t ClockRandom::SystemClockTicks() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

ClockRandom::ClockRandom(Clock clock) : clock_(std::move(clock)) { Reseed(); }

void ClockRandom::Reseed() {
  const std::uint64_t ticks = clock_();
  // Two draws of the old state go into the seed: equal clock readings give new sequences.
  std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                     static_cast<std::uint32_t>(engine_()), static_cast<std::uint32_t>(engine_())};
  engine_.seed(seed);
}

float ClockRandom::Next() { return UnitValue(static_cast<std::uint32_t>(engine_())); }

float ClockRandom::UnitValue(std::uint32_t bits) {
  // std::uniform_real_distribution<float> may round up to exactly 1.0f, which would make the
  // draw square 8; 24 bits fill a float's mantissa exactly and stay below 1.
  return static_cast<float>(bits >> 8) * 0x1p-24f;
}

}  // namespace glimwick
