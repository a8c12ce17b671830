#include "TrackBarStyle.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

bool SameTicks(const QStyleOptionSlider &a, const QStyleOptionSlider &b)
{
    return a.rect.size() == b.rect.size() && a.orientation == b.orientation &&
           a.minimum == b.minimum && a.maximum == b.maximum && a.tickPosition == b.tickPosition &&
           a.tickInterval == b.tickInterval && a.pageStep == b.pageStep &&
           a.singleStep == b.singleStep && a.upsideDown == b.upsideDown && a.state == b.state &&
           a.direction == b.direction && a.palette.cacheKey() == b.palette.cacheKey();
}

// Kept marks are exact only where the painter puts them on whole device pixels: a plain scale,
// the same both ways, with the slider's corner on a device pixel. Anywhere else they are drawn
// afresh.
std::optional<qreal> WholePixelRatio(const QPainter &painter, QPoint corner)
{
    const QTransform &transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() != transform.m22() ||
        transform.m11() <= 0)
        return std::nullopt;
    const QPointF device = transform.map(QPointF(corner));
    if (device.x() != std::round(device.x()) || device.y() != std::round(device.y()))
        return std::nullopt;
    return transform.m11();
}

} // namespace

int TrackBarStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                               const QWidget *widget) const
{
    if (metric == PM_SliderLength)
        return 20;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int TrackBarStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                             QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_Slider_AbsoluteSetButtons:
        return Qt::NoButton;
    case SH_Slider_PageSetButtons:
        return Qt::LeftButton;
    case SH_Slider_StopMouseOverSlider:
        return true;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

void TrackBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                       QPainter *painter, const QWidget *widget) const
{
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    const std::optional<qreal> ratio =
        slider ? WholePixelRatio(*painter, slider->rect.topLeft()) : std::nullopt;
    if (control != CC_Slider || !slider || !(slider->subControls & SC_SliderTickmarks) ||
        slider->tickPosition == QSlider::NoTicks || !ratio) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider withoutTicks = *slider;
    withoutTicks.subControls &= ~SC_SliderTickmarks;
    QProxyStyle::drawComplexControl(control, &withoutTicks, painter, widget);
    const TickMarks &marks = Ticks(*slider, *ratio, widget);
    if (!marks.image.isNull())
        painter->drawImage(QPointF(slider->rect.topLeft()) + marks.offset, marks.image);
}

const TrackBarStyle::TickMarks &TrackBarStyle::Ticks(const QStyleOptionSlider &slider, qreal ratio,
                                                     const QWidget *widget) const
{
    if (ticks.ratio == ratio && SameTicks(slider, ticksDrawnFor))
        return ticks;
    ticksDrawnFor = slider;
    QStyleOptionSlider ticksOnly = slider;
    ticksOnly.rect.moveTopLeft({0, 0});
    ticksOnly.subControls = SC_SliderTickmarks;
    QImage whole((QSizeF(ticksOnly.rect.size()) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(ratio);
    whole.fill(Qt::transparent);
    {
        QPainter painter(&whole);
        QProxyStyle::drawComplexControl(CC_Slider, &ticksOnly, &painter, widget);
    }
    // Only the few rows the marks are on are kept, not the whole slider's area.
    int top = whole.height(), bottom = -1;
    for (int y = 0; y < whole.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(whole.constScanLine(y));
        if (std::any_of(row, row + whole.width(), [](QRgb pixel) { return qAlpha(pixel) != 0; })) {
            top = std::min(top, y);
            bottom = y;
        }
    }
    const QRect kept(0, top, whole.width(), bottom - top + 1);
    ticks.image = bottom < 0 ? QImage() : whole.copy(kept);
    ticks.image.setDevicePixelRatio(ratio);
    ticks.offset = QPointF(0, top / ratio);
    ticks.ratio = ratio;
    return ticks;
}
