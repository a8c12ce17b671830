// The platform's messages go through one logging category and still reach stderr as the bare
// lines they always were.
#include "PlatformLog.h"
#include "../support/StderrCapture.h"

#include <QTemporaryFile>

#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {

} // namespace

class PlatformLogTest : public QObject
{
    Q_OBJECT

  private slots:
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void categoryIsNamedForTheProgram()
    {
        QCOMPARE(QByteArray(PlatformLog().categoryName()), QByteArray("swellchart.platform"));
        QVERIFY(PlatformLog().isWarningEnabled());
    }

    // Whatever pattern the user's environment sets for Qt's messages, a platform message is its
    // words and a newline.
    void messageIsOneBareLine_data()
    {
        QTest::addColumn<QString>("pattern"); // empty: Qt's default
        QTest::addColumn<QString>("line");
        QTest::newRow("default pattern") << QString() << "cannot read the picture x.jpg: gone";
        QTest::newRow("pattern with category and type") << "%{type} %{category}: %{message}"
                                                        << "swellchart: no display to open";
        QTest::newRow("non-ASCII words")
            << QString() << QString::fromUtf8("cannot read the picture /tmp/caf\u00e9.jpg: gone");
    }
    void messageIsOneBareLine()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, line);
        if (!pattern.isEmpty())
            qSetMessagePattern(pattern);
        StderrCapture captured;
        QVERIFY(captured.Capturing());
        PlatformWarning(line);
        const QByteArray written = captured.Written();
        qSetMessagePattern(QString());
        QCOMPARE(written, line.toLocal8Bit() + '\n');
    }

    void rulesCanSilenceTheCategory()
    {
        QLoggingCategory::setFilterRules("swellchart.platform.warning=false");
        StderrCapture captured;
        QVERIFY(captured.Capturing());
        PlatformWarning("cannot show the picture: not a JPEG");
        QCOMPARE(captured.Written(), QByteArray());
    }

    // Other messages still reach the handler that was in force before: here the test
    // framework's, which expects this one.
    void otherMessagesGoOnAsBefore()
    {
        PlatformWarning("first, so the platform's routing is in place");
        QTest::ignoreMessage(QtWarningMsg, "not the platform's");
        StderrCapture captured;
        QVERIFY(captured.Capturing());
        qWarning("not the platform's");
        QCOMPARE(captured.Written(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(PlatformLogTest)
#include "PlatformLogTest.moc"
