// New Game: an empty board with every strike line hidden.
#pragma once

#include "board.h"

namespace glimwick {

// Writes "" into every square and hides every strike line, reading nothing.
void NewGame(Board& board);

}  // namespace glimwick
