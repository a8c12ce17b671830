#include "ClimateText.h"

#include "BuoyRecordText.h"
#include "ClimateLines.h"
#include "ClimateTableText.h"

bool ReadClimateText(std::string_view name, std::string_view text, WaveClimate &climate,
                     std::string &error)
{
    LineReader lines(text);
    std::string_view first;
    while (lines.Next(first) && IsBlank(first)) {
    }
    if (lines.Number() == 0 || IsBlank(first)) {
        error = std::string(name) + ": is empty";
        return false;
    }
    if (IsBuoyHeader(first))
        return ReadBuoyRecordText(name, text, climate, error);
    if (IsClimateTableHeader(first))
        return ReadClimateTableText(name, text, climate, error);
    error = std::string(name) +
            ": neither a buoy record (#YY MM DD ... header) nor a climate table "
            "(direction,height,frequency header)";
    return false;
}

std::string SkippedRecordsLine(const WaveClimate &climate)
{
    const std::size_t skipped = climate.Skipped();
    if (skipped == 0)
        return {};
    return "skipped " + std::to_string(skipped) + (skipped == 1 ? " record" : " records") +
           " without a wave height or direction";
}
