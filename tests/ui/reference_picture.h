// Compares a grabbed window with its committed reference picture, pixel for pixel.
#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>

namespace glimwick::testing {

// Set to redraw the references from the grabs instead of comparing
// (scripts/update-reference-pictures).
inline constexpr const char* kWriteReferencesVariable = "GLIMWICK_WRITE_REFERENCE_PICTURES";

struct PictureFolders {
  QString references;  // the committed pictures, name.png
  QString failures;    // where a failed comparison leaves the grab and a difference picture
};

namespace picture_detail {

inline QString Hex(QRgb pixel) { return QColor(pixel).name(); }

// The reference faded to grey, with every differing pixel in full magenta.
inline QImage DifferencePicture(const QImage& reference, const QImage& grabbed) {
  QImage difference(reference.size(), QImage::Format_RGB32);
  for (int y = 0; y < reference.height(); ++y) {
    for (int x = 0; x < reference.width(); ++x) {
      const QRgb expected = reference.pixel(x, y);
      const int faded = 160 + qGray(expected) * 95 / 255;
      difference.setPixel(
          x, y, expected == grabbed.pixel(x, y) ? qRgb(faded, faded, faded) : qRgb(255, 0, 255));
    }
  }
  return difference;
}

}  // namespace picture_detail

// Empty when the grab matches name.png in the references. Otherwise says how many pixels differ
// and where, and leaves name-grab.png and name-difference.png in the failures folder.
inline QString CompareWithReference(const QImage& grab, const QString& name,
                                    const PictureFolders& folders) {
  using namespace picture_detail;
  const QImage grabbed = grab.convertToFormat(QImage::Format_RGB32);
  const QString referencePath = QDir(folders.references).filePath(name + QStringLiteral(".png"));
  if (qEnvironmentVariableIsSet(kWriteReferencesVariable)) {
    QDir().mkpath(folders.references);
    return grabbed.save(referencePath) ? QString()
                                       : QStringLiteral("cannot write ") + referencePath;
  }

  QDir().mkpath(folders.failures);
  const QDir failures(folders.failures);
  const QString grabPath = failures.filePath(name + QStringLiteral("-grab.png"));
  const QString differencePath = failures.filePath(name + QStringLiteral("-difference.png"));
  QFile::remove(grabPath);
  QFile::remove(differencePath);

  const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_RGB32);
  if (reference.isNull()) {
    grabbed.save(grabPath);
    return QStringLiteral("%1: no reference picture %2; the grab is in %3")
        .arg(name, referencePath, grabPath);
  }
  if (reference.size() != grabbed.size()) {
    grabbed.save(grabPath);
    return QStringLiteral("%1: the grab is %2x%3, the reference %4x%5; the grab is in %6")
        .arg(name)
        .arg(grabbed.width())
        .arg(grabbed.height())
        .arg(reference.width())
        .arg(reference.height())
        .arg(grabPath);
  }

  int differing = 0;
  QRect where;
  QPoint first;
  for (int y = 0; y < reference.height(); ++y) {
    for (int x = 0; x < reference.width(); ++x) {
      if (reference.pixel(x, y) == grabbed.pixel(x, y)) continue;
      if (differing++ == 0) first = QPoint(x, y);
      where |= QRect(x, y, 1, 1);
    }
  }
  if (differing == 0) return {};

  grabbed.save(grabPath);
  DifferencePicture(reference, grabbed).save(differencePath);
  return QStringLiteral(
             "%1: %2 of %3 pixels differ, all within x %4..%5, y %6..%7; the first at (%8, %9) "
             "is %10 where the reference has %11. Grab: %12 Differences (magenta): %13; if the new "
             "look is meant, scripts/update-reference-pictures redraws the references.")
      .arg(name)
      .arg(differing)
      .arg(reference.width() * reference.height())
      .arg(where.left())
      .arg(where.right())
      .arg(where.top())
      .arg(where.bottom())
      .arg(first.x())
      .arg(first.y())
      .arg(Hex(grabbed.pixel(first)), Hex(reference.pixel(first)), grabPath, differencePath);
}

}  // namespace glimwick::testing
