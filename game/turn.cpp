// The turn a click on a square starts: the player's X and the computer's answer.
#include "turn.h"

#include "check_win.h"
#include "line_gap.h"
#include "reply_move.h"

namespace glimwick {

namespace {

int CountMarked(const Board& board) {
  int marked = 0;
  for (Square square = 0; square < kSquareCount; ++square) {
    if (board.GetMark(square) != Mark::Empty) ++marked;
  }
  return marked;
}

}  // namespace

void PlayTurn(Board& board, Services& services, Square clickedSquare) {
  // A won board answers every click with the same announcement, until New Game.
  if (CheckWin(board, services)) return;
  if (board.GetMark(clickedSquare) != Mark::Empty) return;

  board.SetMark(clickedSquare, Mark::X);
  // The X is on screen before any message opens and before the computer answers.
  services.RepaintNow();
  if (CheckWin(board, services)) return;

  // Completing a line of its own always goes before blocking one of the player's.
  ComputerWinMove(board);
  if (CheckWin(board, services)) return;

  if (!ComputerBlockMove(board) && CountMarked(board) < kSquareCount) {
    board.SetMark(ComputerReplyMove(board, services, clickedSquare), Mark::O);
  }
  // No O placed here can complete a line: had any line held two O and a gap, ComputerWinMove
  // would have filled the first such gap and the check after it ended the turn. The check runs
  // all the same.
  CheckWin(board, services);
}

}  // namespace glimwick
