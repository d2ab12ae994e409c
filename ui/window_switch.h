// The switch between the main window and the credits window: only ever one of the two is loaded.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace glimwick {

// Builds the window to show, shows it, then closes the one that was shown, so the program never
// runs out of windows on the way. Neither window knows the other.
class WindowSwitch : public QObject {
  Q_OBJECT

 public:
  // Opens the first main window.
  void Start();

  // The window shown now; null once the last one has been closed.
  QWidget* current() const { return current_; }

 private:
  QWidget* OpenMainWindow();
  QWidget* OpenCreditsWindow();
  // A request from a window that is no longer the one shown (the second of two Credits, a Return
  // after Return) is dropped. While a box is open the main window asks for nothing.
  void SwitchFrom(QWidget* shown, QWidget* (WindowSwitch::*open)());

  QPointer<QWidget> current_;
};

}  // namespace glimwick
