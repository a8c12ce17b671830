#pragma once
#include "WaveClimate.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A buoy record's times: as text, read from text, and the record shown at a time. `byTime` is the
// records' indexes oldest first (RecordsByTime); positions are places in it.

// "2015-12-31 19:50 UTC".
std::string ClimateTimeText(const ClimateTime &time);

// Reads "YYYY-MM-DD hh:mm" (UTC), a real day of the calendar; none for anything else.
std::optional<ClimateTime> ReadClimateTime(std::string_view text);

// Minutes since 1970-01-01 00:00 UTC.
long long MinutesSinceEpoch(const ClimateTime &time);

// The position of the last record at or before the time; none when the first comes after it.
std::optional<std::size_t> LastRecordAtOrBefore(const WaveClimate &climate,
                                                const std::vector<std::size_t> &byTime,
                                                const ClimateTime &time);

// Where playing goes from the position: the first record at or after its time plus an hour;
// none from the last record, or when no record comes that late.
std::optional<std::size_t> RecordAnHourOn(const WaveClimate &climate,
                                          const std::vector<std::size_t> &byTime,
                                          std::size_t position);
