// What a screen reader finds on a square: its mark as the name, and a press action to play there.
#include "square_accessible.h"

#include "square_label.h"

namespace glimwick {

SquareAccessible::SquareAccessible(SquareLabel* square)
    : QAccessibleWidget(square, QAccessible::StaticText) {}

QString SquareAccessible::text(QAccessible::Text kind) const {
  if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
  const QString mark = Square()->text();
  return mark.isEmpty() ? QStringLiteral("empty") : mark;
}

QStringList SquareAccessible::actionNames() const { return {pressAction()}; }

void SquareAccessible::doAction(const QString& action) {
  // The call returns at once and the turn runs right after, as a real click returns to the
  // display server before the game answers: a winning press opens a modal box, and the screen
  // reader must not wait on it.
  if (action == pressAction()) {
    QMetaObject::invokeMethod(Square(), &SquareLabel::Press, Qt::QueuedConnection);
  }
}

SquareLabel* SquareAccessible::Square() const { return static_cast<SquareLabel*>(widget()); }

}  // namespace glimwick
