#pragma once

#include "JpegImage.h"

#include <QWidget>

// The window's picture control: shows its JPEG at natural size from the top-left corner, clipped to
// the control. It paints no background, so where the picture ends the window behind shows through.
class PictureView : public QWidget
{
    Q_OBJECT

  public:
    explicit PictureView(QWidget *parent = nullptr);

    TJPEGImage &Jpeg() { return Picture; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    TJPEGImage Picture;
    int decodeReported = 0; // the decode whose failure has been said
};
