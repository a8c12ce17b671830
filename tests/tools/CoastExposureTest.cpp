#include "CoastExposure.h"
#include "../support/CsvRows.h"
#include "ClimateFile.h"
#include "ClimateText.h"
#include "CoastFixtures.h"
#include "CoastRunOutput.h"

#include <QTest>

#include <cmath>
#include <map>
#include <sstream>

// Exposure per beach: a case worked out by hand, and a real coast against `table` run record by
// record.
class CoastExposureTest : public QObject
{
    Q_OBJECT

  private slots:
    void handWorkedCase_data();
    void handWorkedCase();
    void recordByRecordAsTableGivesIt_data();
    void recordByRecordAsTableGivesIt();
    void fileOrderDoesNotMatter();
};

namespace {

// Three beaches, shelter off: one walked south along a meridian (facing west, 270), one walked
// east along a parallel (facing south, 180) and one walked west along it (facing north, 360).
CoastRun ThreeBeaches()
{
    CoastGeometry coast;
    coast.name = "three beaches";
    coast.chains.push_back({{{10.0, 40.005}, {10.0, 39.995}}, false, {}});
    // A geodesic between two points of a parallel crosses the meridian halfway due east or west.
    coast.chains.push_back({{{10.05, 39.97}, {10.06, 39.97}}, false, {}});
    coast.chains.push_back({{{10.06, 40.03}, {10.05, 40.03}}, false, {}});
    CoastRun run;
    std::string error;
    if (!PrepareCoastRun(coast, {0, 0}, run, error))
        qFatal("%s", error.c_str());
    return run;
}

// Four sea states, hours 1, 2, 1 and 4; the third has no period.
const char *FourRecords = "direction,height,frequency,period\n"
                          "260,2,1,10\n"
                          "180,4,2,8\n"
                          "0,1,1,\n"
                          "225,2,4,10\n";

WaveClimate Climate(const char *text)
{
    WaveClimate climate;
    std::string error;
    if (!ReadClimateText("climate.csv", text, climate, error))
        qFatal("%s", error.c_str());
    return climate;
}

} // namespace

void CoastExposureTest::handWorkedCase_data()
{
    QTest::addColumn<int>("segment");
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("power");
    QTest::addColumn<double>("best"); // -1: none

    // Shore heights (half the sea height times the cosine of the offset, none facing away):
    //   west beach:  cos 10 from 260, ~0 from 180 and 0 (side-on), cos 45 from 225
    //   south beach: cos 80 from 260, 2 from 180, 0 from 0 (behind it), cos 45 from 225
    //   north beach: 0 from 260 (100 degrees off), 180 and 225, 0.5 from 0
    // Eight hours in all; the power leaves out the record without a period (7 hours).
    const double degree = std::acos(-1.0) / 180;
    const double c10 = std::cos(10 * degree), c80 = std::cos(80 * degree), c45 = std::sqrt(0.5);
    QTest::newRow("west beach") << 0 << 5.0 / 8 << (c10 + 4 * c45) / 8
                                << (c10 * c10 * 10 + 4 * 0.5 * 10) / 7 << 225.0;
    QTest::newRow("south beach") << 1 << 6.0 / 8 << (c80 + 2 * 2 + 4 * c45) / 8
                                 << (c80 * c80 * 10 + 2 * 4 * 8 + 4 * 0.5 * 10) / 7 << 180.0;
    // Its one wave has no period: it works an eighth of the time and brings no power.
    QTest::newRow("north beach") << 2 << 1.0 / 8 << 0.5 / 8 << 0.0 << -1.0;
}

void CoastExposureTest::handWorkedCase()
{
    QFETCH(int, segment);
    QFETCH(double, share);
    QFETCH(double, mean);
    QFETCH(double, power);
    QFETCH(double, best);

    CoastRun run = ThreeBeaches();
    QCOMPARE(run.coast.size(), std::size_t(3));
    QCOMPARE(run.coast.beachBearings[0], 270.0);
    QVERIFY(std::fabs(run.coast.beachBearings[1] - 180.0) < 1e-9);
    QVERIFY(std::fabs(std::remainder(run.coast.beachBearings[2], 360.0)) < 1e-9);
    const CoastExposure exposure = ExposureOf(run, Climate(FourRecords), 0.4);
    QCOMPARE(exposure.records, std::size_t(4));
    QVERIFY(exposure.powerWithPeriod);
    const SegmentExposure &e = exposure.segments[std::size_t(segment)];
    QCOMPARE(e.shareAbove, share);
    QVERIFY2(std::fabs(e.meanHeight - mean) < 1e-12, qPrintable(QString::number(e.meanHeight)));
    QVERIFY2(std::fabs(e.power - power) < 1e-12, qPrintable(QString::number(e.power)));
    QCOMPARE(e.bestDirection.has_value(), best >= 0);
    if (best >= 0)
        QCOMPARE(*e.bestDirection, best);
}

