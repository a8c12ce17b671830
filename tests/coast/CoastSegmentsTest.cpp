#include "CoastSegments.h"
#include "CoastFile.h"
#include "CoastFixtures.h"

#include <QProcess>
#include <QTest>

#include <cmath>
#include <sstream>
#include <vector>

Q_DECLARE_METATYPE(CoastGeometry)

// Beach segments measured on the ellipsoid: which way each beach faces, where its point lies, and
// the same numbers from GeographicLib's own command-line solver, run as a separate program.
class CoastSegmentsTest : public QObject
{
    Q_OBJECT

  private slots:
    void bearingIsTheSeawardNormal_data();
    void bearingIsTheSeawardNormal();
    void bearingsAndPointsAgreeWithGeodSolve_data();
    void bearingsAndPointsAgreeWithGeodSolve();
    void realBeachesFaceTheirSea_data();
    void realBeachesFaceTheirSea();
    void localProjectionKeepsLengths();
    void chainsAndRepeatsMakeSegmentsInOrder();
    void sameCoastOnAnyNumberOfThreads_data();
    void sameCoastOnAnyNumberOfThreads();
};

namespace {

const std::string MontereyBay = SWELL_TEST_DATA "/coasts/monterey-bay.geojson";

// Runs GeodSolve with the given options and one problem a line; returns its output lines.
std::vector<std::vector<double>> GeodSolve(const QStringList &options, const QString &input)
{
    QProcess solver;
    solver.start(QStringLiteral("GeodSolve"), options);
    if (!solver.waitForStarted(10000))
        return {};
    solver.write(input.toUtf8());
    solver.closeWriteChannel();
    solver.waitForFinished(30000);
    std::vector<std::vector<double>> rows;
    std::istringstream lines(solver.readAllStandardOutput().toStdString());
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::vector<double> row;
        for (double v; fields >> v;)
            row.push_back(v);
        rows.push_back(row);
    }
    return rows;
}

double AngleBetween(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

} // namespace

void CoastSegmentsTest::bearingIsTheSeawardNormal_data()
{
    QTest::addColumn<double>("lon1");
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lon2");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("bearing");

    // Walking with the sea on the right: north along a coast with the sea to the east, and so on.
    QTest::newRow("walk north, sea east") << 10.0 << 0.0 << 10.0 << 0.01 << 90.0;
    QTest::newRow("walk east, sea south") << 10.0 << 0.0 << 10.01 << 0.0 << 180.0;
    QTest::newRow("walk south, sea west") << 10.0 << 0.01 << 10.0 << 0.0 << 270.0;
    // Straight west gives 360, never 0.
    QTest::newRow("walk west, sea north") << 10.01 << 0.0 << 10.0 << 0.0 << 360.0;
    QTest::newRow("across the antimeridian") << 179.995 << 0.0 << 180.005 << 0.0 << 180.0;
}

void CoastSegmentsTest::bearingIsTheSeawardNormal()
{
    QFETCH(double, lon1);
    QFETCH(double, lat1);
    QFETCH(double, lon2);
    QFETCH(double, lat2);
    QFETCH(double, bearing);

    CoastGeometry coast;
    coast.chains.push_back({{{lon1, lat1}, {lon2, lat2}}, false, {}});
    const LoadedCoast loaded = BuildLoadedCoast(coast);
    QCOMPARE(loaded.size(), std::size_t(1));
    QVERIFY2(std::fabs(loaded.beachBearings[0] - bearing) < 1e-9,
             qPrintable(QString::number(loaded.beachBearings[0], 'g', 17)));
    QVERIFY(loaded.beachBearings[0] > 0 && loaded.beachBearings[0] <= 360);
    QVERIFY(loaded.segments[0].point.lon >= -180 && loaded.segments[0].point.lon < 180);
}

