/*
 * Checks what a coast run works out for a swell on real shorelines, and how that is written as a
 * table, as swell windows and as export features. One Monterey Bay run is prepared up front and
 * shared, with the positions of two beaches whose exposure is known. Writing a table also
 * evaluates the run it is given, so the heights in the shared run are those of the last swell
 * written. Tests that need other options, or a known history of swells, prepare a run of their own
 * from a geometry. In parsed tables row 0 is the header, so segment i stands in row i + 1.
 */
#include "../support/CsvRows.h"
#include "CoastFixtures.h"
#include "CoastRunOutput.h"
#include "ShortestText.h"

#include <QList>
#include <QPointF>
#include <QTest>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The table, swell windows and export rows of a real coast: Monterey Bay, where the peninsula
// hides the town's beaches from a north-westerly swell.
class CoastRunTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void tableRowsReadBackExactly();
    void shelteredBeachGetsNothing();
    // Qt Test calls a slot ending in _data first, then its namesake once for every row added
    // there; the two names must stay in step.
    void swellWindowsOfKnownBeaches_data();
    void swellWindowsOfKnownBeaches();
    void exportCarriesTheTableAndItsConventions();
    void coastWithoutSegmentsIsRefused();
    void swellsInTurnMatchEachWorkedOutAlone_data();
    void swellsInTurnMatchEachWorkedOutAlone();
    void coastPreparedAgainIsWorkedOutAgain();
    void coloursFollowTheRealRatio_data();
    void coloursFollowTheRealRatio();
    void coloursHoldAcrossACardinalDirection();
    void longCoastWorkedOutAsTheModelWorksItOut_data();
    void longCoastWorkedOutAsTheModelWorksItOut();

  private:
    // Kept beside the run so that a test can prepare further runs of the same coast with other
    // shelter options.
    CoastGeometry geometry;
    // Shared by the tests and changed by them: a test has to write or evaluate its own swell
    // before it reads heights from here.
    CoastRun run;
    // Both positions index the segments, and hold as well for other runs prepared from the same
    // geometry.
    std::size_t town = 0;   // Monterey town beach
    std::size_t marina = 0; // Marina's open beach
};

