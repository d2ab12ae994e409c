// Glimwick's start-up, the same for the program and for the start-up benchmark.
#include "start_up.h"

#include "app_setup.h"
#include "window_switch.h"

namespace glimwick {

void StartGlimwick(WindowSwitch& windows) {
  SetUpApplication();
  windows.Start();
}

}  // namespace glimwick
