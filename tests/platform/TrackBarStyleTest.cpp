// A track bar keeps its tick marks drawn from one repaint to the next. Whatever its size, range,
// position or state, on the paint that keeps the marks and on those that reuse them, it must look
// exactly as the application's style draws it from scratch.
#include "TrackBarStyle.h"

#include <QProxyStyle>
#include <QSlider>
#include <QtTest>

namespace {

// The application's style with the track bar's thumb length, drawing every part every time.
class FreshlyDrawn : public QProxyStyle
{
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        return metric == PM_SliderLength ? 20 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// The slider painted over a navy background at this many device pixels a pixel.
QImage Rendered(QSlider &slider, qreal ratio)
{
    QImage image((QSizeF(slider.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(0, 0, 128));
    slider.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

struct SliderPair
{
    QSlider kept;
    QSlider fresh;

    SliderPair()
    {
        auto *keptStyle = new TrackBarStyle;
        keptStyle->setParent(&kept);
        kept.setStyle(keptStyle);
        auto *freshStyle = new FreshlyDrawn;
        freshStyle->setParent(&fresh);
        fresh.setStyle(freshStyle);
        for (QSlider *slider : {&kept, &fresh}) {
            slider->setOrientation(Qt::Horizontal);
            slider->setTickPosition(QSlider::TicksBelow);
            slider->setTickInterval(1);
        }
    }
    template <typename Change> void Apply(Change change)
    {
        change(kept);
        change(fresh);
    }
    // Painted twice, as the first paint with a new look keeps its marks and the second reuses
    // them; each compared pixel by pixel, as two grabs of one picture need not be equal images.
    bool LookAlike(qreal ratio = 1)
    {
        const QImage first = Rendered(kept, ratio);
        const QImage again = Rendered(kept, ratio);
        const QImage freshly = Rendered(fresh, ratio);
        return Same(first, freshly) && Same(again, freshly);
    }
    static bool Same(const QImage &a, const QImage &b)
    {
        if (a.size() != b.size())
            return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    qWarning("first difference at (%d, %d): %08x kept, %08x fresh", x, y,
                             a.pixel(x, y), b.pixel(x, y));
                    return false;
                }
        return true;
    }
};

} // namespace

class TrackBarStyleTest : public QObject
{
    Q_OBJECT

  private slots:
    void keptTicksLookFreshlyDrawn_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("direction") << 180 << 300 << QSize(273, 45) << 1.0;
        QTest::newRow("height") << 0 << 30 << QSize(225, 45) << 1.0;
        QTest::newRow("short and wide range") << 0 << 500 << QSize(120, 30) << 1.0;
        QTest::newRow("direction, two device pixels a pixel")
            << 180 << 300 << QSize(273, 45) << 2.0;
        QTest::newRow("height, one and a half") << 0 << 30 << QSize(225, 45) << 1.5;
    }

    void keptTicksLookFreshlyDrawn()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        SliderPair sliders;
        sliders.Apply([&](QSlider &slider) {
            slider.setRange(minimum, maximum);
            slider.resize(size);
        });
        for (int value = minimum; value <= maximum; value += std::max(1, (maximum - minimum) / 7)) {
            sliders.Apply([&](QSlider &slider) { slider.setValue(value); });
            QVERIFY2(sliders.LookAlike(ratio), qPrintable(QString("at %1").arg(value)));
        }
    }

    // Each of these changes what the ticks look like; the kept ticks must follow.
    void keptTicksFollowTheSlider()
    {
        SliderPair sliders;
        sliders.Apply([](QSlider &slider) {
            slider.setRange(0, 30);
            slider.resize(225, 45);
        });
        QVERIFY(sliders.LookAlike());
        sliders.Apply([](QSlider &slider) { slider.resize(300, 45); });
        QVERIFY(sliders.LookAlike());
        sliders.Apply([](QSlider &slider) { slider.setRange(0, 10); });
        QVERIFY(sliders.LookAlike());
        sliders.Apply([](QSlider &slider) { slider.setTickInterval(5); });
        QVERIFY(sliders.LookAlike());
        sliders.Apply([](QSlider &slider) { slider.setTickPosition(QSlider::TicksBothSides); });
        QVERIFY(sliders.LookAlike());
        sliders.Apply([](QSlider &slider) { slider.setEnabled(false); });
        QVERIFY(sliders.LookAlike());
        sliders.Apply([](QSlider &slider) {
            QPalette palette = slider.palette();
            palette.setColor(QPalette::Window, Qt::red);
            slider.setPalette(palette);
        });
        QVERIFY(sliders.LookAlike());
    }
};

QTEST_MAIN(TrackBarStyleTest)
#include "TrackBarStyleTest.moc"