void CoastExposureTest::recordByRecordAsTableGivesIt_data()
{
    QTest::addColumn<QString>("climate");
    QTest::addColumn<double>("above");

    QTest::newRow("realtime buoy record") << "realtime.txt" << 1.0;
    QTest::newRow("historical buoy record") << "historical-2015.txt" << 0.5;
    QTest::newRow("climate table") << "table.csv" << 0.8;
    QTest::newRow("climate table without period") << "table-no-period.csv" << 0.5;
}

// The exposure of Monterey Bay, shelter on, against the heights `table --coast` prints for each
// record alone, summed here in the file's order.
void CoastExposureTest::recordByRecordAsTableGivesIt()
{
    QFETCH(QString, climate);
    QFETCH(double, above);

    WaveClimate records;
    std::string error;
    QVERIFY2(ReadClimateFile(SWELL_TEST_DATA "/climate/" + climate.toStdString(), records, error),
             error.c_str());
    const CoastGeometry bay = ReadGeoJsonLines(SWELL_TEST_DATA "/coasts/monterey-bay.geojson");
    CoastRun run;
    QVERIFY2(PrepareCoastRun(bay, {50, 0}, run, error), error.c_str());
    const CoastExposure exposure = ExposureOf(run, records, above);
    QCOMPARE(exposure.records, records.records.size());

    const std::size_t n = run.coast.size();
    bool anyPeriod = false;
    for (const ClimateRecord &r : records.records)
        anyPeriod |= r.period.has_value();
    std::vector<double> time(n), timeAbove(n), heightTime(n), power(n), powerTime(n);
    std::vector<std::map<double, double>> powerByDirection(n);
    for (const ClimateRecord &r : records.records) {
        CoastRun alone;
        QVERIFY(PrepareCoastRun(bay, {50, 0}, alone, error));
        std::ostringstream table;
        WriteCoastTable(alone, r.direction, r.height, table);
        const auto rows = CsvRows(table.str());
        for (std::size_t i = 0; i < n; ++i) {
            const double h = std::max(0.0, std::strtod(rows[i + 1][5].c_str(), nullptr));
            time[i] += r.weight;
            timeAbove[i] += h >= above ? r.weight : 0;
            heightTime[i] += r.weight * h;
            if (!anyPeriod || r.period) {
                const double p = r.weight * h * h * (anyPeriod ? *r.period : 1.0);
                power[i] += p;
                powerTime[i] += r.weight;
                powerByDirection[i][r.direction] += p;
            }
        }
    }
    int working = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const SegmentExposure &e = exposure.segments[i];
        QVERIFY(std::fabs(e.shareAbove - timeAbove[i] / time[i]) < 1e-12);
        QVERIFY(std::fabs(e.meanHeight - heightTime[i] / time[i]) < 1e-12);
        const double expectedPower = powerTime[i] > 0 ? power[i] / powerTime[i] : 0;
        QVERIFY(std::fabs(e.power - expectedPower) <= 1e-12 * std::max(1.0, expectedPower));
        double most = 0;
        for (const auto &[direction, p] : powerByDirection[i])
            most = std::max(most, p);
        QCOMPARE(e.bestDirection.has_value(), most > 0);
        if (e.bestDirection)
            QVERIFY(std::fabs(powerByDirection[i][*e.bestDirection] - most) <= 1e-12 * most);
        working += e.shareAbove > 0;
    }
    QVERIFY(working > 0);
}

// The same climate in another order of lines gives the same bytes.
void CoastExposureTest::fileOrderDoesNotMatter()
{
    const char *reordered = "direction,height,frequency,period\n"
                            "225,2,4,10\n"
                            "0,1,1,\n"
                            "260,2,1,10\n"
                            "180,4,2,8\n";
    CoastRun run = ThreeBeaches();
    std::ostringstream first, second;
    WriteExposureTable(run, ExposureOf(run, Climate(FourRecords), 0.4), first);
    WriteExposureTable(run, ExposureOf(run, Climate(reordered), 0.4), second);
    QCOMPARE(first.str(), second.str());
    QCOMPARE(CsvRows(first.str())[0].size(), std::size_t(9));
}

QTEST_APPLESS_MAIN(CoastExposureTest)
#include "CoastExposureTest.moc"
