#pragma once
#include <cstddef>
#include <optional>
#include <vector>

// A wave climate: the sea states a coast meets over a stretch of time, each with how much of
// that time it holds. Read from a buoy record (one sea state an hour) or from a directional
// climate table (one row per bin); see ClimateText.h.

// When a buoy took a record, UTC, as the file writes it (a two-digit year read as 19YY).
struct ClimateTime
{
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to the month's last day
    int hour = 0;   // 0 to 23
    int minute = 0; // 0 to 59; 0 where the file has no minute column

    auto operator<=>(const ClimateTime &) const = default;
};

struct ClimateRecord
{
    double direction = 0;         // degrees true the waves come from, [0, 360)
    double height = 0;            // significant wave height at sea, metres, >= 0
    std::optional<double> period; // seconds, > 0; none where the record has none
    double weight = 0; // hours: 1 for a buoy record; a table's frequency (hours or a share)
    std::optional<ClimateTime> time; // buoy records only
};

enum class ClimateSource
{
    BuoyRecord,   // NDBC standard meteorological text, realtime or historical
    ClimateTable, // CSV: direction,height,frequency[,period]
};

struct WaveClimate
{
    ClimateSource source = ClimateSource::BuoyRecord;
    std::vector<ClimateRecord> records; // in the file's order (realtime files run newest first)

    std::size_t recordsRead = 0; // data lines (buoy) or rows (table), kept or skipped
    // Buoy records skipped: no wave height (whatever the direction), or a height but no
    // direction. A table skips none: a bad row is an error.
    std::size_t skippedWithoutHeight = 0;
    std::size_t skippedWithoutDirection = 0;

    std::size_t Skipped() const { return skippedWithoutHeight + skippedWithoutDirection; }
};

// The unit the climate gives its heights in, and so the shore heights worked out from it: metres
// for a buoy record (WVHT); a table's heights are in whatever unit it was made in, which it does
// not say, so none.
inline const char *HeightUnitOf(const WaveClimate &climate)
{
    return climate.source == ClimateSource::BuoyRecord ? "m" : "";
}
