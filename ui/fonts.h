// The two faces the windows ask for, and stand-ins where they are not installed.
#pragma once

#include <QFont>

namespace glimwick {

inline constexpr const char* kAndy = "Andy";
inline constexpr const char* kMsSansSerif = "MS Sans Serif";

// A bold design font; the named face wins wherever it is installed.
QFont DesignFont(const char* family, qreal points);

// Maps the two faces onto fonts this system has: a casual hand-lettered face for Andy, a plain
// sans for MS Sans Serif. Call once, after the application object exists.
void InstallFontStandIns();

}  // namespace glimwick
