#include "CoastFile.h"
#include "CoastSegments.h"
#include "CoastTestFiles.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

// Reading the real test coasts and small fixtures through ReadCoastFile (and so the module).
class CoastReadTest : public QObject
{
    Q_OBJECT

  private slots:
    void readsEveryTestCoast_data();
    void readsEveryTestCoast();
    void polygonRingsHaveTheLandOnTheirLeft_data();
    void polygonRingsHaveTheLandOnTheirLeft();
    void theSameIslandWoundEitherWayReadsTheSame();
    void projectedCoastReadsAsItsLonLatTwin();
    void linesKeepTheSeaOnTheRight_data();
    void linesKeepTheSeaOnTheRight();
    void seaSideLeftReversesLines();
    void holesAreWater();
    void invalidPolygonIsRepaired();
    void consecutiveDuplicatesAreDropped();
    void longitudesAreUnwrappedAcrossTheAntimeridian();
    void aFixtureAcrossTheAntimeridianStaysContinuous();
    void landRoundAPoleKeepsOnlyItsShore_data();
    void landRoundAPoleKeepsOnlyItsShore();
    void skippedFeaturesAreCountedWithTheirReason();
    void layerPicksTheLayer();
    void bboxKeepsTheCoastInsideAndSheltersWithTheRest();
    void bboxCutsAnIslandWithoutTracingTheBoxEdge();
    void bboxReachBoundsTheSheltering();
    void progressRunsToTheEnd();
    void progressStopsTheReading();

  private:
    QString fixture(const char *name, const QByteArray &content);
    CoastGeometry read(const std::string &path, SeaSide side = SeaSide::Right);
    QTemporaryDir dir;
};

QString CoastReadTest::fixture(const char *name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the fixture %s", name);
    return path;
}

CoastGeometry CoastReadTest::read(const std::string &path, SeaSide side)
{
    CoastReadOptions options;
    options.path = path;
    options.seaSide = side;
    CoastGeometry coast;
    std::string error;
    const bool ok = ReadCoastFile(options, coast, error);
    if (!ok)
        qWarning("%s", error.c_str());
    return ok ? coast : CoastGeometry{};
}

static QByteArray Collection(const QByteArray &features)
{
    return R"({"type":"FeatureCollection","features":[)" + features + "]}";
}

static QByteArray Feature(const QByteArray &geometry)
{
    return R"({"type":"Feature","properties":{},"geometry":)" + geometry + "}";
}

void CoastReadTest::readsEveryTestCoast_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("chains");
    QTest::addColumn<bool>("closed");

    QTest::newRow("lines, GeoJSON") << "half-moon-bay.geojson" << 1 << false;
    QTest::newRow("lines, UTM GeoPackage") << "half-moon-bay-utm.gpkg" << 1 << false;
    QTest::newRow("island, GeoJSON") << "rottnest.geojson" << 4 << true;
    QTest::newRow("island, UTM Shapefile") << "rottnest-utm.shp" << 4 << true;
    QTest::newRow("lines, KML") << "jeffreys-bay.kml" << 1 << false;
    QTest::newRow("islands across 180") << "taveuni.geojson" << 9 << true;
}

void CoastReadTest::readsEveryTestCoast()
{
    QFETCH(QString, file);
    QFETCH(int, chains);
    QFETCH(bool, closed);

    const CoastGeometry coast = read(TestCoast(qPrintable(file)));
    QCOMPARE(int(coast.chains.size()), chains);
    QCOMPARE(coast.name, file.toStdString());
    QCOMPARE(coast.skippedFeatures, 0);
    QVERIFY(coast.shelterOnly.empty());
    for (const CoastChain &chain : coast.chains) {
        QCOMPARE(chain.closed, closed);
        QVERIFY(chain.points.size() >= 4);
        QCOMPARE(chain.points.front() == chain.points.back(), closed);
        for (std::size_t i = 1; i < chain.points.size(); ++i)
            QVERIFY(!(chain.points[i] == chain.points[i - 1]));
    }
}

