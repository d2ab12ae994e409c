// The clock-seeded random source, and the computer's random square drawn from it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <utility>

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
