#include "CoastFixtures.h"
#include "CoastRunOutput.h"
#include "ShortestText.h"

#include <QList>
#include <QPointF>
#include <QTest>

#include <cmath>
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
    void swellWindowsOfKnownBeaches_data();
    void swellWindowsOfKnownBeaches();
    void exportCarriesTheTableAndItsConventions();
    void coastWithoutSegmentsIsRefused();
    void swellsInTurnMatchEachWorkedOutAlone_data();
    void swellsInTurnMatchEachWorkedOutAlone();
    void coastPreparedAgainIsWorkedOutAgain();

  private:
    CoastGeometry geometry;
    CoastRun run;
    std::size_t town = 0;   // Monterey town beach
    std::size_t marina = 0; // Marina's open beach
};

namespace {

std::vector<std::vector<std::string>> Rows(const std::string &csv)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
        rows.push_back(fields);
    }
    return rows;
}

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

void CoastRunTest::initTestCase()
{
    geometry = ReadGeoJsonLines(SWELL_TEST_DATA "/coasts/monterey-bay.geojson");
    std::string error;
    QVERIFY2(PrepareCoastRun(geometry, {50, 0}, run, error), error.c_str());
    town = Nearest(run.coast, -121.875, 36.604);
    marina = Nearest(run.coast, -121.809, 36.70);
}

void CoastRunTest::tableRowsReadBackExactly()
{
    std::ostringstream out;
    WriteCoastTable(run, 287.5, 12, out);
    const auto rows = Rows(out.str());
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
        QCOMPARE(std::strtod(row[4].c_str(), nullptr), 287.5 - run.coast.beachBearings[i]);
        const double height = std::strtod(row[5].c_str(), nullptr);
        QCOMPARE(height, run.coast.shoreHeights[i]);
        QCOMPARE(std::stoi(row[6]), static_cast<int>(height));
        QCOMPARE(row[7].size(), std::size_t(7));
        QVERIFY(row[8] == "0" || row[8] == "1");
    }
}

void CoastRunTest::shelteredBeachGetsNothing()
{
    std::ostringstream out;
    WriteCoastTable(run, 300, 20, out);
    const auto rows = Rows(out.str());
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
    QVERIFY(PrepareCoastRun(geometry, {0, 0}, open, error));
    std::ostringstream plain;
    WriteCoastTable(open, 300, 20, plain);
    QVERIFY(std::strtod(Rows(plain.str())[town + 1][5].c_str(), nullptr) > 0);
    QCOMPARE(Rows(plain.str())[town + 1][8], std::string("0"));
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

void CoastRunTest::swellWindowsOfKnownBeaches()
{
    QFETCH(bool, townBeach);
    QFETCH(int, direction);
    QFETCH(bool, open);

    static const std::vector<OpenDirections> windows = SwellWindowsOf(run);
    QCOMPARE(windows.size(), run.coast.size());
    const std::size_t beach = townBeach ? town : marina;
    QCOMPARE(bool(windows[beach][direction]), open);

    std::ostringstream out;
    WriteSwellWindows(run, windows, out);
    const auto rows = Rows(out.str());
    QCOMPARE(out.str().substr(0, out.str().find('\n')),
             std::string("segment,lon,lat,bearing,open"));
    QCOMPARE(rows[beach + 1].size(), std::size_t(5));
    QCOMPARE(rows[beach + 1][4], OpenRangesText(windows[beach]));
    // An open beach's window is no wider than the half circle it faces.
    QVERIFY(windows[beach].count() <= 181);
}

void CoastRunTest::exportCarriesTheTableAndItsConventions()
{
    const CoastExport data = CoastExportOf(run, 300, 20, {50, 0}, "/tmp/out.geojson");
    QCOMPARE(data.features.size(), run.coast.size());
    const ExportFeature &town_ = data.features[town];
    std::vector<std::string> names;
    for (const auto &field : town_.fields)
        names.push_back(field.first);
    QCOMPARE(names, (std::vector<std::string>{"segment", "lon", "lat", "bearing", "offset",
                                              "height", "level", "colour", "sheltered"}));
    QCOMPARE(std::get<double>(town_.fields[8].second), 1.0);
    QCOMPARE(std::get<std::string>(town_.fields[7].second), std::string("#000000"));
    QCOMPARE(town_.from.lon, run.coast.segments[town].from.lon);
    QCOMPARE(town_.to.lat, run.coast.segments[town].to.lat);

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
    QVERIFY(metadata("swell_direction_convention").find("comes from") != std::string::npos);
}

void CoastRunTest::coastWithoutSegmentsIsRefused()
{
    CoastGeometry single;
    single.name = "one.geojson";
    single.chains.push_back({{{1, 1}, {1, 1}}, false});
    CoastRun none;
    std::string error;
    QVERIFY(!PrepareCoastRun(single, {50, 0}, none, error));
    QVERIFY(error.find("one.geojson") != std::string::npos);
}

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

QTEST_APPLESS_MAIN(CoastRunTest)
#include "CoastRunTest.moc"