void CoastReadTest::polygonRingsHaveTheLandOnTheirLeft_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("GeoJSON, outer rings anticlockwise") << "rottnest.geojson";
    QTest::newRow("Shapefile, outer rings clockwise") << "rottnest-utm.shp";
    QTest::newRow("across the antimeridian") << "taveuni.geojson";
}

void CoastReadTest::polygonRingsHaveTheLandOnTheirLeft()
{
    QFETCH(QString, file);
    const CoastGeometry coast = read(TestCoast(qPrintable(file)));
    QVERIFY(!coast.chains.empty());
    for (const CoastChain &chain : coast.chains)
        QVERIFY2(RingArea(chain.points) > 0, "an island walked with its land on the right");
}

void CoastReadTest::theSameIslandWoundEitherWayReadsTheSame()
{
    const CoastGeometry a = read(TestCoast("rottnest.geojson"));
    const CoastGeometry b = read(TestCoast("rottnest-utm.shp"));
    QCOMPARE(a.chains.size(), b.chains.size());
    for (std::size_t c = 0; c < a.chains.size(); ++c) {
        const auto &p = a.chains[c].points, &q = b.chains[c].points;
        QCOMPARE(p.size(), q.size());
        for (std::size_t i = 0; i < p.size(); ++i) {
            QVERIFY(std::fabs(p[i].lon - q[i].lon) < 1e-7);
            QVERIFY(std::fabs(p[i].lat - q[i].lat) < 1e-7);
        }
    }
}

void CoastReadTest::projectedCoastReadsAsItsLonLatTwin()
{
    const CoastGeometry lonLat = read(TestCoast("half-moon-bay.geojson"));
    const CoastGeometry utm = read(TestCoast("half-moon-bay-utm.gpkg"));
    QCOMPARE(lonLat.chains.size(), std::size_t(1));
    QCOMPARE(utm.chains.size(), std::size_t(1));
    const auto &p = lonLat.chains[0].points, &q = utm.chains[0].points;
    QCOMPARE(p.size(), q.size());
    double worst = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        worst = std::max({worst, std::fabs(p[i].lon - q[i].lon), std::fabs(p[i].lat - q[i].lat)});
    // 1e-7 degree is about a centimetre: the GeoJSON's rounding, not a wrong projection.
    QVERIFY2(worst < 1e-7, qPrintable(QString::number(worst)));
}

// A point at sea lies on the right of the coast's nearest step.
static double SideOfNearestStep(const CoastGeometry &coast, LonLat sea)
{
    double best = 1e300, side = 0;
    for (const CoastChain &chain : coast.chains)
        for (std::size_t i = 0; i + 1 < chain.points.size(); ++i) {
            const LonLat a = chain.points[i], b = chain.points[i + 1];
            const double mx = (a.lon + b.lon) / 2 - sea.lon, my = (a.lat + b.lat) / 2 - sea.lat;
            const double d = mx * mx + my * my;
            if (d < best) {
                best = d;
                side = (b.lon - a.lon) * (sea.lat - a.lat) - (b.lat - a.lat) * (sea.lon - a.lon);
            }
        }
    return side;
}

void CoastReadTest::linesKeepTheSeaOnTheRight_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("seaLon");
    QTest::addColumn<double>("seaLat");
    // Points at sea, checked against GSHHG with `gmt select -Ns/k`.
    QTest::newRow("off Half Moon Bay") << "half-moon-bay.geojson" << -122.55 << 37.49;
    QTest::newRow("in Jeffreys Bay") << "jeffreys-bay.kml" << 24.99 << -34.08;
}

void CoastReadTest::linesKeepTheSeaOnTheRight()
{
    QFETCH(QString, file);
    QFETCH(double, seaLon);
    QFETCH(double, seaLat);
    const CoastGeometry coast = read(TestCoast(qPrintable(file)));
    QVERIFY(SideOfNearestStep(coast, {seaLon, seaLat}) < 0);
    const CoastGeometry flipped = read(TestCoast(qPrintable(file)), SeaSide::Left);
    QVERIFY(SideOfNearestStep(flipped, {seaLon, seaLat}) > 0);
}

