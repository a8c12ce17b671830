/*
 * Draws a slider through the underlying style, except for the tick marks, which are painted from a
 * kept image. drawComplexControl has the base style draw the rest, then gets the marks from Ticks,
 * which makes them again only when the pixel ratio or something SameTicks compares has changed.
 * Where WholePixelRatio finds that a kept image would not fit the pixels exactly, the base style
 * draws everything. One set of marks is held at a time, in mutable members because drawing is
 * const.
 */
#include "TrackBarStyle.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The slider's value and the corner of its rectangle are not compared, so moving the thumb or the
// slider alone keeps the marks.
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
    // At a ratio of 1.5 with no other offset, a corner at x = 4 falls on device pixel 6 and
    // passes, while x = 3 falls on 4.5 and is refused.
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
    // Other controls, sliders without marks to draw and painters without a usable ratio go to the
    // base style unchanged.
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

// The reference is to the one kept set, which a later call may overwrite. The kept ratio starts at
// 0 and a real one is above 0, so the first call draws.
const TrackBarStyle::TickMarks &TrackBarStyle::Ticks(const QStyleOptionSlider &slider, qreal ratio,
                                                     const QWidget *widget) const
{
    if (ticks.ratio == ratio && SameTicks(slider, ticksDrawnFor))
        return ticks;
    ticksDrawnFor = slider;
    QStyleOptionSlider ticksOnly = slider;
    // Drawn from the origin, the marks can be painted wherever the slider stands.
    ticksOnly.rect.moveTopLeft({0, 0});
    ticksOnly.subControls = SC_SliderTickmarks;
    const QSize deviceSize = (QSizeF(ticksOnly.rect.size()) * ratio).toSize();
    const auto draw = [&](QImage &image, qreal top) {
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // top counts device rows but the painter works in logical pixels: at ratio 2 a top of 40
        // shifts the drawing up by 20, which puts device row 40 in the image's first row.
        painter.translate(0, -top / ratio);
        QProxyStyle::drawComplexControl(CC_Slider, &ticksOnly, &painter, widget);
    };
    // Which rows the marks are on is found in a byte-a-pixel coverage image first; only those rows
    // are then drawn in colour and kept. A full-colour scratch copy of the whole slider, freed at
    // once, would still have left its pages resident in the heap.
    QImage coverage(deviceSize, QImage::Format_Alpha8);
    draw(coverage, 0);
    // These starting values mean no marked row. Marks on rows 30 to 33 give top 30 and bottom 33,
    // so an image 4 rows high; with none, bottom stays -1 and the image stays null.
    int top = coverage.height(), bottom = -1;
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar *row = coverage.constScanLine(y);
        if (std::any_of(row, row + coverage.width(), [](uchar alpha) { return alpha != 0; })) {
            top = std::min(top, y);
            bottom = y;
        }
    }
    ticks.image = QImage();
    if (bottom >= 0) {
        ticks.image =
            QImage(deviceSize.width(), bottom - top + 1, QImage::Format_ARGB32_Premultiplied);
        draw(ticks.image, top);
    }
    ticks.image.setDevicePixelRatio(ratio);
    // Back to logical pixels, for the painter in drawComplexControl: row 30 at ratio 2 becomes an
    // offset of 15.
    ticks.offset = QPointF(0, top / ratio);
    ticks.ratio = ratio;
    return ticks;
}
