#include "SweepCommand.h"

#include <QTest>

#include <sstream>

namespace {

struct CommandRun
{
    int status = -1;
    QString out;
    QString err;
};

CommandRun RunSweep(const QStringList &arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    CommandRun run;
    run.status = RunSweepCommand(arguments, out, err);
    run.out = QString::fromStdString(out.str());
    run.err = QString::fromStdString(err.str());
    return run;
}

// The CSV lines of a sweep, without the empty piece after the last line break.
QStringList SweepLines(double height)
{
    const CommandRun run = RunSweep({"--height", QString::number(height)});
    if (run.status != 0 || !run.err.isEmpty() || !run.out.endsWith(u'\n'))
        qFatal("sweep at height %g failed: %s", height, qPrintable(run.err));
    QStringList lines = run.out.split(u'\n');
    lines.removeLast();
    return lines;
}

QString RowOf(const QStringList &lines, int direction)
{
    const QString prefix = QString::number(direction) + u',';
    for (const QString &line : lines)
        if (line.startsWith(prefix))
            return line;
    return QString();
}

} // namespace

// The expected texts below are the model's shore heights for this coast, each cross-checked
// against the coast's geometry: e.g. at 270° segment 14 faces 216.87°, and 15 × cos 53.13° is
// exactly 9; segment 2 runs 11 across and 2 down, so 15 × 2/√125 ≈ 2.683.
class SweepCsvTest : public QObject
{
    Q_OBJECT

  private slots:
    void headerAndOneRowPerDirection();
    void fields_data();
    void fields();
    void wholeRows_data();
    void wholeRows();
    void badArgumentsAreRefused_data();
    void badArgumentsAreRefused();
    void helpGoesToStandardOutput();
};

void SweepCsvTest::headerAndOneRowPerDirection()
{
    const QStringList lines = SweepLines(30);
    QCOMPARE(lines.size(), 1 + 121);
    QCOMPARE(lines.first(), QStringLiteral("direction,max,s0,s1,s2,s3,s4,s5,s6,s7,s8,s9,s10,s11,"
                                           "s12,s13,s14,s15,s16,s17,s18,s19,s20,s21,s22,s23,s24,"
                                           "s25,s26,s27,s28,s29,s30"));
    for (int row = 1; row < lines.size(); ++row) {
        const QStringList fields = lines[row].split(u',');
        QCOMPARE(fields.size(), 2 + 31);
        QCOMPARE(fields.first(), QString::number(179 + row));
    }
}

void SweepCsvTest::fields_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");

    QTest::newRow("west: largest is segment 19's") << 30.0 << 270 << "max"
                                                   << "14.966777367849135";
    QTest::newRow("west: segment 19") << 30.0 << 270 << "s19"
                                      << "14.966777367849135";
    QTest::newRow("west: segment 14 is exactly 9") << 30.0 << 270 << "s14"
                                                   << "9";
    QTest::newRow("west: segment 2") << 30.0 << 270 << "s2"
                                     << "2.6832815729997495";
    QTest::newRow("west: segment 21") << 30.0 << 270 << "s21"
                                      << "2.1213203435596517";
    QTest::newRow("south: largest is segment 2's") << 30.0 << 180 << "max"
                                                   << "14.758048651498612";
    QTest::newRow("south: segment 14 is exactly 12") << 30.0 << 180 << "s14"
                                                     << "12";
    QTest::newRow("south: segment 21 faces away") << 30.0 << 180 << "s21"
                                                  << "-14.849242404917497";
    QTest::newRow("north-west: largest is segment 20's") << 30.0 << 300 << "max"
                                                         << "14.84669608958097";
    QTest::newRow("185 at 10: largest") << 10.0 << 185 << "max"
                                        << "4.97858440643295";
    QTest::newRow("185 at 10: segment 21") << 10.0 << 185 << "s21"
                                           << "-4.86928376810309";
    QTest::newRow("calm: largest stays positive zero") << 0.0 << 185 << "max"
                                                       << "0";
    QTest::newRow("calm: a beach facing away is negative zero") << 0.0 << 185 << "s21"
                                                                << "-0";
    // cos 53.13° is 3/5 only in real arithmetic; the two-stage conversion to radians lands
    // the product on the double just below 3.
    QTest::newRow("west at 10: segment 14 just below 3") << 10.0 << 270 << "s14"
                                                         << "2.9999999999999996";
}

