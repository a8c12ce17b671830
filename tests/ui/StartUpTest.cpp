#include <QProcess>
#include <QtTest>

class StartUpTest : public QObject
{
    Q_OBJECT

  private slots:
    void withoutADisplaySaysSoAndFails()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(variable);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(SWELLCHART_PROGRAM, {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit); // not aborted by Qt
        QCOMPARE(program.exitCode(), 1);
        const QStringList lines =
            QString::fromLocal8Bit(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains("no display"), qPrintable(lines[0]));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }
};

QTEST_GUILESS_MAIN(StartUpTest)
#include "StartUpTest.moc"
