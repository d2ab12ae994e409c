// The main window as built: its controls, board, strike lines, menu, focus and clicks.
#include <QAccessible>
#include <QAction>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "app_setup.h"
#include "distinct_palette.h"
#include "main_window.h"
#include "score_box.h"
#include "strike_line.h"
#include "window_probe.h"

using namespace glimwick;
using namespace glimwick::testing;

namespace {

// Indexed by the value of WinLine, so the order must follow the enum: three rows, three columns,
// then the two diagonals. A new or moved enum value needs the same change here.
const char* const kStrikeLineNames[kWinLineCount] = {"Line3(0)", "Line3(3)", "Line3(6)", "Line4(0)",
                                                     "Line4(1)", "Line4(2)", "Line8",    "Line7"};

// Searches the window's whole widget tree by object name and gives null when no child has that
// name.
QWidget* Strike(QWidget* window, WinLine line) {
  return window->findChild<QWidget*>(QLatin1String(kStrikeLineNames[static_cast<int>(line)]));
}

// Whether a solid pen 3 pixels wide with square caps, drawn from the centre of the line's first
// end pixel to that of its last, covers the centre of this pixel.
bool UnderStrikePen(QLine line, QPoint pixel) {
  // Half of the 3 pixel pen. With square caps the same distance is also added beyond both ends of
  // the line.
  constexpr qreal kHalfWidth = 1.5;
  const QPointF along(line.p2() - line.p1());
  const qreal length = std::hypot(along.x(), along.y());
  const QPointF offset(pixel - line.p1());
  // The dot product divided by the length gives the distance along the line, and the cross product
  // below gives the distance to its side. For the line from (112, 64) to (208, 64), pixel (111,
  // 65) is at -1 along and -1 across, so it is covered; (112, 66) is 2 across and is not. The two
  // ends must differ, or the length would be zero.
  const qreal lengthwise = (offset.x() * along.x() + offset.y() * along.y()) / length;
  const qreal crosswise = (offset.x() * along.y() - offset.y() * along.x()) / length;
  return std::abs(crosswise) <= kHalfWidth && lengthwise >= -kHalfWidth &&
         lengthwise <= length + kHalfWidth;
}

// Counts the timeouts of every QTimer while it lives, and remembers which timers they were.
class TimerTicks : public QObject {
 public:
  // A filter on the application object sees the events of the other objects in its thread, so the
  // timer need not be known beforehand. Qt drops the filter when this object is destroyed.
  TimerTicks() { QCoreApplication::instance()->installEventFilter(this); }

  int count() const { return count_; }
  const QSet<QTimer*>& timers() const { return timers_; }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    // Timer events that go straight to a widget are left out, since their receiver is not a
    // QTimer.
    if (auto* timer = qobject_cast<QTimer*>(receiver); timer && event->type() == QEvent::Timer) {
      ++count_;
      // The set holds each timer once however often it fires, so its size tells how many different
      // timers ticked. The pointers are not owned and are usable only while their timers live.
      timers_.insert(timer);
    }
    return false;
  }

 private:
  int count_ = 0;
  QSet<QTimer*> timers_;
};

