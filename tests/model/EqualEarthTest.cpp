// The world map's projection: Equal Earth on the authalic sphere, against PROJ's own
// (`+proj=eqearth +R=6371007.1809`, through GDAL 3.6's gdaltransform), and back again.
#include "EqualEarth.h"
#include "MapPlane.h"

#include <QtTest>

#include <cmath>

class EqualEarthTest : public QObject
{
    Q_OBJECT

  private slots:
    void matchesProj_data()
    {
        QTest::addColumn<double>("centralLongitude");
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("x"); // metres, as PROJ gives them
        QTest::addColumn<double>("y");
        QTest::newRow("the origin") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("the equator's east end") << 0.0 << 180.0 << 0.0 << 17243959.0621669 << 0.0;
        QTest::newRow("the equator's west end") << 0.0 << -180.0 << 0.0 << -17243959.0621669 << 0.0;
        QTest::newRow("the North Pole") << 0.0 << 0.0 << 90.0 << 0.0 << 8392927.59844212;
        QTest::newRow("mid-latitude")
            << 0.0 << 30.0 << 45.0 << 2463147.11419476 << 5480538.42309413;
        QTest::newRow("Southern Ocean")
            << 0.0 << -120.0 << -60.0 << -8660577.64013666 << -6933572.43798386;
        QTest::newRow("Fiji, beside the seam")
            << 0.0 << 179.9 << -16.5 << 16894315.2173082 << -2114094.27756683;
        QTest::newRow("near the South Pole")
            << 0.0 << 10.0 << -89.0 << 567829.907118286 << -8391027.02857141;
        QTest::newRow("centred on 150 E, east of 180")
            << 150.0 << -170.0 << -20.0 << 3721104.20657248 << -2553660.33937642;
        QTest::newRow("centred on 150 E, west of it")
            << 150.0 << 100.0 << 60.0 << -3608574.01672361 << 6933572.43798386;
    }
    void matchesProj()
    {
        QFETCH(double, centralLongitude);
        QFETCH(double, lon);
        QFETCH(double, lat);
        QFETCH(double, x);
        QFETCH(double, y);
        const LocalXY onMap = OnWorldMap(centralLongitude, {lon, lat});
        // A millimetre on a map 34,000 km wide.
        QVERIFY2(std::fabs(onMap.x - x) < 1e-3 && std::fabs(onMap.y - y) < 1e-3,
                 qPrintable(QString("(%1, %2)").arg(onMap.x, 0, 'f', 4).arg(onMap.y, 0, 'f', 4)));
    }

    // Every point of the map goes back to the longitude and latitude it came from.
    void roundTrip_data()
    {
        QTest::addColumn<double>("lon"); // from the central meridian
        QTest::addColumn<double>("lat");
        for (const double lat : {-89.5, -60.0, -17.0, 0.0, 0.001, 33.3, 71.0, 89.9})
            for (const double lon : {-180.0, -97.5, 0.0, 12.25, 179.99})
                QTest::addRow("%g, %g", lon, lat) << lon << lat;
    }
    void roundTrip()
    {
        QFETCH(double, lon);
        QFETCH(double, lat);
        const LonLat back = EqualEarthInverse(EqualEarthForward(lon, lat));
        QVERIFY2(
            std::fabs(back.lon - lon) < 1e-9 && std::fabs(back.lat - lat) < 1e-9,
            qPrintable(
                QString("back at %1, %2").arg(back.lon, 0, 'g', 17).arg(back.lat, 0, 'g', 17)));
    }

    // Longitudes the short way round, as a segment across 180 degrees needs them.
    void longitudeStep_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("step");
        QTest::newRow("east") << 10.0 << 25.0 << 15.0;
        QTest::newRow("west") << 25.0 << 10.0 << -15.0;
        QTest::newRow("east across 180") << 179.5 << -179.5 << 1.0;
        QTest::newRow("west across 180") << -179.5 << 179.5 << -1.0;
        QTest::newRow("beyond 180 written") << 190.0 << -170.0 << 0.0;
    }
    void longitudeStep()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, step);
        QCOMPARE(LongitudeStep(from, to), step);
    }
};

QTEST_GUILESS_MAIN(EqualEarthTest)
#include "EqualEarthTest.moc"
