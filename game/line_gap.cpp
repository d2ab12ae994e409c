// The computer's first two moves: complete a line of its own, or block one of the player's.
#include "line_gap.h"

#include <array>

namespace glimwick {

namespace {

struct GapTest {
  Square first;
  Square second;
  Square gap;
};

// Every line with every one of its squares as the gap, once each. The order is the tie-break when
// more than one line has a gap: it runs by where the gap lies, not line by line.
// clang-format off
constexpr std::array<GapTest, 24> kGapTests{{
    // Rows, gap on the right.
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8},
    // Rows, gap on the left, bottom row first.
    {8, 7, 6}, {5, 4, 3}, {2, 1, 0},
    // Rows, gap in the middle.
    {0, 2, 1}, {3, 5, 4}, {6, 8, 7},
    // Columns, gap at the bottom.
    {0, 3, 6}, {1, 4, 7}, {2, 5, 8},
    // Columns, gap at the top, right column first.
    {8, 5, 2}, {7, 4, 1}, {6, 3, 0},
    // Columns, gap in the middle.
    {0, 6, 3}, {1, 7, 4}, {2, 8, 5},
    // Diagonals, gap at the lower end.
    {0, 4, 8}, {2, 4, 6},
    // Diagonals, gap at the upper end.
    {8, 4, 0}, {6, 4, 2},
    // Diagonals, gap in the centre.
    {0, 8, 4}, {2, 6, 4},
}};
// clang-format on

}  // namespace

std::optional<Square> FindLineGap(const Board& board, Mark mark) {
  for (const GapTest& test : kGapTests) {
    if (board.GetMark(test.first) == mark && board.GetMark(test.second) == mark &&
        board.GetMark(test.gap) == Mark::Empty) {
      return test.gap;
    }
  }
  return std::nullopt;
}

void ComputerWinMove(Board& board) {
  if (const std::optional<Square> gap = FindLineGap(board, Mark::O)) {
    board.SetMark(*gap, Mark::O);
  }
}

bool ComputerBlockMove(Board& board) {
  if (const std::optional<Square> gap = FindLineGap(board, Mark::X)) {
    board.SetMark(*gap, Mark::O);
    return true;
  }
  return false;
}

}  // namespace glimwick