void CoastSegmentsTest::bearingsAndPointsAgreeWithGeodSolve_data()
{
    QTest::addColumn<QString>("file");
    // Lines and polygons, lon/lat and UTM, GeoJSON, GeoPackage, Shapefile and KML, and an island
    // group across the antimeridian, all read through the GDAL module.
    for (const char *file : {"monterey-bay.geojson", "half-moon-bay-utm.gpkg", "rottnest-utm.shp",
                             "jeffreys-bay.kml", "taveuni.geojson"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

void CoastSegmentsTest::bearingsAndPointsAgreeWithGeodSolve()
{
    QFETCH(QString, file);
    CoastReadOptions options;
    options.path = SWELL_TEST_DATA "/coasts/" + file.toStdString();
    // Each segment's own bearing, from its own geodesic (BeachBearingsTest takes them over a
    // length of shore).
    options.smoothMetres = 0;
    CoastGeometry coast;
    std::string error;
    QVERIFY2(ReadCoastFile(options, coast, error), error.c_str());
    const LoadedCoast loaded = BuildLoadedCoast(coast);
    QVERIFY(loaded.size() > 50);

    // The inverse problem for each segment, then the direct problem half way along it.
    QString inverse;
    for (const LoadedSegment &s : loaded.segments)
        inverse += QStringLiteral("%1 %2 %3 %4\n")
                       .arg(s.from.lat, 0, 'g', 17)
                       .arg(s.from.lon, 0, 'g', 17)
                       .arg(s.to.lat, 0, 'g', 17)
                       .arg(s.to.lon, 0, 'g', 17);
    const auto firstAzimuths = GeodSolve({"-i", "-p", "12"}, inverse);
    QCOMPARE(firstAzimuths.size(), loaded.size());

    QString direct;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        const LoadedSegment &s = loaded.segments[i];
        QCOMPARE(firstAzimuths[i].size(), std::size_t(3)); // azi1 azi2 s12
        QVERIFY(std::fabs(firstAzimuths[i][2] - s.length) < 1e-6);
        direct += QStringLiteral("%1 %2 %3 %4\n")
                      .arg(s.from.lat, 0, 'g', 17)
                      .arg(s.from.lon, 0, 'g', 17)
                      .arg(firstAzimuths[i][0], 0, 'g', 17)
                      .arg(firstAzimuths[i][2] / 2, 0, 'g', 17);
    }
    const auto midpoints = GeodSolve({"-p", "12"}, direct);
    QCOMPARE(midpoints.size(), loaded.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        const LoadedSegment &s = loaded.segments[i];
        QCOMPARE(midpoints[i].size(), std::size_t(3)); // lat2 lon2 azi2
        const QString where = QStringLiteral("segment %1").arg(i);
        QVERIFY2(std::fabs(midpoints[i][0] - s.point.lat) < 1e-9, qPrintable(where));
        QVERIFY2(AngleBetween(midpoints[i][1], s.point.lon) < 1e-9, qPrintable(where));
        QVERIFY2(AngleBetween(midpoints[i][2] + 90, loaded.beachBearings[i]) < 1e-8,
                 qPrintable(where + QStringLiteral(": %1 against GeodSolve's %2 + 90")
                                        .arg(loaded.beachBearings[i], 0, 'g', 17)
                                        .arg(midpoints[i][2], 0, 'g', 17)));
    }
}

void CoastSegmentsTest::realBeachesFaceTheirSea_data()
{
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("facing");
    QTest::addColumn<double>("within");
    // Marina's long straight beach faces the open bay to the west; the town beach of Monterey
    // faces north across the bay; the peninsula's ocean side at Asilomar faces west.
    QTest::newRow("Marina") << -121.809 << 36.70 << 270.0 << 25.0;
    QTest::newRow("Monterey town beach") << -121.875 << 36.604 << 15.0 << 30.0;
    QTest::newRow("Asilomar") << -121.9447 << 36.620 << 280.0 << 30.0;
}

void CoastSegmentsTest::realBeachesFaceTheirSea()
{
    QFETCH(double, lon);
    QFETCH(double, lat);
    QFETCH(double, facing);
    QFETCH(double, within);

    const LoadedCoast loaded = BuildLoadedCoast(ReadGeoJsonLines(MontereyBay));
    std::size_t nearest = 0;
    double best = 1e9;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        const double d =
            std::hypot(loaded.segments[i].point.lon - lon, loaded.segments[i].point.lat - lat);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    QVERIFY2(AngleBetween(loaded.beachBearings[nearest], facing) <= within,
             qPrintable(QString::number(loaded.beachBearings[nearest])));
}

void CoastSegmentsTest::localProjectionKeepsLengths()
{
    const LoadedCoast loaded = BuildLoadedCoast(ReadGeoJsonLines(MontereyBay));
    // Within some 20 km of the centre the plane's scale differs from 1 by well under 1e-5.
    for (const LoadedSegment &s : loaded.segments) {
        const double chord = std::hypot(s.toXY.x - s.fromXY.x, s.toXY.y - s.fromXY.y);
        QVERIFY(std::fabs(chord - s.length) <= 1e-5 * s.length + 1e-6);
        QVERIFY(std::fabs(s.fromXY.x) < 30000 && std::fabs(s.fromXY.y) < 30000);
    }
    // North is up: a vertex further north lies higher in the plane.
    const LoadedSegment &first = loaded.segments.front();
    QVERIFY((first.to.lat < first.from.lat) == (first.toXY.y < first.fromXY.y));
}

void CoastSegmentsTest::chainsAndRepeatsMakeSegmentsInOrder()
{
    CoastGeometry coast;
    coast.chains.push_back({{{0, 0}, {0, 0.01}, {0.01, 0.01}}, false, {}});
    coast.chains.push_back({{{1, 1}, {1, 1}, {1.01, 1}}, false, {}}); // a repeat makes no segment
    coast.chains.push_back({{{2, 2}}, false, {}});                    // one point makes none
    const LoadedCoast loaded = BuildLoadedCoast(coast);
    QCOMPARE(loaded.size(), std::size_t(3));
    QCOMPARE(loaded.segments[0].chain, 0);
    QCOMPARE(loaded.segments[1].chain, 0);
    QCOMPARE(loaded.segments[2].chain, 1);
    QCOMPARE(loaded.beachBearings.size(), std::size_t(3));
    QCOMPARE(loaded.sheltered, std::vector<double>(3, 0.0));
}

void CoastSegmentsTest::sameCoastOnAnyNumberOfThreads_data()
{
    QTest::addColumn<CoastGeometry>("coast");
    QTest::addColumn<int>("threads");

    const CoastGeometry santaBarbara =
        ReadGeoJsonLines(SWELL_TEST_DATA "/coasts/santa-barbara-channel.geojson");
    QTest::newRow("Santa Barbara Channel, 2 threads") << santaBarbara << 2;
    QTest::newRow("Santa Barbara Channel, 3 threads") << santaBarbara << 3;

    // Thousands of short chains, a block of pairs spanning many: repeats, single points and
    // empty chains among them, and numbers of their own as a tile's.
    CoastGeometry ragged;
    for (int c = 0; c < 3000; ++c) {
        CoastChain chain;
        const double lon = 0.001 * c;
        for (int i = 0; i < c % 5; ++i)
            chain.points.push_back({lon + 0.0001 * i, 0.0002 * (i % 2)});
        if (c % 7 == 0 && !chain.points.empty())
            chain.points.push_back(chain.points.back()); // a repeat makes no segment
        ragged.chains.push_back(chain);
        ragged.firstIds.push_back(std::size_t(10 * c));
    }
    QTest::newRow("ragged chains, 3 threads") << ragged << 3;
}

void CoastSegmentsTest::sameCoastOnAnyNumberOfThreads()
{
    QFETCH(CoastGeometry, coast);
    QFETCH(int, threads);

    const LoadedCoast one = BuildLoadedCoast(coast, 1);
    const LoadedCoast many = BuildLoadedCoast(coast, threads);
    QVERIFY(one.size() > 2000);
    QCOMPARE(many.size(), one.size());
    QCOMPARE(many.closedChains, one.closedChains);
    QCOMPARE(many.beachBearings, one.beachBearings);
    for (std::size_t i = 0; i < one.size(); ++i) {
        const LoadedSegment &a = one.segments[i], &b = many.segments[i];
        QVERIFY2(a.chain == b.chain && a.id == b.id && a.from == b.from && a.to == b.to &&
                     a.fromXY == b.fromXY && a.toXY == b.toXY && a.point == b.point &&
                     a.pointXY == b.pointXY && a.length == b.length,
                 qPrintable(QString("segment %1").arg(i)));
    }
}

QTEST_GUILESS_MAIN(CoastSegmentsTest)
#include "CoastSegmentsTest.moc"
