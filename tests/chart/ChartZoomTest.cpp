// Zooming and panning change the view alone: the plane point under the pointer stays under it,
// a drag moves the plane by the drag's length, and the scale keeps between the whole coast and
// about a metre a pixel; a plane point rounds to its pixel as std::lround rounds.
#include "ChartZoom.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <span>

namespace {

const PixelBox Box{0, 0, 800, 600};
// A coast about 40 km across, shown whole at 50 m a pixel.
const ChartView Whole{{1000, -2000}, 50, Box};
const ZoomLimits Limits{50, ClosestMetresPerPixel};

double PixelsApart(const ChartView &view, const LocalXY &point, double x, double y)
{
    const LocalXY back = ToPlane(view, x, y);
    return std::hypot(back.x - point.x, back.y - point.y) / view.metresPerPixel;
}

} // namespace

class ChartZoomTest : public QObject
{
    Q_OBJECT

  private slots:
    // Through a view of a metre a pixel centred on the box's middle, a plane x is its pixel
    // before rounding: halves, the doubles either side of them, negatives and the far clamp.
    void toPixelRoundsAsLround_data()
    {
        QTest::addColumn<double>("x");
        for (const double x :
             {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994, -0.49999999999999994,
              std::nextafter(0.5, 1.0), std::nextafter(-0.5, -1.0), 1234.4999999999998,
              -1234.5000000000002, 4194303.5, -4194303.5, 1e9, -1e9})
            QTest::addRow("%.17g", x) << x;
    }
    void toPixelRoundsAsLround()
    {
        QFETCH(double, x);
        // The box's middle is at 0 across and down, so a plane point's pixel is its x and -y.
        const ChartView view{{0, 0}, 1, PixelBox{-100, -100, 101, 101}};
        const auto expected = [](double pixel) {
            return std::int32_t(std::lround(std::clamp(pixel, -4194304.0, 4194304.0)));
        };
        QCOMPARE(view.ToPixel({x, 0}).x, expected(x));
        QCOMPARE(view.ToPixel({0, -x}).y, expected(x));
        // A coast's points placed all at once land on the same pixels.
        const LocalXY points[] = {{x, 0}, {0, -x}, {x, -x}};
        CoastPoint pixels[3];
        view.ToPixels(points, pixels);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(pixels[i], view.ToPixel(points[i]));
    }