// The pixels in which a score box differs from its picture without the focus: its caret.
QList<QColor> CaretPixels(QWidget* box, const QImage& withoutFocus) {
  // grab() renders the widget afresh, so this shows its state at the moment of the call. The
  // reference picture must have the same size, because both are read at the same coordinates.
  const QImage shot = box->grab().toImage();
  QList<QColor> caret;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (shot.pixel(x, y) != withoutFocus.pixel(x, y)) caret << shot.pixelColor(x, y);
    }
  }
  // An empty list means that the two pictures are equal, which is how the blink test recognises a
  // caret that is switched off.
  return caret;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before the first window is opened, so the distinct palette is in place when the
  // widgets are built. The pixel tests below compare against its colours.
  void initTestCase() {
    SetUpApplication();
    QuietSizeHintWarnings();
    UseDistinctPalette();
  }

  void init() {
    window_ = OpenMainWindow();
    QVERIFY(window_);
  }

  void cleanup() { delete window_.data(); }

  void newWindowHasEmptyBoardAndNoStrikeLine() {
    // The label's text and the board's own answer are both checked, as a mark could be missing
    // from one and not from the other.
    for (int i = 0; i < kSquareCount; ++i) {
      QCOMPARE(SquareAt(window_, i)->text(), QString());
      QCOMPARE(window_->board().GetMark(i), Mark::Empty);
    }
    // findChildren also returns hidden widgets, so this shows that the strike lines exist from the
    // start and are merely not visible.
    QCOMPARE(window_->findChildren<StrikeLine*>().size(), kWinLineCount);
    QVERIFY(VisibleStrikeLines(window_).isEmpty());
  }

  void setMarkIsReadBackAtOnceAndShownToAccessibility() {
    Board& board = window_->board();
    // No event loop runs between setting and reading, so the mark has to be stored and put on the
    // label within the call.
    board.SetMark(4, Mark::X);
    board.SetMark(0, Mark::O);
    QCOMPARE(board.GetMark(4), Mark::X);
    QCOMPARE(board.GetMark(0), Mark::O);
    QCOMPARE(SquareAt(window_, 4)->text(), QStringLiteral("X"));
    QAccessibleInterface* square = QAccessible::queryAccessibleInterface(SquareAt(window_, 0));
    QCOMPARE(square->text(QAccessible::Name), QStringLiteral("O"));
    // An empty square is named so that a screen reader has something to say.
    QAccessibleInterface* empty = QAccessible::queryAccessibleInterface(SquareAt(window_, 1));
    QCOMPARE(empty->text(QAccessible::Name), QStringLiteral("empty"));
    board.SetMark(4, Mark::Empty);
    QCOMPARE(board.GetMark(4), Mark::Empty);
  }

  void strikeLinesShowAndHideWithoutToggling() {
    Board& board = window_->board();
    for (const WinLineSquares& entry : kWinLines) {
      // Calling each twice tells setting from toggling: a toggle would have hidden the line again
      // at the second call.
      board.ShowStrikeLine(entry.line);
      board.ShowStrikeLine(entry.line);
      QVERIFY(Strike(window_, entry.line)->isVisible());
      QCOMPARE(VisibleStrikeLines(window_).size(), 1);
      board.HideStrikeLine(entry.line);
      board.HideStrikeLine(entry.line);
      QVERIFY(VisibleStrikeLines(window_).isEmpty());
    }
  }

  void strikeLinesRunAcrossTheBoard_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QLine>("pixels");
    // The board starts at (112, 48) and its squares are 32 apart, so the middle of the first row
    // is at y 48 + 16 = 64. A line runs the full width from 112 to 208, not just from centre to
    // centre.
    QTest::newRow("Line3(0)") << 0 << QLine(112, 64, 208, 64);
    QTest::newRow("Line3(3)") << 1 << QLine(112, 96, 208, 96);
    QTest::newRow("Line3(6)") << 2 << QLine(112, 128, 208, 128);
    // The columns follow the same sum: 112 + 16 = 128 for the first, then 160 and 192.
    QTest::newRow("Line4(0)") << 3 << QLine(128, 48, 128, 144);
    QTest::newRow("Line4(1)") << 4 << QLine(160, 48, 160, 144);
    QTest::newRow("Line4(2)") << 5 << QLine(192, 48, 192, 144);
    QTest::newRow("Line8") << 6 << QLine(112, 48, 208, 144);
    // This diagonal starts at the top right and ends at the bottom left; the compare of the two
    // QLine values depends on that direction.
    QTest::newRow("Line7") << 7 << QLine(208, 48, 112, 144);
  }

  void strikeLinesRunAcrossTheBoard() {
    QFETCH(int, line);
    QFETCH(QLine, pixels);
    auto* strike = qobject_cast<StrikeLine*>(Strike(window_, static_cast<WinLine>(line)));
    QVERIFY(strike);
    // The widget was looked up through kStrikeLineNames, so this ties the tag of the data row to
    // that table's entry for the same number.
    QCOMPARE(strike->objectName(), QLatin1String(QTest::currentDataTag()));
    QCOMPARE(strike->line(), pixels);

    // The grid and the marks take another colour here, so that a line's end pixels, which lie on
    // the board's border, show whether the line reaches them.
    for (int i = 0; i < kSquareCount; ++i) {
      QPalette colours = SquareAt(window_, i)->palette();
      colours.setColor(QPalette::WindowText, DistinctPalette().color(QPalette::ToolTipText));
      SquareAt(window_, i)->setPalette(colours);
    }
    // A mark in the centre lies under the middle row, the middle column and both diagonals, so
    // those lines must be drawn over it.
    window_->board().SetMark(4, Mark::X);
    QWidget* surface = window_->centralWidget();
    // Taken after the recolouring and the mark but before the line is shown, so the line is the
    // only thing that may differ between the two pictures.
    const QImage before = surface->grab().toImage();
    window_->board().ShowStrikeLine(static_cast<WinLine>(line));
    const QImage after = surface->grab().toImage();

    // Every pixel under the pen turns the text colour, over squares, borders and mark alike; every
    // other pixel, those just beside the line's width among them, stays as it was.
    const QColor ink = DistinctPalette().color(QPalette::Text);
    // Three squares at a step of 32 plus the last border pixel make 97. The square caps are cut
    // off here: for the top row, x 111 lies under the pen but outside the board and must stay
    // unchanged.
    const QRect board(112, 48, 97, 97);
    QStringList wrong;
    for (int y = 0; y < after.height(); ++y) {
      for (int x = 0; x < after.width(); ++x) {
        const QPoint pixel(x, y);
        const bool covered = board.contains(pixel) && UnderStrikePen(pixels, pixel);
        // One compare serves both directions: a covered pixel must have the ink colour, and an
        // uncovered one must keep the colour it had before.
        if (after.pixelColor(pixel) != (covered ? ink : before.pixelColor(pixel))) {
          wrong << QStringLiteral("(%1, %2)%3").arg(x).arg(y).arg(covered ? "" : " beside");
        }
      }
    }
    // The message lists at most eight pixels. A bare position should have been inked and was not;
    // one marked "beside" changed although the pen does not cover it.
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 pixels wrong, among them %2")
                                             .arg(wrong.size())
                                             .arg(wrong.mid(0, 8).join(QStringLiteral(", ")))));
  }

  void windowHasItsDesignCaptionPlaceAndSize() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("Glimwick"));
    QCOMPARE(QAccessible::queryAccessibleInterface(window_)->role(), QAccessible::Window);
    QVERIFY(!window_->windowIcon().isNull());
    // The size is that of the central widget, so the menu bar's height is not part of it.
    QCOMPARE(window_->centralWidget()->size(), QSize(329, 175));
    QCOMPARE(window_->pos(), QPoint(216, 151));
    QCOMPARE(window_->windowState(), Qt::WindowNoState);
    // The font is read from the surface because child widgets inherit it unless they are given one
    // of their own, as the controls with another family are.
    const QFont font = window_->centralWidget()->font();
    QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
    // The size has a fraction, so it must be read with pointSizeF; pointSize would give a whole
    // number.
    QCOMPARE(font.pointSizeF(), 8.25);
    QCOMPARE(font.weight(), QFont::Bold);
    // The name the window manager and screen readers are told.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Trirow"));
    QCOMPARE(QAccessible::queryAccessibleInterface(qApp)->text(QAccessible::Name),
             QStringLiteral("Trirow"));
  }

  void controlsStandAtTheirDesignPlaces_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // An empty family skips the font checks, the point size included, which is how the two
    // portraits pass with 0.0 points.
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("alignment");
    // The edge is compared with the text margins of a score box, but with the frame width of a
    // label.
    QTest::addColumn<int>("edge");
    QTest::addColumn<QString>("accessibleName");  // what a screen reader calls it
    const int left = Qt::AlignLeft, centre = Qt::AlignHCenter;
    // clang-format off
    QTest::newRow("Text1") << QRect(32, 152, 25, 25) << "0" << "Andy" << 11.25 << centre << 2
                           << "Your Wins:";
    QTest::newRow("Text2") << QRect(272, 152, 25, 26) << "0" << "Andy" << 12.0 << centre << 2
                           << "Tibbun's Wins:";
    QTest::newRow("Label1") << QRect(96, 8, 137, 25) << "Glimwick" << "Andy" << 15.75 << left << 0
                            << "Glimwick";
    QTest::newRow("Label2") << QRect(152, 16, 17, 17) << "o" << "Andy" << 14.25 << centre << 0
                            << "o";
    QTest::newRow("Image1") << QRect(240, 24, 83, 85) << "" << "" << 0.0 << 0 << 2
                            << "Tibbun's portrait";
    QTest::newRow("Image2") << QRect(8, 24, 79, 79) << "" << "" << 0.0 << 0 << 2
                            << "Your portrait";
    QTest::newRow("Label3") << QRect(8, 112, 81, 25) << "Your Wins:" << "Andy" << 14.25 << left << 2
                            << "Your Wins:";
    QTest::newRow("Label4") << QRect(232, 112, 97, 41) << "Tibbun's Wins:" << "Andy" << 14.25
                            << centre << 2 << "Tibbun's Wins:";
    // clang-format on
    for (int i = 0; i < kSquareCount; ++i) {
      // Square 5 is in column 2 and row 1, so it stands at x 112 + 64 = 176 and y 48 + 32 = 80.
      // The squares are 33 wide at a step of 32, so neighbours share one line of border pixels.
      const QRect place(112 + 32 * (i % 3), 48 + 32 * (i / 3), 33, 33);
      // A square's name is its mark, looked at with the marks.
      QTest::newRow(qPrintable(QStringLiteral("lblSquare(%1)").arg(i)))
          << place << QString() << QStringLiteral("MS Sans Serif") << 24.0 << centre << 1
          << QString();
    }
  }

  void controlsStandAtTheirDesignPlaces() {
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(int, alignment);
    QFETCH(int, edge);
    QFETCH(QString, accessibleName);
    // The tag of each data row is also the control's object name, so a renamed control needs its
    // row renamed too.
    auto* control = window_->findChild<QWidget*>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), window_->centralWidget());
    // The geometry is relative to the surface and is not clipped by it: Text2 reaches down to y
    // 152 + 26 = 178 although the surface is 175 high.
    QCOMPARE(control->geometry(), geometry);
    // The squares leave this empty because their accessible name changes with the mark.
    if (!accessibleName.isEmpty()) {
      QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name),
               accessibleName);
    }
    if (!family.isEmpty()) {
      QCOMPARE(control->font().family(), family);
      QCOMPARE(control->font().pointSizeF(), points);
      QCOMPARE(control->font().weight(), QFont::Bold);
      QVERIFY(!control->font().italic() && !control->font().underline() &&
              !control->font().strikeOut());
    }
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
      QCOMPARE(box->text(), text);
      // The mask drops the vertical bits, so only left or centre is compared.
      QCOMPARE(int(box->alignment() & Qt::AlignHorizontal_Mask), alignment);
      QVERIFY(box->isReadOnly());
      QCOMPARE(box->textMargins(), QMargins(edge, edge, edge, edge));
    } else {
      auto* label = qobject_cast<QLabel*>(control);
      QVERIFY(label);
      QCOMPARE(label->text(), text);
      QCOMPARE(label->frameWidth(), edge);
      // Zero stands for "not checked" and is used by the portraits, where text alignment has no
      // meaning.
      if (alignment) QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
      // The squares have no text either but do name a font, so only the portraits get here. An
      // edge of 2 on each side takes 4 from both measures: Image1 at 83 by 85 holds a picture of
      // 79 by 81.
      if (text.isEmpty() && family.isEmpty()) {
        // A portrait fills the inside of its edge at its own size.
        QCOMPARE(label->pixmap().size() + QSize(4, 4), geometry.size());
      }
      // Labels must refuse the focus so that Tab goes from one score box to the other.
      QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
  }

  void squaresAreDescribedByRowThenColumn_data() {
    QTest::addColumn<int>("square");
    QTest::addColumn<QString>("description");
    // The first word follows the row, i / 3, and the second the column, i % 3. Square 5 is row 1
    // and column 2, which gives "Middle right".
    QTest::newRow("0") << 0 << "Top left square";
    QTest::newRow("1") << 1 << "Top middle square";
    QTest::newRow("2") << 2 << "Top right square";
    QTest::newRow("3") << 3 << "Middle left square";
    QTest::newRow("4") << 4 << "Middle middle square";
    QTest::newRow("5") << 5 << "Middle right square";
    QTest::newRow("6") << 6 << "Bottom left square";
    QTest::newRow("7") << 7 << "Bottom middle square";
    QTest::newRow("8") << 8 << "Bottom right square";
  }

  void squaresAreDescribedByRowThenColumn() {
    QFETCH(int, square);
    QFETCH(QString, description);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(SquareAt(window_, square));
    // The description gives the place while the accessible name gives the mark, so a screen reader
    // can tell two squares with the same mark apart.
    QCOMPARE(reader->text(QAccessible::Description), description);
  }

  void missingFacesAreStoodInFor() {
    // Where "Andy" is not installed, a hand-lettered stand-in draws it, never a plain default.
    const QFont andy = window_->findChild<QLabel*>(QStringLiteral("Label1"))->font();
    // QFont keeps the family that was asked for, while QFontInfo tells which one is really used,
    // so the substitution shows up only here.
    if (QFontInfo(andy).family() != QStringLiteral("Andy")) {
      QCOMPARE(QFontInfo(andy).family(), QStringLiteral("Comic Neue"));
    }
    QCOMPARE(QFontInfo(andy).bold(), true);
  }

  void stackingPutsLinesOverSquaresAndBoxesOverLabels() {
    QWidget* surface = window_->centralWidget();
    const QObjectList order = surface->children();  // bottom to top
    // Gives the position among the surface's children, where a higher index is drawn over a lower
    // one and is hit first by the mouse.
    auto level = [&](const char* name) {
      return order.indexOf(surface->findChild<QWidget*>(QLatin1String(name)));
    };
    QVERIFY(level("lblSquare(0)") < level("lblSquare(1)"));
    // The last square is compared with the first strike line, and below that the last line with a
    // label, to check the borders between the groups.
    QVERIFY(level("lblSquare(8)") < level("Line3(0)"));
    QVERIFY(level("Line7") < level("Label4"));
    QVERIFY(level("Label2") < level("Label1"));
    QVERIFY(level("Label4") < level("Text2"));
    QVERIFY(level("Image1") < level("Text1"));
  }

  void clickOnSharedPixelGoesToHigherSquare() {
    // Square 0 spans x 112..144 and square 1 starts at 144: the shared column belongs to 1.
    QWidget* surface = window_->centralWidget();
    // The surface lies below the menu bar, so its coordinates have to be moved into those of the
    // window before childAt or a click can use them.
    const QPoint shared = surface->mapTo(window_, QPoint(144, 60));
    QCOMPARE(window_->childAt(shared), SquareAt(window_, 1));
    // The same rule between rows: square 0 ends at y 80, where square 3 begins, and the pixel
    // belongs to the later square.
    const QPoint sharedBelow = surface->mapTo(window_, QPoint(120, 80));
    QCOMPARE(window_->childAt(sharedBelow), SquareAt(window_, 3));
    // A shown strike line does not catch the click.
    window_->board().ShowStrikeLine(WinLine::TopRow);
    // This is the middle of square 0 and also lies on the top row's line, so the line would be
    // found here if it took part in mouse hits.
    const QPoint onLine = surface->mapTo(window_, QPoint(128, 64));
    QCOMPARE(window_->childAt(onLine), SquareAt(window_, 0));

    // Sent to the native window rather than to a square, so that Qt itself chooses the widget
    // under the pointer.
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, shared);
    QCOMPARE(SquareAt(window_, 1)->text(), QStringLiteral("X"));
    QCOMPARE(SquareAt(window_, 0)->text(), QString());
  }

  void aClickIsAPressAndAReleaseOnTheSameSquare_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QString>("board");
    const int left = Qt::LeftButton, right = Qt::RightButton;
    // The points are in surface coordinates: the centres of squares 0 and 1, and a spot 12 pixels
    // to the left of the board's edge at x 112.
    const QPoint square0(128, 64), square1(160, 64), besideTheBoard(100, 64);
    QTest::newRow("on square 0") << left << square0 << square0 << "X...O....";
    // The only row that makes a turn, so its board already includes the computer's O. In the other
    // rows an unchanged board shows that no click was seen.
    QTest::newRow("from square 0 to square 1") << left << square0 << square1 << ".........";
    QTest::newRow("from square 0 off the board")
        << left << square0 << besideTheBoard << ".........";
    QTest::newRow("from off the board to square 0")
        << left << besideTheBoard << square0 << ".........";
    QTest::newRow("right button on square 0") << right << square0 << square0 << ".........";
  }

  void aClickIsAPressAndAReleaseOnTheSameSquare() {
    QFETCH(int, button);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(QString, board);
    // Through the window, as a pointer: the widget under the press gets the release.
    QWindow* window = window_->windowHandle();
    QWidget* surface = window_->centralWidget();
    // The positions are moved from the surface to the window, which adds the height of the menu
    // bar.
    QTest::mousePress(window, Qt::MouseButton(button), {}, surface->mapTo(window_, press));
    QTest::mouseRelease(window, Qt::MouseButton(button), {}, surface->mapTo(window_, release));
    QCOMPARE(BoardShown(window_), board);
  }

  void menuCaptionsAfterLoad() {
    auto* menu = window_->menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&Game"));
    QStringList captions, keys, names, spoken, spokenKeys;
    for (QAction* action : menu->actions()) {
      // With separators ruled out, the lists below match the menu entry for entry, in the order
      // shown.
      QVERIFY(!action->isSeparator() && action->isEnabled() && action->isVisible() &&
              !action->isChecked());
      captions << action->text();
      keys << action->shortcut().toString();
      names << action->objectName();
      QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action);
      QVERIFY(item);
      QCOMPARE(item->role(), QAccessible::MenuItem);
      spoken << item->text(QAccessible::Name);
      spokenKeys << item->text(QAccessible::Accelerator);
    }
    QCOMPARE(names, QStringList({"mnuFileNew", "cred", "mnuFileExit"}));
    // Qt shows the text after the tab in the shortcut column. It binds no key: the shortcut of
    // Exit is F3, as the next line checks.
    QCOMPARE(captions, QStringList({"&New Game", "&Credits", "&Exit\tAlt+F4"}));
    QCOMPARE(keys, QStringList({"F1", "F2", "F3"}));
    // A screen reader hears each item by its caption, and the key that chooses it apart.
    QCOMPARE(spoken, QStringList({"New Game", "Credits", "Exit"}));
    // The accelerator comes out as F3 for Exit, the key that works, and not as the Alt+F4 written
    // in its caption.
    QCOMPARE(spokenKeys, QStringList({"F1", "F2", "F3"}));
  }

  void shortcutKeysReachTheirCommands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("action");
    // The key travels as an int because that is the column's type, and is turned back into Qt::Key
    // when it is pressed.
    QTest::newRow("F1") << int(Qt::Key_F1) << "mnuFileNew";
    QTest::newRow("F2") << int(Qt::Key_F2) << "cred";
    QTest::newRow("F3") << int(Qt::Key_F3) << "mnuFileExit";
  }

  void shortcutKeysReachTheirCommands() {
    QFETCH(int, key);
    QFETCH(QString, action);
    auto* item = window_->findChild<QAction*>(action);
    // Cut the command off: only the key's road to the action is under test here.
    item->disconnect(window_);
    // The spy makes its own connection to the action, so cutting the action off from the window
    // does not silence it.
    QSignalSpy triggered(item, &QAction::triggered);
    QTest::keyClick(window_, Qt::Key(key));
    QCOMPARE(triggered.count(), 1);
  }

  void focusStartsInText2AndTabsBetweenTheScoreBoxes() {
    auto* text1 = window_->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* text2 = window_->findChild<QLineEdit*>(QStringLiteral("Text2"));
    QCOMPARE(QApplication::focusWidget(), text2);
    // Two presses lead from Text2 to Text1 and back again, so no other widget stops the focus on
    // the way round.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), text1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), text2);

    // Locked: typing, deleting and pasting change nothing; selecting still works.
    for (QLineEdit* box : {text1, text2}) {
      // The keys are sent to the box that has the focus, so it is the read-only state and not a
      // missing focus that keeps the "0".
      box->setFocus();
      QTest::keyClicks(box, QStringLiteral("7a"));
      QTest::keyClick(box, Qt::Key_Backspace);
      QTest::keyClick(box, Qt::Key_Delete);
      QCOMPARE(box->text(), QStringLiteral("0"));
      box->selectAll();
      QCOMPARE(box->selectedText(), QStringLiteral("0"));
    }
    // A focused box shows its caret: one thin upright line more than the same box without focus.
    text1->deselect();
    // Both selections from the loop above are dropped first. A highlighted "0" could differ with
    // the focus and be counted as part of the caret.
    text2->deselect();
    text2->setFocus();
    // Grabbed directly after the focus arrives, with no event loop in between, so the blink has
    // had no chance to switch the caret off.
    const QImage focused = text2->grab().toImage();
    text1->setFocus();
    const QImage unfocused = text2->grab().toImage();
    QSet<int> caretColumns;
    for (int y = 0; y < focused.height(); ++y) {
      for (int x = 0; x < focused.width(); ++x) {
        // Only the x is kept, so a caret many pixels high still counts as one column when it is
        // upright and one pixel wide.
        if (focused.pixel(x, y) != unfocused.pixel(x, y)) caretColumns.insert(x);
      }
    }
    QCOMPARE(caretColumns.size(), 1);

    // The labels above name the boxes for a screen reader.
    QCOMPARE(QAccessible::queryAccessibleInterface(text1)->text(QAccessible::Name),
             QStringLiteral("Your Wins:"));
  }

  void scoreBoxCaretBlinksAtTheSystemsRateInTheTextColour() {
    // A rate of the test's own, which a box with a rate of its own would not keep.
    constexpr int kRate = 400;
    const int systemRate = QApplication::cursorFlashTime();
    // A failing QCOMPARE returns from the test at once. The guard puts the rate back on that path
    // too, so later tests do not inherit 400.
    const auto restoreRate = qScopeGuard([&] { QApplication::setCursorFlashTime(systemRate); });
    QApplication::setCursorFlashTime(kRate);
    auto* text1 = window_->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* text2 = window_->findChild<QLineEdit*>(QStringLiteral("Text2"));
    // Moves the focus away from Text2, so that the reference picture of that box has no caret in
    // it.
    text1->setFocus();
    const QImage withoutFocus = text2->grab().toImage();

    // Starts counting before Text2 gets the focus, so that its first tick is not missed. The
    // parity check below relies on a count that begins with the caret on.
    TimerTicks ticks;
    text2->setFocus();
    const QColor ink = DistinctPalette().color(QPalette::Text);
    // No events have been handled since setFocus, so the count is still 0 and the caret has to be
    // visible.
    const QList<QColor> caret = CaretPixels(text2, withoutFocus);
    QVERIFY(!caret.isEmpty());
    QVERIFY2(std::all_of(caret.begin(), caret.end(), [&](QColor pixel) { return pixel == ink; }),
             "the caret is drawn in the text colour");

    // Each tick of the blink turns the caret off or back on: on for half the rate, off for half.
    bool seenOff = false, seenOnAgain = false;
    // A limit of ten seconds ends the loop if the caret never blinks. One full blink takes 400
    // milliseconds, which leaves room for a slow machine.
    QDeadlineTimer deadline(10'000);
    while (!seenOnAgain && !deadline.hasExpired()) {
      // Handles events for 20 milliseconds, much less than the 200 between two ticks, so the off
      // phase is normally sampled several times.
      QTest::qWait(20);
      // Read after the wait and directly before the grab. No events run between the two, so count
      // and picture belong to the same moment.
      const int count = ticks.count();
      // An odd count means off: tick 1 at about 200 milliseconds hides the caret, and tick 2 at
      // about 400 shows it again.
      QCOMPARE(CaretPixels(text2, withoutFocus).isEmpty(), count % 2 == 1);
      // The off phase must come first, because a count of 0 is even as well and would otherwise
      // end the loop before any blink.
      seenOff = seenOff || count % 2 == 1;
      seenOnAgain = seenOff && count % 2 == 0;
    }
    QVERIFY(seenOnAgain);
    // Every tick came from one repeating timer, at half the system's rate.
    QCOMPARE(ticks.timers().size(), 1);
    QTimer* blink = *ticks.timers().begin();
    // The flash time covers one whole cycle of on and off, so each half takes 400 / 2 = 200
    // milliseconds.
    QCOMPARE(blink->interval(), kRate / 2);
    QVERIFY(!blink->isSingleShot());
  }

  void backgroundIsDrawnUnscaledWithWindowColourBeyond() {
    const QImage picture(QStringLiteral(":/assets/background.bmp"));
    // The points and limits below are worked out from this size, so a new picture needs them
    // changed as well.
    QCOMPARE(picture.size(), QSize(486, 265));
    window_->resize(600, 400);
    // The new size may arrive later through the event loop. The surface must be wider than the
    // picture, or there would be no strip beside it to look at.
    QTRY_VERIFY(window_->centralWidget()->width() > 486);
    // Hide the controls so only the surface itself is painted.
    for (QWidget* child : window_->centralWidget()->findChildren<QWidget*>()) child->hide();
    const QImage shot = window_->centralWidget()->grab().toImage();
    // The first pixel, one inside and the last one at (486 - 1, 265 - 1). A scaled or shifted
    // picture would put other pixels at these places.
    for (const QPoint& point : {QPoint(0, 0), QPoint(300, 170), QPoint(485, 264)}) {
      QCOMPARE(shot.pixelColor(point), picture.pixelColor(point));
    }
    const QColor windowColour = window_->palette().color(QPalette::Base);
    // Four pixels beyond the right end of the picture; the next point lies below its last row, at
    // y 264. A tiled background would show the picture again at both.
    QCOMPARE(shot.pixelColor(490, 10), windowColour);
    QCOMPARE(shot.pixelColor(10, 270), windowColour);
  }

  // With this attribute Qt deletes the window once it accepts a close, so cleanup may find the
  // pointer already null.
  void closingTheWindowDeletesIt() { QVERIFY(window_->testAttribute(Qt::WA_DeleteOnClose)); }

 private:
  // Cleared by Qt when the window is destroyed, whether by cleanup or by the window closing
  // itself.
  QPointer<MainWindow> window_;
};

// Supplies main() with an application object, which exists before initTestCase runs. The moc file
// is included after the class because Q_OBJECT is used in a source file rather than in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
