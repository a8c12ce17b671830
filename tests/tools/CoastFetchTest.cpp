#include "CoastFetch.h"
#include "CoastFixtures.h"
#include "ShortestText.h"

#include <GeographicLib/Geodesic.hpp>

#include <QTest>

#include <cmath>
#include <sstream>

// Fetch: a made-up island at a known distance, and rays on a real coast checked against the
// coast itself with arithmetic of the test's own.
class CoastFetchTest : public QObject
{
    Q_OBJECT

  private slots:
    void islandAtAKnownDistance_data();
    void islandAtAKnownDistance();
    void spreadIsTheWeightedMeanOfItsRays();
    void directionsEveryStep_data();
    void directionsEveryStep();
    void realCoastRaysStopAtTheCoast();
    void tableAndRaysAgree();
};

namespace {

// A straight coast walked south along 0 km east, sea to the west, in 1 km segments; a square
// island 3 to 3.5 km west, 0.5 km across, about the segment at 0 km north.
const KmLayout Layout{{-5.0, 50.0}};

CoastRun StraightCoastWithIsland(double fetchKm, double spread = 0)
{
    CoastGeometry coast;
    coast.name = "island";
    CoastChain beach;
    for (double north = 5.5; north >= -5.5; north -= 1.0)
        beach.points.push_back(Layout.At(0, north));
    coast.chains.push_back(beach);
    coast.chains.push_back(
        Layout.Chain({{-3.5, -0.25}, {-3.0, -0.25}, {-3.0, 0.25}, {-3.5, 0.25}}, true));
    CoastRun run;
    std::string error;
    if (!PrepareCoastRun(coast, {fetchKm, spread}, run, error))
        qFatal("%s", error.c_str());
    return run;
}

std::size_t SegmentNear(const LoadedCoast &coast, double northKm)
{
    const LonLat where = Layout.At(0, northKm);
    std::size_t best = 0;
    for (std::size_t i = 1; i < coast.size(); ++i)
        if (std::hypot(coast.segments[i].point.lon - where.lon,
                       coast.segments[i].point.lat - where.lat) <
            std::hypot(coast.segments[best].point.lon - where.lon,
                       coast.segments[best].point.lat - where.lat))
            best = i;
    return best;
}

// Metres east and north of a point on a local sphere: the test's own arithmetic, good to a
// fraction of a metre over a few kilometres.
struct LocalMetres
{
    double x, y;
};
LocalMetres Metres(double lon, double lat, double lon0, double lat0)
{
    constexpr double R = 6371008.8;
    const double rad = std::acos(-1.0) / 180;
    return {(lon - lon0) * rad * R * std::cos(lat0 * rad), (lat - lat0) * rad * R};
}

double DistanceToSegment(LocalMetres p, LocalMetres a, LocalMetres b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    const double t =
        len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

} // namespace

void CoastFetchTest::islandAtAKnownDistance_data()
{
    QTest::addColumn<double>("northKm");
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("fetchKm");
    QTest::addColumn<double>("expectedMetres");
    QTest::addColumn<double>("tolerance");

    // The island's east face is 3 km west; the ray starts 1 m seaward.
    QTest::newRow("straight at the island") << 0.0 << 270.0 << 50.0 << 2999.0 << 1.0;
    QTest::newRow("north of the island: open sea") << 2.0 << 270.0 << 50.0 << 50000.0 << 0.0;
    QTest::newRow("open sea, shorter fetch") << 2.0 << 270.0 << 20.0 << 20000.0 << 0.0;
    QTest::newRow("island beyond a 2 km fetch") << 0.0 << 270.0 << 2.0 << 2000.0 << 0.0;
    QTest::newRow("facing away") << 0.0 << 90.0 << 50.0 << 0.0 << 0.0;
}

void CoastFetchTest::islandAtAKnownDistance()
{
    QFETCH(double, northKm);
    QFETCH(double, direction);
    QFETCH(double, fetchKm);
    QFETCH(double, expectedMetres);
    QFETCH(double, tolerance);

    const CoastRun run = StraightCoastWithIsland(fetchKm);
    const std::size_t beach = SegmentNear(run.coast, northKm);
    const double fetch = FetchToward(run, beach, direction);
    QVERIFY2(std::fabs(fetch - expectedMetres) <= tolerance,
             qPrintable(QString::number(fetch, 'g', 12)));
}

void CoastFetchTest::spreadIsTheWeightedMeanOfItsRays()
{
    // Within 10 degrees of west from the beach behind the island, the rays within about 4.4
    // degrees of west meet the island 3 km off and the others run to the 50 km fetch.
    const CoastRun run = StraightCoastWithIsland(50, 10);
    const std::size_t beach = SegmentNear(run.coast, 0);
    double sum = 0, weights = 0;
    for (int k = -9; k <= 9; ++k) {
        const double weight = std::cos(std::acos(-1.0) / 2 * k / 10);
        const double reach = std::abs(k) <= 4 ? 3000 / std::cos(k * std::acos(-1.0) / 180) : 50000;
        sum += weight * reach;
        weights += weight;
    }
    const double fetch = FetchToward(run, beach, 270);
    QVERIFY2(std::fabs(fetch - sum / weights) < 5, qPrintable(QString::number(fetch, 'g', 12)));
}

void CoastFetchTest::directionsEveryStep_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("last");

