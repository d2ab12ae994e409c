// Closes every message box a test opens, as a player would with OK, and remembers what it showed.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

namespace glimwick::testing {

struct SeenMessageBox {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  QStringList buttons;
};

class MessageBoxCatcher {
 public:
  // whileOpen runs with the box still open, to look at the window behind it.
  explicit MessageBoxCatcher(std::function<void()> whileOpen = {})
      : whileOpen_(std::move(whileOpen)) {
    // Checked on every pass of the event loop, so a box is closed as soon as it is open.
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { CloseOpenBox(); });
    timer_.start();
  }

  const std::vector<SeenMessageBox>& seen() const { return seen_; }

 private:
  void CloseOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    SeenMessageBox record{box->windowTitle(), box->text(), box->icon(), {}};
    for (QAbstractButton* button : box->buttons()) record.buttons << button->text();
    seen_.push_back(record);
    if (whileOpen_) whileOpen_();
    box->button(QMessageBox::Ok)->click();
  }

  std::function<void()> whileOpen_;
  QTimer timer_;
  std::vector<SeenMessageBox> seen_;
};

}  // namespace glimwick::testing
