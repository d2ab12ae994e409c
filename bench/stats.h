// The figures the benchmarks print: medians of samples, and a ratio set against its target.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace glimwick::bench {

// The value below which the fraction `q` of the samples lie, between the two nearest samples.
inline double Quantile(std::vector<double> samples, double q) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  const double place = q * static_cast<double>(samples.size() - 1);
  const std::size_t below = static_cast<std::size_t>(place);
  const std::size_t above = std::min(below + 1, samples.size() - 1);
  return samples[below] + (samples[above] - samples[below]) * (place - static_cast<double>(below));
}

inline double Median(std::vector<double> samples) { return Quantile(std::move(samples), 0.5); }

// How a ratio is judged: a cost may not exceed 1 + tolerance, an average may not stray either way.
enum class Judged { AtMost, Around };

// One line of the closing summary, which scripts/bench gathers by its leading "= ".
inline void PrintTarget(const char* what, double ratio, double tolerance, Judged judged) {
  const bool met =
      judged == Judged::AtMost ? ratio <= 1.0 + tolerance : std::abs(ratio - 1.0) <= tolerance;
  std::printf("= %-44s %6.3f  (target: %s %.0f%%: %s)\n", what, ratio,
              judged == Judged::AtMost ? "within" : "within +/-", tolerance * 100.0,
              met ? "met" : "MISSED");
}

}  // namespace glimwick::bench
