// Whether the windows take input now: not while a modal box is open.
#pragma once

#include <QApplication>

namespace glimwick {

// Qt keeps the mouse and the keys from a window a modal box blocks, but a screen reader's actions
// still reach it; every command and every square checks here, so no way in gets past the box.
inline bool WindowsTakeInput() { return QApplication::activeModalWidget() == nullptr; }

}  // namespace glimwick
