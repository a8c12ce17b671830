// A real coast's water's edge coloured as the window colours it on every slider event: the pixels
// must be those of drawing it segment by segment with the answer on top (every segment rubbed out
// in navy as wide as a beach, then each one no wave reaches in a thin quiet line, then each beach
// a wave reaches wide in the ramp colour of its shore height), however many swells came before
// and whichever coast was coloured last.
#include "../support/DifferingPixels.h"
#include "ChartDrawing.h"
#include "ChartForm.h"
#include "ChartLayout.h"
#include "CoastFixtures.h"
#include "CoastRun.h"
#include "HeightColour.h"
#include "TCanvas.h"

#include <QtTest>

#include <memory>
#include <string>

namespace {

const PixelBox ChartArea{0, 0, 400, 600};

struct ShownCoast
{
    CoastRun run;
    ChartedCoast charted;
    ChartLayout chart;
};

std::unique_ptr<ShownCoast> Prepare(const std::string &file)
{
    auto coast = std::make_unique<ShownCoast>();
    std::string error;
    if (!PrepareCoastRun(ReadGeoJsonLines(SWELL_TEST_DATA "/coasts/" + file), {50, 0}, coast->run,
                         error))
        return nullptr;
    coast->charted = ChartedFileCoast(coast->run.coast);
    coast->chart = FitCoast(coast->charted, ChartArea);
    return coast;
}

enum class Pass
{
    RubOut,
    Quiet,
    Reached,
};

// The water's edge drawn segment by segment, in order, in three passes: later segments cover
// earlier ones where their strokes overlap, and each pass all of the one before.
void ColourSegmentBySegment(TCanvas &canvas, const ShownCoast &shown)
{
    const ChartLayout &chart = shown.chart;
    const LoadedCoast &coast = shown.run.coast;
    for (const Pass pass : {Pass::RubOut, Pass::Quiet, Pass::Reached}) {
        canvas.Pen.Width = pass == Pass::Quiet ? 1 : 3;
        for (std::size_t i = 0; i < chart.from.size(); ++i) {
            const double height = coast.shoreHeights[i];
            if ((pass == Pass::Quiet && height > 0) || (pass == Pass::Reached && !(height > 0)))
                continue;
            canvas.MoveTo(chart.from[i].x, chart.from[i].y);
            canvas.Pen.Color = pass == Pass::RubOut  ? clNavy
                               : pass == Pass::Quiet ? QuietShoreColour
                                                     : RatioColour(coast.maxShoreHeight, height);
            canvas.LineTo(chart.to[i].x, chart.to[i].y);
        }
    }
}

} // namespace

class LoadedShoreColouringTest : public QObject
{
    Q_OBJECT

  private slots:
    void swellsInTurnColourAsSegmentBySegment_data();
    void swellsInTurnColourAsSegmentBySegment();
};

void LoadedShoreColouringTest::swellsInTurnColourAsSegmentBySegment_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("otherFile"); // a coast coloured on the same canvas halfway
    QTest::newRow("Monterey Bay") << "monterey-bay.geojson"
                                  << "";
    QTest::newRow("Monterey Bay, Half Moon Bay between") << "monterey-bay.geojson"
                                                         << "half-moon-bay.geojson";
    QTest::newRow("Half Moon Bay, Monterey Bay between") << "half-moon-bay.geojson"
                                                         << "monterey-bay.geojson";
}

void LoadedShoreColouringTest::swellsInTurnColourAsSegmentBySegment()
{
    QFETCH(QString, file);
    QFETCH(QString, otherFile);
    const auto coast = Prepare(file.toStdString());
    QVERIFY(coast);
    const auto other = otherFile.isEmpty() ? nullptr : Prepare(otherFile.toStdString());
    QVERIFY(otherFile.isEmpty() || other);

    ChartForm shown, bySegment;
    // Swells that colour the coast differently: most segments change colour from one to the next.
    const double swells[][2] = {{290, 12}, {291, 12}, {200, 30}, {320, 5}, {290, 12}};
    int step = 0;
    for (const auto &[direction, height] : swells) {
        if (other && step == 2) {
            other->run.Evaluate(direction, height);
            ColourCoast(shown.Canvas(), other->chart);
            ColourSegmentBySegment(bySegment.Canvas(), *other);
        }
        coast->run.Evaluate(direction, height);
        ColourCoast(shown.Canvas(), coast->chart);
        ColourSegmentBySegment(bySegment.Canvas(), *coast);
        QVERIFY2(DifferingPixels(shown.Drawing(), bySegment.Drawing()) == 0,
                 qPrintable(QStringLiteral("swell %1 from %2").arg(height).arg(direction)));
        QCOMPARE(shown.Canvas().Pen.Color, bySegment.Canvas().Pen.Color);
        QCOMPARE(shown.Canvas().PenX(), bySegment.Canvas().PenX());
        QCOMPARE(shown.Canvas().PenY(), bySegment.Canvas().PenY());
        ++step;
    }
}

QTEST_MAIN(LoadedShoreColouringTest)
#include "LoadedShoreColouringTest.moc"
