#include "BeachSwellWindow.h"
#include "CoastFixtures.h"
#include "CoastRun.h"

#include <QTest>

#include <cstring>
#include <string>

// One beach's swell window, worked out for that beach alone: every direction's shore height bit
// for bit the one the whole coast's evaluation gives it, shelter and spread included.
class BeachSwellWindowTest : public QObject
{
    Q_OBJECT

  private slots:
    void sameAsTheWholeCoast_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("fetchKm");
        QTest::addColumn<double>("spread");
        QTest::newRow("Half Moon Bay, shelter") << "half-moon-bay.geojson" << 50.0 << 0.0;
        QTest::newRow("Half Moon Bay, spread 20") << "half-moon-bay.geojson" << 50.0 << 20.0;
        QTest::newRow("Monterey, no shelter") << "monterey-bay.geojson" << 0.0 << 0.0;
    }
    void sameAsTheWholeCoast()
    {
        QFETCH(QString, file);
        QFETCH(double, fetchKm);
        QFETCH(double, spread);
        const CoastGeometry geometry =
            ReadGeoJsonLines(std::string(SWELL_TEST_DATA) + "/coasts/" + file.toStdString());
        CoastRun run;
        std::string error;
        QVERIFY2(PrepareCoastRun(geometry, ShelterSettings{fetchKm, spread, 1}, run, error),
                 error.c_str());
        const double height = 13.7;
        const std::size_t n = run.coast.size();
        std::vector<BeachWindow> windows;
        for (std::size_t segment = 0; segment < n; segment += n / 7)
            windows.push_back(SwellWindowOf(run.coast, *run.shelter, segment, height));

        int sheltered = 0;
        for (int direction = 0; direction < 360; ++direction) {
            run.Evaluate(direction, height);
            std::size_t k = 0;
            for (std::size_t segment = 0; segment < n; segment += n / 7, ++k) {
                const double expected = run.coast.shoreHeights[segment];
                const double got = windows[k].shoreHeights[std::size_t(direction)];
                QVERIFY2(std::memcmp(&expected, &got, sizeof got) == 0,
                         qPrintable(QString("segment %1 from %2: %3 against %4")
                                        .arg(segment)
                                        .arg(direction)
                                        .arg(got, 0, 'g', 17)
                                        .arg(expected, 0, 'g', 17)));
                QCOMPARE(windows[k].bearing, run.coast.beachBearings[segment]);
                sheltered += windows[k].Sheltered(direction) ? 1 : 0;
            }
        }
        // With shelter some faced directions are hidden; without, none is.
        QCOMPARE(sheltered > 0, fetchKm > 0);
    }
};

QTEST_GUILESS_MAIN(BeachSwellWindowTest)
#include "BeachSwellWindowTest.moc"
