// The yardstick for the game's window: a bare Qt main window of the same client size and menu.
#pragma once

class QMainWindow;

namespace glimwick::bench {

// A plain central widget of 329 x 175 and the menu "&Game" with three actions on F1, F2 and F3.
QMainWindow* NewBareWindow();

}  // namespace glimwick::bench
