// One square of the board: a red label whose text is its mark, clicked with the left button.
#include "square_label.h"

#include <QMouseEvent>
#include <QPainter>

#include "design.h"
#include "fonts.h"

namespace glimwick {

namespace {

constexpr const char* kRowNames[] = {"Top", "Middle", "Bottom"};
constexpr const char* kColumnNames[] = {"left", "middle", "right"};

}  // namespace

SquareLabel::SquareLabel(Square square, QWidget* parent) : QLabel(parent), square_(square) {
  setObjectName(QStringLiteral("lblSquare(%1)").arg(square));
  const int row = square / 3;
  const int column = square % 3;
  setGeometry(TwipsRect{kBoardPlace.left + column * kSquareStepTwips,
                        kBoardPlace.top + row * kSquareStepTwips, kSquareTwips, kSquareTwips}
                  .ToPixels());

  // Flat: a plain one-pixel line, no sunken edge.
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(255, 0, 0));
  // Marks and border in the system's window-text colour.
  colours.setColor(QPalette::WindowText, colours.color(QPalette::Text));
  setPalette(colours);
  setFont(DesignFont(kMsSansSerif, 24));
  setAlignment(Qt::AlignCenter);

  // The accessible name stays the label's text, the mark; the description says where it is.
  setAccessibleDescription(
      QStringLiteral("%1 %2 square").arg(kRowNames[row], kColumnNames[column]));
}

void SquareLabel::paintEvent(QPaintEvent* event) {
  // The square fills its own red: a control Qt fills for it cuts a hole in the picture beneath,
  // which then takes Qt's slow way of drawing through a ragged clip.
  QPainter(this).fillRect(rect(), palette().brush(backgroundRole()));
  QLabel::paintEvent(event);
}

void SquareLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void SquareLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) Press();
}

}  // namespace glimwick
