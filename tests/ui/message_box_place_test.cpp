// Where the win message opens: clear of the board on every screen, beside the window if need be.
#include <QTest>

#include "message_box_place.h"

using namespace glimwick;

namespace {

// A main window's frame and board on screen, with a caption bar of 20 pixels, a one-pixel border
// and a menu bar of 21 pixels around the 329 x 175 client area; the board lies 112, 48 into it.
struct MainOnScreen {
  QRect frame;
  QRect board;
};

MainOnScreen MainWindowAt(QPoint frameTopLeft) {
  const QPoint client = frameTopLeft + QPoint(1, 21 + 21);
  return {QRect(frameTopLeft, QSize(1 + 329 + 1, 21 + 21 + 175 + 1)),
          QRect(client + QPoint(112, 48), QSize(97, 97))};
}

// The box: 254 x 84 inside the same frame.
constexpr QSize kBox(256, 106);

}  // namespace

class MessageBoxPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void opensClearOfTheBoard_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("window");
    QTest::addColumn<QPoint>("expected");

    // The design place, 216, 151: on small screens the middle lies over the board, so below.
    const QPoint design(216, 151);
    QTest::newRow("design, 1024x768: below")
        << QRect(0, 0, 1024, 768) << design << QPoint(253, 369);
    QTest::newRow("design, 800x600: below") << QRect(0, 0, 800, 600) << design << QPoint(253, 369);
    QTest::newRow("design, 1366x768: middle")
        << QRect(0, 0, 1366, 768) << design << QPoint(555, 331);
    QTest::newRow("design, 1920x1080: middle")
        << QRect(0, 0, 1920, 1080) << design << QPoint(832, 487);
    // A panel across the top moves the middle down, clear of the board.
    QTest::newRow("design, 1024x768 under a panel: middle")
        << QRect(0, 24, 1024, 744) << design << QPoint(384, 343);

    // The window at each edge of the screen.
    QTest::newRow("top edge, 1024x768: middle")
        << QRect(0, 0, 1024, 768) << QPoint(346, 0) << QPoint(384, 331);
    QTest::newRow("bottom edge, 1024x768: middle")
        << QRect(0, 0, 1024, 768) << QPoint(346, 550) << QPoint(384, 331);
    QTest::newRow("top edge, 640x400: below")
        << QRect(0, 0, 640, 400) << QPoint(154, 0) << QPoint(191, 218);
    QTest::newRow("low on 800x400: above")
        << QRect(0, 0, 800, 400) << QPoint(235, 120) << QPoint(272, 14);
    QTest::newRow("bottom edge, 1024x300: right")
        << QRect(0, 0, 1024, 300) << QPoint(346, 82) << QPoint(677, 137);
    QTest::newRow("left edge, 640x300: right")
        << QRect(0, 0, 640, 300) << QPoint(0, 41) << QPoint(331, 96);
    QTest::newRow("right edge, 640x300: left")
        << QRect(0, 0, 640, 300) << QPoint(309, 41) << QPoint(53, 96);
  }

  void opensClearOfTheBoard() {
    QFETCH(QRect, screen);
    QFETCH(QPoint, window);
    QFETCH(QPoint, expected);
    const MainOnScreen main = MainWindowAt(window);

    const QPoint place = MessageBoxPlace(kBox, main.board, main.frame, screen);

    QCOMPARE(place, expected);
    const QRect box(place, kBox);
    QVERIFY(screen.contains(box));
    QVERIFY(!box.intersects(main.board));
  }

  void noClearPlaceGivesTheMiddleKeptOnScreen_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("400x240: the middle") << QRect(0, 0, 400, 240) << QPoint(72, 67);
    QTest::newRow("200x100, smaller than the box: its top left")
        << QRect(0, 0, 200, 100) << QPoint(0, 0);
    QTest::newRow("on a second screen") << QRect(1024, 0, 400, 240) << QPoint(1096, 67);
  }

  void noClearPlaceGivesTheMiddleKeptOnScreen() {
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    const MainOnScreen main = MainWindowAt(screen.topLeft());
    QCOMPARE(MessageBoxPlace(kBox, main.board, main.frame, screen), expected);
  }
};

QTEST_GUILESS_MAIN(MessageBoxPlaceTest)
#include "message_box_place_test.moc"
