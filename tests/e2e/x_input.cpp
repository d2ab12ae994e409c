// A player's hand on a private X server: pointer moves, clicks and key presses through XTest.
#include "x_input.h"

// Xlib after Qt: its macros would break Qt's headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace glimwick::e2e {

void MovePointer(XDisplay* display, QPoint screen) {
  XTestFakeMotionEvent(display, DefaultScreen(display), screen.x(), screen.y(), CurrentTime);
  XFlush(display);
}

void ClickLeftButton(XDisplay* display) {
  XTestFakeButtonEvent(display, Button1, True, CurrentTime);
  XTestFakeButtonEvent(display, Button1, False, CurrentTime);
  XFlush(display);
}

void FocusWindow(XDisplay* display, XWindow window) {
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XFlush(display);
}

void PressKey(XDisplay* display, const char* key) {
  const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(key));
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XFlush(display);
}

}  // namespace glimwick::e2e
