#include "BeachBearings.h"
#include "CoastFile.h"
#include "CoastSegments.h"
#include "CoastTestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <GeographicLib/Geodesic.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <vector>

// Bearings smoothed along the shore, against rows worked out by hand. The lines lie within a
// kilometre of the equator, where a metre east is 1/111319.49 degree of longitude and a metre
// north 1/110574.27 degree of latitude, and geodesics are straight to far better than the
// tolerance: each expected bearing is the seaward normal of a chord between two points placed
// by hand at the distances along the line that the rule names.
class BeachBearingsTest : public QObject
{
    Q_OBJECT

  private slots:
    void handWorkedRows_data();
    void handWorkedRows();
    void straightGeodesicKeepsItsBearings();
    void oneSegmentOrLongSegmentKeepsItsOwnBearing();
    void capRoundARingIsHalfItsPerimeter();
    void pairsOfNoLengthAddNothing();
    void zeroLeavesEverySegmentItsOwn();
    void tileHasTheWholeRunsBearings();
    void lineWhoseEndsMeetIsARing();
    void realCoastTileEqualsTheWholeRun();
    void sameBearingsOnAnyNumberOfThreads();
};

namespace {

constexpr double MetresPerDegreeEast = 111319.49079327357; // the equator's degree
constexpr double MetresPerDegreeNorth = 110574.27261;      // the meridian's degree at the equator
constexpr double BaseLon = 10;

using Metres = std::pair<double, double>; // east, north of (BaseLon, 0)

LonLat At(Metres m)
{
    return {BaseLon + m.first / MetresPerDegreeEast, m.second / MetresPerDegreeNorth};
}

CoastChain Chain(const std::vector<Metres> &points, bool closed = false)
{
    CoastChain chain;
    for (const Metres &m : points)
        chain.points.push_back(At(m));
    if (closed)
        chain.points.push_back(chain.points.front());
    chain.closed = closed;
    return chain;
}

// The seaward normal (sea on the right) of the chord from one point to the other, in the plane.
double Seaward(Metres from, Metres to)
{
    const double azimuth =
        std::atan2(to.first - from.first, to.second - from.second) * 180 / std::numbers::pi;
    double bearing = std::fmod(azimuth + 90 + 360, 360);
    return bearing <= 0 ? bearing + 360 : bearing;
}

double AngleBetween(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0));
}

std::vector<double> BearingsOf(std::vector<CoastChain> chains, double metres, int threads = 1)
{
    SmoothBeachBearings(chains, metres, threads);
    CoastGeometry coast;
    coast.chains = std::move(chains);
    return BuildLoadedCoast(coast).beachBearings;
}

// The corner: 400 m east along the equator in 100 m steps, then 400 m north.
const std::vector<Metres> Corner = {{-400, 0}, {-300, 0}, {-200, 0}, {-100, 0}, {0, 0},
                                    {0, 100},  {0, 200},  {0, 300},  {0, 400}};

// A staircase of 100 m steps, east and north in turn, ten steps.
std::vector<Metres> Staircase()
{
    std::vector<Metres> points{{0, 0}};
    for (int step = 0; step < 10; ++step) {
        Metres next = points.back();
        (step % 2 == 0 ? next.first : next.second) += 100;
        points.push_back(next);
    }
    return points;
}

// A square island 400 m a side, walked anticlockwise (land on the left) from its south-west
// corner in 100 m steps: 16 segments, 1600 m round.
std::vector<Metres> Square()
{
    std::vector<Metres> points;
    for (int i = 0; i < 4; ++i)
        points.push_back({100.0 * i, 0});
    for (int i = 0; i < 4; ++i)
        points.push_back({400, 100.0 * i});
    for (int i = 0; i < 4; ++i)
        points.push_back({400 - 100.0 * i, 400});
    for (int i = 0; i < 4; ++i)
        points.push_back({0, 400 - 100.0 * i});
    return points;
}

constexpr double Tolerance = 1e-4; // degrees

} // namespace

Q_DECLARE_METATYPE(std::vector<Metres>)
Q_DECLARE_METATYPE(std::vector<double>)

