/*
 * Saves what a form's client area shows as a picture file. The surface is turned into an image at
 * a whole-number scale, and its pixels go to SavePicture; a scale below 1 is refused with a
 * message in `error` before anything is painted.
 */
#include "ClientAreaPicture.h"

#include "FormSurface.h"
#include "PictureFile.h"
#include "TForm.h"

#include <QImage>
#include <QPixmap>

namespace {

QImage ClientAreaImage(FormSurface &surface, int scale)
{
    // When the screen already has the wanted ratio, a grab gives the right pixels. Otherwise the
    // surface is painted again at the new scale, so 300 by 200 at scale 2 becomes a true 600 by
    // 400 rather than a stretched copy.
    if (surface.devicePixelRatioF() == scale)
        return surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage image(surface.size() * scale, QImage::Format_RGB32);
    // Has to be set before render: painting is in logical units, and without the ratio the surface
    // would fill only the top left part of the image.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    surface.render(&image);
    return image;
}

} // namespace

bool SaveClientArea(const TForm &form, const std::string &path, int scale, std::string &error)
{
    if (scale < 1) {
        error = "the scale of a picture is a whole number from 1";
        return false;
    }
    QImage image = ClientAreaImage(*form.Surface(), scale);
    // The file holds device pixels; a reader takes them one for one.
    image.setDevicePixelRatio(1);

    return SavePicture({image.constBits(), image.width(), image.height(), image.bytesPerLine()},
                       path, error);
}
