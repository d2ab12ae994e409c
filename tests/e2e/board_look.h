// Reading the game off a grabbed window as a player does: where the picture starts, the marks.
#pragma once

#include <QImage>
#include <QPoint>

namespace glimwick::e2e {

// The first row of `window` from which the top rows of `picture` are drawn across its width: the
// top of the client area, below the menu bar. -1 when the picture is not there.
int PictureTop(const QImage& window, const QImage& picture);

// The mark a square shows: ' ' for none, 'X' or 'O', '?' for ink that is neither.
// An X's strokes cross in the middle of its ink; an O's ring leaves the middle empty.
char MarkIn(const QImage& window, QPoint squareTopLeft, int squareSize);

}  // namespace glimwick::e2e
