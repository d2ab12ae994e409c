// The win check: strikes the first complete line and announces its mark.
#include "check_win.h"

#include <algorithm>
#include <array>

namespace glimwick {

namespace {

// The computer's lines are looked for before the player's.
constexpr std::array<Mark, 2> kMarksInCheckOrder{Mark::O, Mark::X};

bool LineHolds(const Board& board, const WinLineSquares& line, Mark mark) {
  // All three squares are read before the line is judged.
  const std::array<Mark, 3> marks{board.GetMark(line.squares[0]), board.GetMark(line.squares[1]),
                                  board.GetMark(line.squares[2])};
  return std::ranges::all_of(marks, [mark](Mark held) { return held == mark; });
}

}  // namespace

std::string WinMessage(Mark winner) {
  std::string text = "The player using the \"";
  text += MarkText(winner);
  text += "\" won.";
  return text;
}

bool CheckWin(Board& board, Services& services) {
  for (const Mark mark : kMarksInCheckOrder) {
    for (const WinLineSquares& line : kWinLines) {
      if (LineHolds(board, line, mark)) {
        // The strike line is on screen behind the box while the player reads it.
        board.ShowStrikeLine(line.line);
        services.ShowMessageBox(WinMessage(mark), kMessageTitle);
        return true;
      }
    }
  }
  return false;
}

}  // namespace glimwick
