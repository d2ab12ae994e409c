// Labels built from a window's design table: caption, font, alignment and border.
#pragma once

#include <QLabel>

#include "design.h"

namespace glimwick {

struct LabelDesign {
  const char* name;
  TwipsRect place;
  const char* caption;
  qreal points;  // in "Andy", bold
  Qt::Alignment alignment;
  bool singleBorder;  // a sunken edge two pixels wide
};

// A label with a transparent background: only its text and border are drawn over the picture.
QLabel* MakeLabel(const LabelDesign& design, QWidget* parent);

}  // namespace glimwick
