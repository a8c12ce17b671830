// What the chart draws of a coast at any zoom: only what is in view and inside the chart's box,
// one line for the segments in one pixel in the colour of the highest of them, the hint reading
// that one, and the arrow on a disc of its own where the view leaves it no clear place, so that
// turning it never rubs out the map.
#include "../support/LinesCoast.h"
#include "ChartDrawing.h"
#include "ChartForm.h"
#include "ChartLayout.h"
#include "CoastChart.h"
#include "CoastFixtures.h"
#include "CoastRun.h"
#include "HeightColour.h"
#include "TCanvas.h"

#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

const PixelBox Area{0, 0, 400, 600};

QPoint At(const CoastPoint &point)
{
    return QPoint(point.x, point.y);
}

// Segments a tenth of a metre long, one after another, all inside the pixel whose middle is the
// plane point (0.5, 0) at a metre a pixel centred on the origin, their shore heights as given.
LoadedCoast OnePixelOfSegments(const QList<double> &heights)
{
    std::vector<std::pair<LocalXY, LocalXY>> lines;
    for (int i = 0; i < heights.size(); ++i)
        lines.push_back({{0.2 + 0.1 * i / heights.size() * 6, 0.2},
                         {0.2 + 0.1 * (i + 1) / heights.size() * 6, 0.2}});
    LoadedCoast coast = LinesCoast(lines);
    for (int i = 0; i < heights.size(); ++i)
        coast.shoreHeights[i] = heights[i];
    coast.maxShoreHeight = 10;
    return coast;
}

// Lines every 40 metres across and down a square 2 km wide: at a metre a pixel they cross every
// part of the chart, and no place is clear for the arrow.
LoadedCoast Grid()
{
    std::vector<std::pair<LocalXY, LocalXY>> lines;
    for (double at = -1000; at <= 1000; at += 40) {
        lines.push_back({{at, -1000}, {at, 1000}});
        lines.push_back({{-1000, at}, {1000, at}});
    }
    LoadedCoast coast = LinesCoast(lines);
    for (std::size_t i = 0; i < coast.size(); ++i)
        coast.shoreHeights[i] = double(i % 7);
    coast.maxShoreHeight = 6;
    return coast;
}

bool InsideDisc(const ChartLayout &chart, int x, int y)
{
    return std::hypot(x - chart.hub.x, y - chart.hub.y) <= CompassDiscRadius + 1;
}

// The picture with the disc blacked out.
QImage WithoutDisc(QImage picture, const ChartLayout &chart)
{
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const int r = CompassDiscRadius + 2;
    painter.drawEllipse(QRect(chart.hub.x - r, chart.hub.y - r, 2 * r + 1, 2 * r + 1));
    return picture;
}

// The chart as the window draws it from nothing: the coast plotted, the arrow, the colours.
void DrawChart()
{
    PlotBeachAngles();
    DrawSwellArrow();
    ColourShoreline();
}

} // namespace

class LevelOfDetailTest : public QObject
{
    Q_OBJECT

  private slots:
    // Segments that fall in one pixel are one line, in the colour of the highest of them
    // wherever it comes in the coast; the hint reads that segment and how many share the pixel.
    void pixelSharedShowsTheHighest_data()
    {
        QTest::addColumn<QList<double>>("heights");
        QTest::addColumn<int>("highest");
        QTest::newRow("highest first") << QList<double>{10, 0, 0, 0, 0} << 0;
        QTest::newRow("highest in the middle") << QList<double>{0, 2, 9, 2, 0, 0} << 2;
        QTest::newRow("highest last") << QList<double>{3, 1, 0, 7} << 3;
        QTest::newRow("two as high: the later") << QList<double>{5, 8, 1, 8, 2} << 3;
        QTest::newRow("two, the second higher") << QList<double>{4, 6} << 1;
    }
    void pixelSharedShowsTheHighest()
    {
        QFETCH(QList<double>, heights);
        QFETCH(int, highest);
        ChartForm form;
        const LoadedCoast loaded = OnePixelOfSegments(heights);
        const ChartedCoast coast = ChartedFileCoast(loaded);
        const ChartLayout chart = LayOutCoast(coast, ChartView{{0, 0}, 1, CoastBox(Area)}, Area);
        ShownChart = &chart;
        QCOMPARE(chart.drawn.lines.size(), std::size_t(1));

        ColourShoreline();
        const QPoint pixel = At(chart.from[0]);
        QCOMPARE(form.Drawing().pixel(pixel),
                 Pixel(RatioColour(loaded.maxShoreHeight, heights[highest])));
        const SegmentsUnder under = SegmentsAt(pixel.x() + 1, pixel.y());
        QCOMPARE(under.segment, highest);
        QCOMPARE(under.sharing, int(heights.size()));
    }

