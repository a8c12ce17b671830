#include "CliProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// Bad coast files and arguments through the real swellchart-cli: each is refused with status 2,
// one line on stderr naming the file or the argument and what is wrong, nothing on stdout, and no
// file left behind.
class CoastBadInputProcessTest : public QObject
{
    Q_OBJECT

  private slots:
    void refusedWithOneLine_data();
    void refusedWithOneLine();
    void goodRunsWriteOnlyTheirOutput_data();
    void goodRunsWriteOnlyTheirOutput();
    void skippedFeaturesAreToldInOneLine();
    void landRoundThePoleMakesATableOfItsShore();
};

namespace {

QByteArray Line(const QByteArray &coordinates)
{
    return R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
           R"("geometry":{"type":"LineString","coordinates":)" +
           coordinates + "}}]}";
}

const QByteArray Shore = Line("[[0,0],[0.01,0.01],[0.02,0.01]]");
const QString Monterey = QStringLiteral(SWELL_TEST_DATA "/coasts/monterey-bay.geojson");

} // namespace

void CoastBadInputProcessTest::refusedWithOneLine_data()
{
    // The file "coast.*" is written with content in an empty folder ("<none>": no file, "<dir>":
    // a folder of that name); {coast} in the arguments stands for its path.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");     // what the line must name
    QTest::addColumn<QString>("complaint"); // and say about it

    const QStringList table{"table", "--coast", "{coast}"};
    QTest::newRow("missing file") << "coast.geojson" << QByteArray("<none>") << table
                                  << "coast.geojson"
                                  << "no such file";
    QTest::newRow("a directory") << "coast.geojson" << QByteArray("<dir>") << table
                                 << "coast.geojson"
                                 << "is a directory";
    QTest::newRow("empty file") << "coast.geojson" << QByteArray() << table << "coast.geojson"
                                << "is empty";
    QTest::newRow("not GIS data") << "coast.txt" << QByteArray("surf's up\n") << table
                                  << "coast.txt"
                                  << "not GIS data";
    QTest::newRow("broken GeoJSON")
        << "coast.geojson" << QByteArray(R"({"type":"FeatureCollection","features":[{"ty)") << table
        << "coast.geojson"
        << "";
    QTest::newRow("only points")
        << "coast.geojson"
        << QByteArray(R"({"type":"FeatureCollection","features":[{"type":"Feature",)"
                      R"("properties":{},"geometry":{"type":"Point","coordinates":[1,2]}}]})")
        << table << "coast.geojson"
        << "no lines or polygons";
    QTest::newRow("one vertex") << "coast.geojson" << Line("[[0,0]]") << table << "coast.geojson"
                                << "single vertex";
    QTest::newRow("every vertex the same")
        << "coast.geojson" << Line("[[3,4],[3,4],[3,4]]") << table << "coast.geojson"
        << "every vertex";
    QTest::newRow("NaN coordinate")
        << "coast.geojson" << Line("[[0,0],[NaN,1]]") << table << "coast.geojson"
        << "not a finite number";
    QTest::newRow("infinite coordinate")
        << "coast.geojson" << Line("[[0,0],[1e400,1]]") << table << "coast.geojson"
        << "not a finite number";
    QTest::newRow("latitude 91") << "coast.geojson" << Line("[[0,89],[1,91]]") << table
                                 << "coast.geojson"
                                 << "latitude beyond 90";
    QTest::newRow("unknown coordinate system")
        << "coast.geojson"
        << QByteArray(R"({"type":"FeatureCollection","crs":{"type":"name","properties":)"
                      R"({"name":"EPSG:999999"}},"features":[{"type":"Feature","properties":{},)"
                      R"("geometry":{"type":"LineString","coordinates":[[0,0],[1,1]]}}]})")
        << table << "coast.geojson"
        << "unknown coordinate system";
    QTest::newRow("layer that does not exist")
        << "coast.geojson" << Shore << (table + QStringList{"--layer", "harbour"})
        << "coast.geojson"
        << "no layer named";
    QTest::newRow("bbox malformed")
        << "coast.geojson" << Shore << (table + QStringList{"--bbox", "1,2,3"}) << "--bbox"
        << "is not W,S,E,N";
    QTest::newRow("bbox holding no coast")
        << "coast.geojson" << Shore << (table + QStringList{"--bbox", "10,10,11,11"}) << "--bbox"
        << "holds no coast";
    QTest::newRow("negative fetch")
        << "coast.geojson" << Shore << (table + QStringList{"--fetch", "-5"}) << "--fetch"
        << "is not in the range";
    QTest::newRow("spread below 0")
        << "coast.geojson" << Shore << (table + QStringList{"--spread", "-1"}) << "--spread"
        << "is not in the range";
    QTest::newRow("spread above 90")
        << "coast.geojson" << Shore << (table + QStringList{"--spread", "90.5"}) << "--spread"
        << "is not in the range";
    QTest::newRow("sea side up") << "coast.geojson" << Shore
                                 << (table + QStringList{"--sea-side", "up"}) << "--sea-side"
                                 << "neither left nor right";
    QTest::newRow("fetch without a coast") << "coast.geojson" << QByteArray("<none>")
                                           << QStringList{"table", "--fetch", "10"} << "--fetch"
                                           << "only with --coast";
    QTest::newRow("direction beyond 360")
        << "coast.geojson" << Shore << (table + QStringList{"--direction", "361"}) << "--direction"
        << "is not in the range";
    QTest::newRow("swell window without a coast")
        << "coast.geojson" << QByteArray("<none>") << QStringList{"swell-window"} << "--coast"
        << "give the coast file";
    QTest::newRow("sweep of a broken file to a picture")
        << "coast.geojson" << QByteArray("{")
        << QStringList{"sweep", "--coast", "{coast}", "--output", "{dir}/sweep.png"}
        << "coast.geojson"
        << "";
    QTest::newRow("export to an unwritable place")
        << "coast.geojson" << Shore
        << QStringList{"export", "--coast", "{coast}", "--output", "{dir}/no/such/out.geojson"}
        << "out.geojson"
        << "";
    QTest::newRow("export to an unknown extension")
        << "coast.geojson" << Shore
        << QStringList{"export", "--coast", "{coast}", "--output", "{dir}/out.xyz"} << "out.xyz"
        << "";
    const QString climate = QStringLiteral(SWELL_TEST_DATA "/climate/table.csv");
    QTest::newRow("fetch to an unknown extension")
        << "coast.geojson" << Shore
        << QStringList{"fetch", "--coast", "{coast}", "--output", "{dir}/rays.csv"} << "rays.csv"
        << "unknown output format \".csv\" (use .geojson, .gpkg, .kml or .shp for lines, .png, "
           ".jpg or .jpeg for a picture)";
    QTest::newRow("exposure to an unknown extension")
        << "coast.geojson" << Shore
        << QStringList{"exposure", "--coast",  "{coast}",      "--climate",
                       climate,    "--output", "{dir}/map.bmp"}
        << "map.bmp"
        << "unknown output format \".bmp\" (use .geojson, .gpkg, .kml or .shp for lines, .png, "
           ".jpg or .jpeg for a picture)";
    QTest::newRow("fetch picture size without a picture")
        << "coast.geojson" << Shore
        << QStringList{"fetch", "--coast", "{coast}", "--size", "400x300"} << "--size"
        << "only with an --output picture";
    QTest::newRow("exposure view into a GIS file")
        << "coast.geojson" << Shore
        << QStringList{"exposure", "--coast",       "{coast}",  "--climate",   climate,
                       "--view",   "0,0,0.02,0.02", "--output", "{dir}/x.gpkg"}
        << "--view"
        << "only with an --output picture";
    QTest::newRow("export without an output")
        << "coast.geojson" << Shore << QStringList{"export", "--coast", "{coast}"} << "--output"
        << "";
    QTest::newRow("render of a broken file")
        << "coast.geojson" << QByteArray("{")
        << QStringList{"render", "--coast", "{coast}", "--output", "{dir}/window.png"}
        << "coast.geojson"
        << "";
    // A coast file's slider runs round the whole compass: past it there is no direction.
    QTest::newRow("render with a direction past the compass")
        << "coast.geojson" << Shore
        << QStringList{"render", "--coast",  "{coast}",         "--direction",
                       "361",    "--output", "{dir}/window.png"}
        << "--direction"
        << "is not in the range";
    // The shore has two segments, 0 and 1.
    QTest::newRow("render pinning a segment the coast lacks")
        << "coast.geojson" << Shore
        << QStringList{"render", "--coast", "{coast}", "--pin", "2", "--output", "{dir}/window.png"}
        << "--pin"
        << "no segment 2";
    QTest::newRow("render pinning without a coast")
        << "coast.geojson" << QByteArray("<none>")
        << QStringList{"render", "--pin", "0", "--output", "{dir}/window.png"} << "--pin"
        << "only with --coast";
    QTest::newRow("render pinning a negative segment")
        << "coast.geojson" << Shore << QStringList{"render", "--coast",  "{coast}",         "--pin",
                                                   "-1",     "--output", "{dir}/window.png"}
        << "--pin"
        << "is not in the range";
    QTest::newRow("render with a climate but no coast")
        << "coast.csv" << QByteArray("<none>")
        << QStringList{"render", "--climate", climate, "--output", "{dir}/window.png"}
        << "--climate"
        << "only with --coast";
    QTest::newRow("render in the exposure view without a climate")
        << "coast.csv" << QByteArray("<none>")
        << QStringList{"render", "--coast", Monterey, "--exposure", "--output", "{dir}/window.png"}
        << "--exposure"
        << "only with --climate";
    QTest::newRow("render with a climate that is no climate")
        << "coast.csv" << QByteArray("direction,height\n270,1\n")
        << QStringList{"render",  "--coast",  Monterey,          "--climate",
                       "{coast}", "--output", "{dir}/window.png"}
        << "coast.csv"
        << "frequency";
    QTest::newRow("render with a missing climate")
        << "coast.txt" << QByteArray("<none>")
        << QStringList{"render",  "--coast",  Monterey,          "--climate",
                       "{coast}", "--output", "{dir}/window.png"}
        << "coast.txt"
        << "o such file";
}

