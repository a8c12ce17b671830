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
