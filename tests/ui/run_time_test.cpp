// What the game takes from Qt's run-time: its name and version, and the random source the main
// window really plays with, seen through the rules' Services.
#include <QTest>
#include <QWidget>
#include <array>
#include <vector>

#include "app_setup.h"
#include "qt_services.h"
#include "reply_move.h"

using namespace glimwick;

namespace {

// Every square empty, as at the start of a game; the draw only reads it.
class EmptyBoard : public Board {
 public:
  Mark GetMark(Square) const override { return Mark::Empty; }
  void SetMark(Square, Mark) override {}
  void ShowStrikeLine(WinLine) override {}
  void HideStrikeLine(WinLine) override {}
};

std::vector<Square> RandomSquares(Services& services) {
  const EmptyBoard board;
  std::vector<Square> squares;
  for (int i = 0; i < 16; ++i) squares.push_back(RandomEmptySquare(board, services));
  return squares;
}

}  // namespace

class RunTimeTest : public QObject {
  Q_OBJECT

 private slots:
  void gamesStartedAtDifferentTimesDrawDifferentSquares() {
    QWidget window;
    QtServices first(window, window);
    // Whatever the clock's resolution, the second source starts at another reading.
    QTest::qSleep(2);
    QtServices second(window, window);
    QVERIFY(RandomSquares(first) != RandomSquares(second));
  }

  void randomSquareReachesEverySquareButEight() {
    QWidget window;
    QtServices services(window, window);
    const EmptyBoard board;
    std::array<int, kSquareCount> hits{};
    for (int i = 0; i < 8000; ++i) ++hits[RandomEmptySquare(board, services)];
    for (Square square = 0; square < 8; ++square)
      QVERIFY2(hits[square] > 800, qPrintable(QStringLiteral("square %1").arg(square)));
    QCOMPARE(hits[8], 0);
  }

  void applicationIsTrirowVersionOnePointZeroZero() {
    SetUpApplication();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Trirow"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.00"));
  }
};

QTEST_MAIN(RunTimeTest)
#include "run_time_test.moc"
