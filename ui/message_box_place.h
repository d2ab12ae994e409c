// Where the win message opens: clear of the board, so the player sees the line it announces.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace glimwick {

// The top left corner, on screen, of a box of the given frame size. The usual place, the middle of
// the screen, when it leaves the board clear; else beside the main window (below, above, right,
// left), wherever the box fits on the screen; else the middle of the screen, kept on it.
// board and window are the board and the main window's frame on screen; screen is the area
// windows may take (the screen less its panels).
QPoint MessageBoxPlace(QSize box, QRect board, QRect window, QRect screen);

}  // namespace glimwick
