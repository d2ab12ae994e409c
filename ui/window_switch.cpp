// The switch between the main window and the credits window: only ever one of the two is loaded.
#include "window_switch.h"

#include "credits_window.h"
#include "main_window.h"

namespace glimwick {

void WindowSwitch::Start() { current_ = OpenMainWindow(); }

QWidget* WindowSwitch::OpenMainWindow() {
  auto* window = new MainWindow;
  connect(window, &MainWindow::creditsChosen, this,
          [this, window] { SwitchFrom(window, &WindowSwitch::OpenCreditsWindow); });
  window->show();
  return window;
}

QWidget* WindowSwitch::OpenCreditsWindow() {
  auto* window = new CreditsWindow;
  connect(window, &CreditsWindow::returnChosen, this,
          [this, window] { SwitchFrom(window, &WindowSwitch::OpenMainWindow); });
  window->show();
  return window;
}

void WindowSwitch::SwitchFrom(QWidget* shown, QWidget* (WindowSwitch::*open)()) {
  if (shown != current_) return;
  current_ = (this->*open)();
  // Closing deletes the window, and everything it held goes with it.
  shown->close();
}

}  // namespace glimwick
