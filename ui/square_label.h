// One square of the board: a red label whose text is its mark, clicked with the left button.
#pragma once

#include <QLabel>

#include "square.h"

namespace glimwick {

class SquareLabel : public QLabel {
  Q_OBJECT

 public:
  SquareLabel(Square square, QWidget* parent);

  // The same as a click with the left button.
  void Press() { emit clicked(square_); }

 signals:
  // A press and a release of the left button, both on this square.
  void clicked(Square square);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Square square_;
  bool pressed_ = false;
};

}  // namespace glimwick
