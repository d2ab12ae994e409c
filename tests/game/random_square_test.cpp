// The random square: its draws and tries, and the replies that are left to it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board_text.h"
#include "fake_board.h"
#include "reply_move.h"

namespace glimwick {
namespace {

using testing::DrawableSquares;
using testing::DrawOf;
using testing::FakeBoard;
using testing::FakeServices;
using testing::NameOf;

// Random replies are tested twice over: through ComputerReplyMove on boards where no rule answers,
// and directly through RandomEmptySquare. Values are queued in FakeServices, so the outcome of
// each draw is scripted. A value becomes a square as the whole part of eight times itself, which
// is why 8 cannot be drawn, and a draw that lands on a marked square is thrown away and repeated.
// FakeServices logs its reseeds and draws on the board it is given, so their order against the
// square reads can be checked in one list.
struct ChanceCase {
  const char* board;
  Square clicked;
  std::set<Square> possible;
};

// clang-format off
const ChanceCase kChanceCases[] = {
    {"X...OX...", 0, {1, 2, 3, 6, 7}},  // corner click with the centre taken; 8 stays out
    {"O.XXXOO.X", 8, {1, 7}},           // rule 1 needs 6 empty
    {"XO.OOO.OX", 8, {2, 6}},
    {"X.O.X.O.O", 4, {1, 3, 5, 7}},
    {"O.OXO.O.O", 3, {1, 5, 7}},
};
// clang-format on

class ChanceTable : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(ChanceTable, EveryEmptySquareUpToSevenCanComeUp) {
  const ChanceCase& c = GetParam();
  ASSERT_EQ(DrawableSquares(c.board), c.possible) << "the case lists the drawable squares";
  for (Square drawn : c.possible) {
    FakeBoard board(c.board);
    FakeServices services(board);
    services.QueueRandom({DrawOf(drawn)});
    EXPECT_EQ(ComputerReplyMove(board, services, c.clicked), drawn);
    // Exactly one draw shows two things: no rule answered first, which would leave the count at 0,
    // and the first empty square drawn was accepted.
    EXPECT_EQ(services.Draws(), 1);
    EXPECT_EQ(board.Position(), c.board);
  }
}

TEST_P(ChanceTable, DrawsOnMarkedSquaresAreDiscarded) {
  const ChanceCase& c = GetParam();
  const std::string position = c.board;
  const Square marked = static_cast<Square>(position.find_first_not_of('.'));
  ASSERT_LT(marked, 8);
  FakeBoard board(c.board);
  FakeServices services(board);
  // The first value always lands on a mark. The second gives 7, since 8 * 0.999999 is 7.999992,
  // and ends the search if 7 is empty. Otherwise, as on "XO.OOO.OX", it is discarded too and the
  // third value gives 2.
  services.QueueRandom({DrawOf(marked), 0.999999f, DrawOf(*c.possible.begin())});

  const Square reply = ComputerReplyMove(board, services, c.clicked);

  EXPECT_TRUE(c.possible.contains(reply)) << reply;
  EXPECT_NE(reply, 8);
  const bool seven_empty = c.possible.contains(7);
  EXPECT_EQ(reply, seven_empty ? 7 : *c.possible.begin());
  EXPECT_EQ(services.Draws(), seven_empty ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Boards, ChanceTable, ::testing::ValuesIn(kChanceCases),
                         [](const auto& info) { return NameOf(info.param.board); });

TEST(RandomEmptySquare, TakesTheWholePartOfEightTimesTheValue) {
  // clang-format off
  const std::pair<float, Square> kDraws[] = {
      {0.0f, 0},   {0.124f, 0}, {0.125f, 1}, {0.25f, 2},      {0.5f, 4},
      {0.874f, 6}, {0.875f, 7}, {0.999999f, 7}, {std::nextafter(1.0f, 0.0f), 7},
  };
  // clang-format on
  for (const auto& [value, square] : kDraws) {
    // Fresh fakes for each value keep the queue to that one draw. On an empty board the first draw
    // is accepted, so the result is the bare conversion: 0.124 gives 0.992 and so 0, while 0.125
    // gives exactly 1.
    FakeBoard board(".........");
    FakeServices services(board);
    services.QueueRandom({value});
    EXPECT_EQ(RandomEmptySquare(board, services), square) << value;
  }
}

TEST(RandomEmptySquare, ReseedsBeforeEveryDrawThenReadsTheSquare) {
  FakeBoard board("XOXO.....");
  FakeServices services(board);
  services.QueueRandom({DrawOf(0), DrawOf(3), DrawOf(1), DrawOf(5)});

  EXPECT_EQ(RandomEmptySquare(board, services), 5);

  EXPECT_EQ(services.Draws(), 4);
  EXPECT_EQ(services.Reseeds(), services.Draws());
  // Reads before the first draw are the guard for a board with nothing to draw.
  const int first_reseed = board.FirstCall("reseed");
  // The index becomes an offset into the log on the next line, so a negative one must stop the
  // test here.
  ASSERT_GE(first_reseed, 0);
  const std::vector<std::string> tries(board.Calls().begin() + first_reseed, board.Calls().end());
  EXPECT_EQ(tries,
            (std::vector<std::string>{"reseed", "draw", "get 0", "reseed", "draw", "get 3",
                                      "reseed", "draw", "get 1", "reseed", "draw", "get 5"}));
  EXPECT_EQ(board.CountCalls("draw"), 4) << "nothing is drawn before the first reseed";
}

TEST(RandomEmptySquare, WithOnlyEightAndOneOtherEmptyGivesTheOther) {
  FakeBoard board("XOXOXO.X.");
  FakeServices services(board);
  // The first seven values hit each marked square once and 0.999999 hits 7 again, so only the
  // ninth draw, 6, is accepted.
  services.QueueRandom({DrawOf(0), DrawOf(1), DrawOf(2), DrawOf(3), DrawOf(4), DrawOf(5), DrawOf(7),
                        0.999999f, DrawOf(6)});

  EXPECT_EQ(RandomEmptySquare(board, services), 6);
  EXPECT_EQ(services.Draws(), 9);
  EXPECT_EQ(services.Reseeds(), 9);
}

TEST(RandomEmptySquare, NothingEmptyUpToSevenGivesEightWithoutDrawing) {
  FakeBoard board("XOXOXOXO.");
  FakeServices services(board);
  // No value is queued. Redrawing could never end on this board, so the answer 8 has to come from
  // the check made before any draw.
  EXPECT_EQ(RandomEmptySquare(board, services), 8);
  EXPECT_EQ(services.Draws(), 0);
}

}  // namespace
}  // namespace glimwick
