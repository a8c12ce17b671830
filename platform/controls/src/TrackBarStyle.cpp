#include "TrackBarStyle.h"

#include <QPainter>

namespace {

bool SameTicks(const QStyleOptionSlider &a, const QStyleOptionSlider &b)
{
    return a.rect.size() == b.rect.size() && a.orientation == b.orientation &&
           a.minimum == b.minimum && a.maximum == b.maximum && a.tickPosition == b.tickPosition &&
           a.tickInterval == b.tickInterval && a.pageStep == b.pageStep &&
           a.singleStep == b.singleStep && a.upsideDown == b.upsideDown && a.state == b.state &&
           a.direction == b.direction && a.palette.cacheKey() == b.palette.cacheKey();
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
    if (control != CC_Slider || !slider || !(slider->subControls & SC_SliderTickmarks) ||
        slider->tickPosition == QSlider::NoTicks) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider withoutTicks = *slider;
    withoutTicks.subControls &= ~SC_SliderTickmarks;
    QProxyStyle::drawComplexControl(control, &withoutTicks, painter, widget);
    painter->drawImage(slider->rect.topLeft(),
                       Ticks(*slider, painter->device()->devicePixelRatioF(), widget));
}

const QImage &TrackBarStyle::Ticks(const QStyleOptionSlider &slider, qreal ratio,
                                   const QWidget *widget) const
{
    if (!ticks.isNull() && ticks.devicePixelRatio() == ratio && SameTicks(slider, ticksDrawnFor))
        return ticks;
    ticksDrawnFor = slider;
    QStyleOptionSlider ticksOnly = slider;
    ticksOnly.rect.moveTopLeft({0, 0});
    ticksOnly.subControls = SC_SliderTickmarks;
    ticks = QImage((QSizeF(ticksOnly.rect.size()) * ratio).toSize(),
                   QImage::Format_ARGB32_Premultiplied);
    ticks.setDevicePixelRatio(ratio);
    ticks.fill(Qt::transparent);
    QPainter painter(&ticks);
    QProxyStyle::drawComplexControl(CC_Slider, &ticksOnly, &painter, widget);
    return ticks;
}
