// What a screen reader finds on an item of the game's menu: its caption as the name, its key apart.
#include "menu_item_accessible.h"

#include <QAction>
#include <QMenu>
#include <QStyle>

namespace glimwick {

namespace {

// "&Exit\tAlt+F4" reads "Exit": the text before the tab, with "&" dropped and "&&" kept as "&".
QString SpokenCaption(const QString& caption) {
  const QString shown = caption.section(QLatin1Char('\t'), 0, 0);
  QString spoken;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    // The increment steps over the "&" so that the character after it is appended unexamined: "&&"
    // gives one "&", and "E&xit" gives "Exit". A lone "&" at the end stops the loop before it can
    // index past the text.
    if (shown[i] == QLatin1Char('&') && ++i == shown.size()) break;
    spoken += shown[i];
  }
  return spoken;
}

}  // namespace

MenuItemAccessible::MenuItemAccessible(QAction* action, QMenu* menu)
    : action_(action), menu_(menu) {}

// Both pointers are needed: rect() and state() check this before they use either one.
bool MenuItemAccessible::isValid() const { return action_ && menu_; }

QObject* MenuItemAccessible::object() const { return action_; }

QWindow* MenuItemAccessible::window() const { return menu_ ? menu_->windowHandle() : nullptr; }

QAccessibleInterface* MenuItemAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(menu_);
}

QAccessibleInterface* MenuItemAccessible::child(int) const { return nullptr; }

int MenuItemAccessible::childCount() const { return 0; }

int MenuItemAccessible::indexOfChild(const QAccessibleInterface*) const { return -1; }

QAccessibleInterface* MenuItemAccessible::childAt(int, int) const { return nullptr; }

QString MenuItemAccessible::text(QAccessible::Text kind) const {
  if (!action_) return {};
  switch (kind) {
    case QAccessible::Name: return SpokenCaption(action_->text());
    // The key comes from the action, not from the caption: Exit shows "Alt+F4" after its tab but
    // reports F3, its shortcut.
    case QAccessible::Accelerator: return action_->shortcut().toString();
    default: return {};
  }
}

void MenuItemAccessible::setText(QAccessible::Text, const QString&) {}

QRect MenuItemAccessible::rect() const {
  if (!isValid()) return {};
  // actionGeometry() is relative to the menu, while a screen reader expects screen coordinates,
  // hence the shift by the menu's global origin.
  return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role MenuItemAccessible::role() const { return QAccessible::MenuItem; }

QAccessible::State MenuItemAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) return state;
  state.focusable = true;
  // An item of a closed menu is invisible even when its action is not hidden.
  state.invisible = !menu_->isVisible() || !action_->isVisible();
  state.focused = menu_->activeAction() == action_;
  state.hotTracked = menu_->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
  state.disabled = !action_->isEnabled();
  state.checkable = action_->isCheckable();
  state.checked = action_->isChecked();
  return state;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast must come before the conversion to void*, since the caller turns the pointer straight
  // back into a QAccessibleActionInterface.
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList MenuItemAccessible::actionNames() const { return {pressAction()}; }

void MenuItemAccessible::doAction(const QString& action) {
  // Triggering takes the same path as a mouse click, so the main window's own input check still
  // applies.
  if (action == pressAction() && action_ && action_->isEnabled()) action_->trigger();
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString&) const {
  const QString key = text(QAccessible::Accelerator);
  // With no action or no shortcut the list is empty, rather than holding one empty string.
  if (key.isEmpty()) return {};
  return {key};
}

}  // namespace glimwick
