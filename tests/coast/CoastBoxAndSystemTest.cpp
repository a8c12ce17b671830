#include "CoastFile.h"
#include "CoastSegments.h"
#include "CoastTestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// What the user says about a file when it does not say it: a box that crosses 180 degrees, and the
// coordinate system of a file that has lost it.
class CoastBoxAndSystemTest : public QObject
{
    Q_OBJECT

  private slots:
    void boxAcross180_data();
    void boxAcross180();
    void fileWithoutItsSystem_data();
    void fileWithoutItsSystem();

  private:
    QTemporaryDir dir;
};

namespace {

// The longitude brought into [west, west + 360), so a box across 180 compares as one interval.
double NearBox(double lon, double west)
{
    return west + std::fmod(std::fmod(lon - west, 360.0) + 360.0, 360.0);
}

bool InBox(LonLat p, const std::array<double, 4> &box, double slack = 0)
{
    const double west = box[0], width = std::fmod(box[2] - box[0] + 360.0, 360.0);
    const double lon = NearBox(p.lon, west);
    return lon >= west - slack && lon <= west + width + slack && p.lat >= box[1] - slack &&
           p.lat <= box[3] + slack;
}

} // namespace

void CoastBoxAndSystemTest::boxAcross180_data()
{
    QTest::addColumn<double>("west");
    QTest::addColumn<double>("east");

    // The middle of Taveuni, 179.95 E to 179.9 W: three ways to write the same box.
    QTest::newRow("west above east") << 179.95 << -179.9;
    QTest::newRow("east beyond 180") << 179.95 << 180.1;
    QTest::newRow("west beyond -180") << -180.05 << -179.9;
}

void CoastBoxAndSystemTest::boxAcross180()
{
    QFETCH(double, west);
    QFETCH(double, east);

    const std::array<double, 4> box{west, -17.1, east, -16.6};
    CoastReadOptions options;
    options.path = TestCoast("taveuni.geojson");
    options.bbox = box;
    CoastGeometry cut;
    std::string error;
    QVERIFY2(ReadCoastFile(options, cut, error), error.c_str());
    QVERIFY(!cut.chains.empty());

    // Each step's middle lies in the box, and the tile holds every step of the whole coast whose
    // middle does.
    std::size_t kept = 0;
    for (const CoastChain &chain : cut.chains)
        for (std::size_t i = 0; i + 1 < chain.points.size(); ++i) {
            const LonLat middle = MeasureSegment(chain.points[i], chain.points[i + 1]).point;
            QVERIFY2(InBox(middle, box), qPrintable(QString::number(middle.lon, 'g', 12)));
            ++kept;
        }
    CoastReadOptions wholeOptions;
    wholeOptions.path = options.path;
    CoastGeometry whole;
    QVERIFY2(ReadCoastFile(wholeOptions, whole, error), error.c_str());
    std::size_t inside = 0;
    for (const CoastChain &chain : whole.chains)
        for (std::size_t i = 0; i + 1 < chain.points.size(); ++i)
            inside += InBox(MeasureSegment(chain.points[i], chain.points[i + 1]).point, box);
    QVERIFY(inside > 20);
    QCOMPARE(kept, inside);

    bool shelterWest = false, shelterEast = false;
    for (const CoastChain &chain : cut.shelterOnly)
        for (const LonLat &p : chain.points) {
            const double lon = NearBox(p.lon, 0);
            shelterWest |= lon < 179.949;
            shelterEast |= lon > 180.101;
        }
    QVERIFY(shelterWest);
    QVERIFY(shelterEast);
}

void CoastBoxAndSystemTest::fileWithoutItsSystem_data()
{
    QTest::addColumn<QString>("crs");
    QTest::addColumn<QString>("errorHolds"); // empty: it reads

    QTest::newRow("no system said") << ""
                                    << "no coordinate system, and the coordinates are not "
                                       "degrees: add the .prj, or say the system with --crs";
    QTest::newRow("its system said") << "EPSG:32750"
                                     << "";
    QTest::newRow("a system PROJ does not know")
        << "EPSG:99999999"
        << "--crs 'EPSG:99999999': not a coordinate system";
    QTest::newRow("not a system at all") << "south-ish"
                                         << "--crs 'south-ish'";
}

void CoastBoxAndSystemTest::fileWithoutItsSystem()
{
    QFETCH(QString, crs);
    QFETCH(QString, errorHolds);

    // Rottnest in UTM zone 50 south, its .prj left behind.
    const QString base = dir.filePath("rottnest-no-prj");
    for (const char *extension : {".shp", ".shx", ".dbf"}) {
        QFile::remove(base + extension);
        QVERIFY(QFile::copy(QString::fromStdString(TestCoast("rottnest-utm")) + extension,
                            base + extension));
    }
    CoastReadOptions options;
    options.path = (base + ".shp").toStdString();
    options.crs = crs.toStdString();
    CoastGeometry coast;
    std::string error;
    const bool read = ReadCoastFile(options, coast, error);
    if (!errorHolds.isEmpty()) {
        QVERIFY(!read);
        QVERIFY2(QString::fromStdString(error).contains(errorHolds), error.c_str());
        QVERIFY(error.find('\n') == std::string::npos);
        return;
    }
    QVERIFY2(read, error.c_str());

    // The same coast as the file with its .prj.
    CoastReadOptions withPrj;
    withPrj.path = TestCoast("rottnest-utm.shp");
    CoastGeometry expected;
    QVERIFY2(ReadCoastFile(withPrj, expected, error), error.c_str());
    QCOMPARE(coast.chains.size(), expected.chains.size());
    for (std::size_t c = 0; c < coast.chains.size(); ++c) {
        QCOMPARE(coast.chains[c].points.size(), expected.chains[c].points.size());
        for (std::size_t i = 0; i < coast.chains[c].points.size(); ++i) {
            QCOMPARE(coast.chains[c].points[i].lon, expected.chains[c].points[i].lon);
            QCOMPARE(coast.chains[c].points[i].lat, expected.chains[c].points[i].lat);
        }
    }
}

QTEST_GUILESS_MAIN(CoastBoxAndSystemTest)
#include "CoastBoxAndSystemTest.moc"
