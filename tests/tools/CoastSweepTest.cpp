/*
 * Checks the sweep of a coast through the 360 whole directions at one wave height, in its two
 * forms: rows of CSV and a heat map. SweepCoast evaluates the run for a direction and hands the
 * coast to a callback, which writes a row or adds one to the picture, so the run is left at
 * direction 359. WriteCoastSweep spreads the rows over threads instead and must give the same text
 * while the run keeps its own heights. The expected values come from evaluating single directions
 * or from joining the heights by hand.
 */
#include "CoastSweep.h"
#include "CoastFixtures.h"
#include "CoastSweepPicture.h"
#include "HeightColour.h"
#include "ShortestText.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <sstream>

// The sweep on a real coast: every whole direction round the compass, as CSV and as a heat map
// whose cells are the table's colours.
class CoastSweepTest : public QObject
{
    Q_OBJECT

  private slots:
    void csvHasEveryDirectionAndSegment();
    void heatMapCellsAreTheTableColours();
    void manySegmentsShareAColumn();
    void longRowIsEveryHeightInOrder_data();
    void longRowIsEveryHeightInOrder();
    void wholeSweepIsTheRowsInOrder_data();
    void wholeSweepIsTheRowsInOrder();
};

namespace {

// Reads and prepares the coast afresh at every call, so a test can evaluate its run without
// changing what another one sees.
CoastRun MontereyRun()
{
    CoastRun run;
    std::string error;
    PrepareCoastRun(ReadGeoJsonLines(SWELL_TEST_DATA "/coasts/monterey-bay.geojson"), {50, 0}, run,
                    error);
    return run;
}

} // namespace

// Checks the order of the directions as they are handed over, then the text they leave behind,
// then the state of the run afterwards.
void CoastSweepTest::csvHasEveryDirectionAndSegment()
{
    CoastRun run = MontereyRun();
    std::ostringstream out;
    WriteCoastSweepHeader(run.coast, out);
    int expected = 0;
    int progressCalls = 0;
    SweepCoast(
        run, 10,
        [&](int direction, const LoadedCoast &coast) {
            // The counter both checks that directions come in rising order from 0 and, after the
            // sweep, tells how many came.
            QCOMPARE(direction, expected++);
            WriteCoastSweepRow(direction, coast, out);
        },
        [&](const char *, std::size_t done, std::size_t total) {
            QVERIFY(done <= total);
            ++progressCalls;
        });
    QCOMPARE(expected, 360);
    QVERIFY(progressCalls > 0);

    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    QVERIFY(line.starts_with("direction,max,s0,s1,"));
    QVERIFY(line.ends_with(",s" + std::to_string(run.coast.size() - 1)));
    int rows = 0;
    while (std::getline(lines, line)) {
        // A row has the direction, the largest and one height a segment, so N segments make N + 2
        // fields and N + 1 commas. The cast gives both sides the same type, which QCOMPARE needs.
        QCOMPARE(std::count(line.begin(), line.end(), ','),
                 static_cast<long>(run.coast.size() + 1));
        QVERIFY(line.starts_with(std::to_string(rows) + ','));
        ++rows;
    }
    QCOMPARE(rows, 360);

    // The last row is the coast's state: direction 359.
    CoastRun again = MontereyRun();
    again.Evaluate(359, 10);
    QCOMPARE(run.coast.shoreHeights, again.coast.shoreHeights);
}

// Compares sampled cells of the drawn image with colours worked out again from the run.
void CoastSweepTest::heatMapCellsAreTheTableColours()
{
    CoastRun run = MontereyRun();
    CoastSweepPicture picture(run.coast.size());
    SweepCoast(run, 20,
               [&](int direction, const LoadedCoast &coast) { picture.AddRow(direction, coast); });
    const QImage image = picture.Draw(QStringLiteral("monterey-bay"), 20);
    const QRect grid = picture.GridRect();
    QVERIFY(image.rect().contains(grid));

    for (int direction : {10, 200, 300}) {
        // The sweep left the run at its last direction, so every sampled direction is evaluated
        // again before its colours are compared.
        run.Evaluate(direction, 20);
        for (std::size_t segment = 0; segment < run.coast.size(); segment += 37) {
            const ColourValue colour =
                RatioColour(run.coast.maxShoreHeight, run.coast.shoreHeights[segment]);
            // Whole pixels to a segment. Should the coast have more segments than the grid has
            // pixels, the division gives 0 and the width of a column is taken as 1.
            const int scale = grid.width() / static_cast<int>(run.coast.size());
            const QPoint cell(grid.left() + picture.ColumnOf(segment) * std::max(scale, 1),
                              grid.top() + direction * CoastSweepPicture::RowHeight);
            // The colour has red in its lowest byte, whereas qRgb takes red first: 0x0080FF is red
            // 255, green 128 and blue 0.
            QCOMPARE(image.pixel(cell),
                     qRgb(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF));
        }
    }
}

