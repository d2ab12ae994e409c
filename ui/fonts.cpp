// The two faces the windows ask for, and stand-ins where they are not installed.
#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace glimwick {

namespace {
// Andy is a narrow hand; drawn this much narrower, its stand-in fits the captions as Andy does.
constexpr int kAndyStandInStretch = 85;

// Asked of the font list once: loading a font for each size only to learn its name is slow.
bool AndyInstalled() {
  static const bool installed = QFontDatabase::hasFamily(QString::fromLatin1(kAndy));
  return installed;
}

}  // namespace

QFont DesignFont(const char* family, qreal points) {
  QFont font(QString::fromLatin1(family));
  font.setPointSizeF(points);
  font.setWeight(QFont::Bold);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  if (QLatin1String(family) == QLatin1String(kAndy) && !AndyInstalled()) {
    font.setStretch(kAndyStandInStretch);
  }
  return font;
}

void InstallFontStandIns() {
  // Substitutes are only tried when the named face itself is missing.
  QFont::insertSubstitutions(QString::fromLatin1(kAndy), QStringList{QStringLiteral("Comic Neue")});
  QFont::insertSubstitutions(
      QString::fromLatin1(kMsSansSerif),
      QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

}  // namespace glimwick
