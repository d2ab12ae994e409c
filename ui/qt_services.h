// The window and run-time services the rules use, on Qt: message box, repaint, random source.
#pragma once

#include "clock_random.h"
#include "services.h"

class QWidget;

namespace glimwick {

class QtServices : public Services {
 public:
  // window owns the message box; surface is its client area, which holds the board.
  QtServices(QWidget& window, const QWidget& surface) : window_(window), surface_(surface) {}

  void ShowMessageBox(std::string_view text, std::string_view title) override;
  void RepaintNow() override;
  void ReseedRandom() override { random_.Reseed(); }
  float NextRandom() override { return random_.Next(); }

 private:
  QWidget& window_;
  const QWidget& surface_;
  ClockRandom random_;
};

}  // namespace glimwick
