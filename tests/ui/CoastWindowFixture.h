#pragma once
#include "MapSide.h"
#include "WindowFixture.h"

#include <QString>
#include <QTest>

#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>

// Helpers the tests of a coast read from a file in the window share.

inline std::string TestCoast(const QString &name)
{
    return std::string(SWELL_TEST_COASTS) + "/" + name.toStdString();
}

inline QString Utf8(const std::string &text)
{
    return QString::fromUtf8(text.c_str());
}

inline CoastOptions ReadWhole(const std::string &path)
{
    CoastOptions options;
    options.read.path = path;
    return options;
}

// A window shown with the coast open and the height slider moved to height; none if either fails.
// smoothMetres: the length of shore its bearings are taken over (--smooth).
inline std::unique_ptr<TForm1> ShownWithCoast(const std::string &coast, int height,
                                              double smoothMetres = CoastReadOptions{}.smoothMetres)
{
    auto form = BuildWindow();
    std::string error;
    CoastOptions options = ReadWhole(coast);
    options.read.smoothMetres = smoothMetres;
    if (!ShowWindow(*form) || !form->Map->OpenCoast(options, error))
        return nullptr;
    MoveSliderTo(form->TrackBarWaveHeight, height);
    return form;
}

inline QColor AsQColor(TColor colour)
{
    return QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

// The client point length pixels from centre toward a compass direction, north up.
inline QPoint Toward(CoastPoint centre, double direction, double length)
{
    const double radians = direction * std::numbers::pi / 180.0;
    return QPoint(centre.x + int(std::lround(length * std::sin(radians))),
                  centre.y - int(std::lround(length * std::cos(radians))));
}

// The same coast read again apart from the window, for what the window should show of it.
inline bool ReadApart(const CoastOptions &options, CoastRun &run)
{
    std::string error;
    std::ostringstream skipped;
    return OpenCoastRun(options, run, error, skipped);
}

// What a look at the window shows of a coast: its caption, the direction slider, the edit boxes
// and the chart.
struct WindowLook
{
    std::string caption;
    int min, max, position;
    std::string direction, height, largest;
    QImage chart;
    const CoastRun *coast;

    static WindowLook Of(const TForm1 &form)
    {
        const TTrackBar &slider = *form.TrackBarWindDirection;
        return {form.Caption,
                slider.Min,
                slider.Max,
                slider.Position,
                form.EditBoxSwellDirection->Text,
                form.EditBoxWaveHeight->Text,
                form.EditBoxMaxAmp->Text,
                ChartOverNavy(form),
                Form1->Map->Coast()};
    }
};

// Compares every part of two looks of the window, each failure naming the part; the caller
// checks QTest::currentTestFailed() after it.
inline void CompareLooks(const WindowLook &after, const WindowLook &before)
{
    QCOMPARE(QString::fromStdString(after.caption), QString::fromStdString(before.caption));
    QCOMPARE(after.min, before.min);
    QCOMPARE(after.max, before.max);
    QCOMPARE(after.position, before.position);
    QCOMPARE(QString::fromStdString(after.direction), QString::fromStdString(before.direction));
    QCOMPARE(QString::fromStdString(after.height), QString::fromStdString(before.height));
    QCOMPARE(QString::fromStdString(after.largest), QString::fromStdString(before.largest));
    QVERIFY(after.coast == before.coast);
    QVERIFY(after.chart == before.chart);
}
