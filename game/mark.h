// What a square can hold: nothing, the player's X or the computer's O.
#pragma once

#include <string_view>

namespace glimwick {

enum class Mark { Empty, X, O };

// The text a square shows for its mark: "", "X" or "O".
constexpr std::string_view MarkText(Mark mark) {
  switch (mark) {
    case Mark::X: return "X";
    case Mark::O: return "O";
    case Mark::Empty: break;
  }
  return "";
}

// Reads a square's text back; only the exact texts "X" and "O" are marks.
constexpr Mark MarkFromText(std::string_view text) {
  if (text == "X") return Mark::X;
  if (text == "O") return Mark::O;
  return Mark::Empty;
}

}  // namespace glimwick
