// Notes the first paint event a widget receives, so a window can be run until it has been drawn.
#pragma once

#include <QEvent>
#include <QObject>

namespace glimwick::bench {

class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QObject* watched) { watched->installEventFilter(this); }

  bool painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The paint runs right after this, and the flush to the platform in the same update.
    if (event->type() == QEvent::Paint) painted_ = true;
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

}  // namespace glimwick::bench
