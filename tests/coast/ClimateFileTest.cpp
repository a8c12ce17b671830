#include "ClimateFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Wave climates read from files: the hand-written files of tests/data/climate (see its
// README.md), one in each layout NDBC has used for its standard meteorological records and each
// form of climate table, and files the reader refuses with one line.

namespace {

// A record as the test expects it: year 0 for no time, period -1 for none.
struct Expected
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double direction = 0, height = 0, period = -1, weight = 1;
};

QString Fixture(const char *name)
{
    return QStringLiteral(SWELL_TEST_CLIMATES "/") + name;
}

} // namespace

Q_DECLARE_METATYPE(Expected)

class ClimateFileTest : public QObject
{
    Q_OBJECT

  private slots:
    void testFiles_data();
    void testFiles();
    void refused_data();
    void refused();
    void sizeLimit();
    void pipeWithoutWriterDoesNotWait();

  private:
    QTemporaryDir dir;
};

void ClimateFileTest::testFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("buoy");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("withoutHeight");
    QTest::addColumn<int>("withoutDirection");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("withoutPeriod");
    QTest::addColumn<Expected>("first");
    QTest::addColumn<Expected>("last");

    const Expected last2015{2015, 12, 31, 23, 50, 99, 2.71, 13.79};
    const Expected first2015{2015, 12, 31, 19, 50, 296, 3.05, 14.81};
    QTest::newRow("realtime") << Fixture("realtime.txt") << true << 5 << 1 << 1 << 3 << 1
                              << Expected{2024, 1, 15, 12, 50, 295, 2.4, 14}
                              << Expected{2024, 1, 15, 11, 40, 0, 2.1, 13};
    QTest::newRow("historical 2015")
        << Fixture("historical-2015.txt") << true << 5 << 1 << 1 << 3 << 1 << first2015 << last2015;
    QTest::newRow("historical 2015, CRLF") << Fixture("historical-2015-crlf.txt") << true << 5 << 1
                                           << 1 << 3 << 1 << first2015 << last2015;
    QTest::newRow("historical 2006") << Fixture("historical-2006.txt") << true << 3 << 0 << 1 << 2
                                     << 0 << Expected{2006, 7, 4, 15, 50, 205, 0.96, 9.09}
                                     << Expected{2006, 7, 4, 17, 50, 212, 1.03, 10};
    QTest::newRow("historical 2004") << Fixture("historical-2004.txt") << true << 4 << 1 << 1 << 2
                                     << 0 << Expected{2004, 2, 29, 21, 0, 275, 1.62, 12.5}
                                     << Expected{2004, 3, 1, 0, 0, 281, 1.85, 13.33};
    QTest::newRow("historical 1998") << Fixture("historical-1998.txt") << true << 4 << 1 << 1 << 2
                                     << 1 << Expected{1998, 12, 31, 20, 0, 300, 3.41, 15.38}
                                     << Expected{1998, 12, 31, 21, 0, 302, 3.52, -1};
    QTest::newRow("joined") << Fixture("joined.txt") << true << 2 << 0 << 0 << 2 << 0
                            << Expected{1998, 12, 31, 23, 0, 301, 3.60, 15.38} << first2015;
    QTest::newRow("table") << Fixture("table.csv") << false << 6 << 0 << 0 << 6 << 0
                           << Expected{0, 0, 0, 0, 0, 270, 1.0, 10, 120}
                           << Expected{0, 0, 0, 0, 0, 0, 0.5, 8, 30};
    QTest::newRow("table without period") << Fixture("table-no-period.csv") << false << 4 << 0 << 0
                                          << 4 << 4 << Expected{0, 0, 0, 0, 0, 225, 0.5, -1, 0.10}
                                          << Expected{0, 0, 0, 0, 0, 292.5, 3.5, -1, 0.15};
    QTest::newRow("table from a spreadsheet")
        << Fixture("table-spreadsheet.csv") << false << 2 << 0 << 0 << 2 << 1
        << Expected{0, 0, 0, 0, 0, 180, 1.2, 9.5, 12.5}
        << Expected{0, 0, 0, 0, 0, 200, 2.4, -1, 7.25};
}

static void Compare(const ClimateRecord &record, const Expected &expected)
{
    QCOMPARE(record.time.has_value(), expected.year != 0);
    if (record.time) {
        QCOMPARE(record.time->year, expected.year);
        QCOMPARE(record.time->month, expected.month);
        QCOMPARE(record.time->day, expected.day);
        QCOMPARE(record.time->hour, expected.hour);
        QCOMPARE(record.time->minute, expected.minute);
    }
    QCOMPARE(record.direction, expected.direction);
    QCOMPARE(record.height, expected.height);
    QCOMPARE(record.period.value_or(-1), expected.period);
    QCOMPARE(record.weight, expected.weight);
}

