// The computer completing its own line or blocking the player's, and the tie-break order.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board_text.h"
#include "fake_board.h"
#include "line_gap.h"

namespace glimwick {
namespace {

using testing::FakeBoard;
using testing::NameOf;

struct GapCase {
  const char* board;
  Mark mark;
  std::optional<Square> gap;
};

const GapCase kGapCases[] = {
    {".........", Mark::O, std::nullopt},
    {".........", Mark::X, std::nullopt},
    {"OXOXOX.X.", Mark::O, 8},  // 8 on 0-4-8 before 6 on 2-4-6
    {"X.X.OOXOX", Mark::O, 3},  // middle row before middle column
    {"X.OXOX.OX", Mark::O, 1},  // middle column before the diagonal
    {"....OO.OO", Mark::O, 6},  // gaps 6, 3, 2, 1, 0: bottom row with its gap on the left first
    {"OO....OO.", Mark::O, 2},  // gaps 2 and 8, top row first
    {"O.O......", Mark::O, 1},
    {"O.......O", Mark::O, 4},
    {".XOXX.O..", Mark::O, std::nullopt},
    {".XOXX.O..", Mark::X, 5},             // 5 before 7
    {"...XX.XOO", Mark::X, 5},             // 5 before 0 and 2
    {"..X.XO.OX", Mark::X, 6},             // 6 before 0
    {"....XOXOX", Mark::X, 0},             // 0 before 2
    {"XXX......", Mark::X, std::nullopt},  // a complete line has no gap
    {"XXO......", Mark::X, std::nullopt},
    {"OO.......", Mark::X, std::nullopt},  // each scan sees only its own mark
    {"OO.......", Mark::O, 2},
    {"XX....XX.", Mark::X, 2},  // gap on the right of a row: top before bottom
    {".XX...XX.", Mark::X, 8},  // any gap on the right before any gap on the left
    {"..XX.X...", Mark::X, 4},  // a row's middle gap before a column's bottom gap
    {"X..X.....", Mark::X, 6},
    {".X.....X.", Mark::X, 4},  // a column's gap in the middle
    {"..X.X....", Mark::X, 6},
};

class LineGapTable : public ::testing::TestWithParam<GapCase> {};

TEST_P(LineGapTable, FirstGapInTestOrder) {
  const GapCase& c = GetParam();
  FakeBoard board(c.board);
  EXPECT_EQ(FindLineGap(board, c.mark), c.gap);
  EXPECT_EQ(board.Position(), c.board);
  EXPECT_TRUE(board.ChangesAndRequests().empty()) << "the scan only reads";
}

INSTANTIATE_TEST_SUITE_P(Boards, LineGapTable, ::testing::ValuesIn(kGapCases),
                         [](const auto& info) {
                           return NameOf(info.param.board) + "_for" +
                                  std::string(MarkText(info.param.mark));
                         });

// The board with every X made O and every O made X.
std::string ExchangeMarks(std::string_view board) {
  std::string exchanged;
  for (const char square : board) exchanged += square == 'X' ? 'O' : square == 'O' ? 'X' : '.';
  return exchanged;
}

struct TieCase {
  const char* board;  // the scan is for X
  Square gap;         // the gap the order puts first
};

// Two or more lines of X with a gap at once. The first group has a board for each place in the
// order where two neighbouring tests can both match, so that swapping any such neighbours changes
// a result. At every other place one of the two needs a square marked that the other needs empty,
// or both have the centre as their gap, and no board tells them apart. The second group orders
// tests further apart, across those places.
// clang-format off
const TieCase kTieCases[] = {
    {"XX.XX.OOO", 2},  // gaps on the right: the top row's before the middle row's (5)
    {"OOOXX.XX.", 5},  // the middle row's before the bottom row's (8)
    {"OOO.XX.XX", 6},  // gaps on the left: the bottom row's before the middle row's (3)
    {".XX.XXOOO", 3},  // the middle row's before the top row's (0)
    {"X.XX.XO.O", 1},  // gaps in the middle: the top row's before the middle row's (4)
    {"O.OX.XX.X", 4},  // the middle row's before the bottom row's (7)
    {"XXOXXO..O", 6},  // gaps at the bottom: the left column's before the middle column's (7)
    {"OXXOXXO..", 7},  // the middle column's before the right column's (8)
    {"O..OXXOXX", 2},  // gaps at the top: the right column's before the middle column's (1)
    {"..OXXOXXO", 1},  // the middle column's before the left column's (0)
    {"XXO...XXO", 3},  // gaps in the middle: the left column's before the middle column's (4)
    {"OXX...OXX", 4},  // the middle column's before the right column's (5)
    {"XOX.X....", 8},  // lower ends: 8 on 0-4-8 before 6 on 2-4-6
    {"..X.XO..X", 6},  // 6, the lower end of 2-4-6, before 0, the upper end of 0-4-8
    {"....X.XOX", 0},  // upper ends: 0 on 0-4-8 before 2 on 2-4-6

    {"X.XX.....", 1},  // the top row's middle gap before the left column's bottom gap (6)
    {"X....XX.X", 7},  // the bottom row's middle gap before the columns' (2, 3) and the centre (4)
    {"XOX..XX..", 8},  // the right column's bottom gap before the left column's middle (3) and 4
    {"X...X.X..", 3},  // the left column's middle gap before the diagonals' ends (8, 2)
    {"XOXO..XOX", 5},  // the right column's middle gap before the diagonals' centre (4)
};
// clang-format on

class TieBreakTable : public ::testing::TestWithParam<TieCase> {};

TEST_P(TieBreakTable, EarlierTestsGapWinsForEitherMark) {
  const TieCase& c = GetParam();
  EXPECT_EQ(FindLineGap(FakeBoard(c.board), Mark::X), c.gap);
  // The scan for O keeps the same order.
  const std::string exchanged = ExchangeMarks(c.board);
  EXPECT_EQ(FindLineGap(FakeBoard(exchanged), Mark::O), c.gap) << exchanged;
}

INSTANTIATE_TEST_SUITE_P(Boards, TieBreakTable, ::testing::ValuesIn(kTieCases),
                         [](const auto& info) { return NameOf(info.param.board); });

// Every line with each of its squares as the gap is found, and a gap holding the other mark is not.
TEST(FindLineGap, EveryLineWithEverySquareAsItsGap) {
  int pairs = 0;
  for (const auto& [line, squares] : kWinLines) {
    for (Square gap : squares) {
      for (Mark mark : {Mark::X, Mark::O}) {
        const char own = mark == Mark::X ? 'X' : 'O';
        const char other = mark == Mark::X ? 'O' : 'X';
        std::string position(kSquareCount, '.');
        for (Square square : squares) {
          if (square != gap) position[square] = own;
        }
        EXPECT_EQ(FindLineGap(FakeBoard(position), mark), gap) << position;
        position[gap] = other;
        EXPECT_EQ(FindLineGap(FakeBoard(position), mark), std::nullopt) << position;
      }
      ++pairs;
    }
  }
  EXPECT_EQ(pairs, 24);
}

TEST(ComputerWinMove, PutsOIntoTheFirstGapOfItsOwn) {
  FakeBoard board("X.X.OOXOX");
  ComputerWinMove(board);
  EXPECT_EQ(board.Position(), "X.XOOOXOX");
  EXPECT_EQ(board.ChangesAndRequests(), std::vector<std::string>{"set 3 O"});
}

TEST(ComputerWinMove, NothingToCompleteChangesNothing) {
  for (const char* position : {".........", ".XOXX.O..", "OXO.X.XOX"}) {
    FakeBoard board(position);
    ComputerWinMove(board);
    EXPECT_EQ(board.Position(), position);
    EXPECT_TRUE(board.ChangesAndRequests().empty()) << position;
  }
}

TEST(ComputerBlockMove, BlocksOnlyTheFirstThreat) {
  FakeBoard board(".XOXX.O..");
  EXPECT_TRUE(ComputerBlockMove(board));
  EXPECT_EQ(board.Position(), ".XOXXOO..") << "the threat at 7 stays open";
  EXPECT_EQ(board.ChangesAndRequests(), std::vector<std::string>{"set 5 O"});
}

TEST(ComputerBlockMove, NoThreatWritesNothingAndSaysSo) {
  for (const char* position : {".........", "OO.......", "XXO......", "X...O...."}) {
    FakeBoard board(position);
    EXPECT_FALSE(ComputerBlockMove(board)) << position;
    EXPECT_EQ(board.Position(), position);
    EXPECT_TRUE(board.ChangesAndRequests().empty()) << position;
  }
}

}  // namespace
}  // namespace glimwick
