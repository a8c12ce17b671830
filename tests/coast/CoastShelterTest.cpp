#include "CoastShelter.h"
#include "CoastFile.h"
#include "CoastFixtures.h"
#include "CoastRun.h"
#include "CoastSegments.h"

#include <QTest>

#include <cmath>
#include <numbers>
#include <vector>

// Which beaches land hides: small layouts that show each way it can go wrong, and a real bay.
class CoastShelterTest : public QObject
{
    Q_OBJECT

  private slots:
    void beachBehindAnIsland_data();
    void beachBehindAnIsland();
    void ownSegmentAndNeighboursDoNotBlock_data();
    void ownSegmentAndNeighboursDoNotBlock();
    void beachBesideTheHeadlandTip_data();
    void beachBesideTheHeadlandTip();
    void spreadGivesTheWeightedBlockedShare();
    void coastOutsideTheBoxStillShelters();
    void trueBearingsHoldFarFromTheCentralMeridian();
    void headlandSheltersItsBay_data();
    void headlandSheltersItsBay();
    void pillarPointSheltersHalfMoonBay_data();
    void pillarPointSheltersHalfMoonBay();
    void beachFacingAwayIsSheltered_data();
    void beachFacingAwayIsSheltered();
    void everySegmentOfALongCoastGetsItsOwnRay_data();
    void everySegmentOfALongCoastGetsItsOwnRay();
};

