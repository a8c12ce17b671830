#pragma once
#include "Colours.h"
#include "DirtyTiles.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// The client surface of a form: the parent of its controls. It paints the background colour,
// then the drawing, which is kept in a backing image at device resolution so that it survives
// being covered, minimised or resized; only ClearDrawing wipes it.
class FormSurface : public QWidget
{
  public:
    explicit FormSurface(QWidget *parent);

    void SetBackground(TColor colour);
    TColor Background() const { return background; }

    // The backing image to draw on, in logical pixels (its device pixel ratio is set). Grown to
    // cover the surface first, and made on first use. Transparent where nothing has been drawn.
    QImage &Drawing();
    // Shows the part of the drawing that changed, given in logical pixels.
    void DrawingChanged(const QRect &area);
    void ClearDrawing();

    // Runs action at the loop's turn after the surface's next paint, once that frame is out.
    void AfterNextPaint(std::function<void()> action);

    // The hint for a point of the surface where the mouse pointer rests; empty shows none.
    std::function<QString(QPoint at)> HintAt;
    // What the surface shows, for assistive technology: asked for each time one reads it, so
    // it costs nothing while nobody does.
    std::function<QString()> Description;

  protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void FitDrawing();

    TColor background = 0;
    QImage drawing;
    DirtyTiles changed; // drawn on since the last repaint request
    std::vector<std::function<void()>> afterPaint;
};
