#include "Unit1.h"

#include "CoastModel.h"
#include "FormReader.h"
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
}

void TForm1::ButtonPlotBeachAnglesClick(TObject *) {}

void TForm1::ButtonClearClick(TObject *) {}

void TForm1::FormShow(TObject *)
{
    InitCoastModel();
}

void TForm1::TrackBarWindDirectionChange(TObject *) {}

void TForm1::TrackBarWaveHeightChange(TObject *) {}
