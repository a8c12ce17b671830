#include "../support/LinesCoast.h"
#include "../support/PointToLine.h"
#include "ChartLayout.h"
#include "CoastRun.h"
#include "WindowArrangement.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

std::string TestCoast(const QString &name)
{
    return std::string(SWELL_TEST_COASTS) + "/" + name.toStdString();
}

bool HubCircleClear(const ChartLayout &chart, CoastPoint hub)
{
    for (std::size_t i = 0; i < chart.from.size(); ++i)
        if (SquaredDistance(hub.x, hub.y, chart.from[i], chart.to[i]) <=
            double(HubClearance) * HubClearance)
            return false;
    return true;
}

// Checks what every layout keeps, whatever the coast: equal scale both ways and north up, every
// segment inside the chart area less the margin and off the scale bar's strip, the scale bar
// inside that strip, and the hub's circle clear of every segment and inside the area.
void CheckLayout(const LoadedCoast &coast, const ChartLayout &chart, const PixelBox &area)
{
    QCOMPARE(chart.from.size(), coast.size());
    QCOMPARE(chart.to.size(), coast.size());
    const int coastBottom = area.bottom - ScaleBarStrip;

    double west = std::numeric_limits<double>::infinity(), east = -west, south = west,
           north = -west;
    int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min(), top = left,
        bottom = right;
    for (std::size_t i = 0; i < coast.size(); ++i) {
        const LoadedSegment &segment = coast.segments[i];
        for (const auto &[xy, pixel] :
             {std::pair{segment.fromXY, chart.from[i]}, std::pair{segment.toXY, chart.to[i]}}) {
            QVERIFY2(pixel.x >= area.left + ChartMargin && pixel.x < area.right - ChartMargin &&
                         pixel.y >= area.top + ChartMargin && pixel.y < coastBottom - ChartMargin,
                     qPrintable(QString("segment %1 end at (%2, %3) outside the margins")
                                    .arg(i)
                                    .arg(pixel.x)
                                    .arg(pixel.y)));
            west = std::min(west, xy.x);
            east = std::max(east, xy.x);
            south = std::min(south, xy.y);
            north = std::max(north, xy.y);
            left = std::min(left, pixel.x);
            right = std::max(right, pixel.x);
            top = std::min(top, pixel.y);
            bottom = std::max(bottom, pixel.y);
        }
        // North up: a segment running north by more than a pixel or two rises on the chart,
        // one running east goes right.
        const double metres = 2 * chart.view.metresPerPixel;
        if (segment.toXY.y - segment.fromXY.y > metres)
            QVERIFY2(chart.to[i].y < chart.from[i].y, qPrintable(QString::number(i)));
        if (segment.toXY.x - segment.fromXY.x > metres)
            QVERIFY2(chart.to[i].x > chart.from[i].x, qPrintable(QString::number(i)));
    }

    // The same metres per pixel across and down, read from the coast's extent on the chart: the
    // ends are rounded to whole pixels, so each way's scale is known to a pixel of its extent.
    const int across = right - left;
    const int down = bottom - top;
    QVERIFY(across > 0 && down > 0);
    const double scaleAcross = (east - west) / across;
    const double scaleDown = (north - south) / down;
    const double toleranceAcross = (east - west) / (across - 1) - scaleAcross;
    const double toleranceDown = (north - south) / (down - 1) - scaleDown;
    QVERIFY2(std::fabs(scaleAcross - scaleDown) <= toleranceAcross + toleranceDown,
             qPrintable(QString("%1 m a pixel across, %2 down").arg(scaleAcross).arg(scaleDown)));

    // The scale bar: a round length inside the strip, as many pixels as it says metres.
    QVERIFY(chart.scaleBar);
    const ScaleBar &bar = *chart.scaleBar;
    QVERIFY(chart.scaleBarAt.y >= coastBottom && chart.scaleBarAt.y < area.bottom);
    QVERIFY(chart.scaleBarAt.x >= area.left + ChartMargin);
    QVERIFY(chart.scaleBarAt.x + bar.pixels < area.right - ChartMargin);
    QVERIFY(bar.pixels > 0);
    QVERIFY(std::fabs(bar.pixels * chart.view.metresPerPixel - bar.metres) <=
            chart.view.metresPerPixel);
    const double power = std::pow(10.0, std::floor(std::log10(bar.metres)));
    const double leading = bar.metres / power;
    QVERIFY2(leading == 1 || leading == 2 || leading == 5, qPrintable(QString::number(bar.metres)));

    // The hub: its whole circle inside the area above the strip and clear of every segment, and
    // at its usual place whenever that is clear.
    const CoastPoint hub = chart.hub;
    QVERIFY2(hub.x - HubClearance >= area.left && hub.x + HubClearance < area.right &&
                 hub.y - HubClearance >= area.top && hub.y + HubClearance < coastBottom,
             qPrintable(QString("hub at (%1, %2)").arg(hub.x).arg(hub.y)));
    for (std::size_t i = 0; i < coast.size(); ++i)
        QVERIFY2(SquaredDistance(hub.x, hub.y, chart.from[i], chart.to[i]) >
                     double(HubClearance) * HubClearance,
                 qPrintable(QString("segment %1 within %2 pixels of the hub at (%3, %4)")
                                .arg(i)
                                .arg(HubClearance)
                                .arg(hub.x)
                                .arg(hub.y)));
    if (HubCircleClear(chart, PreferredHub))
        QVERIFY(hub == PreferredHub);
}

