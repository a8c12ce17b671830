#pragma once
#include <QWidget>

#include <memory>

class QLineEdit;
class QSlider;

// The TORVALE window's eleven controls made straight from Qt Widgets, at the same places, with
// the same picture, fonts and colours, and nothing of ours in between: the floor the benches
// measure the real window against. Each slider writes its position into the edit box below it.
struct BareWindow
{
    std::unique_ptr<QWidget> window;
    QSlider *directionSlider = nullptr;
    QLineEdit *directionEdit = nullptr;
    QSlider *heightSlider = nullptr;
    QLineEdit *heightEdit = nullptr;
    QLineEdit *shoreEdit = nullptr;
};

// Builds the window, not yet shown. Needs a QApplication.
BareWindow MakeBareWindow();
