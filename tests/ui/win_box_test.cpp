// The win message box as a screen reader meets it: a press that returns at once, and nothing,
// whichever way it comes, gets past the box while it is open.
#include <QAccessible>
#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "app_setup.h"
#include "message_box_catcher.h"
#include "window_probe.h"
#include "window_switch.h"

using namespace glimwick;
using namespace glimwick::testing;

namespace {

// Goes through the accessibility interface, as a screen reader does, and not through mouse or key
// events. The object must offer actions; if it does not, the test is marked failed but the caller
// runs on, since QVERIFY returns from this function alone.
void Press(QObject* object) {
  QAccessibleInterface* target = QAccessible::queryAccessibleInterface(object);
  QVERIFY(target && target->actionInterface());
  target->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

QAction* Item(QWidget* window, const char* name) {
  return window->findChild<QAction*>(QLatin1String(name));
}

// The top row one X short of a win.
constexpr const char* kWinForX = "XX.OO....";

}  // namespace

// Each test gets a freshly started program. Those about the box set up kWinForX and play square 2,
// with a MessageBoxCatcher made beforehand to record the box. The rest press things in quick
// succession and check that just one window results.
class WinBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpApplication();
    QuietSizeHintWarnings();
  }

  void init() {
    main_ = StartProgram(windows_);
    QVERIFY(main_);
  }

  void cleanup() {
    qDeleteAll(LoadedWindows());
    windows_.reset();
  }

  void winningPressReturnsBeforeTheBoxOpens() {
    SetBoard(main_, kWinForX);
    MessageBoxCatcher boxes;

    Press(SquareAt(main_, 2));

    // Checked before any events run: the press has been accepted, but the mark is not yet on the
    // board and no box is open.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(BoardShown(main_), QStringLiteral("XX.OO...."));
    QTRY_COMPARE(boxes.seen().size(), size_t(1));
    QCOMPARE(boxes.seen().front().text, QStringLiteral("The player using the \"X\" won."));
    // Leaves time for a second box, should the one press be played or announced twice.
    QTest::qWait(50);
    QCOMPARE(boxes.seen().size(), size_t(1));
    QCOMPARE(BoardShown(main_), QStringLiteral("XXXOO...."));
  }

  // The function given to the catcher runs while the box is open. It tries each way in and stores
  // what it finds in the locals above, and the checks follow once the box is gone and the click
  // has returned.
  void nothingGetsPastTheOpenBox() {
    SetBoard(main_, kWinForX);
    QPointer<MainWindow> main = main_;
    QString boardAfter;
    QStringList linesAfter;
    int boxesOpen = 0;
    int secondBoxes = 0;
    QWidgetList windowsAfter;
    MessageBoxCatcher boxes([&] {
      // A second box would wait for an OK no one gives: count it and close it.
      QWidget* first = QApplication::activeModalWidget();
      QTimer secondBoxCloser;
      QObject::connect(&secondBoxCloser, &QTimer::timeout, [&] {
        auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (open && open != first) {
          ++secondBoxes;
          open->reject();
        }
      });
      // With an interval of zero the timer fires on each pass of the event loop, even in the
      // nested loop of a second box, where the rest of this function would be stuck waiting.
      secondBoxCloser.start(0);

      // Every way in a screen reader has, then a player's clicks and keys.
      Press(SquareAt(main, 5));
      for (const char* item : {"mnuFileNew", "cred", "mnuFileExit"}) Press(Item(main, item));
      for (const char* item : {"mnuFileNew", "cred", "mnuFileExit"}) Item(main, item)->trigger();
      // The click goes to the native window, not the widget, so the position must be in the main
      // window's coordinates; 16, 16 is a point within the square.
      const QPoint square8 = SquareAt(main, 8)->mapTo(main, QPoint(16, 16));
      QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, square8);
      for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3}) {
        QTest::keyClick(main->windowHandle(), key);
      }
      // Brings out anything the attempts have queued while the box is still open. Deferred
      // deletions need the separate call, as processEvents does not run them in general.
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

      boardAfter = BoardShown(main);
      linesAfter = VisibleStrikeLines(main);
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        boxesOpen += qobject_cast<QMessageBox*>(widget) && widget->isVisible() ? 1 : 0;
      }
      windowsAfter = LoadedWindows();
    });

    QTest::mouseClick(SquareAt(main, 2), Qt::LeftButton);

    QVERIFY(!main.isNull());
    QCOMPARE(boxes.seen().size(), size_t(1));
    QCOMPARE(boxesOpen, 1);
    QCOMPARE(secondBoxes, 0);
    QCOMPARE(boardAfter, QStringLiteral("XXXOO...."));
    QCOMPARE(linesAfter, QStringList{QStringLiteral("Line3(0)")});
    QCOMPARE(windowsAfter, QWidgetList{main});

    // After OK the game goes on as before the box: one window, the won board, no late answers.
    QCoreApplication::processEvents();
    QCOMPARE(LoadedWindows(), QWidgetList{main});
    QVERIFY(main->isVisible());
    QCOMPARE(BoardShown(main), QStringLiteral("XXXOO...."));
    QCOMPARE(boxes.seen().size(), size_t(1));
  }

  void theBoxOpensClearOfTheBoardWithTheWindowAsOwner() {
    SetBoard(main_, kWinForX);
    QRect boxFrame;
    QWidget* owner = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    // The box has to be measured while it is open, as afterwards there is no active modal widget
    // to ask.
    MessageBoxCatcher boxes([&] {
      QWidget* box = QApplication::activeModalWidget();
      boxFrame = box->frameGeometry();
      owner = box->parentWidget();
      modality = box->windowModality();
    });
    QTest::mouseClick(SquareAt(main_, 2), Qt::LeftButton);

    QCOMPARE(boxes.seen().size(), size_t(1));
    const QWidget* surface = main_->centralWidget();
    // The board is 97 x 97 at 112, 48 in the central widget. With that widget at 200, 100 on
    // screen, the board covers 312 to 408 across and 148 to 244 down.
    const QRect board(surface->mapToGlobal(QPoint(112, 48)), QSize(97, 97));
    QVERIFY2(!boxFrame.intersects(board), qPrintable(QStringLiteral("box at %1,%2 %3x%4")
                                                         .arg(boxFrame.x())
                                                         .arg(boxFrame.y())
                                                         .arg(boxFrame.width())
                                                         .arg(boxFrame.height())));
    QVERIFY(main_->screen()->availableGeometry().contains(boxFrame));
    QCOMPARE(owner, main_.data());
    QCOMPARE(modality, Qt::ApplicationModal);
  }

  void pressQueuedBeforeCreditsPlaysNothing() {
    SetBoard(main_, kWinForX);
    MessageBoxCatcher boxes;
    // The press is only queued at this point, so the switch to the credits on the next line
    // overtakes it. When the press comes due its board is no longer in play, and it must not win.
    Press(SquareAt(main_, 2));
    Item(main_, "cred")->trigger();
    QTest::qWait(50);
    QVERIFY(boxes.seen().empty());
    QVERIFY(TheOnlyWindow<CreditsWindow>());
  }

  void commandsSentWithCreditsDoNothing() {
    QPointer<MainWindow> main = main_;
    MessageBoxCatcher boxes;
    Press(SquareAt(main, 4));
    // Lets the queued press be played first, so that the board has marks that a new game would
    // wipe out.
    QTest::qWait(20);
    Press(Item(main, "cred"));
    // Still alive until its deletion runs, but no longer the window shown.
    Press(Item(main, "mnuFileNew"));
    Press(Item(main, "mnuFileExit"));
    // The X on 4 and the computer's O on 0 are still there, so the New Game command had no effect
    // on the old window.
    QCOMPARE(BoardShown(main), QStringLiteral("O...X...."));
    QTest::qWait(50);
    QVERIFY(TheOnlyWindow<CreditsWindow>());
  }

  void creditsTwiceAtOnceOpensOneCreditsWindow() {
    Press(Item(main_, "cred"));
    Press(Item(main_, "cred"));
    QVERIFY(TheOnlyWindow<CreditsWindow>());
    QVERIFY(main_.isNull());
  }

  void returnTwiceAtOnceOpensOneMainWindow() {
    Item(main_, "cred")->trigger();
    auto* command1 = windows_->current()->findChild<QPushButton*>(QStringLiteral("Command1"));
    // A button's press action clicks it a moment later, as a key would.
    Press(command1);
    Press(command1);
    // Unlike the two presses, click() acts at once, so they come due after the return has already
    // happened.
    command1->click();
    QTRY_VERIFY(TheOnlyWindow<MainWindow>());
    // Long enough for the delayed presses to run out; a second main window would make the last
    // check fail.
    QTest::qWait(300);
    QVERIFY(TheOnlyWindow<MainWindow>());
  }

 private:
  std::unique_ptr<WindowSwitch> windows_;
  // Turns null when the switch deletes the main window, so a test that goes on using the old
  // window must check or hold it accordingly.
  QPointer<MainWindow> main_;
};

QTEST_MAIN(WinBoxTest)
#include "win_box_test.moc"
