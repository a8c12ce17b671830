#pragma once
#include <QGuiApplication>

#include <memory>

// Text in a picture needs fonts, and Qt hands out fonts only while a QGuiApplication exists.
// While this object lives there is one: the caller's own if it made one, or else one of its own
// on the offscreen platform, so that drawing needs no display.
class OffscreenGui
{
  public:
    OffscreenGui();
    ~OffscreenGui();
    OffscreenGui(const OffscreenGui &) = delete;
    OffscreenGui &operator=(const OffscreenGui &) = delete;

  private:
    int argc_ = 1;
    char name_[16] = "swellchart-cli";
    char *argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};
