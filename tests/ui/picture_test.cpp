// What the player sees: the windows' pixels against reference pictures committed in reference/.
//
// The pictures were drawn by Qt 6.4 from Debian 12 on the offscreen platform at 96 dots per inch,
// with the stand-ins the README's packages install: Comic Neue (fonts-comic-neue) for "Andy" and
// DejaVu Sans (fonts-dejavu-core) for "MS Sans Serif", neither face itself installed. After a
// change to the look that is meant, redraw them with scripts/update-reference-pictures and look at
// them.
#include <QScreen>
#include <QStyle>
#include <QTest>

#include "app_setup.h"
#include "credits_window.h"
#include "distinct_palette.h"
#include "fonts.h"
#include "main_window.h"
#include "reference_picture.h"
#include "window_probe.h"

using namespace glimwick;
using namespace glimwick::testing;

namespace {

const PictureFolders kFolders{QStringLiteral(GLIMWICK_REFERENCE_PICTURES),
                              QStringLiteral(GLIMWICK_PICTURE_FAILURES)};

QString Differences(QWidget* shown, const char* name) {
  return CompareWithReference(shown->grab().toImage(), QLatin1String(name), kFolders);
}

}  // namespace

class PictureTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpApplication();
    QuietSizeHintWarnings();
    UseDistinctPalette();
    // The caret never blinks: it stays on, as on the first frame, whenever the grab is taken.
    QApplication::setCursorFlashTime(0);

    QVERIFY2(QApplication::style()->name() == QLatin1String("fusion"),
             "the pictures are drawn in Qt's Fusion style, the offscreen platform's own");
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY2(screen->logicalDotsPerInch() == 96 && screen->devicePixelRatio() == 1,
             "the pictures are drawn at 96 dots per inch, one pixel to a pixel");
    QVERIFY2(QFontInfo(DesignFont(kAndy, 15.75)).family() == QLatin1String("Comic Neue"),
             "the pictures are drawn with Comic Neue standing in for Andy");
    QVERIFY2(QFontInfo(DesignFont(kMsSansSerif, 24)).family() == QLatin1String("DejaVu Sans"),
             "the pictures are drawn with DejaVu Sans standing in for MS Sans Serif");
  }

  void cleanup() { qDeleteAll(LoadedWindows()); }

  void mainWindowsFirstFrame() {
    // The empty board, and the focus with its caret in Text2.
    MainWindow* window = OpenMainWindow();
    QVERIFY(window);
    const QString differences = Differences(window->centralWidget(), "main-window");
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
  }

  void wonBoard() {
    // The player's top row struck through, the computer's two O's beside it.
    MainWindow* window = OpenMainWindow();
    QVERIFY(window);
    SetBoard(window, "XXXOO....");
    window->board().ShowStrikeLine(WinLine::TopRow);
    const QString differences = Differences(window->centralWidget(), "won-board");
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
  }

  void creditsWindow() {
    auto* credits = new CreditsWindow;
    credits->show();
    QVERIFY(QTest::qWaitForWindowActive(credits));
    const QString differences = Differences(credits, "credits-window");
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
  }
};

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
