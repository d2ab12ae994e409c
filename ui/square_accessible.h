// What a screen reader finds on a square: its mark as the name, and a press action to play there.
#pragma once

#include <QAccessibleWidget>

namespace glimwick {

class SquareLabel;

class SquareAccessible : public QAccessibleWidget {
 public:
  explicit SquareAccessible(SquareLabel* square);

  // "X", "O", or "empty" for an empty square; the description says where it is.
  QString text(QAccessible::Text kind) const override;

  // The squares take no keyboard focus, so pressing through the screen reader is its way to play.
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 private:
  SquareLabel* Square() const;
};

}  // namespace glimwick
