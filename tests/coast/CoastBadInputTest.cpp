#include "CoastFile.h"
#include "CoastTestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Bad coast files and arguments: ReadCoastFile refuses each with one line naming the file (or
// the argument) and what is wrong, and GDAL prints nothing of its own.
class CoastBadInputTest : public QObject
{
    Q_OBJECT

  private slots:
    void refusedWithOneLine_data();
    void refusedWithOneLine();

  private:
    QTemporaryDir dir;
};

static QByteArray Line(const QByteArray &coordinates)
{
    return R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
           R"("geometry":{"type":"LineString","coordinates":)" +
           coordinates + "}}]}";
}

void CoastBadInputTest::refusedWithOneLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // "<missing>", "<directory>" or the file's bytes
    QTest::addColumn<QString>("layer");
    QTest::addColumn<QString>("bbox");
    QTest::addColumn<QString>("expected");

    const QByteArray shore = Line("[[0,0],[1,1],[2,1]]");
    QTest::newRow("missing file") << "nowhere.geojson" << QByteArray("<missing>") << ""
                                  << ""
                                  << "no such file";
    QTest::newRow("directory") << "folder.geojson" << QByteArray("<directory>") << ""
                               << ""
                               << "is a directory";
    QTest::newRow("empty file") << "empty.geojson" << QByteArray() << ""
                                << ""
                                << "is empty";
    QTest::newRow("words, not GIS data")
        << "notes.txt" << QByteArray("the surf was good today\n") << ""
        << ""
        << "not GIS data GDAL can read";
    QTest::newRow("binary, not GIS data")
        << "noise.bin" << QByteArray("\x7f\x01\xfe\x00\x13\x37\x42\x99", 8) << ""
        << ""
        << "not GIS data GDAL can read";
    QTest::newRow("broken GeoJSON")
        << "broken.geojson"
        << QByteArray(R"({"type":"FeatureCollection","features":[{"type":"Feature",)"
                      R"("geometry":{"type":"LineString","coordinates":[[0,0],[1,)")
        << ""
        << ""
        << "not GIS data GDAL can read";
    QTest::newRow("no features") << "nothing.geojson"
                                 << QByteArray(R"({"type":"FeatureCollection","features":[]})")
                                 << ""
                                 << ""
                                 << "holds no features";
    QTest::newRow("only points")
        << "towns.geojson"
        << QByteArray(R"({"type":"FeatureCollection","features":[{"type":"Feature",)"
                      R"("properties":{},"geometry":{"type":"Point","coordinates":[1,2]}}]})")
        << ""
        << ""
        << "no lines or polygons";
    QTest::newRow("a single vertex") << "one.geojson" << Line("[[0,0]]") << ""
                                     << ""
                                     << "single vertex";
    QTest::newRow("every vertex the same") << "same.geojson" << Line("[[3,4],[3,4],[3,4]]") << ""
                                           << ""
                                           << "every vertex";
    QTest::newRow("a ring of one point")
        << "ring.geojson"
        << QByteArray(R"({"type":"FeatureCollection","features":[{"type":"Feature",)"
                      R"("properties":{},"geometry":{"type":"Polygon","coordinates":)"
                      R"([[[1,1],[1,1],[1,1],[1,1]]]}}]})")
        << ""
        << ""
        << "every vertex";
    QTest::newRow("NaN coordinate") << "nan.geojson" << Line("[[0,0],[NaN,1]]") << ""
                                    << ""
                                    << "not a finite number";
    QTest::newRow("infinite coordinate") << "inf.geojson" << Line("[[0,0],[1e400,1]]") << ""
                                         << ""
                                         << "not a finite number";
    QTest::newRow("latitude 91") << "pole.geojson" << Line("[[0,89],[1,91]]") << ""
                                 << ""
                                 << "latitude beyond 90";
    QTest::newRow("metres without a coordinate system")
        << "utm.geojson" << Line("[[545000,4150000],[546000,4151000]]") << ""
        << ""
        << "latitude beyond 90";
    QTest::newRow("unknown coordinate system")
        << "crs.geojson"
        << QByteArray(R"({"type":"FeatureCollection","crs":{"type":"name","properties":)"
                      R"({"name":"EPSG:999999"}},"features":[{"type":"Feature","properties":{},)"
                      R"("geometry":{"type":"LineString","coordinates":[[0,0],[1,1]]}}]})")
        << ""
        << ""
        << "unknown coordinate system";
    QTest::newRow("layer that does not exist") << "shore.geojson" << shore << "harbour"
                                               << ""
                                               << "no layer named \"harbour\"";
    QTest::newRow("bbox that holds no coast") << "shore2.geojson" << shore << ""
                                              << "10,10,11,11"
                                              << "holds no coast";
    QTest::newRow("bbox upside down") << "shore3.geojson" << shore << ""
                                      << "0,2,3,1"
                                      << "south must lie below north";
    QTest::newRow("bbox of no width") << "shore4.geojson" << shore << ""
                                      << "1,0,1,2"
                                      << "west and east must differ";
    QTest::newRow("bbox beyond the pole") << "shore5.geojson" << shore << ""
                                          << "0,0,3,95"
                                          << "within 90 degrees";
    QTest::newRow("bbox not a number") << "shore6.geojson" << shore << ""
                                       << "0,nan,3,5"
                                       << "finite number";
}

void CoastBadInputTest::refusedWithOneLine()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, layer);
    QFETCH(QString, bbox);
    QFETCH(QString, expected);

    const QString path = dir.filePath(name);
    if (content == "<directory>") {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (content != "<missing>") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    CoastReadOptions options;
    options.path = path.toStdString();
    options.layer = layer.toStdString();
    if (!bbox.isEmpty()) {
        const QStringList box = bbox.split(',');
        options.bbox = std::array<double, 4>{box[0].toDouble(), box[1].toDouble(),
                                             box[2].toDouble(), box[3].toDouble()};
    }
    CoastGeometry coast;
    coast.chains.push_back({{{1, 2}, {3, 4}}, false, {}});
    std::string error;
    bool ok = true;
    QString printed;
    {
        StderrCapture stderrText;
        ok = ReadCoastFile(options, coast, error);
        printed = stderrText.text();
    }
    QVERIFY(!ok);
    const QString line = QString::fromStdString(error);
    qInfo("%s", qPrintable(line));
    QVERIFY2(line.contains(expected), qPrintable(line));
    QVERIFY2(!line.contains('\n'), qPrintable(line));
    QVERIFY2(line.contains(bbox.isEmpty() ? path : "--bbox " + bbox), qPrintable(line));
    QVERIFY2(printed.isEmpty(), qPrintable(printed));
    QVERIFY(coast.chains.empty());
}

QTEST_GUILESS_MAIN(CoastBadInputTest)
#include "CoastBadInputTest.moc"
