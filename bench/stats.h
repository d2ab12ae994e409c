// The figures the benchmarks print: medians of samples, and a ratio set against its target.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace glimwick::bench {

inline double Median(std::vector<double> samples) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  const std::size_t middle = samples.size() / 2;
  return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2.0;
}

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
