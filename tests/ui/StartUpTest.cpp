#include <QProcess>
#include <QtTest>

class StartUpTest : public QObject
{
    Q_OBJECT

  private slots:
    void withoutADisplaySaysSoAndFails_data()
    {
        QTest::addColumn<QString>("display"); // empty: DISPLAY unset
        QTest::addColumn<QString>("said");
        QTest::newRow("no display named") << QString() << "no display";
        QTest::newRow("display nobody answers") << ":31999"
                                                << "cannot open the display :31999";
    }
    void withoutADisplaySaysSoAndFails()
    {
        QFETCH(QString, display);
        QFETCH(QString, said);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(variable);
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(SWELLCHART_PROGRAM, {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit); // not aborted by Qt
        QCOMPARE(program.exitCode(), 1);
        const QStringList lines =
            QString::fromLocal8Bit(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(said), qPrintable(lines[0]));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }
};

QTEST_GUILESS_MAIN(StartUpTest)
#include "StartUpTest.moc"
