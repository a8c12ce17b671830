// The canvas replays the pixels Qt's rasteriser gave a line the first time it was drawn. Replayed
// or fresh, every line must cover exactly the pixels Qt itself draws for it, at every pen width
// and pixel ratio, clipped at the edges of the drawing.
#include "LineCoverage.h"
#include "../support/DifferingPixels.h"

#include <QPainter>

#include <QtTest>

#include <algorithm>
#include <random>

namespace {

constexpr int LogicalWidth = 160;
constexpr int LogicalHeight = 120;

QImage BlankDrawing(qreal ratio)
{
    QImage image(qCeil(LogicalWidth * ratio), qCeil(LogicalHeight * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// What Qt draws for a solid copy-mode line without antialiasing, centred on its logical pixel.
void PaintLine(QImage &image, QLine line, int penWidth, QRgb colour)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal shift = 0.5 - 0.5 / image.devicePixelRatio();
    painter.translate(shift, shift);
    painter.setPen(
        QPen(QColor::fromRgb(colour), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(line);
}

void FillRuns(QImage &image, const std::vector<PixelRun> &runs, QRgb colour)
{
    for (const PixelRun &run : runs) {
        QVERIFY(run.y >= 0 && run.y < image.height());
        QVERIFY(run.x >= 0 && run.length > 0 && run.x + run.length <= image.width());
        auto *const first = reinterpret_cast<QRgb *>(image.scanLine(run.y)) + run.x;
        std::fill(first, first + run.length, colour);
    }
}

} // namespace

class LineCoverageTest : public QObject
{
    Q_OBJECT

  private slots:
    void replayedLinesMatchQt_data()
    {
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 1.5, 2.0})
            for (const int penWidth : {1, 2, 3, 5, 9})
                QTest::addRow("width %d at ratio %.1f", penWidth, ratio) << penWidth << ratio;
    }

    void replayedLinesMatchQt()
    {
        QFETCH(int, penWidth);
        QFETCH(qreal, ratio);
        std::mt19937 random(uint(penWidth * 100 + ratio * 10));
        // Some lines run past the edges and some are single points.
        std::uniform_int_distribution<int> x(-20, LogicalWidth + 20);
        std::uniform_int_distribution<int> y(-20, LogicalHeight + 20);
        std::vector<QLine> lines;
        for (int i = 0; i < 150; ++i) {
            const QPoint from(x(random), y(random));
            lines.push_back(i % 10 == 0 ? QLine(from, from) : QLine(from, {x(random), y(random)}));
        }

        LineCoverage coverage;
        QImage replayed = BlankDrawing(ratio);
        QImage painted = BlankDrawing(ratio);
        // The first pass learns each line; the second, in another colour, replays it.
        for (const QRgb colour : {qRgb(255, 0, 0), qRgb(0, 0, 255)}) {
            for (const QLine &line : lines) {
                FillRuns(replayed, coverage.Runs(replayed, line, penWidth), colour);
                PaintLine(painted, line, penWidth, colour);
            }
            QCOMPARE(DifferingPixels(replayed, painted), 0);
        }
    }

    // Every line the canvas may leave for a pen one pixel wider to cover: each of its pixels must
    // be one of the wider line's, for every shape up to the longest such line, at every pen
    // width and pixel ratio that may be left.
    void widerLineCoversTheNarrower_data()
    {
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 2.0, 3.0})
            for (int penWidth = 2; penWidth <= 6; ++penWidth)
                QTest::addRow("width %d at ratio %.0f", penWidth, ratio) << penWidth << ratio;
    }
    void widerLineCoversTheNarrower()
    {
        QFETCH(int, penWidth);
        QFETCH(qreal, ratio);
        constexpr int Span = LineCoverage::MaxCoveredSpan;
        LineCoverage coverage;
        const QImage drawing = BlankDrawing(ratio);
        const QPoint from(LogicalWidth / 2 - Span / 2, LogicalHeight / 2 - Span / 2);
        std::vector<bool> wide(std::size_t(drawing.width() * drawing.height()));
        for (int dx = -Span; dx <= Span; ++dx) {
            for (int dy = -Span; dy <= Span; ++dy) {
                const QLine line(from, from + QPoint(dx, dy));
                QVERIFY(LineCoverage::CoveredByWider(drawing, line, penWidth));
                std::fill(wide.begin(), wide.end(), false);
                for (const PixelRun &run : coverage.Runs(drawing, line, penWidth + 1))
                    for (int x = run.x; x < run.x + run.length; ++x)
                        wide[std::size_t(run.y * drawing.width() + x)] = true;
                for (const PixelRun &run : coverage.Runs(drawing, line, penWidth))
                    for (int x = run.x; x < run.x + run.length; ++x)
                        QVERIFY2(wide[std::size_t(run.y * drawing.width() + x)],
                                 qPrintable(QStringLiteral("%1 %2").arg(dx).arg(dy)));
            }
        }
    }

    // Where no check vouches for it, a line is never left for the wider pen.
    void widerLineCoversOnlyWhereChecked_data()
    {
        QTest::addColumn<QLine>("line");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("covered");
        const QLine inside(70, 50, 80, 58);
        QTest::newRow("checked") << inside << 4 << 1.0 << true;
        QTest::newRow("one-pixel pen") << inside << 1 << 1.0 << false;
        QTest::newRow("wide pen") << inside << 7 << 1.0 << false;
        QTest::newRow("ratio 1.5") << inside << 4 << 1.5 << false;
        QTest::newRow("ratio 4") << inside << 4 << 4.0 << false;
        QTest::newRow("long") << QLine(70, 50, 70 + LineCoverage::MaxCoveredSpan + 1, 50) << 4
                              << 1.0 << false;
        QTest::newRow("at the left edge") << QLine(2, 50, 8, 52) << 4 << 1.0 << false;
        QTest::newRow("at the bottom edge")
            << QLine(70, LogicalHeight - 2, 75, LogicalHeight - 3) << 4 << 1.0 << false;
        QTest::newRow("off the drawing") << QLine(-30, -30, -25, -28) << 4 << 1.0 << false;
    }
    void widerLineCoversOnlyWhereChecked()
    {
        QFETCH(QLine, line);
        QFETCH(int, penWidth);
        QFETCH(qreal, ratio);
        QFETCH(bool, covered);
        QCOMPARE(LineCoverage::CoveredByWider(BlankDrawing(ratio), line, penWidth), covered);
    }

    void drawingOfAnotherSizeLearnsAgain()
    {
        LineCoverage coverage;
        const QLine line(10, 10, 200, 10);
        QImage small = BlankDrawing(1.0);
        const std::vector<PixelRun> clipped = coverage.Runs(small, line, 3);
        QImage large(400, 100, QImage::Format_ARGB32_Premultiplied);
        large.fill(Qt::transparent);
        const std::vector<PixelRun> whole = coverage.Runs(large, line, 3);
        QCOMPARE(clipped.size(), whole.size());
        QCOMPARE(clipped.front().x + clipped.front().length, LogicalWidth);
        QVERIFY(whole.front().x + whole.front().length > 200);
    }
};

QTEST_MAIN(LineCoverageTest)
#include "LineCoverageTest.moc"
