// How much of a real coast's drawing shows the answer: GSHHG full resolution of Ireland (cut by gmt
// as the bench runs, -11/-5.3/51.3/55.5), the whole island in a 1280 x 800 `render` picture at
// 249 degrees and 3 m. Of the chart's pixels that belong to the shore's drawing (the water's edge
// in black, grey or the ramp's colours, the yellow beach line, the markers; not the land's fill,
// not the sea), the share in a colour of the ramp above black.
//
// `bench_coast_symbols [--before CLI]`: the share in the pictures of this build's swellchart-cli,
// and of another one (a build of the program before a change) beside it.
#include "ChildProcess.h"
#include "Colours.h"
#include "GshhgCut.h"
#include "WindowArrangement.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Width = 1280;
constexpr int Height = 800;
// The foot of the chart holds the scale bar and its key, drawn in text.
constexpr int StripRows = 24;

struct Share
{
    long shore = 0;
    long coloured = 0;
    bool read = false;
};

bool Is(QRgb pixel, TColor colour)
{
    return qRed(pixel) == int(colour & 0xFF) && qGreen(pixel) == int(colour >> 8 & 0xFF) &&
           qBlue(pixel) == int(colour >> 16 & 0xFF);
}

// The ramp's colours run black, blue, cyan, green, yellow, red, magenta, white, each channel
// either 0, 255 or the one that moves; the sea's navy, the land's olive and the greys of a quiet
// line are none of them (a ramp pixel at exactly navy, yellow, red, magenta or white is taken for
// the sea, the beach line, a marker or the swell arrow: the share is if anything too low).
bool RampColour(QRgb pixel)
{
    const int channels[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    int moving = 0;
    for (const int channel : channels)
        if (channel != 0 && channel != 255)
            ++moving;
    const bool plain = Is(pixel, clBlack) || Is(pixel, clNavy) || Is(pixel, clYellow) ||
                       Is(pixel, clRed) || Is(pixel, clWhite) || Is(pixel, clFuchsia);
    return moving <= 1 && !plain;
}

bool ShoreDrawing(QRgb pixel)
{
    return !Is(pixel, clNavy) && !Is(pixel, 0x384840); // the sea, the land's fill
}

Share Measure(const std::string &picture)
{
    Share share;
    QImage image;
    if (!image.load(QString::fromStdString(picture)))
        return share;
    image = image.convertToFormat(QImage::Format_RGB32);
    const PixelBox chart = WindowChartArea(true, {Width, Height});
    for (int y = chart.top; y < std::min(chart.bottom - StripRows, image.height()); ++y)
        for (int x = chart.left; x < std::min(chart.right, image.width()); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (!ShoreDrawing(pixel))
                continue;
            ++share.shore;
            if (RampColour(pixel))
                ++share.coloured;
        }
    share.read = true;
    return share;
}

Share Render(const std::string &cli, const std::string &coast, const std::string &picture)
{
    const ChildRun run = RunProgram({cli, "render", "--coast", coast, "--size", "1280x800",
                                     "--direction", "249", "--height", "3", "--output", picture},
                                    "/dev/null");
    if (run.status != 0) {
        std::fprintf(stderr, "bench_coast_symbols: %s render failed (%d)\n", cli.c_str(),
                     run.status);
        return {};
    }
    return Measure(picture);
}

void Report(const char *which, const Share &share)
{
    std::printf("  %-7s %8ld of %8ld shore pixels in the ramp's colours: %5.1f %%\n", which,
                share.coloured, share.shore,
                share.shore > 0 ? 100.0 * double(share.coloured) / double(share.shore) : 0.0);
}

} // namespace

int main(int argc, char *argv[])
{
    std::string before;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--before") == 0)
            before = argv[i + 1];
    const CoastGeometry cut = CutGshhgCoast("-11/-5.3/51.3/55.5", 'f');
    if (cut.chains.empty()) {
        std::printf("bench_coast_symbols: gmt with GSHHG full resolution is needed; skipped\n");
        return 0;
    }
    char folder[] = "/tmp/bench_coast_symbols.XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("bench_coast_symbols");
        return 1;
    }
    const std::string coast = std::string(folder) + "/ireland.geojson";
    const std::string picture = std::string(folder) + "/ireland.png";
    const std::string beforePicture = std::string(folder) + "/ireland-before.png";
    int status = 0;
    if (!WriteGeoJsonLines(cut, coast)) {
        std::fprintf(stderr, "bench_coast_symbols: cannot write %s\n", coast.c_str());
        status = 1;
    } else {
        std::printf("Ireland, GSHHG full resolution: %zu segments; 249 degrees, 3 m, 1280 x 800\n",
                    SegmentsIn(cut));
        const Share after = Render(SWELLCHART_CLI, coast, picture);
        if (!before.empty()) {
            const Share earlier = Render(before, coast, beforePicture);
            Report("before", earlier);
            if (earlier.read && after.read && earlier.coloured > 0)
                std::printf("  the share %.2f times before's\n",
                            (double(after.coloured) / double(after.shore)) /
                                (double(earlier.coloured) / double(earlier.shore)));
        }
        Report("now", after);
        if (!after.read)
            status = 1;
        if (const char *keep = std::getenv("BENCH_KEEP_PICTURE"))
            std::rename(picture.c_str(), keep);
    }
    std::remove(picture.c_str());
    std::remove(beforePicture.c_str());
    std::remove(coast.c_str());
    rmdir(folder);
    return status;
}
