// The window and run-time services the rules use, on Qt: message box, repaint, random source.
#pragma once

#include "clock_random.h"
#include "services.h"

class QWidget;

namespace glimwick {

class QtServices : public Services {
 public:
  explicit QtServices(QWidget& window) : window_(window) {}

  void ShowMessageBox(std::string_view text, std::string_view title) override;
  void RepaintNow() override;
  void ReseedRandom() override { random_.Reseed(); }
  float NextRandom() override { return random_.Next(); }

 private:
  QWidget& window_;
  ClockRandom random_;
};

}  // namespace glimwick
