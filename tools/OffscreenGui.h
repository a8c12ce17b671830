#pragma once
#include <QGuiApplication>
#include <QSize>
#include <QtGlobal>

#include <memory>

// Makes the Qt application created next in this process draw on the offscreen platform, so it
// needs no display whatever DISPLAY or WAYLAND_DISPLAY say, at scale device pixels per logical
// pixel and at 96 pixels per inch whatever the environment asks for, on a screen at least as
// large as a window of windowSize.
void UseOffscreenPlatform(int scale = 1, QSize windowSize = {});

// While this object lives, Qt's own remarks on the session it finds (no XDG runtime folder, a
// plugin that cannot do something) are dropped: they mean nothing for a picture written to a
// file, and standard error stays for the tool's own one-line complaints. A fatal message still
// goes through.
class QuietQtMessages
{
  public:
    QuietQtMessages();
    ~QuietQtMessages();
    QuietQtMessages(const QuietQtMessages &) = delete;
    QuietQtMessages &operator=(const QuietQtMessages &) = delete;
};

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