void SweepCsvTest::fields()
{
    QFETCH(double, height);
    QFETCH(int, direction);
    QFETCH(QString, column);
    QFETCH(QString, text);

    const QStringList lines = SweepLines(height);
    const int index = lines.first().split(u',').indexOf(column);
    QVERIFY(index > 0);
    const QString row = RowOf(lines, direction);
    QVERIFY(!row.isEmpty());
    QCOMPARE(row.split(u',').at(index), text);
}

void SweepCsvTest::wholeRows_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("row");

    QTest::newRow("west at 30")
        << 30.0
        << "270,14.966777367849135,7.717436331412897,11.609359488049817,2.6832815729997495,"
           "11.05731210301112,12.608565526404488,14.708710135363802,4.12081691846067,"
           "12.332882874656683,12.71997456007632,12.913897923214734,13.687639867724268,"
           "14.771753382269054,14.096901352326556,14.552137502179978,9,14.493524094018694,"
           "14.649667000576349,14.874006167793326,14.552137502179978,14.966777367849135,"
           "13.927150363278889,2.1213203435596517,9.370425713316362,14.552137502179978,"
           "14.925557853149837,11.149412193707494,13.787175450270869,14.930250203329502,"
           "13.416407864998737,14.64280590275929,12.862393885688164";
    // Segments 5, 20, 21, 22 and 29 face more than 90° away from a swell from 185°.
    QTest::newRow("calm at 185") << 0.0
                                 << "185,0,0,0,0,0,0,-0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-0,-0,-0,0,"
                                    "0,0,0,0,0,-0,0";
}

void SweepCsvTest::wholeRows()
{
    QFETCH(double, height);
    QFETCH(QString, row);

    const QStringList lines = SweepLines(height);
    QCOMPARE(RowOf(lines, row.section(u',', 0, 0).toInt()), row);
}

void SweepCsvTest::badArgumentsAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");

    QTest::newRow("above the slider") << QStringList{"--height", "31"} << "--height";
    QTest::newRow("below zero") << QStringList{"--height", "-1"} << "--height";
    QTest::newRow("word") << QStringList{"--height", "deep"} << "--height";
    QTest::newRow("nan") << QStringList{"--height", "nan"} << "--height";
    QTest::newRow("height twice") << QStringList{"--height", "3", "--height", "4"} << "--height";
    QTest::newRow("missing height") << QStringList{"--height"} << "height";
    QTest::newRow("direction is the sweep's") << QStringList{"--direction", "200"} << "direction";
    QTest::newRow("unknown option") << QStringList{"--wind", "5"} << "wind";
    QTest::newRow("stray argument") << QStringList{"out.png"} << "out.png";
    QTest::newRow("output twice") << QStringList{"--output", "a.png", "--output", "b.png"}
                                  << "--output";
    QTest::newRow("empty output") << QStringList{"--output="} << "--output";
    QTest::newRow("missing output") << QStringList{"--height", "3", "--output"} << "output";
    QTest::newRow("line break") << QStringList{"--height", "1\n2"} << "--height";
}

void SweepCsvTest::badArgumentsAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);

    const CommandRun run = RunSweep(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(named), qPrintable(run.err));
    QVERIFY(run.err.startsWith(QStringLiteral("swellchart-cli sweep: ")));
    QCOMPARE(run.err.count(u'\n'), 1);
    QVERIFY(run.err.endsWith(u'\n'));
}

void SweepCsvTest::helpGoesToStandardOutput()
{
    const CommandRun run = RunSweep({"--height", "3", "--help"});
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());
    QVERIFY(run.out.startsWith(QStringLiteral("Usage: swellchart-cli sweep")));
    QVERIFY(run.out.contains(QStringLiteral("--height")));
    QVERIFY(run.out.contains(QStringLiteral("--output")));
}

QTEST_GUILESS_MAIN(SweepCsvTest)
#include "SweepCsvTest.moc"
