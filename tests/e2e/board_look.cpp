// Reading the game off a grabbed window as a player does: where the picture starts, the marks.
#include "board_look.h"

#include <QRect>
#include <algorithm>

namespace glimwick::e2e {

namespace {

// Rows matched, so a stray row of the menu bar cannot pass for the picture.
constexpr int kRowsMatched = 4;
// Half the middle of an O's ring that must be empty; an X's middle is solid ink.
constexpr int kMiddleReach = 1;

bool RowsMatch(const QImage& window, int top, const QImage& picture) {
  const int width = std::min(window.width(), picture.width());
  for (int row = 0; row < kRowsMatched; ++row) {
    for (int x = 0; x < width; ++x) {
      if (window.pixel(x, top + row) != picture.pixel(x, row)) return false;
    }
  }
  return true;
}

// The marks are dark on the square's red; anything well away from red is ink.
bool IsInk(QRgb pixel) { return qRed(pixel) < 128 || qGreen(pixel) > 128 || qBlue(pixel) > 128; }

}  // namespace

int PictureTop(const QImage& window, const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  for (int top = 0; top + kRowsMatched <= window.height(); ++top) {
    if (RowsMatch(window, top, rgb)) return top;
  }
  return -1;
}

char MarkIn(const QImage& window, QPoint squareTopLeft, int squareSize) {
  // Inside the square's one-pixel border.
  const QRect inside(squareTopLeft + QPoint(1, 1), QSize(squareSize - 2, squareSize - 2));
  QRect ink;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (IsInk(window.pixel(x, y))) ink |= QRect(x, y, 1, 1);
    }
  }
  if (ink.isEmpty()) return ' ';
  const QPoint middle = ink.center();
  if (IsInk(window.pixel(middle))) return 'X';
  for (int dy = -kMiddleReach; dy <= kMiddleReach; ++dy) {
    for (int dx = -kMiddleReach; dx <= kMiddleReach; ++dx) {
      if (IsInk(window.pixel(middle + QPoint(dx, dy)))) return '?';
    }
  }
  return 'O';
}

}  // namespace glimwick::e2e
