#include "CoastTile.h"
#include "CoastSegments.h"

#include <QTest>

#include <array>
#include <set>

// Which segments a --bbox tile holds: by their point, edges shared with the neighbouring tile
// going to one side only, the file's own pairs kept whole with their whole-file numbers.
class CoastTileTest : public QObject
{
    Q_OBJECT

  private slots:
    void pointOnAnEdge_data();
    void pointOnAnEdge();
    void neighbouringTilesShareNoSegment_data();
    void neighbouringTilesShareNoSegment();
};

void CoastTileTest::pointOnAnEdge_data()
{
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("lat");
    QTest::addColumn<bool>("held");

    // The box 10,20 to 11,21.
    QTest::newRow("inside") << 10.5 << 20.5 << true;
    QTest::newRow("on the west edge") << 10.0 << 20.5 << true;
    QTest::newRow("on the south edge") << 10.5 << 20.0 << true;
    QTest::newRow("on the south-west corner") << 10.0 << 20.0 << true;
    QTest::newRow("on the east edge") << 11.0 << 20.5 << false;
    QTest::newRow("on the north edge") << 10.5 << 21.0 << false;
    QTest::newRow("on the south-east corner") << 11.0 << 20.0 << false;
    QTest::newRow("just inside the east edge") << 10.999999999 << 20.5 << true;
    QTest::newRow("a whole turn west") << -349.5 << 20.5 << true;
    QTest::newRow("west of it") << 9.999999999 << 20.5 << false;
}

void CoastTileTest::pointOnAnEdge()
{
    QFETCH(double, lon);
    QFETCH(double, lat);
    QFETCH(bool, held);
    QCOMPARE(TileHolds({10, 20, 11, 21}, {lon, lat}), held);
    // The same box and point moved 169.5 degrees east, the box across 180 (179.5 E to 179.5 W)
    // and the point's longitude written as the commands write it, in [-180, 180).
    double across = lon + 169.5;
    while (across >= 180)
        across -= 360;
    while (across < -180)
        across += 360;
    QCOMPARE(TileHolds({179.5, 20, 180.5, 21}, {across, lat}), held);
}

void CoastTileTest::neighbouringTilesShareNoSegment_data()
{
    QTest::addColumn<double>("edge"); // the longitude the two tiles share
    QTest::addColumn<bool>("across180");

    // A line of 40 steps from 9.9 E to 10.1 E, with points right on the edge and steps across it.
    QTest::newRow("edge at a vertex") << 10.0 << false;
    QTest::newRow("edge at a step's middle") << 10.0025 << false;
    QTest::newRow("edge between") << 10.0031 << false;
    QTest::newRow("across 180, edge at a vertex") << 180.0 << true;
}

void CoastTileTest::neighbouringTilesShareNoSegment()
{
    QFETCH(double, edge);
    QFETCH(bool, across180);

    const double start = across180 ? 179.9 : 9.9;
    CoastGeometry whole;
    whole.name = "line";
    CoastChain line;
    for (int i = 0; i <= 40; ++i)
        line.points.push_back({start + i * 0.005, 50 + (i % 2) * 0.001});
    // A point twice over makes no segment and no number.
    line.points.insert(line.points.begin() + 20, line.points[20]);
    whole.chains.push_back(line);
    const LoadedCoast all = BuildLoadedCoast(whole);
    QCOMPARE(all.size(), std::size_t(40));

    std::multiset<std::size_t> seen;
    for (const std::array<double, 4> &box : {std::array<double, 4>{edge - 1, 49, edge, 51},
                                             std::array<double, 4>{edge, 49, edge + 1, 51}}) {
        CoastGeometry tile = whole;
        CoastReadOptions options;
        options.path = "line.geojson";
        options.bbox = box;
        std::string error;
        QVERIFY2(KeepTile(tile, options, error), error.c_str());
        const LoadedCoast kept = BuildLoadedCoast(tile);
        QCOMPARE(kept.centre, all.centre);
        for (const LoadedSegment &segment : kept.segments) {
            const LoadedSegment &own = all.segments[segment.id];
            // The whole file's pair, measured the same in the same plane.
            QCOMPARE(segment.from, own.from);
            QCOMPARE(segment.to, own.to);
            QCOMPARE(segment.point, own.point);
            QCOMPARE(segment.pointXY, own.pointXY);
            QVERIFY(TileHolds(box, segment.point));
            seen.insert(segment.id);
        }
        // The rest of the line within reach shelters, as whole pairs too.
        QVERIFY(!tile.shelterOnly.empty());
    }
    // Every segment of the line in one tile or the other, none in both.
    QCOMPARE(seen.size(), all.size());
    QCOMPARE(std::set<std::size_t>(seen.begin(), seen.end()).size(), all.size());
}

QTEST_GUILESS_MAIN(CoastTileTest)
#include "CoastTileTest.moc"
