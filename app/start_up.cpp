// Glimwick's start-up, the same for the program and for the start-up benchmark.
#include "start_up.h"

#include "app_setup.h"
#include "main_window.h"

namespace glimwick {

QMainWindow* StartGlimwick() {
  SetUpApplication();
  auto* window = new MainWindow;
  window->show();
  return window;
}

}  // namespace glimwick
