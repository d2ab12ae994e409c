// What the application needs before its first window: its name, its version and the fonts.
#include "app_setup.h"

#include <QAccessible>
#include <QCoreApplication>

#include "accessibility.h"
#include "fonts.h"

namespace glimwick {

void SetUpApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("Trirow"));
  QCoreApplication::setApplicationVersion(QStringLiteral(GLIMWICK_VERSION));
  InstallFontStandIns();
  QAccessible::installFactory(GameAccessibleFactory);
}

}  // namespace glimwick