void CoastReadTest::seaSideLeftReversesLines()
{
    const CoastGeometry right = read(TestCoast("half-moon-bay.geojson"));
    const CoastGeometry left = read(TestCoast("half-moon-bay.geojson"), SeaSide::Left);
    QCOMPARE(left.chains.size(), std::size_t(1));
    auto reversed = right.chains[0].points;
    std::reverse(reversed.begin(), reversed.end());
    QVERIFY(left.chains[0].points == reversed);
    // Polygons decide by their area alone.
    const CoastGeometry island = read(TestCoast("rottnest.geojson"), SeaSide::Left);
    for (const CoastChain &chain : island.chains)
        QVERIFY(RingArea(chain.points) > 0);
}

void CoastReadTest::holesAreWater()
{
    // An island with a lake, wound against the usual way both times: outer ring clockwise, hole
    // anticlockwise.
    const QString path =
        fixture("lake.geojson", Collection(Feature(R"({"type":"Polygon","coordinates":[
            [[0,0],[0,4],[4,4],[4,0],[0,0]],
            [[1,1],[3,1],[3,3],[1,3],[1,1]]]})")));
    const CoastGeometry coast = read(path.toStdString());
    QCOMPARE(coast.chains.size(), std::size_t(2));
    QVERIFY(RingArea(coast.chains[0].points) > 0); // land on the left of the shore
    QVERIFY(RingArea(coast.chains[1].points) < 0); // and on the left of the lake's shore too
    QCOMPARE(coast.chains[1].points.front(), (LonLat{1, 1}));
}

void CoastReadTest::invalidPolygonIsRepaired()
{
    // A bow tie crosses itself; repaired it is two triangles, each walked with its land on the
    // left.
    const QString path =
        fixture("bowtie.geojson",
                Collection(Feature(
                    R"({"type":"Polygon","coordinates":[[[0,0],[2,2],[2,0],[0,2],[0,0]]]})")));
    const CoastGeometry coast = read(path.toStdString());
    QCOMPARE(coast.chains.size(), std::size_t(2));
    QCOMPARE(coast.skippedFeatures, 0);
    for (const CoastChain &chain : coast.chains) {
        QVERIFY(chain.closed);
        QCOMPARE(chain.points.size(), std::size_t(4));
        QVERIFY(RingArea(chain.points) > 0);
    }
}

void CoastReadTest::consecutiveDuplicatesAreDropped()
{
    const QString path = fixture(
        "repeats.geojson",
        Collection(Feature(
            R"({"type":"LineString","coordinates":[[0,0],[0,0],[1,0],[1,0],[1,0],[2,1],[0,0]]})")));
    const CoastGeometry coast = read(path.toStdString());
    QCOMPARE(coast.chains.size(), std::size_t(1));
    const std::vector<LonLat> expected{{0, 0}, {1, 0}, {2, 1}, {0, 0}};
    QVERIFY(coast.chains[0].points == expected);
}

void CoastReadTest::longitudesAreUnwrappedAcrossTheAntimeridian()
{
    const CoastGeometry coast = read(TestCoast("taveuni.geojson"));
    QVERIFY(!coast.chains.empty());
    double west = 1e9, east = -1e9;
    for (const CoastChain &chain : coast.chains)
        for (std::size_t i = 0; i < chain.points.size(); ++i) {
            west = std::min(west, chain.points[i].lon);
            east = std::max(east, chain.points[i].lon);
            if (i)
                QVERIFY(std::fabs(chain.points[i].lon - chain.points[i - 1].lon) < 1);
        }
    // Taveuni and its islets span well under a degree once unwrapped, all chains included.
    QVERIFY2(east - west < 0.5, qPrintable(QString("%1 .. %2").arg(west).arg(east)));
    QVERIFY(east > 180 || west < -180);
}

