#include "CliProcess.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

CliRun RunWithoutDisplay(const QStringList &arguments, const QString &folder)
{
    return RunCli(QStringList{"sweep"} + arguments, folder);
}

} // namespace

// What only a separate process shows: that the sweep needs no display, which stream gets what,
// the exit status, and what is left in the folder.
class SweepProcessTest : public QObject
{
    Q_OBJECT

  private slots:
    void csvWithoutDisplay();
    void pictureWithoutDisplay();
    void csvToAFile_data();
    void csvToAFile();
    void refusalsLeaveNoFile_data();
    void refusalsLeaveNoFile();
};

void SweepProcessTest::csvWithoutDisplay()
{
    QTemporaryDir folder;
    const CliRun run = RunWithoutDisplay({"--height", "30"}, folder.path());
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(run.out.count('\n'), 1 + 121);
    QVERIFY(run.out.startsWith("direction,max,s0,"));
    QVERIFY(FolderContents(folder.path()).isEmpty());
}

void SweepProcessTest::pictureWithoutDisplay()
{
    QTemporaryDir folder;
    // An older picture is replaced whole.
    QFile old(folder.filePath(QStringLiteral("sweep.png")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("not a picture");
    old.close();

    const CliRun run =
        RunWithoutDisplay({"--height", "30", "--output", "sweep.png"}, folder.path());
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QVERIFY(run.out.isEmpty());
    QCOMPARE(FolderContents(folder.path()), QStringList{"sweep.png"});
    const QImage image(folder.filePath(QStringLiteral("sweep.png")), "PNG");
    QVERIFY(!image.isNull());
    QVERIFY(image.width() > 31 && image.height() > 121);
}

void SweepProcessTest::csvToAFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");

    QTest::newRow("built-in coast") << QStringList{"--height", "30"} << "sweep.csv";
    QTest::newRow("extension in capitals") << QStringList{"--height", "12"} << "SWEEP.CSV";
    QTest::newRow("a coast file") << QStringList{"--height", "2", "--coast",
                                                 SWELL_TEST_DATA "/coasts/cromer.geojson"}
                                  << "cromer.csv";
}

// A .csv output holds what standard output gets without it, and standard output stays empty.
void SweepProcessTest::csvToAFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);

    QTemporaryDir folder;
    const CliRun toStdout = RunWithoutDisplay(arguments, folder.path());
    QCOMPARE(toStdout.status, 0);
    QVERIFY(toStdout.out.startsWith("direction,max,"));

    const CliRun toFile =
        RunWithoutDisplay(arguments + QStringList{"--output", file}, folder.path());
    QCOMPARE(toFile.status, 0);
    QVERIFY2(toFile.err.isEmpty(), toFile.err.constData());
    QVERIFY(toFile.out.isEmpty());
    QCOMPARE(FolderContents(folder.path()), QStringList{file});
    QFile written(folder.filePath(file));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), toStdout.out);
}

void SweepProcessTest::refusalsLeaveNoFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");

    QTest::newRow("bad height") << QStringList{"--height", "40", "--output", "out.png"}
                                << "--height";
    QTest::newRow("unknown option")
        << QStringList{"--colour", "red", "--output", "out.png"} << "colour";
    QTest::newRow("folder that is a file")
        << QStringList{"--height", "30", "--output", "plain/out.png"} << "plain/out.png";
    QTest::newRow("missing folder")
        << QStringList{"--height", "30", "--output", "nowhere/out.png"} << "nowhere/out.png";
    QTest::newRow("name of a folder")
        << QStringList{"--height", "30", "--output", "taken"} << "taken";
    QTest::newRow("csv in a missing folder")
        << QStringList{"--height", "30", "--output", "nowhere/out.csv"} << "nowhere/out.csv";
    QTest::newRow("neither picture nor csv")
        << QStringList{"--height", "30", "--output", "out.txt"} << "out.txt";
}

void SweepProcessTest::refusalsLeaveNoFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);

    QTemporaryDir folder;
    QFile plain(folder.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken")));
    const QStringList before = FolderContents(folder.path());

    const CliRun run = RunWithoutDisplay(arguments, folder.path());
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.contains(named.toUtf8()), run.err.constData());
    QCOMPARE(FolderContents(folder.path()), before);
    QVERIFY(FolderContents(folder.filePath(QStringLiteral("taken"))).isEmpty());
}

QTEST_GUILESS_MAIN(SweepProcessTest)
#include "SweepProcessTest.moc"
