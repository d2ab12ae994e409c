// A private Xvfb for one test, on a display number it picks itself, and a connection to it.
#pragma once

#include <memory>
#include <string>

#include "child_process.h"
#include "x_handles.h"

namespace glimwick::e2e {

class XServer {
 public:
  // Starts Xvfb without a window manager and connects to it; check `display()` for success.
  // The connection stays open, so the server does not reset while the program under test runs.
  explicit XServer(const std::string& xvfb);
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // ":N", for the program under test's DISPLAY.
  const std::string& name() const { return name_; }
  XDisplay* display() const { return display_; }

 private:
  std::unique_ptr<ChildProcess> xvfb_;
  std::string name_;
  XDisplay* display_ = nullptr;
};

}  // namespace glimwick::e2e