void CoastReadTest::aFixtureAcrossTheAntimeridianStaysContinuous()
{
    const QString path = fixture(
        "dateline.geojson",
        Collection(
            Feature(
                R"({"type":"LineString","coordinates":[[179.9,-16.8],[-179.9,-16.9],[-179.8,-17]]})") +
            "," + Feature(R"({"type":"LineString","coordinates":[[-179.7,-17],[-179.6,-17.1]]})")));
    const CoastGeometry coast = read(path.toStdString());
    QCOMPARE(coast.chains.size(), std::size_t(2));
    const auto &p = coast.chains[0].points;
    QCOMPARE(p[1].lon, 180.1);
    QCOMPARE(p[2].lon, 180.2);
    QCOMPARE(coast.chains[1].points[0].lon, 180.3);
}

void CoastReadTest::landRoundAPoleKeepsOnlyItsShore_data()
{
    // A polygon's ring (made up), or a committed test coast; a point on its land; the shore's
    // segments, in one walked chain; and the share of the shore's length that must face away from
    // that land.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("ring");
    QTest::addColumn<double>("landLon");
    QTest::addColumn<double>("landLat");
    QTest::addColumn<int>("segments");
    QTest::addColumn<double>("facingAway");

    // A shore along 70 south with a wiggle, closed along the antimeridian and the pole.
    const QByteArray southShore = "[180,-70],[120,-69],[60,-71],[0,-70],[-60,-68],[-120,-71],"
                                  "[-180,-70]";
    const QByteArray southAnticlockwise = "[" + southShore + ",[-180,-90],[180,-90],[180,-70]]";
    const QByteArray southClockwise = "[[180,-70],[180,-90],[-180,-90],[-180,-70],[-120,-71],"
                                      "[-60,-68],[0,-70],[60,-71],[120,-69],[180,-70]]";
    const QByteArray southFromPole = "[[-180,-90],[180,-90]," + southShore + ",[-180,-90]]";
    const QByteArray southMidShore = "[[0,-70],[-60,-68],[-120,-71],[-180,-70],[-180,-90],"
                                     "[180,-90],[180,-70],[120,-69],[60,-71],[0,-70]]";
    // As a polar projection gives it once in longitude and latitude: no edge to leave out.
    const QByteArray southRound = "[[0,-70],[90,-68],[180,-71],[-90,-70],[0,-70]]";
    const QByteArray northAnticlockwise =
        "[[-180,70],[-90,72],[0,69],[90,71],[180,70],[180,90],[-180,90],[-180,70]]";
    const QByteArray northClockwise =
        "[[-180,70],[-180,90],[180,90],[180,70],[90,71],[0,69],[-90,72],[-180,70]]";
    // The eastern half of an island split at the antimeridian: the cut is not its shore.
    const QByteArray splitIsland = "[[179,-17],[180,-17],[180,-16],[179,-16.5],[179,-17]]";

    QTest::newRow("South Pole, anticlockwise as GSHHG draws it")
        << "" << southAnticlockwise << 0.0 << -90.0 << 6 << 1.0;
    QTest::newRow("South Pole, clockwise as a Shapefile draws it")
        << "" << southClockwise << 0.0 << -90.0 << 6 << 1.0;
    QTest::newRow("South Pole, starting on the pole as Natural Earth does")
        << "" << southFromPole << 0.0 << -90.0 << 6 << 1.0;
    QTest::newRow("South Pole, starting mid-shore")
        << "" << southMidShore << 0.0 << -90.0 << 6 << 1.0;
    QTest::newRow("South Pole, round it with no closing edges")
        << "" << southRound << 0.0 << -90.0 << 4 << 1.0;
    QTest::newRow("North Pole, anticlockwise")
        << "" << northAnticlockwise << 0.0 << 90.0 << 4 << 1.0;
    QTest::newRow("North Pole, clockwise") << "" << northClockwise << 0.0 << 90.0 << 4 << 1.0;
    QTest::newRow("island split at the antimeridian")
        << "" << splitIsland << 179.6 << -16.6 << 3 << 1.0;
    // GSHHG's ring: 251 points, so 250 edges, 3 of them along -180, the pole and +180. Its
    // shore faces the Southern Ocean, bar a few inlets and the Antarctic Peninsula's east side.
    QTest::newRow("Antarctica from GSHHG")
        << "antarctica.geojson" << QByteArray() << 0.0 << -90.0 << 247 << 0.75;
}

