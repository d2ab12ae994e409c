// The nine squares of the board and the three classes they fall into.
#pragma once

namespace glimwick {

// Square index: row * 3 + column, 0 at the top left, 8 at the bottom right.
using Square = int;

inline constexpr int kSquareCount = 9;
inline constexpr Square kCentre = 4;

enum class SquareClass { Corner, Centre, Edge };

// Corners are 0, 2, 6 and 8; the centre is 4; the edges are 1, 3, 5 and 7.
constexpr SquareClass ClassOf(Square square) {
  if (square == kCentre) return SquareClass::Centre;
  return square % 2 == 0 ? SquareClass::Corner : SquareClass::Edge;
}

}  // namespace glimwick
