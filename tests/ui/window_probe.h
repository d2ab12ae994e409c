// Looks at the main window from outside: its squares, strike lines and top-level windows.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "board_text.h"
#include "credits_window.h"
#include "main_window.h"
#include "quiet_qt.h"
#include "strike_line.h"
#include "window_switch.h"

namespace glimwick::testing {

// A new main window as the player finds it at start: shown and active, the focus in Text2.
// Null, the window deleted, if it never becomes active.
inline MainWindow* OpenMainWindow() {
  auto* window = new MainWindow;
  window->show();
  if (!QTest::qWaitForWindowActive(window)) {
    delete window;
    return nullptr;
  }
  return window;
}

// The program as main starts it: a window switch that has opened the first main window, which it
// returns shown and active; null if it never becomes active.
inline MainWindow* StartProgram(std::unique_ptr<WindowSwitch>& windows) {
  windows = std::make_unique<WindowSwitch>();
  windows->Start();
  auto* window = qobject_cast<MainWindow*>(windows->current());
  return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

inline QLabel* SquareAt(QWidget* window, int index) {
  return window->findChild<QLabel*>(QStringLiteral("lblSquare(%1)").arg(index));
}

// Sets the board through the rules' own operations, from nine characters, '.' for an empty square.
inline void SetBoard(MainWindow* window, std::string_view squares) {
  const std::array<Mark, kSquareCount> marks = MarksOf(squares);
  for (Square square = 0; square < kSquareCount; ++square) {
    window->board().SetMark(square, marks[static_cast<std::size_t>(square)]);
  }
}

// The board as nine characters, '.' for an empty square, read off the labels.
inline QString BoardShown(QWidget* window) {
  QString shown;
  for (int i = 0; i < 9; ++i) {
    const QString text = SquareAt(window, i)->text();
    shown += text.isEmpty() ? QStringLiteral(".") : text;
  }
  return shown;
}

inline QStringList VisibleStrikeLines(QWidget* window) {
  QStringList visible;
  for (auto* line : window->findChildren<StrikeLine*>()) {
    if (line->isVisibleTo(window)) visible << line->objectName();
  }
  return visible;
}

// The program's own windows that are still alive, once pending deletions have run.
inline QWidgetList LoadedWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QWidgetList windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<MainWindow*>(widget) || qobject_cast<CreditsWindow*>(widget))
      windows << widget;
  }
  return windows;
}

// The one window left, when it is of this kind; null when there are more, none, or another kind.
template <typename Window>
Window* TheOnlyWindow() {
  const QWidgetList windows = LoadedWindows();
  return windows.size() == 1 ? qobject_cast<Window*>(windows.front()) : nullptr;
}

// Runs the application's event loop until the program would end; a watchdog fails a hang.
inline bool EventLoopEnds(const std::function<void()>& action) {
  bool ended = true;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    ended = false;
    qDeleteAll(LoadedWindows());
    QCoreApplication::exit(1);
  });
  watchdog.start(10'000);
  QTimer::singleShot(0, action);
  QApplication::exec();
  return ended;
}

}  // namespace glimwick::testing
