#pragma once
#include "CoastCoordinates.h"
#include "CoastModel.h"

#include "ClimateInWindow.h"
#include "CoastExposure.h"

struct CoastRun;

#include <cstddef>
#include <optional>
#include <string>

// What the hint over one segment of the water's edge tells.
struct SegmentFacts
{
    int segment = 0;
    CoastPoint chartPoint{};        // where its point is drawn
    std::optional<LonLat> position; // its point on the Earth, for a coast read from a file
    double bearing = 0;             // the way its beach faces, degrees
    double shoreHeight = 0;
    double sheltered = 0; // the share of the swell a headland or island keeps off it, 0 to 1
    int sharing = 1;      // the segments drawn in the same pixel at this zoom, this one the highest
    // In the exposure view: how often it works in the climate open, counted from the threshold.
    std::optional<SegmentExposure> exposure;
    double above = 0;
    std::size_t records = 0;
};

// The hint's text, one fact a line: the segment, its point, the way its beach faces, its shore
// height as the edit boxes write numbers, whether it is sheltered, and how many segments share
// its pixel where more than one does. In the exposure view the shore height now gives way to its
// exposure: the share of the time it works, its mean shore height, its power index, the swell
// direction bringing it the most, and the records counted.
std::string SegmentHintText(const SegmentFacts &facts);

// The hint at a client point of the window: the segment's whose water's edge is there, or empty.
// A coast read from a file (run) numbers its segments as the file does; the climate whose exposure
// colours the chart, if it does, gives each segment's.
std::string ShoreHint(int x, int y, const CoastRun *run, const WindowClimate *exposure);

// The chart as a screen reader tells it: which coast, and the largest shore height (as its box
// shows it, largestText), or what the exposure view colours.
std::string ChartDescription(const WindowClimate *exposure, const std::string &largestText);
