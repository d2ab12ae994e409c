// Boards written as nine characters, "XO.X....O" with '.' for an empty square, for the tests and
// the benchmarks.
#pragma once

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>

#include "mark.h"
#include "square.h"

namespace glimwick::testing {

constexpr Mark MarkOf(char square) {
  switch (square) {
    case 'X': return Mark::X;
    case 'O': return Mark::O;
    default: return Mark::Empty;
  }
}

constexpr char CharOf(Mark mark) {
  switch (mark) {
    case Mark::X: return 'X';
    case Mark::O: return 'O';
    case Mark::Empty: break;
  }
  return '.';
}

inline std::array<Mark, kSquareCount> MarksOf(std::string_view squares) {
  std::array<Mark, kSquareCount> marks{};
  for (Square square = 0; square < kSquareCount; ++square) {
    marks[static_cast<std::size_t>(square)] = MarkOf(squares.at(static_cast<std::size_t>(square)));
  }
  return marks;
}

// The squares a random draw can give: the empty ones among 0 to 7, never 8.
inline std::set<Square> DrawableSquares(std::string_view squares) {
  std::set<Square> drawable;
  for (Square square = 0; square < 8; ++square) {
    if (squares.at(static_cast<std::size_t>(square)) == '.') drawable.insert(square);
  }
  return drawable;
}

// The win message naming 'X' or 'O', spelt out here rather than taken from the rules.
inline std::string ExpectedWinMessage(char mark) {
  return std::string("The player using the \"") + mark + "\" won.";
}

// A board as a test's name, which may hold only letters, digits and '_': "XX_XX____".
inline std::string NameOf(std::string_view squares) {
  std::string name(squares);
  std::ranges::replace(name, '.', '_');
  return name;
}

}  // namespace glimwick::testing
