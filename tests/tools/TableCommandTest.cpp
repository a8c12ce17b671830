#include "TableCommand.h"
#include "CoastModel.h"
#include "ModelStateReset.h"

#include <QTest>

#include <charconv>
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

} // namespace

class TableCommandTest : public QObject
{
    Q_OBJECT

  private slots:
    void init() { ResetModelState(); }

    void badArgumentsAreRefused_data();
    void badArgumentsAreRefused();
    void argumentsReachTheModel_data();
    void argumentsReachTheModel();
    void knownRows_data();
    void knownRows();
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

void TableCommandTest::argumentsReachTheModel_data()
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

void TableCommandTest::argumentsReachTheModel()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, direction);
    QFETCH(double, height);

    const CommandRun run = RunTable(arguments);
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());
    QCOMPARE(SwellDirection, direction);
    QCOMPARE(SeaWaveHeight, height);

    const QStringList lines = run.out.split(u'\n');
    QCOMPARE(lines.size(), 1 + SegmentCount + 1);
    QCOMPARE(lines.first(), QStringLiteral("segment,bearing,offset,height,level,colour"));
    QVERIFY(lines.last().isEmpty());
}

// Rows worked out from the coast's known values: bearings carry the extended-precision product,
// heights the two-stage radian conversion, so a double shortcut changes these last digits.
void TableCommandTest::knownRows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("segment");
    QTest::addColumn<QString>("row");

    const QStringList south{"--direction", "185", "--height", "10"};
    QTest::newRow("185/10 segment 0, white")
        << south << 0 << "0,210.96375653207352,-25.963756532073518,4.495355829754096,4,#ffffff";
    QTest::newRow("185/10 segment 1, level 3 of 4")
        << south << 1 << "1,230.71059313749964,-45.71059313749964,3.491414762763274,3,#ff0040";
    QTest::newRow("185/10 segment 2, the maximum")
        << south << 2 << "2,190.30484646876604,-5.304846468766044,4.97858440643295,4,#ffffff";
    QTest::newRow("185/10 segment 21, facing away")
        << south << 21 << "21,351.869897645844,-166.869897645844,-4.86928376810309,-4,#000000";
    QTest::newRow("225/10 segment 21, just above -3")
        << QStringList{"--direction", "225", "--height", "10"} << 21
        << "21,351.869897645844,-126.86989764584399,-2.9999999999999973,-2,#000000";
    QTest::newRow("270/20 segment 14, just below 6")
        << QStringList{"--direction", "270", "--height", "20"} << 14
        << "14,216.86989764584402,53.13010235415598,5.999999999999999,5,#e3ff00";
    QTest::newRow("270/30 segment 14, exactly 9")
        << QStringList{"--direction", "270", "--height", "30"} << 14
        << "14,216.86989764584402,53.13010235415598,9,9,#ff7f00";
    QTest::newRow("270/30 segment 19, the maximum")
        << QStringList{"--direction", "270", "--height", "30"} << 19
        << "19,266.18592516570965,3.814074834290352,14.966777367849135,14,#ffffff";
}

void TableCommandTest::knownRows()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, segment);
    QFETCH(QString, row);

    const CommandRun run = RunTable(arguments);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out.split(u'\n').value(1 + segment), row);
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