void CoastBadInputProcessTest::refusedWithOneLine()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    QFETCH(QString, complaint);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);
    if (content == "<dir>") {
        QVERIFY(QDir(dir.path()).mkdir(fileName));
    } else if (content != "<none>") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    for (QString &argument : arguments)
        argument.replace(QLatin1String("{coast}"), path)
            .replace(QLatin1String("{dir}"), dir.path());
    const QStringList before = FolderContents(dir.path());

    const CliRun run = RunCli(arguments, dir.path());
    const QString err = QString::fromUtf8(run.err);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    QVERIFY2(err.endsWith('\n') && err.count('\n') == 1, qPrintable(err));
    QVERIFY2(err.contains(named), qPrintable(err));
    QVERIFY2(err.contains(complaint), qPrintable(err));
    QCOMPARE(FolderContents(dir.path()), before);
}

void CoastBadInputProcessTest::goodRunsWriteOnlyTheirOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine"); // of stdout, or the file written in the folder
    const QStringList coast{"--coast", Monterey};
    QTest::newRow("table") << (QStringList{"table", "--direction", "300", "--height", "20"} + coast)
                           << "segment,lon,lat,bearing,offset,height,level,colour,sheltered,x,y";
    QTest::newRow("table with spread and box")
        << (QStringList{"table", "--spread", "15", "--bbox", "-121.95,36.55,-121.8,36.66"} + coast)
        << "segment,lon,lat,bearing,offset,height,level,colour,sheltered,x,y";
    QTest::newRow("swell-window") << (QStringList{"swell-window", "--fetch", "20"} + coast)
                                  << "segment,lon,lat,bearing,open";
    QTest::newRow("sweep") << (QStringList{"sweep", "--height", "10"} + coast)
                           << "direction,max,s0,s1,s2,";
    QTest::newRow("sweep picture")
        << (QStringList{"sweep", "--output", "sweep.png"} + coast) << "sweep.png";
    QTest::newRow("fetch picture")
        << (QStringList{"fetch", "--step", "30", "--output", "rays.png"} + coast) << "rays.png";
    QTest::newRow("exposure picture")
        << (QStringList{"exposure", "--climate",
                        QStringLiteral(SWELL_TEST_DATA "/climate/table.csv"), "--output",
                        "map.jpg"} +
            coast)
        << "map.jpg";
    QTest::newRow("render of the exposure view")
        << (QStringList{"render", "--climate",
                        QStringLiteral(SWELL_TEST_DATA "/climate/historical-2015.txt"),
                        "--exposure", "--output", "window.png"} +
            coast)
        << "window.png";
    QTest::newRow("export GeoPackage")
        << (QStringList{"export", "--output", "out.gpkg"} + coast) << "out.gpkg";
    QTest::newRow("export KML") << (QStringList{"export", "--output", "out.kml"} + coast)
                                << "out.kml";
}

