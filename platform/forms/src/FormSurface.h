#pragma once
#include "ChartInput.h"
#include "Colours.h"
#include "DirtyTiles.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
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

    // The part showing a chart, which takes the pointer and keys the input says; empty for none.
    void SetChart(QRect area, const ChartInput *input);
    QRect ChartArea() const { return chartArea; }
    // How far a drag under way has moved the chart's drawing.
    QPoint DragOffset() const { return dragOffset; }

  protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

  private:
    void FitDrawing();
    bool TakesPointerAt(QPointF at) const;
    bool Pinched(QEvent *event);
    void PaintDragged(QPainter &painter, const QRegion &region);

    QRect chartArea;
    const ChartInput *input = nullptr;
    std::optional<QPoint> dragFrom;
    QPoint dragOffset;

    TColor background = 0;
    QImage drawing;
    DirtyTiles changed; // drawn on since the last repaint request
    std::vector<std::function<void()>> afterPaint;
};
