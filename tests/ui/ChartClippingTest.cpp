// Nothing of the map outside the chart: whatever the view (the whole coast, a box of the Earth as
// `render --view` shows it, wheel notches in, a drag), the window's size and what lies over the
// chart (a pinned beach), every pixel the chart has drawn outside its area is the background's:
// no land, water's edge, beach line, marker or overlay under the control column.
#include "ChartLayout.h"
#include "CoastChart.h"
#include "CoastWindowFixture.h"
#include "FormSurface.h"
#include "FormWindow.h"

#include <QWheelEvent>
#include <QtTest>

#include <array>

namespace {

using Box = std::array<double, 4>; // west, south, east, north

void TurnWheel(FormSurface *surface, QPoint at, int notches)
{
    const QPointF global = surface->mapToGlobal(QPointF(at));
    QWheelEvent event(at, global, QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface, &event);
}

void Drag(FormSurface *surface, QPoint from, QPoint to)
{
    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    QTest::mouseMove(surface, (from + to) / 2);
    QTest::mouseMove(surface, to);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
}

// The pixels outside the area that are not the window's background, and how many of the area's
// are: a chart that draws nothing at all would pass the first count.
struct Counts
{
    int outside = 0;
    int inside = 0;
};

Counts DrawnPixels(const QImage &chart, const PixelBox &area)
{
    Counts counts;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            if (chart.pixelColor(x, y) == Navy)
                continue;
            const bool in = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
            ++(in ? counts.inside : counts.outside);
        }
    return counts;
}

} // namespace

class ChartClippingTest : public QObject
{
    Q_OBJECT

  private slots:
    void nothingDrawnOutsideTheChart_data()
    {
        QTest::addColumn<QString>("coast");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<Box>("view"); // all 0: the whole coast
        QTest::addColumn<int>("notches");
        QTest::addColumn<QPoint>("drag"); // from the chart's middle; 0 0: none
        QTest::addColumn<int>("pin");     // -1: none

        const QSize opening(845, 639), large(1200, 900);
        const Box whole{};
        // Rottnest Island: land filled to the chart's edges once zoomed in.
        QTest::newRow("island whole")
            << "rottnest.geojson" << opening << whole << 0 << QPoint() << -1;
        QTest::newRow("island, a box inside it")
            << "rottnest.geojson" << large << Box{115.49, -32.01, 115.51, -31.99} << 0 << QPoint()
            << -1;
        QTest::newRow("island, a box across its shore")
            << "rottnest.geojson" << large << Box{115.44, -32.04, 115.50, -31.99} << 0 << QPoint()
            << -1;
        QTest::newRow("island, wheel in and dragged toward the controls")
            << "rottnest.geojson" << large << whole << 6 << QPoint(300, 40) << -1;
        QTest::newRow("island, a box, pinned and wheeled in")
            << "rottnest.geojson" << opening << Box{115.46, -32.03, 115.54, -31.98} << 2 << QPoint()
            << 10;
        // Across the antimeridian, land on both sides of it.
        QTest::newRow("Taveuni, a box across 180")
            << "taveuni.geojson" << large << Box{179.9, -16.95, -179.95, -16.75} << 0 << QPoint()
            << -1;
        QTest::newRow("Taveuni, wheel in")
            << "taveuni.geojson" << opening << whole << 4 << QPoint(-150, 60) << -1;
        // A coast of lines: the water's edge, beach line and markers alone.
        QTest::newRow("Monterey Bay, a box, wheel in")
            << "monterey-bay.geojson" << large << Box{-121.99, 36.57, -121.90, 36.64} << 3
            << QPoint(250, 0) << 186;
    }
    void nothingDrawnOutsideTheChart()
    {
        QFETCH(QString, coast);
        QFETCH(QSize, client);
        QFETCH(Box, view);
        QFETCH(int, notches);
        QFETCH(QPoint, drag);
        QFETCH(int, pin);

        auto form = ShownWithCoast(TestCoast(coast), 20);
        QVERIFY(form);
        form->Window()->resize(client);
        const PixelBox area = WindowChartArea(true, {client.width(), client.height()});
        QTRY_VERIFY(ShownChart != nullptr && ShownChart->area == area);
        if (view != Box{})
            QVERIFY(form->Map->ViewCoast(view));
        if (pin >= 0)
            QVERIFY(form->Map->PinBeach(std::size_t(pin)));
        const QPoint middle((area.left + area.right) / 2, (area.top + area.bottom) / 2);
        if (notches != 0)
            TurnWheel(form->Surface(), middle, notches);
        if (!drag.isNull())
            Drag(form->Surface(), middle, middle + drag);
        MoveSliderTo(form->TrackBarWindDirection, form->TrackBarWindDirection->Min);

        const Counts counts = DrawnPixels(ChartOverNavy(*form), area);
        QCOMPARE(counts.outside, 0);
        QVERIFY(counts.inside > 0);
    }
};

QTEST_MAIN(ChartClippingTest)
#include "ChartClippingTest.moc"
