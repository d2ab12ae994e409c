// A private Xvfb for one test, on a display number it picks itself, and a connection to it.
#include "x_server.h"

#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

namespace glimwick::e2e {

namespace {

constexpr int kStartTimeoutMs = 10'000;

// Xvfb writes the display number it chose, then a newline, once it accepts connections.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  pollfd waiting{fd, POLLIN, 0};
  char c = 0;
  while (poll(&waiting, 1, kStartTimeoutMs) == 1 && read(fd, &c, 1) == 1 && c != '\n') {
    number += c;
  }
  return c == '\n' ? number : std::string();
}

}  // namespace

XServer::XServer(const std::string& xvfb) {
  int ends[2];
  if (pipe(ends) != 0) return;
  xvfb_ = std::make_unique<ChildProcess>(
      xvfb,
      std::vector<std::string>{"-displayfd", std::to_string(ends[1]), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp"},
      std::map<std::string, std::string>{}, ends[1]);
  close(ends[1]);
  const std::string number = ReadDisplayNumber(ends[0]);
  close(ends[0]);
  if (number.empty()) return;
  name_ = ":" + number;
  display_ = XOpenDisplay(name_.c_str());
}

XServer::~XServer() {
  if (display_) XCloseDisplay(display_);
}

}  // namespace glimwick::e2e
