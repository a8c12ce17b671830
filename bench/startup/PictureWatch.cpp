#include "PictureWatch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr const char *Title = "TORVALE";

// The picture control's top-left corner in the client area, and the part of the picture that is
// compared: sky, wave and surfer, well inside the 537 x 246 that the control shows.
constexpr int PictureLeft = 280;
constexpr int PictureTop = 16;
constexpr int RegionLeft = 100;
constexpr int RegionTop = 20;
constexpr int RegionWidth = 400;
constexpr int RegionHeight = 200;
constexpr int Step = 4;

// The two programs may decode the JPEG with different settings; a few levels of difference are
// that, while the navy background or an unpainted control differ by a hundred or more.
constexpr double MatchingDifference = 12;

// Windows come and go while we look: a window that vanished between two calls is not an error.
int IgnoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

bool Titled(Display *display, Window window)
{
    char *name = nullptr;
    const bool titled = XFetchName(display, window, &name) && name && std::strcmp(name, Title) == 0;
    if (name)
        XFree(name);
    return titled;
}

} // namespace

PictureWatch::PictureWatch(const std::string &name, const QImage &picture)
    : display(XOpenDisplay(name.c_str())), expected(picture.convertToFormat(QImage::Format_RGB32))
{
    XSetErrorHandler(IgnoreErrors);
}

PictureWatch::~PictureWatch()
{
    if (display)
        XCloseDisplay(display);
}

unsigned long PictureWatch::FindWindow(bool viewableOnly)
{
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes))
            continue;
        if (viewableOnly && attributes.map_state != IsViewable)
            continue;
        if (Titled(display, children[i]))
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

bool PictureWatch::WindowExists()
{
    XSync(display, False);
    return FindWindow(false) != 0;
}

bool PictureWatch::PictureShown()
{
    const Window window = FindWindow(true);
    if (!window)
        return false;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, window, DefaultRootWindow(display),
                               PictureLeft + RegionLeft, PictureTop + RegionTop, &x, &y, &child))
        return false;
    XImage *image = XGetImage(display, DefaultRootWindow(display), x, y, RegionWidth, RegionHeight,
                              AllPlanes, ZPixmap);
    if (!image)
        return false;

    long difference = 0;
    long samples = 0;
    for (int row = 0; row < RegionHeight; row += Step) {
        for (int column = 0; column < RegionWidth; column += Step) {
            const unsigned long seen = XGetPixel(image, column, row);
            const QRgb want = expected.pixel(RegionLeft + column, RegionTop + row);
            difference += std::abs(static_cast<int>(seen >> 16 & 0xff) - qRed(want)) +
                          std::abs(static_cast<int>(seen >> 8 & 0xff) - qGreen(want)) +
                          std::abs(static_cast<int>(seen & 0xff) - qBlue(want));
            samples += 3;
        }
    }
    XDestroyImage(image);
    return static_cast<double>(difference) / static_cast<double>(samples) < MatchingDifference;
}
