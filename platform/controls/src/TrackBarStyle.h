#pragma once
#include <QImage>
#include <QProxyStyle>
#include <QStyleOptionSlider>

// The look and feel of a track bar over the application's style: a 20-pixel thumb, and a click
// on the track pages towards the pointer until the thumb gets there. The tick marks, one a step,
// are drawn once and kept: a slider with a hundred ticks spends most of each repaint drawing
// them one line at a time, and they only change with the slider's size, range or colours.
class TrackBarStyle : public QProxyStyle
{
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;

  private:
    struct TickMarks
    {
        QImage image;    // the rows with marks on them; null when there are none
        QPointF offset;  // where those rows start within the slider
        qreal ratio = 0; // device pixels a pixel they were drawn at; 0: not drawn yet
    };
    const TickMarks &Ticks(const QStyleOptionSlider &slider, qreal ratio,
                           const QWidget *widget) const;

    mutable TickMarks ticks;
    mutable QStyleOptionSlider ticksDrawnFor;
};