namespace {

// The band of the ramp a height falls in against the largest, 0 (black to blue) to 7 (white).
int RampLevel(double height, double largest)
{
    // The cast comes before the division by 256, so both steps round down. Half the largest height
    // gives 896 and then level 3; the largest itself gives 1792 and then 7. The test for zero
    // comes first, so a coast without any height is level 0 and nothing is divided by zero.
    return height > 0 && largest > 0 ? static_cast<int>(height / largest * 1792) / 256 : 0;
}

// Distance is taken in plain degrees, with longitude not scaled for latitude, which is enough to
// pick out a beach from a point close to it. On a tie the earlier segment stays, and an empty
// coast gives 0.
std::size_t Nearest(const LoadedCoast &coast, double lon, double lat)
{
    std::size_t nearest = 0;
    double best = 1e300;
    for (std::size_t i = 0; i < coast.size(); ++i) {
        const double d =
            std::hypot(coast.segments[i].point.lon - lon, coast.segments[i].point.lat - lat);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

} // namespace

// Qt Test runs this once before the other slots, so they can rely on the run and on both beach
// positions. The options are a fetch of 50 km and a spread of 0 degrees.
void CoastRunTest::initTestCase()
{
    geometry = ReadGeoJsonLines(SWELL_TEST_DATA "/coasts/monterey-bay.geojson");
    std::string error;
    QVERIFY2(PrepareCoastRun(geometry, {50, 0}, run, error), error.c_str());
    town = Nearest(run.coast, -121.875, 36.604);
    marina = Nearest(run.coast, -121.809, 36.70);
}

// Compares the printed text, parsed back, with the values the run holds. The table has to be
// written first, since that is what fills in the run's heights for this swell.
void CoastRunTest::tableRowsReadBackExactly()
{
    std::ostringstream out;
    WriteCoastTable(run, 287.5, 12, out);
    const auto rows = CsvRows(out.str());
    QCOMPARE(rows.size(), run.coast.size() + 1);
    QCOMPARE(out.str().substr(0, out.str().find('\n')),
             std::string("segment,lon,lat,bearing,offset,height,level,colour,sheltered"));
    for (std::size_t i = 0; i < run.coast.size(); ++i) {
        const auto &row = rows[i + 1];
        QCOMPARE(row.size(), std::size_t(9));
        QCOMPARE(std::stoul(row[0]), i);
        QCOMPARE(std::strtod(row[1].c_str(), nullptr), run.coast.segments[i].point.lon);
        QCOMPARE(std::strtod(row[2].c_str(), nullptr), run.coast.segments[i].point.lat);
        QCOMPARE(std::strtod(row[3].c_str(), nullptr), run.coast.beachBearings[i]);
        // The offset is the plain difference, not brought into a half circle: a beach with a
        // bearing of 10 would have 277.5 here, not -82.5.
        QCOMPARE(std::strtod(row[4].c_str(), nullptr), 287.5 - run.coast.beachBearings[i]);
        const double height = std::strtod(row[5].c_str(), nullptr);
        QCOMPARE(height, run.coast.shoreHeights[i]);
        // The level is worked out again from the printed height and the run's largest, so the two
        // columns cannot drift apart unnoticed.
        QCOMPARE(std::stoi(row[6]), RampLevel(height, run.coast.maxShoreHeight));
        QCOMPARE(row[7].size(), std::size_t(7));
        QVERIFY(row[8] == "0" || row[8] == "1");
    }
}

// Takes one swell on two beaches, one hidden and one open, then repeats it with shelter off. The
// second half shows that the town beach's zero comes from the shelter and not from the way it
// faces.
void CoastRunTest::shelteredBeachGetsNothing()
{
    std::ostringstream out;
    WriteCoastTable(run, 300, 20, out);
    const auto rows = CsvRows(out.str());
    // The town beach faces the swell's side of north but lies behind the peninsula.
    QCOMPARE(rows[town + 1][5], std::string("0"));
    QCOMPARE(rows[town + 1][6], std::string("0"));
    QCOMPARE(rows[town + 1][7], std::string("#000000"));
    QCOMPARE(rows[town + 1][8], std::string("1"));
    QCOMPARE(rows[marina + 1][8], std::string("0"));
    QVERIFY(std::strtod(rows[marina + 1][5].c_str(), nullptr) > 5);

    // With shelter off the town beach gets the plain cosine height, positive from this swell.
    CoastRun open;
    std::string error;
    // A fetch of 0 turns the shelter off. This goes into a separate run, so the shared one keeps
    // its 50 km for the other tests.
    QVERIFY(PrepareCoastRun(geometry, {0, 0}, open, error));
    std::ostringstream plain;
    WriteCoastTable(open, 300, 20, plain);
    QVERIFY(std::strtod(CsvRows(plain.str())[town + 1][5].c_str(), nullptr) > 0);
    QCOMPARE(CsvRows(plain.str())[town + 1][8], std::string("0"));
}

void CoastRunTest::swellWindowsOfKnownBeaches_data()
{
    QTest::addColumn<bool>("townBeach");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("open");
    QTest::newRow("Marina from the west") << false << 270 << true;
    QTest::newRow("Marina from the north-west") << false << 300 << true;
    QTest::newRow("Marina from inland") << false << 90 << false;
    QTest::newRow("town from the north") << true << 10 << true;
    QTest::newRow("town behind the peninsula") << true << 300 << false;
    QTest::newRow("town from inland") << true << 180 << false;
}

// Checks one direction of one beach, then that the written row carries the same window as text.
// The bound of 181 counts whole degrees from 90 on one side of the bearing to 90 on the other,
// both ends included.
void CoastRunTest::swellWindowsOfKnownBeaches()
{
    QFETCH(bool, townBeach);
    QFETCH(int, direction);
    QFETCH(bool, open);

    // Static, so the windows are worked out for the first data row and reused by the rest, which
    // is sound while no test prepares the shared run again.
    static const std::vector<OpenDirections> windows = SwellWindowsOf(run);
    QCOMPARE(windows.size(), run.coast.size());
    const std::size_t beach = townBeach ? town : marina;
    QCOMPARE(bool(windows[beach][direction]), open);

    std::ostringstream out;
    WriteSwellWindows(run, windows, out);
    const auto rows = CsvRows(out.str());
    QCOMPARE(out.str().substr(0, out.str().find('\n')),
             std::string("segment,lon,lat,bearing,open"));
    QCOMPARE(rows[beach + 1].size(), std::size_t(5));
    QCOMPARE(rows[beach + 1][4], OpenRangesText(windows[beach]));
    // An open beach's window is no wider than the half circle it faces.
    QVERIFY(windows[beach].count() <= 181);
}

// The export is checked by position as well as by name: the fields must keep the order of the
// table's columns, because the lookups below use 7 for the colour and 8 for the shelter.
void CoastRunTest::exportCarriesTheTableAndItsConventions()
{
    const CoastExport data = CoastExportOf(run, 300, 20, {50, 0}, 250, "/tmp/out.geojson");
    QCOMPARE(data.features.size(), run.coast.size());
    const ExportFeature &town_ = data.features[town];
    std::vector<std::string> names;
    for (const auto &field : town_.fields)
        names.push_back(field.first);
    QCOMPARE(names, (std::vector<std::string>{"segment", "lon", "lat", "bearing", "offset",
                                              "height", "level", "colour", "sheltered"}));
    // The value is a variant, and std::get throws if it holds another type, so this also fixes
    // that the shelter is exported as a number and the colour as text.
    QCOMPARE(std::get<double>(town_.fields[8].second), 1.0);
    QCOMPARE(std::get<std::string>(town_.fields[7].second), std::string("#000000"));
    QCOMPARE(town_.from.lon, run.coast.segments[town].from.lon);
    QCOMPARE(town_.to.lat, run.coast.segments[town].to.lat);

    // A key that is not there comes back as a readable word, so the comparison fails with a
    // message that shows what happened.
    auto metadata = [&](const std::string &key) {
        for (const auto &[k, v] : data.metadata)
            if (k == key)
                return v;
        return std::string("(missing)");
    };
    QCOMPARE(metadata("swell_direction_deg"), std::string("300"));
    QCOMPARE(metadata("sea_wave_height"), std::string("20"));
    QCOMPARE(metadata("fetch_km"), std::string("50"));
    QCOMPARE(metadata("spread_deg"), std::string("0"));
    QCOMPARE(metadata("smooth_m"), std::string("250"));
    QVERIFY(metadata("bearing_convention").find("smooth_m / 2") != std::string::npos);
    QVERIFY(metadata("swell_direction_convention").find("comes from") != std::string::npos);
}

// The only chain has two equal points, so it has no length and yields no segment. Preparing must
// then fail, and the error must name the geometry.
void CoastRunTest::coastWithoutSegmentsIsRefused()
{
    CoastGeometry single;
    single.name = "one.geojson";
    single.chains.push_back({{{1, 1}, {1, 1}}, false, {}});
    CoastRun none;
    std::string error;
    QVERIFY(!PrepareCoastRun(single, {50, 0}, none, error));
    QVERIFY(error.find("one.geojson") != std::string::npos);
}

// The rows repeat a swell, change one of its two values, or return to an earlier one: the cases
// where something kept from the previous swell could wrongly be used again.
void CoastRunTest::swellsInTurnMatchEachWorkedOutAlone_data()
{
    QTest::addColumn<QList<QPointF>>("swells"); // direction, height
    QTest::newRow("the same swell twice") << QList<QPointF>{{300, 20}, {300, 20}};
    QTest::newRow("the height alone changes") << QList<QPointF>{{300, 20}, {300, 7}, {300, 20}};
    QTest::newRow("the direction alone changes")
        << QList<QPointF>{{300, 20}, {240, 20}, {240, 20}, {300, 20}};
    QTest::newRow("a slider's move and back")
        << QList<QPointF>{{287, 12}, {288, 12}, {288, 12}, {287, 12}, {287, 12}};
}

// One run goes through all the swells and keeps its state between them, while a fresh run is
// prepared for every swell as the reference. After each swell all four results must agree.
void CoastRunTest::swellsInTurnMatchEachWorkedOutAlone()
{
    QFETCH(QList<QPointF>, swells);
    CoastRun inTurn;
    std::string error;
    QVERIFY2(PrepareCoastRun(geometry, {50, 0}, inTurn, error), error.c_str());
    for (const QPointF &swell : swells) {
        inTurn.Evaluate(swell.x(), swell.y());
        CoastRun alone;
        QVERIFY2(PrepareCoastRun(geometry, {50, 0}, alone, error), error.c_str());
        alone.Evaluate(swell.x(), swell.y());
        QCOMPARE(inTurn.coast.sheltered, alone.coast.sheltered);
        QCOMPARE(inTurn.coast.bearingOffsets, alone.coast.bearingOffsets);
        QCOMPARE(inTurn.coast.shoreHeights, alone.coast.shoreHeights);
        QCOMPARE(inTurn.coast.maxShoreHeight, alone.coast.maxShoreHeight);
    }
}

// The swell is the same both times on purpose: a run that only looked at whether the swell had
// changed would keep the old shelter, and the town beach would still read 1.
void CoastRunTest::coastPreparedAgainIsWorkedOutAgain()
{
    // The same run prepared again, with shelter off, for the same swell as before.
    CoastRun again;
    std::string error;
    QVERIFY2(PrepareCoastRun(geometry, {50, 0}, again, error), error.c_str());
    again.Evaluate(300, 20);
    QCOMPARE(again.coast.sheltered[town], 1.0);
    QVERIFY2(PrepareCoastRun(geometry, {0, 0}, again, error), error.c_str());
    again.Evaluate(300, 20);
    QCOMPARE(again.coast.sheltered[town], 0.0);
    QVERIFY(again.coast.shoreHeights[town] > 0);
}

void CoastRunTest::coloursFollowTheRealRatio_data()
{
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("height");

    // A buoy's metres: the largest shore height is under 1, which truncated would be 0.
    QTest::newRow("1.4 at sea") << 287.5 << 1.4;
    QTest::newRow("0.3 at sea") << 300.0 << 0.3;
    QTest::newRow("20 at sea") << 300.0 << 20.0;
}

// The largest beach is white and the others take the colour of their share of it, whatever the
// unit: the same colours at 1.4 as at 14, the heights ten times over.
void CoastRunTest::coloursFollowTheRealRatio()
{
    QFETCH(double, direction);
    QFETCH(double, height);

    // The same directions and beaches at two heights, so only the unit differs between the tables.
    std::ostringstream small, tenfold;
    WriteCoastTable(run, direction, height, small);
    WriteCoastTable(run, direction, height * 10, tenfold);
    const auto rows = CsvRows(small.str()), rowsTenfold = CsvRows(tenfold.str());
    // The largest height is taken from the printed rows, not from the run, which by now holds the
    // tenfold swell.
    double largest = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        largest = std::max(largest, std::strtod(rows[i][5].c_str(), nullptr));
    QVERIFY(largest > 0);
    std::set<std::string> colours;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double shore = std::strtod(rows[i][5].c_str(), nullptr);
        QCOMPARE(std::stoi(rows[i][6]), RampLevel(shore, largest));
        if (shore == largest)
            QCOMPARE(rows[i][7], std::string("#ffffff"));
        QCOMPARE(rows[i][7], rowsTenfold[i][7]);
        colours.insert(rows[i][7]);
    }
    // At least eight different colours, so that the match between the two tables is not met by a
    // coast painted in one colour.
    QVERIFY2(colours.size() > 7, std::to_string(colours.size()).c_str());
}

// A degree either side of due west the colours hardly change: the largest height reaching a
// whole number (a beach facing exactly west at 270) does not recolour the whole coast.
void CoastRunTest::coloursHoldAcrossACardinalDirection()
{
    const CoastGeometry halfMoonBay =
        ReadGeoJsonLines(SWELL_TEST_DATA "/coasts/half-moon-bay.geojson");
    CoastRun bay;
    std::string error;
    QVERIFY2(PrepareCoastRun(halfMoonBay, {0, 0}, bay, error), error.c_str());
    bool facesDueWest = false;
    // The exact comparison is meant: the test rests on a beach whose height at 270 is the full 10,
    // while a degree to either side gives it 10 times the cosine of 1 degree, about 9.998.
    for (double bearing : bay.coast.beachBearings)
        facesDueWest |= bearing == 270;
    QVERIFY(facesDueWest);

    // Indexed by direction, then row, then column. Every table is of the same coast, so equal row
    // numbers are the same segment.
    std::vector<std::vector<std::vector<std::string>>> tables;
    for (double direction : {269.0, 270.0, 271.0}) {
        std::ostringstream out;
        WriteCoastTable(bay, direction, 10, out);
        const auto rows = CsvRows(out.str());
        // White is the largest height and those within the ramp's last step (1/1792) of it, not
        // every beach within a whole number of it.
        double largest = 0;
        for (std::size_t i = 1; i < rows.size(); ++i)
            largest = std::max(largest, std::strtod(rows[i][5].c_str(), nullptr));
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const double shore = std::strtod(rows[i][5].c_str(), nullptr);
            if (shore == largest)
                QCOMPARE(rows[i][7], std::string("#ffffff"));
            // With a largest height of 10 the bound is about 9.9944.
            if (rows[i][7] == "#ffffff")
                QVERIFY2(shore >= largest * 1791 / 1792, rows[i][0].c_str());
        }
        tables.push_back(rows);
    }
    for (std::size_t i = 1; i < tables[0].size(); ++i)
        for (std::size_t t = 0; t + 1 < tables.size(); ++t) {
            // One band of difference is allowed, since a height close to the edge of a band may
            // cross it within a degree.
            const int level = std::stoi(tables[t][i][6]), next = std::stoi(tables[t + 1][i][6]);
            QVERIFY2(std::abs(level - next) <= 1,
                     qPrintable(
                         QString("segment %1: level %2 then %3").arg(i - 1).arg(level).arg(next)));
        }
}

