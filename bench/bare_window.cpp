// The yardstick for the game's window: a bare Qt main window of the same client size and menu.
#include "bare_window.h"

#include <QMainWindow>
#include <QMenuBar>

#include "design.h"

namespace glimwick::bench {

namespace {

struct MenuItem {
  const char* caption;
  Qt::Key key;
};

constexpr MenuItem kMenuItems[] = {
    {"&New Game", Qt::Key_F1},
    {"&Credits", Qt::Key_F2},
    {"E&xit", Qt::Key_F3},
};

}  // namespace

QMainWindow* NewBareWindow() {
  auto* window = new QMainWindow;
  window->setWindowTitle(QStringLiteral("Bare"));
  window->setCentralWidget(new QWidget(window));
  QMenu* menu = window->menuBar()->addMenu(QStringLiteral("&Game"));
  for (const MenuItem& item : kMenuItems) {
    menu->addAction(QString::fromLatin1(item.caption))->setShortcut(QKeySequence(item.key));
  }
  // Sized as the game's window is: the client area plus the menu bar above it.
  window->resize(kMainClientSize.width(),
                 kMainClientSize.height() + window->menuBar()->sizeHint().height());
  return window;
}

}  // namespace glimwick::bench
