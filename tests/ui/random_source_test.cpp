// The clock-seeded random source, and the computer's random square drawn from it.
#include <QTest>
#include <array>
#include <set>

#include "clock_random.h"
#include "reply_move.h"

using namespace glimwick;

namespace {

// A board given as nine characters, '.' for an empty square.
class StringBoard : public Board {
 public:
  // Reads exactly kSquareCount characters, so a shorter string would be read past its end.
  // Anything but 'X' or 'O' gives an empty square, not just '.'.
  explicit StringBoard(const char* squares) {
    for (int i = 0; i < kSquareCount; ++i) {
      marks_[i] = squares[i] == 'X' ? Mark::X : squares[i] == 'O' ? Mark::O : Mark::Empty;
    }
  }
  Mark GetMark(Square square) const override { return marks_[square]; }
  void SetMark(Square square, Mark mark) override { marks_[square] = mark; }
  void ShowStrikeLine(WinLine) override {}
  void HideStrikeLine(WinLine) override {}

 private:
  std::array<Mark, kSquareCount> marks_{};
};

// Only the random source is real; nothing else is asked for by the draw.
class RandomServices : public Services {
 public:
  // The clock is moved into random_, so each RandomServices has its own sequence and tests do not
  // disturb one another.
  explicit RandomServices(ClockRandom::Clock clock) : random_(std::move(clock)) {}
  void ShowMessageBox(std::string_view, std::string_view) override {}
  void RepaintNow() override {}
  void ReseedRandom() override { random_.Reseed(); }
  float NextRandom() override { return random_.Next(); }

 private:
  ClockRandom random_;
};

std::uint64_t FrozenClock() { return 1'234'567'890; }

}  // namespace

class RandomSourceTest : public QObject {
  Q_OBJECT

 private slots:
  void valuesStayBelowOne() {
    QCOMPARE(ClockRandom::UnitValue(0), 0.0f);
    QVERIFY(ClockRandom::UnitValue(0xFFFFFFFFu) < 1.0f);
    // The use that matters: scaled to eight squares and cut to an int, the largest input must give
    // 7. A value rounded up to 1.0f would give 8.
    QCOMPARE(int(ClockRandom::UnitValue(0xFFFFFFFFu) * 8.0f), 7);
    ClockRandom random;
    for (int i = 0; i < 100'000; ++i) {
      const float v = random.Next();
      QVERIFY(v >= 0.0f && v < 1.0f);
    }
  }

  void reseedingWithinOneClockReadingStillVaries() {
    // Since the clock stands still, any variation must come from what the source itself carries
    // over from one Reseed to the next. More than 90 distinct values in 100 leaves room for a few
    // chance repeats.
    ClockRandom random(FrozenClock);
    std::set<float> values;
    for (int i = 0; i < 100; ++i) {
      random.Reseed();
      values.insert(random.Next());
    }
    QVERIFY(values.size() > 90);
  }

  void frozenClockDrawEndsOnTheOneDrawableSquare() {
    // Only 5 and 8 are empty, and 8 is never drawn.
    StringBoard board("XOXOX.OX.");
    RandomServices services(FrozenClock);
    for (int i = 0; i < 200; ++i) QCOMPARE(RandomEmptySquare(board, services), 5);
  }

  void drawsReachEverySquareButEight() {
    StringBoard board(".........");
    RandomServices services(FrozenClock);
    std::array<int, kSquareCount> hits{};
    // The board stays empty throughout, so 8000 draws over squares 0 to 7 average 1000 each. The
    // floor of 800 tolerates chance but catches a lopsided draw.
    for (int i = 0; i < 8000; ++i) ++hits[RandomEmptySquare(board, services)];
    for (int square = 0; square < 8; ++square)
      QVERIFY2(hits[square] > 800, qPrintable(QString::number(square)));
    QCOMPARE(hits[8], 0);
  }
};

QTEST_GUILESS_MAIN(RandomSourceTest)
#include "random_source_test.moc"
