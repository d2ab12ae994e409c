// The background picture both windows show: unscaled from the top left, window colour beyond.
#pragma once

#include <QPixmap>

class QWidget;

namespace glimwick {

QPixmap BackgroundPicture();

// Fills the widget with the system's window background, then draws the picture unscaled at (0, 0).
void PaintBackground(QWidget& widget, const QPixmap& picture);

}  // namespace glimwick
