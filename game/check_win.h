// The win check: strikes the first complete line and announces its mark.
#pragma once

#include <string>

#include "board.h"
#include "mark.h"
#include "services.h"

namespace glimwick {

inline constexpr std::string_view kMessageTitle = "Trirow";

// "The player using the "X" won." (or "O"): the text of the win message.
std::string WinMessage(Mark winner);

// Looks for three "O" first, then three "X", each over the lines in their fixed order. At the
// first complete line it shows that line's strike line, then the win message, and returns true.
// Returns false, having shown nothing, when no line is complete.
bool CheckWin(Board& board, Services& services);

}  // namespace glimwick