void ClimateFileTest::testFiles()
{
    QFETCH(QString, file);
    QFETCH(bool, buoy);
    QFETCH(int, read);
    QFETCH(int, withoutHeight);
    QFETCH(int, withoutDirection);
    QFETCH(int, kept);
    QFETCH(int, withoutPeriod);
    QFETCH(Expected, first);
    QFETCH(Expected, last);

    WaveClimate climate;
    std::string error;
    QVERIFY2(ReadClimateFile(file.toStdString(), climate, error), error.c_str());
    QCOMPARE(climate.source == ClimateSource::BuoyRecord, buoy);
    QCOMPARE(climate.recordsRead, std::size_t(read));
    QCOMPARE(climate.skippedWithoutHeight, std::size_t(withoutHeight));
    QCOMPARE(climate.skippedWithoutDirection, std::size_t(withoutDirection));
    QCOMPARE(climate.records.size(), std::size_t(kept));
    QCOMPARE(std::count_if(climate.records.begin(), climate.records.end(),
                           [](const ClimateRecord &record) { return !record.period; }),
             withoutPeriod);
    Compare(climate.records.front(), first);
    if (QTest::currentTestFailed())
        return;
    Compare(climate.records.back(), last);
}

void ClimateFileTest::refused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QVERIFY(dir.isValid());
    const QString empty = dir.filePath("empty.txt");
    QFile file(empty);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir(dir.path()).mkpath("folder.txt"));

    const QString oldest = Fixture("historical-1985.txt");
    QTest::newRow("a buoy record without MWD")
        << oldest
        << oldest + ": line 1: the header has no MWD column (the direction the waves come from)";
    const QString missing = dir.filePath("nowhere.txt");
    QTest::newRow("no such file") << missing << missing + ": no such file";
    QTest::newRow("a directory") << dir.filePath("folder.txt")
                                 << dir.filePath("folder.txt") +
                                        ": is a directory, not a climate file";
    QTest::newRow("an empty file") << empty << empty + ": is empty";
    QTest::newRow("no file named") << QString() << "no climate file given";
}

void ClimateFileTest::refused()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    WaveClimate climate;
    std::string error;
    QVERIFY(!ReadClimateFile(path.toStdString(), climate, error));
    QCOMPARE(QString::fromStdString(error), expected);
}

void ClimateFileTest::sizeLimit()
{
    // A file past the limit is refused from its size alone: this one is sparse, so nothing of
    // it is ever written or read.
    QVERIFY(dir.isValid());
    const QString huge = dir.filePath("huge.txt");
    QFile file(huge);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(qint64(ClimateFileLimit) + 1));
    file.close();
    WaveClimate climate;
    std::string error;
    QVERIFY(!ReadClimateFile(huge.toStdString(), climate, error));
    QCOMPARE(QString::fromStdString(error), huge + ": larger than a climate file may be (1024 MB)");

    // The limit itself is allowed.
    const std::string table = Fixture("table.csv").toStdString();
    const auto size = std::uintmax_t(QFileInfo(Fixture("table.csv")).size());
    QVERIFY2(ReadClimateFile(table, climate, error, size), error.c_str());
    QVERIFY(!ReadClimateFile(table, climate, error, size - 1));
    QCOMPARE(error, table + ": larger than a climate file may be (" + std::to_string(size - 1) +
                        " bytes)");

    // A device that never ends is read only up to the limit.
    QVERIFY(!ReadClimateFile("/dev/zero", climate, error, 1 << 20));
    QCOMPARE(error, "/dev/zero: larger than a climate file may be (1 MB)");
}

void ClimateFileTest::pipeWithoutWriterDoesNotWait()
{
    QVERIFY(dir.isValid());
    const QByteArray fifo = QFile::encodeName(dir.filePath("pipe.txt"));
    QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
    WaveClimate climate;
    std::string error;
    QVERIFY(!ReadClimateFile(fifo.toStdString(), climate, error));
    QCOMPARE(QString::fromStdString(error), QString::fromLocal8Bit(fifo) + ": is empty");
}

QTEST_APPLESS_MAIN(ClimateFileTest)
#include "ClimateFileTest.moc"
