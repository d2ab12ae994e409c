// A player's hand on a private X server: pointer moves, clicks and key presses through XTest.
#pragma once

#include <QPoint>

#include "x_handles.h"

namespace glimwick::e2e {

void MovePointer(XDisplay* display, QPoint screen);
void ClickLeftButton(XDisplay* display);
// Gives the window the keyboard focus, as a window manager would when it is clicked.
void FocusWindow(XDisplay* display, XWindow window);
// `key` is an X key name, such as "F3".
void PressKey(XDisplay* display, const char* key);

}  // namespace glimwick::e2e
