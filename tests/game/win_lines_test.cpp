// The fixed data of the board: the eight lines in order, the square classes, the mark texts.
#include <gtest/gtest.h>

#include <array>

#include "mark.h"
#include "square.h"
#include "win_lines.h"

namespace glimwick {
namespace {

// The board's constant data is compared with values written out here, so a change to a table has
// to be made in both places. The line table is checked entry by entry, then again by counting
// lines through each square. Square classes and mark texts follow in the same way.
TEST(WinLines, EightLinesInWinCheckOrderWithTheirSquares) {
  const std::array<WinLineSquares, kWinLineCount> expected{{
      {WinLine::TopRow, {0, 1, 2}},
      {WinLine::MiddleRow, {3, 4, 5}},
      {WinLine::BottomRow, {6, 7, 8}},
      {WinLine::LeftColumn, {0, 3, 6}},
      {WinLine::MiddleColumn, {1, 4, 7}},
      {WinLine::RightColumn, {2, 5, 8}},
      {WinLine::DiagonalFromTopLeft, {0, 4, 8}},
      {WinLine::DiagonalFromTopRight, {2, 4, 6}},
  }};
  for (int i = 0; i < kWinLineCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kWinLines[i].line, expected[i].line);
    EXPECT_EQ(kWinLines[i].squares, expected[i].squares);
  }
}

TEST(WinLines, EverySquareLiesOnItsRowAndColumnAndTheCentreOnFourLines) {
  std::array<int, kSquareCount> lines_through{};
  for (const auto& [line, squares] : kWinLines) {
    for (Square square : squares) ++lines_through[square];
  }
  // Corners lie on a row, a column and one diagonal, edges on two lines, the centre on both
  // diagonals as well. The counts add up to 24, eight lines of three squares.
  EXPECT_EQ(lines_through, (std::array<int, kSquareCount>{3, 2, 3, 2, 4, 2, 3, 2, 3}));
}

TEST(Squares, CornersCentreAndEdges) {
  const std::array<SquareClass, kSquareCount> expected{
      SquareClass::Corner, SquareClass::Edge,   SquareClass::Corner,
      SquareClass::Edge,   SquareClass::Centre, SquareClass::Edge,
      SquareClass::Corner, SquareClass::Edge,   SquareClass::Corner};
  for (Square square = 0; square < kSquareCount; ++square) {
    EXPECT_EQ(ClassOf(square), expected[square]) << "square " << square;
  }
}

TEST(Marks, MarksAreComparedAsExactText) {
  EXPECT_EQ(MarkText(Mark::Empty), "");
  EXPECT_EQ(MarkText(Mark::X), "X");
  EXPECT_EQ(MarkText(Mark::O), "O");
  EXPECT_EQ(MarkFromText("X"), Mark::X);
  EXPECT_EQ(MarkFromText("O"), Mark::O);
  EXPECT_EQ(MarkFromText(""), Mark::Empty);
  // Wrong case, padding and doubling must not pass as an X. Which other mark they give is left
  // open.
  for (const char* not_x : {"x", " X", "X ", "XX"}) {
    EXPECT_NE(MarkFromText(not_x), Mark::X) << '"' << not_x << '"';
  }
  // The second entry is the digit zero, not the letter.
  for (const char* not_o : {"o", "0", " O", "OO"}) {
    EXPECT_NE(MarkFromText(not_o), Mark::O) << '"' << not_o << '"';
  }
}

}  // namespace
}  // namespace glimwick
