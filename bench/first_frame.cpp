// Runs a starting application until its first frame is painted and has reached the platform.
#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

// xcb after Qt, whose headers it would otherwise trouble.
#include <xcb/xcb.h>

namespace glimwick::bench {

FirstPaintWatch::FirstPaintWatch() { qApp->installEventFilter(this); }

FirstPaintWatch::~FirstPaintWatch() { qApp->removeEventFilter(this); }

bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) painted_ = true;
  return QObject::eventFilter(watched, event);
}

namespace {

// A reply comes only once the server has handled every request sent before it, the frame's
// pixels among them.
void RoundTripToXServer() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // The offscreen platform answers too, with no connection behind it.
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

void RunUntilFirstFrame(const FirstPaintWatch& watch) {
  // A window's widgets are painted and flushed in one update, which ends before this returns.
  while (!watch.painted()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  RoundTripToXServer();
}

}  // namespace glimwick::bench
