#include "Unit1.h"

#include "CoastChart.h"
#include "CoastInWindow.h"
#include "CoastModel.h"
#include "DirectionRange.h"
#include "FormReader.h"
#include "NumberText.h"
#include "SegmentHint.h"
#include "TApplication.h"
#include "TimeControlsLayout.h"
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
            {"FormResize", [this](TObject *s) { FormResize(s); }},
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
    AddControls(*this, TimeControlsLayout,
                {
                    {"TrackBarTimeChange", [this](TObject *s) { TrackBarTimeChange(s); }},
                    {"ButtonPlayClick", [this](TObject *s) { ButtonPlayClick(s); }},
                });
    TrackBarTime = FindControl<TTrackBar>("TrackBarTime");
    ButtonPlay = FindControl<TButton>("ButtonPlay");
    LabelTime = FindControl<TLabel>("LabelTime");
    TrackBarTime->OnSpace = [this](TObject *) { Play(!playing); };
    for (TControl *control :
         {static_cast<TControl *>(TrackBarTime), static_cast<TControl *>(ButtonPlay),
          static_cast<TControl *>(LabelTime)})
        control->Visible = false;
    // The chart draws on this window's surface and nowhere else.
    ChartCanvas = Canvas;
    HintAt = ShoreHint;
    SurfaceDescription = ChartDescription;
    FileDropped = [this](const std::string &path) {
        if (LooksLikeClimateFile(path))
            StartOpeningClimate(path);
        else
            OpenDroppedCoast(path);
    };
    AddShortcut("Ctrl+O", [this] { ChooseAndOpenCoast(); });
    AddShortcut("Ctrl+Shift+O", [this] { ChooseAndOpenClimate(); });
    AddShortcut("Ctrl+E", [this] { ShowExposure(!ExposureViewShown()); });
    OnProgressCancel = [this] {
        CancelOpeningCoast();
        CancelOpeningClimate();
    };
    WireChartInput();
}

TForm1::~TForm1()
{
    if (Form1 == this) {
        CloseWindowCoast();
        Form1 = nullptr;
    }
    if (ChartCanvas == Canvas)
        ChartCanvas = nullptr;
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
    StartWithBuiltInCoast();
    // The sliders raise no change when the window is built, yet they already show a swell and a
    // height; the model starts from what they show, so moving one slider alone gives the picture
    // of both. Nothing is drawn and the arrow on screen is still the one at angle 0 (none).
    SwellDirection = CompassDegrees(TrackBarWindDirection->Position);
    SwellAngle = SwellArrowAngle(SwellDirection);
    SeaWaveHeight = TrackBarWaveHeight->Position;
    if (CoastToOpenAtStart) {
        const CoastOptions options = *CoastToOpenAtStart;
        CoastToOpenAtStart.reset();
        OpenCoastAfterFirstFrame(options);
    }
}

void TForm1::TrackBarWindDirectionChange(TObject *)
{
    // The user takes the swell over from the buoy record.
    Play(false);
    recordShown.reset();
    TurnSwell();
}

void TForm1::TurnSwell()
{
    // On a coast whose range wraps past north a position may lie below 0 or above 359.
    SwellDirection = SwellDirectionShown();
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
    // A direction whose shelter is not ready yet shows the segments in view at once; the largest
    // height and the colours follow when the rest of the coast is worked out.
    EvaluateWindowCoast([] { UpdateShoreHeights(); });
    Form1->EditBoxMaxAmp->Text = FloatToStr(MaxShoreHeight);
    ColourShoreline();
    Form1->DrawChartOverlays();
}
