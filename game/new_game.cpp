// New Game: an empty board with every strike line hidden.
#include "new_game.h"

#include <array>

namespace glimwick {

namespace {

constexpr std::array<WinLine, kWinLineCount> kHideOrder{
    WinLine::DiagonalFromTopRight,
    WinLine::DiagonalFromTopLeft,
    WinLine::LeftColumn,
    WinLine::MiddleColumn,
    WinLine::RightColumn,
    WinLine::TopRow,
    WinLine::MiddleRow,
    WinLine::BottomRow,
};

}  // namespace

void NewGame(Board& board) {
  for (Square square = 0; square < kSquareCount; ++square) board.SetMark(square, Mark::Empty);
  // Every line is hidden whether it was shown or not.
  for (const WinLine line : kHideOrder) board.HideStrikeLine(line);
}

}  // namespace glimwick
