/*
 * Writes the hint for a point of the chart and the description of the whole chart. ShoreHint finds
 * the segment under the point, gathers its values from the coast behind the global ShownChart into
 * a SegmentFacts, and SegmentHintText joins them into lines through the small text helpers. Given
 * a climate, both texts tell its exposure in place of the shore heights of the swell now.
 */
#include "SegmentHint.h"

#include "ChartLayout.h"
#include "CoastChart.h"
#include "CoastRun.h"
#include "NumberText.h"

#include <cmath>

namespace {

// Rounded for reading, written with the edit boxes' number text (and so their decimal
// separator): a tenth of a degree for a bearing, five decimals (about a metre) for a position.
std::string Rounded(double value, double scale)
{
    return FloatToStr(std::round(value * scale) / scale);
}

// The sign becomes the letter: -3.456789 with E and W reads 3.45679° W, and zero takes the
// positive letter.
std::string Degrees(double value, char positive, char negative)
{
    return Rounded(std::fabs(value), 1e5) + "\u00B0 " + (value < 0 ? negative : positive);
}

std::string PointText(const SegmentFacts &facts)
{
    // Without a position on the Earth, the segment is placed by its chart pixels.
    if (facts.position)
        return Degrees(facts.position->lat, 'N', 'S') + ", " +
               Degrees(facts.position->lon, 'E', 'W');
    return std::to_string(facts.chartPoint.x) + ", " + std::to_string(facts.chartPoint.y) +
           " on the chart";
}

std::string ShelterText(double sheltered)
{
    if (sheltered <= 0)
        return {};
    if (sheltered >= 1)
        return "\nSheltered";
    // A share of 0.254 reads 25%; one just under 1, such as 0.996, still reads 100% here.
    return "\nSheltered from " + Rounded(sheltered * 100, 1) + "% of the swell";
}

std::string SharingText(int sharing)
{
    // The count includes the segment itself, so 1 means it has the pixel alone.
    if (sharing <= 1)
        return {};
    return "\nHighest of " + std::to_string(sharing) + " segments in this pixel";
}

std::string ExposureText(const SegmentExposure &exposure, double above, std::size_t records)
{
    // The scale sets the decimals kept: a share of 0.1234 becomes 12.34, then 12.3%.
    std::string text = "\nWorks " + Rounded(exposure.shareAbove * 100, 10) +
                       "% of the time (shore height \u2265 " + FloatToStr(above) + " m)" +
                       "\nMean shore height " + Rounded(exposure.meanHeight, 100) + " m" +
                       "\nPower index " + Rounded(exposure.power, 100);
    if (exposure.bestDirection)
        text += "\nBest swell from " + Rounded(*exposure.bestDirection, 10) + "\u00B0";
    return text + "\n" + std::to_string(records) + " records";
}

} // namespace

std::string SegmentHintText(const SegmentFacts &facts)
{
    const std::string head = "Segment " + std::to_string(facts.segment) + "\nAt " +
                             PointText(facts) + "\nBeach faces " + Rounded(facts.bearing, 10) +
                             "\u00B0";
    // Exposure replaces both the shore height and the shelter, which belong to a single swell.
    if (facts.exposure)
        return head + ExposureText(*facts.exposure, facts.above, facts.records) +
               SharingText(facts.sharing);
    return head + "\nShore height " + FloatToStr(facts.shoreHeight) + ShelterText(facts.sheltered) +
           SharingText(facts.sharing);
}

std::string ShoreHint(int x, int y, const CoastRun *run, const WindowClimate *exposure)
{
    const SegmentsUnder under = SegmentsAt(x, y);
    const int segment = under.segment;
    // Negative means no segment there; past this point the number is used as an index.
    if (segment < 0)
        return {};
    const ChartedCoast &coast = *ShownChart->coast;
    const ShoreTables tables = coast.tables();
    SegmentFacts facts;
    // A coast read from a file numbers its segments as the file does, as the commands do.
    facts.segment = run ? int(run->coast.segments[std::size_t(segment)].id) : segment;
    facts.sharing = under.sharing;
    facts.chartPoint = ShownChart->points[segment];
    // Positions may be empty as a whole, so they are tested before indexing; the hint then falls
    // back to chartPoint.
    if (!coast.positions.empty())
        facts.position = coast.positions[segment];
    facts.bearing = tables.beachBearings[segment];
    facts.shoreHeight = tables.shoreHeights[segment];
    if (!tables.sheltered.empty())
        facts.sheltered = tables.sheltered[segment];
    if (exposure) {
        // Indexed by place in the coast, not by the file's number, so the climate must be worked
        // out over the coast shown.
        facts.exposure = exposure->exposure.segments[std::size_t(segment)];
        facts.above = exposure->above;
        facts.records = exposure->exposure.records;
    }
    return SegmentHintText(facts);
}

std::string ChartDescription(const WindowClimate *exposure, const std::string &largestText)
{
    // No chart may be shown, as after the window's map side is gone.
    if (ShownChart == nullptr)
        return {};
    const ChartedCoast &coast = *ShownChart->coast;
    const std::string head =
        "Chart of " + coast.name + ", " + std::to_string(coast.size()) + " beach segments; ";
    if (exposure)
        return head + "coloured by the share of the time each beach's shore height is at least " +
               FloatToStr(exposure->above) + " m, over " +
               std::to_string(exposure->exposure.records) + " records";
    return head + "largest shore height " + largestText;
}
