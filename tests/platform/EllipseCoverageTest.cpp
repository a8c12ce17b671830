// The canvas replays the pixels Qt's rasteriser gave an ellipse's outline and fill the first time
// it drew that shape. Replayed wherever the shape falls, every ellipse must cover exactly the
// pixels Qt itself paints for it, outline and fill, across a whole window's drawing.
#include "EllipseCoverage.h"
#include "../support/DifferingPixels.h"
#include "StrokePainter.h"

#include <QPainter>

#include <QtTest>

#include <algorithm>

namespace {

constexpr QRgb Outline = 0xffff0000;
constexpr QRgb Fill = 0xff00ffff;

QImage BlankDrawing(QSize logical, qreal ratio)
{
    QImage image(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// The canvas's ellipse: the outline straddling the rectangle's inside edge, or a blob of the
// pen's colour where the pen is too wide for the rectangle.
void PaintEllipse(QPainter &painter, QRectF corners, int penWidth, QRgb outline, QRgb fill)
{
    const qreal inset = penWidth == 1 ? 0.0 : penWidth / 2.0;
    const qreal shrink = penWidth == 1 ? 1.0 : penWidth;
    if (corners.width() <= shrink || corners.height() <= shrink) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(outline));
        painter.drawEllipse(corners);
        return;
    }
    painter.setPen(StrokePen(QColor::fromRgba(outline), penWidth));
    painter.setBrush(QColor::fromRgba(fill));
    painter.drawEllipse(corners.adjusted(inset, inset, inset - shrink, inset - shrink));
}

void FillRuns(QImage &image, const std::vector<PixelRun> &runs, QRgb colour)
{
    for (const PixelRun &run : runs) {
        auto *const first = reinterpret_cast<QRgb *>(image.scanLine(run.y)) + run.x;
        std::fill(first, first + run.length, colour);
    }
}

} // namespace

class EllipseCoverageTest : public QObject
{
    Q_OBJECT

  private slots:
    // The markers and the hub the chart draws, and a few other shapes, at every place a step of
    // a few pixels puts them over a drawing of 1600 x 1000, each place a pixel further along in x
    // and y from the last so that every low bit of the position is met.
    void replayedEllipsesMatchQt_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 2.0}) {
            QTest::addRow("marker 4x4 pen 2, ratio %.0f", ratio) << QSize(4, 4) << 2 << ratio;
            QTest::addRow("vertex 2x2 pen 2, ratio %.0f", ratio) << QSize(2, 2) << 2 << ratio;
            QTest::addRow("hub 12x12 pen 1, ratio %.0f", ratio) << QSize(12, 12) << 1 << ratio;
            QTest::addRow("oval 9x5 pen 3, ratio %.0f", ratio) << QSize(9, 5) << 3 << ratio;
            QTest::addRow("dot 1x1 pen 1, ratio %.0f", ratio) << QSize(1, 1) << 1 << ratio;
        }
    }
    void replayedEllipsesMatchQt()
    {
        QFETCH(QSize, size);
        QFETCH(int, penWidth);
        QFETCH(qreal, ratio);
        const QSize logical(1600, 1000);
        QImage replayed = BlankDrawing(logical, ratio);
        QImage painted = BlankDrawing(logical, ratio);
        EllipseCoverage coverage;
        const auto paint = [&](QPainter &painter, QRgb outline, QRgb fill) {
            PaintEllipse(painter, QRectF(QPointF(0, 0), QSizeF(size)), penWidth, outline, fill);
        };
        QPainter painter(&painted);
        PrepareStrokePainter(painter);
        int placedCount = 0;
        const int step = size.width() + 2 * penWidth + 7;
        const int rowStep = size.height() + 2 * penWidth + 7;
        for (int row = 0, y = 4; y + rowStep < logical.height(); ++row, y += rowStep + row % 3) {
            for (int x = 4 + row % step; x + step < logical.width(); x += step + x % 2) {
                const QRect rectangle(QPoint(x, y), size);
                const EllipseCoverage::Runs *runs =
                    coverage.Placed(replayed, rectangle, penWidth, paint);
                QVERIFY(runs);
                FillRuns(replayed, runs->fill, Fill);
                FillRuns(replayed, runs->outline, Outline);
                PaintEllipse(painter, QRectF(rectangle), penWidth, Outline, Fill);
                ++placedCount;
            }
        }
        painter.end();
        QVERIFY(placedCount > 1000);
        QCOMPARE(DifferingPixels(replayed, painted), 0);
    }

    // An ellipse that reaches the drawing's edge, a large one, or one at a pixel ratio that is
    // not a whole number is left to Qt.
    void leftToQtWhereAShapeDoesNotHold_data()
    {
        QTest::addColumn<QRect>("rectangle");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("at the edge") << QRect(0, 40, 4, 4) << 1.0;
        QTest::newRow("past the edge") << QRect(158, 40, 4, 4) << 1.0;
        QTest::newRow("large") << QRect(10, 10, 100, 90) << 1.0;
        QTest::newRow("ratio 1.5") << QRect(40, 40, 4, 4) << 1.5;
    }
    void leftToQtWhereAShapeDoesNotHold()
    {
        QFETCH(QRect, rectangle);
        QFETCH(qreal, ratio);
        EllipseCoverage coverage;
        const QImage drawing = BlankDrawing(QSize(160, 120), ratio);
        bool learnt = false;
        const auto paint = [&](QPainter &, QRgb, QRgb) { learnt = true; };
        QVERIFY(coverage.Placed(drawing, rectangle, 2, paint) == nullptr);
        QVERIFY(!learnt);
    }
};

QTEST_MAIN(EllipseCoverageTest)
#include "EllipseCoverageTest.moc"
