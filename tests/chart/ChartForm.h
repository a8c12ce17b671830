#pragma once
#include "ChartLayout.h"
#include "Colours.h"
#include "TForm.h"

#include <QImage>
#include <QPoint>

#include <memory>

// A window as the program has it when first shown: navy, large enough for the whole coast, its
// canvas the chart's, the model freshly loaded with every swell and height field zero, and the
// chart showing the built-in coast at its own pixels.
class ChartForm
{
  public:
    ChartForm();
    ~ChartForm();
    ChartForm(const ChartForm &) = delete;
    ChartForm &operator=(const ChartForm &) = delete;

    TForm &Form() { return *form; }
    TCanvas &Canvas() { return *form->Canvas; }

    // What has been drawn so far; transparent where nothing was drawn.
    QImage Drawing() const;
    // The drawing as it shows over the window's navy background.
    QImage OnBackground() const;

  private:
    std::unique_ptr<TForm> form;
    ChartedCoast builtIn;
    ChartLayout chart;
};

// A canvas colour (0x00BBGGRR) as an opaque pixel.
QRgb Pixel(TColor colour);

// Sets the swell direction and the arrow angle as the direction slider does.
void SetSwellDirection(double direction);

// One whole direction-slider event as the window runs it: arrow, shore heights, coloured coast.
void MoveDirectionSlider(double direction);
