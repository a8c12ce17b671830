#pragma once
#include "ChartInput.h"
#include "Colours.h"
#include "Exception.h"
#include "Property.h"
#include "ShowState.h"
#include "TCanvas.h"
#include "TFont.h"
#include "TObject.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FormSurface;
class FormWindow;
class ProgressPanel;
class TControl;

// A window with a client surface to draw on (Canvas) and controls on that surface.
class TForm : public TObject
{
  public:
    TForm();
    ~TForm() override;

    // Raised each time the program shows the window (not when the user restores it).
    TNotifyEvent OnShow;
    // Raised once the client area has a new size: at the loop's next turn after one or more
    // changes, so a window dragged to a new size raises it once for what it came to.
    TNotifyEvent OnResize;

    TCanvas *Canvas = nullptr;

    // The hint shown where the mouse pointer rests on the client surface, for that client point;
    // an empty text shows none.
    std::function<std::string(int x, int y)> HintAt;
    // What the drawing on the client surface shows, for assistive technology. Asked for each
    // time one reads it, never while nobody does.
    std::function<std::string()> SurfaceDescription;

    // The part of the client surface that shows a chart, and what its pointer and keys do; see
    // ChartInput. Set the part again with SetChartArea when it moves.
    ChartInput Chart;
    void SetChartArea(int left, int top, int right, int bottom);

    // Called with the path of a local file dropped on the window, once the drop is over (so
    // the program it was dragged from is not kept waiting). While unset, the window takes no
    // drops. Of several files dropped at once the first is taken; a drag that carries no local
    // file is refused at the window's edge (the pointer shows it cannot be dropped).
    std::function<void(const std::string &path)> FileDropped;
    // Runs action when the key sequence (Qt's portable text, e.g. "Ctrl+O") is pressed while the
    // window or any of its controls has the focus. Throws an Exception for a text that names no
    // key sequence.
    void AddShortcut(const std::string &keys, std::function<void()> action);

    Property<std::string> Caption;
    Property<TColor> Color;
    // The outer bounds, frame and caption included, in screen pixels.
    Property<int> Left;
    Property<int> Top;
    Property<int> Width;
    Property<int> Height;
    // The client area's size, inside the frame.
    int ClientWidth() const;
    int ClientHeight() const;

    // The font controls take when they have none of their own.
    void SetFont(const TFont &font);
    const TFont &Font() const { return font; }
    void SetIcon(const std::string &resourcePath);

    // A panel centred on that client point tells of long work: the text, the share done (0 to 1;
    // below 0 when there is no measure) and a Cancel button, which Esc presses while it shows and
    // which raises OnProgressCancel. Called again, it updates the panel.
    void ShowProgress(const std::string &text, double fraction, int centreX, int centreY);
    void HideProgress();
    bool ProgressShown() const;
    std::function<void()> OnProgressCancel;

    // Runs action once the window's next frame is on the screen (the first, for a window about
    // to show), at the loop's next turn: for work that should not hold that frame back.
    void AfterNextFrame(std::function<void()> action);

    // Repaints the whole window at once, wiping everything drawn on the Canvas.
    void Refresh();
    // Wipes everything drawn on the Canvas, for a drawing made again at once: the window is
    // repainted with the new drawing at the loop's next turn, without a repaint of the wiped one
    // first.
    void Wipe();
    void Show();
    void ShowAs(ShowState state);
    void Close();

    // Calls an event handler of the form or one of its controls, if one is connected. An
    // exception that escapes it goes to HandlerFailed and no further, so the event loop carries
    // on.
    void RaiseEvent(const TNotifyEvent &handler, TObject *sender) noexcept;

    // Set by the application that takes the form: how to report an error a handler raised
    // (without it, the message goes to stderr), and what to do once the user or the program
    // has closed the window.
    std::function<void(const std::exception &error)> HandlerFailed;
    std::function<void()> Closed;

    // The control of that name; throws an Exception if there is none of that class.
    template <class ControlClass> ControlClass *FindControl(const std::string &name) const
    {
        if (auto *control = dynamic_cast<ControlClass *>(FindAnyControl(name)))
            return control;
        throw Exception("The window has no control \"" + name + "\" of the expected kind");
    }
    TControl *FindAnyControl(const std::string &name) const;

    // For the platform's controls and tests.
    FormWindow *Window() const { return window.get(); }
    FormSurface *Surface() const;
    void AddControl(std::unique_ptr<TControl> control);
    void ControlsChanged();
    const std::vector<std::unique_ptr<TControl>> &Controls() const { return controls; }

  private:
    void Shown();
    void Resized();
    void ReportHandlerError(const std::exception &error);
    void RaiseGuarded(const std::function<void()> &handler) noexcept;
    void ApplyColours();
    void GuardChartInput();
    void ArrangeTabOrder();
    TControl *FirstInTabOrder() const;

    std::unique_ptr<FormWindow> window;
    std::unique_ptr<TCanvas> canvas;
    ProgressPanel *progress = nullptr; // made when first shown; the surface owns it
    std::vector<std::unique_ptr<TControl>> controls;
    TFont font;
    ChartInput guardedChart;
    bool shownBefore = false;
    bool resizeWaiting = false;
    int raisedWidth = -1; // the client size OnResize was raised for last
    int raisedHeight = -1;
};
