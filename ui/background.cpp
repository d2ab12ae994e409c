// The background picture both windows show: unscaled from the top left, window colour beyond.
#include "background.h"

#include <QPainter>
#include <QPixmapCache>
#include <QRegion>
#include <QWidget>

namespace glimwick {

QPixmap BackgroundPicture() {
  // Decoded once: every new window after a switch takes it from the cache.
  static const QString kPath = QStringLiteral(":/assets/background.bmp");
  QPixmap picture;
  if (!QPixmapCache::find(kPath, &picture)) {
    picture.load(kPath);
    QPixmapCache::insert(kPath, picture);
  }
  return picture;
}

void PaintBackground(QWidget& widget, const QPixmap& picture) {
  QPainter painter(&widget);
  // The picture is opaque: the colour goes only where it does not reach.
  const QColor colour = widget.palette().color(QPalette::Base);
  for (const QRect& beyond : QRegion(widget.rect()).subtracted(picture.rect()))
    painter.fillRect(beyond, colour);
  painter.drawPixmap(0, 0, picture);
}

}  // namespace glimwick
