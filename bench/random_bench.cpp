// The random square under a frozen clock: mean draws for k empty squares among 0 to 7, against 8/k.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "array_board.h"
#include "clock_random.h"
#include "reply_move.h"
#include "stats.h"

namespace {

using namespace glimwick::bench;

constexpr int kDefaultCalls = 40'000;
constexpr int kDrawnSquares = 8;
// The clock reading never changes, so successive reseeds differ only through the two engine draws
// that ClockRandom::Reseed mixes into the seed.
constexpr std::uint64_t kFrozenTicks = 1'234'567'890;

// The game's own random source behind the rules' services, counting every draw.
class CountingServices final : public glimwick::Services {
 public:
  void ShowMessageBox(std::string_view, std::string_view) override {}
  void RepaintNow() override {}
  void ReseedRandom() override { random_.Reseed(); }
  float NextRandom() override {
    ++draws;
    return random_.Next();
  }

  // Runs on until main zeroes it for the next k; the generator behind it is not reset.
  long long draws = 0;

 private:
  glimwick::ClockRandom random_{[] { return kFrozenTicks; }};
};

// Squares 0 to 7 empty where the mask has a bit, "X" elsewhere; square 8 is always empty.
std::string BoardFromMask(unsigned mask) {
  std::string squares(glimwick::kSquareCount, '.');
  for (int square = 0; square < kDrawnSquares; ++square) {
    // Mask 5 has bits 0 and 2 set, which gives ".X.XXXXX.".
    if ((mask & (1u << square)) == 0) squares[static_cast<std::size_t>(square)] = 'X';
  }
  return squares;
}

}  // namespace

int main(int argc, char** argv) {
  int calls = kDefaultCalls;
  // Text that atoi reads as 0, or a negative count, becomes one call, so the mean never divides by
  // zero.
  if (argc >= 3 && std::strcmp(argv[1], "--calls") == 0) calls = std::max(1, std::atoi(argv[2]));

  std::printf(
      "Random square under a frozen clock: %d calls for each k, over every set of k empty "
      "squares\n",
      calls);
  std::printf("  %3s %14s %10s %8s\n", "k", "mean draws", "ideal 8/k", "ratio");
  CountingServices services;
  std::vector<double> ratios;
  for (int k = 1; k <= kDrawnSquares; ++k) {
    std::vector<ArrayBoard> boards;
    for (unsigned mask = 0; mask < (1u << kDrawnSquares); ++mask) {
      // Every k from 1 to 8 matches at least one mask, so the modulo below never meets an empty
      // vector; k = 4 gives 70 boards.
      if (std::popcount(mask) == k) boards.emplace_back(BoardFromMask(mask));
    }
    services.draws = 0;
    for (int call = 0; call < calls; ++call) {
      // The chosen square is dropped, since only the draws it took count. With 40,000 calls over
      // 70 boards, each board gets 571 or 572 calls.
      glimwick::RandomEmptySquare(boards[static_cast<std::size_t>(call) % boards.size()], services);
    }
    const double mean = static_cast<double>(services.draws) / calls;
    // An even draw over eight squares hits an empty one with chance k/8, so k = 2 should take 4
    // draws on average.
    const double ideal = static_cast<double>(kDrawnSquares) / k;
    ratios.push_back(mean / ideal);
    std::printf("  %3d %14.4f %10.4f %8.4f\n", k, mean, ideal, mean / ideal);
  }
  std::printf("\n");
  for (int k = 1; k <= kDrawnSquares; ++k) {
    const std::string what = "random square tries / (8/k), k = " + std::to_string(k);
    // Ratios are stored from k = 1 at index 0; one within 0.05 of 1 either way meets the target.
    PrintTarget(what.c_str(), ratios[static_cast<std::size_t>(k - 1)], 0.05, Judged::Around);
  }
  return 0;
}
