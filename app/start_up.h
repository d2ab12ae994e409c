// Glimwick's start-up, the same for the program and for the start-up benchmark.
#pragma once

class QMainWindow;

namespace glimwick {

// Sets up the running application and shows its first window, which it returns; the window deletes
// itself when closed. Call once the application object exists, then run its event loop.
QMainWindow* StartGlimwick();

}  // namespace glimwick
