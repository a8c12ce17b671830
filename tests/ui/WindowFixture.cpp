/*
 * Builds a main window for a UI test, drives its sliders and reads back what its chart has drawn.
 * A test calls BuildWindow first and keeps the result, since Form1 only borrows it; the pixel
 * helpers then read the form's own drawing surface.
 */
#include "WindowFixture.h"

#include "CoastChart.h"
#include "FormSurface.h"
#include "FormWindow.h"
#include "ModelStateReset.h"

#include <QPainter>
#include <QTest>

namespace {

// The coastline's vertices, with the chart's offset of 20 pixels down already added.
constexpr QPoint ChartVertices[] = {
    {60, 20},   {65, 23},   {92, 56},   {103, 58},  {114, 70},  {172, 160}, {171, 165}, {178, 167},
    {196, 193}, {211, 217}, {224, 239}, {237, 268}, {240, 285}, {244, 296}, {252, 328}, {256, 331},
    {264, 361}, {275, 411}, {278, 434}, {281, 446}, {283, 476}, {277, 491}, {270, 492}, {260, 500},
    {263, 512}, {264, 522}, {273, 532}, {279, 546}, {282, 577}, {284, 581}, {282, 590}, {285, 595}};

} // namespace

std::unique_ptr<TForm1> BuildWindow()
{
    ResetModelState();
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    return form;
}

bool ShowWindow(TForm1 &form)
{
    form.Show();
    return QTest::qWaitForWindowExposed(form.Window());
}

QImage ChartOverNavy(const TForm1 &form)
{
    const QImage &drawing = form.Surface()->Drawing();
    QImage composed(drawing.size(), QImage::Format_RGB32);
    // With equal ratios the drawing lands pixel for pixel; otherwise QPainter would scale it.
    composed.setDevicePixelRatio(drawing.devicePixelRatio());
    composed.fill(Navy);
    QPainter painter(&composed);
    painter.drawImage(QPoint(0, 0), drawing);
    return composed;
}

QColor ChartPixel(const TForm1 &form, QPoint at)
{
    // Composed afresh on each call, so a retried check sees later drawing.
    return ChartOverNavy(form).pixelColor(at);
}

bool ChartIsEmpty(const TForm1 &form)
{
    const QImage &drawing = form.Surface()->Drawing();
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            if (qAlpha(drawing.pixel(x, y)) != 0)
                return false;
    return true;
}

void MoveSliderTo(TTrackBar *trackBar, int position)
{
    const bool fromBelow = position > trackBar->Min;
    // Stops one step short so that the key press makes the last step: 30 above Min is set to 29,
    // then Right. Min itself is reached from Min + 1 with Left.
    trackBar->Position = fromBelow ? position - 1 : position + 1;
    QTest::keyClick(trackBar->Widget(), fromBelow ? Qt::Key_Right : Qt::Key_Left);
}

// Takes segments 0 to 30, as 32 vertices bound 31 segments. Segment 4 runs from (114, 70) to (172,
// 160), giving (143, 115); halves are truncated.
QPoint SegmentMiddle(int segment)
{
    const QPoint from = ChartVertices[segment];
    const QPoint to = ChartVertices[segment + 1];
    return {(from.x() + to.x()) / 2, (from.y() + to.y()) / 2};
}
