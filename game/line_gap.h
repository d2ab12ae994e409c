// The computer's first two moves: complete a line of its own, or block one of the player's.
#pragma once

#include <optional>

#include "board.h"
#include "mark.h"
#include "square.h"

namespace glimwick {

// The empty third square of the first line, in the fixed order of the gap tests, whose other two
// squares both hold the mark; nothing when no line has such a gap.
std::optional<Square> FindLineGap(const Board& board, Mark mark);

// Puts "O" into the gap of the first line holding two "O", if there is one; that O wins.
void ComputerWinMove(Board& board);

// Puts "O" into the gap of the first line holding two "X" and says whether it did.
bool ComputerBlockMove(Board& board);

}  // namespace glimwick