void BeachBearingsTest::handWorkedRows_data()
{
    QTest::addColumn<std::vector<Metres>>("points");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<double>("metres");
    QTest::addColumn<std::vector<double>>("expected");

    QTest::newRow("straight line east")
        << std::vector<Metres>{{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}, {500, 0}, {600, 0}}
        << false << 500.0 << std::vector<double>(6, 180.0);
    // 250 m either side of each middle: the points run round the corner from the third segment.
    QTest::newRow("right-angled corner") << Corner << false << 500.0
                                         << std::vector<double>{180,
                                                                180,
                                                                Seaward({-400, 0}, {0, 100}),
                                                                Seaward({-300, 0}, {0, 200}),
                                                                Seaward({-200, 0}, {0, 300}),
                                                                Seaward({-100, 0}, {0, 400}),
                                                                90,
                                                                90};
    // 200 m either side: each point halfway along a step, so every chord but the ends' runs at
    // 45 degrees whatever the step it starts from.
    QTest::newRow("staircase, 400 m")
        << Staircase() << false << 400.0 << std::vector<double>{Seaward({0, 0}, {150, 100}),
                                                                Seaward({0, 0}, {200, 150}),
                                                                135,
                                                                135,
                                                                135,
                                                                135,
                                                                135,
                                                                135,
                                                                Seaward({350, 300}, {500, 500}),
                                                                Seaward({400, 350}, {500, 500})};
    // 250 m either side: the chords start and end on vertices, alternately steeper and flatter.
    QTest::newRow("staircase, 500 m")
        << Staircase() << false << 500.0
        << std::vector<double>{Seaward({0, 0}, {200, 100}),     Seaward({0, 0}, {200, 200}),
                               Seaward({0, 0}, {300, 200}),     Seaward({100, 0}, {300, 300}),
                               Seaward({100, 100}, {400, 300}), Seaward({200, 100}, {400, 400}),
                               Seaward({200, 200}, {500, 400}), Seaward({300, 200}, {500, 500}),
                               Seaward({300, 300}, {500, 500}), Seaward({400, 300}, {500, 500})};
    // Round the ring: the first segments' points lie on the west side, across the start.
    const std::vector<double> square500 = {
        Seaward({0, 200}, {300, 0}),     Seaward({0, 100}, {400, 0}),
        Seaward({0, 0}, {400, 100}),     Seaward({100, 0}, {400, 200}),
        Seaward({200, 0}, {400, 300}),   Seaward({300, 0}, {400, 400}),
        Seaward({400, 0}, {300, 400}),   Seaward({400, 100}, {200, 400}),
        Seaward({400, 200}, {100, 400}), Seaward({400, 300}, {0, 400}),
        Seaward({400, 400}, {0, 300}),   Seaward({300, 400}, {0, 200}),
        Seaward({200, 400}, {0, 100}),   Seaward({100, 400}, {0, 0}),
        Seaward({0, 400}, {100, 0}),     Seaward({0, 300}, {200, 0})};
    QTest::newRow("ring") << Square() << true << 500.0 << square500;
    // Longer than the ring: half its perimeter, 800 m, the two points 400 m either side.
    QTest::newRow("ring shorter than the length")
        << Square() << true << 5000.0
        << std::vector<double>{Seaward({0, 350}, {400, 50}),  Seaward({0, 250}, {400, 150}),
                               Seaward({0, 150}, {400, 250}), Seaward({0, 50}, {400, 350}),
                               Seaward({50, 0}, {350, 400}),  Seaward({150, 0}, {250, 400}),
                               Seaward({250, 0}, {150, 400}), Seaward({350, 0}, {50, 400}),
                               Seaward({400, 50}, {0, 350}),  Seaward({400, 150}, {0, 250}),
                               Seaward({400, 250}, {0, 150}), Seaward({400, 350}, {0, 50}),
                               Seaward({350, 400}, {50, 0}),  Seaward({250, 400}, {150, 0}),
                               Seaward({150, 400}, {250, 0}), Seaward({50, 400}, {350, 0})};
    // Both points clamped at the ends: every segment takes the chord of the whole line.
    QTest::newRow("line shorter than the length")
        << std::vector<Metres>{{0, 0}, {100, 0}, {200, 0}, {200, 100}} << false << 5000.0
        << std::vector<double>(3, Seaward({0, 0}, {200, 100}));
}

