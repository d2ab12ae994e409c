// A score box: a locked, centred one-line text box in a sunken two-pixel edge.
#include "score_box.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QPainter>

namespace glimwick {

ScoreBox::ScoreBox(const QString& name, QRect geometry, const QFont& font, QWidget* parent)
    : QLineEdit(QStringLiteral("0"), parent) {
  setObjectName(name);
  setGeometry(geometry);
  setFont(font);
  setAlignment(Qt::AlignCenter);
  setReadOnly(true);
  setFocusPolicy(Qt::StrongFocus);
  setFrame(false);
  setTextMargins(kEdgeWidth, kEdgeWidth, kEdgeWidth, kEdgeWidth);
  setAutoFillBackground(true);
  connect(&blink_, &QTimer::timeout, this, &ScoreBox::Blink);
}

void ScoreBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  // Qt draws no caret in a read-only box; a locked one still shows where it is.
  if (caretOn_ && hasFocus()) {
    const QRect caret = cursorRect();
    painter.fillRect(QRect(caret.center().x(), caret.top(), 1, caret.height()),
                     palette().color(QPalette::Text));
  }
  qDrawWinPanel(&painter, rect(), palette(), /*sunken=*/true);
}

void ScoreBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  caretOn_ = true;
  const int flashTime = QApplication::cursorFlashTime();
  if (flashTime > 0) blink_.start(flashTime / 2);
  update();
}

void ScoreBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  blink_.stop();
  caretOn_ = false;
  update();
}

void ScoreBox::Blink() {
  caretOn_ = !caretOn_;
  update();
}

}  // namespace glimwick
