// A score box: a locked, centred one-line text box in a sunken two-pixel edge.
#include "score_box.h"

#include <QPainter>
#include <qdrawutil.h>

namespace glimwick {

ScoreBox::ScoreBox(const QString& name, QRect geometry, const QFont& font, QWidget* parent)
    : QLineEdit(QStringLiteral("0"), parent) {
  setObjectName(name);
  setGeometry(geometry);
  setFont(font);
  setAlignment(Qt::AlignCenter);
  // Locked: it takes the focus, shows a caret and lets the text be selected, but never changes.
  setReadOnly(true);
  setFocusPolicy(Qt::StrongFocus);
  setFrame(false);
  setTextMargins(kEdgeWidth, kEdgeWidth, kEdgeWidth, kEdgeWidth);
  setAutoFillBackground(true);
}

void ScoreBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  qDrawWinPanel(&painter, rect(), palette(), /*sunken=*/true);
}

}  // namespace glimwick