void BeachBearingsTest::handWorkedRows()
{
    QFETCH(std::vector<Metres>, points);
    QFETCH(bool, closed);
    QFETCH(double, metres);
    QFETCH(std::vector<double>, expected);

    const std::vector<double> bearings = BearingsOf({Chain(points, closed)}, metres);
    QCOMPARE(bearings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        QVERIFY2(AngleBetween(bearings[i], expected[i]) < Tolerance,
                 qPrintable(QStringLiteral("segment %1: %2, expected %3")
                                .arg(i)
                                .arg(bearings[i], 0, 'f', 6)
                                .arg(expected[i], 0, 'f', 6)));
}

// Vertices 120 m apart on one geodesic, far from the equator: where neither point is clamped at an
// end, the two points' geodesic is the line's own and its midpoint the segment's, so the bearing
// stays what the segment gives alone.
void BeachBearingsTest::straightGeodesicKeepsItsBearings()
{
    CoastChain chain;
    for (int i = 0; i <= 40; ++i) {
        LonLat p;
        GeographicLib::Geodesic::WGS84().Direct(52.5, -4, 37, 120.0 * i, p.lat, p.lon);
        chain.points.push_back(p);
    }
    const std::vector<double> own = BearingsOf({chain}, 0);
    QCOMPARE(own.size(), std::size_t(40));
    for (const double metres : {500.0, 2000.0, 3000.0}) {
        const std::vector<double> smoothed = BearingsOf({chain}, metres);
        QCOMPARE(smoothed.size(), own.size());
        int held = 0;
        for (std::size_t i = 0; i < own.size(); ++i) {
            const double middle = 120.0 * i + 60;
            if (middle - metres / 2 < 0 || middle + metres / 2 > 4800)
                continue;
            QVERIFY2(AngleBetween(smoothed[i], own[i]) < 1e-7,
                     qPrintable(QStringLiteral("%1 m, segment %2").arg(metres).arg(i)));
            ++held;
        }
        QVERIFY(held >= 16);
    }
}

// Both points on the segment: the segment's own bearing, bit for bit.
void BeachBearingsTest::oneSegmentOrLongSegmentKeepsItsOwnBearing()
{
    const std::vector<CoastChain> chains = {
        Chain({{0, 0}, {300, 170}}),                         // one segment, however long the length
        Chain({{0, 0}, {30, 10}, {1000, 400}, {1010, 430}}), // a long segment between short ones
    };
    const std::vector<double> own = BearingsOf(chains, 0);
    const std::vector<double> smoothed = BearingsOf(chains, 500);
    QCOMPARE(smoothed.size(), std::size_t(4));
    QCOMPARE(smoothed[0], own[0]);
    QCOMPARE(smoothed[2], own[2]); // 1045 m long: 250 m either side of its middle is on it
    QVERIFY(AngleBetween(smoothed[1], own[1]) > 1);
    QCOMPARE(BearingsOf({chains[0]}, 100000)[0], own[0]);
}

void BeachBearingsTest::capRoundARingIsHalfItsPerimeter()
{
    const CoastChain ring = Chain(Square(), true);
    const std::vector<double> capped = BearingsOf({ring}, 5000), half = BearingsOf({ring}, 800),
                              less = BearingsOf({ring}, 600);
    QCOMPARE(capped.size(), half.size());
    double largest = 0, fromLess = 0;
    for (std::size_t i = 0; i < half.size(); ++i) {
        largest = std::max(largest, AngleBetween(capped[i], half[i]));
        fromLess = std::max(fromLess, AngleBetween(less[i], half[i]));
    }
    QVERIFY2(largest < 1e-9, qPrintable(QString::number(largest))); // 800 m to a micrometre
    QVERIFY(fromLess > 1);
}

// A repeated point (a pair of no length) makes no segment and moves no point along the line.
void BeachBearingsTest::pairsOfNoLengthAddNothing()
{
    CoastChain repeated = Chain(Corner);
    repeated.points.insert(repeated.points.begin() + 4, repeated.points[4]);
    repeated.points.insert(repeated.points.begin() + 2, repeated.points[2]);
    const std::vector<double> plain = BearingsOf({Chain(Corner)}, 500);
    const std::vector<double> withRepeats = BearingsOf({repeated}, 500);
    QCOMPARE(withRepeats.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i)
        QVERIFY2(AngleBetween(withRepeats[i], plain[i]) < 1e-9, qPrintable(QString::number(i)));

    std::vector<CoastChain> chains = {repeated};
    SmoothBeachBearings(chains, 500);
    QCOMPARE(chains[0].pairBearings.size(), repeated.points.size() - 1);
    QVERIFY(std::isnan(chains[0].pairBearings[2]));
    QVERIFY(std::isnan(chains[0].pairBearings[5]));
}

void BeachBearingsTest::zeroLeavesEverySegmentItsOwn()
{
    std::vector<CoastChain> chains = {Chain(Corner), Chain(Square(), true)};
    SmoothBeachBearings(chains, 500);
    QVERIFY(!chains[0].pairBearings.empty());
    SmoothBeachBearings(chains, 0);
    QVERIFY(chains[0].pairBearings.empty());
    QVERIFY(chains[1].pairBearings.empty());
}

namespace {

QByteArray GeoJsonLine(const CoastChain &chain)
{
    QByteArray coordinates;
    for (const LonLat &p : chain.points)
        coordinates += (coordinates.isEmpty() ? "[" : ",[") + QByteArray::number(p.lon, 'g', 17) +
                       "," + QByteArray::number(p.lat, 'g', 17) + "]";
    return R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
           R"("geometry":{"type":"LineString","coordinates":[)" +
           coordinates + "]}}]}";
}

LoadedCoast Read(const std::string &path, std::optional<std::array<double, 4>> bbox, double metres)
{
    CoastReadOptions options;
    options.path = path;
    options.bbox = bbox;
    options.smoothMetres = metres;
    CoastGeometry geometry;
    std::string error;
    if (!ReadCoastFile(options, geometry, error))
        qFatal("%s", error.c_str());
    return BuildLoadedCoast(geometry);
}

} // namespace

// A box round the corner's fourth segment alone: it keeps the bearing the whole line gives it,
// worked out from points outside the box.
void BeachBearingsTest::tileHasTheWholeRunsBearings()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("corner.geojson"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(GeoJsonLine(Chain(Corner)));
    file.close();

    const LonLat west = At({-60, -10}), east = At({-40, 10});
    const LoadedCoast tile =
        Read(path.toStdString(), std::array{west.lon, west.lat, east.lon, east.lat}, 500);
    QCOMPARE(tile.size(), std::size_t(1));
    QCOMPARE(tile.segments[0].id, std::size_t(3));
    QVERIFY(AngleBetween(tile.beachBearings[0], Seaward({-300, 0}, {0, 200})) < Tolerance);
    QCOMPARE(tile.beachBearings[0], Read(path.toStdString(), {}, 500).beachBearings[3]);
}

// A LineString that comes back to its first point is read as a ring, and its bearings wrap round
// it as a polygon's would.
void BeachBearingsTest::lineWhoseEndsMeetIsARing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("island.geojson"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const CoastChain ring = Chain(Square(), true);
    file.write(GeoJsonLine(ring));
    file.close();

    CoastReadOptions options;
    options.path = path.toStdString();
    CoastGeometry geometry;
    std::string error;
    QVERIFY2(ReadCoastFile(options, geometry, error), error.c_str());
    QCOMPARE(geometry.chains.size(), std::size_t(1));
    QVERIFY(geometry.chains[0].closed);
    const std::vector<double> read = BuildLoadedCoast(geometry).beachBearings;
    QCOMPARE(read.size(), std::size_t(16));
    // Across the start: the first segment's points lie on the west side and the south side.
    QVERIFY(AngleBetween(read[0], Seaward({0, 200}, {300, 0})) < Tolerance);
    QVERIFY(AngleBetween(read[15], Seaward({0, 300}, {200, 0})) < Tolerance);
}

// Tiles of a real coast hold the whole run's bearings, bit for bit, segment by segment.
void BeachBearingsTest::realCoastTileEqualsTheWholeRun()
{
    const std::string path = TestCoast("santa-barbara-channel.geojson");
    const LoadedCoast whole = Read(path, {}, 500);
    const LoadedCoast own = Read(path, {}, 0);
    int differ = 0;
    std::size_t held = 0;
    for (const auto &box :
         {std::array{-119.9, 34.3, -119.5, 34.5}, std::array{-120.5, 33.8, -119.3, 34.1}}) {
        const LoadedCoast tile = Read(path, box, 500);
        QVERIFY(tile.size() > 20);
        for (std::size_t i = 0; i < tile.size(); ++i) {
            const std::size_t id = tile.segments[i].id;
            QCOMPARE(whole.segments[id].id, id);
            QCOMPARE(tile.beachBearings[i], whole.beachBearings[id]);
            differ += AngleBetween(tile.beachBearings[i], own.beachBearings[id]) > 1;
        }
        held += tile.size();
    }
    // The smoothing shows: a good share of the tiles' bearings moved by more than a degree.
    QVERIFY2(differ > int(held / 10), qPrintable(QStringLiteral("%1 of %2").arg(differ).arg(held)));
}

void BeachBearingsTest::sameBearingsOnAnyNumberOfThreads()
{
    CoastReadOptions options;
    options.path = TestCoast("santa-barbara-channel.geojson");
    options.smoothMetres = 0;
    CoastGeometry geometry;
    std::string error;
    QVERIFY2(ReadCoastFile(options, geometry, error), error.c_str());
    QVERIFY(geometry.chains.size() > 1);
    std::vector<CoastChain> one = geometry.chains, two = geometry.chains;
    SmoothBeachBearings(one, 500, 1);
    SmoothBeachBearings(two, 500, 2);
    for (std::size_t c = 0; c < one.size(); ++c) {
        QCOMPARE(one[c].pairBearings.size(), one[c].points.size() - 1);
        QVERIFY(std::memcmp(one[c].pairBearings.data(), two[c].pairBearings.data(),
                            one[c].pairBearings.size() * sizeof(double)) == 0);
    }
}

QTEST_GUILESS_MAIN(BeachBearingsTest)
#include "BeachBearingsTest.moc"
