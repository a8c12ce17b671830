#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {

// Whether the process has its own handlers for the termination signals yet, read from the
// caught-signals mask the kernel keeps for it.
bool CatchesTerminationSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:"))
            continue;
        bool ok = false;
        const qulonglong caught = line.mid(7).trimmed().toULongLong(&ok, 16);
        const qulonglong wanted =
            1ull << (SIGHUP - 1) | 1ull << (SIGINT - 1) | 1ull << (SIGTERM - 1);
        return ok && (caught & wanted) == wanted;
    }
    return false;
}

// The environment of a machine with no window system at all.
QProcessEnvironment WithoutWindowSystem()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    return environment;
}

} // namespace

class StartUpTest : public QObject
{
    Q_OBJECT

  private slots:
    // No window system to open, or one Qt cannot start: the program says why on stderr and
    // exits with 1, never aborted by Qt.
    void withoutAWindowSystemSaysWhyAndFails_data()
    {
        QTest::addColumn<QString>("display");  // empty: DISPLAY unset
        QTest::addColumn<QString>("platform"); // empty: QT_QPA_PLATFORM unset
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("oneLine"); // ours, or Qt's own words, which run to several
        QTest::newRow("no display named") << QString() << QString() << "no display" << true;
        QTest::newRow("display nobody answers")
            << ":31999" << QString() << "cannot open the display :31999" << true;
        QTest::newRow("platform Qt cannot start") << QString() << "nosuchplatform"
                                                  << "nosuchplatform" << false;
    }
    void withoutAWindowSystemSaysWhyAndFails()
    {
        QFETCH(QString, display);
        QFETCH(QString, platform);
        QFETCH(QString, said);
        QFETCH(bool, oneLine);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(variable);
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        if (!platform.isEmpty())
            environment.insert("QT_QPA_PLATFORM", platform);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(SWELLCHART_PROGRAM, {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit); // not aborted by Qt
        QCOMPARE(program.exitCode(), 1);
        const QString stderrText = QString::fromLocal8Bit(program.readAllStandardError());
        const QStringList lines = stderrText.split('\n', Qt::SkipEmptyParts);
        if (oneLine)
            QCOMPARE(lines.size(), 1);
        QVERIFY2(stderrText.contains(said), qPrintable(stderrText));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }

    // The line is a warning of the program's own logging category: the user's logging rules
    // can silence it, and the status still tells the start failed.
    void lineWithoutADisplayFollowsTheLoggingRules()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(variable);
        environment.insert("QT_LOGGING_RULES", "swellchart.platform.warning=false");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(SWELLCHART_PROGRAM, {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(program.readAllStandardError(), QByteArray());
    }

    // Help, the version and a mistyped option are answered at once, with no window system needed:
    // help and version on stdout with 0, a mistake in one line on stderr with 2.
    void commandLineAnsweredWithoutAWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // how stdout starts; empty: nothing at all
        QTest::addColumn<QString>("err"); // what the one line on stderr names; empty: none
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: swellchart " << QString();
        QTest::newRow("short help") << QStringList{"-h"} << 0 << "Usage: swellchart " << QString();
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QStringLiteral("swellchart " SWELL_VERSION "\n") << QString();
        QTest::newRow("help beside a Qt option")
            << QStringList{"-style", "fusion", "--help"} << 0 << "Usage: swellchart " << QString();
        QTest::newRow("unknown option")
            << QStringList{"--frobnicate"} << 2 << QString() << "'--frobnicate'";
        QTest::newRow("option without its value")
            << QStringList{"--coast"} << 2 << QString() << "'--coast'";
        // A coast option's value is read before any window or file: a wrong one ends the start.
        QTest::newRow("coast option with a bad value")
            << QStringList{"--coast", "bay.geojson", "--fetch", "far"} << 2 << QString()
            << "--fetch: 'far'";
        QTest::newRow("sea side neither left nor right")
            << QStringList{"bay.geojson", "--sea-side=up"} << 2 << QString() << "--sea-side";
    }
    void commandLineAnsweredWithoutAWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess program;
        program.setProcessEnvironment(WithoutWindowSystem());
        program.start(SWELLCHART_PROGRAM, arguments);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        const QString stdoutText = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString stderrText = QString::fromLocal8Bit(program.readAllStandardError());
        if (out.isEmpty())
            QVERIFY2(stdoutText.isEmpty(), qPrintable(stdoutText));
        else
            QVERIFY2(stdoutText.startsWith(out), qPrintable(stdoutText));
        if (err.isEmpty()) {
            QVERIFY2(stderrText.isEmpty(), qPrintable(stderrText));
        } else {
            QCOMPARE(stderrText.count('\n'), 1);
            QVERIFY2(stderrText.startsWith("swellchart: "), qPrintable(stderrText));
            QVERIFY2(stderrText.contains(err), qPrintable(stderrText));
        }
    }

    // The window system's own options still reach it: the platform named on the command line
    // alone opens the window, with a style and a show request beside it.
    void windowSystemOptionsStillWork_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("-platform") << QStringList{"-platform", "offscreen"};
        QTest::newRow("--platform, -style, -maximized")
            << QStringList{"--platform", "offscreen", "-style", "fusion", "-maximized"};
        QTest::newRow("-style=, -iconic, -reverse")
            << QStringList{"-platform", "offscreen", "-style=fusion", "-iconic", "-reverse"};
    }
    void windowSystemOptionsStillWork()
    {
        QFETCH(QStringList, arguments);
        QProcess program;
        program.setProcessEnvironment(WithoutWindowSystem());
        program.start(SWELLCHART_PROGRAM, arguments);
        QVERIFY(program.waitForStarted(30000));

        const QDeadlineTimer deadline(30000);
        while (!CatchesTerminationSignals(program.processId()) && !deadline.hasExpired() &&
               program.state() == QProcess::Running)
            QTest::qWait(20);
        QVERIFY2(CatchesTerminationSignals(program.processId()),
                 program.readAllStandardError().constData());

        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // The desktop ending the session or Ctrl+C in a terminal closes the window as the close
    // button does: the loop ends and the program exits normally with 0.
    void terminationSignalClosesTheWindow_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void terminationSignalClosesTheWindow()
    {
        QFETCH(int, signal);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(SWELLCHART_PROGRAM, {});
        QVERIFY(program.waitForStarted(30000));

        const QDeadlineTimer deadline(30000);
        while (!CatchesTerminationSignals(program.processId()) && !deadline.hasExpired() &&
               program.state() == QProcess::Running)
            QTest::qWait(20);
        QVERIFY2(CatchesTerminationSignals(program.processId()), "the window never started");

        ::kill(static_cast<pid_t>(program.processId()), signal);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(StartUpTest)
#include "StartUpTest.moc"
