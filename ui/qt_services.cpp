// The window and run-time services the rules use, on Qt: message box, repaint, random source.
#include "qt_services.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace glimwick {

namespace {
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

void QtServices::ShowMessageBox(std::string_view text, std::string_view title) {
  // Modal: the window behind stays drawn, with the strike line, and takes no clicks meanwhile.
  QMessageBox box(QMessageBox::Information, ToQString(title), ToQString(text), QMessageBox::Ok,
                  &window_);
  box.exec();
}

void QtServices::RepaintNow() {
  // Paints what has changed since the last paint, now rather than when the turn is over:
  // the whole window would be ten times the work for one new mark.
  QCoreApplication::sendPostedEvents(&window_, QEvent::UpdateRequest);
}

}  // namespace glimwick
