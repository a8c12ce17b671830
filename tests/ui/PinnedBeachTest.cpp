#include "CoastChart.h"
#include "CoastModel.h"
#include "CoastWindowFixture.h"
#include "FormSurface.h"
#include "HeightColour.h"
#include "PinnedBeachDiagram.h"

#include <QProcess>
#include <QtTest>

#include <cmath>
#include <numbers>
#include <set>

namespace {

// The whole-degree directions of an "open" column of swell-window: "212-300", "355-20;40-61".
std::set<int> OpenDirections(const QString &ranges)
{
    std::set<int> open;
    for (const QString &range : ranges.split(';', Qt::SkipEmptyParts)) {
        const QStringList ends = range.split('-');
        const int first = ends.front().toInt();
        const int last = ends.back().toInt();
        for (int d = first; d != (last + 1) % 360; d = (d + 1) % 360)
            open.insert(d);
        open.insert(last);
    }
    return open;
}

// Each segment's open directions as swellchart-cli swell-window gives them, each segment with its
// own bearing.
std::map<int, QString> SwellWindowsFromTheCli(const std::string &coast)
{
    QProcess cli;
    cli.start(SWELLCHART_CLI,
              {"swell-window", "--coast", QString::fromStdString(coast), "--smooth", "0"});
    std::map<int, QString> open;
    if (!cli.waitForFinished(120000) || cli.exitCode() != 0)
        return open;
    const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split('\n');
    for (const QString &line : lines.mid(1)) {
        const QStringList fields = line.split(',');
        if (fields.size() == 5)
            open[fields[0].toInt()] = fields[4];
    }
    return open;
}

} // namespace

// A beach pinned on a coast read from a file: its swell window as swell-window gives it, drawn in
// the chart's corner in the coast's colours, following the sliders, and gone when unpinned.
class PinnedBeachTest : public QObject
{
    Q_OBJECT

  private slots:
    void pinnedWindowIsTheCommandsWindow_data()
    {
        QTest::addColumn<int>("segment");
        QTest::newRow("first") << 0;
        QTest::newRow("inside the bay") << 40;
        QTest::newRow("behind the point") << 70;
    }
    void pinnedWindowIsTheCommandsWindow()
    {
        QFETCH(int, segment);
        const std::string coast = TestCoast("half-moon-bay.geojson");
        const std::map<int, QString> fromCli = SwellWindowsFromTheCli(coast);
        QVERIFY(fromCli.contains(segment));

        // Each segment's own bearing, as the diagram's rows were chosen for: the first hidden
        // direction's tick then lies where a pixel of it is sampled.
        const auto form = ShownWithCoast(coast, 30, 0);
        QVERIFY(form);
        QVERIFY(form->Map->PinBeach(std::size_t(segment)));
        QVERIFY(form->Map->Pinned() != nullptr);

        const BeachWindow &window = form->Map->Pinned()->window;
        const std::set<int> open = OpenDirections(fromCli.at(segment));
        for (int d = 0; d < 360; ++d)
            QVERIFY2(
                window.Open(d) == open.contains(d),
                qPrintable(QString("%1 at %2: %3").arg(segment).arg(d).arg(fromCli.at(segment))));

        // Halfway out toward the direction bringing the most, the spoke of that direction or of
        // one beside it, which overlap there; where land hides every direction about one, the
        // ring has its grey ticks.
        const CoastPoint centre = PinnedDiagramCentre(ShownChart->area);
        const int ring = PinnedDiagramRadius - 6;
        const auto &heights = window.shoreHeights;
        const auto best = std::max_element(heights.begin(), heights.end());
        const int bestDirection = int(best - heights.begin());
        if (*best > 0) {
            std::set<QRgb> spokes;
            for (int d = bestDirection - 2; d <= bestDirection + 2; ++d)
                spokes.insert(
                    AsQColor(RatioColour(*best, heights[std::size_t((d + 360) % 360)])).rgb());
            const QColor halfway = ChartPixel(*form, Toward(centre, bestDirection, ring / 2.0));
            QVERIFY2(spokes.contains(halfway.rgb()), qPrintable(halfway.name()));
        }
        for (int d = 0; d < 360; ++d) {
            bool hidden = true;
            for (int near = d - 2; near <= d + 2; ++near)
                hidden = hidden && window.Sheltered((near + 360) % 360);
            if (hidden) {
                QCOMPARE(ChartPixel(*form, Toward(centre, d, ring - 2)), QColor(0xA0, 0xA0, 0xA0));
                break;
            }
        }
    }

