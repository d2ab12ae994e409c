// Labels built from a window's design table: caption, font, alignment and border.
#include "labels.h"

#include "fonts.h"

namespace glimwick {

QLabel* MakeLabel(const LabelDesign& design, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(design.caption), parent);
  label->setObjectName(QString::fromLatin1(design.name));
  label->setGeometry(design.place.ToPixels());
  label->setFont(DesignFont(kAndy, design.points));
  // Labels draw their text from the top; a caption wider than the label breaks between words.
  label->setAlignment(design.alignment | Qt::AlignTop);
  label->setWordWrap(true);
  if (design.singleBorder) label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  // Text starts right inside the border, with no extra indent for the frame.
  label->setIndent(0);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace glimwick
