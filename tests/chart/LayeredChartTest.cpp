// The chart object draws again by what changed: a swell change the arrow and the colours and
// nothing under them, a view change every layer, and switching the colouring to exposure and back
// gives the swell's chart exactly.
#include "LayeredChart.h"
#include "../support/LinesCoast.h"
#include "ChartForm.h"
#include "CoastModel.h"
#include "DirectionRange.h"
#include "TCanvas.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const PixelBox Area{0, 0, 400, 600};

// A zigzag shore running north, its segments each 1.5 km long, with the sea to the west.
LoadedCoast Zigzag()
{
    LoadedCoast coast = ZigzagCoast();
    for (std::size_t i = 0; i < coast.size(); ++i)
        coast.shoreHeights[i] = double(i % 5);
    coast.maxShoreHeight = 4;
    return coast;
}

// The swell from a direction on the chart: its model fields as the direction slider sets them,
// and heights that follow it.
void Swell(LoadedCoast &coast, double direction)
{
    SwellDirection = direction;
    SwellAngle = SwellArrowAngle(direction);
    for (std::size_t i = 0; i < coast.size(); ++i)
        coast.shoreHeights[i] = std::fmod(direction / 10 + double(i), 5.0);
}

// The chart of the coast on the form's canvas, drawn whole as the window draws a new coast: the
// coast, then the swell turned on it.
std::unique_ptr<LayeredChart> DrawnWhole(ChartForm &form, const LoadedCoast &coast)
{
    auto chart =
        std::make_unique<LayeredChart>(form.Canvas(), [&form](bool) { form.Form().Wipe(); });
    chart->Show(std::make_unique<ChartedCoast>(ChartedFileCoast(coast)), FitCoast, Area);
    chart->Repaint(ChartChange::Whole);
    chart->Repaint(ChartChange::Swell);
    chart->Repaint(ChartChange::Colours);
    return chart;
}

// A pixel of the beach line, which the coast layer alone draws, inland of the coloured edge.
QPoint OnBeachLine(const QImage &chart)
{
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x)
            if (chart.pixel(x, y) == Pixel(clYellow))
                return QPoint(x, y);
    return QPoint(-1, -1);
}

void Mark(TCanvas &canvas, QPoint at)
{
    canvas.Pen.Width = 1;
    canvas.Pen.Color = clFuchsia;
    canvas.MoveTo(at.x(), at.y());
    canvas.LineTo(at.x() + 1, at.y());
}

} // namespace

class LayeredChartTest : public QObject
{
    Q_OBJECT

  private slots:
    void swellChangeDrawsTheArrowAndColoursAlone()
    {
        LoadedCoast coast = Zigzag();
        ChartForm form;
        Swell(coast, 200);
        const auto chart = DrawnWhole(form, coast);
        const QImage unmarked = form.OnBackground();
        const QPoint beach = OnBeachLine(unmarked);
        QVERIFY(beach.x() >= 0);
        Mark(form.Canvas(), beach);
        const QImage marked = form.OnBackground();

        Swell(coast, 280);
        chart->Repaint(ChartChange::Swell);
        chart->Repaint(ChartChange::Colours);
        // The coast layer was not drawn again: the mark on its beach line stays.
        QCOMPARE(form.OnBackground().pixel(beach), Pixel(clFuchsia));

        // Everything else is the chart of the new swell drawn from nothing.
        ChartForm fresh; // the model as the program starts
        Swell(coast, 280);
        DrawnWhole(fresh, coast);
        QImage expected = fresh.OnBackground();
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (marked.pixel(x, y) != unmarked.pixel(x, y))
                    expected.setPixel(x, y, marked.pixel(x, y));
        QVERIFY(form.OnBackground() == expected);
    }

    void viewChangeDrawsEveryLayer()
    {
        LoadedCoast coast = Zigzag();
        ChartForm form;
        Swell(coast, 250);
        const auto chart = DrawnWhole(form, coast);
        Mark(form.Canvas(), OnBeachLine(form.OnBackground()));

        ChartView closer = chart->ShownView();
        closer.metresPerPixel /= 2;
        QVERIFY(chart->Through(closer));
        QVERIFY(!chart->Through(closer)); // the view shown already
        chart->Repaint(ChartChange::View);

        ChartForm fresh;
        Swell(coast, 250);
        const auto expected = DrawnWhole(fresh, coast);
        QVERIFY(expected->Through(closer));
        expected->Repaint(ChartChange::Whole);
        expected->Repaint(ChartChange::Swell);
        expected->Repaint(ChartChange::Colours);
        QVERIFY(form.OnBackground() == fresh.OnBackground());

        QVERIFY(chart->Whole());
        QCOMPARE(chart->ShownView().metresPerPixel, chart->WholeView().metresPerPixel);
    }

    void exposureAndBackGivesTheSwellChart()
    {
        LoadedCoast coast = Zigzag();
        ChartForm form;
        Swell(coast, 230);
        const auto chart = DrawnWhole(form, coast);
        chart->Repaint(ChartChange::Overlays);
        const QImage swell = form.OnBackground();

        std::vector<double> shares(coast.size());
        for (std::size_t i = 0; i < shares.size(); ++i)
            shares[i] = double(i) / double(shares.size());
        chart->ColourByExposure(shares, "0.5", "m");
        QCOMPARE(chart->Colouring(), ChartColouring::Exposure);
        chart->Repaint(ChartChange::Colours);
        const QImage exposure = form.OnBackground();
        QVERIFY(exposure != swell);
        // The key lies in the strip at the chart's foot, where the swell view has its bar alone.
        const QRect strip(Area.left, Area.bottom - ScaleBarStrip, Area.right - Area.left,
                          ScaleBarStrip);
        QVERIFY(exposure.copy(strip) != swell.copy(strip));
        QCOMPARE(chart->Coast()->tables().shoreHeights[3], shares[3]);
        QCOMPARE(chart->Coast()->tables().maxShoreHeight, 1.0);

        chart->ColourBySwell();
        chart->Repaint(ChartChange::Colours);
        QVERIFY(form.OnBackground() == swell);
        // The coast's own heights are back.
        QCOMPARE(chart->Coast()->tables().shoreHeights[3], coast.shoreHeights[3]);
        QCOMPARE(chart->Coast()->tables().maxShoreHeight, coast.maxShoreHeight);
    }
};

QTEST_MAIN(LayeredChartTest)
#include "LayeredChartTest.moc"
