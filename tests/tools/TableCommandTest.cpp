#include "TableCommand.h"
#include "CoastModel.h"
#include "HeightColour.h"
#include "ModelStateReset.h"
#include "ShoreHeights.h"

#include <QTest>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

struct CommandRun
{
    int status = -1;
    QString out;
    QString err;
};

CommandRun RunTable(const QStringList &arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    CommandRun run;
    run.status = RunTableCommand(arguments, out, err);
    run.out = QString::fromStdString(out.str());
    run.err = QString::fromStdString(err.str());
    return run;
}

double ReadDouble(const QString &text)
{
    const std::string bytes = text.toStdString();
    double value = 0;
    const auto [end, status] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    if (status != std::errc() || end != bytes.data() + bytes.size())
        qFatal("not a number in the table: %s", bytes.c_str());
    return value;
}

bool SameDouble(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

QString ColourText(ColourValue colour)
{
    return QStringLiteral("#%1%2%3")
        .arg(colour & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(colour >> 8 & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(colour >> 16 & 0xFF, 2, 16, QLatin1Char('0'));
}

} // namespace

class TableCommandTest : public QObject
{
    Q_OBJECT

  private slots:
    void init() { ResetModelState(); }

    void badArgumentsAreRefused_data();
    void badArgumentsAreRefused();
    void tableMatchesTheModel_data();
    void tableMatchesTheModel();
    void westSwellColours();
    void defaultRunIsCalmAndBlack();
    void helpGoesToStandardOutput();
};

void TableCommandTest::badArgumentsAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");

    QTest::newRow("word") << QStringList{"--direction", "abc"} << "--direction";
    QTest::newRow("trailing junk") << QStringList{"--direction", "12abc"} << "--direction";
    QTest::newRow("leading space") << QStringList{"--direction", " 12"} << "--direction";
    QTest::newRow("hexadecimal") << QStringList{"--height", "0x10"} << "--height";
    QTest::newRow("line break") << QStringList{"--height", "1\n2"} << "--height";
    QTest::newRow("line break in option") << QStringList{"--he\night", "2"} << "he?ight";
    QTest::newRow("empty") << QStringList{"--direction="} << "--direction";
    QTest::newRow("nan") << QStringList{"--direction", "nan"} << "--direction";
    QTest::newRow("NaN") << QStringList{"--height", "NaN"} << "--height";
    QTest::newRow("inf") << QStringList{"--height", "inf"} << "--height";
    QTest::newRow("-infinity") << QStringList{"--direction", "-infinity"} << "--direction";
    QTest::newRow("beyond double") << QStringList{"--height", "1e400"} << "--height";
    QTest::newRow("direction below 0") << QStringList{"--direction", "-5"} << "--direction";
    QTest::newRow("direction above 360") << QStringList{"--direction", "360.5"} << "--direction";
    QTest::newRow("direction 400") << QStringList{"--direction=400"} << "--direction";
    QTest::newRow("height below 0") << QStringList{"--height", "-0.01"} << "--height";
    QTest::newRow("height above 1000") << QStringList{"--height", "1000.001"} << "--height";
    QTest::newRow("missing direction value") << QStringList{"--direction"} << "--direction";
    QTest::newRow("missing height value")
        << QStringList{"--direction", "200", "--height"} << "--height";
    QTest::newRow("unknown option") << QStringList{"--speed", "3"} << "speed";
    QTest::newRow("unknown short option") << QStringList{"-x"} << "x";
    QTest::newRow("given twice") << QStringList{"--height", "3", "--height", "4"} << "--height";
    QTest::newRow("stray argument") << QStringList{"--height", "3", "extra"} << "extra";
    QTest::newRow("bad value after good")
        << QStringList{"--height", "3", "--direction", "west"} << "--direction";
}

void TableCommandTest::badArgumentsAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);

    const CommandRun run = RunTable(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(named), qPrintable(run.err));
    QCOMPARE(run.err.count(u'\n'), 1);
    QVERIFY(run.err.endsWith(u'\n'));
}

