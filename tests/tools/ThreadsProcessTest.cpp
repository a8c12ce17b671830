// The commands that work on every core write the same bytes on any number of threads: each run
// through the real swellchart-cli on a real coast with 1, 2 and 3 threads, with more threads than
// the coast has segments, and with the default, every core.
#include "CliProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Monterey = QStringLiteral(SWELL_TEST_DATA "/coasts/monterey-bay.geojson");
const QString HalfMoon = QStringLiteral(SWELL_TEST_DATA "/coasts/half-moon-bay.geojson");
// Long enough that shelter's last pass, the shore heights and a sweep row are shared out in
// several blocks too, not only the rays.
const QString SantaBarbara =
    QStringLiteral(SWELL_TEST_DATA "/coasts/santa-barbara-channel.geojson");

// What a run wrote: standard output, or the file it was asked to write.
QByteArray Written(const QStringList &arguments, const QString &file, const QString &folder)
{
    const CliRun run = RunCli(arguments, folder);
    if (run.status != 0 || !run.err.isEmpty())
        qWarning("%s: status %d, %s", qPrintable(arguments.join(' ')), run.status,
                 run.err.constData());
    if (run.status != 0)
        return {};
    if (file.isEmpty())
        return run.out;
    QFile written(folder + '/' + file);
    if (!written.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = written.readAll();
    written.remove();
    return bytes;
}

} // namespace

class ThreadsProcessTest : public QObject
{
    Q_OBJECT

  private slots:
    void sameBytesOnAnyNumberOfThreads_data();
    void sameBytesOnAnyNumberOfThreads();
};

void ThreadsProcessTest::sameBytesOnAnyNumberOfThreads_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file"); // written in the folder; empty: standard output
    QTest::addColumn<int>("lines");    // standard output's or the file's, with 1 thread

    // Monterey Bay has 318 segments, Half Moon Bay 123 and the Santa Barbara Channel 4877, more
    // than one block of heights: fetch and exposure take it, whose few directions keep the test
    // short under the sanitizers; swell-window works out heights the same way. The sweep works
    // out its directions at once on the threads, and takes it too.
    QTest::newRow("sweep, Monterey Bay")
        << QStringList{"sweep", "--coast", Monterey, "--height", "10"} << QString() << 1 + 360;
    QTest::newRow("sweep with a spread, Half Moon Bay")
        << QStringList{"sweep", "--coast", HalfMoon, "--spread", "3"} << QString() << 1 + 360;
    // Rows of thousands of segments, more directions at once than threads and a spread's rays
    // shared between neighbouring directions. Each run takes most of a minute under the
    // sanitizers, past the process's limit; the in-process sweep test covers it there.
#ifndef __SANITIZE_ADDRESS__
    QTest::newRow("sweep with a spread, Santa Barbara Channel")
        << QStringList{"sweep", "--coast", SantaBarbara, "--spread", "2", "--fetch", "20"}
        << QString() << 1 + 360;
#endif
    QTest::newRow("sweep to a CSV file, 5 km fetch")
        << QStringList{"sweep", "--coast", Monterey, "--fetch", "5", "--output", "sweep.csv"}
        << "sweep.csv" << 1 + 360;
    QTest::newRow("swell-window, Monterey Bay")
        << QStringList{"swell-window", "--coast", Monterey} << QString() << 1 + 318;
    QTest::newRow("swell-window with a spread, Half Moon Bay")
        << QStringList{"swell-window", "--coast", HalfMoon, "--spread", "3"} << QString()
        << 1 + 123;
    QTest::newRow("fetch, Monterey Bay")
        << QStringList{"fetch", "--coast", Monterey, "--step", "10"} << QString() << 1 + 318 * 36;
    QTest::newRow("fetch with a spread, Half Moon Bay")
        << QStringList{"fetch", "--coast", HalfMoon, "--spread", "10", "--step", "10"} << QString()
        << 1 + 123 * 36;
    QTest::newRow("fetch, Santa Barbara Channel")
        << QStringList{"fetch", "--coast", SantaBarbara, "--step", "30"} << QString()
        << 1 + 4877 * 12;
    QTest::newRow("fetch rays as GeoJSON")
        << QStringList{"fetch", "--coast", HalfMoon, "--output", "rays.geojson"} << "rays.geojson"
        << -1;
    QTest::newRow("exposure, Santa Barbara Channel")
        << QStringList{"exposure", "--coast", SantaBarbara, "--climate",
                       SWELL_TEST_DATA "/climate/historical-2015.txt"}
        << QString() << 1 + 4877;
}

void ThreadsProcessTest::sameBytesOnAnyNumberOfThreads()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(int, lines);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray one = Written(arguments + QStringList{"--threads", "1"}, file, folder.path());
    QVERIFY(!one.isEmpty());
    if (lines >= 0)
        QCOMPARE(int(one.count('\n')), lines);
    else
        QVERIFY2(one.count("\"fetch_m\"") == 123 * 36, one.left(300).constData());

    // Two is every core here, the default; 1024 is more threads than any of these coasts has work.
    for (const QStringList &threads : {QStringList{"--threads", "2"}, QStringList{"--threads=3"},
                                       QStringList{"--threads", "1024"}}) {
        const QByteArray many = Written(arguments + threads, file, folder.path());
        QVERIFY2(many == one, qPrintable(threads.join(' ')));
    }
}

QTEST_GUILESS_MAIN(ThreadsProcessTest)
#include "ThreadsProcessTest.moc"
