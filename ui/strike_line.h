// A strike line: three pixels wide across the board, drawn over the squares of a won line.
#pragma once

#include <QLine>
#include <QWidget>

namespace glimwick {

class StrikeLine : public QWidget {
  Q_OBJECT

 public:
  // line runs between its end pixels in the parent's coordinates; board is the area it lies in.
  StrikeLine(const QString& name, QLine line, QRect board, QWidget* parent);

  QLine line() const { return line_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLine line_;
};

}  // namespace glimwick
