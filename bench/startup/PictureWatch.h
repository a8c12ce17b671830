#pragma once
#include <QImage>

#include <string>

struct _XDisplay;

// Watches an X display for the TORVALE window and tells when its picture is on the screen, by
// reading the screen back from the server and comparing it with the decoded JPEG.
class PictureWatch
{
  public:
    PictureWatch(const std::string &display, const QImage &picture);
    ~PictureWatch();
    PictureWatch(const PictureWatch &) = delete;
    PictureWatch &operator=(const PictureWatch &) = delete;

    bool Connected() const { return display != nullptr; }

    // True once a viewable TORVALE window shows the picture at the picture control's place.
    bool PictureShown();

    // True while any TORVALE window exists, shown or not.
    bool WindowExists();

  private:
    unsigned long FindWindow(bool viewableOnly);

    _XDisplay *display = nullptr;
    QImage expected;
};
