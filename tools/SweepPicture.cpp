#include "SweepPicture.h"

#include "HeightColour.h"
#include "ShortestText.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

namespace {

using namespace SweepLayout;

const QColor Background(0xe4, 0xe4, 0xe4);
const QColor Ink(0x20, 0x20, 0x20);
constexpr int LabelPixelSize = 11;
constexpr int SegmentLabelStep = 5;
constexpr int DirectionLabelStep = 20;

QColor PenColour(ColourValue colour)
{
    return QColor(colour & 0xFFu, colour >> 8 & 0xFFu, colour >> 16 & 0xFFu);
}

void DrawCells(QPainter &painter, const std::vector<SweepRow> &rows)
{
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (int i = 0; i < SegmentCount; ++i)
            painter.fillRect(
                SweepCellRect(static_cast<int>(row), i),
                PenColour(SegmentColour(rows[row].maxShoreHeight, rows[row].shoreHeights[i])));
}

void DrawSegmentAxis(QPainter &painter)
{
    painter.drawText(QRect(GridLeft, GridTop - 40, GridWidth, 16), Qt::AlignCenter,
                     QStringLiteral("beach segment"));
    for (int i = 0; i < SegmentCount; i += SegmentLabelStep) {
        const QRect cell = SweepCellRect(0, i);
        painter.drawText(QRect(cell.center().x() - 20, GridTop - 20, 40, 16), Qt::AlignCenter,
                         QString::number(i));
    }
}

void DrawDirectionAxis(QPainter &painter)
{
    for (int direction = LowestSweepDirection; direction <= HighestSweepDirection;
         direction += DirectionLabelStep) {
        const QRect cell = SweepCellRect(direction - LowestSweepDirection, 0);
        painter.drawText(QRect(GridLeft - 46, cell.center().y() - 8, 40, 16),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(direction) + QChar(0x00B0));
    }

    painter.save();
    painter.translate(14, GridTop + GridHeight / 2);
    painter.rotate(-90);
    painter.drawText(QRect(-GridHeight / 2, -8, GridHeight, 16), Qt::AlignCenter,
                     QStringLiteral("swell direction"));
    painter.restore();
}

void DrawLegend(QPainter &painter)
{
    const QRect bar = SweepLegendRect();
    for (int step = 0; step <= LegendSteps; ++step)
        painter.fillRect(QRect(bar.left() + step, bar.top(), 1, bar.height()),
                         PenColour(HeightColour(LegendSteps, step)));

    const int below = bar.bottom() + 4;
    painter.drawText(QRect(bar.left() - 20, below, 40, 16), Qt::AlignCenter, QStringLiteral("0"));
    painter.drawText(QRect(bar.right() - 40, below, 80, 16), Qt::AlignCenter,
                     QStringLiteral("largest"));
    painter.drawText(QRect(bar.left(), below + 16, GridWidth, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("shore height against the largest at that direction; "
                                    "below 0 is black"));
}

} // namespace

QRect SweepCellRect(int row, int segment)
{
    return QRect(GridLeft + segment * CellWidth, GridTop + row * CellHeight, CellWidth, CellHeight);
}

QRect SweepLegendRect()
{
    return QRect(LegendLeft, LegendTop, LegendSteps + 1, LegendHeight);
}

QImage DrawSweepPicture(const std::vector<SweepRow> &rows, double seaWaveHeight)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Background);

    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(LabelPixelSize);
    painter.setFont(font);
    painter.setPen(Ink);

    painter.drawText(QRect(0, 4, Width, 16), Qt::AlignCenter,
                     QStringLiteral("shore heights at wave height %1 at sea")
                         .arg(QString::fromStdString(ShortestText(seaWaveHeight))));
    DrawSegmentAxis(painter);
    DrawDirectionAxis(painter);
    DrawCells(painter, rows);
    DrawLegend(painter);
    painter.end();
    return image;
}