    QTest::newRow("every 10 degrees") << 10.0 << 36 << 350.0;
    QTest::newRow("every 7 degrees") << 7.0 << 52 << 357.0;
    QTest::newRow("one direction") << 360.0 << 1 << 0.0;
    QTest::newRow("a tenth of a degree") << 0.1 << 3600 << 359.9;
}

void CoastFetchTest::directionsEveryStep()
{
    QFETCH(double, step);
    QFETCH(int, count);
    QFETCH(double, last);

    const std::vector<double> directions = FetchDirections(step);
    QCOMPARE(int(directions.size()), count);
    QCOMPARE(directions.front(), 0.0);
    QVERIFY(std::fabs(directions.back() - last) < 1e-9);
}

// On Half Moon Bay every ray that stops short of the fetch ends on the coast: its end, along the
// geodesic from the segment's point, lies within a few metres of some coast segment, and a point
// short of it lies on none.
void CoastFetchTest::realCoastRaysStopAtTheCoast()
{
    const CoastGeometry bay = ReadGeoJsonLines(SWELL_TEST_DATA "/coasts/half-moon-bay.geojson");
    CoastRun run;
    std::string error;
    QVERIFY2(PrepareCoastRun(bay, {50, 0}, run, error), error.c_str());
    const GeographicLib::Geodesic &wgs84 = GeographicLib::Geodesic::WGS84();
    const double lon0 = run.coast.centre.lon, lat0 = run.coast.centre.lat;
    int stopped = 0, open = 0;
    for (std::size_t i = 0; i < run.coast.size(); i += 7) {
        for (double direction : FetchDirections(30)) {
            const double fetch = FetchToward(run, i, direction);
            QVERIFY(fetch >= 0 && fetch <= 50000);
            if (fetch == 0 || fetch == 50000) {
                open += fetch == 50000;
                continue;
            }
            ++stopped;
            double lat = 0, lon = 0;
            wgs84.Direct(run.coast.segments[i].point.lat, run.coast.segments[i].point.lon,
                         direction, fetch, lat, lon);
            const LocalMetres end = Metres(lon, lat, lon0, lat0);
            double nearest = 1e300;
            for (const LoadedSegment &s : run.coast.segments)
                nearest = std::min(
                    nearest, DistanceToSegment(end, Metres(s.from.lon, s.from.lat, lon0, lat0),
                                               Metres(s.to.lon, s.to.lat, lon0, lat0)));
            // The plane's straight ray and the geodesic part by well under a metre per km here.
            QVERIFY2(nearest < 2 + fetch * 1e-3,
                     qPrintable(QString("segment %1 toward %2: %3 m off the coast")
                                    .arg(i)
                                    .arg(direction)
                                    .arg(nearest)));
        }
    }
    QVERIFY(stopped > 20);
    QVERIFY(open > 20);
}

void CoastFetchTest::tableAndRaysAgree()
{
    const CoastRun run = StraightCoastWithIsland(50);
    std::ostringstream table;
    WriteFetchTable(run, 90, table);
    const CoastExport rays = FetchRaysExport(run, 90, {50, 0}, "rays.gpkg");
    std::istringstream lines(table.str());
    std::string line;
    std::getline(lines, line);
    QCOMPARE(line, std::string("segment,lon,lat,bearing,direction,fetch_m"));
    QCOMPARE(rays.features.size(), run.coast.size() * 4);
    for (const ExportFeature &ray : rays.features) {
        QVERIFY(std::getline(lines, line));
        const std::string fetch = ShortestText(std::get<double>(ray.fields[5].second));
        QVERIFY2(line.ends_with("," + ShortestText(std::get<double>(ray.fields[4].second)) + "," +
                                fetch),
                 line.c_str());
    }
    QVERIFY(!std::getline(lines, line));
}

QTEST_APPLESS_MAIN(CoastFetchTest)
#include "CoastFetchTest.moc"