// Whether a point lies on the antimeridian, whatever turn its longitude was unwrapped to.
static bool OnAntimeridian(LonLat p)
{
    return std::fabs(std::remainder(p.lon, 360.0)) == 180;
}

// The initial great-circle bearing from a to b, degrees clockwise from north.
static double BearingTo(LonLat a, LonLat b)
{
    const double r = M_PI / 180, dLon = (b.lon - a.lon) * r;
    return std::atan2(std::sin(dLon) * std::cos(b.lat * r),
                      std::cos(a.lat * r) * std::sin(b.lat * r) -
                          std::sin(a.lat * r) * std::cos(b.lat * r) * std::cos(dLon)) /
           r;
}

void CoastReadTest::landRoundAPoleKeepsOnlyItsShore()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, ring);
    QFETCH(double, landLon);
    QFETCH(double, landLat);
    QFETCH(int, segments);
    QFETCH(double, facingAway);

    const std::string path =
        file.isEmpty()
            ? fixture("pole.geojson",
                      Collection(Feature(R"({"type":"Polygon","coordinates":[)" + ring + "]}")))
                  .toStdString()
            : TestCoast(qPrintable(file));
    const CoastGeometry coast = read(path);
    QCOMPARE(coast.chains.size(), std::size_t(1));
    QVERIFY(!coast.chains[0].closed);
    QCOMPARE(coast.skippedFeatures, 0);
    for (const CoastChain &chain : coast.chains)
        for (std::size_t i = 0; i < chain.points.size(); ++i) {
            const LonLat p = chain.points[i];
            QVERIFY2(std::fabs(p.lat) < 90, "a point on the pole kept");
            if (i)
                QVERIFY2(!OnAntimeridian(p) || !OnAntimeridian(chain.points[i - 1]),
                         "a step along the antimeridian kept");
        }

    const LoadedCoast loaded = BuildLoadedCoast(coast);
    QCOMPARE(int(loaded.size()), segments);
    double away = 0, total = 0;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        const double toLand = BearingTo(loaded.segments[i].point, {landLon, landLat});
        const double turn = std::remainder(loaded.beachBearings[i] - toLand, 360.0);
        total += loaded.segments[i].length;
        if (std::fabs(turn) > 90)
            away += loaded.segments[i].length;
    }
    QVERIFY2(away >= facingAway * total, qPrintable(QString::number(away / total)));
}

void CoastReadTest::skippedFeaturesAreCountedWithTheirReason()
{
    const QString path =
        fixture("mixed.geojson",
                Collection(Feature(R"({"type":"LineString","coordinates":[[0,0],[1,1]]})") + "," +
                           Feature(R"({"type":"Point","coordinates":[0,0]})") + "," +
                           Feature(R"({"type":"MultiPoint","coordinates":[[0,0],[1,0]]})") + "," +
                           Feature(R"({"type":"LineString","coordinates":[[2,2],[2,2]]})")));
    const CoastGeometry coast = read(path.toStdString());
    QCOMPARE(coast.chains.size(), std::size_t(1));
    QCOMPARE(coast.skippedFeatures, 3);
    QVERIFY2(coast.skippedReason.find("2 are neither lines nor polygons") != std::string::npos,
             coast.skippedReason.c_str());
    QVERIFY2(coast.skippedReason.find("1 has every vertex the same") != std::string::npos,
             coast.skippedReason.c_str());
    QVERIFY(coast.skippedReason.find('\n') == std::string::npos);
}

