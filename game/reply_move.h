// The computer's reply when it has nothing to complete or block: fixed rules, then chance.
#pragma once

#include "board.h"
#include "services.h"
#include "square.h"

namespace glimwick {

// The square for the computer's "O", by the reply rules and, failing them, RandomEmptySquare.
// clickedSquare is the square the player has just marked. Writes no mark.
Square ComputerReplyMove(const Board& board, Services& services, Square clickedSquare);

// Draws squares 0 to 7 (never 8) until it hits an empty one, re-seeding before every draw.
// On a board with no empty square among 0 to 7 it draws nothing and gives 8.
Square RandomEmptySquare(const Board& board, Services& services);

}  // namespace glimwick