void CoastBadInputProcessTest::goodRunsWriteOnlyTheirOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);

    QTemporaryDir dir;
    const CliRun run = RunCli(arguments, dir.path());
    QCOMPARE(run.status, 0);
    // Not a terminal: no progress line, nothing at all on stderr.
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    if (firstLine.contains(','))
        QVERIFY2(run.out.startsWith(firstLine.endsWith(',') ? firstLine.toUtf8()
                                                            : firstLine.toUtf8() + '\n'),
                 run.out.left(200).constData());
    else
        QCOMPARE(FolderContents(dir.path()), QStringList{firstLine});
}

void CoastBadInputProcessTest::skippedFeaturesAreToldInOneLine()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("mixed.geojson"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
               R"("geometry":{"type":"Point","coordinates":[1,2]}},{"type":"Feature",)"
               R"("properties":{},"geometry":{"type":"LineString","coordinates":)"
               R"([[0,0],[0.01,0.01],[0.02,0.01]]}}]})");
    file.close();
    const CliRun run = RunCli({"table", "--coast", file.fileName()}, dir.path());
    QCOMPARE(run.status, 0);
    const QString err = QString::fromUtf8(run.err);
    QVERIFY2(err.count('\n') == 1 && err.contains("mixed.geojson") && err.contains("skipped 1"),
             qPrintable(err));
    QCOMPARE(run.out.count('\n'), 3); // the header and the line's two segments
}

