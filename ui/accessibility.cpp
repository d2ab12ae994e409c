// What a screen reader finds in the game where Qt's own answers fall short.
#include "accessibility.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>

#include "credits_window.h"
#include "menu_item_accessible.h"
#include "square_accessible.h"
#include "square_label.h"

namespace glimwick {

namespace {

// The menu that holds an action as one of its items, if any; a menu bar's own entries have none.
QMenu* MenuHolding(QAction* action) {
  for (QObject* holder : action->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(holder)) return menu;
  }
  return nullptr;
}

}  // namespace

QAccessibleInterface* GameAccessibleFactory(const QString&, QObject* object) {
  if (auto* square = qobject_cast<SquareLabel*>(object)) return new SquareAccessible(square);
  // A bare top-level widget reads as a filler; the credits window is a window, named by its
  // caption, as the main window is.
  if (auto* credits = qobject_cast<CreditsWindow*>(object)) {
    return new QAccessibleWidget(credits, QAccessible::Window);
  }
  if (auto* action = qobject_cast<QAction*>(object)) {
    if (QMenu* menu = MenuHolding(action)) return new MenuItemAccessible(action, menu);
  }
  return nullptr;
}

}  // namespace glimwick
