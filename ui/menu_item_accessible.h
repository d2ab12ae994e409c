// What a screen reader finds on an item of the game's menu: its caption as the name, its key apart.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenu;

namespace glimwick {

// Qt reads an item's whole caption as its name, so the Exit item, whose caption carries "Alt+F4"
// after a tab for the shortcut column, would be read as "Exit", a tab and "Alt+F4". This names the
// item by the caption before the tab, without its access-key marker, and reports the key that
// chooses the item as its shortcut; in all else it answers as Qt's own menu item does.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QAction* action, QMenu* menu);

  bool isValid() const override;
  QObject* object() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text kind, const QString& text) override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override;

 private:
  QPointer<QAction> action_;
  QPointer<QMenu> menu_;
};

}  // namespace glimwick
