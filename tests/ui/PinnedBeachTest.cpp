#include "CoastChart.h"
#include "CoastModel.h"
#include "CoastWindowFixture.h"
#include "FormSurface.h"
#include "FormWindow.h"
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

// Each segment's open directions as swellchart-cli swell-window gives them, with its bearings
// taken over smoothMetres of shore.
std::map<int, QString> SwellWindowsFromTheCli(const std::string &coast, int smoothMetres)
{
    QProcess cli;
    cli.start(SWELLCHART_CLI, {"swell-window", "--coast", QString::fromStdString(coast), "--smooth",
                               QString::number(smoothMetres)});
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

std::string TestClimate(const char *name)
{
    return std::string(SWELL_TEST_CLIMATES) + "/" + name;
}

// The row of segment in `swellchart-cli table` of the coast for a swell: its fields by column.
std::map<QString, QString> TableRow(const std::string &coast, double direction, int height,
                                    int segment)
{
    QProcess cli;
    cli.start(SWELLCHART_CLI,
              {"table", "--coast", QString::fromStdString(coast), "--direction",
               QString::number(direction, 'g', 17), "--height", QString::number(height)});
    std::map<QString, QString> row;
    if (!cli.waitForFinished(120000) || cli.exitCode() != 0)
        return row;
    const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split('\n');
    const QStringList header = lines.front().split(',');
    for (const QString &line : lines.mid(1)) {
        const QStringList fields = line.split(',');
        if (fields.size() == header.size() && fields[0].toInt() == segment)
            for (int i = 0; i < header.size(); ++i)
                row[header[i]] = fields[i];
    }
    return row;
}

QString Arcs(const QString &ranges)
{
    if (ranges.isEmpty())
        return "no open direction";
    if (ranges == "0-359")
        return "open all round";
    QStringList arcs;
    for (const QString &range : ranges.split(';'))
        arcs << QString(range).replace('-', QChar(0x2013)) + QChar(0xB0);
    return "open " + arcs.join(", ");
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
        const std::map<int, QString> fromCli = SwellWindowsFromTheCli(coast, 0);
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
        const PinnedPlace place = PlacePinnedDiagram(ShownChart->area);
        const CoastPoint centre = place.centre;
        const int ring = place.radius - 6;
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
                // The tick is a line one pixel wide: at a large disc, its pixel at that reach may
                // round to one beside it.
                const QPoint on = Toward(centre, d, ring - 2);
                bool grey = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        grey = grey ||
                               ChartPixel(*form, on + QPoint(dx, dy)) == QColor(0xA0, 0xA0, 0xA0);
                QVERIFY2(grey, qPrintable(QString("direction %1").arg(d)));
                break;
            }
        }
    }

    // The card beside the diagram tells the beach's row of `table` for the swell the window
    // shows, its open arcs as swell-window gives them, in the swell and the exposure view alike.
    void cardIsTheTableRow_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<int>("step"); // the direction slider's steps from its lowest
        QTest::addColumn<int>("height");
        QTest::newRow("first, low swell") << 0 << 10 << 3;
        QTest::newRow("inside the bay") << 40 << 60 << 12;
        QTest::newRow("behind the point") << 70 << 100 << 30;
    }
    void cardIsTheTableRow()
    {
        QFETCH(int, segment);
        QFETCH(int, step);
        QFETCH(int, height);
        const std::string coast = TestCoast("half-moon-bay.geojson");
        const auto form = ShownWithCoast(coast, height);
        QVERIFY(form);
        MoveSliderTo(form->TrackBarWindDirection, form->TrackBarWindDirection->Min + step);
        QVERIFY(form->Map->PinBeach(std::size_t(segment)));
        const std::map<QString, QString> row = TableRow(coast, SwellDirection, height, segment);
        QVERIFY(!row.empty());
        const std::map<int, QString> open =
            SwellWindowsFromTheCli(coast, int(CoastReadOptions{}.smoothMetres));
        QVERIFY(open.contains(segment));
        // The command's swell window is worked out at its default height at sea; the window's at
        // the slider's. Open directions do not depend on the height.
        const QStringList expected = {
            QString("Segment %1").arg(segment),
            QString("Faces %1\u00B0").arg(row.at("bearing").toDouble(), 0, 'f', 1),
            QString("Shore height %1 m").arg(row.at("height").toDouble(), 0, 'f', 2),
            Arcs(open.at(segment))};
        QStringList figures;
        for (const std::string &line : form->Map->Chart().PinnedFigures())
            figures << QString::fromStdString(line);
        QCOMPARE(figures, expected);

        std::string error;
        QVERIFY2(form->Map->OpenClimate(TestClimate("table.csv"), 0.3, error), error.c_str());
        QVERIFY(form->Map->ShowExposure(true));
        figures.clear();
        for (const std::string &line : form->Map->Chart().PinnedFigures())
            figures << QString::fromStdString(line);
        QCOMPARE(figures, expected);
    }

    // The diagram in the window: at least 200 pixels across in a 1280 x 800 window, and as large
    // as fits in the chart of the window as it opens, its card inside the chart; its rim drawn
    // where the place says.
    void diagramSizeInTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("leastAcross");
        QTest::newRow("1280 x 800") << QSize(1280, 800) << 200;
        QTest::newRow("as it opens") << QSize() << 150;
    }
    void diagramSizeInTheWindow()
    {
        QFETCH(QSize, window);
        QFETCH(int, leastAcross);
        const auto form = ShownWithCoast(TestCoast("half-moon-bay.geojson"), 30);
        QVERIFY(form);
        if (window.isValid()) {
            form->Window()->resize(window);
            QTRY_COMPARE(form->ClientWidth(), window.width());
            QTRY_COMPARE(ShownChart->area.bottom, window.height());
        }
        QVERIFY(form->Map->PinBeach(10));
        const PixelBox area = ShownChart->area;
        const PinnedPlace place = PlacePinnedDiagram(area);
        QVERIFY2(2 * place.radius >= leastAcross, qPrintable(QString::number(place.radius)));
        QVERIFY(place.card.left >= area.left && place.card.right <= area.right);
        QVERIFY(place.card.top >= area.top && place.card.bottom <= CoastBox(area).bottom);
        const double away = form->Map->Pinned()->window.bearing + 180;
        QCOMPARE(ChartPixel(*form, Toward(place.centre, int(away) % 360, place.radius - 2)),
                 QColor(0x00, 0x20, 0x40));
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
        const PinnedPlace place = PlacePinnedDiagram(ShownChart->area);
        const CoastPoint centre = place.centre;
        // The disc's rim, on the side away from where the beach faces, where nothing else is drawn.
        const double away = form->Map->Pinned()->window.bearing + 180;
        QCOMPARE(ChartPixel(*form, Toward(centre, int(away) % 360, place.radius - 2)),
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
                    !QRect(QPoint(place.card.left, place.card.top),
                           QPoint(place.card.right, place.card.bottom))
                         .adjusted(-8, -8, 8, 8)
                         .contains(x, y))
                    water = QPoint(x, y);
        QVERIFY(!water.isNull());
        QTest::mouseClick(form->Surface(), Qt::LeftButton, {}, water);
        QVERIFY(form->Map->Pinned() == nullptr);
    }

    // A click on the card keeps the beach pinned, whatever coast lies under the card; Esc still
    // unpins.
    void clickOnTheCardKeepsThePin()
    {
        const auto form = ShownWithCoast(TestCoast("half-moon-bay.geojson"), 30);
        QVERIFY(form);
        QVERIFY(form->Map->PinBeach(10));
        const PinnedPlace place = PlacePinnedDiagram(ShownChart->area);
        for (const QPoint at : {QPoint(place.centre.x, place.centre.y),
                                QPoint(place.card.left + 1, place.card.top + 1),
                                QPoint(place.figures.left, place.figures.bottom - 1)}) {
            QTest::mouseClick(form->Surface(), Qt::LeftButton, {}, at);
            QVERIFY(form->Map->Pinned() != nullptr);
            QCOMPARE(form->Map->Pinned()->segment, std::size_t(10));
        }
        QTest::keyClick(form->Surface(), Qt::Key_Escape);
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
