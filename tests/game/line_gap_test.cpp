// The computer completing its own line or blocking the player's, and the tie-break order.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fake_board.h"
#include "line_gap.h"

namespace glimwick {
namespace {

using testing::FakeBoard;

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
                         [](const auto& info) { return "board" + std::to_string(info.index); });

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
