// Zooming and panning change the view alone: the plane point under the pointer stays under it,
// a drag moves the plane by the drag's length, and the scale keeps between the whole coast and
// about a metre a pixel.
#include "ChartZoom.h"

#include <QtTest>

#include <cmath>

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