namespace {

// A straight coast walked south along 0 km east, sea to the west, in 1 km segments whose points
// lie at 5, 4, ... -5 km north; and a square island 3 to 3.5 km west, 0.5 km across.
const KmLayout Layout{{-5.0, 50.0}};

CoastGeometry StraightCoastWithIsland(double islandHalfWidthKm = 0.25)
{
    CoastGeometry coast;
    CoastChain beach;
    for (double north = 5.5; north >= -5.5; north -= 1.0)
        beach.points.push_back(Layout.At(0, north));
    coast.chains.push_back(beach);
    const double h = islandHalfWidthKm;
    // Walked with the land on the left: anticlockwise.
    coast.chains.push_back(
        Layout.Chain({{-3.5, -h}, {-3.0, -h}, {-3.0, h}, {-3.5, h}}, /*closed=*/true));
    return coast;
}

std::size_t NearestSegment(const LoadedCoast &coast, LonLat where)
{
    std::size_t nearest = 0;
    double best = 1e300;
    for (std::size_t i = 0; i < coast.size(); ++i) {
        const double d = std::hypot(coast.segments[i].point.lon - where.lon,
                                    (coast.segments[i].point.lat - where.lat));
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

std::vector<double> Shelter(const CoastGeometry &coast, double direction, ShelterSettings settings,
                            const LoadedCoast **loadedOut = nullptr)
{
    static LoadedCoast loaded;
    loaded = BuildLoadedCoast(coast);
    CoastShelter shelter(loaded, coast.shelterOnly, settings);
    std::vector<double> sheltered;
    shelter.Apply(direction, sheltered);
    if (loadedOut)
        *loadedOut = &loaded;
    return sheltered;
}

} // namespace

void CoastShelterTest::beachBehindAnIsland_data()
{
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("fetchKm");
    QTest::addColumn<double>("beachNorthKm");
    QTest::addColumn<double>("expected");

    QTest::newRow("straight behind it") << 270.0 << 50.0 << 0.0 << 1.0;
    QTest::newRow("a km north of it") << 270.0 << 50.0 << 1.0 << 0.0;
    QTest::newRow("a km south of it") << 270.0 << 50.0 << -1.0 << 0.0;
    // From west-north-west the shadow falls south: atan(1 / 3.25) is about 17 degrees.
    QTest::newRow("shadow moves south") << 287.0 << 50.0 << -1.0 << 1.0;
    QTest::newRow("island beyond the fetch") << 270.0 << 2.9 << 0.0 << 0.0;
    QTest::newRow("island just within the fetch") << 270.0 << 3.1 << 0.0 << 1.0;
    QTest::newRow("fetch 0 turns it off") << 270.0 << 0.0 << 0.0 << 0.0;
    // A swell from the land side: the beach's own segment stops it.
    QTest::newRow("swell from behind the beach") << 90.0 << 50.0 << 3.0 << 1.0;
}

void CoastShelterTest::beachBehindAnIsland()
{
    QFETCH(double, direction);
    QFETCH(double, fetchKm);
    QFETCH(double, beachNorthKm);
    QFETCH(double, expected);

    const CoastGeometry coast = StraightCoastWithIsland();
    const LoadedCoast *loaded = nullptr;
    const std::vector<double> sheltered = Shelter(coast, direction, {fetchKm, 0}, &loaded);
    const std::size_t beach = NearestSegment(*loaded, Layout.At(0, beachNorthKm));
    QCOMPARE(loaded->segments[beach].chain, 0);
    QCOMPARE(sheltered.size(), loaded->size());
    QCOMPARE(sheltered[beach], expected);
}

void CoastShelterTest::ownSegmentAndNeighboursDoNotBlock_data()
{
    QTest::addColumn<double>("direction");
    // The straight coast faces 270; swells up to just under 90 degrees off it reach every beach.
    QTest::newRow("straight on") << 270.0;
    QTest::newRow("from the north, grazing") << 359.5;
    QTest::newRow("from the south, grazing") << 180.5;
    QTest::newRow("from the south-west") << 225.0;
}

void CoastShelterTest::ownSegmentAndNeighboursDoNotBlock()
{
    QFETCH(double, direction);
    CoastGeometry coast;
    // Many short collinear segments: each ray starts 1 m off its own and runs past the others.
    CoastChain beach;
    for (int i = 0; i <= 200; ++i)
        beach.points.push_back(Layout.At(0, 2.0 - 0.02 * i));
    coast.chains.push_back(beach);
    const std::vector<double> sheltered = Shelter(coast, direction, {50, 0});
    QCOMPARE(sheltered, std::vector<double>(200, 0.0));
}

void CoastShelterTest::beachBesideTheHeadlandTip_data()
{
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("beachEastKm");
    QTest::addColumn<double>("beachNorthKm");
    QTest::addColumn<double>("expected");

    // A headland 1 km wide runs 3 km south from a bay shore that faces south. From the
    // south-west its shadow covers the bay's first 3 km; the beaches beside the tip stay open.
    QTest::newRow("SW: bay beach beside the headland") << 225.0 << 0.5 << 0.0 << 1.0;
    QTest::newRow("SW: bay beach in the shadow's edge") << 225.0 << 2.5 << 0.0 << 1.0;
    QTest::newRow("SW: bay beach past the shadow") << 225.0 << 3.5 << 0.0 << 0.0;
    QTest::newRow("SW: the tip's own beach") << 225.0 << -0.5 << -3.0 << 0.0;
    QTest::newRow("SW: the headland's west side") << 225.0 << -1.0 << -1.5 << 0.0;
    QTest::newRow("S: bay beach beside the headland") << 180.0 << 0.5 << 0.0 << 0.0;
    QTest::newRow("SSW: bay beach beside the headland") << 200.0 << 0.5 << 0.0 << 1.0;
    QTest::newRow("SE: the headland's east side") << 135.0 << 0.0 << -1.5 << 0.0;
}

void CoastShelterTest::beachBesideTheHeadlandTip()
{
    QFETCH(double, direction);
    QFETCH(double, beachEastKm);
    QFETCH(double, beachNorthKm);
    QFETCH(double, expected);

    CoastGeometry coast;
    coast.chains.push_back(Layout.Chain({{-1, 4},
                                         {-1, 1},
                                         {-1, -2},
                                         {-1, -3},
                                         {0, -3},
                                         {0, 0},
                                         {1, 0},
                                         {2, 0},
                                         {3, 0},
                                         {4, 0},
                                         {5, 0},
                                         {6, 0}}));
    const LoadedCoast *loaded = nullptr;
    const std::vector<double> sheltered = Shelter(coast, direction, {50, 0}, &loaded);
    const std::size_t beach = NearestSegment(*loaded, Layout.At(beachEastKm, beachNorthKm));
    QCOMPARE(sheltered[beach], expected);
}

void CoastShelterTest::spreadGivesTheWeightedBlockedShare()
{
    // From the beach straight behind the island (0.5 km across, 3 km off) the island spans about
    // +-4.8 degrees at its near face: of the rays every whole degree within +-9 of a spread of 10,
    // those within +-4 are blocked. Each counts cos(offset / 10 * 90 degrees).
    const CoastGeometry coast = StraightCoastWithIsland();
    const LoadedCoast *loaded = nullptr;
    const std::vector<double> sheltered = Shelter(coast, 270, {50, 10}, &loaded);
    double blocked = 0, all = 0;
    for (int k = -9; k <= 9; ++k) {
        const double weight = std::cos(k * 9.0 * std::numbers::pi / 180.0);
        all += weight;
        if (std::abs(k) <= 4)
            blocked += weight;
    }
    const double share = sheltered[NearestSegment(*loaded, Layout.At(0, 0))];
    QVERIFY2(std::fabs(share - blocked / all) < 1e-12, qPrintable(QString::number(share)));
    // A beach out of the island's shadow for every ray is exactly open.
    QCOMPARE(sheltered[NearestSegment(*loaded, Layout.At(0, 5))], 0.0);

    // Fully hidden for every ray: exactly 1, not a sum that falls short of it.
    const std::vector<double> wide = Shelter(StraightCoastWithIsland(2.0), 270, {50, 10}, &loaded);
    QCOMPARE(wide[NearestSegment(*loaded, Layout.At(0, 0))], 1.0);

    // The rays themselves: none at the spread's edge, weights by the cosine.
    const CoastShelter shelter(*loaded, {}, {50, 2});
    const std::vector<CoastShelter::Ray> rays = shelter.Rays(270);
    QCOMPARE(rays.size(), std::size_t(3));
    QCOMPARE(rays[0].azimuth, 269.0);
    QCOMPARE(rays[1].weight, 1.0);
    QVERIFY(std::fabs(rays[2].weight - std::sqrt(0.5)) < 1e-15);
}

void CoastShelterTest::coastOutsideTheBoxStillShelters()
{
    // The island lies outside a box around the beach: it makes no segment but still blocks.
    CoastGeometry coast = StraightCoastWithIsland();
    coast.shelterOnly.push_back(coast.chains.back());
    coast.chains.pop_back();
    const LoadedCoast *loaded = nullptr;
    const std::vector<double> sheltered = Shelter(coast, 270, {50, 0}, &loaded);
    QCOMPARE(loaded->size(), std::size_t(11));
    QCOMPARE(sheltered[NearestSegment(*loaded, Layout.At(0, 0))], 1.0);
    QCOMPARE(sheltered[NearestSegment(*loaded, Layout.At(0, 2))], 0.0);
}

void CoastShelterTest::trueBearingsHoldFarFromTheCentralMeridian()
{
    // Two beaches 20 degrees of longitude apart at 60 north: the plane's central meridian lies
    // between them, where grid north is some 8.7 degrees off true north. A narrow rock stands
    // 3 km from the eastern beach along the true bearing 270; a ray cast along grid west
    // would pass it by 450 m.
    CoastGeometry coast;
    const KmLayout west{{0.0, 60.0}}, east{{20.0, 60.0}};
    coast.chains.push_back(west.Chain({{0, 1}, {0, -1}}));
    coast.chains.push_back(east.Chain({{0, 1}, {0, -1}}));
    const KmLayout rock{east.At(-3, 0)};
    coast.chains.push_back(rock.Chain({{-0.05, -0.05}, {0.05, -0.05}, {0.05, 0.05}, {-0.05, 0.05}},
                                      /*closed=*/true));
    const LoadedCoast *loaded = nullptr;
    const std::vector<double> sheltered = Shelter(coast, 270, {50, 0}, &loaded);
    QCOMPARE(loaded->segments[1].chain, 1);
    QCOMPARE(sheltered[1], 1.0);
    QCOMPARE(sheltered[0], 0.0);
}

void CoastShelterTest::headlandSheltersItsBay_data()
{
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("expected");
    // A north-westerly swell: the Monterey Peninsula hides the town's beaches, while the long
    // beach at Marina across the bay takes it straight on. A northerly reaches the town beach
    // across the open bay.
    QTest::newRow("Monterey town, NW") << -121.875 << 36.604 << 300.0 << 1.0;
    QTest::newRow("Marina, NW") << -121.809 << 36.70 << 300.0 << 0.0;
    QTest::newRow("Asilomar, NW") << -121.9447 << 36.620 << 300.0 << 0.0;
    QTest::newRow("Monterey town, N") << -121.875 << 36.604 << 10.0 << 0.0;
}

void CoastShelterTest::headlandSheltersItsBay()
{
    QFETCH(double, lon);
    QFETCH(double, lat);
    QFETCH(double, direction);
    QFETCH(double, expected);

    const CoastGeometry coast = ReadGeoJsonLines(SWELL_TEST_DATA "/coasts/monterey-bay.geojson");
    const LoadedCoast *loaded = nullptr;
    const std::vector<double> sheltered = Shelter(coast, direction, {50, 0}, &loaded);
    const std::size_t beach = NearestSegment(*loaded, {lon, lat});
    QCOMPARE(sheltered[beach], expected);
    // With shelter off nothing is hidden.
    QCOMPARE(Shelter(coast, direction, {0, 0})[beach], 0.0);
}

void CoastShelterTest::pillarPointSheltersHalfMoonBay_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("expected");
    // Inside the harbour behind Pillar Point a north-westerly is stopped; the beach south of the
    // harbour mouth at Half Moon Bay State Beach faces it and takes it. The projected copy of the
    // same coast gives the same answers.
    for (const char *file : {"half-moon-bay.geojson", "half-moon-bay-utm.gpkg"}) {
        const QString name = QString::fromLatin1(file);
        QTest::addRow("%s harbour, NW", file) << name << -122.482 << 37.499 << 300.0 << 1.0;
        QTest::addRow("%s state beach, W", file) << name << -122.452 << 37.46 << 270.0 << 0.0;
    }
}

void CoastShelterTest::pillarPointSheltersHalfMoonBay()
{
    QFETCH(QString, file);
    QFETCH(double, lon);
    QFETCH(double, lat);
    QFETCH(double, direction);
    QFETCH(double, expected);

    CoastReadOptions options;
    options.path = SWELL_TEST_DATA "/coasts/" + file.toStdString();
    CoastGeometry coast;
    std::string error;
    QVERIFY2(ReadCoastFile(options, coast, error), error.c_str());
    const LoadedCoast *loaded = nullptr;
    const std::vector<double> sheltered = Shelter(coast, direction, {50, 0}, &loaded);
    const std::size_t beach = NearestSegment(*loaded, {lon, lat});
    QVERIFY2(std::hypot(loaded->segments[beach].point.lon - lon,
                        loaded->segments[beach].point.lat - lat) < 0.01,
             "the beach is on this coast");
    QCOMPARE(sheltered[beach], expected);
}

void CoastShelterTest::beachFacingAwayIsSheltered_data()
{
    QTest::addColumn<double>("offFromBearing"); // the swell's direction less the beach's bearing
    QTest::addColumn<double>("fetchKm");
    QTest::addColumn<double>("spread");
    QTest::addColumn<double>("expectedShelter");
    QTest::addColumn<int>("heightSign");

    // 0.1 degree past side-on, the ray from 1 m seaward meets the beach's line some 570 m
    // along it, beyond the end of this 200 m beach: it is the beach's own land that stops it.
    QTest::newRow("just past side-on, north") << 90.1 << 50.0 << 0.0 << 1.0 << 0;
    QTest::newRow("just past side-on, south") << -90.1 << 50.0 << 0.0 << 1.0 << 0;
    QTest::newRow("from behind") << 180.0 << 50.0 << 0.0 << 1.0 << 0;
    QTest::newRow("facing away with a spread") << 95.0 << 50.0 << 20.0 << 1.0 << 0;
    QTest::newRow("just short of side-on") << 89.9 << 50.0 << 0.0 << 0.0 << 1;
    QTest::newRow("head-on") << 0.0 << 50.0 << 0.0 << 0.0 << 1;
    // Shelter off: the cosine alone, negative for a beach facing away.
    QTest::newRow("facing away, shelter off") << 90.1 << 0.0 << 0.0 << 0.0 << -1;
}

void CoastShelterTest::beachFacingAwayIsSheltered()
{
    QFETCH(double, offFromBearing);
    QFETCH(double, fetchKm);
    QFETCH(double, spread);
    QFETCH(double, expectedShelter);
    QFETCH(int, heightSign);

    CoastGeometry coast;
    coast.name = "short beach";
    coast.chains.push_back(Layout.Chain({{0, 0.1}, {0, -0.1}}));
    CoastRun run;
    std::string error;
    QVERIFY2(PrepareCoastRun(coast, {fetchKm, spread}, run, error), error.c_str());
    QCOMPARE(run.coast.size(), std::size_t(1));
    const double bearing = run.coast.beachBearings[0];
    QVERIFY(std::fabs(bearing - 270) < 1);

    run.Evaluate(std::fmod(bearing + offFromBearing + 360, 360), 10);
    QCOMPARE(run.coast.sheltered[0], expectedShelter);
    const double height = run.coast.shoreHeights[0];
    QCOMPARE(height > 0 ? 1 : height < 0 ? -1 : 0, heightSign);
}

// On a coast of thousands of segments the rays and the last pass are shared out in blocks over
// the threads: each segment's share is still what its own rays give, looked up one by one and
// weighed in the same order.
void CoastShelterTest::everySegmentOfALongCoastGetsItsOwnRay_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("spread");

