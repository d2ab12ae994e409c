// What a screen reader finds on a square: its mark as the name, and a press action to play there.
#pragma once

class QString;
class QObject;
class QAccessibleInterface;

namespace glimwick {

// Installed once; answers for the board's squares and leaves every other widget to Qt.
QAccessibleInterface* SquareAccessibleFactory(const QString& className, QObject* object);

}  // namespace glimwick
