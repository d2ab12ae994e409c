// The eight winning lines, in the order the win check visits them.
#pragma once

#include <array>

#include "square.h"

namespace glimwick {

// Each line has a strike line of its own on the board, drawn when it is won.
enum class WinLine {
  TopRow,
  MiddleRow,
  BottomRow,
  LeftColumn,
  MiddleColumn,
  RightColumn,
  DiagonalFromTopLeft,   // 0, 4, 8
  DiagonalFromTopRight,  // 2, 4, 6
};

inline constexpr int kWinLineCount = 8;

struct WinLineSquares {
  WinLine line;
  std::array<Square, 3> squares;
};

// Rows, then columns, then the two diagonals: the order is the tie-break of the win check.
inline constexpr std::array<WinLineSquares, kWinLineCount> kWinLines{{
    {WinLine::TopRow, {0, 1, 2}},
    {WinLine::MiddleRow, {3, 4, 5}},
    {WinLine::BottomRow, {6, 7, 8}},
    {WinLine::LeftColumn, {0, 3, 6}},
    {WinLine::MiddleColumn, {1, 4, 7}},
    {WinLine::RightColumn, {2, 5, 8}},
    {WinLine::DiagonalFromTopLeft, {0, 4, 8}},
    {WinLine::DiagonalFromTopRight, {2, 4, 6}},
}};

}  // namespace glimwick
