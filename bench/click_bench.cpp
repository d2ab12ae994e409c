// Click to painted: a turn on the real main window against a bare label's text change and repaint.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "app_setup.h"
#include "bare_window.h"
#include "main_window.h"
#include "new_game.h"
#include "quiet_qt.h"
#include "square.h"
#include "stats.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace glimwick::bench;

constexpr int kDefaultSamples = 1000;
constexpr int kWarmUp = 50;
// Diagnostic turns, untimed, that count what each sample draws.
constexpr int kCountedSamples = 18;

// Delivers what is pending, the posted update that draws a change among it.
void DeliverPending() { QCoreApplication::processEvents(); }

double MicrosecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Counts the widgets painted and the window updates (each a paint and a flush) while it lives.
class PaintCounter : public QObject {
 public:
  PaintCounter() { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }

  int widgetsPainted = 0;
  int windowUpdates = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++widgetsPainted;
    if (event->type() == QEvent::UpdateRequest && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      ++windowUpdates;
    }
    return QObject::eventFilter(watched, event);
  }
};

struct Counts {
  double widgetsPainted = 0;
  double windowUpdates = 0;
};

// What one kind of sample draws on average, and whether anything was still left to draw after it.
Counts CountPaints(const std::function<void(int)>& prepare, const std::function<void(int)>& timed,
                   int& leftOver) {
  Counts counts;
  for (int i = 0; i < kCountedSamples; ++i) {
    prepare(i);
    {
      PaintCounter counter;
      timed(i);
      counts.widgetsPainted += counter.widgetsPainted;
      counts.windowUpdates += counter.windowUpdates;
    }
    PaintCounter late;
    DeliverPending();
    leftOver += late.windowUpdates;
  }
  counts.widgetsPainted /= kCountedSamples;
  counts.windowUpdates /= kCountedSamples;
  return counts;
}

}  // namespace

int main(int argc, char** argv) {
  int samples = kDefaultSamples;
  if (argc >= 3 && std::strcmp(argv[1], "--samples") == 0)
    samples = std::max(1, std::atoi(argv[2]));

  QuietSizeHintWarnings();
  QApplication application(argc, argv);
  glimwick::SetUpApplication();

  auto* game = new glimwick::MainWindow;
  std::array<QWidget*, glimwick::kSquareCount> squares{};
  for (int i = 0; i < glimwick::kSquareCount; ++i) {
    squares[static_cast<std::size_t>(i)] =
        game->findChild<QLabel*>(QStringLiteral("lblSquare(%1)").arg(i));
  }
  QMainWindow* bare = NewBareWindow();
  auto* label = new QLabel(bare->centralWidget());
  label->setGeometry(squares[glimwick::kCentre]->geometry());
  label->setAlignment(Qt::AlignCenter);
  game->show();
  bare->show();
  if (!QTest::qWaitForWindowExposed(game) || !QTest::qWaitForWindowExposed(bare)) {
    std::fprintf(stderr, "the windows were never shown\n");
    return 1;
  }
  DeliverPending();

  // A first click on a new board, on each square in turn: never a win, never a message box.
  const auto newBoard = [&](int) {
    glimwick::NewGame(game->board());
    DeliverPending();
  };
  const auto clickToPainted = [&](int i) {
    QTest::mouseClick(squares[static_cast<std::size_t>(i % glimwick::kSquareCount)],
                      Qt::LeftButton);
    DeliverPending();
  };
  const auto emptyLabel = [&](int) {
    label->setText(QString());
    DeliverPending();
  };
  const auto labelChange = [&](int) {
    label->setText(QStringLiteral("X"));
    label->repaint();
    DeliverPending();
  };
  const auto bareWindowChange = [&](int) {
    label->setText(QStringLiteral("X"));
    bare->repaint();
    DeliverPending();
  };
  const auto gameRepaint = [&](int) {
    game->repaint();
    DeliverPending();
  };
  const auto nothing = [](int) {};

  struct Measure {
    const char* name;
    std::function<void(int)> prepare;
    std::function<void(int)> timed;
    std::vector<double> us;
  };
  Measure measures[] = {
      {"game: click to painted", newBoard, clickToPainted, {}},
      {"bare: label setText + repaint", emptyLabel, labelChange, {}},
      {"bare: setText + whole-window repaint", emptyLabel, bareWindowChange, {}},
      {"game: whole-window repaint alone", nothing, gameRepaint, {}},
  };

  // All four take turns, sample by sample, so a slow spell of the machine falls on each alike.
  for (int i = -kWarmUp; i < samples; ++i) {
    for (Measure& measure : measures) {
      measure.prepare(i + kWarmUp);
      const Clock::time_point start = Clock::now();
      measure.timed(i + kWarmUp);
      const double us = MicrosecondsSince(start);
      if (i >= 0) measure.us.push_back(us);
    }
  }

  std::printf(
      "Click to painted, one process, median of %d samples each, taking turns (Qt platform: %s)\n",
      samples, qPrintable(QGuiApplication::platformName()));
  std::printf("  %-38s %10s %10s %16s %14s\n", "sample", "median us", "min us", "widgets painted",
              "window syncs");
  for (Measure& measure : measures) {
    int leftOver = 0;
    const Counts counts = CountPaints(measure.prepare, measure.timed, leftOver);
    std::printf("  %-38s %10.1f %10.1f %16.1f %14.1f%s\n", measure.name, Median(measure.us),
                *std::min_element(measure.us.begin(), measure.us.end()), counts.widgetsPainted,
                counts.windowUpdates, leftOver > 0 ? "  (updates left after the sample!)" : "");
  }
  const double ratio = Median(measures[0].us) / Median(measures[1].us);
  std::printf("  ratio game click / bare label change: %.3f\n", ratio);
  std::printf("  ratio game click / bare whole-window change: %.3f\n\n",
              Median(measures[0].us) / Median(measures[2].us));
  PrintTarget("click to painted, game/bare label", ratio, 0.20, Judged::AtMost);

  delete bare;
  delete game;
  return 0;
}
