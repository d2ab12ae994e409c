// The board on the main window's widgets: the squares' texts are the marks.
#include "qt_board.h"

#include <QLabel>

namespace glimwick {

// Keeps the pointers without owning or deleting the widgets; each array's order must match the
// Square or WinLine values that index it.
QtBoard::QtBoard(std::array<QLabel*, kSquareCount> squares,
                 std::array<QWidget*, kWinLineCount> strikeLines)
    : squares_(squares), strikeLines_(strikeLines) {}

Mark QtBoard::GetMark(Square square) const {
  return MarkFromText(squares_[square]->text().toStdString());
}

void QtBoard::SetMark(Square square, Mark mark) {
  const std::string_view text = MarkText(mark);
  // The length is passed along because a string_view need not end in a null.
  squares_[square]->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void QtBoard::ShowStrikeLine(WinLine line) {
  strikeLines_[static_cast<int>(line)]->setVisible(true);
}

// Hiding a line that is already hidden changes nothing.
void QtBoard::HideStrikeLine(WinLine line) {
  strikeLines_[static_cast<int>(line)]->setVisible(false);
}

}  // namespace glimwick
