// What a screen reader finds on a square: its mark as the name, and a press action to play there.
#include "square_accessible.h"

#include <QAccessibleWidget>

#include "square_label.h"

namespace glimwick {

namespace {

class SquareAccessible : public QAccessibleWidget {
 public:
  explicit SquareAccessible(SquareLabel* square)
      : QAccessibleWidget(square, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return Square()->text();
    return QAccessibleWidget::text(kind);
  }

  // The squares take no keyboard focus, so pressing through the screen reader is its way to play.
  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& action) override {
    if (action == pressAction()) Square()->Press();
  }

 private:
  SquareLabel* Square() const { return static_cast<SquareLabel*>(widget()); }
};

}  // namespace

QAccessibleInterface* SquareAccessibleFactory(const QString&, QObject* object) {
  if (auto* square = qobject_cast<SquareLabel*>(object)) return new SquareAccessible(square);
  return nullptr;
}

}  // namespace glimwick
