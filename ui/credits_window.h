// The credits window: thanks and credits over the background picture, and the way back to the game.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace glimwick {

class CreditsWindow : public QWidget {
  Q_OBJECT

 public:
  CreditsWindow();

 signals:
  // The Return button; whoever switches the windows answers it.
  void returnChosen();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPixmap background_;
};

}  // namespace glimwick
