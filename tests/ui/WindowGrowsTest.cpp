// A window that grows with a coast read from a file: the picture and the controls as a column at
// the right, the chart taking the rest, fitted again about the same centre; the built-in coast
// keeps the layout as it is drawn. Maximising is left to the real window's test: the offscreen
// platform gives a maximised window no other size.
#include "../support/PointToLine.h"
#include "ChartLayout.h"
#include "CoastChart.h"
#include "CoastWindowFixture.h"
#include "FormWindow.h"
#include "HeightColour.h"
#include "Unit1Layout.h"
#include "WindowArrangement.h"

#include <QtTest>

namespace {

int LaidOutLeft(const char *name)
{
    for (const ControlDescription &control : Form1Layout.Controls)
        if (control.Name == name)
            return control.Left;
    return -1;
}

// The point of the longest segment on the chart that no other segment's 5-pixel stroke comes
// near: only that segment's colour can be there.
int SegmentStandingAlone(const ChartLayout &chart)
{
    int found = -1;
    double longest = 0;
    for (std::size_t i = 0; i < chart.points.size(); ++i) {
        const CoastPoint point = chart.points[i];
        bool alone = SquaredDistance(point.x, point.y, chart.from[i], chart.to[i]) <= 1.5 * 1.5;
        for (std::size_t j = 0; alone && j < chart.points.size(); ++j)
            alone = j == i || SquaredDistance(point.x, point.y, chart.from[j], chart.to[j]) > 25;
        const double length =
            std::hypot(chart.to[i].x - chart.from[i].x, chart.to[i].y - chart.from[i].y);
        if (alone && length > longest) {
            longest = length;
            found = int(i);
        }
    }
    return found;
}

} // namespace

class WindowGrowsTest : public QObject
{
    Q_OBJECT

  private slots:
    // Made larger, the window keeps its chart's centre and shows the coast larger about it, the
    // column of controls at its right edge, and the coast drawn again where the new layout puts
    // it, in its colours.
    void resizingKeepsTheViewsCentre_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("larger"); // the coast, narrower than tall, is shown larger
        QTest::newRow("wider and taller") << QSize(1300, 900) << true;
        QTest::newRow("taller only") << QSize(845, 1000) << false;
    }
    void resizingKeepsTheViewsCentre()
    {
        QFETCH(QSize, client);
        QFETCH(bool, larger);
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        std::string error;
        QVERIFY2(form->Map->OpenCoast(ReadWhole(TestCoast("half-moon-bay.geojson")), error),
                 error.c_str());
        MoveSliderTo(form->TrackBarWaveHeight, 30);
        QVERIFY(ShownChart != nullptr);
        const ChartView before = ShownChart->view;

        form->Window()->resize(client);
        const PixelBox area = WindowChartArea(true, {client.width(), client.height()});
        QTRY_VERIFY(ShownChart->area == area);
        QCOMPARE(ShownChart->view.centre, before.centre);
        if (larger)
            QVERIFY(ShownChart->view.metresPerPixel < before.metresPerPixel);
        else
            QCOMPARE(ShownChart->view.metresPerPixel, before.metresPerPixel);

        const int shift = std::max(0, client.width() - LayoutClientSize().width);
        QCOMPARE(int(form->Image1->Left), LaidOutLeft("Image1") + shift);
        QCOMPARE(int(form->TrackBarWindDirection->Left),
                 LaidOutLeft("TrackBarWindDirection") + shift);
        QVERIFY(form->EditBoxMaxAmp->Left >= form->Image1->Left); // in the column
        QCOMPARE(area.right, form->Image1->Left);

        const int segment = SegmentStandingAlone(*ShownChart);
        QVERIFY(segment >= 0);
        const CoastRun &coast = *Form1->Map->Coast();
        const TColor colour =
            RatioColour(coast.coast.maxShoreHeight, coast.coast.shoreHeights[segment]);
        const CoastPoint at = ShownChart->points[segment];
        QTRY_COMPARE(ChartPixel(*form, QPoint(at.x, at.y)),
                     QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF));
    }

    // The built-in coast keeps the layout as drawn however large the window: the controls stay,
    // its chart stays at its own pixels, and nothing is drawn by the resize.
    void builtInCoastKeepsItsLayout()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        const PixelBox area = ShownChart->area;
        form->Window()->resize(1300, 900);
        QTRY_COMPARE(form->ClientWidth(), 1300);
        QTest::qWait(20);
        QCoreApplication::processEvents();
        for (const ControlDescription &control : Form1Layout.Controls) {
            const TControl &shown = *form->FindAnyControl(control.Name);
            QCOMPARE(int(shown.Left), control.Left);
            QCOMPARE(int(shown.Top), control.Top);
        }
        QCOMPARE(ShownChart->area.right, area.right);
        QCOMPARE(ShownChart->area.bottom, area.bottom);
        QCOMPARE(ShownChart->view.metresPerPixel, 1.0);
        QVERIFY(ChartIsEmpty(*form));
    }
};

QTEST_MAIN(WindowGrowsTest)
#include "WindowGrowsTest.moc"
