// The board on the main window's widgets: the squares' texts are the marks.
#pragma once

#include <array>

#include "board.h"

class QLabel;
class QWidget;

namespace glimwick {

class QtBoard : public Board {
 public:
  QtBoard(std::array<QLabel*, kSquareCount> squares,
          std::array<QWidget*, kWinLineCount> strikeLines);

  Mark GetMark(Square square) const override;
  void SetMark(Square square, Mark mark) override;
  void ShowStrikeLine(WinLine line) override;
  void HideStrikeLine(WinLine line) override;

 private:
  std::array<QLabel*, kSquareCount> squares_;
  std::array<QWidget*, kWinLineCount> strikeLines_;
};

}  // namespace glimwick
