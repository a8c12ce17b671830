#include "ChartFit.h"
#include "../support/PointToLine.h"
#include "CoastModel.h"

#include <QtTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

// The chart area left of the picture and above the shore-maximum label.
constexpr PixelBox ChartArea{8, 8, 276, 548};
constexpr int Margin = 12;

using Points = std::vector<LocalXY>;
using Segments = std::vector<std::pair<CoastPoint, CoastPoint>>;

} // namespace

Q_DECLARE_METATYPE(Points)

// Fitting a coast read from a file into the chart area: north up, equal metres per pixel both
// ways, inside the margins; the scale bar's round length; the compass hub clear of the coast.
class ChartFitTest : public QObject
{
    Q_OBJECT

  private slots:
    void fitKeepsEqualScaleAndMargins_data()
    {
        QTest::addColumn<Points>("points");
        QTest::addColumn<bool>("fillsAcross"); // the wider way touches the side margins
        QTest::newRow("wide coast, 40 km by 5 km")
            << Points{{-20000, -2500}, {20000, 2500}, {3000, 100}} << true;
        QTest::newRow("tall coast, 3 km by 60 km")
            << Points{{500, -30000}, {3500, 30000}, {2000, 0}} << false;
        QTest::newRow("off-centre, 800 m by 1.5 km: narrower than the area")
            << Points{{100000, 200000}, {100800, 201500}} << true;
    }
    void fitKeepsEqualScaleAndMargins()
    {
        QFETCH(Points, points);
        QFETCH(bool, fillsAcross);
        const ChartView fit = FitNorthUp(points, ChartArea, Margin);

        int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
        for (const LocalXY &point : points) {
            const CoastPoint pixel = fit.ToPixel(point);
            minX = std::min(minX, pixel.x);
            maxX = std::max(maxX, pixel.x);
            minY = std::min(minY, pixel.y);
            maxY = std::max(maxY, pixel.y);
        }
        QVERIFY(minX >= ChartArea.left + Margin && maxX <= ChartArea.right - 1 - Margin);
        QVERIFY(minY >= ChartArea.top + Margin && maxY <= ChartArea.bottom - 1 - Margin);
        if (fillsAcross) {
            QVERIFY(minX <= ChartArea.left + Margin + 1);
            QVERIFY(maxX >= ChartArea.right - 2 - Margin);
        } else {
            QVERIFY(minY <= ChartArea.top + Margin + 1);
            QVERIFY(maxY >= ChartArea.bottom - 2 - Margin);
        }

        // A square of 100 pixels' metres is a square on the chart: north up, east right.
        const LocalXY corner = points.front();
        const double side = 100 * fit.metresPerPixel;
        const CoastPoint origin = fit.ToPixel(corner);
        const CoastPoint eastward = fit.ToPixel({corner.x + side, corner.y});
        const CoastPoint northward = fit.ToPixel({corner.x, corner.y + side});
        QCOMPARE(eastward.x - origin.x, 100);
        QCOMPARE(eastward.y, origin.y);
        QCOMPARE(origin.y - northward.y, 100);
        QCOMPARE(northward.x, origin.x);
    }

    void onePointSitsInTheMiddle()
    {
        const ChartView fit = FitNorthUp(Points{{5000, -7000}}, ChartArea, Margin);
        QCOMPARE(fit.metresPerPixel, 1.0);
        const CoastPoint pixel = fit.ToPixel({5000, -7000});
        QCOMPARE(pixel.x, (ChartArea.left + ChartArea.right - 1 + 1) / 2);
        QCOMPARE(pixel.y, (ChartArea.top + ChartArea.bottom - 1 + 1) / 2);
    }

