#include "ChartForm.h"

#include "CoastChart.h"
#include "CoastModel.h"
#include "FormSurface.h"
#include "ModelStateReset.h"
#include "ShoreHeights.h"

#include <QPainter>

ChartForm::ChartForm() : form(std::make_unique<TForm>())
{
    ResetModelState();
    form->Color = clNavy;
    form->Width = 420;
    form->Height = 640;
    ChartCanvas = form->Canvas;
    InitCoastModel();
    builtIn = BuiltInChartedCoast();
    const PixelBox area{0, 0, 280, 552};
    chart = LayOutCoast(builtIn, OwnPixels(CoastBox(area)), area);
    ShownChart = &chart;
}

ChartForm::~ChartForm()
{
    ChartCanvas = nullptr;
    ShownChart = nullptr;
}

QImage ChartForm::Drawing() const
{
    return form->Surface()->Drawing();
}

QImage ChartForm::OnBackground() const
{
    QImage picture(Drawing().size(), QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(Pixel(clNavy)));
    QPainter painter(&picture);
    painter.drawImage(0, 0, Drawing());
    return picture;
}

QRgb Pixel(TColor colour)
{
    return qRgb(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

void SetSwellDirection(double direction)
{
    SwellDirection = direction;
    SwellAngle = SwellArrowAngle(direction);
}

void MoveDirectionSlider(double direction)
{
    SetSwellDirection(direction);
    DrawSwellArrow();
    EvaluateShoreHeights();
    ColourShoreline();
}
