// Thousands of random player actions on the real windows, the rules of play checked after each.
#include <QAccessible>
#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <random>

#include "app_setup.h"
#include "message_box_catcher.h"
#include "window_probe.h"
#include "window_switch.h"

using namespace glimwick;
using namespace glimwick::testing;

namespace {

constexpr int kActions = 10'000;
constexpr int kSwitchEvery = 10;  // so 1,000 of the actions are Credits then Return
constexpr std::uint32_t kDefaultSeed = 20261227;

// An unset variable, or one that is not an unsigned number, leaves ok false and gives the default;
// "0" parses and is a valid seed. Setting the variable to the seed named in a failure message
// repeats that run's choices.
std::uint32_t SoakSeed() {
  bool ok = false;
  const std::uint32_t seed = qEnvironmentVariable("GLIMWICK_SOAK_SEED").toUInt(&ok);
  return ok ? seed : kDefaultSeed;
}

enum class Action {
  Click,
  NewGameByMenu,
  NewGameByKey,
  CreditsThenReturn,
  CreditsByKeyThenReturn,
  Exit
};

// Mostly clicks, as in play; Exit now and then, after which the program is started again.
Action Pick(int index, std::mt19937& random) {
  // True for index 9, 19, 29 and so on, so the number of switches is fixed whatever the seed, and
  // the total can be checked exactly at the end.
  if (index % kSwitchEvery == kSwitchEvery - 1) {
    return random() % 2 ? Action::CreditsThenReturn : Action::CreditsByKeyThenReturn;
  }
  // The roll is 0 to 99, so the bounds are running totals: 84 in 100 click, 7 start a new game by
  // menu, 7 by key, and 2 exit.
  const int roll = static_cast<int>(random() % 100);
  if (roll < 84) return Action::Click;
  if (roll < 91) return Action::NewGameByMenu;
  if (roll < 98) return Action::NewGameByKey;
  return Action::Exit;
}

int Count(const QString& board, QChar mark) { return static_cast<int>(board.count(mark)); }

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpApplication();
    QuietSizeHintWarnings();
  }

  // Each pass picks an action, carries it out, then compares the board with the one kept from the
  // pass before. All choices come from the one seeded generator, so adding or dropping a draw
  // anywhere changes every later action of a given seed.
  void randomPlayKeepsTheRules() {
    const std::uint32_t seed = SoakSeed();
    std::mt19937 random(seed);
    MessageBoxCatcher boxes;
    int switches = 0;

    window_ = StartProgram(windows_);
    QVERIFY(window_);
    QString before = BoardShown(window_);
    for (int index = 0; index < kActions; ++index) {
      const Action action = Pick(index, random);
      const QString where = QStringLiteral("seed %1, action %2").arg(seed).arg(index);
      // Boxes seen from this position onwards belong to the present action; the loop after the
      // switch starts here.
      const size_t boxesBefore = boxes.seen().size();
      bool freshBoard = false;

      switch (action) {
        case Action::Click: {
          // Any square may come up, marked or empty, so clicks on taken squares are tried as well.
          const int square = static_cast<int>(random() % kSquareCount);
          QTest::mouseClick(SquareAt(window_, square), Qt::LeftButton);
          CheckClick(before, BoardShown(window_), square, where);
          break;
        }
        case Action::NewGameByMenu:
          window_->findChild<QAction*>(QStringLiteral("mnuFileNew"))->trigger();
          freshBoard = true;
          break;
        case Action::NewGameByKey:
          PressOnMainWindow(Qt::Key_F1);
          freshBoard = true;
          break;
        case Action::CreditsThenReturn:
        case Action::CreditsByKeyThenReturn: {
          // A QPointer turns null when its window is destroyed, which tells a deleted main window
          // from one merely hidden.
          QPointer<MainWindow> old = window_;
          if (action == Action::CreditsThenReturn) {
            window_->findChild<QAction*>(QStringLiteral("cred"))->trigger();
          } else {
            PressOnMainWindow(Qt::Key_F2);
          }
          auto windows = LoadedWindows();
          QVERIFY2(windows.size() == 1 && qobject_cast<CreditsWindow*>(windows.front()),
                   qPrintable(where));
          QVERIFY2(old.isNull(), qPrintable(where));
          windows.front()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
          window_ = TheMainWindow(where);
          QVERIFY(window_);
          freshBoard = true;
          ++switches;
          break;
        }
        case Action::Exit:
          // F3 is a shortcut of the main window, so the window must be active before the key is
          // sent.
          window_->activateWindow();
          QVERIFY(QTest::qWaitForWindowActive(window_));
          QVERIFY2(EventLoopEnds([this] { QTest::keyClick(window_, Qt::Key_F3); }),
                   qPrintable(where));
          QVERIFY2(LoadedWindows().isEmpty(), qPrintable(where));
          // The event loop has ended and no window is left, so the program is started afresh and
          // window_ must be pointed at the new main window.
          window_ = StartProgram(windows_);
          QVERIFY(window_);
          freshBoard = true;
          break;
      }
      // A failed QVERIFY inside a helper returns from that helper alone. Without this check the
      // loop would carry on after a failure in CheckClick, PressOnMainWindow or TheMainWindow.
      if (QTest::currentTestFailed()) return;

      // Only clicks open message boxes; each names the mark of the line struck.
      QVERIFY2(action == Action::Click || boxes.seen().size() == boxesBefore, qPrintable(where));
      const QStringList struck = VisibleStrikeLines(window_);
      // Runs once for each box this action opened, and not at all for most clicks. A box without
      // exactly one visible line is a failure, as its text could not be matched to a winner.
      for (size_t i = boxesBefore; i < boxes.seen().size(); ++i) {
        QVERIFY2(struck.size() == 1, qPrintable(where));
        QVERIFY2(boxes.seen()[i].text == WinMessageFor(struck.front()), qPrintable(where));
      }

      const QString after = BoardShown(window_);
      if (freshBoard)
        QVERIFY2(after == QStringLiteral(".........") && struck.isEmpty(), qPrintable(where));
      CheckInPlay(after, where);
      if (QTest::currentTestFailed()) return;
      // The next click is judged against this board, so it has to be taken after every action,
      // fresh boards included.
      before = after;
    }
    QCOMPARE(switches, kActions / kSwitchEvery);
    qInfo("seed %u: %d actions, %zu win messages, %d switches", seed, kActions, boxes.seen().size(),
          switches);
    qDeleteAll(LoadedWindows());
  }

 private:
  void PressOnMainWindow(Qt::Key key) {
    // After a message box the offscreen platform leaves no window active unless asked.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QTest::keyClick(window_, key);
  }

  MainWindow* TheMainWindow(const QString& where) {
    const QWidgetList windows = LoadedWindows();
    // QVERIFY expands to a bare return, which a function with a result cannot use, so the failure
    // is recorded by hand. The null result then stops the caller at its own QVERIFY.
    if (windows.size() != 1)
      QTest::qFail(qPrintable(where + QStringLiteral(": not one window")), __FILE__, __LINE__);
    return windows.size() == 1 ? qobject_cast<MainWindow*>(windows.front()) : nullptr;
  }

  // The text of the message for a struck line, read off the squares that line crosses.
  QString WinMessageFor(const QString& strikeLine) {
    // One square on each line is enough, as a struck line holds the same mark throughout.
    // "Line3(3)" starts at square 3, the middle row, and "Line7" at square 2, the diagonal from
    // the top right. A name not in the map would yield 0.
    static const QMap<QString, int> kFirstSquare{{"Line3(0)", 0}, {"Line3(3)", 3}, {"Line3(6)", 6},
                                                 {"Line4(0)", 0}, {"Line4(1)", 1}, {"Line4(2)", 2},
                                                 {"Line8", 0},    {"Line7", 2}};
    const QString mark = SquareAt(window_, kFirstSquare.value(strikeLine))->text();
    return QStringLiteral("The player using the \"%1\" won.").arg(mark);
  }

  // A click adds at most one X, on the clicked square, and at most one O; nothing else changes.
  void CheckClick(const QString& before, const QString& after, int square, const QString& where) {
    // From "........." to "....O...X" with square 8 clicked, both counts are 1 and the X is where
    // it was put. A click that changes nothing leaves both at 0. An O without a new X breaks the
    // last check.
    int addedX = 0, addedO = 0;
    for (int i = 0; i < kSquareCount; ++i) {
      if (before[i] == after[i]) continue;
      QVERIFY2(before[i] == QLatin1Char('.'),
               qPrintable(where + QStringLiteral(": a mark changed")));
      (after[i] == QLatin1Char('X') ? addedX : addedO) += 1;
      if (after[i] == QLatin1Char('X')) QVERIFY2(i == square, qPrintable(where));
    }
    QVERIFY2(addedX <= 1 && addedO <= 1 && addedO <= addedX, qPrintable(where));
  }

  void CheckInPlay(const QString& shown, const QString& where) {
    QVERIFY2(LoadedWindows().size() == 1, qPrintable(where));
    QVERIFY2(VisibleStrikeLines(window_).size() <= 1, qPrintable(where));
    const int crosses = Count(shown, QLatin1Char('X'));
    const int noughts = Count(shown, QLatin1Char('O'));
    // X moves first, so the counts are level after a full exchange and X is one ahead when its
    // move ends the game, as with 3 to 2 in "XXXOO....".
    QVERIFY2(crosses == noughts || crosses == noughts + 1,
             qPrintable(where + QStringLiteral(": ") + shown));
    // What the window shows, what the rules read and what a screen reader hears agree.
    for (int i = 0; i < kSquareCount; ++i) {
      const QString mark = SquareAt(window_, i)->text();
      QVERIFY2(QString::fromUtf8(MarkText(window_->board().GetMark(i)).data()) == mark,
               qPrintable(where));
      const QString heard =
          QAccessible::queryAccessibleInterface(SquareAt(window_, i))->text(QAccessible::Name);
      // An empty square shows no text but must still be announced, so its accessible name is the
      // word "empty".
      QVERIFY2(heard == (mark.isEmpty() ? QStringLiteral("empty") : mark), qPrintable(where));
    }
  }

  std::unique_ptr<WindowSwitch> windows_;
  QPointer<MainWindow> window_;
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
