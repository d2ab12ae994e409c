// What the application needs before its first window: its name, its version and the fonts.
#include "app_setup.h"

#include <QCoreApplication>

#include "fonts.h"

namespace glimwick {

void SetUpApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("Trirow"));
  QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
  InstallFontStandIns();
}

}  // namespace glimwick
