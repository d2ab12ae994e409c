// New Game: every square emptied and every strike line hidden, in a fixed order, reading nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board_text.h"
#include "fake_board.h"
#include "new_game.h"
#include "turn.h"

namespace glimwick {
namespace {

using testing::FakeBoard;
using testing::FakeServices;
using testing::NameOf;

// A table of starting positions, with the line already showing if there is one, is run through
// NewGame on a FakeBoard. The fake keeps both the resulting state and a log of calls, so one run
// checks where the board ends and how it got there. The last test carries on from NewGame into
// PlayTurn on the same board, to show that nothing of a won game leaks into the next one.
struct NewGameCase {
  const char* board;
  std::optional<WinLine> shown;
};

// clang-format off
const NewGameCase kBoards[] = {
    {".........", std::nullopt},
    {"X...O....", std::nullopt},               // mid-game
    {"XXXOO....", WinLine::TopRow},            // won
    {"XO..O.XOX", WinLine::MiddleColumn},      // won by O
    {"XXOOOXXXO", std::nullopt},               // full
};
// clang-format on

class NewGameTable : public ::testing::TestWithParam<NewGameCase> {};

TEST_P(NewGameTable, EmptiesEverySquareThenHidesEveryLineInOrder) {
  FakeBoard board(GetParam().board);
  if (GetParam().shown) board.SetLineVisible(*GetParam().shown, true);

  NewGame(board);

  EXPECT_EQ(board.Position(), ".........");
  EXPECT_TRUE(board.VisibleLines().empty());
  // Comparing the whole log pins count as well as order: nine writes, then eight hides, made even
  // for lines that were not showing. A read would add an entry and fail.
  EXPECT_EQ(board.Calls(),
            (std::vector<std::string>{"set 0 .", "set 1 .", "set 2 .", "set 3 .", "set 4 .",
                                      "set 5 .", "set 6 .", "set 7 .", "set 8 .",
                                      "hide DiagonalFromTopRight", "hide DiagonalFromTopLeft",
                                      "hide LeftColumn", "hide MiddleColumn", "hide RightColumn",
                                      "hide TopRow", "hide MiddleRow", "hide BottomRow"}))
      << "no square is read";
}

INSTANTIATE_TEST_SUITE_P(Boards, NewGameTable, ::testing::ValuesIn(kBoards),
                         [](const auto& info) { return NameOf(info.param.board); });

TEST(NewGame, AfterAWinTheNextClickPlacesAnX) {
  FakeBoard board("XXXOO....");
  board.SetLineVisible(WinLine::TopRow, true);
  FakeServices services(board);

  NewGame(board);
  // Square 4 held an O before NewGame, so the X can land only because the square was emptied. The
  // reply to a centre click is corner 0.
  PlayTurn(board, services, 4);

  EXPECT_TRUE(services.Messages().empty()) << "the old win is not announced again";
  EXPECT_EQ(board.Position(), "O...X....");
  EXPECT_TRUE(board.VisibleLines().empty());
}

}  // namespace
}  // namespace glimwick