    QTest::newRow("one thread, west") << 1 << 270.0 << 0.0;
    QTest::newRow("two threads, west-north-west") << 2 << 290.0 << 0.0;
    QTest::newRow("three threads, south, spread 10") << 3 << 180.0 << 10.0;
    QTest::newRow("two threads, west, spread 5") << 2 << 265.0 << 5.0;
}

void CoastShelterTest::everySegmentOfALongCoastGetsItsOwnRay()
{
    QFETCH(int, threads);
    QFETCH(double, direction);
    QFETCH(double, spread);

    const CoastGeometry channel =
        ReadGeoJsonLines(SWELL_TEST_DATA "/coasts/santa-barbara-channel.geojson");
    LoadedCoast coast = BuildLoadedCoast(channel);
    QCOMPARE(coast.size(), std::size_t(4877));
    CoastShelter shelter(coast, channel.shelterOnly, {50, spread, threads});
    std::vector<double> sheltered;
    shelter.Apply(direction, sheltered);
    QCOMPARE(sheltered.size(), coast.size());
    const std::vector<CoastShelter::Ray> rays = shelter.Rays(direction);
    int blocked = 0;
    for (std::size_t i = 0; i < coast.size(); ++i) {
        double share = 1.0;
        if (std::fabs(std::remainder(direction - coast.beachBearings[i], 360.0)) <= 90.0) {
            double stopped = 0, total = 0;
            for (const CoastShelter::Ray &ray : rays) {
                total += ray.weight;
                if (shelter.RayBlocked(i, ray.azimuth))
                    stopped += ray.weight;
            }
            share = stopped / total;
        }
        QVERIFY2(sheltered[i] == share, qPrintable(QString("segment %1").arg(i)));
        blocked += sheltered[i] == 1.0;
    }
    // The islands hide some of the mainland, and each island's far side faces away.
    QVERIFY(blocked > 1000 && blocked < 4000);
}

QTEST_GUILESS_MAIN(CoastShelterTest)
#include "CoastShelterTest.moc"
