#include "CoastSweepPicture.h"

#include "HeightColour.h"
#include "ShortestText.h"

#include <QColor>
#include <QFont>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

constexpr int GridLeft = 76;
constexpr int GridTop = 64;
constexpr int MinimumGridWidth = 720;
constexpr int LegendTextWidth = 560;
constexpr int LegendGap = 20;
constexpr int LegendHeight = 16;
constexpr int LegendSteps = 448;
constexpr int LabelPixelSize = 11;
constexpr int DirectionLabelStep = 45;

const QColor Background(0xe4, 0xe4, 0xe4);
const QColor Ink(0x20, 0x20, 0x20);

QRgb Rgb(ColourValue colour)
{
    return qRgb(colour & 0xFFu, colour >> 8 & 0xFFu, colour >> 16 & 0xFFu);
}

} // namespace

CoastSweepPicture::CoastSweepPicture(std::size_t segments)
    : segments(segments),
      columns(
          static_cast<int>(std::min<std::size_t>(std::max<std::size_t>(segments, 1), MaxColumns))),
      grid(columns, 360, QImage::Format_RGB32), binHeights(columns)
{
    grid.fill(Qt::black);
}

int CoastSweepPicture::ColumnOf(std::size_t segment) const
{
    return static_cast<int>(segment * static_cast<std::size_t>(columns) / segments);
}

void CoastSweepPicture::AddRow(int direction, const LoadedCoast &coast)
{
    std::fill(binHeights.begin(), binHeights.end(), -std::numeric_limits<double>::infinity());
    for (std::size_t i = 0; i < coast.size(); ++i) {
        double &bin = binHeights[ColumnOf(i)];
        bin = std::max(bin, coast.shoreHeights[i]);
    }
    auto *line = reinterpret_cast<QRgb *>(grid.scanLine(direction));
    for (int c = 0; c < columns; ++c)
        line[c] = Rgb(RatioColour(coast.maxShoreHeight, binHeights[c]));
}

QRect CoastSweepPicture::GridRect() const
{
    const int scale = std::max(1, MinimumGridWidth / columns);
    return QRect(GridLeft, GridTop, columns * scale, 360 * RowHeight);
}

QRect CoastSweepPicture::LegendRect() const
{
    return QRect(GridLeft, GridRect().bottom() + 1 + LegendGap, LegendSteps + 1, LegendHeight);
}

QImage CoastSweepPicture::Draw(const QString &coastName, double seaWaveHeight) const
{
    const QRect cells = GridRect();
    const int legendTop = cells.bottom() + 1 + LegendGap;
    const int width = std::max(cells.right() + 1, GridLeft + LegendTextWidth) + 24;
    QImage picture(width, legendTop + LegendHeight + 44, QImage::Format_RGB32);
    picture.fill(Background);

    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(LabelPixelSize);
    painter.setFont(font);
    painter.setPen(Ink);
    painter.drawImage(cells, grid);

    painter.drawText(QRect(GridLeft, 8, cells.width(), 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1, height at sea %2")
                         .arg(coastName, QString::fromStdString(ShortestText(seaWaveHeight))));
    painter.drawText(QRect(GridLeft, GridTop - 24, cells.width(), 16), Qt::AlignCenter,
                     QStringLiteral("beach segment 0 to %1, in coast order").arg(segments - 1));
    for (int direction = 0; direction < 360; direction += DirectionLabelStep)
        painter.drawText(QRect(GridLeft - 46, GridTop + direction * RowHeight - 8, 40, 16),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(direction) + QChar(0x00B0));
    painter.save();
    painter.translate(14, GridTop + cells.height() / 2);
    painter.rotate(-90);
    painter.drawText(QRect(-cells.height() / 2, -8, cells.height(), 16), Qt::AlignCenter,
                     QStringLiteral("swell direction, degrees true (from)"));
    painter.restore();

    const QRect bar = LegendRect();
    for (int step = 0; step <= LegendSteps; ++step)
        painter.fillRect(QRect(bar.left() + step, bar.top(), 1, bar.height()),
                         QColor(Rgb(HeightColour(LegendSteps, step))));
    painter.drawText(QRect(bar.left(), bar.bottom() + 4, LegendTextWidth, 16),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("shore height against the largest at that direction; "
                                    "sheltered, facing away or no wave is black"));
    return picture;
}
