// Land inside a coast's closed rings is filled in a muted colour under the coast, a lake cut out
// of its island and an islet in the lake filled again; where the arrow stands on land, turning it
// rubs out in the land's colour and leaves no trace.
#include "ChartDrawing.h"
#include "ChartForm.h"
#include "ChartLayout.h"
#include "CoastChart.h"
#include "CoastRun.h"

#include <QtTest>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

const PixelBox Area{0, 0, 400, 600};

// A closed ring of the given corners, walked in their order, as the chain after the last.
void AddRing(LoadedCoast &coast, const std::vector<LocalXY> &corners)
{
    const int chain = int(coast.closedChains.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        LoadedSegment segment;
        segment.chain = chain;
        segment.fromXY = corners[i];
        segment.toXY = corners[(i + 1) % corners.size()];
        segment.pointXY = {(segment.fromXY.x + segment.toXY.x) / 2,
                           (segment.fromXY.y + segment.toXY.y) / 2};
        coast.segments.push_back(segment);
    }
    coast.closedChains.push_back(1);
}

// A square of that half-width about the origin, anticlockwise (land inside) or clockwise.
std::vector<LocalXY> Square(double half, bool anticlockwise)
{
    std::vector<LocalXY> corners{{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    if (!anticlockwise)
        std::reverse(corners.begin(), corners.end());
    return corners;
}

QPoint Pixel(const ChartView &view, double x, double y)
{
    const CoastPoint pixel = view.ToPixel({x, y});
    return {pixel.x, pixel.y};
}

void DrawChart()
{
    PlotBeachAngles();
    DrawSwellArrow();
    ColourShoreline();
}

} // namespace

class LandFillTest : public QObject
{
    Q_OBJECT

  private slots:
    // Metres east of the middle along the square's middle row, and what is there.
    void ringsFillLandAndCutWater_data()
    {
        QTest::addColumn<int>("rings"); // the island, then its lake, then the islet in the lake
        QTest::addColumn<double>("east");
        QTest::addColumn<bool>("land");
        QTest::newRow("island: its middle") << 1 << 0.0 << true;
        QTest::newRow("island: near its shore") << 1 << 80.0 << true;
        QTest::newRow("island: the sea beyond") << 1 << 130.0 << false;
        QTest::newRow("lake: its water") << 2 << 30.0 << false;
        QTest::newRow("lake: the land round it") << 2 << 80.0 << true;
        QTest::newRow("islet in the lake") << 3 << 0.0 << true;
        QTest::newRow("islet: the lake round it") << 3 << 30.0 << false;
    }
    void ringsFillLandAndCutWater()
    {
        QFETCH(int, rings);
        QFETCH(double, east);
        QFETCH(bool, land);
        ChartForm form;
        LoadedCoast loaded;
        AddRing(loaded, Square(100, true));
        if (rings >= 2)
            AddRing(loaded, Square(50, false));
        if (rings >= 3)
            AddRing(loaded, Square(15, true));
        loaded.ResetTables();
        const ChartedCoast coast = ChartedFileCoast(loaded);
        const ChartLayout chart = LayOutCoast(coast, ChartView{{0, 0}, 1, CoastBox(Area)}, Area);
        ShownChart = &chart;
        PlotBeachAngles();
        const QRgb seen = form.OnBackground().pixel(Pixel(chart.view, east, 0));
        QCOMPARE(seen, ::Pixel(land ? LandColour : clNavy));
    }

    // Zoomed into Rottnest Island where no shore is in view, the arrow stands on land: every
    // direction leaves the chart as if drawn from nothing with the arrow there, all land round it.
    void arrowOnLandLeavesNoTrace()
    {
        ChartForm form;
        ChartForm fresh; // drawn from nothing at each direction
        CoastRun run;
        CoastOptions options;
        options.read.path = SWELL_TEST_DATA "/coasts/rottnest.geojson";
        std::string error;
        std::ostringstream skipped;
        QVERIFY2(OpenCoastRun(options, run, error, skipped), error.c_str());
        run.Evaluate(300, 20);
        const ChartedCoast coast = ChartedFileCoast(run.coast);
        QVERIFY(!coast.land.empty());
        // The middle of the island's largest ring, inland, at a metre a pixel.
        const LandRing &island = coast.land.front();
        LocalXY middle{};
        for (const LocalXY &point : island.points)
            middle = {middle.x + point.x / island.points.size(),
                      middle.y + point.y / island.points.size()};
        const PixelBox area{0, 0, 200, 224};
        const ChartLayout chart = LayOutCoast(coast, ChartView{middle, 1, CoastBox(area)}, area);
        ShownChart = &chart;
        ChartCanvas = &form.Canvas();
        QVERIFY(chart.drawn.lines.empty());
        QVERIFY(chart.hubOnLand);

        SetSwellDirection(0);
        DrawChart();
        QCOMPARE(form.OnBackground().pixel(2, 2), ::Pixel(LandColour));
        for (int direction = 1; direction <= 360; direction += 7) {
            SetSwellDirection(direction);
            ChartCanvas = &form.Canvas();
            DrawSwellArrow();
            fresh.Form().Refresh();
            ChartCanvas = &fresh.Canvas();
            DrawChart();
            QVERIFY2(form.OnBackground() == fresh.OnBackground(),
                     qPrintable(QString::number(direction)));
        }
    }
};

QTEST_MAIN(LandFillTest)
#include "LandFillTest.moc"
