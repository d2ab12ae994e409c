// The clock-seeded random source, and the computer's random square drawn from it.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "clock_random.h"
#include "fake_board.h"
#include "reply_move.h"

namespace glimwick {
namespace {

using testing::FakeBoard;

// Only the random source is real; nothing else is asked for by the draw.
class RandomServices : public Services {
 public:
  explicit RandomServices(ClockRandom::Clock clock) : random_(std::move(clock)) {}
  void ShowMessageBox(std::string_view, std::string_view) override {}
  void RepaintNow() override {}
  void ReseedRandom() override { random_.Reseed(); }
  float NextRandom() override { return random_.Next(); }

 private:
  ClockRandom random_;
};

std::uint64_t FrozenClock() { return 1'234'567'890; }

// The first values of a source, each drawn after a reseed, as the random square draws them.
std::vector<float> FirstDraws(ClockRandom& random) {
  std::vector<float> draws;
  for (int i = 0; i < 16; ++i) {
    random.Reseed();
    draws.push_back(random.Next());
  }
  return draws;
}

TEST(ClockRandom, ValuesStayBelowOne) {
  EXPECT_EQ(ClockRandom::UnitValue(0), 0.0f);
  EXPECT_LT(ClockRandom::UnitValue(0xFFFFFFFFu), 1.0f);
  EXPECT_EQ(static_cast<int>(ClockRandom::UnitValue(0xFFFFFFFFu) * 8.0f), 7);
  ClockRandom random;
  for (int i = 0; i < 100'000; ++i) {
    const float value = random.Next();
    ASSERT_TRUE(value >= 0.0f && value < 1.0f) << value;
  }
}

TEST(ClockRandom, ReseedingWithinOneClockReadingStillVaries) {
  ClockRandom random(FrozenClock);
  std::set<float> values;
  for (int i = 0; i < 100; ++i) {
    random.Reseed();
    values.insert(random.Next());
  }
  EXPECT_GT(values.size(), 90u);
}

// Launches at different times must not play the same squares: the clock reading is in the seed.
TEST(ClockRandom, EachClockReadingStartsItsOwnSequence) {
  ClockRandom first(FrozenClock);
  ClockRandom again(FrozenClock);
  ClockRandom later([] { return FrozenClock() + 1; });
  ClockRandom much_later([] { return FrozenClock() + (std::uint64_t{1} << 32); });

  const std::vector<float> draws = FirstDraws(first);
  EXPECT_EQ(FirstDraws(again), draws) << "the same reading gives the same sequence";
  EXPECT_NE(FirstDraws(later), draws);
  EXPECT_NE(FirstDraws(much_later), draws) << "the clock's upper half counts too";
}

TEST(ClockRandom, ItsClockIsTheSystemClock) {
  using std::chrono::system_clock;
  const auto before = system_clock::now().time_since_epoch().count();
  const std::uint64_t ticks = ClockRandom::SystemClockTicks();
  const auto after = system_clock::now().time_since_epoch().count();
  EXPECT_GE(ticks, static_cast<std::uint64_t>(before));
  EXPECT_LE(ticks, static_cast<std::uint64_t>(after));
}

TEST(RandomEmptySquare, FrozenClockDrawEndsOnTheOneDrawableSquare) {
  // Only 5 and 8 are empty, and 8 is never drawn.
  const FakeBoard board("XOXOX.OX.");
  RandomServices services(FrozenClock);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(RandomEmptySquare(board, services), 5);
}

TEST(RandomEmptySquare, DrawsReachEverySquareButEight) {
  const FakeBoard board(".........");
  RandomServices services(FrozenClock);
  std::array<int, kSquareCount> hits{};
  for (int i = 0; i < 8000; ++i) ++hits[RandomEmptySquare(board, services)];
  for (Square square = 0; square < 8; ++square) EXPECT_GT(hits[square], 800) << "square " << square;
  EXPECT_EQ(hits[8], 0);
}

}  // namespace
}  // namespace glimwick
