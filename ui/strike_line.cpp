// A strike line: three pixels wide across the board, drawn over the squares of a won line.
#include "strike_line.h"

#include <QPainter>

namespace glimwick {

namespace {
constexpr int kStrikeWidth = 3;
}

StrikeLine::StrikeLine(const QString& name, QLine line, QRect board, QWidget* parent)
    : QWidget(parent), line_(line) {
  setObjectName(name);
  setGeometry(board);
  // Clicks go through to the squares beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setVisible(false);
}

void StrikeLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Square caps reach the end pixels themselves; the widget's edge clips them at the board's
  // border.
  painter.setPen(QPen(palette().color(QPalette::Text), kStrikeWidth, Qt::SolidLine, Qt::SquareCap));
  const QPointF offset = QPointF(0.5, 0.5) - QPointF(pos());
  painter.drawLine(QLineF(line_).translated(offset));
}

}  // namespace glimwick
