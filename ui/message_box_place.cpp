// Where the win message opens: clear of the board, so the player sees the line it announces.
#include "message_box_place.h"

#include <algorithm>
#include <array>

namespace glimwick {

namespace {

// Slides a start position along one axis so that a length fits in [low, low + room), preferring
// the low end when it cannot fit at all, so the box's caption stays reachable.
int KeptWithin(int start, int length, int low, int room) {
  return std::max(low, std::min(start, low + room - length));
}

QRect CentredOn(QSize box, QPoint centre) {
  QRect place(QPoint(0, 0), box);
  place.moveCenter(centre);
  return place;
}

}  // namespace

QPoint MessageBoxPlace(QSize box, QRect board, QRect window, QRect screen) {
  const auto isClear = [&](const QRect& place) {
    return screen.contains(place) && !place.intersects(board);
  };

  const QRect middle = CentredOn(box, screen.center());
  if (isClear(middle)) return middle.topLeft();

  // Beside the window, lined up with its middle and slid along its edge to stay on the screen.
  const int alongX =
      KeptWithin(window.center().x() - box.width() / 2, box.width(), screen.left(), screen.width());
  const int alongY = KeptWithin(window.center().y() - box.height() / 2, box.height(), screen.top(),
                                screen.height());
  const std::array<QPoint, 4> beside{
      QPoint(alongX, window.bottom() + 1),          // below
      QPoint(alongX, window.top() - box.height()),  // above
      QPoint(window.right() + 1, alongY),           // right
      QPoint(window.left() - box.width(), alongY),  // left
  };
  for (const QPoint& corner : beside) {
    if (isClear(QRect(corner, box))) return corner;
  }
  // No clear place: the middle, slid onto the screen where the box is larger than it.
  return QPoint(KeptWithin(middle.left(), box.width(), screen.left(), screen.width()),
                KeptWithin(middle.top(), box.height(), screen.top(), screen.height()));
}

}  // namespace glimwick
