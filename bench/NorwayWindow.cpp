/*
 * Prepares a long coast for the window benches, opens it and zooms to a given scale.
 * NorwayCoastFile keeps the coast in a temporary folder for as long as it lives.
 * ShowWindowWithCoast sets Form1, which ZoomInTo uses, so it comes first; both wait through Settle
 * and so need CountEvents before them.
 */
#include "NorwayWindow.h"

#include "BenchWindow.h"
#include "ChartLayout.h"
#include "CoastChart.h"
#include "FormSurface.h"
#include "FormWindow.h"
#include "MapSide.h"
#include "Unit1.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int SettleLimitMs = 600000;

} // namespace

// Each early return leaves written false, so a caller asks Skipped before Written.
NorwayCoastFile::NorwayCoastFile(const char *bench) : cut(CutGshhgCoast("4/16/58/66", 'h'))
{
    if (cut.chains.empty()) {
        std::printf("%s: gmt with GSHHG high resolution is needed; skipped\n", bench);
        skipped = true;
        return;
    }
    std::string pattern = std::string("/tmp/") + bench + ".XXXXXX";
    // mkdtemp puts the unique name over the X characters in pattern itself, so folder is copied
    // only afterwards. On failure folder stays empty and the destructor has nothing to remove.
    if (!mkdtemp(pattern.data())) {
        std::perror(bench);
        return;
    }
    folder = pattern;
    path = Beside("coast.geojson");
    written = WriteGeoJsonLines(cut, path);
    if (!written)
        std::fprintf(stderr, "%s: cannot write %s\n", bench, path.c_str());
}

NorwayCoastFile::~NorwayCoastFile()
{
    // The files go first, as rmdir takes only an empty folder.
    for (const std::string &file : files)
        std::remove(file.c_str());
    if (!folder.empty())
        rmdir(folder.c_str());
}

std::string NorwayCoastFile::Beside(const std::string &name)
{
    // Only the name is noted here; the file is the caller's to create.
    files.push_back(folder + "/" + name);
    return files.back();
}

bool ShowWindowWithCoast(TForm1 &form, const std::string &coast, bool shelterAhead,
                         const char *bench)
{
    Form1 = &form;
    form.Show();
    form.Window()->resize(1600, 1000);
    if (!QTest::qWaitForWindowExposed(form.Window()) || !Settle(SettleLimitMs)) {
        std::fprintf(stderr, "%s: the window did not come up\n", bench);
        return false;
    }
    form.Map->Worked().PrepareShelterAhead(shelterAhead);
    CoastOptions options;
    options.read.path = coast;
    std::string error;
    if (!form.Map->OpenCoast(options, error) || !Settle(SettleLimitMs)) {
        std::fprintf(stderr, "%s: %s\n", bench, error.c_str());
        return false;
    }
    return true;
}

bool ZoomInTo(double metresPerPixel)
{
    const QPoint at(600, 450);
    // Each notch settles before the scale is read again. Notches are whole steps, so the last may
    // go past the figure asked for.
    while (ShownChart->view.metresPerPixel > metresPerPixel) {
        QWheelEvent wheel(at, Form1->Surface()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Form1->Surface(), &wheel);
        if (!Settle(SettleLimitMs))
            return false;
    }
    return true;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // Only the middle element needs its place; of four values it is the larger of the middle two.
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

void ReportMedian(const char *name, const std::vector<double> &milliseconds, double goal)
{
    const double median = Median(milliseconds);
    std::printf("%-28s %4zu events  median %8.3f ms  (goal <= %.0f ms: %s)\n", name,
                milliseconds.size(), median, goal, median <= goal ? "met" : "OVER");
}
