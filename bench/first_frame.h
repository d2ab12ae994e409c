// Runs a starting application until its first frame is painted and has reached the platform.
#pragma once

#include <QObject>

namespace glimwick::bench {

// Notes the first paint of any widget; made before the first window, so no paint slips by.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch();
  ~FirstPaintWatch() override;

  bool painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool painted_ = false;
};

// Runs the events until a frame has been painted and flushed; on X it then waits for the server to
// have handled the flush, so the frame is what a player would see.
void RunUntilFirstFrame(const FirstPaintWatch& watch);

}  // namespace glimwick::bench
