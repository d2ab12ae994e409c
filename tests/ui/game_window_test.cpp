// Playing in the real window: clicks on the squares, the computer's answer and the win message.
#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "app_setup.h"
#include "main_window.h"
#include "message_box_catcher.h"
#include "window_probe.h"

using namespace glimwick;
using namespace glimwick::testing;

namespace {

// Calls back each time the watched widget is painted.
class PaintSpy : public QObject {
 public:
  // The filter runs inside the event's delivery, so the callback is called synchronously on the
  // widget's own paints. Whatever it captures by reference has to be declared before the spy, so
  // that it is destroyed after it.
  PaintSpy(QWidget* watched, std::function<void()> onPaint) : onPaint_(std::move(onPaint)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // A filter sees the event before the widget does, so the callback reads the state that this
    // paint is about to draw. Returning false then lets the paint go ahead as usual.
    if (event->type() == QEvent::Paint) onPaint_();
    return false;
  }

 private:
  std::function<void()> onPaint_;
};

}  // namespace

// Each private slot is one test, run by Qt Test on the same object, with init and cleanup around
// it.
class GameWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpApplication();
    QuietSizeHintWarnings();
  }

  void init() {
    // A fresh window for each test keeps marks, strike lines and a finished game from leaking into
    // the next one.
    window_ = OpenMainWindow();
    QVERIFY(window_);
  }

  // The QPointer turns null if the window has already gone, and deleting null does nothing.
  void cleanup() { delete window_.data(); }

  void firstClickShowsTheXAndOneO() {
    MessageBoxCatcher boxes;
    Click(0);
    // Character i of the string is square i, row by row, so this is X in the top left corner and O
    // in the centre. No waiting is needed here: the answer is already there when the click
    // returns.
    QCOMPARE(BoardShown(window_), QStringLiteral("X...O...."));
    QVERIFY(boxes.seen().empty());
    QVERIFY(VisibleStrikeLines(window_).isEmpty());
  }

  void screenReaderPlaysByThePressAction() {
    QAccessibleInterface* square = QAccessible::queryAccessibleInterface(SquareAt(window_, 4));
    QVERIFY(square->actionInterface());
    QCOMPARE(square->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    square->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press returns at once; the turn follows in the event loop.
    QCOMPARE(BoardShown(window_), QStringLiteral("........."));
    // This keeps the event loop running until the board matches or the time runs out. A plain
    // compare would fail, because doAction only queues the turn.
    QTRY_COMPARE(BoardShown(window_), QStringLiteral("O...X...."));
    QCOMPARE(square->text(QAccessible::Name), QStringLiteral("X"));
    QCOMPARE(square->text(QAccessible::Description), QStringLiteral("Middle middle square"));
  }

  void theXIsPaintedBeforeTheComputerAnswers() {
    // What the board held each time the clicked square was painted.
    QStringList boardAtPaint;
    PaintSpy spy(SquareAt(window_, 2), [&] { boardAtPaint << BoardShown(window_); });
    MessageBoxCatcher boxes;
    Click(2);
    QVERIFY(!boardAtPaint.isEmpty());
    // Only the first paint counts. A later one may already include the computer's O, which is on
    // the board by the time Click returns.
    QCOMPARE(boardAtPaint.front(), QStringLiteral("..X......"));
    QCOMPARE(BoardShown(window_), QStringLiteral("..X.O...."));
  }

  void clickOnAMarkedSquareDoesNothing() {
    MessageBoxCatcher boxes;
    Click(0);
    // Square 4 holds the computer's O and square 0 the player's X, so both kinds of marked square
    // are tried. A turn wrongly taken would add marks to the string below.
    Click(4);
    Click(0);
    QCOMPARE(BoardShown(window_), QStringLiteral("X...O...."));
    QVERIFY(boxes.seen().empty());
  }

  void playersWinStrikesTheLineAndAnnouncesIt() {
    // X needs square 2 for the top row and O needs square 5 for the middle row. If the computer
    // still moved after the player's win, its O would show up at 5.
    SetBoard(window_, "XX.OO....");
    QStringList shownWhileOpen;
    QString boardWhileOpen;
    MessageBoxCatcher boxes([&] {
      shownWhileOpen = VisibleStrikeLines(window_);
      boardWhileOpen = BoardShown(window_);
    });
    // The box opens and is closed again within this call, so the values recorded by the callback
    // can be compared straight after it.
    Click(2);
    QCOMPARE(boxes.seen().size(), size_t(1));
    const SeenMessageBox& box = boxes.seen().front();
    QCOMPARE(box.text, QStringLiteral("The player using the \"X\" won."));
    QCOMPARE(box.text.size(), 29);
    QCOMPARE(box.title, QStringLiteral("Trirow"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    // Behind the open box: the X and its strike line, and no answer from the computer.
    QCOMPARE(shownWhileOpen, QStringList{QStringLiteral("Line3(0)")});
    QCOMPARE(boardWhileOpen, QStringLiteral("XXXOO...."));
    QCOMPARE(BoardShown(window_), QStringLiteral("XXXOO...."));
  }

  void computersWinShowsItsOBehindTheBox() {
    // Clicks on 6, 8 and 0: the computer completes the middle column rather than block.
    MessageBoxCatcher boxes([&] { boardWhileOpen_ = BoardShown(window_); });
    // After the last click X holds 0 and 6 and threatens 3. The expected board still has 3 empty
    // and O on 1, 4 and 7.
    for (int square : {6, 8, 0}) Click(square);
    QCOMPARE(boxes.seen().size(), size_t(1));
    QCOMPARE(boxes.seen().front().text, QStringLiteral("The player using the \"O\" won."));
    QCOMPARE(boardWhileOpen_, QStringLiteral("XO..O.XOX"));
    QCOMPARE(VisibleStrikeLines(window_), QStringList{QStringLiteral("Line4(1)")});
  }

  void clickAfterAWinRepeatsTheMessageAndChangesNothing() {
    SetBoard(window_, "XX.OO....");
    MessageBoxCatcher boxes;
    Click(2);
    // Squares 5 and 8 are empty and 2 is marked, so both cases are covered. One box from the win
    // and three from these clicks make the four counted below.
    for (int square : {5, 2, 8}) Click(square);
    QCOMPARE(boxes.seen().size(), size_t(4));
    for (const SeenMessageBox& box : boxes.seen()) {
      QCOMPARE(box.text, QStringLiteral("The player using the \"X\" won."));
    }
    QCOMPARE(BoardShown(window_), QStringLiteral("XXXOO...."));
    QCOMPARE(VisibleStrikeLines(window_), QStringList{QStringLiteral("Line3(0)")});
  }

  void fullBoardEndsSilently() {
    MessageBoxCatcher boxes;
    // Five clicks with four answers between them fill the nine squares: X on 0, 1, 5, 6 and 7, O
    // on 2, 3, 4 and 8, with no line for either. The click on 4 that follows meets a full board.
    for (int square : {0, 1, 6, 5, 7}) Click(square);
    QCOMPARE(BoardShown(window_), QStringLiteral("XXOOOXXXO"));
    Click(4);
    QVERIFY(boxes.seen().empty());
  }

  void newGameClearsTheBoardForTheNextClick() {
    SetBoard(window_, "XX.OO....");
    MessageBoxCatcher boxes;
    Click(2);
    // The offscreen platform hands the activation back after the box only when asked.
    window_->activateWindow();
    // Qt matches a shortcut key against the active window, so F1 must wait until the activation
    // has come back.
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QTest::keyClick(window_, Qt::Key_F1);
    QCOMPARE(BoardShown(window_), QStringLiteral("........."));
    QVERIFY(VisibleStrikeLines(window_).isEmpty());
    Click(2);
    QCOMPARE(BoardShown(window_), QStringLiteral("..X.O...."));
    // The one box is from the win before F1; the click after it opened no other, so the finished
    // game is really over.
    QCOMPARE(boxes.seen().size(), size_t(1));
    // New Game leaves the score boxes and the Exit caption alone.
    for (const char* name : {"Text1", "Text2"}) {
      QCOMPARE(window_->findChild<QLineEdit*>(QLatin1String(name))->text(), QStringLiteral("0"));
    }
    QCOMPARE(window_->findChild<QAction*>(QStringLiteral("mnuFileExit"))->text(),
             QStringLiteral("&Exit\tAlt+F4"));
  }

 private:
  // Without a position, QTest clicks the middle of the widget, and sends the press and release
  // straight to it.
  void Click(int square) { QTest::mouseClick(SquareAt(window_, square), Qt::LeftButton); }

  QPointer<MainWindow> window_;
  // The test object outlives each test, so this keeps its value until the callback that fills it
  // runs again.
  QString boardWhileOpen_;
};

QTEST_MAIN(GameWindowTest)
#include "game_window_test.moc"
