// The board as the rules see it: nine marks and eight strike lines, kept by whoever draws them.
#pragma once

#include "mark.h"
#include "square.h"
#include "win_lines.h"

namespace glimwick {

// The board keeps no position of its own elsewhere: a rule reads a mark the moment it needs it,
// and what SetMark wrote is what the next GetMark of that square returns.
class Board {
 public:
  virtual ~Board() = default;

  virtual Mark GetMark(Square square) const = 0;
  virtual void SetMark(Square square, Mark mark) = 0;
  // Neither toggles: showing a shown line or hiding a hidden one changes nothing.
  virtual void ShowStrikeLine(WinLine line) = 0;
  virtual void HideStrikeLine(WinLine line) = 0;
};

}  // namespace glimwick