    // Of a coast larger than the chart only what is in view is drawn, and nothing of it outside
    // the coast's box: not in the scale bar's strip, not beside the chart.
    void nothingDrawnOutsideTheView_data()
    {
        QTest::addColumn<double>("metresPerPixel");
        QTest::newRow("a metre a pixel") << 1.0;
        QTest::newRow("two metres a pixel") << 2.0;
    }
    void nothingDrawnOutsideTheView()
    {
        QFETCH(double, metresPerPixel);
        ChartForm form;
        const LoadedCoast loaded = Grid();
        const ChartedCoast coast = ChartedFileCoast(loaded);
        const ChartLayout chart =
            LayOutCoast(coast, ChartView{{0, 0}, metresPerPixel, CoastBox(Area)}, Area);
        ShownChart = &chart;
        QVERIFY(chart.inView.size() < coast.size());
        QVERIFY(chart.inView.size() > 10);
        PlotBeachAngles();
        ColourShoreline();

        const QImage drawing = form.Drawing();
        const PixelBox box = CoastBox(Area);
        int inside = 0;
        for (int y = 0; y < drawing.height(); ++y)
            for (int x = 0; x < drawing.width(); ++x) {
                const bool drawn = qAlpha(drawing.pixel(x, y)) != 0;
                const bool inBox = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
                const bool scaleBar = y >= box.bottom && y < Area.bottom && x < Area.right;
                if (!inBox && !scaleBar)
                    QVERIFY2(!drawn, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                inside += inBox && drawn;
            }
        QVERIFY(inside > box.right * box.bottom / 10);
    }

    // Zoomed in where the coast crosses the whole chart, the arrow stands on its disc in a
    // corner: turning it to every direction leaves every pixel outside the disc as it was.
    void compassDiscNeverRubsOutTheCoast_data()
    {
        QTest::addColumn<QString>("coast"); // a test coast's file, or the made-up grid
        QTest::addColumn<QSize>("area");
        QTest::addColumn<double>("metresPerPixel");
        QTest::newRow("made-up grid") << "" << QSize(400, 600) << 1.0;
        QTest::newRow("Monterey Bay, 5 m a pixel")
            << "monterey-bay.geojson" << QSize(200, 224) << 5.0;
        QTest::newRow("Half Moon Bay, 3 m a pixel")
            << "half-moon-bay.geojson" << QSize(180, 204) << 3.0;
    }
    // The view is centred on the point of the coast's middle segment, so the coast crosses the
    // middle of the chart.
    void compassDiscNeverRubsOutTheCoast()
    {
        QFETCH(QString, coast);
        QFETCH(QSize, area);
        QFETCH(double, metresPerPixel);
        ChartForm form;
        ChartForm fresh; // drawn from nothing at each direction
        auto run = std::make_unique<CoastRun>();
        LoadedCoast grid;
        const LoadedCoast *loaded = &grid;
        if (coast.isEmpty()) {
            grid = Grid();
        } else {
            std::string error;
            QVERIFY2(
                PrepareCoastRun(ReadGeoJsonLines(SWELL_TEST_DATA "/coasts/" + coast.toStdString()),
                                {50, 0}, *run, error),
                error.c_str());
            run->Evaluate(260, 20);
            loaded = &run->coast;
        }
        const ChartedCoast charted = ChartedFileCoast(*loaded);
        const PixelBox chartArea{0, 0, area.width(), area.height()};
        const LocalXY middle = coast.isEmpty() ? LocalXY{0, 0} : charted.points[charted.size() / 2];
        const ChartLayout chart =
            LayOutCoast(charted, ChartView{middle, metresPerPixel, CoastBox(chartArea)}, chartArea);
        ShownChart = &chart;
        ChartCanvas = &form.Canvas();
        QVERIFY(chart.hubOnDisc);

        SetSwellDirection(0);
        DrawChart();
        const QImage before = form.OnBackground();
        // The coast comes up to the disc: a rub-out reaching past it would show.
        int coastBesideDisc = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                coastBesideDisc += !InsideDisc(chart, x, y) &&
                                   std::hypot(x - chart.hub.x, y - chart.hub.y) < HubClearance &&
                                   before.pixel(x, y) != Pixel(clNavy);
        QVERIFY(coastBesideDisc > 0);

        for (int direction = 1; direction <= 360; ++direction) {
            SetSwellDirection(direction);
            ChartCanvas = &form.Canvas();
            DrawSwellArrow();
            const QImage turned = form.OnBackground();
            // Nothing outside the disc changed, and the chart is just as if it had been drawn
            // from nothing with the arrow at this direction.
            QVERIFY2(WithoutDisc(turned, chart) == WithoutDisc(before, chart),
                     qPrintable(QString::number(direction)));
            fresh.Form().Refresh();
            ChartCanvas = &fresh.Canvas();
            DrawChart();
            QVERIFY2(turned == fresh.OnBackground(), qPrintable(QString::number(direction)));
        }
        QCOMPARE(fresh.OnBackground().pixel(chart.hub.x, chart.hub.y), Pixel(clWhite));
    }

    // At the fitted view of a coast that leaves room, the arrow keeps its place clear of the
    // coast, with no disc.
    void fittedCoastHasNoDisc()
    {
        CoastRun run;
        std::string error;
        QVERIFY2(PrepareCoastRun(ReadGeoJsonLines(SWELL_TEST_DATA "/coasts/monterey-bay.geojson"),
                                 {50, 0}, run, error),
                 error.c_str());
        const ChartedCoast coast = ChartedFileCoast(run.coast);
        const ChartLayout chart = FitCoast(coast, Area);
        QVERIFY(!chart.hubOnDisc);
        for (const DrawnLine &line : chart.drawn.lines)
            QVERIFY(std::hypot(line.from.x - chart.hub.x, line.from.y - chart.hub.y) >
                    HubClearance);
    }
};

QTEST_MAIN(LevelOfDetailTest)
#include "LevelOfDetailTest.moc"
