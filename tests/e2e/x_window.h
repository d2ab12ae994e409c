// What the X server knows of a program's window: its names, class, state, place and pixels.
#pragma once

#include <sys/types.h>

#include <QImage>
#include <QRect>
#include <string>

#include "x_handles.h"

namespace glimwick::e2e {

// The mapped top-level window whose _NET_WM_PID is `pid`, or kNoWindow.
XWindow FindMappedWindow(XDisplay* display, pid_t pid);

// WM_NAME, _NET_WM_NAME: a window property read as text ("" when it is missing).
std::string TextProperty(XDisplay* display, XWindow window, const char* property);

// The class part of WM_CLASS, which is the application's name.
std::string ClassName(XDisplay* display, XWindow window);

// Whether _NET_WM_STATE asks for the window maximised either way.
bool AsksToBeMaximised(XDisplay* display, XWindow window);

// The window's outer rectangle in screen coordinates.
QRect ScreenRect(XDisplay* display, XWindow window);

// The window's pixels as the server holds them.
QImage Grab(XDisplay* display, XWindow window);

}  // namespace glimwick::e2e
