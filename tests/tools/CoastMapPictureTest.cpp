#include "CoastMapPicture.h"
#include "../support/QuietShore.h"
#include "ClimateFile.h"
#include "CoastExposure.h"
#include "CoastFetch.h"
#include "ExposureLegend.h"
#include "HeightColour.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <sstream>

// The pictures exposure and fetch draw of a real coast: their size, and the colour a beach takes
// for its share.
class CoastMapPictureTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void pictureOfTheSizeAsked_data();
    void pictureOfTheSizeAsked();
    void beachInTheColourOfItsShare_data();
    void beachInTheColourOfItsShare();
    void exposureMapCarriesItsKey_data();
    void exposureMapCarriesItsKey();

  private:
    CoastRun run;
    CoastExposure exposure;
    QTemporaryDir dir;
};

namespace {

QRgb Pixel(ColourValue colour)
{
    return qRgb(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

CoastMap SharesOf(const CoastExposure &exposure)
{
    CoastMap map;
    for (const SegmentExposure &segment : exposure.segments)
        map.shares.push_back(segment.shareAbove);
    return map;
}

// One ray a segment toward the south, as long as the fetch there, its share of 10 km.
CoastMap RaysOf(const CoastRun &run)
{
    CoastMap map;
    for (std::size_t i = 0; i < run.coast.size(); ++i) {
        const double metres = FetchToward(run, i, 180);
        const LonLat from = run.coast.segments[i].point;
        map.rays.push_back({i, {from.lon, from.lat - metres / 111000}, metres / 10000});
    }
    return map;
}

// The rows of the picture's foot that hold the exposure key's ramp whole: a run of columns in the
// ramp's colours from a share of 0 to 1, of the full or the narrow ramp.
int RampRows(const QImage &image, int columns)
{
    int rows = 0;
    for (int y = image.height() - ScaleBarStrip; y < image.height(); ++y)
        for (int x = 0; x + columns <= image.width(); ++x) {
            int column = 0;
            while (column < columns && image.pixel(x + column, y) ==
                                           Pixel(RatioColour(1.0, double(column) / (columns - 1))))
                ++column;
            if (column == columns) {
                ++rows;
                break;
            }
        }
    return rows;
}

} // namespace

void CoastMapPictureTest::initTestCase()
{
    CoastOptions options;
    options.read.path = SWELL_TEST_DATA "/coasts/monterey-bay.geojson";
    options.shelter.fetchKm = 10;
    std::string error;
    std::ostringstream skipped;
    QVERIFY2(OpenCoastRun(options, run, error, skipped), error.c_str());
    WaveClimate climate;
    QVERIFY2(ReadClimateFile(SWELL_TEST_DATA "/climate/table.csv", climate, error), error.c_str());
    exposure = ExposureOf(run, climate, 0.2);
}

void CoastMapPictureTest::pictureOfTheSizeAsked_data()
{
    QTest::addColumn<bool>("rays");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("name");

    QTest::newRow("exposure, wide") << false << 640 << 360 << "map.png";
    QTest::newRow("exposure, tall, jpeg") << false << 300 << 700 << "map.jpg";
    QTest::newRow("rays") << true << 500 << 500 << "rays.png";
    QTest::newRow("rays, smallest") << true << 100 << 100 << "rays.jpeg";
}

void CoastMapPictureTest::pictureOfTheSizeAsked()
{
    QFETCH(bool, rays);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, name);

    const std::string path = dir.filePath(name).toStdString();
    QVERIFY(NamesPicture(path));
    std::string error;
    QVERIFY2(SaveCoastMap(run.coast, rays ? RaysOf(run) : SharesOf(exposure), width, height, {},
                          path, error),
             error.c_str());
    const QImage image(QString::fromStdString(path));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(width, height));
    // The coast is drawn over the navy of the window, which the corner shows.
    int drawn = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            drawn += image.pixel(x, y) != image.pixel(0, 0);
    QVERIFY2(drawn > width, qPrintable(QString::number(drawn)));
}

void CoastMapPictureTest::beachInTheColourOfItsShare_data()
{
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");

    QTest::newRow("never works (black)") << 0.0 << 0.0;
    QTest::newRow("works some of the time") << 0.3 << 0.6;
    QTest::newRow("works nearly always") << 0.9 << 0.99;
}

void CoastMapPictureTest::beachInTheColourOfItsShare()
{
    QFETCH(double, lowest);
    QFETCH(double, highest);

    const std::string path = dir.filePath("beaches.png").toStdString();
    std::vector<CoastPoint> points;
    std::string error;
    QVERIFY2(SaveCoastMap(run.coast, SharesOf(exposure), 1600, 1200, {}, path, error, &points),
             error.c_str());
    QCOMPARE(points.size(), run.coast.size());
    const QImage image(QString::fromStdString(path));

    // A beach with a share in the range where every segment whose point lies near has its
    // colour, so that no other segment's line can give its point another one.
    const auto colourOf = [this](std::size_t i) {
        return RatioColour(1.0, exposure.segments[i].shareAbove);
    };
    const auto alone = [&](std::size_t i) {
        for (std::size_t j = 0; j < points.size(); ++j)
            if (std::abs(points[j].x - points[i].x) + std::abs(points[j].y - points[i].y) < 40 &&
                colourOf(j) != colourOf(i))
                return false;
        return true;
    };
    int checked = 0;
    for (std::size_t i = 0; i < run.coast.size(); ++i) {
        const double share = exposure.segments[i].shareAbove;
        if (share < lowest || share > highest || !alone(i))
            continue;
        QVERIFY2(ShowsAtItsPoint(image.pixelColor(points[i].x, points[i].y),
                                 QColor::fromRgb(Pixel(colourOf(i))), share > 0),
                 qPrintable(QString::number(i)));
        ++checked;
    }
    QVERIFY2(checked >= 2, qPrintable(QString::number(checked)));
}

void CoastMapPictureTest::exposureMapCarriesItsKey_data()
{
    QTest::addColumn<bool>("key");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::newRow("exposure, wide") << true << 640 << FullRampColumns;
    QTest::newRow("exposure, narrow") << true << 180 << NarrowRampColumns;
    QTest::newRow("no key asked") << false << 640 << FullRampColumns;
}

// An exposure map has the window's key at its foot, its ramp whole and RampHeight rows tall; a
// map without a key, as fetch draws it, has none.
void CoastMapPictureTest::exposureMapCarriesItsKey()
{
    QFETCH(bool, key);
    QFETCH(int, width);
    QFETCH(int, columns);
    CoastMap map = SharesOf(exposure);
    if (key)
        map.key = ExposureKey{"0.2", ""};
    const std::string path = dir.filePath("keyed.png").toStdString();
    std::string error;
    QVERIFY2(SaveCoastMap(run.coast, map, width, 480, {}, path, error), error.c_str());
    const QImage image(QString::fromStdString(path));
    QCOMPARE(RampRows(image, columns), key ? RampHeight : 0);
}

QTEST_MAIN(CoastMapPictureTest)
#include "CoastMapPictureTest.moc"
