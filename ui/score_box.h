// A score box: a locked, centred one-line text box in a sunken two-pixel edge.
#pragma once

#include <QLineEdit>

namespace glimwick {

class ScoreBox : public QLineEdit {
  Q_OBJECT

 public:
  ScoreBox(const QString& name, QRect geometry, const QFont& font, QWidget* parent);

  static constexpr int kEdgeWidth = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace glimwick