    // A point that is no number, or infinitely far, is held at the farthest pixel, one at a time
    // or all at once.
    void pointsOffTheMapAreHeldFar()
    {
        const ChartView view{{0, 0}, 1, PixelBox{-100, -100, 101, 101}};
        constexpr double Far = 4194304, Nan = std::numeric_limits<double>::quiet_NaN(),
                         Infinite = std::numeric_limits<double>::infinity();
        const LocalXY points[] = {{Nan, Nan}, {Infinite, -Infinite}, {-Infinite, Infinite}};
        const CoastPoint expected[] = {
            {int(Far), int(Far)}, {int(Far), int(Far)}, {-int(Far), -int(Far)}};
        CoastPoint pixels[3];
        view.ToPixels(points, pixels);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(view.ToPixel(points[i]), expected[i]);
            QCOMPARE(pixels[i], expected[i]);
        }
    }

    // Many points at random scales and places round as std::lround rounds them.
    void toPixelRoundsAsLroundAnywhere()
    {
        std::mt19937_64 random(11);
        std::uniform_real_distribution<double> place(-3e6, 3e6), scale(0.01, 500);
        for (int i = 0; i < 200000; ++i) {
            const ChartView view{{place(random), place(random)}, scale(random), Box};
            const LocalXY point{place(random) / 100, place(random) / 100};
            const double x =
                (Box.left + Box.right - 1) / 2.0 + (point.x - view.centre.x) / view.metresPerPixel;
            const double y =
                (Box.top + Box.bottom - 1) / 2.0 - (point.y - view.centre.y) / view.metresPerPixel;
            const CoastPoint pixel = view.ToPixel(point);
            QCOMPARE(pixel.x, std::int32_t(std::lround(std::clamp(x, -4194304.0, 4194304.0))));
            QCOMPARE(pixel.y, std::int32_t(std::lround(std::clamp(y, -4194304.0, 4194304.0))));
            CoastPoint placed;
            view.ToPixels(std::span(&point, 1), std::span(&placed, 1));
            QCOMPARE(placed, pixel);
        }
    }

    void zoomKeepsThePointUnderIt_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("steps");
        QTest::newRow("middle, in") << QPointF(399.5, 299.5) << 1.25 << 20;
        QTest::newRow("top left corner, in") << QPointF(0, 0) << 1.25 << 20;
        QTest::newRow("off the middle, in by halves") << QPointF(613, 87) << 2.0 << 10;
        QTest::newRow("bottom right, pinch") << QPointF(799, 599) << 1.07 << 60;
    }
    void zoomKeepsThePointUnderIt()
    {
        QFETCH(QPointF, at);
        QFETCH(double, factor);
        QFETCH(int, steps);
        const LocalXY under = ToPlane(Whole, at.x(), at.y());
        ChartView view = Whole;
        for (int step = 0; step < steps; ++step) {
            view = ZoomAbout(view, at.x(), at.y(), factor, Limits);
            QVERIFY2(PixelsApart(view, under, at.x(), at.y()) < 1e-6,
                     qPrintable(QString::number(step)));
        }
        QVERIFY(view.metresPerPixel < Whole.metresPerPixel);
        for (int step = 0; step < steps; ++step)
            view = ZoomAbout(view, at.x(), at.y(), 1 / factor, Limits);
        QVERIFY(PixelsApart(view, under, at.x(), at.y()) < 1e-6);
        QCOMPARE(view.metresPerPixel, Whole.metresPerPixel);
    }

    // Past either limit the scale stops there, and the point under the pointer still stays.
    void zoomStopsAtItsLimits_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("scale");
        QTest::newRow("out past the whole coast") << 0.5 << 50.0;
        QTest::newRow("in past a metre a pixel") << 1000.0 << 1.0;
        QTest::newRow("in to the limit exactly") << 50.0 << 1.0;
        QTest::newRow("no factor") << 0.0 << 50.0;
    }
    void zoomStopsAtItsLimits()
    {
        QFETCH(double, factor);
        QFETCH(double, scale);
        const ChartView view = ZoomAbout(Whole, 100, 500, factor, Limits);
        QCOMPARE(view.metresPerPixel, scale);
        QVERIFY(PixelsApart(view, ToPlane(Whole, 100, 500), 100, 500) < 1e-6);
    }

    // What was under the drag's start is under its end.
    void panFollowsTheDrag_data()
    {
        QTest::addColumn<QPoint>("drag");
        QTest::newRow("right") << QPoint(120, 0);
        QTest::newRow("up and left") << QPoint(-33, -250);
        QTest::newRow("down") << QPoint(0, 1);
    }
    void panFollowsTheDrag()
    {
        QFETCH(QPoint, drag);
        const QPoint from(300, 200);
        const LocalXY grabbed = ToPlane(Whole, from.x(), from.y());
        const ChartView moved = PanBy(Whole, drag.x(), drag.y());
        const CoastPoint now = moved.ToPixel(grabbed);
        QCOMPARE(QPoint(now.x, now.y), from + drag);
        QCOMPARE(moved.metresPerPixel, Whole.metresPerPixel);
    }

    // A view in another box keeps its centre and scale: the centre's point stays at the middle.
    void inBoxKeepsCentreAndScale()
    {
        const PixelBox larger{0, 0, 1201, 901};
        const ChartView placed = InBox(Whole, larger);
        const CoastPoint middle = placed.ToPixel(Whole.centre);
        QCOMPARE(QPoint(middle.x, middle.y), QPoint(600, 450));
        QCOMPARE(placed.metresPerPixel, Whole.metresPerPixel);
    }
};

QTEST_MAIN(ChartZoomTest)
#include "ChartZoomTest.moc"