    // The diagram follows the height slider, and unpinning leaves the chart as it was before.
    void followsTheSlidersAndGoes()
    {
        const auto form = ShownWithCoast(TestCoast("half-moon-bay.geojson"), 30);
        QVERIFY(form);
        const QImage before = ChartOverNavy(*form);
        QVERIFY(!form->Map->PinBeach(100000));
        QCOMPARE(ChartOverNavy(*form), before);

        QVERIFY(form->Map->PinBeach(10));
        const QImage pinned = ChartOverNavy(*form);
        QVERIFY(pinned != before);
        const double atThirty = *std::max_element(form->Map->Pinned()->window.shoreHeights.begin(),
                                                  form->Map->Pinned()->window.shoreHeights.end());
        MoveSliderTo(form->TrackBarWaveHeight, 10);
        const double atTen = *std::max_element(form->Map->Pinned()->window.shoreHeights.begin(),
                                               form->Map->Pinned()->window.shoreHeights.end());
        QVERIFY2(atTen < atThirty, qPrintable(QString("%1 %2").arg(atTen).arg(atThirty)));
        MoveSliderTo(form->TrackBarWaveHeight, 30);

        form->Map->UnpinBeach();
        QVERIFY(form->Map->Pinned() == nullptr);
        QCOMPARE(ChartOverNavy(*form), before);
    }

    // A click on a beach pins it, the one the hint names there; Esc, the chart having the focus
    // from the click, unpins it, and so does a click on open water.
    void clickPinsAndEscapeUnpins()
    {
        const auto form = ShownWithCoast(TestCoast("half-moon-bay.geojson"), 30);
        QVERIFY(form);
        const QImage before = ChartOverNavy(*form);

        int clicked = -1;
        QPoint at;
        for (std::size_t i = 30; i < ShownChart->points.size() && clicked < 0; ++i) {
            at = QPoint(ShownChart->points[i].x, ShownChart->points[i].y);
            if (SegmentsAt(at.x(), at.y()).segment == int(i))
                clicked = int(i);
        }
        QVERIFY(clicked >= 0);
        QVERIFY(QString::fromStdString(form->HintAt(at.x(), at.y()))
                    .startsWith(QString("Segment %1\n").arg(clicked)));
        QTest::mouseClick(form->Surface(), Qt::LeftButton, {}, at);
        QVERIFY(form->Map->Pinned() != nullptr);
        QCOMPARE(form->Map->Pinned()->segment, std::size_t(clicked));
        const CoastPoint centre = PinnedDiagramCentre(ShownChart->area);
        // The disc's rim, on the side away from where the beach faces, where nothing else is drawn.
        const double away = form->Map->Pinned()->window.bearing + 180;
        QCOMPARE(ChartPixel(*form, Toward(centre, int(away) % 360, PinnedDiagramRadius - 2)),
                 QColor(0x00, 0x20, 0x40));

        QTest::keyClick(form->Surface(), Qt::Key_Escape);
        QVERIFY(form->Map->Pinned() == nullptr);
        QCOMPARE(ChartOverNavy(*form), before);

        QTest::mouseClick(form->Surface(), Qt::LeftButton, {}, at);
        QVERIFY(form->Map->Pinned() != nullptr);
        QPoint water;
        for (int y = ShownChart->area.top + 5; y < ShownChart->area.bottom && water.isNull();
             y += 7)
            for (int x = ShownChart->area.left + 5; x < ShownChart->area.right && water.isNull();
                 x += 7)
                if (SegmentsAt(x, y).segment < 0 &&
                    std::abs(x - centre.x) > 2 * PinnedDiagramRadius)
                    water = QPoint(x, y);
        QVERIFY(!water.isNull());
        QTest::mouseClick(form->Surface(), Qt::LeftButton, {}, water);
        QVERIFY(form->Map->Pinned() == nullptr);
    }

    // The built-in coast has no beach to pin.
    void builtInCoastPinsNothing()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        QVERIFY(!form->Map->PinBeach(0));
        QVERIFY(form->Map->Pinned() == nullptr);
    }
};

QTEST_MAIN(PinnedBeachTest)
#include "PinnedBeachTest.moc"
