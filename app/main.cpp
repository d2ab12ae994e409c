// Glimwick's entry: opens the main window and runs until no window is left or Exit is chosen.
#include <QApplication>

#include "start_up.h"
#include "window_switch.h"

int main(int argc, char* argv[]) {
  // Nothing is read from the command line beyond the options Qt itself takes.
  QApplication application(argc, argv);
  // Each window deletes itself when closed; Exit closes whichever is open.
  glimwick::WindowSwitch windows;
  glimwick::StartGlimwick(windows);
  return QApplication::exec();
}
