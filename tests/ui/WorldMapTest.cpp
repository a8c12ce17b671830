// A coast's map follows its extent: a region in its local plane, as it always was; a continent or
// the world on the Equal Earth map, whole across 180 degrees where the coast leaves room for the
// seam, filling the chart, with no scale bar, and no line drawn across the map at the seam.
#include "BoundingBoxText.h"
#include "ChartLayout.h"
#include "CoastRun.h"
#include "EqualEarth.h"
#include "FileCoastLayOut.h"
#include "WindowArrangement.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>

namespace {

// A file of tests/data/coasts, or a path as it is; with the segments inside the box, if given.
std::unique_ptr<CoastRun> Open(const QString &file, const QString &bbox)
{
    CoastOptions options;
    options.read.path = file.contains('/')
                            ? file.toStdString()
                            : std::string(SWELL_TEST_COASTS "/") + file.toStdString();
    options.shelter.fetchKm = 0; // shelter plays no part in where the chart draws
    std::string error;
    if (!bbox.isEmpty()) {
        options.read.bbox.emplace();
        if (!ReadBoundingBox("--bbox", bbox.toStdString(), *options.read.bbox, error))
            qFatal("%s", error.c_str());
    }
    auto run = std::make_unique<CoastRun>();
    std::ostringstream skipped;
    if (!OpenCoastRun(options, *run, error, skipped))
        qFatal("%s", error.c_str());
    return run;
}

PixelBox Area(const QString &size)
{
    const QStringList sides = size.split('x');
    return WindowChartArea(true, {sides[0].toInt(), sides[1].toInt()});
}

// The drawn coast's extent across, in pixels, from the westmost end to the eastmost.
int DrawnWidth(const ChartLayout &chart)
{
    int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < chart.from.size(); ++i)
        for (const CoastPoint &end : {chart.from[i], chart.to[i]}) {
            left = std::min(left, end.x);
            right = std::max(right, end.x);
        }
    return right - left;
}

// A line walking east round the South Pole at 70 degrees south, a vertex every 4 degrees from
// 178 E, so that its first segment crosses 180.
QByteArray RingRoundThePole()
{
    QByteArray coordinates;
    for (int k = 0; k <= 90; ++k)
        coordinates +=
            (k ? ",[" : "[") + QByteArray::number(std::remainder(178.0 + 4 * k, 360.0)) + ",-70]";
    return R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
           R"("geometry":{"type":"LineString","coordinates":[)" +
           coordinates + "]}}]}";
}

} // namespace

class WorldMapTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    QString RingFile()
    {
        const QString path = folder.filePath("ring.geojson");
        QFile file(path);
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.write(RingRoundThePole());
        return path;
    }

  private slots:
    // The map the coast's extent chooses, and where a world map is centred: on the middle of the
    // longitudes the coast covers, or on Greenwich for a coast round the globe.
    void mapFollowsTheExtent_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("bbox");
        QTest::addColumn<bool>("world");
        QTest::addColumn<double>("centralLongitude"); // on the world map
        QTest::addColumn<double>("within");           // degrees

        QTest::newRow("Half Moon Bay") << "half-moon-bay.geojson"
                                       << "" << false << 0.0 << 0.0;
        QTest::newRow("Rottnest Island in UTM") << "rottnest-utm.shp"
                                                << "" << false << 0.0 << 0.0;
        QTest::newRow("Taveuni, across 180") << "taveuni.geojson"
                                             << "" << false << 0.0 << 0.0;
        QTest::newRow("the Santa Barbara Channel") << "santa-barbara-channel.geojson"
                                                   << "" << false << 0.0 << 0.0;
        // Cut with --bbox from the world, a stretch is measured in the whole file's plane, so that
        // its numbers join those of the other cuts; that plane cannot hold Chile, far off its
        // meridian, and the cut is drawn on the world map about its own middle.
        QTest::newRow("Chile cut from the world") << "world.geojson"
                                                  << "-76,-56,-66,-18" << true << -71.0 << 2.0;
        QTest::newRow("Australia, a continent")
            << "world.geojson"
            << "110,-45,155,-9" << true << (113.2 + 153.6) / 2 << 0.5;
        // From 120 E across the Pacific to 60 W: centred near 150 W, the seam in Africa.
        QTest::newRow("the Pacific, across 180") << "world.geojson"
                                                 << "120,-60,-60,70" << true << -150.0 << 1.0;
        QTest::newRow("the world, Antarctica round every longitude") << "world.geojson"
                                                                     << "" << true << 0.0 << 0.0;
        QTest::newRow("Antarctica") << "antarctica.geojson"
                                    << "" << true << 0.0 << 0.0;
    }
    void mapFollowsTheExtent()
    {
        QFETCH(QString, file);
        QFETCH(QString, bbox);
        QFETCH(bool, world);
        QFETCH(double, centralLongitude);
        QFETCH(double, within);
        const auto run = Open(file, bbox);
        QVERIFY(run->coast.size() > 10);
        const ChartedCoast charted = ChartedFileCoast(run->coast);
        QCOMPARE(charted.map.kind == MapPlane::Kind::World, world);
        if (world)
            QVERIFY2(std::fabs(LongitudeStep(centralLongitude, charted.map.centralLongitude)) <=
                         within,
                     qPrintable(QString::number(charted.map.centralLongitude)));
        const ChartLayout chart = FitCoast(charted, Area("1280x800"));
        // One scale holds on the local plane, and its bar tells it; no one scale on a world map.
        QCOMPARE(bool(chart.scaleBar), !world);
    }

    // A region stays in the plane it is measured in, point for point as before.
    void regionKeepsItsLocalPlane_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *file :
             {"half-moon-bay.geojson", "half-moon-bay-utm.gpkg", "rottnest.geojson",
              "rottnest-utm.shp", "jeffreys-bay.kml", "taveuni.geojson", "monterey-bay.geojson",
              "lennox-head.geojson", "cromer.geojson", "santa-barbara-channel.geojson"})
            QTest::newRow(file) << QString(file);
    }
    void regionKeepsItsLocalPlane()
    {
        QFETCH(QString, file);
        const auto run = Open(file, {});
        const ChartedCoast charted = ChartedFileCoast(run->coast);
        QVERIFY(charted.map.kind == MapPlane::Kind::Local);
        QVERIFY(charted.map.centre == run->coast.centre);
        for (std::size_t i = 0; i < run->coast.size(); ++i) {
            const LoadedSegment &segment = run->coast.segments[i];
            QVERIFY(charted.from[i] == segment.fromXY);
            QVERIFY(charted.to[i] == segment.toXY);
            QVERIFY(charted.points[i] == segment.pointXY);
        }
    }

    // Islands a third of the globe apart, Rottnest off Western Australia and Taveuni in Fiji, in
    // one file: their land is filled on the world map their coast is drawn on. Each ring runs
    // through its segments' first ends as the chart places them, and the middle of Rottnest lies
    // on land there.
    void landLiesOnTheWorldMap()
    {
        QJsonArray features;
        QJsonArray rottnest;
        for (const char *file : {"rottnest.geojson", "taveuni.geojson"}) {
            QFile in(QStringLiteral(SWELL_TEST_COASTS "/") + file);
            QVERIFY(in.open(QIODevice::ReadOnly));
            const QJsonArray each = QJsonDocument::fromJson(in.readAll())["features"].toArray();
            if (rottnest.isEmpty())
                rottnest = each[0]["geometry"]["coordinates"][0].toArray();
            for (const QJsonValue &feature : each)
                features.append(feature);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath("islands.geojson");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(QJsonObject{{"type", "FeatureCollection"}, {"features", features}})
                      .toJson());
        out.close();

        const auto run = Open(path, {});
        const ChartedCoast charted = ChartedFileCoast(run->coast);
        QVERIFY(charted.map.kind == MapPlane::Kind::World);
        QVERIFY(charted.land.size() > 4);
        for (const LandRing &ring : charted.land)
            for (std::size_t k = 0; k < ring.points.size(); ++k)
                QVERIFY(ring.points[k] == charted.from[ring.firstSegment + k]);
        LonLat middle{};
        for (const QJsonValue &point : rottnest) {
            middle.lon += point[0].toDouble() / rottnest.size();
            middle.lat += point[1].toDouble() / rottnest.size();
        }
        QVERIFY(OnLand(charted.land, OnWorldMap(charted.map.centralLongitude, middle)));
        QVERIFY(!OnLand(charted.land, OnWorldMap(charted.map.centralLongitude, {150, -25})));
    }

    // The world map fills the chart's width, whatever the window's size.
    void worldFillsTheChartWidth_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("size");
        QTest::newRow("the world, the window as it opens") << "world.geojson"
                                                           << "845x639";
        QTest::newRow("the world, a large window") << "world.geojson"
                                                   << "1280x800";
        QTest::newRow("the world, the largest window") << "world.geojson"
                                                       << "4000x4000";
        QTest::newRow("Antarctica, a large window") << "antarctica.geojson"
                                                    << "1280x800";
    }
    void worldFillsTheChartWidth()
    {
        QFETCH(QString, file);
        QFETCH(QString, size);
        const auto run = Open(file, {});
        const ChartedCoast charted = ChartedFileCoast(run->coast);
        const PixelBox area = Area(size);
        const ChartLayout chart = FitCoast(charted, area);
        const int width = area.right - area.left;
        QVERIFY2(DrawnWidth(chart) >= 0.9 * width,
                 qPrintable(QString("%1 of %2 pixels").arg(DrawnWidth(chart)).arg(width)));
        QVERIFY(!chart.scaleBar);
    }

    // No segment is drawn across the map where it crosses the seam, and a coast across 180 that
    // leaves room for the seam elsewhere is drawn whole there: its shore either side of 180 stands
    // together on the chart.
    void noLineAcrossTheMap_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("bbox");
        QTest::addColumn<bool>("wholeAt180"); // else split at the map's seam
        QTest::addColumn<double>("longest");  // a segment's share of the drawn width, at most
        // An island alone, drawn large: a few of its segments are long, none across the chart.
        QTest::newRow("Taveuni, on its local plane") << "taveuni.geojson"
                                                     << "" << true << 0.25;
        QTest::newRow("the Pacific, across 180") << "world.geojson"
                                                 << "120,-60,-60,70" << true << 0.05;
        QTest::newRow("the world, split at 180 as GSHHG splits it") << "world.geojson"
                                                                    << "" << false << 0.05;
        QTest::newRow("a line round the pole, one segment across the seam") << "ring"
                                                                            << "" << false << 0.05;
    }
    void noLineAcrossTheMap()
    {
        QFETCH(QString, file);
        QFETCH(QString, bbox);
        QFETCH(bool, wholeAt180);
        QFETCH(double, longest);
        const auto run = Open(file == "ring" ? RingFile() : file, bbox);
        const ChartedCoast charted = ChartedFileCoast(run->coast);
        const ChartLayout chart = FitCoast(charted, Area("1280x800"));
        const int width = DrawnWidth(chart);
        for (std::size_t i = 0; i < chart.from.size(); ++i) {
            const double length =
                std::hypot(chart.to[i].x - chart.from[i].x, chart.to[i].y - chart.from[i].y);
            QVERIFY2(length <= longest * width,
                     qPrintable(QString("segment %1 from %2 to %3 is %4 pixels of %5")
                                    .arg(i)
                                    .arg(run->coast.segments[i].from.lon)
                                    .arg(run->coast.segments[i].to.lon)
                                    .arg(length)
                                    .arg(width)));
        }
        // The shore within 5 degrees east of 180 is drawn east of the shore within 5 degrees west
        // of it where the coast is whole there, and at the map's far west edge where the seam
        // runs along 180.
        double eastX = 0, westX = 0;
        int east = 0, west = 0;
        for (std::size_t i = 0; i < chart.points.size(); ++i) {
            const double lon = run->coast.segments[i].point.lon;
            if (std::fabs(lon) < 175)
                continue;
            (lon < 0 ? eastX : westX) += chart.points[i].x;
            (lon < 0 ? east : west) += 1;
        }
        QVERIFY2(east > 0 && west > 0, "the coast has shore on both sides of 180");
        QCOMPARE(eastX / east > westX / west, wholeAt180);
    }

    // A pixel of the world map, taken back to the Earth and charted again, lands on itself.
    void pixelToPlaneAndBack_data()
    {
        QTest::addColumn<QString>("size");
        QTest::newRow("the window as it opens") << "845x639";
        QTest::newRow("a large window") << "1280x800";
    }
    void pixelToPlaneAndBack()
    {
        QFETCH(QString, size);
        const auto run = Open("world.geojson", {});
        const ChartedCoast charted = ChartedFileCoast(run->coast);
        const ChartLayout chart = FitCoast(charted, Area(size));
        const ChartView &view = chart.view;
        const double middleX = (view.box.left + view.box.right - 1) / 2.0;
        const double middleY = (view.box.top + view.box.bottom - 1) / 2.0;
        int onTheMap = 0;
        for (int y = view.box.top; y < view.box.bottom; y += 5)
            for (int x = view.box.left; x < view.box.right; x += 3) {
                const LocalXY plane{view.centre.x + (x - middleX) * view.metresPerPixel,
                                    view.centre.y - (y - middleY) * view.metresPerPixel};
                const LonLat earth = EqualEarthInverse(plane);
                if (!(std::fabs(earth.lat) < 90 && std::fabs(earth.lon) < 180))
                    continue; // outside the map's outline
                ++onTheMap;
                const LocalXY again =
                    OnWorldMap(charted.map.centralLongitude,
                               {charted.map.centralLongitude + earth.lon, earth.lat});
                const CoastPoint pixel = view.ToPixel(again);
                QVERIFY2(pixel.x == x && pixel.y == y,
                         qPrintable(QString("(%1, %2) came back at (%3, %4)")
                                        .arg(x)
                                        .arg(y)
                                        .arg(pixel.x)
                                        .arg(pixel.y)));
            }
        QVERIFY(onTheMap > 1000);
    }

    // A --view box on the world map: the largest view that shows it, its outline on the same map
    // as the coast.
    void viewBoxOnTheWorldMap_data()
    {
        QTest::addColumn<QString>("view");
        QTest::newRow("Europe") << "-12,35,30,60";
        QTest::newRow("the Indian Ocean, wider than tall") << "20,-50,120,30";
        QTest::newRow("Alaska, to the map's edge") << "-180,50,-130,72";
    }
    void viewBoxOnTheWorldMap()
    {
        QFETCH(QString, view);
        const auto run = Open("world.geojson", {});
        std::array<double, 4> box{};
        std::string error;
        QVERIFY2(ReadBoundingBox("--view", view.toStdString(), box, error), error.c_str());
        const ChartedCoast charted = ChartedFileCoast(run->coast);
        const PixelBox area = Area("1280x800");
        const ChartLayout chart = FileCoastLayOut(run->coast, box)(charted, area);
        const PixelBox coastBox = CoastBox(area);

        // The box's edges every tenth of a degree, on the coast's map, through the view.
        const auto &[west, south, east, north] = box;
        int left = coastBox.right, right = coastBox.left, top = coastBox.bottom,
            bottom = coastBox.top;
        std::vector<std::pair<double, double>> edges;
        for (double lon = west; lon <= east; lon += 0.1)
            edges.insert(edges.end(), {{lon, south}, {lon, north}});
        for (double lat = south; lat <= north; lat += 0.1)
            edges.insert(edges.end(), {{west, lat}, {east, lat}});
        for (const auto &[lon, lat] : edges) {
            const CoastPoint pixel = chart.view.ToPixel(EqualEarthForward(
                LongitudeStep(charted.map.centralLongitude, west) + (lon - west), lat));
            left = std::min(left, pixel.x);
            right = std::max(right, pixel.x);
            top = std::min(top, pixel.y);
            bottom = std::max(bottom, pixel.y);
        }
        const QString where = QString("box at x %1-%2, y %3-%4 of %5-%6, %7-%8")
                                  .arg(left)
                                  .arg(right)
                                  .arg(top)
                                  .arg(bottom)
                                  .arg(coastBox.left)
                                  .arg(coastBox.right)
                                  .arg(coastBox.top)
                                  .arg(coastBox.bottom);
        QVERIFY2(left >= coastBox.left && right < coastBox.right && top >= coastBox.top &&
                     bottom < coastBox.bottom,
                 qPrintable(where));
        const bool fillsAcross = left <= coastBox.left + 1 && right >= coastBox.right - 2;
        const bool fillsDown = top <= coastBox.top + 1 && bottom >= coastBox.bottom - 2;
        QVERIFY2(fillsAcross || fillsDown, qPrintable(where));
    }
};

QTEST_GUILESS_MAIN(WorldMapTest)
#include "WorldMapTest.moc"
