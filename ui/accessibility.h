// What a screen reader finds in the game where Qt's own answers fall short.
#pragma once

class QString;
class QObject;
class QAccessibleInterface;

namespace glimwick {

// Installed once: answers for the squares, the credits window and the menu items, and leaves every
// other object to Qt.
QAccessibleInterface* GameAccessibleFactory(const QString& className, QObject* object);

}  // namespace glimwick