// The chart area the made-up coasts below are drawn for: the window's as its layout has it left
// of the picture and above the largest shore height.
constexpr PixelBox LinesArea{0, 0, 280, 552};

// The fit at full size, before any shrinking for the hub.
ChartView FullSize(const LoadedCoast &coast, const PixelBox &area)
{
    std::vector<LocalXY> corners;
    for (const LoadedSegment &segment : coast.segments) {
        corners.push_back({segment.fromXY.x, segment.fromXY.y});
        corners.push_back({segment.toXY.x, segment.toXY.y});
    }
    return FitNorthUp(corners, {area.left, area.top, area.right, area.bottom - ScaleBarStrip},
                      ChartMargin);
}

} // namespace

// A coast read from a file laid out in the window's chart area: every test coast fitted north up
// at equal scale inside the margins, with the arrow's hub clear of it.
class LoadedCoastLayoutTest : public QObject
{
    Q_OBJECT

  private slots:
    void everyTestCoast_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *file :
             {"half-moon-bay.geojson", "half-moon-bay-utm.gpkg", "rottnest.geojson",
              "rottnest-utm.shp", "jeffreys-bay.kml", "taveuni.geojson", "monterey-bay.geojson",
              "lennox-head.geojson", "cromer.geojson"})
            QTest::newRow(file) << QString(file);
    }
    void everyTestCoast()
    {
        QFETCH(QString, file);
        CoastOptions options;
        options.read.path = TestCoast(file);
        CoastRun run;
        std::string error;
        std::ostringstream skipped;
        QVERIFY2(OpenCoastRun(options, run, error, skipped), error.c_str());
        QVERIFY(run.coast.size() > 1);

        const PixelBox area = WindowChartArea(true, LayoutClientSize());
        const ChartedCoast charted = ChartedFileCoast(run.coast);
        const ChartLayout chart = FitCoast(charted, area);
        CheckLayout(run.coast, chart, area);
        if (QTest::currentTestFailed())
            return;

        // As large as it goes: at full size the coast reaches the margins one way or the other;
        // fitted smaller only when the hub found no place at full size.
        const ChartView full = FullSize(run.coast, area);
        if (chart.view.metresPerPixel == full.metresPerPixel) {
            int left = area.right, right = area.left, top = area.bottom, bottom = area.top;
            for (std::size_t i = 0; i < run.coast.size(); ++i)
                for (const CoastPoint &end : {chart.from[i], chart.to[i]}) {
                    left = std::min(left, end.x);
                    right = std::max(right, end.x);
                    top = std::min(top, end.y);
                    bottom = std::max(bottom, end.y);
                }
            const bool fillsAcross =
                left <= area.left + ChartMargin + 1 && right >= area.right - ChartMargin - 2;
            const bool fillsDown = top <= area.top + ChartMargin + 1 &&
                                   bottom >= area.bottom - ScaleBarStrip - ChartMargin - 2;
            QVERIFY2(fillsAcross || fillsDown, qPrintable(QString("coast spans x %1-%2, y %3-%4")
                                                              .arg(left)
                                                              .arg(right)
                                                              .arg(top)
                                                              .arg(bottom)));
        } else {
            QVERIFY(chart.view.metresPerPixel > full.metresPerPixel);
        }
    }

    // Made-up coasts where the hub's usual place is blocked: by one line through it, with room
    // elsewhere at full size; and by lines so close together all across the area that no circle
    // of the arrow's reach fits between them until the coast is fitted smaller.
    void blockedHub_data()
    {
        QTest::addColumn<bool>("mustShrink");
        QTest::addColumn<QVector<QLineF>>("lines"); // metres east and north

        // One long line corner to corner of a coast taller than wide: it passes some 48 pixels
        // from the usual place, and leaves room above and below itself.
        const QVector<QLineF> throughTheHub = {{-2000, -5000, 1000, 5000}};
        QTest::newRow("one line through the usual place") << false << throughTheHub;

        QVector<QLineF> stripes;
        // Twenty pixels apart top to bottom at full size, and still no room between them or
        // above them until the coast is fitted a few steps smaller.
        for (int k = 0; k <= 25; ++k)
            stripes.append(QLineF(-5000, k * 800.0, 5000, k * 800.0));
        QTest::newRow("stripes all across") << true << stripes;
    }
    void blockedHub()
    {
        QFETCH(bool, mustShrink);
        QFETCH(QVector<QLineF>, lines);
        std::vector<std::pair<LocalXY, LocalXY>> segments;
        for (const QLineF &line : lines)
            segments.push_back({{line.x1(), line.y1()}, {line.x2(), line.y2()}});
        const LoadedCoast coast = LinesCoast(segments);

        const PixelBox area = LinesArea;
        const ChartedCoast charted = ChartedFileCoast(coast);
        const ChartLayout chart = FitCoast(charted, area);
        CheckLayout(coast, chart, area);
        QVERIFY(chart.hub != PreferredHub);
        const ChartView full = FullSize(coast, area);
        if (mustShrink)
            QVERIFY(chart.view.metresPerPixel > full.metresPerPixel);
        else
            QCOMPARE(chart.view.metresPerPixel, full.metresPerPixel);
    }
};

QTEST_GUILESS_MAIN(LoadedCoastLayoutTest)
#include "LoadedCoastLayoutTest.moc"
