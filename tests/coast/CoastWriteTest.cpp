#include "CoastFile.h"
#include "CoastTestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

// Writing exported segments in each format and reading them back with GDAL itself.
class CoastWriteTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { GDALAllRegister(); }
    void writesEachFormat_data();
    void writesEachFormat();
    void kmlCarriesEachSegmentsColour();
    void metadataIsKept_data();
    void metadataIsKept();
    void shapefileIsWholeWithNothingBeside();
    void unknownExtensionIsRefused();
    void failedWriteLeavesNothing_data();
    void failedWriteLeavesNothing();
    void interruptedWriteLeavesNothing();
};

static CoastExport Segments(const QString &path)
{
    CoastExport data;
    data.path = path.toStdString();
    data.layer = "swell";
    data.metadata = {
        {"swell_direction", "225"}, {"height", "3.5"}, {"fetch_km", "50"}, {"spread_deg", "0"}};
    const std::uint32_t colours[] = {0x000000FF, 0x0000FF00, 0x00FF8000};
    for (int i = 0; i < 3; ++i) {
        ExportFeature f;
        f.from = {-122.5 + 0.01 * i, 37.5 - 0.01 * i};
        f.to = {-122.5 + 0.01 * (i + 1), 37.5 - 0.01 * (i + 1)};
        f.fields = {{"segment", std::int64_t(i)},
                    {"bearing", 225.125 + i},
                    {"level", std::int64_t(10 * i)},
                    {"colour", std::string(i == 0   ? "red"
                                           : i == 1 ? "green"
                                                    : "blue-ish")}};
        f.colour = colours[i];
        data.features.push_back(f);
    }
    return data;
}

struct DatasetClose
{
    void operator()(GDALDataset *d) const { GDALClose(GDALDataset::ToHandle(d)); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetClose>;

static Dataset Open(const QString &path)
{
    // GeoJSON hands its feature collection's own members on as native data when asked to.
    const char *const options[] = {"NATIVE_DATA=YES", nullptr};
    return Dataset(GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY,
                                     nullptr, path.endsWith(".geojson") ? options : nullptr));
}

static QStringList Files(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void CoastWriteTest::writesEachFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("GeoJSON") << "swell.geojson";
    QTest::newRow("GeoPackage") << "swell.gpkg";
    QTest::newRow("KML") << "swell.kml";
    QTest::newRow("Shapefile") << "swell.shp";
    QTest::newRow("extension in capitals") << "SWELL.GeoJSON";
}

void CoastWriteTest::writesEachFormat()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const CoastExport data = Segments(path);
    std::string error;
    QVERIFY2(WriteCoastFile(data, error), error.c_str());

    Dataset dataset = Open(path);
    QVERIFY(dataset);
    OGRLayer *layer = dataset->GetLayer(0);
    QVERIFY(layer);
    QCOMPARE(layer->GetFeatureCount(), GIntBig(3));
    int i = 0;
    for (auto &feature : *layer) {
        const ExportFeature &expected = data.features[std::size_t(i)];
        const OGRGeometry *geometry = feature->GetGeometryRef();
        QVERIFY(geometry);
        QCOMPARE(wkbFlatten(geometry->getGeometryType()), wkbLineString);
        const OGRLineString *line = geometry->toLineString();
        QCOMPARE(line->getNumPoints(), 2);
        QVERIFY(std::fabs(line->getX(0) - expected.from.lon) < 1e-9);
        QVERIFY(std::fabs(line->getY(0) - expected.from.lat) < 1e-9);
        QVERIFY(std::fabs(line->getX(1) - expected.to.lon) < 1e-9);
        QVERIFY(std::fabs(line->getY(1) - expected.to.lat) < 1e-9);
        QCOMPARE(feature->GetFieldAsInteger64("segment"), GIntBig(i));
        QCOMPARE(feature->GetFieldAsDouble("bearing"), 225.125 + i);
        QCOMPARE(feature->GetFieldAsInteger64("level"), GIntBig(10 * i));
        QCOMPARE(QString(feature->GetFieldAsString("colour")),
                 QString::fromStdString(std::get<std::string>(expected.fields[3].second)));
        ++i;
    }
    QCOMPARE(i, 3);
    // Nothing but the file (and a Shapefile's companions) is left in the folder.
    for (const QString &file : Files(dir.path()))
        QVERIFY2(!file.startsWith('.'), qPrintable(file));
}

void CoastWriteTest::kmlCarriesEachSegmentsColour()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("colours.kml");
    std::string error;
    QVERIFY2(WriteCoastFile(Segments(path), error), error.c_str());
    Dataset dataset = Open(path);
    QVERIFY(dataset);
    const char *expected[] = {"#ff0000", "#00ff00", "#0080ff"};
    int i = 0;
    for (auto &feature : *dataset->GetLayer(0)) {
        const QString style = QString(feature->GetStyleString()).toLower();
        QVERIFY2(style.startsWith("pen(") && style.contains(expected[i]), qPrintable(style));
        ++i;
    }
    QCOMPARE(i, 3);
    // KML writes colours alpha, blue, green, red.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray kml = file.readAll().toLower();
    QVERIFY(kml.contains("<color>ff0000ff</color>"));
    QVERIFY(kml.contains("<color>ff00ff00</color>"));
    QVERIFY(kml.contains("<color>ffff8000</color>"));
}

