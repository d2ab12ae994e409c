// A score box: a locked, centred one-line text box in a sunken two-pixel edge.
#pragma once

#include <QLineEdit>
#include <QTimer>

namespace glimwick {

// Locked, not disabled: it takes the focus, shows a blinking caret and lets the "0" be selected,
// but no key, paste or cut changes it.
class ScoreBox : public QLineEdit {
  Q_OBJECT

 public:
  ScoreBox(const QString& name, QRect geometry, const QFont& font, QWidget* parent);

  static constexpr int kEdgeWidth = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Blink();

  QTimer blink_;
  bool caretOn_ = false;
};

}  // namespace glimwick
