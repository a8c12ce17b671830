#include <QProcess>
#include <QTest>

// Runs the real swellchart-cli to check what only a process shows: exit status and which
// stream each text goes to.
class CliProcessTest : public QObject
{
    Q_OBJECT

  private slots:
    void exitStatusAndStreams_data();
    void exitStatusAndStreams();
};

void CliProcessTest::exitStatusAndStreams_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("outLines");
    QTest::addColumn<QString>("errNames");

    QTest::newRow("table") << QStringList{"table", "--direction", "270", "--height", "30"} << 0
                           << 32 << QString();
    QTest::newRow("default table") << QStringList{"table"} << 0 << 32 << QString();
    QTest::newRow("bad height") << QStringList{"table", "--height", "deep"} << 2 << 0 << "--height";
    QTest::newRow("unknown option") << QStringList{"table", "--wind", "5"} << 2 << 0 << "wind";
    QTest::newRow("no subcommand") << QStringList{} << 2 << 0 << "subcommand";
    QTest::newRow("unknown subcommand") << QStringList{"chart"} << 2 << 0 << "chart";
    QTest::newRow("help") << QStringList{"--help"} << 0 << -1 << QString();
    QTest::newRow("version") << QStringList{"--version"} << 0 << 1 << QString();
    QTest::newRow("table help") << QStringList{"table", "--help"} << 0 << -1 << QString();
}

void CliProcessTest::exitStatusAndStreams()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(int, outLines);
    QFETCH(QString, errNames);

    QProcess process;
    process.start(QStringLiteral(SWELLCHART_CLI), arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);

    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    if (outLines >= 0)
        QCOMPARE(out.count('\n'), outLines);
    else
        QVERIFY(out.startsWith("Usage: swellchart-cli"));
    if (errNames.isEmpty()) {
        QVERIFY(err.isEmpty());
    } else {
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.contains(errNames.toUtf8()), err.constData());
    }
}

QTEST_GUILESS_MAIN(CliProcessTest)
#include "CliProcessTest.moc"
