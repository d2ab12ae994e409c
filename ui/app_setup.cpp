// What the application needs before its first window: its name, its version and the fonts.
#include "app_setup.h"

#include <QAccessible>
#include <QCoreApplication>

#include "fonts.h"
#include "square_accessible.h"

namespace glimwick {

void SetUpApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("Trirow"));
  QCoreApplication::setApplicationVersion(QStringLiteral(GLIMWICK_VERSION));
  InstallFontStandIns();
  QAccessible::installFactory(SquareAccessibleFactory);
}

}  // namespace glimwick
