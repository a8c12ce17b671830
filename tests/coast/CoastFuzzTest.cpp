#include "CoastFile.h"
#include "CoastTestFiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <random>

// Thousands of damaged copies of the real test coasts (bytes flipped, cut short, a run of bytes
// repeated): each is read or refused with one line, never a crash, a hang or a word from GDAL.
class CoastFuzzTest : public QObject
{
    Q_OBJECT

  private slots:
    void damagedCoastsAreReadOrRefused_data();
    void damagedCoastsAreReadOrRefused();
};

static QByteArray Slurp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

static void Spill(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

static QByteArray Damage(QByteArray bytes, std::mt19937 &random)
{
    if (bytes.isEmpty())
        return bytes;
    auto anywhere = [&] { return int(random() % std::uint32_t(bytes.size())); };
    switch (random() % 4) {
    case 0: // a few bytes flipped
        // One draw per statement, so every compiler makes the same copies from the seed.
        for (int i = 0, n = 1 + int(random() % 8); i < n; ++i) {
            const int at = anywhere();
            const int bit = int(random() % 8);
            bytes[at] = char(bytes[at] ^ char(1 << bit));
        }
        break;
    case 1: // cut short
        bytes.truncate(anywhere());
        break;
    case 2: // bytes set to anything
        for (int i = 0, n = 1 + int(random() % 32); i < n; ++i) {
            const int at = anywhere();
            bytes[at] = char(random());
        }
        break;
    default: { // a run repeated in place, as a broken copy would
        const int from = anywhere();
        const int length = int(random() % 256);
        bytes.insert(from, bytes.mid(from, length));
        break;
    }
    }
    return bytes;
}

void CoastFuzzTest::damagedCoastsAreReadOrRefused_data()
{
    QTest::addColumn<QString>("file");       // the test coast damaged
    QTest::addColumn<QStringList>("beside"); // files copied beside it undamaged
    QTest::addColumn<int>("copies");

    QTest::newRow("GeoJSON lines") << "half-moon-bay.geojson" << QStringList{} << 800;
    QTest::newRow("GeoJSON polygons") << "rottnest.geojson" << QStringList{} << 600;
    QTest::newRow("GeoJSON across 180") << "taveuni.geojson" << QStringList{} << 400;
    QTest::newRow("KML") << "jeffreys-bay.kml" << QStringList{} << 500;
    QTest::newRow("GeoPackage") << "half-moon-bay-utm.gpkg" << QStringList{} << 300;
    // Damaged Shapefile records become polygons of thousands of stray rings, which GEOS takes
    // seconds to repair under the sanitizers: fewer copies of those.
    QTest::newRow("Shapefile geometry")
        << "rottnest-utm.shp" << QStringList{".shx", ".dbf", ".prj"} << 40;
    QTest::newRow("Shapefile index")
        << "rottnest-utm.shx" << QStringList{".shp", ".dbf", ".prj"} << 150;
    QTest::newRow("Shapefile projection")
        << "rottnest-utm.prj" << QStringList{".shp", ".shx", ".dbf"} << 150;
}

void CoastFuzzTest::damagedCoastsAreReadOrRefused()
{
    QFETCH(QString, file);
    QFETCH(QStringList, beside);
    QFETCH(int, copies);

    QTemporaryDir dir;
    const QString original = QString::fromStdString(TestCoast(qPrintable(file)));
    const QString stem = file.section('.', 0, 0);
    const QString extension = "." + file.section('.', 1);
    for (const QString &other : beside)
        Spill(dir.filePath(stem + other), Slurp(QString(SWELL_TEST_COASTS) + "/" + stem + other));
    // The coast is read from the .shp even when another of its files is the damaged one.
    const QString read = dir.filePath(stem + (beside.isEmpty() ? extension : ".shp"));
    const QByteArray bytes = Slurp(original);
    std::mt19937 random(20261216u + std::uint32_t(copies) + std::uint32_t(bytes.size()));

    QElapsedTimer clock;
    clock.start();
    int readBack = 0, refused = 0;
    StderrCapture stderrText;
    for (int i = 0; i < copies; ++i) {
        Spill(dir.filePath(stem + extension), Damage(bytes, random));
        CoastReadOptions options;
        options.path = read.toStdString();
        if (i % 5 == 0)
            options.bbox = std::array<double, 4>{-180, -60, 180, 60};
        CoastGeometry coast;
        std::string error;
        if (ReadCoastFile(options, coast, error)) {
            ++readBack;
            QVERIFY(!coast.chains.empty());
            for (const CoastChain &chain : coast.chains) {
                QVERIFY(chain.points.size() >= 2);
                for (const LonLat &p : chain.points)
                    QVERIFY(std::isfinite(p.lon) && std::isfinite(p.lat) && std::fabs(p.lat) <= 90);
            }
        } else {
            ++refused;
            QVERIFY(!error.empty());
            QVERIFY2(error.find('\n') == std::string::npos, error.c_str());
        }
    }
    const QString printed = stderrText.text();
    QVERIFY2(printed.isEmpty(), qPrintable(printed.left(400)));
    qInfo("%d read, %d refused in %lld ms", readBack, refused, clock.elapsed());
}

QTEST_GUILESS_MAIN(CoastFuzzTest)
#include "CoastFuzzTest.moc"
