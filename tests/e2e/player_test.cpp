// The built program on a real X server, seen and driven from outside as a player would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "board_look.h"
#include "child_process.h"
#include "x_input.h"
#include "x_server.h"
#include "x_window.h"

namespace glimwick::e2e {
namespace {

using namespace std::chrono_literals;

constexpr QSize kClientSize{329, 175};
constexpr QPoint kDesignPlace{216, 151};
constexpr QPoint kBoardCorner{112, 48};  // in the client area
constexpr int kSquareStep = 32;
constexpr int kSquareSize = 33;
constexpr int kCentre = 4;
// A sanitized build starts and ends slowly; the waits only bound a hang.
constexpr auto kStartLimit = 30s;
constexpr auto kAnswerLimit = 20s;
constexpr auto kExitLimit = 30s;

// A key's value in the program's desktop entry, or "" when it has none.
std::string DesktopEntryValue(const std::string& key) {
  std::ifstream entry(GLIMWICK_DESKTOP_ENTRY);
  for (std::string line; std::getline(entry, line);) {
    if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
  }
  return "";
}

QPoint SquareCorner(int square) {
  return kBoardCorner + QPoint(square % 3 * kSquareStep, square / 3 * kSquareStep);
}

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(server_.display(), nullptr) << "Xvfb did not start";
    ASSERT_FALSE(picture_.isNull()) << "cannot read " << GLIMWICK_BACKGROUND;
    program_ = std::make_unique<ChildProcess>(
        GLIMWICK_PROGRAM, std::vector<std::string>{},
        std::map<std::string, std::string>{
            {"DISPLAY", server_.name()}, {"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", ""}});
    ASSERT_TRUE(program_->started());
    WaitForFirstFrame();
  }

  // Until the window is mapped and shows the background picture, or the program ends.
  void WaitForFirstFrame() {
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (const auto status = program_->Poll()) {
        FAIL() << "Glimwick " << DescribeStatus(*status) << " before its window showed";
      }
      window_ = FindMappedWindow(display(), program_->pid());
      if (window_ != kNoWindow) {
        clientTop_ = PictureTop(Grab(display(), window_), picture_);
        if (clientTop_ >= 0) return;
      }
      std::this_thread::sleep_for(20ms);
    }
    FAIL() << "no window of Glimwick showed the background picture";
  }

  XDisplay* display() const { return server_.display(); }

  QPoint ScreenPoint(QPoint client) const {
    return ScreenRect(display(), window_).topLeft() + QPoint(0, clientTop_) + client;
  }

  // The nine squares' marks, row by row from the top left.
  std::string Marks() const {
    const QImage window = Grab(display(), window_);
    std::string marks;
    for (int square = 0; square < 9; ++square) {
      marks += MarkIn(window, SquareCorner(square) + QPoint(0, clientTop_), kSquareSize);
    }
    return marks;
  }

  // F3 is Exit: the program ends at once, and cleanly (a sanitizer's report would make it fail).
  void ExpectF3EndsIt() {
    // No window manager activates the window, so the test gives it the keys.
    FocusWindow(display(), window_);
    PressKey(display(), "F3");
    const auto status = program_->WaitFor(kExitLimit);
    ASSERT_TRUE(status.has_value()) << "Glimwick still runs after F3";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        << "Glimwick " << DescribeStatus(*status);
  }

  XServer server_{XVFB_PROGRAM};
  const QImage picture_{QStringLiteral(GLIMWICK_BACKGROUND)};
  std::unique_ptr<ChildProcess> program_;
  XWindow window_ = kNoWindow;
  int clientTop_ = -1;
};

TEST_F(PlayerTest, OpensItsWindowNamedGlimwickAtItsDesignPlaceAndSize) {
  EXPECT_EQ(TextProperty(display(), window_, "WM_NAME"), "Glimwick");
  EXPECT_EQ(TextProperty(display(), window_, "_NET_WM_NAME"), "Glimwick");
  EXPECT_EQ(ClassName(display(), window_), "Trirow");
  // A dock groups the window with its launcher by that class.
  EXPECT_EQ(DesktopEntryValue("StartupWMClass"), ClassName(display(), window_));

  // The menu bar lies above the client area, which is where the picture starts.
  const QRect outer = ScreenRect(display(), window_);
  EXPECT_GT(clientTop_, 10) << "no menu bar above the picture";
  EXPECT_LT(clientTop_, 40) << "more than a menu bar above the picture";
  EXPECT_EQ(QSize(outer.width(), outer.height() - clientTop_), kClientSize);
  // With no window manager, the window's own corner is at the design place.
  EXPECT_EQ(outer.topLeft(), kDesignPlace);
  EXPECT_FALSE(AsksToBeMaximised(display(), window_));

  EXPECT_EQ(Marks(), "         ");
  ExpectF3EndsIt();
}

TEST_F(PlayerTest, AClickOnTheCentreShowsAnXThereAndTibbunsOInTheTopLeftCorner) {
  MovePointer(display(),
              ScreenPoint(SquareCorner(kCentre) + QPoint(kSquareSize / 2, kSquareSize / 2)));
  ClickLeftButton(display());
  const std::string expected = "O   X    ";
  const auto deadline = std::chrono::steady_clock::now() + kAnswerLimit;
  while (Marks() != expected && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(Marks(), expected);
  ExpectF3EndsIt();
}

}  // namespace
}  // namespace glimwick::e2e