void CoastWriteTest::metadataIsKept_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("GeoJSON, in the collection's own members") << "meta.geojson";
    QTest::newRow("GeoPackage, as layer metadata") << "meta.gpkg";
    QTest::newRow("KML, in the description") << "meta.kml";
}

void CoastWriteTest::metadataIsKept()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const CoastExport data = Segments(path);
    std::string error;
    QVERIFY2(WriteCoastFile(data, error), error.c_str());
    Dataset dataset = Open(path);
    QVERIFY(dataset);
    OGRLayer *layer = dataset->GetLayer(0);
    if (name.endsWith(".gpkg")) {
        for (const auto &[key, value] : data.metadata)
            QCOMPARE(QString(layer->GetMetadataItem(key.c_str())), QString::fromStdString(value));
        return;
    }
    QString text;
    if (name.endsWith(".geojson")) {
        text = layer->GetMetadataItem("NATIVE_DATA", "NATIVE_DATA");
        for (const auto &[key, value] : data.metadata)
            QVERIFY2(
                text.contains(QString("\"%1\": \"%2\"")
                                  .arg(QString::fromStdString(key), QString::fromStdString(value))),
                qPrintable(text));
        return;
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    text = file.readAll();
    for (const auto &[key, value] : data.metadata)
        QVERIFY2(text.contains(QString::fromStdString(key + " = " + value)), qPrintable(text));
}

void CoastWriteTest::shapefileIsWholeWithNothingBeside()
{
    QTemporaryDir dir;
    // A stale index beside an old Shapefile of the same name would no longer match it.
    QFile stale(dir.filePath("coast.cpg"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("LATIN1");
    stale.close();
    std::string error;
    QVERIFY2(WriteCoastFile(Segments(dir.filePath("coast.shp")), error), error.c_str());
    const QStringList files = Files(dir.path());
    QVERIFY2(files.contains("coast.shp") && files.contains("coast.shx") &&
                 files.contains("coast.dbf") && files.contains("coast.prj"),
             qPrintable(files.join(' ')));
    for (const QString &file : files)
        QVERIFY2(file.startsWith("coast."), qPrintable(files.join(' ')));
    QFile cpg(dir.filePath("coast.cpg"));
    QVERIFY(!cpg.exists() || (cpg.open(QIODevice::ReadOnly) && cpg.readAll() != "LATIN1"));
}

void CoastWriteTest::unknownExtensionIsRefused()
{
    QTemporaryDir dir;
    std::string error;
    QVERIFY(!WriteCoastFile(Segments(dir.filePath("coast.csv")), error));
    QVERIFY2(QString::fromStdString(error).contains("unknown export format \".csv\""),
             error.c_str());
    QVERIFY(error.find('\n') == std::string::npos);
    QVERIFY(Files(dir.path()).isEmpty());
}

void CoastWriteTest::failedWriteLeavesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("duplicateField");
    QTest::newRow("folder that does not exist") << "missing/coast.geojson"
                                                << "cannot write" << false;
    QTest::newRow("output is a folder") << "taken.gpkg"
                                        << "is a directory" << false;
    QTest::newRow("GDAL refuses a second field of one name") << "coast.gpkg"
                                                             << "cannot write" << true;
}

void CoastWriteTest::failedWriteLeavesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QFETCH(bool, duplicateField);
    QTemporaryDir dir;
    if (name == "taken.gpkg")
        QVERIFY(QDir(dir.path()).mkdir(name));
    CoastExport data = Segments(dir.filePath(name));
    if (duplicateField)
        for (ExportFeature &f : data.features)
            f.fields.push_back({"segment", std::int64_t(1)});
    std::string error;
    bool ok = true;
    QString printed;
    {
        StderrCapture stderrText;
        ok = WriteCoastFile(data, error);
        printed = stderrText.text();
    }
    QVERIFY(!ok);
    const QString line = QString::fromStdString(error);
    QVERIFY2(line.startsWith(dir.filePath(name) + ": " + expected), qPrintable(line));
    QVERIFY(!line.contains('\n'));
    QVERIFY2(!line.contains(".swellchart-"), qPrintable(line));
    QVERIFY2(printed.isEmpty(), qPrintable(printed));
    QVERIFY2(Files(dir.path()).isEmpty(), qPrintable(Files(dir.path()).join(' ')));
}

void CoastWriteTest::interruptedWriteLeavesNothing()
{
    // A program writing a large export is stopped by SIGINT once its file appears; its handler
    // calls AbandonCoastWrite before exiting.
    QTemporaryDir dir;
    QProcess writer;
    writer.start(SWELL_INTERRUPTED_WRITER, {dir.filePath("big.gpkg"), "400000"});
    QVERIFY(writer.waitForStarted());
    QDeadlineTimer deadline(30000);
    while (Files(dir.path()).isEmpty() && writer.state() == QProcess::Running &&
           !deadline.hasExpired())
        QTest::qWait(5);
    QVERIFY2(!Files(dir.path()).isEmpty(), "the writer never began its file");
    if (writer.state() == QProcess::Running)
        ::kill(pid_t(writer.processId()), SIGINT);
    QVERIFY(writer.waitForFinished(30000));
    if (writer.exitCode() == 0)
        QSKIP("the write finished before the interrupt reached it");
    QCOMPARE(writer.exitCode(), 130);
    QVERIFY2(Files(dir.path()).isEmpty(), qPrintable(Files(dir.path()).join(' ')));
}

QTEST_GUILESS_MAIN(CoastWriteTest)
#include "CoastWriteTest.moc"