void CoastReadTest::layerPicksTheLayer()
{
    // A GeoPackage of two layers: points first (passed over by default), then the coast.
    QTemporaryDir work;
    const QString gpkg = work.filePath("two.gpkg");
    const QString points =
        fixture("points.geojson", Collection(Feature(R"({"type":"Point","coordinates":[1,2]})")));
    const QString lines =
        fixture("lines.geojson",
                Collection(Feature(R"({"type":"LineString","coordinates":[[0,0],[1,1],[2,1]]})")));
    QCOMPARE(QProcess::execute("ogr2ogr", {"-q", "-f", "GPKG", gpkg, points, "-nln", "towns"}), 0);
    QCOMPARE(QProcess::execute("ogr2ogr", {"-q", "-update", gpkg, lines, "-nln", "shore"}), 0);

    CoastReadOptions options;
    options.path = gpkg.toStdString();
    CoastGeometry coast;
    std::string error;
    QVERIFY2(ReadCoastFile(options, coast, error), error.c_str());
    QCOMPARE(coast.chains.size(), std::size_t(1));
    QCOMPARE(coast.chains[0].points.size(), std::size_t(3));

    options.layer = "shore";
    QVERIFY2(ReadCoastFile(options, coast, error), error.c_str());
    QCOMPARE(coast.chains[0].points.size(), std::size_t(3));

    options.layer = "towns";
    QVERIFY(!ReadCoastFile(options, coast, error));
    QVERIFY2(error.find("no lines or polygons") != std::string::npos, error.c_str());
}

static bool Inside(LonLat p, const std::array<double, 4> &box)
{
    return p.lon >= box[0] && p.lon <= box[2] && p.lat >= box[1] && p.lat <= box[3];
}

// Whether a -> b is a step of one of the chains, as the file has it.
static bool StepOf(const std::vector<CoastChain> &chains, LonLat a, LonLat b)
{
    for (const CoastChain &chain : chains)
        for (std::size_t i = 0; i + 1 < chain.points.size(); ++i)
            if (chain.points[i] == a && chain.points[i + 1] == b)
                return true;
    return false;
}

void CoastReadTest::bboxKeepsTheCoastInsideAndSheltersWithTheRest()
{
    // The bay south-east of Pillar Point; the point itself lies west of the box.
    const std::array<double, 4> box{-122.496, 37.45, -122.42, 37.51};
    CoastReadOptions options;
    options.path = TestCoast("half-moon-bay.geojson");
    options.bbox = box;
    CoastGeometry coast;
    std::string error;
    QVERIFY2(ReadCoastFile(options, coast, error), error.c_str());
    QVERIFY(!coast.chains.empty());
    const CoastGeometry whole = read(TestCoast("half-moon-bay.geojson"));
    std::size_t kept = 0;
    for (const CoastChain &chain : coast.chains) {
        QVERIFY(!chain.closed);
        for (std::size_t i = 0; i + 1 < chain.points.size(); ++i) {
            const LonLat a = chain.points[i], b = chain.points[i + 1];
            // The file's own steps, never cut, each with its middle in the box.
            QVERIFY(StepOf(whole.chains, a, b));
            QVERIFY(Inside(MeasureSegment(a, b).point, box));
            ++kept;
        }
    }
    // It misses none of the file's steps whose middle lies in the box.
    std::size_t inside = 0;
    for (const CoastChain &chain : whole.chains)
        for (std::size_t i = 0; i + 1 < chain.points.size(); ++i)
            inside += Inside(MeasureSegment(chain.points[i], chain.points[i + 1]).point, box);
    QCOMPARE(kept, inside);
    // The whole file's numbering and plane go with the tile.
    QCOMPARE(coast.firstIds.size(), coast.chains.size());
    QVERIFY(coast.firstIds.front() > 0);
    QVERIFY(coast.centre.has_value());
    // Pillar Point, west of the box, shelters the bay: it is handed on as shelter only.
    bool pillarPoint = false;
    for (const CoastChain &chain : coast.shelterOnly)
        for (std::size_t i = 0; i + 1 < chain.points.size(); ++i) {
            const LonLat a = chain.points[i], b = chain.points[i + 1];
            QVERIFY(StepOf(whole.chains, a, b));
            QVERIFY(!Inside(MeasureSegment(a, b).point, box));
            pillarPoint |= a.lon < -122.497 && a.lat > 37.49 && a.lat < 37.50;
        }
    QVERIFY(pillarPoint);
    QVERIFY(whole.chains[0].points.size() > coast.chains[0].points.size());
}

