// The switch between the main window and the credits window, and the ways the program ends.
#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "app_setup.h"
#include "credits_window.h"
#include "main_window.h"
#include "message_box_catcher.h"
#include "window_probe.h"
#include "window_switch.h"

using namespace glimwick;
using namespace glimwick::testing;

namespace {}  // namespace

// Each test starts the program through windows_, switches or closes windows as a player would, and
// then asks TheOnlyWindow for the type it expects. That one call checks both that the right window
// is there and that no other is left beside it.
class SwitchTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpApplication();
    QuietSizeHintWarnings();
  }

  // Runs after failed tests too, so the next one starts with no window left over. The windows go
  // first, while the switch that showed them still exists.
  void cleanup() {
    qDeleteAll(LoadedWindows());
    windows_.reset();
  }

  void creditsThenReturnGivesAFreshMainWindow() {
    QPointer<MainWindow> first = StartProgram(windows_);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    MessageBoxCatcher boxes;
    // The marks made here and the move below give the first window a state that the second one
    // must not inherit.
    for (int square : {0, 1, 2}) QTest::mouseClick(SquareAt(first, square), Qt::LeftButton);
    first->move(40, 30);

    // The offscreen platform hands the activation back after the box only when asked.
    first->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(first));
    QTest::keyClick(first, Qt::Key_F2);
    auto* credits = TheOnlyWindow<CreditsWindow>();
    QVERIFY(credits);
    // Null means the main window was destroyed on the switch, not hidden for later use.
    QVERIFY(first.isNull());

    credits->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    auto* second = TheOnlyWindow<MainWindow>();
    QVERIFY(second);
    QCOMPARE(BoardShown(second), QStringLiteral("........."));
    QVERIFY(VisibleStrikeLines(second).isEmpty());
    // The design place, not the 40, 30 the first window was moved to.
    QCOMPARE(second->pos(), QPoint(216, 151));
    QCOMPARE(second->centralWidget()->size(), QSize(329, 175));
    for (const char* name : {"Text1", "Text2"}) {
      QCOMPARE(second->findChild<QLineEdit*>(QLatin1String(name))->text(), QStringLiteral("0"));
    }
    QCOMPARE(second->findChild<QAction*>(QStringLiteral("mnuFileExit"))->text(),
             QStringLiteral("&Exit\tAlt+F4"));
    // Qt reports a focus widget just for the active window, so the focus can be checked only after
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(second));
    QCOMPARE(QApplication::focusWidget(), second->findChild<QWidget*>(QStringLiteral("Text2")));
    // A fresh game: the player moves first, no win is announced again.
    QTest::mouseClick(SquareAt(second, 8), Qt::LeftButton);
    // The X lands on square 8 and the computer answers on square 4, the middle one. Any mark left
    // from the first game would show up in this string.
    QCOMPARE(BoardShown(second), QStringLiteral("....O...X"));
    // The catcher has been in place since before the first click, so this covers both windows.
    QVERIFY(boxes.seen().empty());
  }

  void creditsWindowAsDesigned() {
    auto* main = StartProgram(windows_);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    main->findChild<QAction*>(QStringLiteral("cred"))->trigger();
    auto* credits = TheOnlyWindow<CreditsWindow>();
    QVERIFY(credits);
    QVERIFY(QTest::qWaitForWindowActive(credits));
    QCOMPARE(credits->windowTitle(), QStringLiteral("Credits"));
    QCOMPARE(credits->size(), QSize(329, 191));
    QCOMPARE(credits->pos(), QPoint(553, 134));
    // Qt sets this attribute when a widget is given an icon of its own, so it must stay unset
    // here.
    QVERIFY(!credits->testAttribute(Qt::WA_SetWindowIcon));
    // A screen reader announces it as a window, by its caption, as it does the main window.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(credits);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Credits"));

    auto* command1 = credits->findChild<QPushButton*>(QStringLiteral("Command1"));
    QCOMPARE(command1->text(), QStringLiteral("Return"));
    QCOMPARE(command1->geometry(), QRect(120, 168, 97, 14));
    QCOMPARE(command1->font().family(), QStringLiteral("Andy"));
    QCOMPARE(command1->font().pointSizeF(), 9.75);
    QCOMPARE(QApplication::focusWidget(), command1);

    auto* label1 = credits->findChild<QLabel*>(QStringLiteral("Label1"));
    QCOMPARE(label1->text(), QStringLiteral("Credits"));
    QCOMPARE(label1->geometry(), QRect(112, 16, 121, 25));
    auto* label2 = credits->findChild<QLabel*>(QStringLiteral("Label2"));
    QCOMPARE(label2->geometry(), QRect(32, 56, 265, 105));
    QCOMPARE(label2->palette().color(QPalette::WindowText), QColor(Qt::black));
    for (QLabel* label : {label1, label2}) {
      QCOMPARE(label->font().family(), QStringLiteral("Andy"));
      QCOMPARE(label->font().pointSizeF(), 15.75);
      QCOMPARE(label->font().weight(), QFont::Bold);
      QCOMPARE(label->frameWidth(), 2);
      // The mask drops the vertical part of the alignment, which is left unchecked.
      QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignHCenter));
      QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    // Two sentences, the thanks first, and all of it inside the label in its font.
    const QString text = label2->text();
    QVERIFY(text.startsWith(QStringLiteral("Thank you for Downloading this Game. ")));
    // Sentences are counted by their full stops, so an abbreviation or a version number in the
    // text would break this check. The opening sentence has one and the end of the text has the
    // other.
    QCOMPARE(text.count(QLatin1Char('.')), 2);
    QVERIFY(text.endsWith(QLatin1Char('.')));
    // The label's own measure, as it breaks the text at its width: no line is cut off and none
    // is wider than the label.
    const QSize needed(label2->minimumSizeHint().width(), label2->heightForWidth(label2->width()));
    QVERIFY2(needed.width() <= label2->width() && needed.height() <= label2->height(),
             qPrintable(QStringLiteral("needs %1x%2").arg(needed.width()).arg(needed.height())));
  }

  // The first round moves and resizes the credits window before leaving it; the second finds out
  // whether any of that was kept. The window opened at the end of the second round is left to
  // cleanup.
  void creditsOpensAtItsDesignPlaceEachTime() {
    StartProgram(windows_)->findChild<QAction*>(QStringLiteral("cred"))->trigger();
    for (int round = 0; round < 2; ++round) {
      auto* credits = TheOnlyWindow<CreditsWindow>();
      QVERIFY(credits);
      QCOMPARE(credits->pos(), QPoint(553, 134));
      QCOMPARE(credits->size(), QSize(329, 191));
      credits->move(10, 10);
      credits->resize(400, 300);
      // Space is sent straight to the button and must return to the main window by the time
      // keyClick is done, as the next line does not wait.
      QTest::keyClick(credits->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::Key_Space);
      auto* main = TheOnlyWindow<MainWindow>();
      QVERIFY(main);
      main->findChild<QAction*>(QStringLiteral("cred"))->trigger();
    }
  }

  void menuKeysDoNothingInTheCreditsWindow() {
    StartProgram(windows_)->findChild<QAction*>(QStringLiteral("cred"))->trigger();
    auto* credits = TheOnlyWindow<CreditsWindow>();
    QVERIFY(QTest::qWaitForWindowActive(credits));
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3}) {
      QTest::keyClick(credits, key);
      // The same pointer must come back after each key. A new game, a switch or an exit would have
      // left another window or none.
      QCOMPARE(TheOnlyWindow<CreditsWindow>(), credits);
    }
    // Enter presses the focused Return button, the keypad's Enter as well.
    QTest::keyClick(credits->focusWidget(), Qt::Key_Return);
    // Polls instead of checking once, because the button may act on Enter a moment after keyClick
    // has returned.
    QTRY_VERIFY(TheOnlyWindow<MainWindow>());
    TheOnlyWindow<MainWindow>()->findChild<QAction*>(QStringLiteral("cred"))->trigger();
    credits = TheOnlyWindow<CreditsWindow>();
    QVERIFY(QTest::qWaitForWindowActive(credits));
    QTest::keyClick(credits->focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_VERIFY(TheOnlyWindow<MainWindow>());
  }

  void closingTheCreditsWindowEndsTheProgram() {
    StartProgram(windows_)->findChild<QAction*>(QStringLiteral("cred"))->trigger();
    auto* credits = TheOnlyWindow<CreditsWindow>();
    QVERIFY(credits);
    // The close is handed over as a function so that it happens under EventLoopEnds, which reports
    // whether the loop stopped because of it.
    QVERIFY(EventLoopEnds([credits] { credits->close(); }));
    QVERIFY(LoadedWindows().isEmpty());
  }

  void closingTheMainWindowEndsTheProgram() {
    auto* main = StartProgram(windows_);
    QVERIFY(EventLoopEnds([main] { main->close(); }));
    QVERIFY(LoadedWindows().isEmpty());
  }

  void exitEndsTheProgramAtOnceEvenAfterAWin() {
    QPointer<MainWindow> main = StartProgram(windows_);
    MessageBoxCatcher boxes;
    // The top row is already complete for X, so the click on square 4 brings up the win message
    // without a game having to be played.
    SetBoard(main, "XXX......");
    QTest::mouseClick(SquareAt(main, 4), Qt::LeftButton);
    QCOMPARE(boxes.seen().size(), size_t(1));
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    // The lambda holds its own copy of the QPointer, which also turns null with the window, so
    // main can be checked for null afterwards.
    QVERIFY(EventLoopEnds([main] { QTest::keyClick(main, Qt::Key_F3); }));
    QVERIFY(main.isNull());
    QVERIFY(LoadedWindows().isEmpty());
    // Still the one box from the click: exiting on a won board must not announce the win again.
    QCOMPARE(boxes.seen().size(), size_t(1));
  }

 private:
  std::unique_ptr<WindowSwitch> windows_;
};

QTEST_MAIN(SwitchTest)
#include "switch_test.moc"
