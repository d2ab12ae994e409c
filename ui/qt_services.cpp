// The window and run-time services the rules use, on Qt: message box, repaint, random source.
#include "qt_services.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include "design.h"
#include "message_box_place.h"

namespace glimwick {

namespace {
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

void QtServices::ShowMessageBox(std::string_view text, std::string_view title) {
  // Modal: the window behind stays drawn, with the strike line, and takes no input meanwhile.
  // Nothing closes the window while the box is open (see WindowsTakeInput), so the box can live
  // here, on the stack of the turn that opened it.
  QMessageBox box(QMessageBox::Information, ToQString(title), ToQString(text), QMessageBox::Ok,
                  &window_);
  // Qt would centre the box on the window, over the board; it opens where the board stays in
  // sight. The box gets the same frame as the window around it.
  box.adjustSize();
  const QRect frame = window_.frameGeometry();
  const QSize boxFrame = box.size() + frame.size() - window_.geometry().size();
  const QRect board = kBoardPlace.ToPixels().translated(surface_.mapToGlobal(QPoint(0, 0)));
  box.move(MessageBoxPlace(boxFrame, board, frame, window_.screen()->availableGeometry()));
  box.exec();
}

void QtServices::RepaintNow() {
  // Paints what has changed since the last paint, now rather than when the turn is over:
  // the whole window would be ten times the work for one new mark.
  QCoreApplication::sendPostedEvents(&window_, QEvent::UpdateRequest);
}

}  // namespace glimwick