void TableCommandTest::tableMatchesTheModel_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("height");

    QTest::newRow("defaults") << QStringList{} << 185.0 << 0.0;
    QTest::newRow("west, high") << QStringList{"--direction", "270", "--height", "30"} << 270.0
                                << 30.0;
    QTest::newRow("equals form") << QStringList{"--direction=180", "--height=30"} << 180.0 << 30.0;
    QTest::newRow("height only") << QStringList{"--height", "10"} << 185.0 << 10.0;
    QTest::newRow("single dash") << QStringList{"-direction", "225", "-height", "10"} << 225.0
                                 << 10.0;
    QTest::newRow("fractions") << QStringList{"--height", "7.25", "--direction", "222.5"} << 222.5
                               << 7.25;
    QTest::newRow("exponent") << QStringList{"--direction", "2.5e2"} << 250.0 << 0.0;
    QTest::newRow("lowest") << QStringList{"--direction", "0", "--height", "0"} << 0.0 << 0.0;
    QTest::newRow("highest") << QStringList{"--direction", "360", "--height", "1000"} << 360.0
                             << 1000.0;
}

void TableCommandTest::tableMatchesTheModel()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, direction);
    QFETCH(double, height);

    InitCoastModel();
    SwellDirection = direction;
    SeaWaveHeight = height;
    EvaluateShoreHeights();
    double bearings[SegmentCount];
    double offsets[SegmentCount];
    double heights[SegmentCount];
    std::copy(std::begin(BeachBearings), std::end(BeachBearings), bearings);
    std::copy(std::begin(BearingOffsets), std::end(BearingOffsets), offsets);
    std::copy(std::begin(ShoreHeights), std::end(ShoreHeights), heights);
    const auto maxLevel = static_cast<std::int32_t>(MaxShoreHeight);
    ResetModelState();

    const CommandRun run = RunTable(arguments);
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());

    const QStringList lines = run.out.split(u'\n');
    QCOMPARE(lines.size(), 1 + SegmentCount + 1);
    QCOMPARE(lines.first(), QStringLiteral("segment,bearing,offset,height,level,colour"));
    QVERIFY(lines.last().isEmpty());

    for (int i = 0; i < SegmentCount; ++i) {
        const QStringList fields = lines[1 + i].split(u',');
        QCOMPARE(fields.size(), 6);
        QCOMPARE(fields[0], QString::number(i));
        QVERIFY(SameDouble(ReadDouble(fields[1]), bearings[i]));
        QVERIFY(SameDouble(ReadDouble(fields[2]), offsets[i]));
        QVERIFY(SameDouble(ReadDouble(fields[3]), heights[i]));
        const auto level = static_cast<std::int32_t>(heights[i]);
        QCOMPARE(fields[4], QString::number(level));
        QCOMPARE(fields[5], ColourText(HeightColour(maxLevel, level)));
    }
}

void TableCommandTest::westSwellColours()
{
    const CommandRun run = RunTable({"--direction", "270", "--height", "30"});
    QCOMPARE(run.status, 0);
    const QStringList lines = run.out.split(u'\n');
    QCOMPARE(lines[1 + 2], QStringLiteral("2,190.30484646876604,79.69515353123396,"
                                          "2.6832815729997495,2,#0000ff"));
    QVERIFY(lines[1 + 21].startsWith(QStringLiteral("21,")));
    QVERIFY(lines[1 + 21].endsWith(QStringLiteral(",2,#0000ff")));
    QVERIFY(lines[1 + 19].endsWith(QStringLiteral(",14,#ffffff")));
    QVERIFY(lines[1 + 14].endsWith(QStringLiteral(",9,9,#ff7f00")));
}

void TableCommandTest::defaultRunIsCalmAndBlack()
{
    const CommandRun run = RunTable({});
    QCOMPARE(run.status, 0);
    QCOMPARE(SwellDirection, 185.0);
    QCOMPARE(SeaWaveHeight, 0.0);
    const QStringList lines = run.out.split(u'\n');
    for (int i = 0; i < SegmentCount; ++i) {
        const QStringList fields = lines[1 + i].split(u',');
        QCOMPARE(ReadDouble(fields[3]), 0.0);
        QCOMPARE(fields[4], QStringLiteral("0"));
        QCOMPARE(fields[5], QStringLiteral("#000000"));
    }
}

void TableCommandTest::helpGoesToStandardOutput()
{
    for (const QString &flag : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const CommandRun run = RunTable({"--direction", "200", flag});
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        QVERIFY(run.out.startsWith(QStringLiteral("Usage: swellchart-cli table")));
        QVERIFY(run.out.contains(QStringLiteral("--direction")));
        QVERIFY(run.out.contains(QStringLiteral("--height")));
    }
}

QTEST_GUILESS_MAIN(TableCommandTest)
#include "TableCommandTest.moc"
