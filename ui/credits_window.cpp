// The credits window: thanks and credits over the background picture, and the way back to the game.
#include "credits_window.h"

#include <QKeyEvent>
#include <QPushButton>

#include "background.h"
#include "design.h"
#include "fonts.h"
#include "labels.h"

namespace glimwick {

namespace {

// clang-format off
const LabelDesign kTitle{
    "Label1", {1680, 240, 1815, 375}, "Credits", 15.75, Qt::AlignHCenter, true};
const LabelDesign kCreditsText{
    "Label2", {480, 840, 3975, 1575},
    "Thank you for Downloading this Game. Glimwick was drawn and written by its own small team.",
    15.75, Qt::AlignHCenter, true};
// clang-format on

constexpr TwipsRect kReturnPlace{1800, 2520, 1455, 210};

}  // namespace

CreditsWindow::CreditsWindow() : background_(BackgroundPicture()) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Credits"));

  MakeLabel(kTitle, this);
  // The credits text is black; the title keeps the labels' default colour.
  QLabel* credits = MakeLabel(kCreditsText, this);
  QPalette black = credits->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  credits->setPalette(black);

  auto* command1 = new QPushButton(QStringLiteral("Return"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  command1->setGeometry(kReturnPlace.ToPixels());
  command1->setFont(DesignFont(kAndy, 9.75));
  connect(command1, &QPushButton::clicked, this, &CreditsWindow::returnChosen);
  command1->setFocus();

  resize(kCreditsClientSize);
  move(kCreditsPosition);
}

void CreditsWindow::paintEvent(QPaintEvent*) { PaintBackground(*this, background_); }

void CreditsWindow::keyPressEvent(QKeyEvent* event) {
  // Enter presses the focused button, as it does in a dialog.
  auto* button = qobject_cast<QPushButton*>(focusWidget());
  if (button && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    button->animateClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace glimwick