    // A plane that is the chart's own pixels, y turned up, lands on those pixels whatever box
    // the view is of, an odd or even number of pixels across.
    void ownPixelsLandOnThemselves_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::newRow("the window's chart area") << QRect(0, 0, 280, 528);
        QTest::newRow("odd sizes, off the origin") << QRect(8, 3, 271, 545);
        QTest::newRow("left of and above the client area") << QRect(-50, -20, 101, 40);
    }
    void ownPixelsLandOnThemselves()
    {
        QFETCH(QRect, box);
        const ChartView view =
            OwnPixels({box.left(), box.top(), box.left() + box.width(), box.top() + box.height()});
        for (const CoastPoint pixel : {CoastPoint{0, 0}, CoastPoint{60, 20}, CoastPoint{285, 595},
                                       CoastPoint{-7, 1203}, CoastPoint{4001, -3}})
            QCOMPARE(view.ToPixel({double(pixel.x), -double(pixel.y)}), pixel);
    }

    // A point far beyond any window, as a view close in on a long coast puts its far end, is
    // held a few million pixels off, on its own side, where the canvas still draws to.
    void farPointsAreHeldOffTheChart()
    {
        const ChartView view{{0, 0}, 0.001, ChartArea};
        const CoastPoint east = view.ToPixel({1e9, 0});
        const CoastPoint south = view.ToPixel({0, -1e12});
        QVERIFY(east.x > 1000000 && east.x <= 1 << 22);
        QCOMPARE(east.y, view.ToPixel({0, 0}).y);
        QVERIFY(south.y > 1000000 && south.y <= 1 << 22);
        QVERIFY(view.ToPixel({-1e300, 0}).x >= -(1 << 22));
    }

    void scaleBar_data()
    {
        QTest::addColumn<double>("metresPerPixel");
        QTest::addColumn<int>("maxPixels");
        QTest::addColumn<double>("metres");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("label");
        QTest::newRow("a kilometre exactly") << 10.0 << 100 << 1000.0 << 100 << "1 km";
        QTest::newRow("2 km") << 37.0 << 100 << 2000.0 << 54 << "2 km";
        QTest::newRow("5 km") << 60.0 << 100 << 5000.0 << 83 << "5 km";
        QTest::newRow("200 m") << 3.0 << 100 << 200.0 << 67 << "200 m";
        QTest::newRow("50 m") << 0.5 << 100 << 50.0 << 100 << "50 m";
        QTest::newRow("100 km") << 1500.0 << 80 << 100000.0 << 67 << "100 km";
    }
    void scaleBar()
    {
        QFETCH(double, metresPerPixel);
        QFETCH(int, maxPixels);
        QFETCH(double, metres);
        QFETCH(int, pixels);
        QFETCH(QString, label);
        const ScaleBar bar = ChooseScaleBar(metresPerPixel, maxPixels);
        QCOMPARE(bar.metres, metres);
        QCOMPARE(bar.pixels, pixels);
        QCOMPARE(QString::fromStdString(bar.label), label);
    }

    void hubStaysAtItsPlaceOnTheBuiltInCoast()
    {
        InitCoastModel();
        Segments segments;
        for (int i = 0; i < SegmentCount; ++i)
            segments.push_back({{BeachPoints[i].x, BeachPoints[i].y + ChartOffsetY},
                                {BeachPoints[i + 1].x, BeachPoints[i + 1].y + ChartOffsetY}});
        const auto hub = PlaceHub(segments, ChartArea, {90, 260}, 56);
        QVERIFY(hub);
        QCOMPARE(*hub, (CoastPoint{90, 260}));
    }

    void hubMovesClearOfACoastThroughItsPlace()
    {
        // A coast running north-south straight through (90, 260).
        const Segments segments{{{90, 20}, {92, 300}}, {{92, 300}, {95, 540}}};
        const int radius = 56;
        const auto hub = PlaceHub(segments, ChartArea, {90, 260}, radius);
        QVERIFY(hub);
        QVERIFY(*hub != (CoastPoint{90, 260}));
        for (const auto &[from, to] : segments)
            QVERIFY(SquaredDistance(hub->x, hub->y, from, to) > double(radius) * radius);
        QVERIFY(hub->x - radius >= ChartArea.left && hub->x + radius < ChartArea.right);
        QVERIFY(hub->y - radius >= ChartArea.top && hub->y + radius < ChartArea.bottom);
        // The nearest clear place: just east of the line, at about the same height.
        QVERIFY2(std::abs(hub->y - 260) <= 8, qPrintable(QString::number(hub->y)));
    }

    void noPlaceForTheHubOnACrowdedChart()
    {
        Segments segments;
        for (int x = ChartArea.left; x < ChartArea.right; x += 40)
            segments.push_back({{x, ChartArea.top}, {x, ChartArea.bottom - 1}});
        QVERIFY(!PlaceHub(segments, ChartArea, {90, 260}, 56));
    }
};

QTEST_GUILESS_MAIN(ChartFitTest)
#include "ChartFitTest.moc"
