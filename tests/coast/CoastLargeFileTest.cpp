#include "CoastFile.h"

#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

// Coasts of one huge feature, written at run time into a temporary folder: GDAL reads what the
// reader's vertex limit allows, and past that limit the reader refuses in one line.
class CoastLargeFileTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void polygonPastGdalsDefaultObjectSizeReads();
    void objectSizeTheUserSetIsKept();
    void featureOverTheVertexLimitIsRefusedInOneLine();

  private:
    QString spaceFor(const char *name, qint64 bytes);
    QTemporaryDir dir;
};

namespace {

// The vertex limit in coast/gdal/CoastReader.cpp.
constexpr std::size_t vertexLimit = 10'000'000;

void Append(std::string &text, double value)
{
    char digits[32];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 7);
    text.append(digits, end.ptr);
}

// One polygon round a circle of radius 5 degrees about (10, 0), with `vertices` distinct points,
// as a GeoJSON feature collection written in one go.
bool WriteCirclePolygon(const QString &path, std::size_t vertices)
{
    std::string text = R"({"type":"FeatureCollection","features":[{"type":"Feature",)"
                       R"("properties":{},"geometry":{"type":"Polygon","coordinates":[[)";
    text.reserve(text.size() + (vertices + 1) * 24 + 16);
    for (std::size_t i = 0; i <= vertices; ++i) {
        const double a = 2 * M_PI * double(i % vertices) / double(vertices);
        text += i ? ",[" : "[";
        Append(text, 10 + 5 * std::cos(a));
        text += ',';
        Append(text, 5 * std::sin(a));
        text += ']';
    }
    text += "]]}}]}\n";
    FILE *file = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

// One line of `vertices` distinct points in a Shapefile: 16 bytes a vertex, far fewer than
// GeoJSON, so a coast past the vertex limit is quick to write and to read.
bool WriteShapefileLine(const QString &path, std::size_t vertices)
{
    GDALAllRegister();
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    if (!driver)
        return false;
    std::unique_ptr<GDALDataset> dataset(
        driver->Create(path.toLocal8Bit().constData(), 0, 0, 0, GDT_Unknown, nullptr));
    OGRLayer *layer =
        dataset ? dataset->CreateLayer("shore", nullptr, wkbLineString, nullptr) : nullptr;
    if (!layer)
        return false;
    std::vector<double> x(vertices), y(vertices);
    for (std::size_t i = 0; i < vertices; ++i) {
        x[i] = double(i % 10'000) * 1e-4;
        y[i] = double(i / 10'000) * 1e-4 + double(i % 10'000) * 1e-9;
    }
    OGRLineString line;
    line.setPoints(int(vertices), x.data(), y.data());
    OGRFeature feature(layer->GetLayerDefn());
    feature.SetGeometry(&line);
    return layer->CreateFeature(&feature) == OGRERR_NONE;
}

bool Read(const QString &path, CoastGeometry &coast, std::string &error)
{
    CoastReadOptions options;
    options.path = path.toStdString();
    return ReadCoastFile(options, coast, error);
}

} // namespace

void CoastLargeFileTest::initTestCase()
{
    QVERIFY(dir.isValid());
    // The bound must be the reader's own, not one left in this environment.
    qunsetenv("OGR_GEOJSON_MAX_OBJ_SIZE");
}

// The path of a new file in the temporary folder, or empty when the disk lacks room for it.
QString CoastLargeFileTest::spaceFor(const char *name, qint64 bytes)
{
    const qint64 free = QStorageInfo(dir.path()).bytesAvailable();
    return free > 2 * bytes ? dir.filePath(name) : QString();
}

void CoastLargeFileTest::polygonPastGdalsDefaultObjectSizeReads()
{
    // GDAL counts some 176 bytes of parse a vertex against its default bound of 200 MB, so it
    // refuses this one object, about 34 MB of text, unless the reader raises the bound.
    constexpr std::size_t vertices = 1'400'000;
    const QString path = spaceFor("circle.geojson", 40'000'000);
    if (path.isEmpty())
        QSKIP("no room on the disk for a 34 MB GeoJSON file");
    QVERIFY(WriteCirclePolygon(path, vertices));
    CoastGeometry coast;
    std::string error;
    QVERIFY2(Read(path, coast, error), error.c_str());
    QCOMPARE(coast.chains.size(), std::size_t(1));
    QVERIFY(coast.chains[0].closed);
    // A closed ring of n distinct points: n + 1 points, n segments.
    QCOMPARE(coast.chains[0].points.size(), vertices + 1);
    QVERIFY(std::remove(path.toLocal8Bit().constData()) == 0);
}

void CoastLargeFileTest::objectSizeTheUserSetIsKept()
{
    // 10000 vertices count well past one megabyte of parse.
    const QString path = spaceFor("small.geojson", 1'000'000);
    if (path.isEmpty())
        QSKIP("no room on the disk for a small GeoJSON file");
    QVERIFY(WriteCirclePolygon(path, 10'000));
    qputenv("OGR_GEOJSON_MAX_OBJ_SIZE", "1");
    CoastGeometry coast;
    std::string error;
    const bool read = Read(path, coast, error);
    qunsetenv("OGR_GEOJSON_MAX_OBJ_SIZE");
    QVERIFY(!read);
    QVERIFY2(error.find(path.toStdString() + ": ") == 0, error.c_str());
    QVERIFY2(error.find("OGR_GEOJSON_MAX_OBJ_SIZE=1 ") != std::string::npos, error.c_str());
    QVERIFY(error.find('\n') == std::string::npos);
    // Without it the same file reads.
    QVERIFY2(Read(path, coast, error), error.c_str());
    QCOMPARE(coast.chains[0].points.size(), std::size_t(10'001));
}

void CoastLargeFileTest::featureOverTheVertexLimitIsRefusedInOneLine()
{
    const QString path = spaceFor("shore.shp", qint64(vertexLimit) * 16 + 1'000'000);
    if (path.isEmpty())
        QSKIP("no room on the disk for a 160 MB Shapefile");
    QVERIFY(WriteShapefileLine(path, vertexLimit + 1));
    CoastGeometry coast;
    std::string error;
    QVERIFY(!Read(path, coast, error));
    QCOMPARE(QString::fromStdString(error),
             path + ": more than 10000000 vertices, too large a coast to read");
    QVERIFY(coast.chains.empty());
}

QTEST_GUILESS_MAIN(CoastLargeFileTest)
#include "CoastLargeFileTest.moc"
