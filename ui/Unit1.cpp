#include "Unit1.h"

#include "CoastChart.h"
#include "CoastModel.h"
#include "DirectionRange.h"
#include "FormReader.h"
#include "NumberText.h"
#include "TApplication.h"
#include "Unit1Layout.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1()
{
    ReadForm(
        *this, Form1Layout,
        {
            {"ButtonPlotBeachAnglesClick", [this](TObject *s) { ButtonPlotBeachAnglesClick(s); }},
            {"ButtonClearClick", [this](TObject *s) { ButtonClearClick(s); }},
            {"FormShow", [this](TObject *s) { FormShow(s); }},
            {"TrackBarWindDirectionChange", [this](TObject *s) { TrackBarWindDirectionChange(s); }},
            {"TrackBarWaveHeightChange", [this](TObject *s) { TrackBarWaveHeightChange(s); }},
        });
    EditBoxMaxAmp = FindControl<TEdit>("EditBoxMaxAmp");
    EditBoxWaveHeight = FindControl<TEdit>("EditBoxWaveHeight");
    ButtonPlotBeachAngles = FindControl<TButton>("ButtonPlotBeachAngles");
    ButtonClear = FindControl<TButton>("ButtonClear");
    TrackBarWaveHeight = FindControl<TTrackBar>("TrackBarWaveHeight");
    TrackBarWindDirection = FindControl<TTrackBar>("TrackBarWindDirection");
    Label1 = FindControl<TLabel>("Label1");
    Label2 = FindControl<TLabel>("Label2");
    Label3 = FindControl<TLabel>("Label3");
    EditBoxSwellDirection = FindControl<TEdit>("EditBoxSwellDirection");
    Image1 = FindControl<TImage>("Image1");
    Map = std::make_unique<MapSide>(*this);
}

TForm1::~TForm1()
{
    Map.reset();
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::ButtonPlotBeachAnglesClick(TObject *)
{
    PlotBeachAngles();
}

void TForm1::ButtonClearClick(TObject *)
{
    Refresh();
}

void TForm1::FormShow(TObject *)
{
    InitCoastModel();
    // The sliders raise no change when the window is built, yet they already show a swell and a
    // height; the model starts from what they show, so moving one slider alone gives the picture
    // of both. Nothing is drawn and the arrow on screen is still the one at angle 0 (none).
    Map->Shown();
    SwellDirection = CompassDegrees(TrackBarWindDirection->Position);
    SwellAngle = SwellArrowAngle(SwellDirection);
    SeaWaveHeight = TrackBarWaveHeight->Position;
}

void TForm1::TrackBarWindDirectionChange(TObject *)
{
    // The user takes the swell over from a buoy record.
    Map->SlidersTakeTheSwell();
    // On a coast whose range wraps past north a position may lie below 0 or above 359.
    SwellDirection = CompassDegrees(TrackBarWindDirection->Position);
    SwellAngle = SwellArrowAngle(SwellDirection);
    DrawSwellArrow();
    UpdateShoreHeights();
    // Read again after the update: a slider move let in by the update may have changed it.
    EditBoxSwellDirection->Text = FloatToStr(SwellDirection);
}

void TForm1::TrackBarWaveHeightChange(TObject *)
{
    SeaWaveHeight = Form1->TrackBarWaveHeight->Position;
    Form1->EditBoxWaveHeight->Text = FloatToStr(SeaWaveHeight);
    UpdateShoreHeights();
}

void UpdateShoreHeights()
{
    // Lets waiting repaints and further slider moves in first, so the heights below come from
    // the newest slider values.
    Application->ProcessMessages();
    Form1->Map->EvaluateSwell();
    Form1->EditBoxMaxAmp->Text = Form1->Map->LargestShoreHeightText();
    ColourShoreline();
    Form1->Map->Repaint(ChartChange::Overlays);
}
