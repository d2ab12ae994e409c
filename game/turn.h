// The turn a click on a square starts: the player's X and the computer's answer.
#pragma once

#include "board.h"
#include "services.h"
#include "square.h"

namespace glimwick {

// Everything a click on a square does: the only writer of "X".
void PlayTurn(Board& board, Services& services, Square clickedSquare);

}  // namespace glimwick