// The shore heights of a coast of thousands of segments, worked out in blocks over the threads,
// are the model's for the whole coast at once, bit for bit, and so is the largest.
void CoastRunTest::longCoastWorkedOutAsTheModelWorksItOut_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("height");

    QTest::newRow("one thread") << 1 << 250.0 << 30.0;
    QTest::newRow("two threads") << 2 << 200.0 << 7.5;
    QTest::newRow("three threads") << 3 << 290.0 << 12.0;
}

void CoastRunTest::longCoastWorkedOutAsTheModelWorksItOut()
{
    QFETCH(int, threads);
    QFETCH(double, direction);
    QFETCH(double, height);

    CoastRun channel;
    std::string error;
    // The third option is the number of threads.
    QVERIFY2(
        PrepareCoastRun(ReadGeoJsonLines(SWELL_TEST_DATA "/coasts/santa-barbara-channel.geojson"),
                        {50, 0, threads}, channel, error),
        error.c_str());
    channel.Evaluate(direction, height);

    // The copy keeps the prepared coast, and both tables are then filled with -1, so an entry that
    // the model did not write would show up instead of passing with the copied value.
    LoadedCoast whole = channel.coast;
    whole.bearingOffsets.assign(whole.size(), -1.0);
    whole.shoreHeights.assign(whole.size(), -1.0);
    whole.EvaluateShoreHeights(direction, height);
    // Rules out a match between two coasts that are zero throughout.
    QVERIFY(whole.maxShoreHeight > 0);
    // Compared with == because QCOMPARE lets two doubles differ slightly, and these must be equal
    // to the last bit.
    QVERIFY(channel.coast.maxShoreHeight == whole.maxShoreHeight);
    QVERIFY(channel.coast.bearingOffsets == whole.bearingOffsets);
    QVERIFY(channel.coast.shoreHeights == whole.shoreHeights);
}

// No application object is created, as nothing here draws or needs an event loop.
QTEST_APPLESS_MAIN(CoastRunTest)
#include "CoastRunTest.moc"