void CoastBadInputProcessTest::landRoundThePoleMakesATableOfItsShore()
{
    // Antarctica as GSHHG draws it: 250 edges, 3 of them along the antimeridian and the pole.
    QTemporaryDir dir;
    const CliRun run =
        RunCli({"table", "--coast", QStringLiteral(SWELL_TEST_DATA "/coasts/antarctica.geojson")},
               dir.path());
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QList<QByteArray> rows = run.out.trimmed().split('\n');
    QCOMPARE(rows.size(), 1 + 247);
    QVERIFY(rows[0].startsWith("segment,lon,lat,bearing,"));
    int facingNorth = 0;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QList<QByteArray> cells = rows[i].split(',');
        // None along the antimeridian or on the pole.
        QVERIFY2(std::fabs(cells[1].toDouble()) != 180 && cells[2].toDouble() > -89,
                 rows[i].constData());
        facingNorth += std::cos(cells[3].toDouble() * M_PI / 180) > 0;
    }
    // The shore faces the Southern Ocean, bar a few inlets and the Peninsula's east side.
    QVERIFY2(facingNorth > 0.75 * 247, qPrintable(QString::number(facingNorth)));
}

QTEST_GUILESS_MAIN(CoastBadInputProcessTest)
#include "CoastBadInputProcessTest.moc"