void CoastReadTest::bboxCutsAnIslandWithoutTracingTheBoxEdge()
{
    // The eastern half of Rottnest: its ring is opened where it leaves the box.
    const std::array<double, 4> box{115.50, -32.1, 115.6, -31.9};
    CoastReadOptions options;
    options.path = TestCoast("rottnest.geojson");
    options.bbox = box;
    CoastGeometry coast;
    std::string error;
    QVERIFY2(ReadCoastFile(options, coast, error), error.c_str());
    int endsAtTheEdge = 0;
    for (const CoastChain &chain : coast.chains) {
        for (std::size_t i = 0; i + 1 < chain.points.size(); ++i)
            QVERIFY(Inside(MeasureSegment(chain.points[i], chain.points[i + 1]).point, box));
        // No point on the box's western edge was made: the ends are the ring's own points.
        for (const LonLat &p : chain.points)
            QVERIFY(p.lon != box[0]);
        if (chain.closed) // an islet wholly in the box
            continue;
        for (const LonLat &end : {chain.points.front(), chain.points.back()})
            endsAtTheEdge += std::fabs(end.lon - box[0]) < 0.005;
    }
    // Where the ring leaves the box and comes back.
    QVERIFY(endsAtTheEdge >= 2);
    QVERIFY(!coast.shelterOnly.empty());
}

void CoastReadTest::bboxReachBoundsTheSheltering()
{
    const std::array<double, 4> box{-122.496, 37.45, -122.42, 37.51};
    CoastReadOptions options;
    options.path = TestCoast("half-moon-bay.geojson");
    options.bbox = box;
    options.reachKm = 1;
    CoastGeometry coast;
    std::string error;
    QVERIFY2(ReadCoastFile(options, coast, error), error.c_str());
    // Within a kilometre of the box, about 0.009 degree of latitude and 0.0114 of longitude here,
    // and the steps that reach into it, short on this coast.
    for (const CoastChain &chain : coast.shelterOnly)
        for (const LonLat &p : chain.points) {
            QVERIFY(p.lat <= box[3] + 0.03 && p.lat >= box[1] - 0.03);
            QVERIFY(p.lon >= box[0] - 0.035 && p.lon <= box[2] + 0.035);
        }
    QVERIFY(!coast.shelterOnly.empty());
    // Fetch far away takes in more of the coast: the reach bounds it.
    options.reachKm = 20;
    CoastGeometry wider;
    QVERIFY2(ReadCoastFile(options, wider, error), error.c_str());
    std::size_t near = 0, far = 0;
    for (const CoastChain &chain : coast.shelterOnly)
        near += chain.points.size();
    for (const CoastChain &chain : wider.shelterOnly)
        far += chain.points.size();
    QVERIFY2(far > near + 20, qPrintable(QString("%1 against %2").arg(far).arg(near)));
}

void CoastReadTest::progressRunsToTheEnd()
{
    std::vector<double> seen;
    CoastReadOptions options;
    options.path = TestCoast("taveuni.geojson");
    options.progress = [&seen](double fraction) {
        seen.push_back(fraction);
        return true;
    };
    CoastGeometry coast;
    std::string error;
    QVERIFY2(ReadCoastFile(options, coast, error), error.c_str());
    QVERIFY(!seen.empty());
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    QCOMPARE(seen.back(), 1.0);
}

// Answered false, the progress stops the reading: it fails, naming the file, with no coast.
void CoastReadTest::progressStopsTheReading()
{
    int told = 0;
    CoastReadOptions options;
    options.path = TestCoast("santa-barbara-channel.geojson");
    options.progress = [&told](double fraction) {
        ++told;
        return fraction < 0.3;
    };
    CoastGeometry coast;
    std::string error;
    QVERIFY(!ReadCoastFile(options, coast, error));
    QCOMPARE(QString::fromStdString(error),
             QString::fromStdString(options.path + ": reading stopped"));
    QVERIFY(told > 1);
    QVERIFY(coast.chains.empty());
}

QTEST_GUILESS_MAIN(CoastReadTest)
#include "CoastReadTest.moc"
