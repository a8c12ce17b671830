#pragma once
#include "MapSide.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TTrackBar.h"

#include <memory>

// The main window: the coast chart on its client area, the picture, two sliders, two buttons
// and three edit boxes, laid out in Unit1Layout.cpp. A coast read from a file, its chart, its
// tools, its climate and its time controls are the map side's.
class TForm1 : public TForm
{
  public:
    TEdit *EditBoxMaxAmp = nullptr;
    TEdit *EditBoxWaveHeight = nullptr;
    TButton *ButtonPlotBeachAngles = nullptr;
    TButton *ButtonClear = nullptr;
    TTrackBar *TrackBarWaveHeight = nullptr;
    TTrackBar *TrackBarWindDirection = nullptr;
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TEdit *EditBoxSwellDirection = nullptr;
    TImage *Image1 = nullptr;

    void ButtonPlotBeachAnglesClick(TObject *Sender);
    void ButtonClearClick(TObject *Sender);
    void FormShow(TObject *Sender);
    void TrackBarWindDirectionChange(TObject *Sender);
    void TrackBarWaveHeightChange(TObject *Sender);

    TForm1();
    ~TForm1() override;

    std::unique_ptr<MapSide> Map;
};

extern TForm1 *Form1;

// Dispatches the events waiting now, works out the shore heights for the model's swell and sea
// height, shows the largest and colours the water's edge by height. Both sliders end in it.
void UpdateShoreHeights();