// Tries both sides of the column limit: 100000 segments are squeezed into the largest number of
// columns with the first and last still at the ends, while 31 segments keep a column each and fill
// at least 341 pixels.
void CoastSweepTest::manySegmentsShareAColumn()
{
    const CoastSweepPicture wide(100000);
    QCOMPARE(wide.GridRect().width(), CoastSweepPicture::MaxColumns);
    QCOMPARE(wide.ColumnOf(0), 0);
    QCOMPARE(wide.ColumnOf(99999), CoastSweepPicture::MaxColumns - 1);
    const CoastSweepPicture narrow(31);
    QCOMPARE(narrow.ColumnOf(30), 30);
    QVERIFY(narrow.GridRect().width() >= 31 * 11);
}

// A row of thousands of segments is formatted in blocks over the threads: it is still the
// direction, the largest and every segment's height in order.
void CoastSweepTest::longRowIsEveryHeightInOrder_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << 1;
    QTest::newRow("three threads") << 3;
}

void CoastSweepTest::longRowIsEveryHeightInOrder()
{
    QFETCH(int, threads);

    CoastRun run;
    std::string error;
    QVERIFY2(
        PrepareCoastRun(ReadGeoJsonLines(SWELL_TEST_DATA "/coasts/santa-barbara-channel.geojson"),
                        {50, 0, threads}, run, error),
        error.c_str());
    run.Evaluate(265, 20);
    // Built on one thread with the same number format, so the row can be compared as text, down to
    // the last digit.
    std::string expected = "265," + ShortestText(run.coast.maxShoreHeight);
    for (std::size_t i = 0; i < run.coast.size(); ++i)
        expected += "," + ShortestText(run.coast.shoreHeights[i]);
    std::ostringstream row;
    WriteCoastSweepRow(265, run.coast, row, threads);
    QCOMPARE(row.str(), expected + "\n");
}

// The whole sweep on threads, a direction's row to a thread, is byte for byte the header and the
// rows of a direction at a time, on any number of threads, and leaves the run's tables alone.
void CoastSweepTest::wholeSweepIsTheRowsInOrder_data()
{
    QTest::addColumn<double>("spread");
    QTest::addColumn<QList<int>>("threads");
    QTest::newRow("one ray") << 0.0 << QList<int>{1, 2, 3};
    // Seven rays a direction on thousands of segments: past the test's time limit under the
    // sanitizers, which the one ray's row and the swell-window and fetch tests' spreads cover.
#ifndef __SANITIZE_ADDRESS__
    QTest::newRow("spread 3") << 3.0 << QList<int>{1, 2, 3};
#endif
}

// The reference is written once, a direction at a time, and the sweep on threads is then compared
// with it for each thread count.
void CoastSweepTest::wholeSweepIsTheRowsInOrder()
{
    QFETCH(double, spread);
    QFETCH(QList<int>, threads);

    const CoastGeometry geometry =
        ReadGeoJsonLines(SWELL_TEST_DATA "/coasts/santa-barbara-channel.geojson");
    std::string error;
    CoastRun byDirection;
    QVERIFY2(PrepareCoastRun(geometry, {50, spread}, byDirection, error), error.c_str());
    std::ostringstream expected;
    WriteCoastSweepHeader(byDirection.coast, expected);
    SweepCoast(byDirection, 12, [&](int direction, const LoadedCoast &coast) {
        WriteCoastSweepRow(direction, coast, expected);
    });
    const std::string rows = expected.str();
    QCOMPARE(std::count(rows.begin(), rows.end(), '\n'), 1 + 360L);

    for (const int count : threads) {
        CoastRun run;
        QVERIFY2(PrepareCoastRun(geometry, {50, spread, count}, run, error), error.c_str());
        // Gives the run a swell unlike the sweep's, height 3 against 12, so that heights left over
        // from the sweep could not be mistaken for its own.
        run.Evaluate(45, 3);
        const std::vector<double> own = run.coast.shoreHeights;
        std::ostringstream whole;
        std::vector<std::size_t> rowsTold;
        WriteCoastSweep(run, 12, whole, count,
                        [&](const char *what, std::size_t done, std::size_t total) {
                            // Progress may be told under other names too, which are passed over.
                            // The name is made a std::string because == on two char pointers
                            // compares addresses, not text.
                            if (std::string(what) == "sweep") {
                                QCOMPARE(total, std::size_t(360));
                                rowsTold.push_back(done);
                            }
                        });
        QVERIFY2(whole.str() == rows, qPrintable(QString("%1 threads").arg(count)));
        // The count may repeat but not go back, even with rows finished on several threads, and it
        // has to end at the full 360.
        QVERIFY(std::is_sorted(rowsTold.begin(), rowsTold.end()));
        QVERIFY(!rowsTold.empty() && rowsTold.back() == 360);
        QCOMPARE(run.coast.shoreHeights, own);
    }
}

// Drawing text into a picture needs an application object, which this main creates.
QTEST_MAIN(CoastSweepTest)
#include "CoastSweepTest.moc"
