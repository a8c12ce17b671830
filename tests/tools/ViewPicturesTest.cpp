// Pictures of any size and view agree with the table: `table --coast --size --view` and `render
// --coast --size --view`, through the real swellchart-cli, give each segment whose point stands
// clear on the chart the same colour at the same pixel. The table's pixels are the window's own
// layout's, worked out here apart; rows off the chart keep their pixels.
#include "../support/PointToLine.h"
#include "../support/QuietShore.h"
#include "BoundingBoxText.h"
#include "ChartLayout.h"
#include "CliProcess.h"
#include "CoastOnScreen.h"
#include "CoastRun.h"
#include "DirectionRange.h"
#include "FileCoastLayOut.h"
#include "WindowArrangement.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <sstream>

namespace {

struct Row
{
    QColor colour;
    QPoint at;
};

// The rows of `table --coast`, by segment: the colour and the pixel.
std::vector<Row> TableRows(const QByteArray &csv)
{
    std::vector<Row> rows;
    const QList<QByteArray> lines = csv.trimmed().split('\n');
    const QList<QByteArray> header = lines.value(0).split(',');
    const qsizetype colour = header.indexOf("colour"), x = header.indexOf("x"),
                    y = header.indexOf("y");
    if (colour < 0 || x < 0 || y < 0)
        return rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> cells = lines[i].split(',');
        rows.push_back({QColor(QString::fromLatin1(cells.value(colour))),
                        QPoint(cells.value(x).toInt(), cells.value(y).toInt())});
    }
    return rows;
}

// A segment whose point lies on the chart, clear of its edges, the scale bar and the arrow, on
// its own line, and that no other segment's 5-pixel stroke comes near: only its colour is there.
bool StandsClear(const ChartLayout &chart, std::size_t segment)
{
    const CoastPoint point = chart.points[segment];
    const PixelBox box = CoastBox(chart.area);
    if (point.x < box.left + 3 || point.x >= box.right - 3 || point.y < box.top + 3 ||
        point.y >= box.bottom - 3)
        return false;
    if (std::hypot(point.x - chart.hub.x, point.y - chart.hub.y) <= HubClearance)
        return false;
    if (SquaredDistance(point.x, point.y, chart.from[segment], chart.to[segment]) > 1.5 * 1.5)
        return false;
    for (std::size_t i = 0; i < chart.from.size(); ++i)
        if (i != segment && SquaredDistance(point.x, point.y, chart.from[i], chart.to[i]) <= 25)
            return false;
    return true;
}

} // namespace

class ViewPicturesTest : public QObject
{
    Q_OBJECT

  private slots:
    void tableAndPictureAgree_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("view");     // empty: the whole coast fitted
        QTest::addColumn<bool>("offTheChart"); // some rows' points lie off the chart
        QTest::newRow("Monterey Bay whole, a large window") << "monterey-bay.geojson"
                                                            << "1280x800"
                                                            << "" << false;
        QTest::newRow("the Monterey Peninsula close up") << "monterey-bay.geojson"
                                                         << "1100x700"
                                                         << "-122.0,36.55,-121.85,36.65" << true;
        QTest::newRow("Taveuni, the view across 180 degrees")
            << "taveuni.geojson"
            << "1000x800"
            << "179.85,-17.05,-179.85,-16.65" << true;
        QTest::newRow("Half Moon Bay, a narrow view, the window's own size")
            << "half-moon-bay.geojson"
            << "845x639"
            << "-122.52,37.46,-122.47,37.51" << true;
        QTest::newRow("the world on its world map, a large window") << "world.geojson"
                                                                    << "1400x800"
                                                                    << "" << false;
        QTest::newRow("the world through a view of Europe") << "world.geojson"
                                                            << "1280x800"
                                                            << "-12,35,30,60" << true;
    }
    void tableAndPictureAgree()
    {
        QFETCH(QString, file);
        QFETCH(QString, size);
        QFETCH(QString, view);
        QFETCH(bool, offTheChart);
        const QString path = QStringLiteral(SWELL_TEST_COASTS "/") + file;

        CoastOptions options;
        options.read.path = path.toStdString();
        CoastRun run;
        std::string error;
        std::ostringstream skipped;
        QVERIFY2(OpenCoastRun(options, run, error, skipped), error.c_str());
        std::optional<std::array<double, 4>> box;
        if (!view.isEmpty()) {
            box.emplace();
            QVERIFY2(ReadBoundingBox("--view", view.toStdString(), *box, error), error.c_str());
        }
        const QStringList sides = size.split('x');
        const ClientSize client{sides[0].toInt(), sides[1].toInt()};
        const ChartedCoast charted = ChartedFileCoast(run.coast);
        const ChartLayout chart =
            FileCoastLayOut(run.coast, box)(charted, WindowChartArea(true, client));
        // Where the slider opens, which render keeps and the table is given.
        const int direction =
            CompassDegrees(FileCoastOnScreen(run.coast, options.read.path).direction.Position);

        QStringList common{"--coast", path, "--size", size, "--height", "30"};
        if (!view.isEmpty())
            common << "--view" << view;
        QTemporaryDir folder;
        const CliRun table =
            RunCli(QStringList{"table", "--direction", QString::number(direction)} + common,
                   folder.path());
        QVERIFY2(table.status == 0, table.err.constData());
        const CliRun render =
            RunCli(QStringList{"render", "--output", "view.png"} + common, folder.path());
        QVERIFY2(render.status == 0, render.err.constData());
        const QImage picture =
            QImage(folder.filePath("view.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(client.width, client.height));

        const std::vector<Row> rows = TableRows(table.out);
        QCOMPARE(rows.size(), run.coast.size());
        int clear = 0, off = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].at, QPoint(chart.points[i].x, chart.points[i].y));
            const PixelBox &area = chart.area;
            off += rows[i].at.x() < area.left || rows[i].at.x() >= area.right ||
                   rows[i].at.y() < area.top || rows[i].at.y() >= area.bottom;
            if (!StandsClear(chart, i))
                continue;
            ++clear;
            QVERIFY2(
                ShowsAtItsPoint(picture.pixelColor(rows[i].at), rows[i].colour,
                                rows[i].colour != QColor(0, 0, 0)),
                qPrintable(QString("segment %1 at (%2, %3): the picture has %4, the table %5")
                               .arg(i)
                               .arg(rows[i].at.x())
                               .arg(rows[i].at.y())
                               .arg(picture.pixelColor(rows[i].at).name(), rows[i].colour.name())));
        }
        QVERIFY2(clear >= 10, qPrintable(QString("only %1 points stand clear").arg(clear)));
        QCOMPARE(off > 0, offTheChart);
    }
};

QTEST_GUILESS_MAIN(ViewPicturesTest)
#include "ViewPicturesTest.moc"
