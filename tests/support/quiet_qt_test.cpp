// The size-hint warning filter: quiet however often it is installed, and every other message kept.
#include <QTest>

#include "quiet_qt.h"

namespace {

QStringList passedOn;

void Record(QtMsgType, const QMessageLogContext&, const QString& text) { passedOn << text; }

}  // namespace

class QuietQtTest : public QObject {
  Q_OBJECT

 private slots:
  void installedTwiceDropsOnlyTheSizeHintWarning() {
    const QtMessageHandler testLog = qInstallMessageHandler(Record);
    glimwick::testing::QuietSizeHintWarnings();
    glimwick::testing::QuietSizeHintWarnings();
    qWarning("This plugin does not support propagateSizeHints()");
    qWarning("Another warning");
    qInstallMessageHandler(testLog);
    QCOMPARE(passedOn, QStringList{QStringLiteral("Another warning")});
  }
};

QTEST_APPLESS_MAIN(QuietQtTest)
#include "quiet_qt_test.moc"
