// A score box: a locked, centred one-line text box in a sunken two-pixel edge.
#include "score_box.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QPainter>

namespace glimwick {

ScoreBox::ScoreBox(const QString& name, QRect geometry, const QFont& font, QWidget* parent)
    : QLineEdit(nullptr) {
  // A line edit lays out its text as it is made, in the font it has then. Made without a parent
  // it has the application's font, already loaded for the menu bar, rather than the window's
  // own, which shows nowhere; the box then gets its own font, its "0" and its place.
  setFont(font);
  setText(QStringLiteral("0"));
  setParent(parent);
  setObjectName(name);
  setGeometry(geometry);
  setAlignment(Qt::AlignCenter);
  setReadOnly(true);
  setFocusPolicy(Qt::StrongFocus);
  setFrame(false);
  setTextMargins(kEdgeWidth, kEdgeWidth, kEdgeWidth, kEdgeWidth);
  // Its panel paints the white; left to Qt to fill as well, the box would cut a hole in the
  // picture beneath, drawn then the slow way, through a ragged clip.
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
