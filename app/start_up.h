// Glimwick's start-up, the same for the program and for the start-up benchmark.
#pragma once

namespace glimwick {

class WindowSwitch;

// Sets up the running application and has the switch open the first main window, which deletes
// itself when closed. Call once the application object exists, then run its event loop.
void StartGlimwick(WindowSwitch& windows);

}  // namespace glimwick
